/*
 * Takes and drops an exclusive file lock, with `_fd` as the only state: it is set once the lock is
 * held.
 */
#include "core/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/files.h"

InstanceLock::~InstanceLock() { release(); }

std::string InstanceLock::acquire(const std::string& root) {
  if (held()) return "";
  Files::make_dirs(root);
  const std::string path = Files::join(root, FILE_NAME);
  // O_CLOEXEC keeps a program started from here from inheriting the descriptor and holding the
  // lock on.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return path + ": " + std::strerror(errno);
  int rc;
  do {
    // LOCK_NB fails at once instead of waiting; only an interrupted call is repeated.
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Saved first because close() may change errno.
    const int err = errno;
    ::close(fd);
    return err == EWOULDBLOCK ? BUSY : path + ": " + std::strerror(err);
  }
  _fd = fd;
  return "";
}

void InstanceLock::release() {
  if (_fd < 0) return;
  ::close(_fd);  // closing the only descriptor drops the lock
  _fd = -1;
}
