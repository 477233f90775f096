#pragma once
// Dated backups: the ranking file, the whole accounts folder and the named extra files
// (the server settings and the reports) copied into copia_YYYYMMDD_HHMM inside the backup
// directory. A backup is built under a temporary name and renamed when complete, so a
// folder named copia_* is always whole; pruning counts only those.
#include <string>
#include <utility>
#include <vector>

class Backup {
 public:
  static constexpr const char* PREFIX = "copia_";
  static constexpr const char* TEMP_PREFIX = ".tmp-copia_";
  using Extras = std::vector<std::pair<std::string, std::string>>;  // source path, name

  /// Makes a backup; the new folder's path, or "" on failure. stamp "" = now (UTC).
  static std::string make(const std::string& ranking, const std::string& accounts_dir,
                          const std::string& backup_dir, int keep = 14,
                          const std::string& stamp = "", const Extras& extras = {});
  /// The stamp YYYYMMDD_HHMM of a Unix time (UTC).
  static std::string stamp_of(int64_t unix_time);
  /// Copies one file (flushed to disk); false when it cannot be read or written.
  static bool copy_file(const std::string& src, const std::string& dst);
  /// Copies a folder with its sub-folders; false at the first file that fails.
  static bool copy_dir(const std::string& src, const std::string& dst);
  /// Names of the complete backup folders, oldest first.
  static std::vector<std::string> list(const std::string& backup_dir);
  /// Removes the oldest complete backups beyond keep (at least 1); how many went.
  static int prune(const std::string& backup_dir, int keep);
  /// Removes a folder with everything in it.
  static bool remove_dir(const std::string& dir);
};
