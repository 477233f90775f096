/*
 * Supplies the chain tests with a made-up card collection and with a duel whose actions run to
 * their end in one call. A global environment writes the card records to a test root before the
 * first test and removes them after the last. Building the records also fills the map from effect
 * id to card id, so cc::of() works only once that set-up has run. Each ChainDuel records its
 * events and the requests made to both sides, answers from queues, and offers searches over what
 * was recorded.
 */
#include "tests/duel/rules/chain/chain_test_env.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "cards/card_data.h"
#include "tests/duel/kit/fx_recording.h"
#include "tests/duel/kit/test_card_root.h"

// Static, because the folder is shared by all tests of the program: SetUp() stores the path and
// TearDown() needs it to remove the folder.
std::string ChainTestEnv::root;

namespace {

// One test card per built-in effect id: kind, spell/trap type or monster frame, and stats.
struct EffectCard {
  // Serves both as the record's effect_id and as the key for cc::of(). It must be unique, since a
  // second row with the same effect would overwrite the id of the first in the map.
  const char* effect;
  const char* kind;
  const char* type;  // spell/trap type, or "effect" for monsters
  // The defaults let most monster rows stop after the type. Spells and traps carry these numbers
  // too, but they never reach their records.
  int level = 4;
  int atk = 1000;
  int def = 1000;
  const char* attribute = "earth";
};

// The position of a row decides its card id: the first becomes 12000001, the second 12000002. A
// row put in the middle shifts all ids after it, so tests should ask cc::of() instead of writing
// an id down.
constexpr EffectCard EFFECT_CARDS[] = {
    {"ritual_summon", "spell", "ritual"},
    {"fusion_summon", "spell", "normal"},
    {"gain_lp_300", "monster", "effect"},
    {"destroy_spelltrap_on_summon", "monster", "effect", 6, 2200, 1500},
    {"gain_lp_500_on_grave", "monster", "effect"},
    {"revive_lv4_on_battle_destroy", "monster", "effect"},
    {"discard_1_draw_1", "monster", "effect"},
    {"immune_to_spells", "monster", "effect", 4, 1200, 1000},
    {"destroy_monster_once_per_turn", "monster", "effect"},
    {"gain_lp_1000", "spell", "normal"},
    {"draw_2", "spell", "normal"},
    {"destroy_atk_1500_or_less", "spell", "normal"},
    {"gain_lp_1000_quick", "spell", "quick_play"},
    {"equip_atk_500", "spell", "equip"},
    {"peek_top_card", "spell", "continuous"},
    {"negate_attack", "trap", "normal"},
    {"destroy_summoned_atk_1500_plus", "trap", "normal"},
    {"negate_spell", "trap", "counter"},
    {"negate_trap", "trap", "counter"},
    {"negate_any", "trap", "counter"},
    {"destroy_all_foe_monsters", "spell", "normal"},
    {"destroy_all_monsters", "spell", "normal"},
    {"burn_500", "spell", "normal"},
    {"destroy_weakest_foe", "spell", "normal"},
    {"destroy_top_def_foe", "spell", "normal"},
    {"discard_sweep_faceup", "spell", "normal"},
    {"both_discard_redraw", "spell", "normal"},
    {"draw_1_foe_gains_lp", "spell", "normal"},
    {"negate_attack_burn", "trap", "normal"},
    {"zorvath", "monster", "effect", 3, 1000, 1000, "dark"},
    {"destroy_all_spelltrap", "spell", "normal"},
    {"revive_any_grave", "spell", "normal"},
    {"draw3_discard2", "spell", "normal"},
    {"destroy_one_spelltrap", "spell", "normal"},
    {"destroy_attackers", "trap", "normal"},
    {"destroy_all_on_summon", "trap", "normal"},
    {"flip_destroy_monster", "monster", "effect", 3, 800, 1000},
    {"flip_recover_spell", "monster", "effect", 3, 800, 1000},
    {"grave_search_weak", "monster", "effect"},
    {"piercing", "monster", "effect", 4, 2000, 0},
    {"summon_draw_1", "monster", "effect"},
    {"summon_burn_500", "monster", "effect"},
    {"hand_guard", "monster", "effect", 3, 500, 500},
    {"bounce_attacker", "monster", "effect", 4, 1000, 2000},
    {"search_weak_monster", "spell", "normal"},
    {"pay_lp_foe_discard", "spell", "normal"},
    {"quick_destroy_spelltrap", "spell", "quick_play"},
    {"destroy_attacker", "trap", "normal"},
    {"mutual_burn_destroy", "trap", "normal"},
    {"negate_monster_effect", "trap", "counter"},
    {"field_fire_up", "spell", "field"},
    {"field_water_up", "spell", "field"},
    {"field_light_up", "spell", "field"},
    {"field_dark_up", "spell", "field"},
    {"field_earth_up", "spell", "field"},
    {"control_turn", "spell", "normal"},
    {"flip_face_down", "spell", "quick_play"},
    {"no_attack_turns", "spell", "normal"},
    {"peace_atk_1500", "spell", "continuous"},
    {"level_attack_lock", "trap", "continuous"},
    {"negate_traps", "monster", "effect"},
    {"negate_spells", "monster", "effect"},
    {"flip_bounce", "monster", "effect", 3, 800, 1000},
    {"recover_monster", "spell", "normal"},
    {"double_attack", "monster", "effect"},
    {"battle_immune", "monster", "effect", 4, 0, 500},
    {"attack_cost_lp", "monster", "effect", 4, 2000, 1000},
    {"equip_atk_def_300", "spell", "equip"},
    {"atk_boost_turn", "spell", "quick_play"},
    {"curse_drain_300", "trap", "continuous"},
};

// The frame tells plain, effect, fusion and ritual monsters apart. Extra keys such as materials or
// a script are added by the caller afterwards.
Record monster_record(const std::string& id, const std::string& name, int level, int atk, int def,
               const std::string& attr, const std::string& frame = "normal") {
  return Record{{"id", id},       {"name", name},      {"kind", "monster"}, {"text", "Monstruo de prueba."},
                {"frame", frame}, {"attribute", attr}, {"race", "warrior"}, {"level", level},
                {"atk", atk},     {"def", def}};
}

// The map lives inside a function so that it is created on first use, whatever the order in which
// static objects are initialised. card_list() fills it and cc::of() reads it.
std::map<std::string, std::string>& ids() {
  static std::map<std::string, std::string> m;
  return m;
}

// Returns the complete collection in three groups: plain monsters, scripted cards and one card per
// effect. It has a side effect, filling ids(), so it's more than a builder of data.
Record card_list() {
  // Made ahead of the list because it needs one more key than monster_record() writes: the two
  // materials of the fusion.
  Record fused = monster_record(cc::FUSED, "Caballero Fundido", 7, 3000, 2500, "earth", "fusion");
  fused["materials"] = Record::array({cc::WARRIOR, cc::WEAK});
  Record list = Record::array({
      monster_record(cc::WARRIOR, "Soldado de Prueba", 4, 1500, 1200, "earth"),
      monster_record(cc::WEAK, "Grumete de Prueba", 3, 1000, 800, "water"),
      monster_record(cc::BIG, "Gigante de Prueba", 6, 2400, 2000, "fire"),
      monster_record(cc::SMALL, "Duende de Prueba", 2, 500, 500, "wind"),
      monster_record(cc::TITAN, "Titán de Prueba", 7, 2800, 2500, "dark"),
      monster_record(cc::WALL, "Muralla de Prueba", 4, 800, 2000, "light"),
      monster_record(cc::LORD, "Señor del Rito", 6, 2600, 2000, "light", "ritual"),
      fused,
      monster_record(cc::ARM_L, "Left Arm of Zorvath", 1, 200, 300, "dark"),
      monster_record(cc::ARM_R, "Right Arm of Zorvath", 1, 200, 300, "dark"),
      monster_record(cc::LEG_L, "Left Leg of Zorvath", 1, 200, 300, "dark"),
      monster_record(cc::LEG_R, "Right Leg of Zorvath", 1, 200, 300, "dark"),
  });
  // Each entry pairs a card id with the script it carries. The key used in the script, "passive",
  // "cont" or "equip", later decides what kind of card is built. The ids are held by pointer, so
  // they must be named constants, not temporaries.
  const std::pair<const std::string*, Record> scripted[] = {
      {&cc::STOPPER_A, Record{{"passive", Record::array({"negspell"})}}},
      {&cc::STOPPER_B, Record{{"passive", Record::array({"negspell"})}}},
      {&cc::COUNTER, Record{{"passive", Record::array({"spellcounter"})}}},
      {&cc::QUOTA, Record{{"cont", Record{{"spellquota", 2}}}}},
      {&cc::ECHO, Record{{"cont", Record{{"on_spell", Record::array({"me", "gain", 300})}}}}},
      {&cc::NOTRAPS, Record{{"cont", Record{{"notraps", true}}}}},
      {&cc::NOQUICK, Record{{"cont", Record{{"noquick", true}}}}},
      {&cc::TOMB, Record{{"cont", Record{{"on_grave", Record::array({"all", 200})}}}}},
      {&cc::EMBER, Record{{"cont", Record{{"backfire", 300}}}}},
      {&cc::RUNE, Record{{"passive", Record::array({Record::array({"spellatk", 400})})}}},
      {&cc::YOKE, Record{{"equip", Record{{"side", "foe"}, {"flags", Record::array({"control"})}}}}},
      {&cc::PLATE, Record{{"equip", Record{{"atk", 300}}}}},
      {&cc::SPURNER, Record{{"passive", Record::array({"equipdestroy"})}}},
  };
  // Matched to the scripts by position alone: the tenth name goes with the tenth script, RUNE. A
  // script added without a name in the same place would shift the names or read past the end of
  // this array. The tests compare log lines with these names.
  const char* const script_names[] = {"Guardián Antimagia", "Centinela Antimagia", "Acumulador Arcano",
                                      "Cuota Mágica",       "Eco Curativo",        "Sello de Trampas",
                                      "Sello Veloz",        "Tumba Hambrienta",    "Brasa Vengativa",
                                      "Espadachín Rúnico",  "Yugo de Mando",       "Coraza Simple",
                                      "Bestia Esquiva"};
  size_t k = 0;
  for (const auto& [id, script] : scripted) {
    // A "passive" script makes a level 4 monster with 1000 ATK and DEF. The rest become spells:
    // "equip" gives an equip spell and any other key a continuous one. QUOTA has only "cont", so
    // it is a continuous spell.
    const bool monster = find_key(script, "passive") != nullptr;
    Record r = monster ? monster_record(*id, script_names[k], 4, 1000, 1000, "earth", "effect")
                       : Record{{"id", *id}, {"name", script_names[k]}, {"kind", "spell"}, {"text", "Carta de prueba."},
                                {"type", find_key(script, "equip") ? "equip" : "continuous"}};
    // Scripted cards share this one effect id; what sets them apart is the script stored beside
    // it.
    r["effect_id"] = "script";
    r["script"] = script;
    list.push_back(r);
    ++k;
  }
  int n = 0;
  for (const EffectCard& e : EFFECT_CARDS) {
    char id[16];
    // Two fixed digits and six padded ones make eight characters, which fit the buffer with their
    // final zero. The counter is raised before use, so numbering starts at 1.
    std::snprintf(id, sizeof id, "12%06d", ++n);
    // Must happen for each row, as this is the only place where an effect gets linked to the id
    // made for it.
    ids()[e.effect] = id;
    const std::string name = std::string("Carta ") + e.effect;
    Record r;
    // Turned into a std::string so that the text is compared; == on two char pointers would
    // compare addresses.
    if (std::string(e.kind) == "monster") {
      r = monster_record(id, name, e.level, e.atk, e.def, e.attribute, "effect");
    } else {
      r = Record{{"id", id}, {"name", name}, {"kind", e.kind}, {"text", "Carta de prueba."}, {"type", e.type}};
    }
    r["effect_id"] = e.effect;
    // A ritual spell has to name the monster it brings out, so this one row gets an extra key
    // pointing to LORD.
    if (std::string(e.effect) == "ritual_summon") r["ritual_id"] = cc::LORD;
    list.push_back(r);
  }
  return list;
}

// The initialiser runs before main(), so the environment is registered before the tests start.
// GoogleTest takes ownership of the object, so it must not be deleted here.
const auto* const ENV = ::testing::AddGlobalTestEnvironment(new ChainTestEnv);

// Plays one side of the duel. It is a free coroutine that takes its arguments by value, so the
// request lives in its own frame. It never awaits anything, which lets a whole action finish
// within a single call.
Task<ChooserAnswer> answer_from(ChainDuel* t, int p, ChooserRequest r) {
  // Noted before an answer is chosen, so that requests() also finds those that fall back to the
  // default pick.
  t->asked[static_cast<size_t>(p)].push_back(r);
  auto& q = t->answers[static_cast<size_t>(p)];
  // With no scripted answer left, the engine's own default decides. A test therefore queues
  // answers only for the choices it cares about, but it must cover the earlier requests of that
  // side too, as the queue doesn't look at the purpose.
  if (q.empty()) co_return t->d._default_pick(r);
  // The answer is moved out before the pop, which destroys the element at the front.
  ChooserAnswer a = std::move(q.front());
  q.pop_front();
  co_return a;
}

}  // namespace

std::string cc::of(const std::string& effect) {
  auto it = ids().find(effect);
  // An unknown effect marks the test as failed but does not stop it, so the next line must still
  // avoid reading through the end iterator.
  EXPECT_NE(it, ids().end()) << "no test card for " << effect;
  return it == ids().end() ? std::string() : it->second;
}

const std::vector<std::string>& cc::effects() {
  // Built once from the table, in its order. It doesn't depend on the map of ids, so it can be
  // used even before SetUp().
  static const std::vector<std::string> all = [] {
    std::vector<std::string> out;
    for (const EffectCard& e : EFFECT_CARDS) out.push_back(e.effect);
    return out;
  }();
  return all;
}

// card_list() is evaluated here, which is also the moment when the map behind cc::of() gets its
// entries.
void ChainTestEnv::SetUp() { root = TestCardRoot::install("chain", card_list()); }

void ChainTestEnv::TearDown() { TestCardRoot::remove(root); }

// Starts in the first main phase of side 0, so a test can activate cards at once without stepping
// through the turn. The recorder holds the address of events and the choosers hold this, so a
// ChainDuel must stay where it was built and not be copied or moved.
ChainDuel::ChainDuel() {
  d.turn = 3;
  d.turn_player = 0;
  d.first_player = 1;
  d.phase = Phase::MAIN1;
  for (int p = 0; p < 2; ++p)
    for (int i = 0; i < 10; ++i) deck_top(p, i % 2 ? cc::WARRIOR : cc::WALL);
  // Connected after the decks are filled, so the list begins with what the test itself sets off.
  record_events(d, &events);
  for (int p = 0; p < 2; ++p)
    d.chooser[static_cast<size_t>(p)] = [this, p](DuelState&, ChooserRequest r) {
      return answer_from(this, p, std::move(r));
    };
}

CardRef ChainDuel::hand(int p, const std::string& id) { return _board.hand(p, id); }

CardRef ChainDuel::deck_top(int p, const std::string& id) { return _board.deck(p, id); }

CardRef ChainDuel::grave(int p, const std::string& id) { return _board.grave(p, id); }

CardRef ChainDuel::extra(int p, const std::string& id) { return _board.extra(p, id); }

CardRef ChainDuel::mon(int p, const std::string& id, bool face_up, bool defense) {
  return _board.monster(p, id, face_up, defense);
}

CardRef ChainDuel::st(int p, const std::string& id, bool face_up) { return _board.spell(p, id, face_up); }

// Nothing here drives the task: it must already be finished when it arrives, which holds as long
// as every choice is answered without waiting. result() is read only when the task is done;
// otherwise the test fails and gets a marker text back.
std::string ChainDuel::run(Task<std::string> t) {
  EXPECT_TRUE(t.done()) << "the action suspended";
  return t.done() ? t.result() : std::string("(suspended)");
}

void ChainDuel::run(Task<void> t) { EXPECT_TRUE(t.done()) << "the step suspended"; }

// Looks for the text anywhere inside a line, so a test may give only part of it. A negative check
// with a short text is therefore stricter than one with a full line.
bool ChainDuel::logged(const std::string& text) const {
  return std::any_of(d.log_lines.begin(), d.log_lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

std::vector<std::string> ChainDuel::kinds() const { return event_kinds(events, true); }

// Checks for a subsequence, not for neighbours: other events may lie between the wanted ones. For
// equip, position, chain_end the list {"equip", "chain_end"} is in order, but {"chain_end",
// "equip"} stops at i = 1 and fails. An empty list always passes.
bool ChainDuel::in_order(const std::vector<std::string>& want) const {
  size_t i = 0;
  for (const FxEvent& e : events)
    if (i < want.size() && e.kind == want[i]) ++i;
  return i == want.size();
}

std::vector<FxEvent> ChainDuel::of(const std::string& kind) const { return events_of(events, kind); }

// Returns copies in the order in which the side was asked. An empty result means that the side
// never got such a choice, which the lock tests rely on.
std::vector<ChooserRequest> ChainDuel::requests(int p, const std::string& purpose) const {
  std::vector<ChooserRequest> out;
  for (const ChooserRequest& r : asked[static_cast<size_t>(p)])
    if (r.purpose == purpose) out.push_back(r);
  return out;
}

// Steps through the remaining phases and then begins the next turn. The loop also ends once a
// winner is set, since a decided duel need not reach the end phase.
void ChainDuel::pass_turn() {
  while (d.phase != Phase::END && d.winner < 0) run(d.next_phase());
  run(d.begin_turn());
}
