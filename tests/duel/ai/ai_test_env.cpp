/*
 * Supplies the cards, decks and scripted cards that the computer-player tests run on. A global
 * test environment writes the card list into a temporary root before the first test and removes it
 * after the last, so code that looks cards up belongs in test bodies, not in static initialisers.
 * The deck builders only list ids from that file. Scripted cards start as a copy of one database
 * card, get their own script and stay in a program-wide store that the duel's cards point into.
 */
#include "tests/duel/ai/ai_test_env.h"

#include <deque>
#include <memory>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "tests/duel/kit/test_card_root.h"

std::string AiTestEnv::root;

namespace {

// An empty effect makes a vanilla monster with the "normal" frame and no effect_id key; otherwise
// the frame becomes "effect" and the id is stored.
Record mon(const std::string& id, const std::string& name, int level, int atk, int def, const std::string& attr = "earth",
           const std::string& effect = "") {
  Record r{{"id", id},          {"name", name},  {"kind", "monster"}, {"text", "Un monstruo de prueba."},
           {"frame", effect.empty() ? "normal" : "effect"}, {"attribute", attr}, {"race", "warrior"},
           {"level", level},    {"atk", atk},    {"def", def}};
  if (!effect.empty()) r["effect_id"] = effect;
  return r;
}

Record st(const std::string& id, const std::string& name, const std::string& kind, const std::string& type,
          const std::string& effect) {
  return Record{{"id", id},     {"name", name},        {"kind", kind},
                {"type", type}, {"effect_id", effect}, {"text", "Una carta de prueba."}};
}

Record card_list() {
  return Record::array({
      mon(ac::KNIGHT, "Test Knight", 4, 1800, 1000),
      mon(ac::SOLDIER, "Test Soldier", 4, 1500, 1200),
      mon(ac::GUARD, "Test Guard", 3, 1000, 2000),
      mon(ac::SPRITE, "Test Sprite", 2, 500, 500, "fire"),
      mon(ac::BRUTE, "Test Brute", 4, 2000, 800, "fire"),
      mon(ac::LORD5, "Test Lord", 5, 2400, 1500),
      mon(ac::LORD6, "Test Old Lord", 6, 2000, 1000),
      mon(ac::TITAN, "Test Titan", 7, 2800, 2400),
      mon(ac::FLIPPER, "Test Trickster", 3, 1700, 1000, "dark", "flip_destroy_monster"),
      mon(ac::HERALD, "Test Herald", 4, 1500, 1000, "light", "summon_burn_500"),
      mon(ac::BIG5, "Test Big Lord", 5, 2800, 1000),
      st(ac::EQUIP, "Test Blade", "spell", "equip", "equip_atk_500"),
      st(ac::DRAW2, "Test Insight", "spell", "normal", "draw_2"),
      st(ac::FIELD, "Test Volcano", "spell", "field", "field_fire_up"),
      st(ac::HEAL, "Test Balm", "spell", "normal", "gain_lp_1000"),
      st(ac::NEG_ATK, "Test Wall of Wind", "trap", "normal", "negate_attack"),
      st(ac::NEG_SPELL, "Test Silence", "trap", "counter", "negate_spell"),
      st(ac::HEAL_Q, "Test Quick Balm", "trap", "normal", "gain_lp_1000_quick"),
      Record{{"id", ac::SCRIPT}, {"name", "Test Script"}, {"kind", "spell"}, {"type", "normal"},
             {"effect_id", "script"}, {"text", "Una carta de prueba."}, {"script", Record::object()}},
  });
}

// Definitions made by `scripted`; a deque so their addresses stay put.
std::deque<CardData>& script_defs() {
  // Being static, the store outlasts each DuelState whose cards point into it.
  static std::deque<CardData> defs;
  return defs;
}

}  // namespace

void AiTestEnv::SetUp() { root = TestCardRoot::install("ai", card_list()); }

void AiTestEnv::TearDown() { TestCardRoot::remove(root); }

namespace {
// The initialiser runs before main, which registers the environment in time for the test run.
// GoogleTest takes ownership of the object, so it must not be deleted here.
const auto* const ENV = ::testing::AddGlobalTestEnvironment(new AiTestEnv);
}

DeckData plain_deck() {
  DeckData d;
  // Four ids with ten copies each give the 40 cards.
  for (const std::string& id : {ac::KNIGHT, ac::SOLDIER, ac::GUARD, ac::SPRITE})
    for (int i = 0; i < 10; ++i) d.main.push_back(id);
  return d;
}

// Thirteen ids with three copies each make 39 cards, and the single TITAN brings the deck to 40.
// Changing the order or the counts changes what a given seed deals.
DeckData mixed_deck() {
  DeckData d;
  for (const std::string& id : {ac::KNIGHT, ac::SOLDIER, ac::GUARD, ac::BRUTE, ac::LORD5, ac::FLIPPER, ac::HERALD,
                                ac::EQUIP, ac::DRAW2, ac::HEAL, ac::NEG_ATK, ac::HEAL_Q, ac::SPRITE})
    for (int i = 0; i < 3; ++i) d.main.push_back(id);
  d.main.push_back(ac::TITAN);
  return d;
}

CardRef scripted(DuelState& d, int side, const Record& script, const std::string& kind, int zone) {
  // This is a copy, so the database entry keeps its own empty script. The lookup is dereferenced
  // at once, which needs the test card file to be installed.
  CardData def = *CardDB::get().get_card(ac::SCRIPT);
  // Text other than "monster" or "trap" makes a spell.
  def.kind = kind == "monster" ? Kind::MONSTER : kind == "trap" ? Kind::TRAP : Kind::SPELL;
  def.fx = std::make_shared<const Record>(script);
  script_defs().push_back(std::move(def));
  CardRef c = d._new_card(ac::SCRIPT, side, zone);
  // The new card is pointed at its own definition, the one just stored; without this it would not
  // carry the given script.
  d.card(c).data = &script_defs().back();
  // Only the hand is filled here. With another zone the card is in no pile, and a test that needs
  // it on the field must place it itself.
  if (zone == Zone::HAND) d.sides[static_cast<size_t>(side)].hand.push_back(c);
  return c;
}
