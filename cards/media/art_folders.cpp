#include "cards/media/art_folders.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/base/clock.h"

namespace {

struct Signature {
  int64_t mtime = 0, ctime = 0, dev = 0, ino = 0, size = 0;
  bool present = false;
  bool operator==(const Signature&) const = default;
};

struct Listing {
  Signature sig;
  bool trusted = false;  // taken once the folder had been still for RACY_SECONDS
  std::set<std::string, std::less<>> names;
};

std::map<std::string, Listing>& listings_of() {
  static std::map<std::string, Listing> m;
  return m;
}

int g_listings = 0;

int64_t ns(const timespec& t) {
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

Signature signature_of(const std::string& path) {
  Signature s;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return s;
  s.present = true;
  s.mtime = ns(st.st_mtim);
  s.ctime = ns(st.st_ctim);
  s.dev = static_cast<int64_t>(st.st_dev);
  s.ino = static_cast<int64_t>(st.st_ino);
  s.size = static_cast<int64_t>(st.st_size);
  return s;
}

// Whether the last change of a signature lies more than RACY_SECONDS in the past.
bool settled(const Signature& s) {
  const int64_t now = Clock::unix_msec() * 1000000;
  const int64_t last = std::max(s.mtime, s.ctime);
  return now - last > static_cast<int64_t>(ArtFolders::RACY_SECONDS * 1e9);
}

bool is_folder(const std::string& folder, const dirent* e) {
  if (e->d_type == DT_DIR) return true;
  if (e->d_type != DT_LNK && e->d_type != DT_UNKNOWN) return false;
  struct stat st;
  const std::string path = folder + "/" + e->d_name;
  // A broken link is not a picture either.
  return ::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode);
}

void list_into(const std::string& folder, Listing& l) {
  ++g_listings;
  l.names.clear();
  DIR* d = ::opendir(folder.c_str());
  if (!d) return;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name(e->d_name);
    if (name == "." || name == ".." || is_folder(folder, e)) continue;
    l.names.emplace(name);
  }
  ::closedir(d);
}

}  // namespace

bool ArtFolders::has(const std::string& folder, std::string_view name) {
  const std::string n(name);
  return first_of(folder, &n, 1) == 0;
}

int ArtFolders::first_of(const std::string& folder, const std::string* names, int count) {
  const Signature sig = signature_of(folder);
  if (!sig.present) {
    listings_of().erase(folder);
    return -1;
  }
  Listing& l = listings_of()[folder];
  if (!l.trusted || !(l.sig == sig)) {
    // The signature is read before the listing: a change while listing shows as a new
    // signature at the next lookup.
    l.sig = sig;
    l.trusted = settled(sig);
    list_into(folder, l);
  }
  for (int i = 0; i < count; ++i)
    if (l.names.find(names[i]) != l.names.end()) return i;
  return -1;
}

uint64_t ArtFolders::stamp(const std::string& path, bool* is_settled) {
  const Signature s = signature_of(path);
  if (is_settled) *is_settled = !s.present || settled(s);
  if (!s.present) return 0;
  // FNV-1a over the fields: equal stamps for equal signatures, and never 0.
  uint64_t h = 1469598103934665603ull;
  for (int64_t v : {s.mtime, s.ctime, s.dev, s.ino, s.size})
    for (int b = 0; b < 8; ++b) h = (h ^ ((static_cast<uint64_t>(v) >> (8 * b)) & 0xff)) * 1099511628211ull;
  return h == 0 ? 1 : h;
}

void ArtFolders::forget() {
  listings_of().clear();
}

int ArtFolders::listings() {
  return g_listings;
}
