/*
 * Checks how a card pack is read from a record, validated, turned into odds and rolled. Most tests
 * share a fixture that loads six small cards; its pack() parses a record and keeps the reading
 * messages, and the tests then pass env.db to the pack's methods. Expected ids and odds follow
 * from the rarities of those six cards, so changing one card there affects tests throughout. Rolls
 * draw from a seeded Rng, which makes each result repeatable. The loading test builds its own
 * environment, because it needs broken packs in the data itself.
 */
#include "cards/pack_data.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/cards/card_test_env.h"

namespace {

Record rare(Record r, const std::string& rarity) {
  r["rarity"] = rarity;
  return r;
}

class PackDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Record light = monster_rec("4", "Light");
    light["attribute"] = "light";
    // The expected values below lean on this spread: 1, 2 and 5 are common, 3 is the only rare, 4
    // the only super and the only light card, 6 the only ultra. No card is gold, which the tests
    // use as an absent rarity.
    env.cards(Record::array({monster_rec("1", "C1"), monster_rec("2", "C2"),
                             rare(monster_rec("3", "R1"), "rare"), rare(light, "super"),
                             spell_rec("5", "S"), rare(spell_rec("6", "T", "trap"), "ultra")}));
    env.start();
  }
  // Parses one pack and replaces the stored messages with those of this call, so after several
  // calls errors describes only the last pack.
  PackData pack(const Record& r) {
    std::vector<std::string> errs;
    PackData p = PackData::from_dict(r, errs);
    errors = errs;
    return p;
  }
  std::string rarity_of(const std::string& id) {
    return std::string(CardData::key_of(env.db->get_card(id)->rarity));
  }
  CardTestEnv env;
  std::vector<std::string> errors;
};

TEST_F(PackDataTest, ReadingDefaultsAndErrors) {
  PackData p = pack(
      Record{{"id", "a"},
             {"weights", {{"common", 1}, {"mythic", 2}}},
             {"color", "blue-ish"},
             {"pool", {{"kinds", {"card"}}, {"attributes", {"dark"}}, {"min_rarity", "rare"}}}});
  EXPECT_EQ(p.card_count, 5);
  // An unreadable colour is replaced by the default without a message: the list checked below
  // holds only the weight and kind problems.
  EXPECT_EQ(p.color, "#c9a54a");
  EXPECT_EQ(p.weights.size(), 1u);
  // An unknown kind becomes MONSTER instead of being dropped. Dropping it would leave the kind
  // filter empty, and a pack without filters takes in all six cards.
  EXPECT_EQ(p.pool_kinds, std::vector<Kind>{Kind::MONSTER});
  EXPECT_EQ(p.pool_min_rarity, Rarity::RARE);
  EXPECT_EQ(
      errors,
      (std::vector<std::string>{
          "sobre 'a' (weights): rareza desconocida 'mythic'",
          "sobre 'a' (pool.kinds): valor desconocido 'card' (opciones: monster, spell, trap)"}));
}

TEST_F(PackDataTest, ValidateInOrder) {
  PackData p =
      pack(Record{{"cards", 0}, {"weights", {{"common", -5}}}, {"pool", {{"ids", {"nope"}}}}});
  // The whole list is compared, so both the wording and the order of the checks are fixed. The 0
  // for "cards" is kept and reported rather than replaced by the default of 5.
  EXPECT_EQ(
      p.validate(*env.db),
      (std::vector<std::string>{"falta el id", "falta el nombre", "el precio debe ser mayor que 0",
                                "cards debe estar entre 1 y 10",
                                "weights necesita al menos una rareza con peso mayor que 0",
                                "el sobre no contiene ninguna carta (revisa pool)"}));
  Rng rng(3);
  // With no card in the pool, a roll gives an empty list.
  EXPECT_TRUE(p.roll(rng, *env.db).empty());
}

TEST_F(PackDataTest, OddsIgnoreNegativeWeightsAndAbsentRarities) {
  PackData p = pack(
      Record{{"id", "a"}, {"weights", {{"common", 3}, {"rare", 1}, {"gold", 10}, {"super", -4}}}});
  // Gold is left out because no card has that rarity, and super because its weight is negative.
  // The total is therefore 3 + 1 = 4, giving 75 and 25 percent.
  std::map<Rarity, double> odds = p.rarity_odds(*env.db);
  ASSERT_EQ(odds.size(), 2u);
  EXPECT_DOUBLE_EQ(odds[Rarity::COMMON], 75.0);
  EXPECT_DOUBLE_EQ(odds[Rarity::RARE], 25.0);
  EXPECT_TRUE(pack(Record{{"weights", {{"gold", 1}}}}).rarity_odds(*env.db).empty());
}

TEST_F(PackDataTest, PoolFilters) {
  auto ids = [&](const PackData& p) {
    std::vector<std::string> out;
    for (const CardData* c : p.pool(*env.db)) out.push_back(c->id);
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(ids(pack(Record::object())).size(), 6u);
  EXPECT_EQ(ids(pack(Record{{"pool", {{"attributes", {"light"}}}}})), V{"4"});
  EXPECT_EQ(ids(pack(Record{{"pool", {{"kinds", {"spell", "trap"}}}}})), (V{"5", "6"}));
  EXPECT_EQ(ids(pack(Record{{"pool", {{"min_rarity", "super"}}}})), (V{"4", "6"}));
  // Filters narrow each other: the id list allows 2 and 6, but 6 is a trap, so the monster filter
  // leaves 2 alone.
  EXPECT_EQ(ids(pack(Record{{"pool", {{"ids", {"2", "6"}}, {"kinds", {"monster"}}}}})), V{"2"});
}

TEST_F(PackDataTest, RollIsRepeatableAndHonoursTheGuarantee) {
  PackData p = pack(Record{{"id", "a"},
                           {"cards", 8},
                           {"weights", {{"common", 10}, {"rare", 1}}},
                           {"guarantee", "rare"}});
  // Two generators with the same seed are needed, since a roll advances the one it uses and a
  // second roll from it would start at another point.
  Rng a(42), b(42);
  std::vector<std::string> first = p.roll(a, *env.db);
  EXPECT_EQ(first, p.roll(b, *env.db));
  ASSERT_EQ(first.size(), 8u);
  for (int seed = 0; seed < 50; ++seed) {
    Rng r(seed);
    // The guarantee applies to the last slot. Only common and rare have weight and 3 is the only
    // rare card, so that slot must be 3 whatever the seed.
    EXPECT_EQ(p.roll(r, *env.db).back(), "3") << seed;
  }
}

TEST_F(PackDataTest, FallbacksWithoutWeightedCandidates) {
  // Guarantee above every weighted rarity: the lowest present rarity at or above it.
  PackData p =
      pack(Record{{"id", "a"}, {"cards", 2}, {"weights", {{"common", 1}}}, {"guarantee", "rare"}});
  Rng r(1);
  EXPECT_EQ(rarity_of(p.roll(r, *env.db).back()), "rare");
  // Nothing at or above the guarantee: the highest rarity present.
  PackData only_common = pack(Record{{"id", "b"},
                                     {"cards", 1},
                                     {"weights", {{"common", 1}}},
                                     {"guarantee", "gold"},
                                     {"pool", {{"ids", {"1", "2"}}}}});
  EXPECT_EQ(rarity_of(only_common.roll(r, *env.db).back()), "common");
  // All weights 0: the highest rarity present, and an extra floor counts like a guarantee.
  PackData zero = pack(Record{{"id", "c"}, {"cards", 3}});
  // The floor passed here affects the last slot only. The first slot falls back to ultra, the
  // highest rarity present, while the last takes the lowest rarity that meets the floor, which is
  // rare.
  std::vector<std::string> got = zero.roll(r, *env.db, Rarity::RARE);
  EXPECT_EQ(rarity_of(got[0]), "ultra");
  EXPECT_EQ(rarity_of(got[2]), "rare");
  // has_rarity asks for a weight as well as a card: commons are in the pool, but this pack gives
  // them none. In the same way p denies having rares below, although its guarantee can still
  // deliver one.
  EXPECT_FALSE(zero.has_rarity(*env.db, Rarity::COMMON));
  EXPECT_TRUE(p.has_rarity(*env.db, Rarity::COMMON));
  EXPECT_FALSE(p.has_rarity(*env.db, Rarity::RARE));
}

TEST_F(PackDataTest, ElevenCardsIsAProblemButStillRolls) {
  PackData p = pack(Record{
      {"id", "a"}, {"name", "A"}, {"price", 5}, {"cards", 11}, {"weights", {{"common", 1}}}});
  EXPECT_EQ(p.validate(*env.db), std::vector<std::string>{"cards debe estar entre 1 y 10"});
  Rng r(9);
  // Validation only reports; the roll does not cut the count down to the limit of 10.
  EXPECT_EQ(p.roll(r, *env.db).size(), 11u);
}

TEST(PackLoad, ProblemsAreReportedAndRepeatedIdsSkipped) {
  CardTestEnv env;
  env.cards(Record::array({monster_rec("1", "A")}));
  env.packs(Record::array(
      {Record{{"id", "a"}, {"name", "A"}, {"price", 1}, {"weights", {{"common", 1}}}}, 7,
       Record{{"id", "a"}, {"name", "B"}, {"price", 1}, {"weights", {{"common", 1}}}},
       Record{{"id", "b"},
              {"name", "C"},
              {"price", 0},
              {"weights", {{"common", 1}}},
              {"pool", {{"ids", {"1", "9"}}}}}}));
  env.start();
  // Positions count from 1 over all entries, the unusable 7 included, so the repeated "a" is #3. A
  // pack with a bad price or an unknown card id is reported but stays loaded, which is why two
  // packs remain.
  EXPECT_EQ(
      env.db->errors(),
      (std::vector<std::string>{
          "sobre #2: no es un objeto", "sobre 'a' (#3): id repetido, se ignora",
          "sobre 'b' (#4): el precio debe ser mayor que 0", "sobre 'b': la carta '9' no existe"}));
  ASSERT_EQ(env.db->packs().size(), 2u);
  EXPECT_EQ(env.db->get_pack("a")->pack_name, "A");
  EXPECT_FALSE(env.db->is_ok());
}

}  // namespace

namespace {

TEST_F(PackDataTest, ObtainableListsExactlyWhatRollsCanGive) {
  using V = std::vector<std::string>;
  struct Case {
    const char* name;
    Record pack;
    V can;
  };
  // The guarantee's slot explains most lists. In the second case commons 1, 2 and 5 fill the first
  // slot, and the last needs a super, which has no weight, so card 4 joins. With a single card
  // there is only that last slot, and the commons drop out. A gold guarantee finds nothing and
  // falls back to the ultra, card 6.
  const std::vector<Case> cases = {
      {"weighted rarities only", {{"id", "a"}, {"cards", 5}, {"weights", {{"common", 70}, {"rare", 22}}},
                                  {"guarantee", "rare"}}, {"1", "2", "3", "5"}},
      {"the guarantee's fallback", {{"id", "b"}, {"cards", 2}, {"weights", {{"common", 1}}},
                                    {"guarantee", "super"}}, {"1", "2", "4", "5"}},
      {"one card: only the guaranteed slot", {{"id", "c"}, {"cards", 1}, {"weights", {{"common", 1}}},
                                               {"guarantee", "super"}}, {"4"}},
      {"a guarantee above every rarity", {{"id", "d"}, {"cards", 3},
                                          {"weights", {{"common", 1}, {"rare", 1}}}, {"guarantee", "gold"}},
       {"1", "2", "3", "5", "6"}},
      {"no weight at all", {{"id", "e"}, {"cards", 3}}, {"6"}},
      {"negative weights give nothing", {{"id", "f"}, {"cards", 4},
                                         {"weights", {{"common", 1}, {"ultra", -5}}}}, {"1", "2", "5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PackData p = pack(c.pack);
    V can;
    for (const CardData* card : p.obtainable(*env.db)) can.push_back(card->id);
    EXPECT_EQ(can, c.can);
    // Two thousand purchases give every listed card and nothing else.
    std::set<std::string> got;
    Rng rng(7);
    for (int i = 0; i < 2000; ++i)
      for (const std::string& id : p.roll(rng, *env.db)) got.insert(id);
    // The set sorts ids as text, which for one-digit ids is the order of the expected lists. The
    // fixed seed keeps the result the same on each run.
    EXPECT_EQ(V(got.begin(), got.end()), c.can);
  }
}

}  // namespace
