#pragma once
// ZIP archives in memory (libzip): build one from named entries, or read the entries of one
// with caps on their count and total size. Writing the bytes to disk is the caller's
// (AtomicFile::write), so a half-written archive never replaces a good one.
#include <string>
#include <string_view>
#include <vector>

class ZipArchive {
 public:
  struct Entry {
    std::string name;
    std::string bytes;
  };
  /// The archive bytes of entries (deflated); "" plus reason in err on failure.
  static std::string write(const std::vector<Entry>& entries, std::string& err);
  /// Reads every file entry; returns "" or the reason. Entries over the caps fail the read.
  static std::string read(std::string_view bytes, std::vector<Entry>& out,
                          size_t max_entries = 10000, size_t max_total = 256u << 20);
};
