#pragma once
// GameShellHost: the screen shell's host over the installed `Game` (music, sounds, hints,
// DP balance, the main menu, a scene by name); each call does nothing, or answers the default, while no game
// is installed. `Game::install` installs the one instance.
#include "kit/shell_host.h"

class GameShellHost : public ShellHost {
 public:
  /// The one instance.
  static GameShellHost& instance();

  void play_music(const std::string& key) override;
  void play_sound(const std::string& key) override;
  std::string hint(const std::string& text) const override;
  int64_t duel_points() const override;
  void go_main_menu() override;
  void go_to(const std::string& scene) override;
};
