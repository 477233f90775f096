#include "modes/mode_host.h"

#include "modes/memory_mode_host.h"

namespace {
ModeHost* g_host = nullptr;
}  // namespace

ModeHost& ModeHost::get() {
  if (g_host) return *g_host;
  static MemoryModeHost fallback;
  return fallback;
}

void ModeHost::install(ModeHost* host) {
  g_host = host;
}
