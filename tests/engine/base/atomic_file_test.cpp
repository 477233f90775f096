/*
 * Checks that a write through AtomicFile either puts the whole new content in place or leaves the
 * old file as it was. The tests work in a temporary folder of their own, write through the class
 * and look at the result with Files. Success is an empty reason string from write, while
 * move_aside returns the new path, or an empty string when there is nothing to move.
 */
#include "engine/base/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "engine/base/files.h"

namespace {

// Owns a fresh folder for one test; the destructor removes the tree even when an ASSERT leaves the
// test early.
struct TempDir {
  std::string path;
  TempDir() {
    char tmpl[] = "/tmp/orvande-test-XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDir() { Files::remove_tree(path); }
};

}  // namespace

TEST(AtomicFile, WritesAndReplaces) {
  TempDir d;
  std::string p = Files::join(d.path, "sub/perfil.json");
  EXPECT_EQ(AtomicFile::write(p, "uno"), "");
  EXPECT_EQ(AtomicFile::write(p, "dos"), "");
  std::string got;
  EXPECT_EQ(Files::read(p, got), "");
  EXPECT_EQ(got, "dos");
  // Listing the folder shows that two writes leave one name behind, with no temporary file beside
  // it.
  EXPECT_EQ(Files::list(Files::join(d.path, "sub")), std::vector<std::string>{"perfil.json"});
}

TEST(AtomicFile, FailureHalfwayLeavesTheOldFileByteIdentical) {
  TempDir d;
  std::string p = Files::join(d.path, "store.json");
  const std::string old = "{\"old\": true}";
  ASSERT_EQ(AtomicFile::write(p, old), "");
  // Limit the size of any file this process writes, so the write fails part way.
  std::signal(SIGXFSZ, SIG_IGN);
  // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
  // process.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  // Only the soft limit drops, so the saved value can be put back without privileges. The 100000
  // bytes written below cannot fit in 4096.
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  std::string reason = AtomicFile::write(p, std::string(100000, 'n'));
  // The limit holds for the whole process, so it is restored before anything else runs.
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_NE(reason, "");
  std::string got;
  EXPECT_EQ(Files::read(p, got), "");
  EXPECT_EQ(got, old);
  EXPECT_EQ(Files::list(d.path).size(), 1u) << "the temporary file must be removed";
}

TEST(AtomicFile, UnwritableFolderIsReported) {
  TempDir d;
  std::string ro = Files::join(d.path, "ro");
  Files::make_dirs(ro);
  ::chmod(ro.c_str(), 0500);
  std::string reason = AtomicFile::write(Files::join(ro, "x.json"), "data");
  ::chmod(ro.c_str(), 0700);
  // Root ignores permission bits and may write into the folder, so the refusal is expected only
  // for other users. The /proc path below fails for root too, because folders cannot be created
  // there.
  if (::geteuid() != 0) {
    EXPECT_NE(reason, "");
  }
  EXPECT_NE(AtomicFile::write("/proc/orvande/x", "data"), "");
}

TEST(AtomicFile, MoveAsideKeepsTheDamagedBytes) {
  TempDir d;
  std::string p = Files::join(d.path, "profile.json");
  ASSERT_EQ(AtomicFile::write(p, "{damaged"), "");
  std::string moved = AtomicFile::move_aside(p);
  ASSERT_NE(moved, "");
  EXPECT_NE(moved.find("profile.json.unreadable-"), std::string::npos);
  EXPECT_FALSE(Files::exists(p));
  std::string got;
  Files::read(moved, got);
  EXPECT_EQ(got, "{damaged");
  EXPECT_EQ(AtomicFile::move_aside(p), "");
}
