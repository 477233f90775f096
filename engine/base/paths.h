#pragma once
// The two roots every file path hangs from. The resource root is the packaged, read-only
// tree (data/, audio/, fonts/, ...): ORVANDE_RESOURCES when set, else the folder that holds
// the running program. The user data root holds the player's files: a root set by the
// program (the game passes its platform folder), else ORVANDE_USER_DIR, else
// $XDG_DATA_HOME/orvande or ~/.local/share/orvande. Tests always set ORVANDE_USER_DIR.
#include <string>

class Paths {
 public:
  /// The packaged resource root (no trailing slash).
  static std::string resource_root();
  /// The writable user data root (no trailing slash).
  static std::string user_root();
  /// Makes user_root() return root from now on ("" returns to the environment rule).
  static void set_user_root(const std::string& root);
  /// The folder that holds the running program ("." when it cannot be found).
  static std::string program_dir();
  /// path under the resource root (an absolute path is returned unchanged).
  static std::string resource(const std::string& path);
  /// path under the user data root (an absolute path is returned unchanged).
  static std::string user(const std::string& path);
};
