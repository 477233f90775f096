#include "tests/duel/rules/duel_test_env.h"

#include <cstdio>

#include "cards/card_data.h"

std::string DuelTestEnv::root;

namespace {

Record mon(const std::string& id, const std::string& name, int level, int atk, int def,
           const std::string& attr = "earth", const std::string& frame = "normal", const std::string& effect = "") {
  Record r{{"id", id},       {"name", name},     {"kind", "monster"}, {"text", "Un monstruo de prueba."},
           {"frame", frame}, {"attribute", attr}, {"race", "warrior"}, {"level", level},
           {"atk", atk},     {"def", def}};
  if (!effect.empty()) r["effect_id"] = effect;
  return r;
}

Record st(const std::string& id, const std::string& name, const std::string& kind, const std::string& type,
          const std::string& effect = "") {
  Record r{{"id", id}, {"name", name}, {"kind", kind}, {"text", "Una carta de prueba."}, {"type", type}};
  if (!effect.empty()) r["effect_id"] = effect;
  return r;
}

Record card_list() {
  Record fusion = mon(tc::FUSION, "Test Fused Knight", 7, 3000, 2500, "earth", "fusion");
  fusion["materials"] = Record::array({tc::WARRIOR, tc::WALL});
  return Record::array({
      mon(tc::WARRIOR, "Test Warrior", 4, 1500, 1200),
      mon(tc::TWIN, "Test Twin", 4, 1500, 1000, "dark"),
      mon(tc::WALL, "Test Wall", 3, 1200, 1500),
      mon(tc::GIANT, "Test Giant", 6, 2400, 2000, "fire"),
      mon(tc::TITAN, "Test Titan", 8, 2800, 2500, "dark"),
      mon(tc::PIERCER, "Test Piercer", 4, 2000, 0, "earth", "effect", "piercing"),
      mon(tc::SMALL, "Test Sprite", 2, 500, 500, "water"),
      mon(tc::RITUAL, "Test Ritual Lord", 6, 2600, 2000, "light", "ritual"),
      fusion,
      mon(tc::DOUBLE, "Test Twinblade", 4, 1000, 1000, "wind", "effect", "double_attack"),
      mon(tc::BURNER, "Test Burner", 4, 1000, 1000, "fire", "effect", "summon_burn_500"),
      mon(tc::DRAWER, "Test Scholar", 4, 1000, 1000, "light", "effect", "summon_draw_1"),
      mon(tc::IMMUNE, "Test Golem", 4, 0, 500, "earth", "effect", "battle_immune"),
      mon(tc::FLIPPER, "Test Trickster", 3, 800, 1000, "dark", "effect", "flip_destroy_monster"),
      mon(tc::ZERO, "Test Nobody", 1, 0, 0),
      st(tc::FIRE_FIELD, "Test Volcano", "spell", "field", "field_fire_up"),
      st(tc::SPELL, "Test Spell", "spell", "normal"),
      st(tc::TRAP, "Test Trap", "trap", "normal"),
      mon(tc::ZORVATH, "Zorvath the Sealed", 3, 1000, 1000, "dark", "effect", "zorvath"),
      mon(tc::PIECES[0], "Left Arm of Zorvath", 1, 200, 300, "dark"),
      mon(tc::PIECES[1], "Right Arm of Zorvath", 1, 200, 300, "dark"),
      mon(tc::PIECES[2], "Left Leg of Zorvath", 1, 200, 300, "dark"),
      mon(tc::PIECES[3], "Right Leg of Zorvath", 1, 200, 300, "dark"),
  });
}

void write_file(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

}  // namespace

void DuelTestEnv::SetUp() {
  char tmpl[] = "/tmp/orvande-rules-XXXXXX";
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

void DuelTestEnv::TearDown() {
  CardDB::install(nullptr);
  Files::remove_tree(root);
}

namespace {
const auto* const ENV = ::testing::AddGlobalTestEnvironment(new DuelTestEnv);
}

DeckData vanilla_deck() {
  DeckData d;
  for (const std::string& id : {tc::WARRIOR, tc::TWIN, tc::WALL, tc::SMALL})
    for (int i = 0; i < 10; ++i) d.main.push_back(id);
  return d;
}

namespace {

Task<void> record_event(std::vector<FxEvent>* out, FxEvent e) {
  out->push_back(std::move(e));
  co_return;
}

Task<ChooserAnswer> answer_from(ScriptedChooser* self, const DuelState* d, ChooserRequest r) {
  self->asked.push_back(r);
  if (self->answers.empty()) co_return d->_default_pick(r);
  ChooserAnswer a = std::move(self->answers.front());
  self->answers.erase(self->answers.begin());
  co_return a;
}

}  // namespace

void Recorder::attach(DuelState& d) {
  d.fx = [this](const DuelState&, FxEvent e) { return record_event(&events, std::move(e)); };
}

std::vector<std::string> Recorder::kinds() const {
  std::vector<std::string> out;
  for (const FxEvent& e : events) out.push_back(e.kind);
  return out;
}

std::vector<std::string> Recorder::kinds_no_log() const {
  std::vector<std::string> out;
  for (const FxEvent& e : events)
    if (e.kind != "log") out.push_back(e.kind);
  return out;
}

std::vector<FxEvent> Recorder::of(const std::string& kind) const {
  std::vector<FxEvent> out;
  for (const FxEvent& e : events)
    if (e.kind == kind) out.push_back(e);
  return out;
}

void ScriptedChooser::attach(DuelState& d, int p) {
  d.chooser[static_cast<size_t>(p)] = [this](DuelState& s, ChooserRequest r) {
    return answer_from(this, &s, std::move(r));
  };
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

CardRef Board::monster(int p, const std::string& id, bool face_up, bool defense, int slot) {
  CardRef c = _d._new_card(id, p, Zone::NONE);
  _d._place_monster(c, slot >= 0 ? slot : _d.free_monster_slot(p), face_up, defense || !face_up);
  _d.card(c).turn_placed = _d.turn - 1;  // placed on an earlier turn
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
    for (int i = 0; i < n; ++i) deck(p, tc::WARRIOR);
}
