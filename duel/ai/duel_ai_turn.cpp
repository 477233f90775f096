// Turn play of the rule-based player: the order of a turn, one main-phase action at a
// time, the spell priorities, the activation rule of each built-in effect and the summon.
#include <algorithm>

#include "cards/card_data.h"
#include "duel/ai/ai_script_bridge.h"
#include "duel/ai/ai_wish.h"
#include "duel/ai/duel_ai.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/field_boost.h"

namespace {

// Passed to _lapse before each main-phase action except the first of the turn; a true answer ends
// that main phase.
constexpr double MAIN_LAPSE = 0.12;
// Least gain, in _value points, for which monsters are tributed: a monster worth 2000 paid for
// with one worth 1800 gains 200 and is passed over.
constexpr double TRIBUTE_GAIN_MIN = 300;

// Effects tried in the first pass of _spells, so a card drawn or searched is already in hand when
// the later choices are made.
constexpr std::string_view PRIORITY_0[] = {"draw_2", "draw3_discard2", "search_weak_monster", "draw_1_foe_gains_lp",
                                           "peek_top_card"};
// Effects left for the last pass of _spells, which is skipped altogether while _summon_first
// holds.
constexpr std::string_view PRIORITY_2[] = {"equip_atk_500", "equip_atk_def_300", "atk_boost_turn", "field_fire_up",
                                           "field_water_up", "field_light_up", "field_dark_up", "field_earth_up"};
constexpr std::string_view FACEUP_TRIGGERS[] = {"summon", "tsummon", "ign", "endphase", "standby"};

template <size_t N>
bool among(const std::string_view (&list)[N], std::string_view v) {
  return std::find(std::begin(list), std::end(list), v) != std::end(list);
}

int count_if_cards(const DuelState& d, const std::vector<CardRef>& cards, auto pred) {
  int n = 0;
  for (CardRef c : cards) n += pred(d.card(c)) ? 1 : 0;
  return n;
}

}  // namespace

// The action count spans both main phases, so it is zeroed only here. A phase can end with the
// duel won or the turn passed on, hence the check before each next_phase: without it the phase of
// a turn that is no longer ours would be advanced.
Task<void> DuelAI::play_turn(DuelState& d) {
  _acts = 0;
  co_await _main_phase(d);
  if (d.winner >= 0 || d.turn_player != player) co_return;
  co_await d.next_phase();
  co_await _battle_phase(d);
  if (d.winner >= 0 || d.turn_player != player) co_return;
  co_await d.next_phase();
  co_await _main_phase(d);
  if (d.winner < 0 && d.turn_player == player) co_await _defensive_positions(d);
}

// Each round performs at most one action, and MAIN_LIMIT stops the loop even if actions keep
// succeeding. The limit counts per main phase, unlike _acts.
Task<void> DuelAI::_main_phase(DuelState& d) {
  for (int i = 0; i < MAIN_LIMIT && d.winner < 0 && d.turn_player == player; ++i)
    if (!co_await _main_action(d)) break;
}

Task<void> DuelAI::_battle_phase(DuelState& d) {
  for (int i = 0; i < ATTACK_LIMIT && d.winner < 0; ++i)
    if (!co_await _attack_once(d)) break;
}

// Tries the kinds of action in a fixed order and returns after the first that succeeds, so the
// next call starts again from the ignitions with the changed board. False ends the main phase.
Task<bool> DuelAI::_main_action(DuelState& d) {
  // Because _acts is already above 0 in the second main phase, a lapse can end that phase before
  // it does anything.
  if (_acts > 0 && _lapse(MAIN_LAPSE)) co_return false;
  ++_acts;
  if (co_await _ignitions(d)) co_return true;
  if (co_await _spells(d)) co_return true;
  if (co_await _positions(d)) co_return true;
  if (co_await _unions_and_rules(d)) co_return true;
  if (!d.sides[static_cast<size_t>(player)].normal_summoned) {
    // -1 means there was nothing to summon, and play goes on to setting cards. 0 means the chosen
    // summon was refused: the phase ends there instead of choosing the same monster again.
    const int summoned = co_await _summon(d);
    if (summoned >= 0) co_return summoned > 0;
  }
  co_return co_await _set_spelltraps(d);
}

// Goes through the field first, then hand monsters whose script has "fromhand". The rules calls
// answer with an error text, and an empty one means yes. A refused activation just moves on to the
// next card.
Task<bool> DuelAI::_ignitions(DuelState& d) {
  const Half& h = d.sides[static_cast<size_t>(player)];
  std::vector<CardRef> field = d.monsters_of(player);
  for (CardRef c : d.spelltraps_of(player)) field.push_back(c);
  for (CardRef c : field) {
    if (d.winner >= 0) co_return false;
    if (!d.can_ignite(c).empty()) continue;
    const DuelCard& card = d.card(c);
    bool want = true;
    // Needs three cards in hand and at least seven in the deck. An unscripted card with another
    // effect stays wanted, and a scripted one is left to AiWish.
    if (card.has_effect("discard_1_draw_1")) want = h.hand.size() >= 3 && h.deck.size() > 6;
    else if (card.scripted()) want = AiWish::ai_wants(d, player, c);
    if (!want) continue;
    std::string err = co_await d.activate_ignition(c);
    if (err.empty()) co_return true;
  }
  // Copied because an activation may change the hand while this loop is still walking it.
  const std::vector<CardRef> hand = h.hand;
  for (CardRef c : hand) {
    if (d.winner >= 0) co_return false;
    const DuelCard& card = d.card(c);
    if (!card.is_monster() || !card.scripted() || !AiScriptBridge::has_cont(d, c, "fromhand")) continue;
    if (!d.can_ignite(c).empty() || !AiWish::ai_wants(d, player, c)) continue;
    std::string err = co_await d.activate_ignition(c);
    if (err.empty()) co_return true;
  }
  co_return false;
}

// True while our side has no monster but could summon one without tribute. _spells then holds back
// equips and boosts; once the monster is out this turns false and the next action can use them.
bool DuelAI::_summon_first(const DuelState& d) const {
  const Half& h = d.sides[static_cast<size_t>(player)];
  if (h.normal_summoned || !d.monsters_of(player).empty()) return false;
  for (CardRef m : h.hand)
    if (d.card(m).is_monster() && d.tributes_needed(m) == 0 && d.can_normal_summon(m, false).empty()) return true;
  return false;
}

Task<bool> DuelAI::_spells(DuelState& d) {
  const Half& h = d.sides[static_cast<size_t>(player)];
  // Set cards compete with the hand on equal terms, including a face-down card in the field zone.
  std::vector<CardRef> cands = h.hand;
  for (CardRef c : h.spells)
    if (c && !d.card(c).face_up) cands.push_back(c);
  if (h.field && !d.card(h.field).face_up) cands.push_back(h.field);
  const bool summon_first = _summon_first(d);
  // Three passes over the same list, so priority beats position: with burn_500 first in hand and
  // draw_2 last, draw_2 is activated in pass 0 and burn_500 waits for pass 1.
  for (int prio = 0; prio <= 2; ++prio) {
    if (prio == 2 && summon_first) break;
    for (CardRef c : cands) {
      if (d.winner >= 0) co_return false;
      const DuelCard& card = d.card(c);
      if (card.is_monster() || _spell_priority(d, c) != prio) continue;
      // A card owned by the other side is passed over even when it is among our candidates. The
      // rules are asked before the wish, so _wants_to_activate may assume a legal activation.
      if (card.owner != player || !d.can_activate(c).empty() || !_wants_to_activate(d, c)) continue;
      std::string err = co_await d.activate(c);
      if (err.empty()) co_return true;
    }
  }
  co_return false;
}

// Two sweeps: the first turns up flip monsters whose effect is worth having now, the second brings
// monsters into attack position. Only one monster changes per call.
Task<bool> DuelAI::_positions(DuelState& d) {
  for (CardRef m : d.monsters_of(player)) {
    if (d.winner >= 0) co_return false;
    const DuelCard& c = d.card(m);
    // A monster placed this turn is left alone, as is one the rules do not let move.
    if (c.face_up || !_is_flip(d, m) || c.turn_placed == d.turn || !d.can_change_position(m).empty()) continue;
    if (!_flip_worth(d, m)) continue;
    std::string err = co_await d.change_position(m);
    if (err.empty()) co_return true;
  }
  // The switch to attack is not considered on the first turn of the duel; the flips above are.
  if (d.turn == 1) co_return false;
  const int top = _best_opp_atk(d);
  const int lp = d.sides[static_cast<size_t>(player)].lp;
  for (CardRef m : d.monsters_of(player)) {
    if (d.winner >= 0) co_return false;
    const DuelCard& c = d.card(m);
    // Skips monsters already in face-up attack position.
    if ((c.face_up && !c.defense) || !d.can_change_position(m).empty()) continue;
    const int atk = d.atk_of(m);
    // From 1000 ATK up, a monster turns to attack if it beats the best foe ATK, or if our LP
    // exceed twice that ATK and it has a good attack. Against a top of 1800, 1900 ATK is enough by
    // itself, while 1500 ATK needs more than 3600 LP and a target.
    if (atk < 1000 || !(atk > top || lp > 2 * top) || !(atk > top || _has_good_attack(d, m))) continue;
    std::string err = co_await d.change_position(m);
    if (err.empty()) co_return true;
  }
  co_return false;
}

// Union monsters on the field come first, then monsters in hand that can be summoned by a rule of
// their own.
Task<bool> DuelAI::_unions_and_rules(DuelState& d) {
  for (CardRef m : d.monsters_of(player)) {
    if (d.winner >= 0) co_return false;
    if (d.union_of(m).empty() || !d.can_union_equip(m).empty()) continue;
    const Record& script = AiScriptBridge::script(d, m);
    const Record* equip = find_key(script, "equip");
    const bool boosts = equip && equip->is_object() && get_int(*equip, "atk", 0, -999999, 999999) > 0;
    // A union stays unattached unless its script raises ATK through "equip" or has a "trig".
    if (!boosts && !find_key(script, "trig")) continue;
    std::string err = co_await d.union_equip(m);
    if (err.empty()) co_return true;
  }
  const std::vector<CardRef> hand = d.sides[static_cast<size_t>(player)].hand;
  for (CardRef c : hand) {
    if (d.winner >= 0) co_return false;
    if (!d.card(c).is_monster() || d.ssrule_of(c).empty() || !d.can_rule_summon(c).empty()) continue;
    std::string err = co_await d.rule_summon(c);
    if (err.empty()) co_return true;
  }
  co_return false;
}

// Adds up our monsters in _sort_by_value order until the tributes are met. One monster may count
// for several: if two are needed and the first counts as two, only its value is paid. The floor of
// 1 makes every monster count. With too few monsters the sum covers them all.
double DuelAI::_tribute_cost(const DuelState& d, CardRef m) const {
  const int n = d.tributes_needed(m);
  double cost = 0;
  int counted = 0;
  for (CardRef t : _sort_by_value(d, d.monsters_of(player))) {
    if (counted >= n) break;
    cost += _value(d, t);
    counted += std::max(1, d.trib_value(t, m));
  }
  return cost;
}

// Decides between Set and face-up attack for a monster about to be summoned; one that costs
// tributes always goes face up.
bool DuelAI::_set_face_down(const DuelState& d, CardRef m, int n) const {
  if (n > 0) return false;
  const int atk = d.atk_of(m);
  // Set if a stronger foe monster exists and no face-up effect is lost, or if it is a flip monster
  // under 1800 ATK: one with 1500 is Set even against an empty field.
  if ((_best_opp_atk(d) > atk && _better_defended(d, m)) || (_is_flip(d, m) && atk < 1800)) return true;
  if (d.monsters_of(foe()).empty()) return false;
  const int lp = d.sides[static_cast<size_t>(player)].lp;
  const int def = d.def_of(m);
  std::vector<Blocker> as_atk{Blocker{atk, def, false}}, as_def{Blocker{atk, def, true}};
  // Last reason to Set: as an attacker it would leave an exposure of at least our LP, in defence
  // less than that. At 2000 LP, 2300 against 0 means Set; 2300 against 2100 does not, since hiding
  // it would not help.
  return _exposure(d, {}, {}, as_atk) >= lp && _exposure(d, {}, {}, as_def) < lp;
}

// Picks the hand monster with the highest gain and returns 1 for done, 0 for refused and -1 for no
// candidate. On equal gain the earlier card in hand stays chosen.
Task<int> DuelAI::_summon(DuelState& d) {
  const int top = _best_opp_atk(d);
  double best = -99999;
  CardRef choice = NO_CARD;
  bool set_down = false;
  for (CardRef m : d.sides[static_cast<size_t>(player)].hand) {
    if (!d.card(m).is_monster() || !d.can_normal_summon(m, false).empty()) continue;
    const int n = d.tributes_needed(m);
    // With tributes the gain is net: a monster worth 2400 for a tribute worth 1000 gains 1400 and
    // loses to a tribute-free one worth 1500.
    const double gain = _value(d, m) - (n > 0 ? _tribute_cost(d, m) : 0.0);
    if (n > 0 && (gain < TRIBUTE_GAIN_MIN || _bad_tribute(d, m) || (top > d.atk_of(m) && _better_defended(d, m))))
      continue;
    if (gain > best) {
      best = gain;
      choice = m;
      // Only a Set the rules allow (a monster may forbid being Set): online a refused move counts.
      set_down = _set_face_down(d, m, n) && d.can_normal_summon(m, true).empty();
    }
  }
  if (!choice) co_return -1;
  std::string err = co_await d.normal_summon(choice, set_down);
  co_return err.empty() ? 1 : 0;
}

// Comes last in _main_action and sets one card per call, so the more urgent actions are tried
// again between two Sets.
Task<bool> DuelAI::_set_spelltraps(DuelState& d) {
  const std::vector<CardRef> hand = d.sides[static_cast<size_t>(player)].hand;
  for (CardRef c : hand) {
    if (d.winner >= 0) co_return false;
    const DuelCard& card = d.card(c);
    if (card.is_monster() || !d.can_set_spelltrap(c).empty()) continue;
    const bool quick = card.is_spell() && card.data->spell_trap_type == SpellTrapType::QUICK_PLAY;
    // Traps are set whenever allowed. A quick-play spell is set only while more than three cards
    // are in hand, counted now and not from the copy.
    if (!card.is_trap() && !(quick && d.sides[static_cast<size_t>(player)].hand.size() > 3)) continue;
    std::string err = co_await d.set_spelltrap(c);
    if (err.empty()) co_return true;
  }
  co_return false;
}

// Compares ATK with the first n monsters in value order, the order _tribute_cost pays in. A
// tribute of level 5 or more demands 800 more ATK than it has, otherwise 500 more than the
// strongest: giving up 1600 ATK takes 2400 at level 5 but 2100 at level 4. Without own monsters
// nothing is bad.
bool DuelAI::_bad_tribute(const DuelState& d, CardRef m) const {
  const int n = d.tributes_needed(m);
  if (n <= 0) return false;
  const int atk = d.atk_of(m);
  std::vector<CardRef> own = _sort_by_value(d, d.monsters_of(player));
  own.resize(std::min(own.size(), static_cast<size_t>(n)));
  int top = 0;
  for (CardRef t : own) {
    const int t_atk = d.atk_of(t);
    if (d.card(t).data->level >= 5 && atk < t_atk + 800) return true;
    top = std::max(top, t_atk);
  }
  return !own.empty() && atk < top + 500;
}

// True for a field spell as soon as our field zone holds a card, even if that card is c itself.
bool DuelAI::_redundant_field(const DuelState& d, CardRef c) const {
  const DuelCard& card = d.card(c);
  return card.is_spell() && card.data->spell_trap_type == SpellTrapType::FIELD &&
         d.sides[static_cast<size_t>(player)].field != NO_CARD;
}

// Lower goes first. In a script "equip" or "aura" is checked before the operations, so a card with
// an aura that also draws still waits for pass 2; otherwise one "draw" or "excavate" anywhere in
// "ops" gives 0.
int DuelAI::_spell_priority(const DuelState& d, CardRef c) {
  const DuelCard& card = d.card(c);
  if (card.scripted()) {
    const Record& s = AiScriptBridge::script(d, c);
    if (find_key(s, "equip") || find_key(s, "aura")) return 2;
    const Record* ops = find_key(s, "ops");
    if (ops && ops->is_array())
      for (const Record& op : *ops)
        if (op.is_array() && !op.empty() && op[0].is_string() && (op[0] == "draw" || op[0] == "excavate")) return 0;
    return 1;
  }
  if (among(PRIORITY_0, card.effect())) return 0;
  if (among(PRIORITY_2, card.effect())) return 2;
  return 1;
}

// Does not look at DEF: it says only that lying face down would not waste an effect that works on
// being summoned or while face up.
bool DuelAI::_better_defended(const DuelState& d, CardRef m) {
  const DuelCard& c = d.card(m);
  if (c.effect().starts_with("summon_")) return false;
  if (c.scripted())
    for (const std::string& t : AiScriptBridge::trigs(d, m))
      if (among(FACEUP_TRIGGERS, t)) return false;
  return true;
}

bool DuelAI::_is_flip(const DuelState& d, CardRef m) {
  const DuelCard& c = d.card(m);
  if (c.effect().starts_with("flip")) return true;
  if (!c.scripted()) return false;
  const std::vector<std::string> t = AiScriptBridge::trigs(d, m);
  return std::find(t.begin(), t.end(), "flip") != t.end();
}

// A scripted flip must be both possible and wanted under the "flip" trigger. Built-in removal
// needs a foe monster as target, spell recovery is always worth it, and a built-in flip effect not
// named here leaves the monster face down.
bool DuelAI::_flip_worth(DuelState& d, CardRef m) const {
  const DuelCard& c = d.card(m);
  if (c.scripted()) {
    TriggerContext ctx;
    ctx.trig = "flip";
    return DuelScript::can_do(d, m, ctx).empty() && AiWish::ai_wants(d, player, m, ctx);
  }
  if (c.has_effect("flip_destroy_monster") || c.has_effect("flip_bounce")) return !d.monsters_of(foe()).empty();
  return c.has_effect("flip_recover_spell");
}

// 0 for an empty foe field, so any monster that passes the 1000 ATK floor in _positions counts as
// stronger.
int DuelAI::_best_opp_atk(const DuelState& d) const {
  int top = 0;
  for (CardRef m : d.monsters_of(foe())) top = std::max(top, d.atk_of(m));
  return top;
}

// An own field card is not replaced by another one, but c may be the set field card itself, hence
// the comparison with c.
bool DuelAI::_wants_to_activate(DuelState& d, CardRef c) const {
  const DuelCard& card = d.card(c);
  if (card.is_spell() && card.data->spell_trap_type == SpellTrapType::FIELD &&
      d.sides[static_cast<size_t>(player)].field != NO_CARD && d.sides[static_cast<size_t>(player)].field != c)
    return false;
  if (card.scripted()) return AiWish::ai_wants(d, player, c);
  if (card.has_effect("ritual_summon")) return true;
  return _builtin_wanted(d, c);
}

// One rule per built-in effect, judged from the current board only. An effect without a rule falls
// through to false and is not activated.
bool DuelAI::_builtin_wanted(const DuelState& d, CardRef c) const {
  const DuelCard& card = d.card(c);
  const std::string& e = card.effect();
  const Half& me = d.sides[static_cast<size_t>(player)];
  const Half& op = d.sides[static_cast<size_t>(foe())];
  const int deck = static_cast<int>(me.deck.size()), hand = static_cast<int>(me.hand.size());
  const std::vector<CardRef> mine = d.monsters_of(player), theirs = d.monsters_of(foe());
  std::vector<CardRef> foe_up;
  for (CardRef m : theirs)
    if (d.card(m).face_up) foe_up.push_back(m);
  auto top_atk = [&](const std::vector<CardRef>& v) {
    int t = 0;
    for (CardRef m : v) t = std::max(t, d.atk_of(m));
    return t;
  };
  auto sum_atk = [&](const std::vector<CardRef>& v) {
    int t = 0;
    for (CardRef m : v) t += d.atk_of(m);
    return t;
  };
  const bool st_free = d.free_spell_slot(player) >= 0;
  if (e == "gain_lp_1000") return me.lp <= 7000;
  // Keeps cards in reserve: if card.value(2) gives 2, the deck needs at least 6 cards.
  if (e == "draw_2") return deck >= 4 + card.value(2) && hand <= 5;
  if (e == "equip_atk_500" || e == "equip_atk_def_300")
    return count_if_cards(d, mine, [](const DuelCard& m) { return m.face_up; }) > 0;
  if (e == "atk_boost_turn") {
    if (d.turn <= 1) return false;
    const int boost = card.value(700);
    for (CardRef m : mine) {
      const DuelCard& mc = d.card(m);
      // Only monsters that can still attack profit: face up, in attack position and not yet used.
      if (!mc.face_up || mc.defense || mc.attacked) continue;
      const int a = d.atk_of(m);
      for (CardRef f : foe_up) {
        const int bar = d.card(f).defense ? d.def_of(f) : d.atk_of(f);
        // Wanted only when the boost turns a fight around: with 700, 1500 ATK against 1800 becomes
        // 2200 and wins, while 1900 ATK wins already and gives no reason.
        if (a <= bar && a + boost > bar) return true;
      }
    }
    return false;
  }
  // Own monsters of the favoured attribute add points and those of the weakened one subtract; the
  // foe's count the other way round. A balance of 0 is not enough.
  for (const FieldBoost& f : FIELD_BOOSTS) {
    if (e != f.effect) continue;
    auto score = [&](const std::vector<CardRef>& v) {
      int s = 0;
      for (CardRef m : v) {
        const Attribute a = d.card(m).data->attribute;
        s += a == f.up ? FieldBoost::UP : a == f.down ? -FieldBoost::DOWN : 0;
      }
      return s;
    };
    return score(mine) - score(theirs) > 0;
  }
  if (e == "peek_top_card") return deck > 3 && st_free;
  if (e == "gain_lp_1000_quick") return me.lp <= 6000;
  if (e == "destroy_atk_1500_or_less") {
    const int bar = card.value(1500);
    for (CardRef m : theirs)
      if (d.atk_of(m) <= bar && !d.is_spell_immune(m)) return true;
    return false;
  }
  if (e == "fusion_summon" || e == "burn_500") return true;
  if (e == "destroy_all_foe_monsters") return theirs.size() >= 2 || (theirs.size() == 1 && mine.empty());
  // The foe must lose over 500 ATK more than we do: 3000 against 2400 is worth it, 3000 against
  // 2500 is not.
  if (e == "destroy_all_monsters") return sum_atk(theirs) > sum_atk(mine) + 500;
  if (e == "destroy_weakest_foe" || e == "destroy_top_def_foe") return !foe_up.empty();
  if (e == "discard_sweep_faceup") return foe_up.size() >= 2 || (foe_up.size() == 1 && mine.empty());
  if (e == "both_discard_redraw") return hand <= 2 && op.hand.size() >= 4;
  if (e == "draw_1_foe_gains_lp") return deck >= 6 && op.lp > 2000;
  if (e == "destroy_all_spelltrap") {
    const size_t theirs_st = d.spelltraps_of(foe()).size();
    size_t mine_st = 0;
    // The card being activated may itself lie set on our side; it is used up anyway, so it does
    // not count as a loss.
    for (CardRef s : d.spelltraps_of(player)) mine_st += s != c ? 1 : 0;
    return theirs_st >= 2 && theirs_st > mine_st;
  }
  if (e == "revive_any_grave") {
    if (hand > 6) return false;
    // Either graveyard will do, but Fusion and Ritual monsters do not count as targets.
    for (const Half* s : {&me, &op})
      for (CardRef g : s->grave) {
        const DuelCard& gc = d.card(g);
        if (gc.is_monster() && gc.data->frame != Frame::FUSION && gc.data->frame != Frame::RITUAL) return true;
      }
    return false;
  }
  if (e == "draw3_discard2") return deck >= 8 && hand <= 5;
  if (e == "destroy_one_spelltrap" || e == "quick_destroy_spelltrap") return !d.spelltraps_of(foe()).empty();
  if (e == "search_weak_monster") return hand <= 6;
  if (e == "pay_lp_foe_discard") return me.lp > 4500 && op.hand.size() >= 2;
  if (e == "curse_drain_300") return me.lp > 3000;
  if (e == "control_turn")
    return d.turn > 1 && !foe_up.empty() && d.free_monster_slot(player) >= 0 && top_atk(foe_up) >= 1500;
  // Without face-up foe monsters the top is 0, so the first test already fails.
  if (e == "flip_face_down") return top_atk(foe_up) >= 1700 && top_atk(foe_up) > top_atk(mine);
  if (e == "no_attack_turns") return theirs.size() > mine.size() || me.lp <= 4000;
  if (e == "peace_atk_1500") return me.lp <= op.lp && me.lp > 1500 && st_free;
  if (e == "level_attack_lock") {
    const int lv = card.value(4);
    auto count = [&](const std::vector<CardRef>& v) {
      return count_if_cards(d, v, [lv](const DuelCard& m) { return m.data->level >= lv; });
    };
    // Wanted only if the lock hits more foe monsters than own ones; equal numbers are not enough.
    return count(theirs) > count(mine);
  }
  if (e == "recover_monster") {
    if (hand > 5) return false;
    for (CardRef g : me.grave)
      if (d.card(g).is_monster() && d.card(g).data->frame != Frame::FUSION) return true;
    return false;
  }
  return false;
}
