#include "tests/duel/ai/ai_test_env.h"

#include <stdlib.h>

#include <cstdio>
#include <deque>
#include <memory>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "engine/base/files.h"
#include "engine/base/translation.h"

std::string AiTestEnv::root;

namespace {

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

void write_file(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

// Definitions made by `scripted`; a deque so their addresses stay put.
std::deque<CardData>& script_defs() {
  static std::deque<CardData> defs;
  return defs;
}

}  // namespace

void AiTestEnv::SetUp() {
  char tmpl[] = "/tmp/orvande-ai-XXXXXX";
  root = mkdtemp(tmpl);
  std::string user = Files::join(root, "user");
  Files::make_dirs(Files::join(root, "data"));
  Files::make_dirs(user);
  setenv("ORVANDE_USER_DIR", user.c_str(), 1);
  unsetenv("CARDS_FIXTURE");
  write_file(Files::join(root, "data/cards.json"), dump_record(Record{{"cards", card_list()}}));
  auto db = std::make_shared<CardDB>(root, user);
  db->set_custom_enabled(false);
  CardDB::install(db);
  db->start();
  Translation::reset();
}

void AiTestEnv::TearDown() {
  CardDB::install(nullptr);
  Files::remove_tree(root);
}

namespace {
const auto* const ENV = ::testing::AddGlobalTestEnvironment(new AiTestEnv);
}

DeckData plain_deck() {
  DeckData d;
  for (const std::string& id : {ac::KNIGHT, ac::SOLDIER, ac::GUARD, ac::SPRITE})
    for (int i = 0; i < 10; ++i) d.main.push_back(id);
  return d;
}

DeckData mixed_deck() {
  DeckData d;
  for (const std::string& id : {ac::KNIGHT, ac::SOLDIER, ac::GUARD, ac::BRUTE, ac::LORD5, ac::FLIPPER, ac::HERALD,
                                ac::EQUIP, ac::DRAW2, ac::HEAL, ac::NEG_ATK, ac::HEAL_Q, ac::SPRITE})
    for (int i = 0; i < 3; ++i) d.main.push_back(id);
  d.main.push_back(ac::TITAN);
  return d;
}

CardRef Board::hand(int p, const std::string& id) {
  CardRef c = _d._new_card(id, p, Zone::HAND);
  _d.sides[static_cast<size_t>(p)].hand.push_back(c);
  return c;
}

CardRef Board::deck(int p, const std::string& id) {
  CardRef c = _d._new_card(id, p, Zone::DECK);
  _d.sides[static_cast<size_t>(p)].deck.push_back(c);
  return c;
}

CardRef Board::grave(int p, const std::string& id) {
  CardRef c = _d._new_card(id, p, Zone::GRAVE);
  _d.card(c).face_up = true;
  _d.sides[static_cast<size_t>(p)].grave.push_back(c);
  return c;
}

CardRef Board::monster(int p, const std::string& id, bool face_up, bool defense) {
  CardRef c = _d._new_card(id, p, Zone::NONE);
  _d._place_monster(c, _d.free_monster_slot(p), face_up, defense || !face_up);
  _d.card(c).turn_placed = _d.turn - 1;
  return c;
}

CardRef Board::spell(int p, const std::string& id, bool face_up) {
  CardRef c = _d._new_card(id, p, Zone::NONE);
  if (_d.card(c).data->spell_trap_type == SpellTrapType::FIELD) {
    _d.sides[static_cast<size_t>(p)].field = c;
    _d.card(c).zone = Zone::FIELD;
    _d.card(c).face_up = face_up;
  } else {
    _d._place_spell(c, _d.free_spell_slot(p), face_up);
  }
  _d.card(c).turn_placed = _d.turn - 1;
  return c;
}

void Board::at(int t, int p, int phase) {
  _d.turn = t;
  _d.turn_player = p;
  _d.phase = phase;
  for (int s = 0; s < 2; ++s)
    for (CardRef m : _d.sides[static_cast<size_t>(s)].monsters)
      if (m) _d.card(m).turn_placed = t - 1;
}

void Board::decks(int n) {
  for (int p = 0; p < 2; ++p)
    for (int i = 0; i < n; ++i) deck(p, ac::SOLDIER);
}

CardRef scripted(DuelState& d, int side, const Record& script, const std::string& kind, int zone) {
  CardData def = *CardDB::get().get_card(ac::SCRIPT);
  def.kind = kind == "monster" ? Kind::MONSTER : kind == "trap" ? Kind::TRAP : Kind::SPELL;
  def.fx = std::make_shared<const Record>(script);
  script_defs().push_back(std::move(def));
  CardRef c = d._new_card(ac::SCRIPT, side, zone);
  d.card(c).data = &script_defs().back();
  if (zone == Zone::HAND) d.sides[static_cast<size_t>(side)].hand.push_back(c);
  return c;
}
