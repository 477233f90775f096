/*
 * The local profile is copied into a backup folder under a name built from the UTC time, and the
 * folder is then pruned. Pruning relies on those names sorting by age.
 */
#include "online/account/profile_keep.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/base/atomic_file.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace {
std::string stamp() {
  // A single clock reading supplies date, time and milliseconds, so the parts cannot straddle a
  // second.
  const int64_t ms = Clock::unix_msec();
  const Clock::Date d = Clock::utc_date(ms / 1000);
  // Seconds since UTC midnight: 45296 becomes 12:34:56 below.
  const int64_t day_s = (ms / 1000) % 86400;
  char buf[48];
  std::snprintf(buf, sizeof buf, "profile_%04d%02d%02d_%02d%02d%02d_%03d.json", int(d.year),
                int(d.month), int(d.day), int(day_s / 3600), int(day_s / 60 % 60), int(day_s % 60),
                int(ms % 1000));
  return buf;
}
}  // namespace

std::string ProfileKeep::keep(const std::string& user_root, const std::string& profile_path,
                              const std::string& uploaded) {
  std::string text;
  if (!Files::exists(profile_path) || !Files::read(profile_path, text).empty()) return "";
  if (text == uploaded) return "";
  const std::string dir = Files::join(user_root, DIR_NAME);
  Files::make_dirs(dir);
  const std::string path = Files::join(dir, stamp());
  if (const std::string err = AtomicFile::write(path, text, 0600); !err.empty()) {
    Log::warn("Cuenta: ", "no se pudo guardar la copia del perfil local: " + err);
    return "";
  }
  Log::info("Cuenta: copia del perfil local guardada en " + path);
  // Runs only after a successful write, so a failed copy never costs an older one.
  prune(dir);
  return path;
}

void ProfileKeep::prune(const std::string& dir) {
  std::vector<std::string> copies;
  for (const std::string& name : Files::list(dir))
    if (name.rfind("profile_", 0) == 0 && name.size() > 5 && name.ends_with(".json"))
      copies.push_back(name);
  // Zero-padded fields, largest unit first, make name order time order, so the oldest copy is at
  // the front.
  std::sort(copies.begin(), copies.end());
  while (copies.size() > static_cast<size_t>(KEEP)) {
    Files::remove(Files::join(dir, copies.front()));
    copies.erase(copies.begin());
  }
}
