/*
 * Serves one unowned global source, which its installer must remove before destroying it; the
 * fallback is a single static object built on first use.
 */
#include "kit/player_look.h"

namespace {
class ClassicLook : public PlayerLook {
 public:
  std::string look_frame() const override { return "classic"; }
  std::string look_theme() const override { return "classic"; }
  int64_t look_foils(const std::string&) const override { return 0; }
};

const PlayerLook* g_look = nullptr;
}  // namespace

void PlayerLook::install(const PlayerLook* s) { g_look = s; }

const PlayerLook& PlayerLook::get() {
  static const ClassicLook CLASSIC;
  return g_look ? *g_look : CLASSIC;
}
