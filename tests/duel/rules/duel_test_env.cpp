/*
 * Installs a small fixed card set under a temporary root for the whole test program, and supplies
 * the plain deck, event recorder and queued chooser that the rules tests use. A global googletest
 * environment does the installing before the first test and the removal after the last, with the
 * root path passing between the two through one static string. Recorder and ScriptedChooser hook
 * into a duel by attach(), which has to come before the steps they are meant to observe or answer.
 */
#include "tests/duel/rules/duel_test_env.h"

#include "cards/card_data.h"
#include "tests/duel/kit/fx_recording.h"
#include "tests/duel/kit/test_card_root.h"

std::string DuelTestEnv::root;

namespace {

Record mon(const std::string& id, const std::string& name, int level, int atk, int def,
           const std::string& attr = "earth", const std::string& frame = "normal", const std::string& effect = "") {
  Record r{{"id", id},       {"name", name},     {"kind", "monster"}, {"text", "Un monstruo de prueba."},
           {"frame", frame}, {"attribute", attr}, {"race", "warrior"}, {"level", level},
           {"atk", atk},     {"def", def}};
  // The key is left out for a card without an effect, so a vanilla record carries no effect_id
  // instead of an empty one.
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
  // mon() has no parameter for materials, so they are added by id to the finished record before it
  // joins the list.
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
      st(tc::EQUIP, "Test Blade", "spell", "equip", "equip_atk_500"),
      st(tc::TRAP, "Test Trap", "trap", "normal"),
      mon(tc::ZORVATH, "Zorvath the Sealed", 3, 1000, 1000, "dark", "effect", "zorvath"),
      mon(tc::PIECES[0], "Left Arm of Zorvath", 1, 200, 300, "dark"),
      mon(tc::PIECES[1], "Right Arm of Zorvath", 1, 200, 300, "dark"),
      mon(tc::PIECES[2], "Left Leg of Zorvath", 1, 200, 300, "dark"),
      mon(tc::PIECES[3], "Right Leg of Zorvath", 1, 200, 300, "dark"),
  });
}

}  // namespace

void DuelTestEnv::SetUp() { root = TestCardRoot::install("rules", card_list()); }

void DuelTestEnv::TearDown() { TestCardRoot::remove(root); }

namespace {
// The registration happens during static initialisation, ahead of the test run. Googletest owns
// the pointer and deletes it, so no code here may do so. The card list itself is built later, in
// SetUp, when the tc ids already hold their values.
const auto* const ENV = ::testing::AddGlobalTestEnvironment(new DuelTestEnv);
}

DeckData vanilla_deck() {
  DeckData d;
  // The ids go in as blocks, unshuffled: entries 0 to 9 are WARRIOR, 10 to 19 TWIN, 20 to 29 WALL
  // and 30 to 39 SMALL.
  for (const std::string& id : {tc::WARRIOR, tc::TWIN, tc::WALL, tc::SMALL})
    for (int i = 0; i < 10; ++i) d.main.push_back(id);
  return d;
}

namespace {

// A free coroutine keeps its parameters in its own frame, so the pointers and the request outlive
// the lambda call that started it.
Task<ChooserAnswer> answer_from(ScriptedChooser* self, const DuelState* d, ChooserRequest r) {
  // Recorded before the queue is looked at, so requests settled by the default pick are listed
  // too.
  self->asked.push_back(r);
  if (self->answers.empty()) co_return d->_default_pick(r);
  // Moved out first, because erase() destroys or overwrites the front element.
  ChooserAnswer a = std::move(self->answers.front());
  self->answers.erase(self->answers.begin());
  co_return a;
}

}  // namespace

void Recorder::attach(DuelState& d) {
  record_events(d, &events);
}

std::vector<std::string> Recorder::kinds() const { return event_kinds(events, false); }

std::vector<std::string> Recorder::kinds_no_log() const { return event_kinds(events, true); }

std::vector<FxEvent> Recorder::of(const std::string& kind) const { return events_of(events, kind); }

void ScriptedChooser::attach(DuelState& d, int p) {
  // The hook captures this, so the chooser must stay at the same address for as long as the duel
  // may ask it.
  d.chooser[static_cast<size_t>(p)] = [this](DuelState& s, ChooserRequest r) {
    return answer_from(this, &s, std::move(r));
  };
}
