/*
 * Checks the shop and collection rules on a bare ProfileState: opening packs, foils, counters,
 * cosmetics and stickers. Economy changes the profile passed to it, while variant holdings reach
 * the same profile through the installed StateAccess. Random results come either from a generator
 * passed to the call or from a process-wide source seeded in SetUp, so the expected figures can be
 * repeated.
 */
#include "core/economy.h"

#include <gtest/gtest.h>

#include "core/duel_records.h"
#include "game_fixture.h"

namespace {
class EconomyTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    access = std::make_unique<StateAccess>(p);
    // The access holds a reference to p, so variants found while opening packs land in the profile
    // the test looks at.
    GameAccess::install(access.get());
    Economy::seed_random(7);
  }
  ProfileState p;
  // Declared after p, so it is destroyed before the profile it refers to.
  std::unique_ptr<StateAccess> access;
};

TEST_F(EconomyTest, BuyPackPaysAndAddsTheCards) {
  p.duel_points = 250;
  Rng rng(42);
  const Record pulls = Economy::buy_pack(p, *db, "p1", &rng);
  ASSERT_EQ(pulls.size(), 5u);
  // The pack costs 100, so 250 leaves 150.
  EXPECT_EQ(p.duel_points, 150);
  int64_t total = 0;
  for (const auto& [id, n] : p.collection.items()) total += n.get<int64_t>();
  EXPECT_EQ(total, 5);
  std::map<std::string, int> seen;
  for (const Record& pull : pulls) {
    const std::string id = pull["id"];
    // The collection starts empty, so a pull is new just when its id has not come up earlier in
    // this pack. The ++ after seen[id] yields the count before this pull.
    EXPECT_EQ(pull["new"].get<bool>(), seen[id]++ == 0) << id;
  }
}

TEST_F(EconomyTest, BuyPackRefusals) {
  // One point below the price of p1.
  p.duel_points = 99;
  EXPECT_TRUE(Economy::buy_pack(p, *db, "p1").empty());
  EXPECT_EQ(p.duel_points, 99);
  EXPECT_TRUE(Economy::buy_pack(p, *db, "nope").empty());
  // 99 would pay its price of 10, but its pool names just an id that the card set lacks.
  EXPECT_TRUE(Economy::buy_pack(p, *db, "empty").empty());  // empty pool takes no DP
  EXPECT_EQ(p.duel_points, 99);
}

TEST_F(EconomyTest, ASeededOpeningRepeatsItsPullsFoilsAndVariants) {
  // Equal weights from common up to star make foils and variants frequent enough to appear in 300
  // packs. At price 1, the 1000 points last for the whole run.
  write_res("data/packs.json", R"({"packs": [{"id": "shiny", "name": "Brillo", "price": 1,
    "cards": 10, "weights": {"common": 1, "ultra": 1, "secret": 1, "gold": 1, "star": 1}}]})");
  // The database has to be started again to take in the new packs file.
  start_db();
  struct Run {
    Record pulls = Record::array();
    Record foils, variants;
  };
  // Each run opens the packs on a fresh profile; the process-wide sources are stirred
  // differently before each run, so only the given generators can make the runs agree.
  auto run = [&](uint64_t first_seed, uint64_t stir) {
    ProfileState q;
    q.duel_points = 1000;
    StateAccess acc(q);
    GameAccess::install(&acc);
    Economy::seed_random(stir);
    Run out;
    for (uint64_t i = 0; i < 300; ++i) {
      Rng rng(first_seed + i);
      out.pulls.push_back(Economy::buy_pack(q, *db, "shiny", &rng));
      Economy::seed_random(stir * 31 + i);
    }
    out.foils = q.foils;
    out.variants = q.variant_holdings;
    // acc and q end with this call, so the fixture's access goes back in first.
    GameAccess::install(access.get());
    return out;
  };
  // a and b share their pack seeds 1000 to 1299 and differ in how the shared source is stirred.
  // other uses seeds 5000 to 5299, which overlap none of those.
  const Run a = run(1000, 1), b = run(1000, 2), other = run(5000, 1);
  int foils = 0, variants = 0;
  for (const Record& pack : a.pulls) {
    ASSERT_EQ(pack.size(), 10u);
    for (const Record& pull : pack) {
      foils += pull["foil"].get<bool>();
      variants += !pull["variant"].get<std::string>().empty();
    }
  }
  // Without at least one foil and one variant, the comparisons below would agree on empty records.
  EXPECT_GT(foils, 0);
  EXPECT_GT(variants, 0);
  EXPECT_EQ(a.pulls, b.pulls);
  EXPECT_EQ(a.foils, b.foils);
  EXPECT_EQ(a.variants, b.variants);
  EXPECT_NE(a.pulls, other.pulls);
}

TEST_F(EconomyTest, FoilChanceFollowsRarity) {
  int star = 0;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_FALSE(Economy::roll_foil(p, *db, "10000001"));  // common
    star += Economy::roll_foil(p, *db, "10000008");        // star
  }
  // Over 2000 rolls at 0.30 the standard deviation is about 0.01, so 0.04 leaves nearly four of
  // them on either side.
  EXPECT_NEAR(star / 2000.0, 0.30, 0.04);
  // roll_foil also stores the foil it grants, so the stored count equals the number of successes.
  EXPECT_EQ(Economy::foil_count(p, "10000008"), star);
  EXPECT_EQ(Economy::foil_count(p, "10000001"), 0);
  EXPECT_FALSE(Economy::roll_foil(p, *db, "99999999"));
}

TEST_F(EconomyTest, CollectionIgnoresUnknownCards) {
  Economy::add_to_collection(p, *db, "99999999");
  Economy::add_to_collection(p, *db, "10000001", 2);
  EXPECT_EQ(p.collection, (Record{{"10000001", 2}}));
  EXPECT_EQ(Economy::owned_copies(p, "10000001"), 2);
}

// Each case sets a counter at or just under INT64_MAX, raises it and reads it back. TOP - 5 plus
// 1000, for example, must give TOP and not wrap to a negative number.
TEST_F(EconomyTest, CountersStopAtTheTopOfTheirRange) {
  constexpr int64_t TOP = INT64_MAX;
  struct Case {
    const char* what;
    std::function<void()> set_top;
    std::function<void()> bump;
    std::function<int64_t()> value;
  } cases[] = {
      {"statistics counter", [&] { p.stats["duels"] = TOP; },
       [&] { DuelRecords::stat_add(p, "duels"); }, [&] { return DuelRecords::stat(p, "duels"); }},
      {"counter by a large amount", [&] { p.stats["dp_won"] = TOP - 5; },
       [&] { DuelRecords::stat_add(p, "dp_won", 1000); },
       [&] { return DuelRecords::stat(p, "dp_won"); }},
      {"deck tally",
       [&] {
         // The full position, 0, is the one read back after a duel recorded with 0; the rival case
         // does the same with 2.
         p.deck_stats["Mazo"] = {TOP, 0, 0};
       },
       [&] { DuelRecords::record_duel(p, "Rival", "free", "Mazo", 0, 3, 10); },
       [&] { return DuelRecords::tally(p.deck_stats, "Mazo")[0].get<int64_t>(); }},
      {"rival tally",
       [&] {
         p.rival_stats["Rival"] = {0, 0, TOP};
       },
       [&] { DuelRecords::record_duel(p, "Rival", "free", "Mazo", 2, 3, 10); },
       [&] { return DuelRecords::tally(p.rival_stats, "Rival")[2].get<int64_t>(); }},
      {"collection copies", [&] { p.collection["10000001"] = TOP; },
       [&] { Economy::add_to_collection(p, *db, "10000001", 3); },
       [&] { return Economy::owned_copies(p, "10000001"); }},
      {"foil copies", [&] { p.foils["10000008"] = TOP; },
       [&] {
         // A roll may grant nothing and leave the count alone, so it is repeated until a foil is
         // granted.
         while (!Economy::roll_foil(p, *db, "10000008")) {
         }
       },
       [&] { return Economy::foil_count(p, "10000008"); }},
      {"duel points", [&] { p.duel_points = TOP - 1; }, [&] { Economy::add_dp(p, 500); },
       [&] { return p.duel_points; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set_top();
    c.bump();
    EXPECT_EQ(c.value(), TOP);
    // The second raise starts from exactly TOP, also in the cases that began a little below it.
    c.bump();
    EXPECT_EQ(c.value(), TOP);
  }
  // Taking DP still stops at 0, and a refusal text never wraps either.
  p.duel_points = 10;
  Economy::add_dp(p, INT64_MIN);
  EXPECT_EQ(p.duel_points, 0);
  // The price minus INT64_MIN does not fit in 64 bits, so the missing amount is shown as TOP.
  p.duel_points = INT64_MIN;
  EXPECT_EQ(Economy::buy_cosmetic(p, "frame", "gold"), "Te faltan " + std::to_string(TOP) + " DP");
}

TEST_F(EconomyTest, CosmeticRefusalTexts) {
  p.duel_points = 100;
  EXPECT_EQ(Economy::buy_cosmetic(p, "mat", "ruby"), "Ese artículo no existe");
  EXPECT_EQ(Economy::buy_cosmetic(p, "sleeve", "classic"), "Ya lo tienes");
  // jade costs 350: 100 points are 250 short, and the 400 given below leave 50.
  EXPECT_EQ(Economy::buy_cosmetic(p, "sleeve", "jade"), "Te faltan 250 DP");
  EXPECT_EQ(Economy::equip_cosmetic(p, "sleeve", "jade"), "Aún no lo tienes");
  EXPECT_EQ(Economy::equip_cosmetic(p, "aura", "nada"), "Ese artículo no existe");
  p.duel_points = 400;
  EXPECT_EQ(Economy::buy_cosmetic(p, "sleeve", "jade"), "");
  EXPECT_EQ(p.duel_points, 50);
  EXPECT_EQ(p.sleeve_id, "classic");  // buying does not equip
  EXPECT_EQ(Economy::buy_cosmetic(p, "sleeve", "jade"), "Ya lo tienes");
  EXPECT_EQ(Economy::equip_cosmetic(p, "sleeve", "jade"), "");
  EXPECT_EQ(Economy::equipped_cosmetic(p, "sleeve"), "jade");
  // An unknown kind gives classic, not the jade sleeve that is equipped by now.
  EXPECT_EQ(Economy::equipped_cosmetic(p, "hat"), "classic");
}

TEST_F(EconomyTest, StickerPacksAndSlots) {
  // Ownership is stored as kind:id, and for stickers the id names a whole pack.
  p.owned_cosmetics = {"emoji:symbols"};
  // Equipping through the general call replaces the wheel: six stickers from the pack, then two
  // empty slots.
  EXPECT_EQ(Economy::equip_cosmetic(p, "emoji", "symbols"), "");
  EXPECT_EQ(p.emoji_slots,
            (std::vector<std::string>{"heart", "star", "fire", "bolt", "crown", "trophy", "", ""}));
  // Equipping without replacing the wheel.
  p.emoji_slots = {"grin", "", "", "", "", "", "", ""};
  p.owned_cosmetics.push_back("emoji:party");
  EXPECT_EQ(Economy::equip_sticker_pack(p, "party"), "");
  EXPECT_EQ(p.emoji_id, "party");
  EXPECT_EQ(p.emoji_slots[0], "grin");
  EXPECT_EQ(Economy::equip_sticker_pack(p, "animals"), "Aún no lo tienes");

  // Ten ids are asked for and the wheel has eight slots, so the last two are cut off. The second
  // grin and dragon leave their own slots empty; later stickers do not move forward.
  Economy::set_emoji_slots(
      p, Record{"grin", "grin", "joy", "cool", "dragon", "star", "cake", "cry", "love", "angry"});
  EXPECT_EQ(p.emoji_slots,
            (std::vector<std::string>{"grin", "", "joy", "cool", "", "star", "cake", "cry"}));

  p.emoji_slots = {"grin", "", "star", "", "", "", "", ""};
  // The star is already in slot 2 and is skipped. The pack's other five go into the empty slots 1,
  // 3, 4, 5 and 6 in pack order, which leaves slot 7 empty.
  Economy::emoji_fill_empty(p, "symbols");
  EXPECT_EQ(p.emoji_slots, (std::vector<std::string>{"grin", "heart", "star", "fire", "bolt",
                                                     "crown", "trophy", ""}));
  const std::vector<std::string> full = p.emoji_slots;
  p.emoji_slots[7] = "joy";
  Economy::emoji_fill_empty(p, "party");
  EXPECT_EQ(p.emoji_slots[7], "joy");

  p.owned_cosmetics = {};  // the symbols pack is no longer owned
  // The loadout leaves out empty slots and stickers no longer owned, so it can be shorter than the
  // wheel: grin from slot 0 and joy from slot 7 remain.
  EXPECT_EQ(Economy::emoji_loadout(p), (std::vector<std::string>{"grin", "joy"}));
  // cry needs no pack, while gg comes from one that is not owned.
  EXPECT_TRUE(Economy::owns_sticker(p, "cry"));
  EXPECT_FALSE(Economy::owns_sticker(p, "gg"));
  EXPECT_EQ(Economy::emoji_pack_slots("nope"), std::vector<std::string>(8));
}
}  // namespace
