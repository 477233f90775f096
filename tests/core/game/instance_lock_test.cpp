// One game per user data root: the lock file's advisory lock is refused to a second holder,
// comes back when the first gives it up, and is dropped by the system when the holding
// process dies without a word (a crash or a kill leaves no stale lock).
#include "core/instance_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>

#include "engine/base/files.h"

namespace {

TEST(InstanceLock, ASecondHolderIsRefusedUntilTheFirstGivesItUp) {
  QTemporaryDir dir;
  const std::string root = dir.path().toStdString() + "/not/made/yet";
  InstanceLock first, second;
  EXPECT_EQ(first.acquire(root), "");
  EXPECT_TRUE(first.held());
  EXPECT_TRUE(Files::exists(Files::join(root, InstanceLock::FILE_NAME)));
  EXPECT_EQ(first.acquire(root), "") << "asking again while holding it is fine";
  EXPECT_EQ(second.acquire(root), InstanceLock::BUSY);
  EXPECT_FALSE(second.held());
  first.release();
  EXPECT_EQ(second.acquire(root), "");
  {
    InstanceLock third;
    EXPECT_EQ(third.acquire(root), InstanceLock::BUSY);
  }
  EXPECT_TRUE(second.held()) << "a refused lock gives nothing back";
}

TEST(InstanceLock, AKilledHolderLeavesNoLockBehind) {
  QTemporaryDir dir;
  const std::string root = dir.path().toStdString();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    InstanceLock held;
    const char ok = held.acquire(root).empty() ? 'y' : 'n';
    if (write(ready[1], &ok, 1) != 1) _exit(2);
    for (;;) pause();  // killed while holding it
  }
  close(ready[1]);
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  close(ready[0]);
  EXPECT_EQ(ok, 'y');
  InstanceLock mine;
  EXPECT_EQ(mine.acquire(root), InstanceLock::BUSY);
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(mine.acquire(root), "");
}

TEST(InstanceLock, AnUnusableRootSaysWhy) {
  InstanceLock lock;
  const std::string why = lock.acquire("/proc/orvande_no_such_root");
  EXPECT_NE(why, "");
  EXPECT_NE(why, InstanceLock::BUSY);
  EXPECT_FALSE(lock.held());
}

}  // namespace
