// Who may answer a chain window and with what, how an answer becomes a link, and how one
// link resolves. The window itself (asking in turn, resolving last first) is in
// duel_chain.cpp.
#include <algorithm>
#include <array>
#include <string_view>

#include "cards/card_data.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "engine/base/translation.h"

namespace {

// The built-in effect ids that can answer in a chain.
constexpr std::array<std::string_view, 15> RESPONDERS = {
    "negate_attack",      "destroy_summoned_atk_1500_plus", "negate_spell",
    "negate_trap",        "negate_any",                     "destroy_atk_1500_or_less",
    "gain_lp_1000_quick", "destroy_attackers",              "destroy_all_on_summon",
    "destroy_attacker",   "mutual_burn_destroy",            "negate_monster_effect",
    "quick_destroy_spelltrap", "hand_guard",                "negate_attack_burn"};

bool is_responder(const std::string& id) {
  return std::find(RESPONDERS.begin(), RESPONDERS.end(), id) != RESPONDERS.end();
}

// The script must opt in through its "handresp" flag; spell_speed reads the same flag to give such
// a monster speed 2.
bool hand_responder_script(const DuelCard& d) {
  return d.is_monster() && d.scripted() && d.data->fx && get_bool(*d.data->fx, "handresp", false);
}

// The attack answers: the window is the attack's, nothing is chained yet and the attacker
// belongs to the other player.
bool attack_answer(const DuelState& s, int p, const std::string& trigger, const TriggerContext& ctx) {
  // The empty chain means these cards can only open the chain; once a link exists, the attack
  // itself can no longer be answered.
  return trigger == "attack" && s.chain.empty() && s.valid_card(ctx.attacker) && s.card(ctx.attacker).owner != p;
}

bool summon_answer(const DuelState& s, int p, const std::string& trigger, const TriggerContext& ctx) {
  // The summoned monster must still stand in a monster zone when the window asks.
  return trigger == "summon" && s.chain.empty() && s.valid_card(ctx.monster) &&
         s.card(ctx.monster).owner != p && s.card(ctx.monster).zone == Zone::MONSTER;
}

// The last link of the chain when it belongs to p's opponent, else null.
const ChainLink* foe_last(const DuelState& s, int p) {
  // Compares the player stored in the link, so nobody answers their own link through this path.
  if (s.chain.empty() || s.chain.back().player != DuelState::opp(p)) return nullptr;
  return &s.chain.back();
}

// The attack and summon answers return first, as they need no link. The ids after them react to
// the foe's last link, and the null test must stay ahead of every use of it.
bool builtin_answers(const DuelState& s, CardRef c, int p, const std::string& trigger,
                     const TriggerContext& ctx) {
  const DuelCard& d = s.card(c);
  const std::string& id = d.effect();
  if (!is_responder(id)) return false;
  if (id == "negate_attack" || id == "negate_attack_burn" || id == "hand_guard")
    return attack_answer(s, p, trigger, ctx);
  // These traps destroy the attacker, so it must still be on the field; the plain negations above
  // do not ask for that.
  if (id == "destroy_attacker" || id == "mutual_burn_destroy")
    return attack_answer(s, p, trigger, ctx) && s.card(ctx.attacker).zone == Zone::MONSTER;
  if (id == "destroy_attackers")
    return attack_answer(s, p, trigger, ctx) &&
           !s._attack_position_monsters(s.card(ctx.attacker).owner).empty();
  if (id == "destroy_all_on_summon") return summon_answer(s, p, trigger, ctx);
  // The limit is inclusive: at 1500, a monster with 1500 ATK qualifies and one with 1499 does not.
  if (id == "destroy_summoned_atk_1500_plus")
    return summon_answer(s, p, trigger, ctx) && s.atk_of(ctx.monster) >= d.value(1500);
  const ChainLink* last = foe_last(s, p);
  if (!last) return false;
  // A link that is already negated is no longer offered as something to negate.
  if (id == "negate_spell") return last->kind == "spell" && !last->negated;
  if (id == "negate_trap") return last->kind == "trap" && !last->negated;
  if (id == "negate_monster_effect") return last->kind == "ignite" && !last->negated;
  if (id == "negate_any") return !last->negated;
  if (id == "quick_destroy_spelltrap") return !s.spelltraps_of(DuelState::opp(p)).empty();
  if (id == "destroy_atk_1500_or_less") return !s._bolt_targets(d.value(1500)).empty();
  // The quick LP gain needs nothing beyond a foe link to answer.
  return id == "gain_lp_1000_quick";
}

}  // namespace

std::vector<CardRef> DuelState::chain_options(int p, const std::string& trigger,
                                              const TriggerContext& ctx) const {
  std::vector<CardRef> out;
  if (winner >= 0) return out;
  // An empty chain asks for speed 2, which keeps speed 1 spells out. Otherwise the answer must
  // match the last link: after a counter trap of speed 3, only another speed 3 card fits.
  const int need = chain.empty() ? 2 : chain.back().speed;
  const Half& h = sides[static_cast<size_t>(p)];
  for (CardRef c : h.spells) {
    // Skips empty slots, cards already face up and cards placed this turn: one set on turn 6 can
    // answer from turn 7.
    if (!c || card(c).face_up || card(c).turn_placed >= turn || spell_speed(c) < need) continue;
    if (_response_ok(c, p, trigger, ctx)) out.push_back(c);
  }
  // Hand monsters answer at speed 2, so none is offered against a speed 3 link.
  if (need <= 2) {
    for (CardRef c : h.hand)
      if (card(c).is_monster() && card(c).has_effect("hand_guard") && _response_ok(c, p, trigger, ctx))
        out.push_back(c);
    for (CardRef c : h.hand)
      if (hand_responder_script(card(c)) && !effects_off(c) && _response_ok(c, p, trigger, ctx))
        out.push_back(c);
  }
  // Quick-play spells can be used from the hand only by the turn player, and must also pass
  // can_activate.
  if (p == turn_player) {
    for (CardRef c : h.hand) {
      const DuelCard& d = card(c);
      if (!d.is_spell() || d.data->spell_trap_type != SpellTrapType::QUICK_PLAY) continue;
      if (spell_speed(c) < need || !can_activate(c).empty()) continue;
      if (_response_ok(c, p, trigger, ctx)) out.push_back(c);
    }
  }
  return out;
}

bool DuelState::_response_ok(CardRef c, int p, const std::string& trigger, const TriggerContext& ctx) const {
  const DuelCard& d = card(c);
  // The activation lock concerns spells and traps; monsters answering from the hand are not held
  // by it.
  if (!d.is_monster() && !_activation_lock(c).empty()) return false;
  if (d.scripted()) return DuelScript::response_ok(*this, c, p, trigger, ctx);
  return builtin_answers(*this, c, p, trigger, ctx);
}

// Turns the picked card into a link but does not push it. When the player cancels, the link
// returned is invalid and _run_chain counts it as a pass.
Task<ChainLink> DuelState::_chain_activate(CardRef c, int p, TriggerContext ctx) {
  // Keeps the trigger within reach of _gather, which receives only the card. It is cleared before
  // the cancel test, so neither way out leaves it behind.
  _pending_tctx = ctx;
  ActivationContext got = co_await _gather(c);
  _pending_tctx = TriggerContext{};
  if (got.cancel) {
    ChainLink none;
    co_return none;
  }
  got.trigger_ctx = ctx.to_record();
  // Points at the link being answered, which is still the last one because this link is pushed
  // later. With 2 links in the chain the value is 1, and this link will take index 2.
  if (!chain.empty()) got.target_link = static_cast<int>(chain.size()) - 1;
  DuelCard& d = card(c);
  if (d.zone == Zone::HAND) {
    _detach(c);
    d.turn_placed = turn;
  }
  // Being face up also keeps a set card from being offered again by chain_options while it waits
  // in the chain.
  d.face_up = true;
  co_await _log(trf("%s responde con %s.", name_of(p), d.title()));
  co_await _fx_card(d.is_trap() ? "trap" : "activate", c);
  ChainLink link = _make_link(c, d.is_trap() ? "trap" : "spell", std::move(got));
  link.tctx = std::move(ctx);
  co_return link;
}

Task<void> DuelState::_resolve_link(ChainLink link, ChainResult& result) {
  // Links can resolve inside one another when a window is already open, so the previous actor is
  // put back at the end.
  const int saved = fx_actor;
  const CardRef c = link.card;
  fx_actor = card(c).owner;
  if (link.negated) {
    co_await _log(trf("%s queda anulada.", card(c).title()));
    co_await _fx_card("negate", c);
    // An ignite effect is negated without its card leaving its place; a negated spell or trap goes
    // to the graveyard.
    if (link.kind != "ignite" && card(c).zone != Zone::GRAVE) co_await _to_grave(c, "negated");
  } else if (link.kind == "ignite") {
    co_await _resolve_ignite(c, link.ctx, result);
  } else if (card(c).zone != Zone::GRAVE) {
    if (link.kind == "trap") {
      co_await _resolve_trap(c, link, result);
    } else if (card(c).is_monster() && card(c).has_effect("hand_guard")) {
      result.no_damage = true;
      co_await _log(trf("%s: el daño de batalla de este combate es 0.", card(c).title()));
    } else {
      co_await _resolve(c, link.ctx, result);
    }
    // Cards that persist stay on the field. The zone is tested again because the effect may have
    // sent the card to the graveyard itself, as a failed equip does.
    if (!_persists(c) && card(c).zone != Zone::GRAVE) co_await _to_grave(c, "used");
  }
  fx_actor = saved;
}
