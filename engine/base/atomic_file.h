#pragma once
// Atomic replacement of a file: every byte goes to a temporary file in the same folder,
// which is flushed to disk and renamed over the target, then the folder is synced. Either
// the old file or the complete new one is there afterwards, never a mix. Every failure is
// returned as a reason text ("" = written).
#include <string>
#include <string_view>

class AtomicFile {
 public:
  /// Writes data to path atomically (creating the folder if needed); "" or the reason.
  static std::string write(const std::string& path, std::string_view data, int mode = 0644);
  /// Moves an unreadable store aside as "<path>.unreadable-<unix time>" so nothing
  /// overwrites it; returns the new path, or "" when it could not be moved (or is missing).
  static std::string move_aside(const std::string& path);
};
