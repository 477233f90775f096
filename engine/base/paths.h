#pragma once
// The two roots every file path hangs from. The resource root is the packaged, read-only
// tree (data/, audio/, fonts/, ...): ORVANDE_RESOURCES when set, else the folder that holds
// the running program when it has a data/ folder (an installed copy), else — for a program
// of a build tree made from this source tree, which has no data beside it — the source
// tree's packaged data, else the program's folder. The user data root holds the player's
// files: a root set by the program (the game passes its platform folder), else
// ORVANDE_USER_DIR, else $XDG_DATA_HOME/orvande or ~/.local/share/orvande. Tests always set ORVANDE_USER_DIR.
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
  /// The resource root the rule above picks from its inputs: the environment value, the
  /// program's folder, and the build and source trees this copy was configured in ("" when
  /// it was built elsewhere). Only a program inside build_tree falls back to source_tree.
  static std::string pick_resource_root(const std::string& env, const std::string& program,
                                        const std::string& build_tree,
                                        const std::string& source_tree);
  /// path under the resource root (an absolute path is returned unchanged).
  static std::string resource(const std::string& path);
  /// path under the user data root (an absolute path is returned unchanged).
  static std::string user(const std::string& path);
};
