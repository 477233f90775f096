/*
 * Copies the server's data into dated folders. make gathers everything in a hidden temporary
 * folder, flushes it and renames it to its final name as the last step, so list and prune, which
 * look at the final prefix alone, do not meet a half-built copy. Any failed copy drops the
 * temporary folder and yields an empty path. Nothing is held in memory between calls: the folder
 * names carry the whole state.
 */
#include "server/backup.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace {

bool starts_with(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// Flushes a folder's own entries, so that new or renamed names inside it reach the disk as well as
// the file contents. The result says only whether the path could be opened.
bool sync_path(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  ::fsync(fd);  // some file systems refuse fsync on folders; nothing to do then
  ::close(fd);
  return true;
}

}  // namespace

// Zero padding gives each part a fixed width, so sorting the names as text also sorts them by
// time: 5 March 2024, 09:07 UTC becomes 20240305_0907.
std::string Backup::stamp_of(int64_t unix_time) {
  Clock::Date d = Clock::utc_date(unix_time);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d_%02d%02d", d.year, d.month, d.day, d.hour, d.minute);
  return buf;
}

bool Backup::copy_file(const std::string& src, const std::string& dst) {
  std::string bytes;
  if (!Files::read(src, bytes).empty()) return false;
  // Mode 0600 lets only the server's own user read a newly created copy.
  int fd = ::open(dst.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  size_t done = 0;
  // write may accept fewer bytes than asked, so the loop goes on from what is done. An empty file
  // skips it and is still created.
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) {
      ::close(fd);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  // Write errors can surface as late as the flush or the close, so both must succeed. The flush
  // runs first, and close is called even when it failed, so the descriptor is released.
  bool ok = ::fdatasync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

bool Backup::copy_dir(const std::string& src, const std::string& dst) {
  if (!Files::make_dirs(dst).empty()) return false;
  std::vector<std::string> subdirs;
  for (const std::string& name : Files::list(src)) {
    std::string from = Files::join(src, name);
    if (Files::is_dir(from)) {
      subdirs.push_back(name);
      continue;
    }
    if (!copy_file(from, Files::join(dst, name))) return false;
  }
  for (const std::string& name : subdirs)
    if (!copy_dir(Files::join(src, name), Files::join(dst, name))) return false;
  // Flushed last, when every file and sub-folder already has its entry in dst.
  sync_path(dst);
  return true;
}

std::vector<std::string> Backup::list(const std::string& backup_dir) {
  std::vector<std::string> out;
  for (const std::string& name : Files::list(backup_dir))
    if (starts_with(name, PREFIX) && Files::is_dir(Files::join(backup_dir, name))) out.push_back(name);
  std::sort(out.begin(), out.end());
  return out;
}

int Backup::prune(const std::string& backup_dir, int keep) {
  // At least one backup stays even for a keep of zero or less.
  keep = std::max(keep, 1);
  std::vector<std::string> all = list(backup_dir);
  int removed = 0;
  // The list is oldest first, so removal starts at the front. With 16 folders and keep 14, indexes
  // 0 and 1 go and the loop stops at 2, since 2 + 14 is not below 16.
  for (size_t i = 0; i + static_cast<size_t>(keep) < all.size(); ++i)
    if (remove_dir(Files::join(backup_dir, all[i]))) ++removed;
  return removed;
}

bool Backup::remove_dir(const std::string& dir) { return Files::remove_tree(dir).empty(); }

std::string Backup::make(const std::string& ranking, const std::string& accounts_dir,
                         const std::string& backup_dir, int keep, const std::string& stamp,
                         const Extras& extras) {
  if (backup_dir.empty()) return "";
  std::string when = stamp.empty() ? stamp_of(Clock::unix_time()) : stamp;
  std::string final_dir = Files::join(backup_dir, PREFIX + when);
  std::string temp_dir = Files::join(backup_dir, TEMP_PREFIX + when);
  // Leftovers of an interrupted backup are never counted and go now.
  for (const std::string& name : Files::list(backup_dir))
    if (starts_with(name, TEMP_PREFIX)) remove_dir(Files::join(backup_dir, name));
  bool ok = Files::make_dirs(temp_dir).empty();
  if (ok && !ranking.empty() && Files::exists(ranking))
    ok = copy_file(ranking, Files::join(temp_dir, "ranking.json"));
  if (ok && !accounts_dir.empty() && Files::is_dir(accounts_dir))
    ok = copy_dir(accounts_dir, Files::join(temp_dir, "cuentas"));
  // An extra file that is absent is skipped without failing the backup, as are a missing ranking
  // and accounts folder. One that exists but cannot be copied fails the whole backup.
  for (const auto& [src, name] : extras)
    if (ok && !src.empty() && Files::exists(src)) ok = copy_file(src, Files::join(temp_dir, name));
  if (ok) {
    sync_path(temp_dir);
    // A second backup in the same minute replaces the first one whole.
    std::string old = Files::join(backup_dir, TEMP_PREFIX + when + ".old");
    // rename cannot replace a folder that has content, so the earlier one is moved out of the way
    // first. Its interim name has the temporary prefix, so list ignores it.
    if (Files::exists(final_dir)) ok = ::rename(final_dir.c_str(), old.c_str()) == 0;
    if (ok) ok = ::rename(temp_dir.c_str(), final_dir.c_str()) == 0;
    // Makes the renames themselves durable, as they change the parent folder.
    if (ok) sync_path(backup_dir);
    if (Files::exists(old)) remove_dir(old);
  }
  if (!ok) remove_dir(temp_dir);
  prune(backup_dir, keep);
  return ok ? final_dir : "";
}
