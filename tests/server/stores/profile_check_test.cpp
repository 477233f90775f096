// Profile validation: decoding limits, the shape rules and the three refilling credits.
#include "server/profile_check.h"

#include "engine/base/base64.h"
#include "engine/base/gzip.h"
#include "store_fixture.h"

namespace {

// Feeds hand-built profiles to ProfileCheck and pins its limits from both sides, the last value
// accepted and the first refused. The tests follow the path of an upload: text is decoded to a
// record, the shape of the record is judged, and the record is then compared with the stored copy
// under a credit that gains spend and time refills. Time is passed in as a plain number, so
// refills need no waiting. This table decides which ids count as known cards and which old id
// migrates to a current one.
const StoreCards CARDS = test_cards();

Record check(const Record& stored, const Record& upload, const Record& credit, double now) {
  return ProfileCheck::check(stored, upload, credit, now, CARDS);
}

// A zero amount leaves its key out, so col(0) is an empty collection and not an entry with zero
// copies.
Record col(int64_t a, int64_t b = 0) {
  Record c = Record::object();
  if (a) c["10000001"] = a;
  if (b) c["10000002"] = b;
  return c;
}

// Each bad input breaks a different layer: base64, gzip, the top-level type, then the JSON syntax.
// All of them give an empty record instead of an exception, so callers have to test for empty.
TEST(ProfileCheckDecode, RoundTripsAndRefusesDamage) {
  Record p = profile_of(500, col(3));
  EXPECT_EQ(ProfileCheck::decode(ProfileCheck::encode(p)), p);
  EXPECT_TRUE(ProfileCheck::decode("").empty());
  EXPECT_TRUE(ProfileCheck::decode("***not base64***").empty());
  EXPECT_TRUE(ProfileCheck::decode(Base64::encode("plain bytes, not gzip")).empty());
  EXPECT_TRUE(ProfileCheck::decode(Base64::encode(Gzip::compress("[1,2,3]"))).empty());
  EXPECT_TRUE(ProfileCheck::decode(Base64::encode(Gzip::compress("{broken"))).empty());
}

TEST(ProfileCheckDecode, InflationIsCappedAtFourMebibytes) {
  // A long run of spaces compresses to very little, so a refusal here shows that the limit applies
  // to the inflated size, not to the size of the upload.
  std::string pad(ProfileCheck::MAX_INFLATED, ' ');
  std::string over = "{\"duel_points\":1}" + pad;  // valid JSON, one byte too many after the cap
  EXPECT_TRUE(ProfileCheck::decode(Base64::encode(Gzip::compress(over))).empty());
  // The JSON text is 17 bytes long, so this padding brings the total to exactly MAX_INFLATED,
  // which is still accepted.
  std::string fits = "{\"duel_points\":1}" + pad.substr(0, ProfileCheck::MAX_INFLATED - 17);
  EXPECT_EQ(ProfileCheck::decode(Base64::encode(Gzip::compress(fits)))["duel_points"], 1);
}

// When a profile breaks several rules the first check decides: with both duel_points and wins as
// text, duel_points is reported. Absent fields pass, a stats value that is an array is not
// range-checked, and fractional numbers are allowed. The limit on copies holds for unknown ids
// too.
TEST(ProfileCheckShape, ReasonsInOrder) {
  struct Case {
    Record profile;
    std::string reason;
  };
  const Case cases[] = {
      {Record::object(), "vacío"},
      {Record{{"wins", "3"}}, "wins no es un número"},
      {Record{{"duel_points", "x"}, {"wins", "3"}}, "duel_points no es un número"},
      {Record{{"duel_points", -1}}, "DP fuera de rango"},
      {Record{{"duel_points", 10000001}}, "DP fuera de rango"},
      {Record{{"duel_points", 10}, {"losses", -2}}, "victorias negativas"},
      {Record{{"duel_points", 10}, {"collection", Record::array()}}, "colección no válida"},
      {Record{{"collection", Record{{"99999999", 100}}}}, "copias imposibles de 99999999"},
      {Record{{"collection", Record{{"10000001", -1}}}}, "copias imposibles de 10000001"},
      {Record{{"collection", Record{{"10000001", "dos"}}}}, "copias imposibles de 10000001"},
      {Record{{"stats", Record{{"duels", 1000000001}}}}, "estadística fuera de rango"},
      {Record{{"stats", Record{{"duels", nullptr}}}}, "estadística fuera de rango"},
      {Record{{"stats", Record::array({-5})}, {"duel_points", 1}}, ""},
      {Record{{"duel_points", 99.9}, {"wins", 1.5}}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ProfileCheck::schema_error(c.profile), c.reason) << c.profile.dump();
}

// old-1 migrates to 10000001, so its 3 copies join the 2 already there and make 5. The 50 copies
// of the unknown id add nothing, and games is wins plus losses, 3 + 4.
TEST(ProfileCheckSummary, CountsOnlyKnownCardsAfterMigration) {
  Record p{{"duel_points", 70}, {"wins", 3}, {"losses", 4},
           {"collection", Record{{"10000001", 2}, {"old-1", 3}, {"55555555", 50}}}};
  Record s = ProfileCheck::summary(p, CARDS);
  EXPECT_EQ(s["dp"], 70);
  EXPECT_EQ(s["cards"], 5);
  EXPECT_EQ(s["games"], 7);
}

TEST(ProfileCheckFirstUpload, CapsAreInclusive) {
  std::map<std::string, std::pair<std::string, std::string>> many;
  // Fifty cards at 99 copies hold 4950, enough to reach 4001 cards without breaking the limit for
  // a single card.
  for (int i = 0; i < 50; ++i) many[std::to_string(20000000 + i)] = {"Card", ""};
  const StoreCards wide = StoreCards::table(many);
  auto first = [&](int64_t dp, int64_t cards, int64_t games) {
    Record c = Record::object();
    // Fills one card after another up to 99 copies: 4000 becomes 40 cards of 99 and one of 40.
    for (int i = 0; cards > 0; ++i, cards -= 99) c[std::to_string(20000000 + i)] = std::min<int64_t>(cards, 99);
    return ProfileCheck::check(Record::object(), profile_of(dp, c, games, 0), Record::object(), 1000.0, wide);
  };
  Record ok = first(100000, 4000, 20000);
  EXPECT_TRUE(ok["ok"].get<bool>());
  // The empty credit passed in is not used up; an accepted first upload starts with a fresh one
  // stamped with the current time.
  EXPECT_EQ(ok["credit"], ProfileCheck::fresh_credit(1000.0));
  EXPECT_EQ(first(100001, 0, 0)["reason"], "perfil inicial demasiado grande");
  EXPECT_FALSE(first(0, 4001, 0)["ok"].get<bool>());
  EXPECT_FALSE(first(0, 0, 20001)["ok"].get<bool>());
}

// Going from 1000 to 13000 DP uses the whole fresh credit of 12000, and one more DP is refused.
TEST(ProfileCheckCredit, DpGainSpendsAndRefills) {
  Record stored = profile_of(1000);
  Record full = ProfileCheck::fresh_credit(0.0);
  Record ok = check(stored, profile_of(13000), full, 0.0);
  ASSERT_TRUE(ok["ok"].get<bool>());
  EXPECT_DOUBLE_EQ(ok["credit"]["dp"].get<double>(), 0.0);
  Record no = check(stored, profile_of(13001), full, 0.0);
  EXPECT_FALSE(no["ok"].get<bool>());
  EXPECT_EQ(no["reason"], "demasiados DP de golpe (+12001)");
  EXPECT_EQ(no["credit"], full);  // a refusal hands back the credit unchanged
  Record empty{{"dp", 0.0}, {"cards", 150.0}, {"games", 30.0}, {"t", 0.0}};
  // 600 seconds give back 3000 DP, which is 5 per second, so 2400 seconds restore the full 12000.
  EXPECT_DOUBLE_EQ(check(stored, stored, empty, 600.0)["credit"]["dp"].get<double>(), 3000.0);
  EXPECT_DOUBLE_EQ(check(stored, stored, empty, 2400.0)["credit"]["dp"].get<double>(), 12000.0);
  // A clock that went back refills nothing and stamps the new time.
  Record back = check(stored, stored, Record{{"dp", 5.0}, {"cards", 1.0}, {"games", 1.0}, {"t", 900.0}}, 100.0);
  EXPECT_DOUBLE_EQ(back["credit"]["dp"].get<double>(), 5.0);
  EXPECT_DOUBLE_EQ(back["credit"]["t"].get<double>(), 100.0);
}

TEST(ProfileCheckCredit, SpentDpPaysForNewCards) {
  // The stamp equals the time of the checks, so no refill can hide the effect of spending.
  Record zero{{"dp", 0.0}, {"cards", 0.0}, {"games", 0.0}, {"t", 50.0}};
  Record stored = profile_of(5000, col(10));
  // With no credit left, spending 1000 DP allows 10 new cards but not 11. Without spending, 5 pass
  // and 6 do not.
  EXPECT_TRUE(check(stored, profile_of(4000, col(20)), zero, 50.0)["ok"].get<bool>());
  EXPECT_FALSE(check(stored, profile_of(4000, col(21)), zero, 50.0)["ok"].get<bool>());
  EXPECT_TRUE(check(stored, profile_of(5000, col(15)), zero, 50.0)["ok"].get<bool>());
  Record no = check(stored, profile_of(5000, col(16)), zero, 50.0);
  EXPECT_EQ(no["reason"], "demasiadas cartas nuevas (+6)");
  // Unknown ids never count as gained cards.
  Record odd = profile_of(5000, Record{{"10000001", 10}, {"77777777", 99}});
  EXPECT_TRUE(check(stored, odd, zero, 50.0)["ok"].get<bool>());
}

TEST(ProfileCheckCredit, DuelGainAndUndecodableStoredCopy) {
  Record credit{{"dp", 0.0}, {"cards", 0.0}, {"games", 2.0}, {"t", 10.0}};
  Record stored = profile_of(0, Record::object(), 5, 5);
  // Wins and losses are added before comparing: 10 duels become 12, which uses the credit of 2
  // exactly.
  EXPECT_TRUE(check(stored, profile_of(0, Record::object(), 7, 5), credit, 10.0)["ok"].get<bool>());
  EXPECT_EQ(check(stored, profile_of(0, Record::object(), 8, 5), credit, 10.0)["reason"],
            "demasiados duelos de golpe (+3)");
  // An empty (undecodable) stored copy judges the upload as a first one.
  EXPECT_TRUE(check(Record::object(), profile_of(90000), credit, 10.0)["ok"].get<bool>());
}

}  // namespace
