#pragma once
// Settings: the settings dictionary every part of the game reads by key, its 23 defaults,
// the repairs at load, and the key bindings of the nine rebindable actions, stored together
// in settings.cfg under the user data root (sections "settings" and "keys"). Keys that other
// services keep in the dictionary (sign-in, guest identity, server address, badge) are kept
// through load, save and reset without being interpreted. The two secrets among them, the
// sign-in token "acct_rt" and the guest secret "online_secret", never go into settings.cfg:
// they live in secrets.cfg, a file only the player's own user account may read (mode 0600).
// Applying the values to the engine is the game service's part.
#include <map>
#include <string>
#include <vector>

#include "engine/base/record.h"

class Settings {
 public:
  static constexpr const char* FILE_NAME = "settings.cfg";
  static constexpr const char* SECRETS_NAME = "secrets.cfg";

  /// One rebindable action: name, label shown by the options dialog, default keys (Qt key
  /// codes; second 0 when none).
  struct KeyAction {
    const char* action;
    const char* label;
    int key;
    int second;
  };

  /// The 23 default settings, in order.
  static const Record& DEFAULT_SETTINGS();
  /// The nine actions in order.
  static const std::vector<KeyAction>& KEY_ACTIONS();
  /// Keys stored in the secrets file instead of settings.cfg.
  static const std::vector<std::string>& SECRET_KEYS();
  /// The values "duel_music" may hold.
  static const std::vector<std::string>& DUEL_MUSIC();
  /// The six effect switches.
  static const std::vector<std::string>& FX_SWITCHES();

  /// The dictionary, starting with the defaults.
  Record values = DEFAULT_SETTINGS();
  /// Action → bound key code.
  std::map<std::string, int> bindings;

  Settings();

  /// Reads settings.cfg and secrets.cfg from a folder; false when settings.cfg was not read.
  /// Repairs run either way.
  bool load(const std::string& dir);
  /// Writes both files (secrets.cfg only with a secret to keep); "" or the first reason.
  std::string save(const std::string& dir) const;
  /// Defaults back, keeping "lang", "tutorial_seen" and every key the defaults do not name;
  /// windowed, default keys.
  void reset();
  /// "gfx_quality" 0..2, the six effect switches and "vsync" booleans, "fps_limit" in its list.
  void repair_graphics();
  /// Stores a volume ("master", "music", "sfx") limited to 0..1; false for another kind.
  bool set_volume(const std::string& kind, double value);
  /// The stored volume of a kind, limited to 0..1.
  double volume(const std::string& kind) const;
  /// Binds, giving a clashing action this action's previous key; the name of that action or "".
  std::string set_binding(const std::string& action, int key);
  /// Default keys for every action.
  void reset_bindings();
  /// The bound key of an action, 0 when none.
  int binding(const std::string& action) const;
  /// The keys an action answers to: the bound key, plus the second default while the bound
  /// key is the first default.
  std::vector<int> keys_of(const std::string& action) const;
  /// The name of the key bound to an action, "?" when none.
  std::string key_name(const std::string& action) const;
  /// A hint with the bound keys' names in place of the default ones.
  std::string hint(const std::string& text) const;
  /// The display name of a key code.
  static std::string key_text(int key);

 private:
  static const KeyAction* find_action(const std::string& action);
};
