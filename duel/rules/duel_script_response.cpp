// The chain tests of card scripts: which chain windows a scripted card answers, and the two
// scans of a link (would it make a player discard, would it remove a card).
#include <algorithm>

#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "duel/rules/script_program.h"

namespace {

// Decides whether a scripted card may answer the current moment of the duel. response_ok tries the
// card's triggers through _trig_ok and then asks can_do for objections. Triggers that answer a
// chain look at its newest link, and two of them go further by scanning that link's script for a
// discard or for a threat to the responding card. These checks take the duel as const and work
// from the script, so they report what a link could do, not what it will do.
constexpr const char* THREAT_OPS[] = {"destroy", "banish", "tograve", "tohand", "todeck", "control", "controlw", "dimhole"};
constexpr const char* THREAT_IDS[] = {"destroy_all_spelltrap", "destroy_one_spelltrap", "quick_destroy_spelltrap",
                                      "destroy_spelltrap_on_summon"};

// Null on an empty chain. The pointer goes into the chain itself, so it must not be kept across a
// change to the chain.
const ChainLink* newest(const DuelState& d) { return d.chain.empty() ? nullptr : &d.chain.back(); }

// Counts the monster zone alone. The validity test comes first because a trigger context may carry
// no card.
bool on_field(const DuelState& d, CardRef c) { return d.valid_card(c) && d.card(c).zone == Zone::MONSTER; }

// The newest link must belong to the other player and not be negated. An empty kinds list accepts
// every kind.
bool foe_link(const DuelState& d, int responder, std::initializer_list<const char*> kinds) {
  const ChainLink* l = newest(d);
  if (!l || l->player == responder || l->negated) return false;
  if (kinds.size() == 0) return true;
  return std::any_of(kinds.begin(), kinds.end(), [&](const char* k) { return l->kind == k; });
}

// Searches an operation and its nested branches for a discard that hits the victim. Player words
// are relative to the owner of the source card, so "foe.hand" on a "tograve" is cut to "foe" and
// means that owner's opponent. "dumphand" counts whoever the victim is. Nesting beyond
// SCRIPT_MAX_NEST is treated as no discard.
bool scan_discard(const DuelState& d, CardRef src, const ScriptOp& o, int victim, int depth) {
  if (depth > SCRIPT_MAX_NEST) return false;
  if (o.name == "dumphand") return true;
  if (o.name == "discard") {
    auto who = DuelScript::_who(d, src, o.str(0));
    if (std::find(who.begin(), who.end(), victim) != who.end()) return true;
  }
  if (o.name == "tograve" && o.str(0).find(".hand") != std::string::npos) {
    const std::string w = o.str(0).substr(0, o.str(0).find('.'));
    auto who = DuelScript::_who(d, src, w);
    if (std::find(who.begin(), who.end(), victim) != who.end()) return true;
  }
  for (const ScriptBranch& b : o.branches)
    for (const ScriptOp& x : b.ops)
      if (scan_discard(d, src, x, victim, depth + 1)) return true;
  return false;
}

}  // namespace

bool DuelScript::manual_trap(const DuelState& d, CardRef c) {
  const std::vector<std::string>& t = prog(d, c).trig;
  return std::find(t.begin(), t.end(), "main") != t.end() || std::find(t.begin(), t.end(), "free") != t.end();
}

// Here trig is what the card listens for, w is the window now open and r is the responding player.
// A trigger word not listed gives false.
bool DuelScript::_trig_ok(const DuelState& d, CardRef c, int r, const std::string& trig, const std::string& w,
                          const TriggerContext& t) {
  const bool no_link = d.chain.empty();
  if (trig == "attack") return w == "attack" && no_link && on_field(d, t.attacker) && d.card(t.attacker).owner != r;
  if (trig == "summon") return w == "summon" && no_link && on_field(d, t.monster) && d.card(t.monster).owner != r;
  // Special summons do not count here, unlike for "summon".
  if (trig == "mysummon")
    return w == "summon" && no_link && on_field(d, t.monster) && d.card(t.monster).owner == r && !d.card(t.monster).special;
  if (trig == "monlost") return w == "monlost" && no_link && t.owner == r;
  // These three do not require an empty chain, but the attacker must still be in a monster zone.
  if (trig == "damage" || trig == "damage_direct" || trig == "damage_me") {
    if (w != "damage" || !on_field(d, t.attacker)) return false;
    if (trig == "damage_direct") return t.direct;
    if (trig == "damage_me") return t.victim == r;
    return true;
  }
  if (trig == "spell") return foe_link(d, r, {"spell"});
  if (trig == "trap") return foe_link(d, r, {"trap"});
  if (trig == "spelltrap") return foe_link(d, r, {"spell", "trap"});
  if (trig == "monster_fx") return foe_link(d, r, {"ignite"});
  if (trig == "any") return foe_link(d, r, {});
  // foe_link comes first because it proves that the chain has a link, which makes the later reads
  // through newest valid.
  if (trig == "discardfx") return foe_link(d, r, {}) && makes_discard(d, newest(d)->card, newest(d)->player, r);
  // With no chain this answers an attack, summon or damage window. On a chain it answers only an
  // opposing link that could reach this very card.
  if (trig == "free") {
    if (no_link) return w == "attack" || w == "summon" || w == "damage";
    return foe_link(d, r, {}) && link_threatens(d, newest(d)->card, c);
  }
  return false;
}

bool DuelScript::response_ok(const DuelState& d, CardRef c, int p, const std::string& window, const TriggerContext& t) {
  const ScriptProgram& pr = prog(d, c);
  bool any = false;
  for (const std::string& trig : pr.trig)
    if (trig != "main" && _trig_ok(d, c, p, trig, window, t)) {
      any = true;
      break;
    }
  // can_do returns its objection as text, so an empty string means the card can act. It is asked
  // only after a trigger has matched.
  return any && can_do(d, c, t).empty();
}

bool DuelScript::makes_discard(const DuelState& d, CardRef link_card, int link_player, int victim) {
  if (!d.valid_card(link_card)) return false;
  if (d.card(link_card).has_effect("pay_lp_foe_discard")) return link_player != victim;
  const ScriptProgram& p = prog(d, link_card);
  for (const ScriptOp& o : p.main.ops)
    if (scan_discard(d, link_card, o, victim, 0)) return true;
  // The parts for other triggers are scanned along with the main one, whichever of them the link
  // is resolving.
  for (const auto& [k, part] : p.by)
    for (const ScriptOp& o : part.ops)
      if (scan_discard(d, link_card, o, victim, 0)) return true;
  return false;
}

// Both cards must have different owners. A link with one of the built-in ids counts at once,
// without checking which cards it could reach.
bool DuelScript::link_threatens(const DuelState& d, CardRef link_card, CardRef c) {
  if (!d.valid_card(link_card) || d.card(link_card).owner == d.card(c).owner) return false;
  for (const char* id : THREAT_IDS)
    if (d.card(link_card).has_effect(id)) return true;
  const ScriptProgram& p = prog(d, link_card);
  auto threat = [&](const std::vector<ScriptOp>& ops) {
    for (const ScriptOp& o : ops) {
      // Only targeted operations with a selector are considered. The selector is run from the link
      // card's side, and the threat is real when c appears in the result.
      if (!o.targeted || o.str(0).empty()) continue;
      if (std::none_of(std::begin(THREAT_OPS), std::end(THREAT_OPS), [&](const char* n) { return o.name == n; })) continue;
      auto sel = select(d, link_card, o.str(0));
      if (std::find(sel.begin(), sel.end(), c) != sel.end()) return true;
    }
    return false;
  };
  if (threat(p.main.ops)) return true;
  for (const auto& [k, part] : p.by)
    if (threat(part.ops)) return true;
  return false;
}
