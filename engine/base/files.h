#pragma once
// Plain file and folder operations. Nothing throws; reads return a reason text ("" = done).
// Writes of state go through AtomicFile, never through here.
#include <cstdint>
#include <string>
#include <vector>

class Files {
 public:
  /// Reads a whole file into out (at most max_bytes); returns "" or the reason.
  static std::string read(const std::string& path, std::string& out, size_t max_bytes = 512u << 20);
  /// True when path names an existing file or folder.
  static bool exists(const std::string& path);
  /// True when path is a folder.
  static bool is_dir(const std::string& path);
  /// Creates a folder and its parents; "" or the reason.
  static std::string make_dirs(const std::string& path);
  /// Names (not paths) of the entries of a folder, sorted; empty when it cannot be read.
  static std::vector<std::string> list(const std::string& dir);
  /// Removes a file or an empty folder; "" or the reason.
  static std::string remove(const std::string& path);
  /// Removes a folder and everything in it; "" or the reason.
  static std::string remove_tree(const std::string& path);
  /// Size in bytes, -1 when missing.
  static int64_t size(const std::string& path);
  /// Joins two path pieces with one slash.
  static std::string join(const std::string& a, const std::string& b);
  /// The folder part of a path ("" for a bare name).
  static std::string dir_of(const std::string& path);
  /// The last piece of a path.
  static std::string name_of(const std::string& path);
  /// An environment variable, or def when unset or empty.
  static std::string env(const char* name, const std::string& def = "");
};
