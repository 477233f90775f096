// The account client against the real servidor on loopback: sign-in, the stored sign-in,
// sign-out, the sync cases, conflicts with the cloud winning, mail pushes.
#include <gtest/gtest.h>

#include "account_kit.h"
#include "core/settings.h"
#include "online/account/profile_change.h"
#include "online/account/profile_keep.h"
#include "online/account/profile_owner.h"

using namespace acctkit;

namespace {
std::string read(const std::string& path) {
  std::string t;
  Files::read(path, t);
  return t;
}
}  // namespace

TEST_F(AccountTest, SignInRememberAutoSignInAndSignOut) {
  kit::LiveServer srv;
  point_at("ws://127.0.0.1:" + std::to_string(srv.port));
  Device& d = device();
  Record r = d.run(d.account->register_account("ana_01", "secreto1"));
  ASSERT_TRUE(get_bool(r, "ok", false)) << r.dump();
  EXPECT_TRUE(get_bool(r, "new", false));
  EXPECT_EQ(get_str(r, "sync"), "subido");
  EXPECT_TRUE(d.account->logged_in());
  EXPECT_GT(d.account->rev, 0);
  // The token sits in secrets.cfg, never in settings.cfg; the password nowhere.
  const std::string cfg = read(d.user + "/settings.cfg"), sec = read(d.user + "/secrets.cfg");
  EXPECT_NE(cfg.find("ana_01"), std::string::npos);
  EXPECT_EQ(cfg.find(d.account->rt), std::string::npos);
  EXPECT_NE(sec.find(d.account->rt), std::string::npos);
  for (auto& text : {cfg, sec}) EXPECT_EQ(text.find("secreto1"), std::string::npos);
  for (auto& l : log) EXPECT_EQ(l.find("secreto1"), std::string::npos) << l;

  // A new run signs in by the stored token; the cloud rests on the same revision.
  d.restart_account();
  EXPECT_TRUE(d.account->logged_in());
  EXPECT_TRUE(d.run(d.account->auto_login()));
  EXPECT_TRUE(d.account->verified());

  d.run(d.account->logout());
  EXPECT_FALSE(d.account->logged_in());
  d.game->load_settings();
  for (const char* k : {"acct_user", "acct_rt", "acct_pid", "acct_rev"})
    EXPECT_FALSE(d.game->settings.values.contains(k)) << k;
  d.restart_account();
  EXPECT_FALSE(d.run(d.account->auto_login()));

  // Wrong password and remember off.
  Record bad = d.run(d.account->login("ana_01", "otra_clave"));
  EXPECT_FALSE(get_bool(bad, "ok", true));
  EXPECT_EQ(get_str(bad, "err"), "bad_login");
  d.account->set_remember(false);
  ASSERT_TRUE(get_bool(d.run(d.account->login("ana_01", "secreto1")), "ok", false));
  d.game->load_settings();
  for (const char* k : {"acct_user", "acct_rt", "acct_pid"})
    EXPECT_FALSE(d.game->settings.values.contains(k)) << k;
  d.restart_account();
  EXPECT_FALSE(d.account->logged_in());
}

TEST_F(AccountTest, ProfileFollowsTheAccountAndConflictsKeepTheOldFile) {
  kit::LiveServer srv;
  point_at("ws://127.0.0.1:" + std::to_string(srv.port));
  Device& a = device("a");
  a.game->duel_points = 4321;
  a.game->save_profile();
  ASSERT_TRUE(get_bool(a.run(a.account->register_account("bea_02", "secreto1")), "ok", false));

  // Another computer signs in and takes the cloud copy.
  Device& b = device("b");
  b.game->duel_points = 5;
  b.game->save_profile();
  Record r = b.run(b.account->login("bea_02", "secreto1"));
  EXPECT_EQ(get_str(r, "sync"), "bajado");
  EXPECT_EQ(b.game->duel_points, 4321);
  EXPECT_EQ(Files::list(b.user + "/" + ProfileKeep::DIR_NAME).size(), 1u);

  // b uploads a change; a's next upload rests on the old revision: the cloud wins.
  b.game->duel_points = 7777;
  b.game->save_profile();
  EXPECT_TRUE(b.run(b.account->push()));
  a.game->duel_points = 1;
  a.game->save_profile();
  EXPECT_FALSE(a.run(a.account->push()));
  EXPECT_EQ(a.account->status(), "conflict");
  EXPECT_EQ(a.game->duel_points, 7777);
  auto copies = Files::list(a.user + "/" + ProfileKeep::DIR_NAME);
  ASSERT_EQ(copies.size(), 1u);
  // The copy is a's own file from before the cloud copy replaced it.
  const std::string kept = read(a.user + "/" + ProfileKeep::DIR_NAME + "/" + copies[0]);
  EXPECT_NE(kept, read(a.game->profile_path()));
  EXPECT_TRUE(logged(copies[0]));
  // The player is told what the cloud copy replaced.
  EXPECT_EQ(ProfileChange::figures(kept).dp, 1);
  EXPECT_EQ(a.account->last_replaced(),
            ProfileChange::replaced_text(kept, read(a.game->profile_path())));
  EXPECT_NE(a.account->last_replaced().find("1 → 7777"), std::string::npos)
      << a.account->last_replaced();
  EXPECT_TRUE(b.account->last_replaced().empty());
  a.until([] { return false; }, 0.1);
  const std::string dir = kit::build_dir() + "/gallery/online_account";
  Files::make_dirs(dir);
  EXPECT_EQ(a.stage->grab(dir + "/cloud_replaced.png"), "");
}

namespace {
// The DP the account's cloud copy holds, as another computer signing in finds it.
int64_t cloud_dp(const std::string& last_uploaded) {
  return ProfileChange::figures(last_uploaded).dp;
}
}  // namespace

TEST_F(AccountTest, ANewAccountAfterASignOutNeverStartsWithTheLastAccountsProfile) {
  kit::LiveServer srv;
  point_at("ws://127.0.0.1:" + std::to_string(srv.port));
  Device& d = device();
  // The player's own offline profile becomes the first account's first copy.
  d.game->duel_points = 4321;
  d.game->save_profile();
  Record r = d.run(d.account->register_account("eva_05", "secreto1"));
  ASSERT_EQ(get_str(r, "sync"), "subido") << r.dump();
  EXPECT_EQ(ProfileOwner::owner(*d.game), d.account->pid);
  d.game->duel_points = 9000;
  d.game->save_profile();
  // Signed out with a change not uploaded yet: it goes up first, then a new profile.
  d.run(d.account->logout());
  EXPECT_EQ(d.game->duel_points, ProfileState::START_DP);
  EXPECT_EQ(ProfileOwner::owner(*d.game), "");
  EXPECT_FALSE(Files::exists(ProfileOwner::offline_path(*d.game)));
  r = d.run(d.account->register_account("fer_06", "secreto1"));
  ASSERT_EQ(get_str(r, "sync"), "subido") << r.dump();
  EXPECT_EQ(cloud_dp(d.account->last_uploaded()), ProfileState::START_DP);
  EXPECT_EQ(d.game->duel_points, ProfileState::START_DP);
  // The first account kept all of its own.
  d.run(d.account->logout());
  r = d.run(d.account->login("eva_05", "secreto1"));
  EXPECT_EQ(get_str(r, "sync"), "bajado") << r.dump();
  EXPECT_EQ(d.game->duel_points, 9000);
}

TEST_F(AccountTest, TheOwnOfflineProfileComesBackAfterASignOutUntilItBecomesAnAccounts) {
  kit::LiveServer srv;
  point_at("ws://127.0.0.1:" + std::to_string(srv.port));
  Device& a = device("a");
  a.game->duel_points = 7000;
  a.game->save_profile();
  ASSERT_TRUE(get_bool(a.run(a.account->register_account("gil_07", "secreto1")), "ok", false));
  Device& b = device("b");
  b.game->duel_points = 1234;
  b.game->save_profile();
  Record r = b.run(b.account->login("gil_07", "secreto1"));
  ASSERT_EQ(get_str(r, "sync"), "bajado") << r.dump();
  EXPECT_EQ(b.game->duel_points, 7000);
  EXPECT_TRUE(Files::exists(ProfileOwner::offline_path(*b.game)));
  b.run(b.account->logout());
  EXPECT_EQ(b.game->duel_points, 1234);
  // It was never an account's save: it may be the next account's first copy, once.
  r = b.run(b.account->register_account("hal_08", "secreto1"));
  ASSERT_EQ(get_str(r, "sync"), "subido") << r.dump();
  EXPECT_EQ(cloud_dp(b.account->last_uploaded()), 1234);
  b.run(b.account->logout());
  EXPECT_EQ(b.game->duel_points, ProfileState::START_DP);
}

TEST_F(AccountTest, AnotherAccountsSaveNeverGoesUpEvenWhenTheSignInWasLost) {
  kit::LiveServer srv;
  point_at("ws://127.0.0.1:" + std::to_string(srv.port));
  Device& d = device();
  d.game->duel_points = 8888;
  d.game->save_profile();
  ASSERT_TRUE(get_bool(d.run(d.account->register_account("ivo_09", "secreto1")), "ok", false));
  // The stored sign-in is gone (refused, or not remembered) without a sign-out.
  for (const char* k : {"acct_user", "acct_rt", "acct_pid", "acct_rev", "acct_url"})
    d.game->settings.values.erase(k);
  d.game->save_settings();
  d.restart_account();
  ASSERT_FALSE(d.account->logged_in());
  EXPECT_EQ(d.game->duel_points, 8888);
  Record r = d.run(d.account->register_account("jon_10", "secreto1"));
  ASSERT_EQ(get_str(r, "sync"), "subido") << r.dump();
  EXPECT_EQ(cloud_dp(d.account->last_uploaded()), ProfileState::START_DP);
  EXPECT_EQ(d.game->duel_points, ProfileState::START_DP);
  EXPECT_EQ(ProfileOwner::owner(*d.game), d.account->pid);
}

TEST_F(AccountTest, SavesWithinTheQuietPeriodGiveOneUpload) {
  kit::LiveServer srv;
  point_at("ws://127.0.0.1:" + std::to_string(srv.port));
  Device& d = device();
  ASSERT_TRUE(get_bool(d.run(d.account->register_account("cai_03", "secreto1")), "ok", false));
  const int64_t rev0 = d.account->rev;
  for (int i = 0; i < 3; ++i) {
    d.game->duel_points += 10;
    d.game->save_profile();
    if (i < 2) d.until([] { return false; }, 2.0, 0.05);
  }
  d.until([] { return false; }, 7.5, 0.05);
  EXPECT_EQ(d.account->rev, rev0);  // 7 s after the last save: not yet
  d.until([&] { return d.account->rev != rev0 && !d.account->upload_running(); }, 3.0, 0.05);
  EXPECT_EQ(d.account->rev, rev0 + 1);
  d.until([] { return false; }, 10.0, 0.05);
  EXPECT_EQ(d.account->rev, rev0 + 1);
}

TEST_F(AccountTest, FreshProfileTakesTheCloudCopy) {
  kit::LiveServer srv;
  point_at("ws://127.0.0.1:" + std::to_string(srv.port));
  Device& d = device();
  d.game->duel_points = 999;
  d.game->save_profile();
  ASSERT_TRUE(get_bool(d.run(d.account->register_account("dan_04", "secreto1")), "ok", false));
  // The profile file is lost: the new profile rests on no cloud revision.
  Files::remove(d.game->profile_path());
  d.game->load_profile();
  EXPECT_EQ(get_int(d.game->settings.values, "acct_rev", -1, -1, INT64_MAX), 0);
  d.restart_account();
  EXPECT_TRUE(d.run(d.account->auto_login()));
  EXPECT_EQ(d.game->duel_points, 999);
}

TEST_F(AccountTest, MailPushReachesTheAccount) {
  kit::LiveServer srv;
  point_at("ws://127.0.0.1:" + std::to_string(srv.port));
  Device& d = device();
  Record reg = d.run(d.account->register_account("eva_05", "secreto1"));
  ASSERT_TRUE(get_bool(reg, "ok", false)) << reg.dump() << srv.out << ::testing::PrintToString(log);
  d.run(d.account->fetch_mail());
  int changes = 0;
  QObject::connect(d.account.get(), &AccountLink::mail_changed, [&] { ++changes; });
  kit::WsClient adm;
  ASSERT_TRUE(adm.open(srv.port));
  adm.send(Record{{"t", "admin"},
                  {"key", "clave"},
                  {"cmd", "mail_send"},
                  {"who", "eva_05"},
                  {"title", "Regalo"},
                  {"dp", 50}});
  EXPECT_TRUE(d.until([&] { return d.account->mail_unread() >= 1; }, 10));
  EXPECT_GE(changes, 1);
  d.run(d.account->fetch_mail());
  ASSERT_GE(d.account->mail().size(), 1u);
  const int64_t id = as_int(d.account->mail()[0]["id"], 0, 0, INT64_MAX);
  const int64_t dp = d.game->duel_points;
  Record c = d.run(d.account->mail_claim(id));
  EXPECT_TRUE(get_bool(c, "ok", false)) << c.dump();
  EXPECT_EQ(d.game->duel_points, dp + 50);
}
