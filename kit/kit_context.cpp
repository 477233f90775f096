/*
 * Keeps one unowned global pointer, so an installer must call install(nullptr) before its context
 * is destroyed.
 */
#include "kit/kit_context.h"

namespace {
KitContext* g_context = nullptr;
}

void KitContext::install(KitContext* c) { g_context = c; }

KitContext* KitContext::get() { return g_context; }

const Record& KitContext::settings() {
  static const Record EMPTY = Record::object();
  return g_context ? g_context->kit_settings() : EMPTY;
}
