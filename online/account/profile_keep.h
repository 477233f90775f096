#pragma once
// ProfileKeep: the dated copies of the local profile file kept before a cloud copy replaces
// it (profile_backups/ under the user data root, the newest five). A file that equals the
// text last uploaded is already in the cloud and is not copied.
#include <string>

class ProfileKeep {
 public:
  static constexpr int KEEP = 5;
  static constexpr const char* DIR_NAME = "profile_backups";

  /// Copies the profile file aside unless it is missing or equals `uploaded`; the copy's
  /// path ("" when none was made) and logs it.
  static std::string keep(const std::string& user_root, const std::string& profile_path,
                          const std::string& uploaded);
  /// Removes the oldest copies beyond KEEP.
  static void prune(const std::string& dir);
};
