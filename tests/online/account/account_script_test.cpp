// The account client against scripted loopback servers: tagged replies, stale replies,
// servers without tag echo, credentials kept to their own server, mail pushes, the cloud
// copy forms and the dated copies.
#include <gtest/gtest.h>

#include "account_kit.h"
#include "core/settings.h"
#include "engine/base/base64.h"
#include "engine/base/gzip.h"
#include "online/account/profile_blob.h"
#include "online/account/profile_keep.h"

using namespace acctkit;

namespace {
// Answers both "session" and "login" requests. The request's tag is copied into the answer,
// because the client matches replies by tag; a request without one gets a null tag back.
Record ok_account(const Record& m) {
  return Record{{"t", "account"}, {"ok", true},        {"user", "ana_01"},
                {"pid", "p1"},    {"rt", "token-123"}, {"tag", m.value("tag", Record())}};
}
// Signs a device in on `url` by a stored sign-in (no exchange).
void store_sign_in(Device& d, const std::string& url) {
  // These values match the user, pid and token that ok_account returns. The revision of 3 sits
  // below the 4, 5 and 9 the scripted servers answer with, so taking over a server's revision
  // shows up as a change.
  Record& s = d.game->settings.values;
  s["acct_user"] = "ana_01";
  s["acct_rt"] = "token-123";
  s["acct_pid"] = "p1";
  s["acct_rev"] = 3;
  s["acct_url"] = url;
  d.game->save_settings();
  // Must come after save_settings: the restarted account picks up its sign-in from the stored
  // settings, as a new run of the program would.
  d.restart_account();
}
}  // namespace

// Each of the three replies carries a different unread count, so the final value tells which one
// was taken: 77 for the old tag, 66 for the untagged one, 1 for the request's own.
TEST_F(AccountTest, StaleRepliesNeverFeedTheNextRequest) {
  ScriptServer srv;
  // Every mail list answer is preceded by a stale one of an earlier tag and an untagged one.
  srv.reply = [](QWebSocket* ws, const Record& m) {
    const std::string t = get_str(m, "t");
    if (t == "session") ScriptServer::send(ws, ok_account(m));
    if (t == "mail_list") {
      ScriptServer::send(
          ws, Record{{"t", "mail"}, {"list", Record::array()}, {"unread", 77}, {"tag", "a0"}});
      ScriptServer::send(ws, Record{{"t", "mail"}, {"list", Record::array()}, {"unread", 66}});
      ScriptServer::send(ws, Record{{"t", "mail"},
                                    {"list", Record::array({Record{{"id", 1}}})},
                                    {"unread", 1},
                                    {"tag", m["tag"]}});
    }
  };
  point_at(srv.url());
  Device& d = device();
  store_sign_in(d, srv.url());
  d.run(d.account->fetch_mail());
  EXPECT_EQ(d.account->mail_unread(), 1);
  EXPECT_EQ(d.account->mail().size(), 1u);
  // A single session request means the two stale replies were skipped on the open connection,
  // without dropping it and signing in again.
  EXPECT_EQ(srv.count("session"), 1);
}

TEST_F(AccountTest, LateReplyClosesTheConnectionAndServerWithoutEchoTimesOut) {
  ScriptServer srv;
  // Doubles as the "first request seen" flag: while it is null, the next mail_list is parked here
  // unanswered; once set, later ones are answered at once.
  QWebSocket* held = nullptr;
  Record held_req;
  srv.reply = [&](QWebSocket* ws, const Record& m) {
    const std::string t = get_str(m, "t");
    if (t == "session") ScriptServer::send(ws, ok_account(m));
    if (t == "mail_list" && !held) {  // the first one is answered only later
      held = ws;
      // A copy, since the request's tag is needed after this callback has returned.
      held_req = m;
    } else if (t == "mail_list") {
      ScriptServer::send(
          ws, Record{{"t", "mail"}, {"list", Record::array()}, {"unread", 2}, {"tag", m["tag"]}});
    }
  };
  point_at(srv.url());
  Device& d = device();
  store_sign_in(d, srv.url());
  // The limit of 30 lies well above the 10 s timeout, so the run ends by the client giving up and
  // not by the test's own limit.
  d.run(d.account->fetch_mail(), 30, 0.05);  // times out after 10 s of frames
  EXPECT_EQ(d.account->mail_unread(), 0);
  // The late answer arrives; the next request runs on a new connection and gets its own.
  ASSERT_TRUE(held);
  // Sent on the first socket with the first request's tag, so it is a correct answer that merely
  // comes too late. If it were taken for the next request, the unread count would read 99 and not
  // 2.
  ScriptServer::send(
      held,
      Record{{"t", "mail"}, {"list", Record::array()}, {"unread", 99}, {"tag", held_req["tag"]}});
  d.run(d.account->fetch_mail());
  EXPECT_EQ(d.account->mail_unread(), 2);
  // One session for the connection that timed out and one for its replacement: the client signs in
  // again on each new connection.
  EXPECT_EQ(srv.count("session"), 2);

  // A server that answers without the tag: the answer is never taken.
  ScriptServer old;
  old.reply = [](QWebSocket* ws, const Record& m) {
    Record r = get_str(m, "t") == "session"
                   ? ok_account(m)
                   : Record{{"t", "mail"}, {"list", Record::array()}, {"unread", 5}};
    // Removes the tag from the session answer too, so this server never echoes one in any
    // exchange.
    r.erase("tag");
    ScriptServer::send(ws, r);
  };
  store_sign_in(d, old.url());
  d.run(d.account->fetch_mail(), 30, 0.05);
  // The restart inside store_sign_in dropped the earlier count of 2, so 0 here shows that the
  // untagged 5 was not taken.
  EXPECT_EQ(d.account->mail_unread(), 0);
  EXPECT_EQ(d.account->status(), "offline");
  EXPECT_TRUE(logged("sin respuesta"));
}

TEST_F(AccountTest, CredentialsGoOnlyToTheirOwnServer) {
  ScriptServer own, other;
  own.reply = [](QWebSocket* ws, const Record& m) {
    if (get_str(m, "t") == "session") ScriptServer::send(ws, ok_account(m));
    if (get_str(m, "t") == "mail_list")
      ScriptServer::send(
          ws, Record{{"t", "mail"}, {"list", Record::array()}, {"unread", 0}, {"tag", m["tag"]}});
    if (get_str(m, "t") == "save_part")
      ScriptServer::send(ws, Record{{"t", "saved"}, {"ok", true}, {"rev", 4}, {"tag", m["tag"]}});
  };
  // The second server would answer just as well, so an empty `got` on it proves that the client
  // sent nothing there, not that an exchange failed.
  other.reply = own.reply;
  point_at("");  // no packaged address: the lobby's last address is the fallback
  Device& d = device();
  // Set before store_sign_in, whose save and restart make this address the one server_url()
  // reports. The account's own address is then a different one, which is the situation under test.
  d.game->settings.values["online_url"] = other.url();
  store_sign_in(d, own.url());
  EXPECT_EQ(d.account->server_url(), other.url());
  d.run(d.account->fetch_mail());
  EXPECT_TRUE(d.run(d.account->push()));
  // The mail fetch and the upload share one signed-in connection to the account's own server,
  // although server_url() names the other.
  EXPECT_EQ(own.count("session"), 1);
  EXPECT_TRUE(other.got.empty());
  // Which address gets what: the password goes where the sign-in is made, the token only
  // to the account's own address.
  struct Case {
    std::string url;
    // Whether credentials_for must return a non-empty record for `url`. Addresses have to match
    // exactly: the account's own address with a trailing "/" gets nothing.
    bool creds;
  };
  for (const Case& c : {Case{own.url(), true}, Case{other.url(), false}, Case{"", false},
                        Case{own.url() + "/", false}}) {
    Record cr = d.account->credentials_for(c.url);
    EXPECT_EQ(!cr.empty(), c.creds) << c.url;
    if (c.creds) {
      EXPECT_EQ(get_str(cr, "rt"), "token-123");
    }
  }
  // A stored sign-in without its address belongs to no server here: nothing is sent.
  d.game->settings.values.erase("acct_url");
  d.game->save_settings();
  d.restart_account();
  // The lobby address is still set at this point, yet the token is not offered to it as a
  // substitute: the sign-in stops with "no_server".
  EXPECT_FALSE(d.run(d.account->auto_login()));
  EXPECT_EQ(d.account->status(), "no_server");
  EXPECT_TRUE(other.got.empty());
}

TEST_F(AccountTest, MailPushIsNotQueued) {
  ScriptServer srv;
  srv.reply = [](QWebSocket* ws, const Record& m) {
    // Requests other than the sign-in get no answer, so the market request below waits until it
    // times out and the push is the only message that can arrive meanwhile.
    if (get_str(m, "t") != "session") return;
    ScriptServer::send(ws, ok_account(m));
    ScriptServer::send(ws, Record{{"t", "mail_new"}, {"n", 3}});
  };
  point_at(srv.url());
  Device& d = device();
  store_sign_in(d, srv.url());
  int changes = 0;
  QObject::connect(d.account.get(), &AccountLink::mail_changed, [&] { ++changes; });
  d.run(d.account->market_list("", "new", 0, false), 30, 0.05);
  EXPECT_EQ(d.account->mail_unread(), 3);
  // Exactly one signal: the push is handled once on arrival and not again when the waiting request
  // ends.
  EXPECT_EQ(changes, 1);
}

TEST_F(AccountTest, GuestSecretStaysOutOfSettingsAndLog) {
  point_at("");
  Device& d = device();
  d.game->settings.values["online_secret"] = "guest-secret-xyz";
  d.game->save_settings();
  std::string cfg;
  Files::read(d.user + "/settings.cfg", cfg);
  // Reads the raw file, since the in-memory settings still hold the value and would prove nothing
  // about what was written.
  EXPECT_EQ(cfg.find("guest-secret-xyz"), std::string::npos);
  for (auto& l : log) EXPECT_EQ(l.find("guest-secret-xyz"), std::string::npos) << l;
}

TEST_F(AccountTest, DamagedCloudCopyKeepsTheLocalProfile) {
  ScriptServer srv;
  srv.reply = [](QWebSocket* ws, const Record& m) {
    const std::string t = get_str(m, "t");
    if (t == "login") ScriptServer::send(ws, ok_account(m));
    if (t == "load")
      ScriptServer::send(ws, Record{{"t", "profile_part"},
                                    {"i", 0},
                                    {"n", 1},
                                    {"rev", 9},
                                    {"data", Base64::encode(Gzip::compress("[1, 2]"))},
                                    {"tag", m["tag"]}});
  };
  point_at(srv.url());
  Device& d = device();
  d.game->duel_points = 1234;
  d.game->save_profile();
  // The cloud copy is valid base64 and valid gzip, but its text is a JSON array where a profile
  // must be an object, so it is refused only at the last decoding step.
  Record r = d.run(d.account->login("ana_01", "secreto1"), 30, 0.05);
  EXPECT_EQ(get_str(r, "sync"), "dañado");
  // The revision is taken over even though the content was refused; only the profile itself stays
  // local.
  EXPECT_EQ(d.account->rev, 9);
  EXPECT_EQ(d.game->duel_points, 1234);
}

TEST(ProfileBlobTest, PartsAndDecoding) {
  std::string blob(2 * ProfileBlob::PART_SIZE + 17, 'x');
  auto parts = ProfileBlob::parts(blob);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].size(), ProfileBlob::PART_SIZE);
  EXPECT_EQ(parts[2].size(), 17u);
  // An empty blob still gives one (empty) part, so an upload never consists of zero messages.
  EXPECT_EQ(ProfileBlob::parts("").size(), 1u);
  const std::string text = R"({"dp": 5})";
  EXPECT_EQ(ProfileBlob::decode(ProfileBlob::encode(text)).value_or(""), text);
  // Each string fails at a different layer: not base64, base64 without gzip inside, gzip of an
  // array instead of an object, and gzip of bytes that are not valid UTF-8.
  for (const std::string& bad : {std::string("not base64!"), Base64::encode("plain"),
                                 ProfileBlob::encode("[1]"), ProfileBlob::encode("\xff\xfe")})
    EXPECT_FALSE(ProfileBlob::decode(bad)) << bad;
}

TEST(ProfileKeepTest, KeepsTheNewestFiveAndSkipsTheUploadedText) {
  // mkdtemp writes the final name into this buffer, so it has to be a writable array and not a
  // string literal.
  char tmpl[] = "/tmp/orvande_keep_XXXXXX";
  const std::string root = mkdtemp(tmpl);
  const std::string path = root + "/profile.json";
  int64_t ms = 1'800'000'000'000;
  Clock::set_fake([&] { return ms; });
  std::vector<std::string> made;
  for (int i = 0; i < 7; ++i) {
    AtomicFile::write(path, "{\"n\": " + std::to_string(i) + "}");
    made.push_back(ProfileKeep::keep(root, path, ""));
    // Moves the fake clock one second per copy, so the seven dated copies differ in time and have
    // a clear order from oldest to newest.
    ms += 1000;
  }
  // The file still holds the text of the last round, i = 6. As that equals the uploaded text
  // passed in, no copy is made and the returned path is empty.
  EXPECT_EQ(ProfileKeep::keep(root, path, "{\"n\": 6}"), "");
  // The fake clock reads the local `ms` by reference, so it must be removed before this test
  // returns.
  Clock::set_fake(nullptr);
  auto copies = Files::list(root + "/" + ProfileKeep::DIR_NAME);
  EXPECT_EQ(copies.size(), 5u);
  EXPECT_FALSE(Files::exists(made[0]));
  EXPECT_FALSE(Files::exists(made[1]));
  EXPECT_TRUE(Files::exists(made[6]));
  Files::remove_tree(root);
}

TEST(ServerTagEcho, RepliesCarryTheRequestTagOnly) {
  kit::MemServer m;
  const int a = m.join(), b = m.join();
  m.send(a, Record{{"t", "ping"}, {"tag", "a7"}});
  EXPECT_EQ(get_str(m.last(a, "pong"), "tag"), "a7");
  m.send(a, Record{{"t", "ping"}});
  // The last pong now belongs to the untagged ping: the server does not carry "a7" over from the
  // earlier request.
  EXPECT_FALSE(m.last(a, "pong").contains("tag"));
  // A room join tagged by one player: the other player's messages carry no tag.
  m.send(a, kit::request("room_create", 1, "h", Record{{"tag", "x1"}}));
  auto got = m.take(a);
  ASSERT_FALSE(got.empty());
  for (auto& r : got) EXPECT_EQ(get_str(r, "tag"), "x1") << r.dump();
  const std::string code = [&] {
    for (auto& r : got)
      if (!get_str(r, "code").empty()) return get_str(r, "code");
    return std::string();
  }();
  m.send(b, kit::request("room_join", 2, "h", Record{{"code", code}}));
  // Holds what player a receives because of b's join. The tag "x1" belonged to a's own finished
  // request and must not reappear here.
  for (auto& r : m.take(a)) EXPECT_FALSE(r.contains("tag")) << r.dump();
}

TEST_F(AccountTest, ClaimDoneButNotReloadedReadsAsDoneAndReloadsFirstNextTime) {
  ScriptServer srv;
  int loads = 0;
  std::string cloud_text;
  srv.reply = [&](QWebSocket* ws, const Record& m) {
    const std::string t = get_str(m, "t");
    if (t == "session") ScriptServer::send(ws, ok_account(m));
    if (t == "mail_claim") {
      ScriptServer::send(
          ws,
          Record{
              {"t", "mail_claimed"}, {"ok", true}, {"id", m["id"]}, {"rev", 5}, {"tag", m["tag"]}});
      ScriptServer::send(
          ws, Record{{"t", "mail"}, {"list", Record::array()}, {"unread", 0}, {"tag", m["tag"]}});
    }
    if (t == "mail_list")
      ScriptServer::send(
          ws, Record{{"t", "mail"}, {"list", Record::array()}, {"unread", 0}, {"tag", m["tag"]}});
    // `loads` grows only for load requests, because && stops at the first false test. The first
    // makes it 1 and stays unanswered; the second makes it 2 and gets the copy.
    if (t == "load" && ++loads > 1)  // the first reload gets no answer
      ScriptServer::send(ws, Record{{"t", "profile_part"},
                                    {"i", 0},
                                    {"n", 1},
                                    {"rev", 5},
                                    {"data", ProfileBlob::encode(cloud_text)},
                                    {"tag", m["tag"]}});
  };
  point_at(srv.url());
  Device& d = device();
  d.game->duel_points = 100;
  d.game->save_profile();
  std::string text;
  Files::read(d.game->profile_path(), text);
  // The cloud copy is built from the device's own saved profile with only the points changed, so
  // it decodes as a complete profile and 4242 can only come from the reload.
  Record prof = *parse_object(text);
  prof["duel_points"] = 4242;
  cloud_text = dump_record(prof);
  store_sign_in(d, srv.url());
  Record r = d.run(d.account->mail_claim(1), 30, 0.05);
  EXPECT_TRUE(get_bool(r, "ok", false)) << r.dump();
  // The default is true, so a reply that lacks "synced" fails here as well. The claim counts as
  // done while the local profile still shows the old 100.
  EXPECT_FALSE(get_bool(r, "synced", true));
  EXPECT_EQ(d.game->duel_points, 100);
  d.run(d.account->fetch_mail());
  // The mail fetch triggered the second load by itself; no claim was repeated.
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(d.game->duel_points, 4242);
  EXPECT_EQ(d.account->rev, 5);
}

TEST_F(AccountTest, RefusedUploadsBackOffAndAChangeLeftAtCloseGoesFirst) {
  ScriptServer srv;
  std::vector<double> at;
  // Frame time, advanced only by the loop below and captured by reference, so the server callback
  // stamps each upload with it.
  double now = 0;
  srv.reply = [&](QWebSocket* ws, const Record& m) {
    const std::string t = get_str(m, "t");
    if (t == "session") ScriptServer::send(ws, ok_account(m));
    if (t == "save_part") {
      at.push_back(now);
      ScriptServer::send(ws,
                         Record{{"t", "saved"}, {"ok", false}, {"err", "disk"}, {"tag", m["tag"]}});
    }
  };
  point_at(srv.url());
  Device& d = device();
  store_sign_in(d, srv.url());
  d.game->save_profile();
  for (; now < 40; now += 0.2) {
    d.until([] { return false; }, 0.2, 0.2);
    // Frame time stands still while an upload waits for its answer, so a loaded machine's
    // slow loopback does not move the times the server records.
    QElapsedTimer wall;
    wall.start();
    // Bounded by 10 s of real time, so an upload that never ends cannot hang the test.
    while (d.account->upload_running() && wall.elapsed() < 10000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  // 8 s after the save, then 8 s and 16 s after each refusal.
  ASSERT_EQ(at.size(), 3u);
  // Uploads are expected at about 8, 16 and 32 s. The loop ends at 40 s, so a delay that stayed at
  // 8 s would give more than three. The tolerance covers the 0.2 s steps.
  EXPECT_NEAR(at[0], 8, 0.5);
  EXPECT_NEAR(at[1] - at[0], 8, 0.5);
  EXPECT_NEAR(at[2] - at[1], 16, 0.5);
  // At close the pending change is remembered until an upload is accepted.
  d.account->close_request();
  d.until([&] { return !d.account->upload_running(); }, 5, 0.05);
  // Reloads from disk, so the check sees what a next run would find. The server still refuses
  // every upload, so the flag must have survived the attempt at close.
  d.game->load_settings();
  EXPECT_TRUE(get_bool(d.game->settings.values, "acct_dirty", false));
}
