#pragma once
// GameAccess: the narrow part of the game service the card model uses (variant holdings,
// statistics counters, the language switch, the AI strength). The game service implements
// it and installs itself; until then (server, tools, tests) a default keeps the holdings in
// memory, ignores statistics and sets the translation locale.
#include <string>

#include "engine/base/record.h"

class GameAccess {
 public:
  /// The strength level offline duels pass to the AI (the tutorial passes 1).
  static constexpr int AI_LEVEL = 3;

  virtual ~GameAccess() = default;
  /// The player's variant holdings (card id → {"have", "n", "use"}), edited in place.
  virtual Record& variants() = 0;
  /// Adds amount to a statistics counter (counted from 0); saves nothing.
  virtual void stat_add(const std::string& key, int amount = 1) = 0;
  /// Raises a statistics counter to value when it is lower; saves nothing.
  virtual void stat_max(const std::string& key, int value) = 0;
  /// Stores a language code ("es", "en", "auto") and sets the translation locale.
  virtual void set_language(const std::string& code) = 0;

  /// The installed game service, or the default one.
  static GameAccess& get();
  /// Installs the game service (nullptr returns to the default); not owned.
  static void install(GameAccess* game);
  /// The locale a language code gives on this machine ("es" or "en").
  static std::string locale_for(const std::string& code, bool headless);
};
