// The server's plain rules: rating and seasons, rank tiers, moderation, reports, the
// cleaning of wire records, the PROXY header and the entry's settings.
#include <gtest/gtest.h>

#include "engine/base/atomic_file.h"
#include "engine/base/clock.h"
#include "server/admin_client.h"
#include "server/moderation.h"
#include "protocol/online_rank.h"
#include "server/online_server.h"
#include "server/proxy_header.h"
#include "server/ranking.h"
#include "server/reports.h"
#include "server/server_entry.h"
#include "server/wire_clean.h"
#include "server_test_kit.h"

// Checks the server's rules in-process, calling the classes directly with no sockets or child
// processes. Time is passed in or replaced by a variable, so seasons, bans and daily limits can be
// crossed by adding seconds. State sits in public fields and JSON Records, which the tests fill
// beforehand and read afterwards; the few that touch disk use a temporary folder. Order matters
// inside many tests, since one call leaves the ban, report or streak that the next one is judged
// by. Failure is often a returned text, with an empty string meaning success.
TEST(Ranking, EloGainTable) {
  // The values fit 32 * (1 - expected score), rounded. For 1200 beating 1000 the expected score is
  // about 0.76, which gives 7.7 and so 8. For 1800 against 1000 it comes to 0.3, and the gain is
  // held at 1, so a win is worth something even against a far weaker player.
  struct Case { int w, l, gain; } cases[] = {{1000, 1000, 16}, {1200, 1000, 8}, {1000, 1200, 24},
                                             {1400, 1000, 3}, {1000, 1400, 29}, {1800, 1000, 1}, {3000, 0, 1}};
  for (auto c : cases) EXPECT_EQ(Ranking::elo_delta(c.w, c.l), c.gain) << c.w << " vs " << c.l;
}

TEST(Ranking, DaysLeftAndSeasonIds) {
  // Today counts, so the last day of a month gives 1 and the first gives the month's length. 2100
  // is not a leap year although 4 divides it, while 2000 is one because 400 divides it.
  EXPECT_EQ(Ranking::days_left_in_month(Clock::unix_of(2027, 1, 31)), 1);
  EXPECT_EQ(Ranking::days_left_in_month(Clock::unix_of(2028, 2, 1)), 29);
  EXPECT_EQ(Ranking::days_left_in_month(Clock::unix_of(2100, 2, 1)), 28);
  EXPECT_EQ(Ranking::days_left_in_month(Clock::unix_of(2000, 2, 1)), 29);
  // A season id is year * 100 + month, so later months compare as larger numbers.
  EXPECT_EQ(Ranking::season_of(Clock::unix_of(2027, 3, 9)), 202703);
}

TEST(Ranking, SeasonRollOverHalvesTowardStartAndKeepsPastEntries) {
  Log::set_sink(nullptr, true);
  Ranking r;
  r.season = 202701;
  // The distance to 1000 is halved and cut toward zero: 1701 becomes 1000 + 350 = 1350, and both
  // 1001 and 999 land on 1000. Halving the sum of 999 and 1000 as integers would give 999 instead.
  struct Case { const char* pid; int rating, w, l, after; } cases[] = {
      {"a", 1300, 1, 0, 1150}, {"b", 900, 0, 2, 950}, {"c", 1001, 0, 0, 1000},
      {"d", 999, 0, 0, 1000}, {"e", 1701, 3, 3, 1350}, {"f", 0, 0, 1, 500}};
  for (auto c : cases) r.players[c.pid] = Record{{"name", c.pid}, {"rating", c.rating}, {"w", c.w}, {"l", c.l}};
  r.past["c"] = Record{{"season", 202612}, {"rating", 1200}, {"claimed", true}};
  EXPECT_TRUE(r.roll_season(202702));
  // Rolling to the season already in force does nothing. Otherwise a repeated check would halve
  // the ratings again.
  EXPECT_FALSE(r.roll_season(202702));
  for (auto c : cases) {
    EXPECT_EQ(r.players[c.pid]["rating"], c.after) << c.pid;
    EXPECT_EQ(r.players[c.pid]["w"], 0);
  }
  // The past entry keeps the rating from before the halving, 1300 and not 1150, because the season
  // is rewarded by where the player finished.
  EXPECT_EQ(r.unclaimed_for("a"), (Record{{"season", 202701}, {"rating", 1300}}));
  EXPECT_TRUE(r.unclaimed_for("c").empty());  // kept its older, claimed entry
  EXPECT_EQ(r.past["c"]["season"], 202612);
  EXPECT_FALSE(r.claim("a").empty());
  // A claim pays once: the second call finds nothing left to claim.
  EXPECT_TRUE(r.claim("a").empty());
  EXPECT_EQ(r.season, 202702);
  // The sink is shared by the whole process, so it is put back for the tests that follow.
  Log::set_sink(nullptr);
}

TEST(Ranking, FailedSaveKeepsChangedMarkAndDamagedFileIsMovedAside) {
  QTemporaryDir dir;
  std::string path = dir.path().toStdString() + "/ranking.json";
  ASSERT_TRUE(AtomicFile::write(path, "{not json").empty());
  Log::set_sink(nullptr, true);
  Ranking r;
  r.path = path;
  r.load();
  EXPECT_TRUE(r.players.empty());
  EXPECT_FALSE(Files::exists(path));  // moved aside before anything could replace it
  bool moved = false;
  // The new name ends in a part that varies, so only its beginning is compared.
  for (auto& n : Files::list(dir.path().toStdString())) moved = moved || n.rfind("ranking.json.unreadable-", 0) == 0;
  EXPECT_TRUE(moved);
  r.player("abc", "X");
  // Folders cannot be created under /proc, even by root, so this save has to fail.
  r.path = "/proc/forbidden/ranking.json";
  EXPECT_FALSE(r.save().empty());
  // The mark must survive a failed save; if it were cleared, a later periodic save could skip the
  // data and lose it. The successful save below clears it.
  EXPECT_TRUE(r.changed);
  r.path = path;
  EXPECT_TRUE(r.save().empty());
  EXPECT_FALSE(r.changed);
  Ranking back;
  back.path = path;
  back.load();
  EXPECT_EQ(back.players["abc"]["name"], "X");
  Log::set_sink(nullptr);
}

TEST(Ranking, OlderFormIsThePlayersMap) {
  QTemporaryDir dir;
  std::string path = dir.path().toStdString() + "/r.json";
  // Here the top level is the map from pid to player, with no season field. It loads as season 0,
  // and a pid that is not in it rates 1000.
  AtomicFile::write(path, R"({"abc": {"name": "Z", "rating": 1200, "w": 1, "l": 0}})");
  Ranking r;
  r.path = path;
  r.load();
  EXPECT_EQ(r.rating_of("abc"), 1200);
  EXPECT_EQ(r.season, 0);
  EXPECT_EQ(r.rating_of("nobody"), 1000);
}

TEST(OnlineRank, TierEdges) {
  EXPECT_EQ(OnlineRank::tier_name(899), "Novato");
  EXPECT_EQ(OnlineRank::to_next(899), 1);
  EXPECT_EQ(OnlineRank::tier_name(900), "Bronce");
  EXPECT_DOUBLE_EQ(OnlineRank::progress(900), 0.0);
  // Bronce runs from 900 up to 1050, so 1000 is 100 of 150 points in, with 50 to go.
  EXPECT_DOUBLE_EQ(OnlineRank::progress(1000), 100.0 / 150.0);
  EXPECT_EQ(OnlineRank::to_next(1000), 50);
  EXPECT_EQ(OnlineRank::tier_name(1699), "Diamante");
  EXPECT_DOUBLE_EQ(OnlineRank::progress(1699), 199.0 / 200.0);
  EXPECT_EQ(OnlineRank::tier_name(5000), "Maestro");
  // The top tier has nothing above it: zero points to the next, and progress fixed at 1.0 instead
  // of a division by an open range.
  EXPECT_EQ(OnlineRank::to_next(1700), 0);
  EXPECT_DOUBLE_EQ(OnlineRank::progress(1700), 1.0);
  EXPECT_EQ(OnlineRank::reward(1700), 2500);
  EXPECT_EQ(OnlineRank::color(0), "8a8a96");
  EXPECT_EQ(OnlineRank::reward(0), 100);
  EXPECT_EQ(OnlineRank::to_next(0), 900);
  // A rating below zero falls into the lowest tier with progress held at 0.0, while the points to
  // the next tier keep growing past 900.
  EXPECT_EQ(OnlineRank::tier_name(-5), "Novato");
  EXPECT_DOUBLE_EQ(OnlineRank::progress(-5), 0.0);
  EXPECT_GT(OnlineRank::to_next(-5), 900);
}

// Gives each test a fresh Moderation working on a player map and a clock that the test owns.
// Moderation keeps a pointer to the map, so its effects are read straight from players, and adding
// to t moves its time forward.
class ModerationTest : public ::testing::Test {
 protected:
  Record players = Record::object();
  double t = 1'800'000'000.0;
  Moderation m;
  void SetUp() override {
    m.ranking = &players;
    // Reads t at the moment of the call, so later changes to it are seen without setting the clock
    // again.
    m.wall = [this] { return t; };
  }
};

TEST_F(ModerationTest, BansEndAndTexts) {
  // Zero minutes means a ban without end.
  m.ban("p1", 0, "");
  EXPECT_EQ(m.ban_text("p1"), "Tu cuenta está suspendida para siempre. Motivo: ");
  m.ban("p2", 10, "spam");
  // 541 of 600 seconds have passed. The 59 left are rounded up to 1 min, so a ban in force does
  // not show as 0 min.
  t += 9 * 60 + 1;
  EXPECT_EQ(m.ban_text("p2"), "Tu cuenta está suspendida durante 1 min más. Motivo: spam");
  t += 59;
  // At exactly 600 seconds the ban is over, and asking for its text also removes it from the
  // player's record.
  EXPECT_EQ(m.ban_text("p2"), "");
  EXPECT_FALSE(players["p2"].contains("ban"));
  EXPECT_FALSE(m.unban("nobody"));
  // Lifting a ban from an unknown pid must not create an entry for it.
  EXPECT_FALSE(players.contains("nobody"));
  EXPECT_TRUE(m.unban("p1"));
  EXPECT_NE(m.describe("p1", Record::object()).find("puntos 1000"), std::string::npos);
}

TEST_F(ModerationTest, NotesKeepEightAndCountAll) {
  for (int i = 0; i < 9; ++i) m.note("p", std::string("n").append(std::to_string(i)));
  EXPECT_EQ(players["p"]["notes"].size(), 8u);
  // The oldest note, n0, is dropped to stay at eight, while susp goes on counting and reaches 9.
  EXPECT_EQ(players["p"]["notes"][0]["why"], "n1");
  EXPECT_EQ(players["p"]["susp"], 9);
}

TEST_F(ModerationTest, RatedChecks) {
  EXPECT_EQ(m.check_rated("a", "b", "normal", 19.9), "demasiado rápido");
  // The duration in the note is cut, not rounded: 19.9 becomes 19. Rounding would show 20 for a
  // duel refused as too short.
  EXPECT_EQ(players["a"]["notes"][0]["why"], "duelo puntuado de 19 s");
  EXPECT_EQ(m.check_rated("a", "b", "arbitro", 5), "");
  // Five duels between the pair pass whichever of them is named first, and the sixth is refused.
  // The two checks above did not use up any of the five, or the refusal would come inside this
  // loop.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(m.check_rated(i % 2 ? "a" : "b", i % 2 ? "b" : "a", "normal", 60), "");
  EXPECT_EQ(m.check_rated("b", "a", "abandono", 60), "los mismos jugadores demasiadas veces");
  EXPECT_EQ(m.check_rated("a", "c", "normal", 60), "");
  // A day later the pair may play rated duels again.
  t += 86400;
  EXPECT_EQ(m.check_rated("a", "b", "normal", 60), "");
}

TEST_F(ModerationTest, StreakAndDailyGainNotes) {
  for (int i = 0; i < 16; ++i) m.after_rated("w", std::string("l").append(std::to_string(i)), 1);
  int streak_notes = 0;
  for (auto& n : players["w"]["notes"]) streak_notes += n["why"] == "15 victorias seguidas";
  // The note is written when the streak reaches 15 and is not repeated at 16.
  EXPECT_EQ(streak_notes, 1);
  m.after_rated("g", "x", 200);
  m.after_rated("g", "x", 150);
  m.after_rated("g", "x", 10);
  // 200 + 150 + 10 points in one day leave a single note: gains after the first warning do not add
  // another. On the next day the sum starts again, so 350 brings a second note.
  EXPECT_EQ(players["g"]["susp"], 1);
  t += 86400;
  m.after_rated("g", "x", 350);
  EXPECT_EQ(players["g"]["susp"], 2);
  m.after_rated("x", "w", 1);
  // Losing to x resets the streak of w to zero.
  EXPECT_EQ(players["w"]["streak"], 0);
}

TEST_F(ModerationTest, FindAndReport) {
  EXPECT_EQ(m.report(Record::object()), "Nadie con avisos ni sospechas.");
  players["abcdef0011223344"] = Record{{"name", "A"}, {"rating", 1000}, {"w", 0}, {"l", 0}};
  players["abcdee0011223344"] = Record{{"name", "B"}, {"rating", 1000}, {"w", 0}, {"l", 0}};
  Record accounts{{"ana", {{"pid", "abcdee0011223344"}}}};
  EXPECT_EQ(m.find("ABCDEF", accounts), "abcdef0011223344");
  // Both pids begin with "abcde", so the prefix is ambiguous and nothing is returned; "ABCDEF"
  // above fits one of them, ignoring case.
  EXPECT_EQ(m.find("abcde", accounts), "");
  // An account name is matched after trimming the spaces and ignoring case.
  EXPECT_EQ(m.find("  Ana ", accounts), "abcdee0011223344");
  EXPECT_EQ(Moderation::user_of("abcdee0011223344", accounts), "ana");
  m.note("abcdee0011223344", "x");
  EXPECT_EQ(m.report(accounts).rfind("B · cuenta ana · pid abcdee00", 0), 0u);
}

TEST(Reports, Rules) {
  Reports r;
  double t = 1000;
  EXPECT_EQ(r.add("", "x", "b", "y", "w", 1, t), "no válido");
  EXPECT_EQ(r.add("a", "x", "a", "y", "w", 1, t), "no válido");
  EXPECT_EQ(r.add("a", "x", "b", "y", "  why  ", 1, t), "");
  EXPECT_EQ(r.list[0]["why"], "why");
  EXPECT_EQ(r.add("a", "x", "b", "y", "w", 1, t), "ya reportado");
  EXPECT_TRUE(r.resolve(1));
  // Report 1 was resolved, so the same reporter may report the same player for the same match
  // again.
  EXPECT_EQ(r.add("a", "x", "b", "y", "w", 1, t), "");
  for (int i = 2; i <= 4; ++i) EXPECT_EQ(r.add("a", "x", "b", "y", "w", i, t), "");
  // Five reports have been accepted by now, counting the resolved one, so the sixth inside the
  // hour is refused. Exactly 3600 seconds later there is room again.
  EXPECT_EQ(r.add("a", "x", "b", "y", "w", 9, t), "demasiados reportes");
  EXPECT_EQ(r.add("a", "x", "b", "y", "w", 9, t + 3600), "");
  EXPECT_FALSE(r.resolve(999));
  // Six were accepted in total, and one of them is resolved, which leaves five open.
  EXPECT_EQ(r.against("b"), 6);
  EXPECT_EQ(r.open_count(), 5);
}

TEST(Reports, KeepsThreeHundredAndNeverReusesIds) {
  Reports r;
  for (int i = 0; i < 301; ++i)
    ASSERT_EQ(r.add(std::string("p").append(std::to_string(i)), "", "q", "", "", 1, i * 1.0), "");
  EXPECT_EQ(r.list.size(), 300u);
  // 301 reports get ids 1 to 301. The oldest is dropped to stay at 300, so the list starts at 2,
  // and the next id is 302 although the list is no longer than before. Different reporters keep
  // the hourly limit out of the way.
  EXPECT_EQ(r.list[0]["id"], 2);
  r.add("z", "", "q", "", "", 1, 0);
  EXPECT_EQ(r.list.back()["id"], 302);
}

TEST(WireClean, NamesIdsAndLooks) {
  EXPECT_EQ(WireClean::sanitize_name("   "), "Duelista");
  EXPECT_EQ(WireClean::sanitize_name("a\nb\tc"), "a b c");
  EXPECT_EQ(WireClean::sanitize_name(std::string(25, 'x')), std::string(20, 'x'));
  // Capital letters are dropped here, not turned into small ones, so only the ten digits remain.
  EXPECT_EQ(WireClean::sanitize_pid("0123456789ABCDEF"), "0123456789");
  Record look = WireClean::clean_look(Record{{"mat", "Gold-Mat_2"}, {"img", "!abc"}});
  // Characters outside the accepted set are removed one by one: "G", "-" and "M" go and the rest
  // closes up. An image with a bad character is emptied as a whole instead.
  EXPECT_EQ(look["mat"], "oldat_2");
  EXPECT_EQ(look["fx"], "");
  EXPECT_EQ(look["img"], "");
  EXPECT_EQ(WireClean::clean_look(Record{{"img", std::string(40001, 'A')}})["img"], "");
  EXPECT_EQ(WireClean::clean_look(Record{{"img", "iVBORw0KGgo="}})["img"], "iVBORw0KGgo=");
  EXPECT_EQ(WireClean::clean_look(Record::array()), Record::object());
}

TEST(WireClean, Badges) {
  // The text loses its outer spaces and brackets, and colours lose the # and become lower case.
  // Without text its colour bc goes too, while nc stays on its own. An unreadable bc is replaced
  // by ffd24a.
  struct Case { Record in, out; } cases[] = {
      {Record{{"b", "  [VIP]  "}, {"bc", "#ABCDEF"}}, Record{{"b", "VIP"}, {"bc", "abcdef"}}},
      {Record{{"b", ""}, {"bc", "abcdef"}, {"nc", "#00FF00"}}, Record{{"nc", "00ff00"}}},
      {Record{{"b", "x"}, {"bc", "zz"}}, Record{{"b", "x"}, {"bc", "ffd24a"}}},
      {Record("text"), Record::object()},
  };
  for (auto& c : cases) EXPECT_EQ(WireClean::clean_badge(c.in), c.out) << c.in.dump();
}

TEST(WireClean, CosmeticsDecksAndEmotes) {
  kit::TableCatalog cards;
  Record cos = Record::object();
  for (int i = 0; i < 20; ++i) cos[std::to_string(10000001 + i)] = Record{{"f", 150}, {"v", std::string(30, 'v')}};
  cos["99999999"] = Record{{"f", 1}};
  Record out = WireClean::clean_cos(cos, cards);
  EXPECT_EQ(out.size(), 20u);
  // 150 is cut to 99 and the 30 characters of v to 24. The card missing from the catalog is left
  // out without rejecting the others.
  EXPECT_EQ(out["10000001"]["f"], 99);
  EXPECT_EQ(out["10000001"]["v"].get<std::string>().size(), 24u);
  EXPECT_FALSE(out.contains("99999999"));
  Record main = Record::array();
  for (int i = 0; i < 81; ++i) main.push_back("10000001");
  // 81 cards are refused for their number alone, as the card itself is known. One unknown card
  // refuses the whole deck, unlike cosmetics, where just that entry is dropped.
  EXPECT_FALSE(WireClean::deck_from(Record{{"main", main}}, cards));
  EXPECT_FALSE(WireClean::deck_from(Record{{"main", {"10000001", "nope"}}}, cards));
  EXPECT_FALSE(WireClean::deck_from(Record::array(), cards));
  auto d = WireClean::deck_from(Record{{"main", {"10000001"}}}, cards);
  ASSERT_TRUE(d);
  EXPECT_EQ((*d)["extra"], Record::array());
  // Numbers from 0 to 63 pass once the fraction is cut, so 2.9 becomes 2. Text must be lower case,
  // not empty and shorter than 25 characters. Anything else gives no value, which differs from a
  // valid emote 0.
  struct E { Record in; bool pass; Record out; } emotes[] = {
      {Record(63), true, Record(63)}, {Record(64), false, {}}, {Record(2.9), true, Record(2)},
      {Record("hola_1"), true, Record("hola_1")}, {Record("Hola"), false, {}}, {Record(""), false, {}},
      {Record(std::string(25, 'a')), false, {}}, {Record(-1), false, {}}, {Record::object(), false, {}}};
  for (auto& e : emotes) {
    auto got = WireClean::clean_emote(&e.in);
    EXPECT_EQ(got.has_value(), e.pass) << e.in.dump();
    if (got) {
      EXPECT_EQ(*got, e.out);
    }
  }
  EXPECT_FALSE(WireClean::clean_emote(nullptr));
}

namespace {

// The length takes two bytes, high byte first: a 36-byte IPv6 block gives 0x00 0x24. The fixed
// part is therefore 16 bytes in front of the block.
std::string header(unsigned char ver_cmd, unsigned char fam, const std::string& block) {
  std::string h(reinterpret_cast<const char*>(ProxyHeader::SIG), 12);
  h += static_cast<char>(ver_cmd);
  h += static_cast<char>(fam);
  h += static_cast<char>(block.size() >> 8);
  h += static_cast<char>(block.size() & 0xff);
  return h + block;
}

std::string v4_block() { return std::string("\xC0\x00\x02\x07\x0A\x00\x00\x01\x1F\x90\x22\xCE", 12); }

std::string v6_block() {
  std::string b("\x20\x01\x0d\xb8\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01", 16);
  return b + std::string(16, '\0') + std::string("\x1F\x90\x22\xCE", 4);
}

}  // namespace

TEST(ProxyHeader, Vectors) {
  // A header that is well formed but carries no usable address still ends as DONE, and address()
  // falls back to the socket's own peer. Cutting at 10 stops inside the signature; cutting at 20
  // has the fixed 16 bytes but 4 of the 12 address bytes. Both ask for more instead of failing.
  struct Case { std::string bytes; ProxyHeader::State st; std::string addr; } cases[] = {
      {header(0x21, 0x11, v4_block()), ProxyHeader::State::DONE, "192.0.2.7"},
      {header(0x21, 0x21, v6_block()), ProxyHeader::State::DONE, "2001:db8:0:0:0:0:0:1"},
      {header(0x20, 0x11, v4_block()), ProxyHeader::State::DONE, "peer"},           // LOCAL
      {header(0x21, 0x11, std::string(8, '\1')), ProxyHeader::State::DONE, "peer"},  // short block
      {header(0x21, 0x31, ""), ProxyHeader::State::DONE, "peer"},                    // other family
      {header(0x11, 0x11, v4_block()), ProxyHeader::State::BAD, ""},                 // version 1
      {"GET / HTTP/1.1\r\nHost: x\r\n\r\n", ProxyHeader::State::BAD, ""},
      {header(0x21, 0x11, v4_block()).substr(0, 10), ProxyHeader::State::NEED_MORE, ""},
      {header(0x21, 0x11, v4_block()).substr(0, 20), ProxyHeader::State::NEED_MORE, ""},
  };
  for (auto& c : cases) {
    ProxyHeader h;
    EXPECT_EQ(h.parse(c.bytes), c.st) << c.addr;
    if (c.st == ProxyHeader::State::DONE) {
      EXPECT_EQ(h.address("peer"), c.addr);
    }
  }
}

TEST(ProxyHeader, SplitAcrossPacketsAndTrailingBytesStay) {
  std::string all = header(0x21, 0x11, v4_block()) + "GET /";
  ProxyHeader h;
  std::string seen;
  ProxyHeader::State st = ProxyHeader::State::NEED_MORE;
  for (char c : all) {
    seen += c;
    // parse() gets everything received so far on each call, not just the new byte.
    st = h.parse(seen);
    if (st != ProxyHeader::State::NEED_MORE) break;
  }
  EXPECT_EQ(st, ProxyHeader::State::DONE);
  // 12 signature bytes, 4 fixed bytes and a 12-byte block make 28. The caller needs this count to
  // know where the HTTP request begins.
  EXPECT_EQ(h.consumed(), 28u);
  EXPECT_EQ(h.address("x"), "192.0.2.7");
}

TEST(OnlineServer, AddressKeysAndHashes) {
  // An IPv6 address is reduced to its first four groups, since one subscriber usually holds that
  // whole range and could change the rest at will. An IPv4 address is kept entire.
  EXPECT_EQ(OnlineServer::ip_key("2001:db8:1:2:3:4:5:6"), "6|2001:db8:1:2");
  EXPECT_EQ(OnlineServer::ip_key("10.0.0.1"), "10.0.0.1");
  OnlineServer a(std::make_shared<kit::TableCatalog>()), b(std::make_shared<kit::TableCatalog>());
  a.ip_salt = "s1";
  b.ip_salt = "s2";
  EXPECT_EQ(a.ip_hash("10.0.0.1").size(), 24u);
  // The salt enters the hash, so the same address gives unrelated values on two servers.
  EXPECT_NE(a.ip_hash("10.0.0.1"), b.ip_hash("10.0.0.1"));
  EXPECT_EQ(a.ip_hash("2001:db8:1:2:9:9:9:9"), a.ip_hash("2001:db8:1:2:3:4:5:6"));
}

TEST(ServerEntry, PortRules) {
  auto env = [](std::string port) {
    // port is captured by value because this inner function outlives the call that made it.
    return [port](const char* n) { return std::string(n) == "PORT" ? port : std::string(); };
  };
  EXPECT_EQ(ServerEntry::port_from({}, env("")), 8910);
  EXPECT_EQ(ServerEntry::port_from({}, env("9001")), 9001);
  EXPECT_EQ(ServerEntry::port_from({"--port", "9100"}, env("9001")), 9100);
  // When the option is repeated, the last one counts. In the final case below, --port without a
  // value falls back to 8910 and does not go on to PORT.
  EXPECT_EQ(ServerEntry::port_from({"--port", "1", "--port", "2"}, env("")), 2);
  EXPECT_EQ(ServerEntry::port_from({"--port"}, env("9001")), 8910);
}

TEST(ServerEntry, SettingsFollowTheRankingFolder) {
  std::map<std::string, std::string> vars{{"RANKING_FILE", "/srv/x/rank.json"}, {"BACKUP_EVERY_HOURS", "0.01"},
                                          {"BACKUP_KEEP", "0"}, {"ADMIN_KEY", "k"}, {"MIN_BUILD", "abc"},
                                          {"PROXY_PROTOCOL", "1"}, {"REQUIRE_LOGIN", "0"}};
  // Captures vars by reference, so the STATS_FILE added further down is seen by the second
  // apply(). The count() check avoids inserting empty entries.
  auto env = [&](const char* n) { return vars.count(n) ? vars[n] : std::string(); };
  OnlineServer s(std::make_shared<kit::TableCatalog>());
  ServerEntry::apply(s, {"--require-login"}, env);
  EXPECT_EQ(s.settings_path, "/srv/x/ajustes.json");
  EXPECT_EQ(s.stats_path, "/srv/x/estadisticas.json");
  EXPECT_EQ(s.reports_path, "/srv/x/reportes.json");
  // 0.01 hours would be 36 seconds; the interval is raised to 180. In the same way, keeping 0
  // backups becomes 1.
  EXPECT_DOUBLE_EQ(s.backup_every, 180.0);
  EXPECT_EQ(s.backup_keep, 1);
  EXPECT_EQ(s.admin_hash, Sha256::hex("k"));
  EXPECT_EQ(s.min_build, 0);
  EXPECT_TRUE(s.proxy_protocol);
  // The command line option turns login on although the environment says 0. The second apply(),
  // without the option, turns it off again on the same server object.
  EXPECT_TRUE(s.require_login);
  vars["STATS_FILE"] = "/elsewhere/e.json";
  ServerEntry::apply(s, {}, env);
  EXPECT_EQ(s.stats_path, "/elsewhere/e.json");
  EXPECT_FALSE(s.require_login);
}

TEST(AdminClient, OptionsTakeTheFollowingArgumentWithoutSkippingIt) {
  auto o = AdminClient::options({"--cmd", "--who", "ana", "--bogus", "1", "--mins"}, "envkey");
  // --cmd takes the next argument as its value even though it looks like an option, and that
  // argument is then read again as an option, so --who still gets "ana". --mins comes last with
  // nothing after it and keeps its default.
  EXPECT_EQ(o["cmd"], "--who");
  EXPECT_EQ(o["who"], "ana");
  EXPECT_EQ(o["mins"], "0");
  EXPECT_EQ(o["key"], "envkey");
  EXPECT_EQ(o["url"], "ws://127.0.0.1:8910");
  Record m = AdminClient::message(AdminClient::options({"--mins", "30", "--key", "x"}, ""));
  EXPECT_EQ(m, (Record{{"t", "admin"}, {"key", "x"}, {"cmd", "flags"}, {"who", ""}, {"mins", 30}, {"why", ""}}));
}

// The fields other commands need are sent only when given, each in its type; a value that
// does not read as its type is refused before anything is sent.
TEST(AdminClient, CommandFieldsAreSentInTheirTypesOnlyWhenGiven) {
  auto m = [](std::vector<std::string> args, std::string* err = nullptr) {
    return AdminClient::message(AdminClient::options(args, "k"), err);
  };
  Record mail = m({"--cmd", "mail_send", "--who", "*", "--title", "Regalo", "--body", "Hola", "--dp", "300",
                   "--cards", "10000001:2,10000002,10000001"});
  EXPECT_EQ(mail["title"], "Regalo");
  EXPECT_EQ(mail["body"], "Hola");
  EXPECT_EQ(mail["dp"], 300);
  // Repeated cards add up and a missing count means 1: 2 + 1 = 3 for 10000001. The same field also
  // accepts a JSON object, as checked below.
  EXPECT_EQ(mail["cards"], (Record{{"10000001", 3}, {"10000002", 1}}));
  EXPECT_FALSE(mail.contains("text"));
  EXPECT_FALSE(mail.contains("fee"));
  EXPECT_EQ(m({"--cards", "{\"20000001\": 4}"})["cards"], (Record{{"20000001", 4}}));
  Record market = m({"--cmd", "set_market", "--per", "30", "--fee", "7"});
  EXPECT_EQ(market["per"], 30);
  EXPECT_EQ(market["fee"], 7);
  EXPECT_FALSE(market.contains("min"));
  EXPECT_EQ(m({"--cmd", "restart", "--force", "1"})["force"], true);
  EXPECT_EQ(m({"--cmd", "announce", "--text", "Mantenimiento a las 20:00"})["text"], "Mantenimiento a las 20:00");
  EXPECT_EQ(m({"--cmd", "stats", "--days", "3"})["days"], 3);
  const std::pair<std::vector<std::string>, std::string> bad[] = {
      {{"--dp", "mucho"}, "--dp"}, {{"--cards", "10000001:x"}, "--cards"}, {{"--cards", "[1]"}, "--cards"},
      {{"--force", "quizá"}, "--force"}, {{"--id", ""}, "--id"}};
  for (const auto& [args, option] : bad) {
    std::string err;
    m(args, &err);
    EXPECT_NE(err.find(option), std::string::npos) << args[1] << ": " << err;
  }
  EXPECT_TRUE(AdminClient::wants_help({"--cmd", "stats", "--help"}));
  EXPECT_TRUE(AdminClient::wants_help({"-h"}));
  // "help" as the value of another option is not a request for the usage text.
  EXPECT_FALSE(AdminClient::wants_help({"--cmd", "help"}));
  const std::string usage = AdminClient::usage();
  for (const AdminClient::Field& f : AdminClient::FIELDS()) {
    const std::string option = "--" + std::string(f.name);
    // The space or line break after the name matters: without it, "--min" would be found inside
    // "--mins" and a missing entry would go unnoticed.
    EXPECT_TRUE(usage.find(option + " ") != std::string::npos || usage.find(option + "\n") != std::string::npos)
        << f.name;
  }
}
