// The address guard's windows and blocks, the daily statistics and the dated backups.
#include <fstream>

#include "engine/base/atomic_file.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "server/backup.h"
#include "server/estadisticas.h"
#include "server/ip_guard.h"
#include "store_fixture.h"

namespace {

// The hits at 0 to 7 fill the limit of 8. The ninth, at second 10, starts a block that ends at 10
// + 3600 = 3610: second 3609 is still blocked and 3610 is free.
TEST(IpGuardTest, NinthRegistrationBlocksForAnHour) {
  IpGuard g;
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(g.hit("reg", "1.2.3.4", i, 8, 3600, 3600));
  EXPECT_TRUE(g.hit("reg", "1.2.3.4", 10, 8, 3600, 3600));
  EXPECT_TRUE(g.blocked("reg", "1.2.3.4", 3609));
  // Blocks are kept per kind as well as per address, so a registration block leaves sign-in open.
  EXPECT_FALSE(g.blocked("login", "1.2.3.4", 20));
  EXPECT_FALSE(g.blocked("reg", "1.2.3.4", 3610));
  // The total counts blocks ever started, so it stays at 1 after the block has run out.
  EXPECT_EQ(g.blocked_total(), 1);
  EXPECT_FALSE(g.hit("reg", "1.2.3.4", 3611, 8, 3600, 3600));  // counting starts again
}

// Fifteen hits at second 0 fill the limit. At 600 they are exactly one window old and still count,
// so the sixteenth blocks; at 600.5 they have dropped out and the hit passes.
TEST(IpGuardTest, WindowEdgeAndPrune) {
  IpGuard g;
  for (int i = 0; i < 15; ++i) g.hit("login", "k", 0, 15, 600, 900);
  EXPECT_TRUE(g.hit("login", "k", 600, 15, 600, 900));  // exactly one window old still counts
  // A second guard is needed because g is already blocked by the hit at 600.
  IpGuard h;
  for (int i = 0; i < 15; ++i) h.hit("login", "k", 0, 15, 600, 900);
  EXPECT_FALSE(h.hit("login", "k", 600.5, 15, 600, 900));
  EXPECT_EQ(g.blocked_now(1000), 1);
  // The block on g runs from 600 to 1500. Pruning at 1500 erases the entry itself, so even asking
  // about the earlier second 1000 now finds nothing.
  g.prune(1500);
  EXPECT_EQ(g.blocked_now(1000), 0);
}

TEST(ServerStatsTest, DaysCountersPruneAndFile) {
  TempDir tmp;
  ServerStats s;
  s.set_path(tmp.sub("estadisticas.json"));
  int64_t day0 = Clock::unix_of(2024, 3, 9);
  s.add(ServerStats::MATCHES, day0 + 10);
  s.add(ServerStats::REPORTS, day0 + 20, 3);
  s.peak(7, day0);
  // A lower figure must not replace the day's peak, so 7 survives the 5.
  s.peak(5, day0);
  EXPECT_EQ(s.day("2024-03-09")["peak"], 7);
  EXPECT_EQ(s.day("2024-03-09")[ServerStats::REPORTS], 3);
  ASSERT_EQ(s.save_file(day0, true), "");
  // This second match stays in memory. The save ten seconds after the forced one returns the same
  // empty string as a real write, so success does not prove that the file changed; the reload
  // finds 1 match, not 2.
  s.add(ServerStats::MATCHES, day0 + 1);
  EXPECT_EQ(s.save_file(day0 + 10), "");  // throttled: nothing written yet
  ServerStats t;
  t.set_path(tmp.sub("estadisticas.json"));
  t.load_file();
  EXPECT_EQ(t.day("2024-03-09")[ServerStats::MATCHES], 1);
  // Day 0 plus 400 later days makes 401, one more than is kept. The friendly total of 400 shows
  // that none of the later days was lost with the oldest.
  for (int i = 1; i <= 400; ++i) s.add(ServerStats::FRIENDLY, day0 + i * 86400);
  EXPECT_EQ(s.day("2024-03-09")[ServerStats::MATCHES], 0);  // the 401st day removed the oldest
  EXPECT_EQ(s.total(ServerStats::FRIENDLY), 400);
}

// A file of an older server, with the short keys, still loads; it is written back under the
// spelled-out keys.
TEST(ServerStatsTest, OlderFilesWithShortKeysStillLoad) {
  TempDir tmp;
  const std::string path = tmp.sub("estadisticas.json");
  ASSERT_EQ(AtomicFile::write(path, R"({"days": {"2024-03-09": {"m": 4, "r": 3, "f": 2,
      "peak": 9, "ra": 1, "rl": 5, "rb": 6, "ru": 7, "rep": 8}}})"),
            "");
  ServerStats s;
  s.set_path(path);
  ASSERT_EQ(s.load_file(), "");
  const Record d = s.day("2024-03-09");
  // Comparing the whole record checks all nine translations at once and would also reveal a short
  // key left beside its long one.
  EXPECT_EQ(d, (Record{{ServerStats::MATCHES, 4}, {ServerStats::RATED, 3},
                       {ServerStats::FRIENDLY, 2}, {ServerStats::PEAK, 9},
                       {ServerStats::CHEATS, 1}, {ServerStats::LIARS, 5},
                       {ServerStats::BLAMES, 6}, {ServerStats::UNRELIABLE, 7},
                       {ServerStats::REPORTS, 8}}));
  const int64_t day0 = Clock::unix_of(2024, 3, 9);
  // The old count of 1 must carry on under the new key: 1 + 1 gives the 2 expected in the file and
  // after the reload.
  s.add(ServerStats::CHEATS, day0 + 5);
  ASSERT_EQ(s.save_file(day0, true), "");
  std::string text;
  ASSERT_EQ(Files::read(path, text), "");
  const Record stored = (*parse_object(text))["days"]["2024-03-09"];
  EXPECT_EQ(get_int(stored, ServerStats::CHEATS, 0, 0, 99), 2);
  EXPECT_FALSE(stored.contains("ra"));
  ServerStats t;
  t.set_path(path);
  ASSERT_EQ(t.load_file(), "");
  EXPECT_EQ(t.day("2024-03-09")[ServerStats::CHEATS], 2);
  EXPECT_EQ(t.total(ServerStats::REPORTS), 8);
}

TEST(ServerStatsTest, HistoryAndCountries) {
  ServerStats s;
  // One in the morning UTC on 9 March, so the account created 86400 seconds earlier belongs to 8
  // March. The one created at 0 falls outside the days asked for.
  int64_t now = Clock::unix_of(2024, 3, 9) + 3600;
  std::map<std::string, Record> accounts{{"a", Record{{"created", now - 86400}}}, {"b", Record{{"created", 0}}}};
  // The number of days is clamped: 0 becomes 1 and 1000 becomes 400. The list runs from the oldest
  // day to today.
  EXPECT_EQ(s.history(accounts, now, 0).size(), 1u);
  EXPECT_EQ(s.history(accounts, now, 1000).size(), 400u);
  Record h = s.history(accounts, now, 2);
  EXPECT_EQ(h[0]["d"], "2024-03-08");
  EXPECT_EQ(h[0]["new"], 1);
  EXPECT_EQ(h[1]["d"], "2024-03-09");
  EXPECT_EQ(h[1]["peak"], 0);
  TempDir tmp;
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before it is read. Codes are uppercased and cut to two letters, so usa becomes US, while the
  // one-letter x is dropped.
  std::ofstream(tmp.sub("c.json")) << R"({"updated":5,"countries":{"es":3,"usa":7,"x":1}})";
  EXPECT_EQ(ServerStats::read_countries(tmp.sub("c.json")),
            (Record{{"updated", 5}, {"countries", Record{{"ES", 3}, {"US", 7}}}}));
  EXPECT_TRUE(ServerStats::read_countries("").empty());
}

// Each test gets its own small server folder. No reportes.json is created, so naming it as an
// extra file covers a source that does not exist.
class BackupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Files::make_dirs(tmp.sub("cuentas/perfiles"));
    std::ofstream(tmp.sub("cuentas/cuentas.json")) << "{}";
    std::ofstream(tmp.sub("cuentas/perfiles/p.json")) << "{\"rev\":1}";
    std::ofstream(tmp.sub("ranking.json")) << "{\"r\":1}";
    std::ofstream(tmp.sub("ajustes.json")) << "{\"ip_salt\":\"x\"}";
  }
  TempDir tmp;
};

TEST_F(BackupTest, CopiesEverythingUnderTheStampedName) {
  std::string out = Backup::make(tmp.sub("ranking.json"), tmp.sub("cuentas"), tmp.sub("copias"), 14,
                                 "20240309_1405", {{tmp.sub("ajustes.json"), "ajustes.json"},
                                                   {tmp.sub("reportes.json"), "reportes.json"}});
  // The missing extra file is skipped and does not fail the backup; the returned path is the
  // finished folder.
  EXPECT_EQ(out, tmp.sub("copias/copia_20240309_1405"));
  std::string text;
  EXPECT_EQ(Files::read(out + "/cuentas/perfiles/p.json", text), "");
  EXPECT_EQ(text, "{\"rev\":1}");
  EXPECT_TRUE(Files::exists(out + "/ranking.json"));
  EXPECT_TRUE(Files::exists(out + "/ajustes.json"));
  EXPECT_FALSE(Files::exists(out + "/reportes.json"));
  // The same minute again replaces the folder; no temporary folder is left behind.
  EXPECT_EQ(Backup::make("", tmp.sub("cuentas"), tmp.sub("copias"), 14, "20240309_1405"), out);
  // The second call passed no ranking file. Its absence proves that the old folder was replaced
  // and not merged with the new one.
  EXPECT_FALSE(Files::exists(out + "/ranking.json"));
  EXPECT_EQ(Files::list(tmp.sub("copias")), std::vector<std::string>{"copia_20240309_1405"});
  // The time is 14:05:59, and the seconds are cut off rather than rounded, giving 1405.
  EXPECT_EQ(Backup::stamp_of(Clock::unix_of(2024, 3, 9) + 14 * 3600 + 5 * 60 + 59), "20240309_1405");
}

TEST_F(BackupTest, PruneCountsOnlyCompleteBackups) {
  for (const char* n : {"copia_20240101_0000", "copia_20240102_0000", "copia_20240103_0000",
                        "copia_20240104_0000", "otra", ".tmp-copia_20240105_0000"})
    Files::make_dirs(tmp.sub(std::string("copias/") + n));
  // With the new one there are five complete backups and three are kept, so the two oldest go. The
  // unrelated folder is neither counted nor touched, while the leftover temporary folder is
  // deleted.
  Backup::make("", "", tmp.sub("copias"), 3, "20240106_0000");
  std::vector<std::string> left = Backup::list(tmp.sub("copias"));
  EXPECT_EQ(left, (std::vector<std::string>{"copia_20240103_0000", "copia_20240104_0000", "copia_20240106_0000"}));
  EXPECT_TRUE(Files::exists(tmp.sub("copias/otra")));
  EXPECT_FALSE(Files::exists(tmp.sub("copias/.tmp-copia_20240105_0000")));
  // An empty destination makes no backup and returns an empty path.
  EXPECT_EQ(Backup::make("", "", "", 3), "");
  // Keeping 0 still leaves one backup, so pruning does not delete the copy just made.
  Backup::make("", "", tmp.sub("copias"), 0, "20240107_0000");
  EXPECT_EQ(Backup::list(tmp.sub("copias")).size(), 1u);
}

TEST_F(BackupTest, FailedCopyLeavesNoCompleteFolder) {
  // A source file that cannot be read (a folder named like the ranking file) fails the copy.
  Files::make_dirs(tmp.sub("bad/ranking.json"));
  // Failure is reported as an empty path, and the unfinished copy must not show up in the list
  // that pruning counts.
  EXPECT_EQ(Backup::make(tmp.sub("bad/ranking.json"), "", tmp.sub("copias"), 3, "20240108_0000"), "");
  EXPECT_TRUE(Backup::list(tmp.sub("copias")).empty());
}

}  // namespace
