// Black-box tests of the account family against the real servidor: registration, sign-in,
// the lock, device tokens and their limit, logout, and the cloud profile in parts with
// revisions, conflicts, validation and the size limits.
#include "live_kit.h"

#include "engine/base/base64.h"
#include "engine/base/gzip.h"

namespace {

using kit::LiveServer;
using kit::WsClient;
using live::ask;
using live::sign_in;

// Builds an upload in the encoded form the server expects. Losses stay at 0, so a refusal can be
// traced to the points, the cards or the wins.
std::string blob(int64_t dp, const Record& col = Record::object(), int64_t wins = 0) {
  return ProfileCheck::encode(Record{{"duel_points", dp}, {"collection", col}, {"wins", wins}, {"losses", 0}});
}

TEST(LiveAccounts, RegisterLoginSessionLogout) {
  LiveServer s;
  WsClient c;
  ASSERT_TRUE(c.open(s.port));
  // The name is trimmed and lowercased before use, which is why ANA_1 is later reported as taken.
  Record r = sign_in(c, "  Ana_1 ");
  ASSERT_TRUE(get_bool(r, "ok", false)) << r.dump();
  EXPECT_EQ(r["user"], "ana_1");
  EXPECT_TRUE(r["new"].get<bool>());
  EXPECT_EQ(r["rev"], 0);
  std::string rt = r["rt"];
  EXPECT_EQ(rt.size(), 32u);
  EXPECT_EQ(sign_in(c, "ab"), (Record{{"t", "account"}, {"ok", false}, {"err", "bad_user"}, {"wait", 0}}));
  EXPECT_EQ(sign_in(c, "ana-b")["err"], "bad_user");
  EXPECT_EQ(sign_in(c, "bruno", "12345")["err"], "bad_pass");
  EXPECT_EQ(sign_in(c, "ANA_1")["err"], "user_taken");
  // A wrong password and an unknown name get the same error, so the reply doesn't reveal which
  // accounts exist. This connection makes eight tries in all, below the number that closes it.
  EXPECT_EQ(sign_in(c, "ana_1", "otra-cosa", true)["err"], "bad_login");
  EXPECT_EQ(sign_in(c, "nadie", "secreto1", true)["err"], "bad_login");
  Record l = sign_in(c, "ana_1", "secreto1", true);
  ASSERT_TRUE(get_bool(l, "ok", false));
  EXPECT_FALSE(l["new"].get<bool>());
  EXPECT_EQ(l["pid"], r["pid"]);

  // A new connection has no signed-in state, so success here rests on the token alone. The reply
  // does not send the token back.
  WsClient d;
  ASSERT_TRUE(d.open(s.port));
  Record ses = ask(d, Record{{"t", "session"}, {"user", "ana_1"}, {"rt", rt}}, "account");
  EXPECT_TRUE(get_bool(ses, "ok", false));
  EXPECT_FALSE(ses.contains("rt"));
  EXPECT_EQ(ask(d, Record{{"t", "session"}, {"user", "ana_1"}, {"rt", std::string(32, 'a')}}, "account"),
            (Record{{"t", "account"}, {"ok", false}, {"err", "session"}}));
  // Logout has no reply to wait for. The next request on the same connection is handled after it,
  // and the token must already be dead by then.
  d.send(Record{{"t", "logout"}, {"user", "ana_1"}, {"rt", rt}});
  EXPECT_EQ(ask(d, Record{{"t", "session"}, {"user", "ana_1"}, {"rt", rt}}, "account")["err"], "session");
  // After logout the connection is a guest again: the cloud copy is not served.
  d.send(Record{{"t", "load"}});
  // Silence is the expected result: next gives an empty record when nothing arrives within 400 ms.
  EXPECT_TRUE(d.next("profile_part", 400).empty());

  // Neither the password nor the session token may appear in the accounts file as plain text, and
  // the password must not reach the server's output either.
  auto file = live::read_json(s.path("cuentas/cuentas.json"));
  ASSERT_TRUE(file && file->is_object());
  std::string text = dump_record(*file);
  EXPECT_EQ(text.find("secreto1"), std::string::npos);
  EXPECT_EQ(text.find(rt), std::string::npos);
  EXPECT_EQ(s.out.find("secreto1"), std::string::npos);
}

TEST(LiveAccounts, LockDevicesAndSignInAttemptLimit) {
  LiveServer s;
  WsClient c;
  ASSERT_TRUE(c.open(s.port));
  ASSERT_TRUE(get_bool(sign_in(c, "lola"), "ok", false));
  // Five wrong passwords lock the account. The correct one is then refused too, with the seconds
  // left to wait, between 1 and 61.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(sign_in(c, "lola", "malo-malo", true)["err"], "bad_login");
  Record locked = sign_in(c, "lola", "secreto1", true);
  EXPECT_EQ(locked["err"], "locked");
  EXPECT_GE(locked["wait"].get<int>(), 1);
  EXPECT_LE(locked["wait"].get<int>(), 61);
  // Seven tries so far; the eleventh closes the connection.
  for (int i = 0; i < 3; ++i)
    sign_in(c, std::string("x").append(std::to_string(i)), "secreto1", true);
  // Sent directly, not through sign_in, because the server answers this try by closing the
  // connection.
  c.send(Record{{"t", "login"}, {"user", "lola"}, {"pass", "secreto1"}});
  EXPECT_TRUE(c.wait_closed(4000));
  EXPECT_EQ(c.close_code, 1000);
  EXPECT_EQ(c.close_reason, "demasiados intentos");

  WsClient d;
  ASSERT_TRUE(d.open(s.port));
  // Registration and five sign-ins issue six tokens, but an account keeps five. The oldest,
  // rts[0], stops working and the other five stay valid.
  std::vector<std::string> rts{sign_in(d, "dora")["rt"]};
  for (int i = 0; i < 5; ++i) rts.push_back(sign_in(d, "dora", "secreto1", true)["rt"]);
  WsClient e;
  ASSERT_TRUE(e.open(s.port));
  EXPECT_EQ(ask(e, Record{{"t", "session"}, {"user", "dora"}, {"rt", rts[0]}}, "account")["err"], "session");
  for (int i = 1; i < 6; ++i)
    EXPECT_TRUE(get_bool(ask(e, Record{{"t", "session"}, {"user", "dora"}, {"rt", rts[i]}}, "account"), "ok", false));
}

TEST(LiveProfiles, PartsRevisionsConflictsAndLimits) {
  LiveServer s;
  WsClient c;
  ASSERT_TRUE(c.open(s.port));
  ASSERT_TRUE(get_bool(sign_in(c, "pepa"), "ok", false));
  Record empty = live::download(c);
  // With nothing saved yet, the download is still one part, holding empty data at revision 0.
  EXPECT_EQ(empty, (Record{{"data", ""}, {"rev", 0}, {"parts", 1}}));

  std::string first = blob(500, Record{{"10000001", 3}});
  // Half the length plus one always gives two parts for a text this long: 101 characters would
  // split into 51 and 50.
  Record saved = live::upload(c, first, 0, first.size() / 2 + 1);  // two parts
  EXPECT_EQ(saved, (Record{{"t", "saved"}, {"ok", true}, {"err", ""}, {"rev", 1}}));
  Record back = live::download(c);
  EXPECT_EQ(back["data"], first);
  EXPECT_EQ(back["rev"], 1);
  // The base must equal the stored revision. This one says 0 while the server is at 1, so nothing
  // is saved and the reply carries the current revision for the client to catch up.
  EXPECT_EQ(live::upload(c, blob(600), 0), (Record{{"t", "saved"}, {"ok", false}, {"err", "conflict"}, {"rev", 1}}));
  // A part with index 1 is refused when no part 0 came before it, and so is a declared count of
  // 41.
  EXPECT_EQ(ask(c, Record{{"t", "save_part"}, {"i", 1}, {"n", 2}, {"base", 1}, {"data", "x"}}, "saved")["err"], "parts");
  EXPECT_EQ(ask(c, Record{{"t", "save_part"}, {"i", 0}, {"n", 41}, {"base", 1}, {"data", "x"}}, "saved")["err"], "parts");
  // From 500 to 60000 is a jump of 59500, the figure in the log line. A refused upload leaves the
  // revision at 1, so the uploads below keep using base 1.
  Record bad = live::upload(c, blob(60000), 1);
  EXPECT_EQ(bad["err"], "invalid");
  EXPECT_EQ(bad["rev"], 1);
  EXPECT_TRUE(s.wait_log("Perfil rechazado de pepa: demasiados DP de golpe (+59500)"));
  // 23 parts of 40,000 characters pass 900,000.
  std::string huge(920000, 'A');
  // This refusal reports revision 0 and not the stored one, unlike a conflict or an invalid
  // profile.
  EXPECT_EQ(live::upload(c, huge, 1), (Record{{"t", "saved"}, {"ok", false}, {"err", "big"}, {"rev", 0}}));
  // A small upload that would inflate past 4 MiB decodes to nothing.
  std::string bomb = Base64::encode(Gzip::compress("{\"duel_points\":1,\"pad\":\"" + std::string(5 << 20, ' ') + "\"}", 9));
  // Five MiB of spaces shrink to less than one part, so the limit on the uploaded text can't catch
  // it and the one on inflated size has to.
  EXPECT_LT(bomb.size(), 40000u);
  EXPECT_EQ(live::upload(c, bomb, 1)["err"], "invalid");
  // The refusals used up no revision: this save on base 1 makes revision 2, which both devices
  // then start from.
  EXPECT_TRUE(get_bool(live::upload(c, blob(700), 1), "ok", false));

  // Two devices uploading from the same revision: the second meets a conflict.
  WsClient d;
  ASSERT_TRUE(d.open(s.port));
  ASSERT_TRUE(get_bool(sign_in(d, "pepa", "secreto1", true), "ok", false));
  EXPECT_EQ(live::upload(c, blob(800), 2)["rev"], 3);
  EXPECT_EQ(live::upload(d, blob(900), 2), (Record{{"t", "saved"}, {"ok", false}, {"err", "conflict"}, {"rev", 3}}));
}

TEST(LiveProfiles, FirstUploadCapsAndCredit) {
  LiveServer s;
  WsClient c;
  ASSERT_TRUE(c.open(s.port));
  ASSERT_TRUE(get_bool(sign_in(c, "quim"), "ok", false));
  // The first upload has no stored copy to be compared with, so it has fixed caps: 100000 points
  // and 20000 wins pass, one more of either fails.
  EXPECT_EQ(live::upload(c, blob(100001), 0)["err"], "invalid");
  EXPECT_TRUE(s.wait_log("perfil inicial demasiado grande"));
  EXPECT_EQ(live::upload(c, blob(0, Record::object(), 20001), 0)["err"], "invalid");
  ASSERT_TRUE(get_bool(live::upload(c, blob(100000, Record::object(), 20000), 0), "ok", false));
  // A rise of exactly 12000 is accepted and uses up the allowance, so a further 100 right after it
  // is refused.
  EXPECT_TRUE(get_bool(live::upload(c, blob(112000, Record::object(), 20000), 1), "ok", false));
  EXPECT_EQ(live::upload(c, blob(112100, Record::object(), 20000), 2)["err"], "invalid");
  EXPECT_TRUE(s.wait_log("demasiados DP de golpe (+100)"));
  EXPECT_EQ(live::upload(c, blob(112000, Record::object(), 20000), 2)["rev"], 3);  // a loss is always taken
  auto acc = live::read_json(s.path("cuentas/cuentas.json"));
  ASSERT_TRUE(acc);
  // One flag for each refused profile: too many points, too many wins, and the extra 100.
  EXPECT_EQ((*acc)["quim"]["flags"], 3);
}

}  // namespace
