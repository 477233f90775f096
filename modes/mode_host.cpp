/*
 * Resolves the current host, building the in-memory fallback at the first get() with none
 * installed, and forwards finished duels to ModeDuels.
 */
#include "modes/mode_host.h"

#include "modes/memory_mode_host.h"
#include "modes/mode_duels.h"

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

Record ModeHost::after_duel(const DuelOutcome& outcome) {
  return ModeDuels::record(*this, outcome);
}
