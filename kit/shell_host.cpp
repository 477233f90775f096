/*
 * Keeps one program-wide pointer that install() overwrites and get() hands back; it is null until
 * the first install, and nothing here deletes it.
 */
#include "kit/shell_host.h"

namespace {
ShellHost* g_host = nullptr;
}  // namespace

void ShellHost::install(ShellHost* h) {
  g_host = h;
}

ShellHost* ShellHost::get() {
  return g_host;
}
