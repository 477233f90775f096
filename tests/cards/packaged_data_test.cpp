// The packaged card set and its companion files, loaded as the game loads them.
#include <gtest/gtest.h>

#include <set>

#include "cards/card_db.h"
#include "cards/card_names.h"
#include "cards/deck_data.h"
#include "cards/effect_catalog.h"
#include "engine/base/files.h"
#include "tests/cards/card_test_env.h"

namespace {

// The environment variable wins when it is set. Otherwise the root is found by climbing three
// levels from this source file: tests/cards, then tests, then the root. Moving the file to another
// depth means changing the number of dir_of calls.
std::string source_root() {
  std::string env = Files::env("ORVANDE_RESOURCES");
  if (!env.empty()) return env;
  return Files::dir_of(Files::dir_of(Files::dir_of(__FILE__)));
}

class PackagedDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Card data comes from the source tree, but the user folder is the test environment's, so a
    // developer's own card edits do not affect the results.
    db = std::make_shared<CardDB>(source_root(), env.user);
    // The tests below call roll, has_rarity and validate without passing a database, so this one
    // has to be installed for them.
    CardDB::install(db);
    db->start();
  }
  // Finds a card by its exact raw name; the first match wins and an unknown name gives null. The
  // database owns the card.
  const CardData* named(const std::string& name) const {
    for (const CardData* c : db->all())
      if (c->name_raw == name) return c;
    return nullptr;
  }
  CardTestEnv env;
  std::shared_ptr<CardDB> db;
};

TEST_F(PackagedDataTest, LoadsCleanly) {
  EXPECT_TRUE(db->is_ok()) << (db->errors().empty() ? "" : db->errors().front());
  EXPECT_GE(db->count(), 320);
  EXPECT_GE(db->packs().size(), 6u);
  for (const std::string& id : db->ids()) {
    EXPECT_EQ(id.size(), 8u);
    EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos) << id;
  }
}

TEST_F(PackagedDataTest, CoversTheWholeVocabulary) {
  // Each set gathers the distinct values seen over all cards, so its size at the end tells how
  // much of an enumeration the card set uses.
  std::set<std::string> effects;
  std::set<int> rarities, kinds, frames, types, attributes, races, levels;
  int fusions = 0, rituals = 0;
  for (const CardData* c : db->all()) {
    effects.insert(c->effect_id);
    rarities.insert(enum_value(c->rarity));
    kinds.insert(enum_value(c->kind));
    if (c->is_monster()) {
      frames.insert(enum_value(c->frame));
      attributes.insert(enum_value(c->attribute));
      races.insert(enum_value(c->race));
      levels.insert(c->level);
      if (c->is_extra_deck()) {
        ++fusions;
        EXPECT_EQ(db->check_recipe(*c), "") << c->id;
      }
      if (c->frame == Frame::RITUAL) ++rituals;
    } else {
      types.insert(enum_value(c->spell_trap_type));
      // Ritual spells name a recipe too, so they get the same check as the Extra Deck monsters
      // above.
      if (c->effect_id == "ritual_summon") {
        EXPECT_EQ(db->check_recipe(*c), "") << c->id;
      }
    }
    EXPECT_FALSE(c->text_en.empty()) << c->id;
  }
  // Each catalogue effect must be carried by at least one packaged card, apart from the empty id
  // and "script". Adding an effect to the catalogue therefore also means adding a card that uses
  // it.
  for (const EffectInfo& e : EffectCatalog::INFO) {
    if (e.id != "" && e.id != "script") {
      EXPECT_TRUE(effects.count(std::string(e.id))) << e.id;
    }
  }
  // These sizes are exact: the test fails when the last card of a rarity disappears and also when
  // the first card of a new one arrives.
  EXPECT_EQ(rarities.size(), 7u);
  EXPECT_EQ(kinds.size(), 3u);
  EXPECT_EQ(frames.size(), 4u);
  EXPECT_EQ(types.size(), 7u);
  EXPECT_EQ(attributes.size(), 6u);
  EXPECT_EQ(races.size(), 20u);
  EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_GE(fusions, 6);
  EXPECT_GE(rituals, 3);
}

TEST_F(PackagedDataTest, CardsTheRulesKnowByName) {
  for (const char* name : {"Left Arm of Zorvath", "Right Arm of Zorvath", "Left Leg of Zorvath",
                           "Right Leg of Zorvath", "Torvessa Warden", "Ring of Tethering",
                           "Helix Grafting", "Closing Verdict"})
    EXPECT_NE(named(name), nullptr) << name;
  const CardData* world = named("Murlo World");
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(world->spell_trap_type, SpellTrapType::FIELD);
  const CardData* husk = named("Husk of Becoming");
  ASSERT_NE(husk, nullptr);
  EXPECT_EQ(husk->spell_trap_type, SpellTrapType::EQUIP);
  int zorvath = 0, torvessa = 0, murlo = 0;
  for (const CardData* c : db->all()) {
    // Each comparison adds 0 or 1, so these are plain counts. The two name counts take in any
    // monster with the word somewhere in its raw name.
    zorvath += c->effect_id == "zorvath";
    torvessa += c->is_monster() && c->name_raw.find("Torvessa") != std::string::npos;
    murlo += c->is_monster() && c->name_raw.find("Murlo") != std::string::npos;
  }
  EXPECT_GE(zorvath, 1);
  EXPECT_GE(torvessa, 3);
  EXPECT_GE(murlo, 2);
}

TEST_F(PackagedDataTest, NamesMigrationAndStarterDeck) {
  for (const CardData* c : db->all())
    EXPECT_NE(CardNames::table().find(c->name_raw), CardNames::table().end()) << c->name_raw;
  // An id in the old form must still lead to a card that exists after migration.
  EXPECT_TRUE(db->has_card(db->migrate_id("mon_016")));
  std::optional<Record> starter = db->read_json("data/starter_deck.json");
  ASSERT_TRUE(starter.has_value());
  DeckData deck = DeckData::from_counts(get_str(*starter, "name"), get_obj(*starter, "main"),
                                        get_obj(*starter, "extra"));
  EXPECT_EQ(deck.main.size(), 40u);
  EXPECT_EQ(deck.validate(), std::vector<std::string>{});
  EXPECT_FALSE(get_obj(*starter, "bonus_collection").empty());
}

TEST_F(PackagedDataTest, PacksRollAndOneIsHidden) {
  int hidden = 0, filtered = 0, guaranteed = 0;
  for (const PackData& p : db->packs()) {
    hidden += p.hidden;
    // A pack counts as filtered when at least one pool restriction is set. COMMON is the lowest
    // rarity, so a minimum of COMMON restricts nothing.
    filtered += !p.pool_ids.empty() || !p.pool_kinds.empty() || !p.pool_attributes.empty() ||
                p.pool_min_rarity > Rarity::COMMON;
    guaranteed += p.guarantee > Rarity::COMMON;
    Rng rng(7);
    std::vector<std::string> got = p.roll(rng);
    ASSERT_EQ(static_cast<int>(got.size()), p.card_count) << p.id;
    for (const std::string& id : got) EXPECT_TRUE(p.matches(*db->get_card(id))) << p.id;
    // The guarantee is checked only where the pack can really give that rarity. When no card
    // reaches it, the roll falls back to the highest rarity present, which lies below the
    // guarantee.
    if (p.has_rarity(p.guarantee)) {
      EXPECT_GE(db->get_card(got.back())->rarity, p.guarantee) << p.id;
    }
  }
  EXPECT_EQ(hidden, 1);
  EXPECT_GE(filtered, 3);
  EXPECT_GE(guaranteed, 3);
}

TEST(PackagedFixture, LoadsThroughTheSwitchTogetherWithThePacks) {
  CardTestEnv env;
  // The switch is set before the database is built and started, so that loading sees it.
  setenv("CARDS_FIXTURE", "1", 1);
  auto db = std::make_shared<CardDB>(source_root(), env.user);
  CardDB::install(db);
  db->start();
  EXPECT_TRUE(db->is_ok()) << (db->errors().empty() ? "" : db->errors().front());
  // The upper bound shows that the switch worked: the full set has at least 320 cards and could
  // not pass a limit of 40.
  EXPECT_GE(db->count(), 20);
  EXPECT_LE(db->count(), 40);
}

}  // namespace
