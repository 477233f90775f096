#pragma once
// ZipFile: reads a ZIP archive on disk one entry at a time (libzip), for archives too
// large to hold in memory at once (art packs). Listing reads only the central directory.
// Nothing throws; every operation returns a reason text ("" = done).
#include <cstddef>
#include <string>
#include <vector>

class ZipFile {
 public:
  /// Names of the file entries of the archive at path, in archive order; "" or the reason.
  static std::string names(const std::string& path, std::vector<std::string>& out,
                           size_t max_entries = 100000);
  /// Bytes of the entry called name (exact match); "" or the reason (missing, too large).
  static std::string read_entry(const std::string& path, const std::string& name, std::string& out,
                                size_t max_bytes = 64u << 20);
};
