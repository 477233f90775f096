/*
 * Replaces a file by writing a temporary neighbour, syncing it and renaming it over the target.
 * The order is what protects the old content: until the rename, each failure removes the temporary
 * file and leaves the target untouched. System errors become text through errno, so that text is
 * built before any clean-up call can change it.
 */
#include "engine/base/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/clock.h"
#include "engine/base/files.h"

namespace {

std::string sys_err(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

std::string sync_dir(const std::string& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return sys_err("cannot open folder", dir);
  int rc = ::fsync(fd);
  int saved = errno;
  ::close(fd);
  // close() may overwrite errno, so the value left by fsync is put back for the test and the
  // message.
  errno = saved;
  // Some file systems refuse fsync on folders; the rename itself has happened.
  if (rc != 0 && errno != EINVAL && errno != EROFS) return sys_err("cannot sync folder", dir);
  return "";
}

}  // namespace

std::string AtomicFile::write(const std::string& path, std::string_view data, int mode) {
  std::string dir = Files::dir_of(path);
  if (!dir.empty()) {
    std::string e = Files::make_dirs(dir);
    if (!e.empty()) return e;
  }
  // Sharing the target's folder keeps the rename within one directory; process id and ticks tell
  // concurrent writers apart, and O_EXCL refuses a name already taken.
  std::string tmp = path + ".tmp-" + std::to_string(::getpid()) + "-" +
                    std::to_string(Clock::ticks_usec());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return sys_err("cannot create", tmp);
  auto fail = [&](const std::string& what) {
    std::string reason = sys_err(what, tmp);
    ::close(fd);
    ::unlink(tmp.c_str());
    return reason;
  };
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of 0 bytes sets no errno, so one is supplied for the message.
      if (n == 0) errno = ENOSPC;
      return fail("cannot write");
    }
    // A short write is continued: if 4 of 10 bytes went out, the next call starts at byte 4.
    done += static_cast<size_t>(n);
  }
  // The mode given to open() is reduced by the umask; fchmod sets it exactly.
  if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) return fail("cannot set mode of");
  // The data must reach the disk before the rename, or a crash could leave the new name on
  // incomplete content.
  if (::fdatasync(fd) != 0) return fail("cannot sync");
  if (::close(fd) != 0) {
    std::string reason = sys_err("cannot close", tmp);
    ::unlink(tmp.c_str());
    return reason;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    std::string reason = sys_err("cannot rename onto", path);
    ::unlink(tmp.c_str());
    return reason;
  }
  // A reason returned from here comes after the rename, when path already names the new data.
  return sync_dir(dir);
}

std::string AtomicFile::move_aside(const std::string& path) {
  if (!Files::exists(path)) return "";
  std::string base = path + ".unreadable-" + std::to_string(Clock::unix_time());
  std::string target = base;
  // Tries base, then base-1, base-2 and so on, when several files are moved aside in the same
  // second.
  for (int k = 1; Files::exists(target) && k < 1000; ++k) target = base + "-" + std::to_string(k);
  if (::rename(path.c_str(), target.c_str()) != 0) return "";
  sync_dir(Files::dir_of(path));
  return target;
}
