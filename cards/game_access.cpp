/*
 * Hands out the installed GameAccess or a built-in fallback, and maps language codes to locales.
 */
#include "cards/game_access.h"

#include <cstdlib>

#include "cards/null_game_access.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"

namespace {
GameAccess* g_game = nullptr;

NullGameAccess& fallback() {
  static NullGameAccess instance;
  return instance;
}
}  // namespace

GameAccess& GameAccess::get() {
  return g_game ? *g_game : fallback();
}

void GameAccess::install(GameAccess* game) {
  g_game = game;
}

std::string GameAccess::locale_for(const std::string& code, bool headless) {
  if (code == "en") return "en";
  if (code != "auto") return "es";
  if (headless) return "es";
  const char* sys = std::getenv("LC_ALL");
  // An empty LC_ALL counts as unset, so LANG decides; "es_ES.UTF-8" gives "es", and neither being
  // set gives "en".
  if (!sys || !*sys) sys = std::getenv("LANG");
  const std::string s = Utf8::lower(sys ? sys : "");
  return s.rfind("es", 0) == 0 ? "es" : "en";
}

void NullGameAccess::set_language(const std::string& code) {
  // Passing true skips the environment, so "auto" becomes "es" here.
  Translation::set_locale(locale_for(code, true));
}
