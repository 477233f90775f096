#pragma once
// ArtFolders: what the picture folders hold, kept between lookups, so finding a card's picture
// costs one status call per folder instead of one per extension and folder (a card face looks
// up both of its pictures in two folders under four extensions). A folder's listing (the names
// of the entries that are not folders) is kept with the folder's signature: its modification
// and status-change times in nanoseconds, device, inode and size; a lookup that finds another
// signature lists the folder again. Timestamps move in ticks of the kernel's clock, so two
// changes within one tick leave the same signature: a listing taken less than RACY_SECONDS
// after the folder's last change serves only the lookup that took it (the next one lists
// again), and a listing is trusted only once the folder has been still for longer than that.
// The same rule holds for a file's stamp (`stamp`), which the texture cache keeps with a
// decoded picture. The store's own writes call `forget`. "Now" is Clock's (tests move it).
// Runs on the game's thread.
#include <cstdint>
#include <string>
#include <string_view>

class ArtFolders {
 public:
  /// How long after a change a listing or stamp is not trusted (timestamp ticks, coarse
  /// file systems).
  static constexpr double RACY_SECONDS = 2.0;

  /// True when folder holds an entry named name that is not a folder.
  static bool has(const std::string& folder, std::string_view name);
  /// The first of names that folder holds (as `has`), or -1; one status call.
  static int first_of(const std::string& folder, const std::string* names, int count);
  /// A file's stamp: its signature folded into one number (0 when missing). `settled` is set
  /// to false when the file changed less than RACY_SECONDS ago (the stamp may not see the next
  /// change).
  static uint64_t stamp(const std::string& path, bool* settled = nullptr);
  /// Drops every listing (after the store wrote into a folder).
  static void forget();
  /// Listings taken so far (tests count them).
  static int listings();
};
