#pragma once
// ShellHost: what the screen shell asks of the game service — the menu music, a sound, a hint
// in the player's own keys, the DP balance for the top bar's chip, the way back to the main
// menu and a change to another scene by name. The game installs one when it starts; with none
// the shell plays nothing, shows a hint as written, a balance of 0 and stays where it is.
#include <cstdint>
#include <string>

class ShellHost {
 public:
  virtual ~ShellHost() = default;
  /// Plays the music of `key`.
  virtual void play_music(const std::string& key) = 0;
  /// Plays the sound of `key`.
  virtual void play_sound(const std::string& key) = 0;
  /// The hint text with the player's key names.
  virtual std::string hint(const std::string& text) const = 0;
  /// The player's DP balance.
  virtual int64_t duel_points() const = 0;
  /// Changes to the main menu.
  virtual void go_main_menu() = 0;
  /// Changes to the scene of that name (one without a payload).
  virtual void go_to(const std::string& scene) = 0;

  /// Makes h the host the shell asks (nullptr removes it; not owned).
  static void install(ShellHost* h);
  static ShellHost* get();
};
