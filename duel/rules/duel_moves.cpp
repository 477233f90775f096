// Card movement: the primitive moves every rule goes through, with their side effects.
#include <algorithm>

#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "engine/base/translation.h"

namespace {

// Removes the first match and keeps the order of the rest, which matters for the deck. False tells
// the caller that the pile did not hold the card.
bool erase_one(std::vector<CardRef>& pile, CardRef c) {
  auto it = std::find(pile.begin(), pile.end(), c);
  if (it == pile.end()) return false;
  pile.erase(it);
  return true;
}

bool no_leave_damage(const std::string& reason) {
  static const char* const NONE[] = {"", "tribute", "discard", "negated", "replaced", "token"};
  for (const char* r : NONE)
    if (reason == r) return true;
  return false;
}

// Takes the card out of its zone's pile or place on one side; false when that side does not
// hold it there.
bool take_out(Half& h, DuelCard& c, CardRef ref) {
  const size_t slot = static_cast<size_t>(c.slot);
  const bool in_row = c.slot >= 0 && c.slot < SLOTS;
  switch (c.zone) {
    case Zone::DECK: return erase_one(h.deck, ref);
    case Zone::HAND: return erase_one(h.hand, ref);
    case Zone::GRAVE: return erase_one(h.grave, ref);
    case Zone::EXTRA: return erase_one(h.extra, ref);
    case Zone::BANISHED: return erase_one(h.banished, ref);
    case Zone::MONSTER:
      if (!in_row || h.monsters[slot] != ref) return false;
      h.monsters[slot] = NO_CARD;
      return true;
    case Zone::SPELL:
      if (!in_row || h.spells[slot] != ref) return false;
      h.spells[slot] = NO_CARD;
      return true;
    case Zone::FIELD:
      if (h.field != ref) return false;
      h.field = NO_CARD;
      return true;
    default: return false;
  }
}

}  // namespace

// Leaves the card in no zone, so the caller must give it a new zone and list it there. Calling it
// again is harmless because Zone::NONE returns at once. It does not touch equip links or borrowed
// control; the moves handle those through _send_equips, _leave_host and _release_control.
void DuelState::_detach(CardRef ref) {
  DuelCard& c = card(ref);
  if (c.zone < Zone::DECK || c.zone > Zone::BANISHED) return;  // already off the board
  // The controller's side holds the card. A card whose controller or owner was rewritten
  // while it lay in a pile (a card handed to the other deck, a rule naming a new controller)
  // is still listed on the side that received it: take it from there.
  const int p = c.owner == 1 ? 1 : 0;
  if (!take_out(sides[static_cast<size_t>(p)], c, ref)) take_out(sides[static_cast<size_t>(1 - p)], c, ref);
  // Must run before the zone is cleared below, as the zone is what tells that the card was a
  // monster on the field. Its ATK and DEF changes and its other field-only marks end here.
  if (c.zone == Zone::MONSTER) {
    c.perm_atk = c.perm_def = c.temp_atk = c.temp_def = 0;
    c.attr_override = -1;
    c.doom_turn = -1;
  }
  c.zone = Zone::NONE;
  c.slot = -1;
}

// The slot is used directly as an index, so the caller must pass a valid, free one. Detaching
// first empties the old place, which also lets a monster move from one slot to another. The
// per-turn attack and position marks start afresh.
void DuelState::_place_monster(CardRef ref, int slot, bool face_up, bool defense) {
  _detach(ref);
  DuelCard& c = card(ref);
  sides[static_cast<size_t>(c.owner)].monsters[static_cast<size_t>(slot)] = ref;
  c.zone = Zone::MONSTER;
  c.slot = slot;
  c.lv_chain = c.once_used = c.special = false;
  c.face_up = face_up;
  c.defense = defense;
  c.attacked = c.pos_changed = false;
  c.attacks = 0;
  c.turn_placed = turn;
  // A forced position wins over the one asked for, but only for a face-up monster. It is looked up
  // after the card is in place, with its zone and face already set.
  if (face_up) {
    std::string forced = pos_forced(ref);
    if (forced == "def") c.defense = true;
    if (forced == "atk") c.defense = false;
  }
}

void DuelState::_place_spell(CardRef ref, int slot, bool face_up) {
  _detach(ref);
  DuelCard& c = card(ref);
  sides[static_cast<size_t>(c.owner)].spells[static_cast<size_t>(slot)] = ref;
  c.zone = Zone::SPELL;
  c.slot = slot;
  c.face_up = face_up;
  c.turn_placed = turn;
}

// An equip link has two ends, the host field of the equip and the equips list of the monster. Both
// are cut here, so neither side keeps a reference to the other.
void DuelState::_leave_host(CardRef ref) {
  DuelCard& c = card(ref);
  if (!c.host) return;
  erase_one(card(c.host).equips, ref);
  c.host = NO_CARD;
}

Task<void> DuelState::_send_equips(CardRef ref) {
  // The moves below change the list, so walk a copy.
  std::vector<CardRef> eqs = card(ref).equips;
  // Both ends of every link are cut before the first move, so _leave_host inside _to_grave finds
  // no host and does not search the list again.
  card(ref).equips.clear();
  for (CardRef e : eqs) {
    card(e).host = NO_CARD;
    co_await _to_grave(e, "equip_lost");
  }
}

// Everything that depends on where the card came from is read first, because _detach wipes the
// zone. Then the links go, the card enters the pile, the event is shown, and only then do
// reactions and scripts run, so they find the card already in the graveyard. A card already there,
// or a token already gone, is ignored.
Task<void> DuelState::_to_grave(CardRef ref, std::string reason) {
  DuelCard& c = card(ref);
  if (c.zone == Zone::GRAVE || (c.token && c.zone == Zone::NONE)) co_return;
  c.grave_reason = reason;
  c.grave_turn = turn;
  c.revive_pending = false;
  // Has to be noted before the card is turned face up below; afterwards a set card could not be
  // told from an open one.
  c.was_set = c.in_spell_zone() && !c.face_up;
  const bool from_hand = c.zone == Zone::HAND;
  if (c.zone == Zone::MONSTER) c.counters = 0;
  if (c.token) {
    co_await _token_vanish(ref, reason);
    co_return;
  }
  const bool from_mon = c.zone == Zone::MONSTER;
  const bool from_st = c.in_spell_zone();
  if (from_mon) {
    sides[static_cast<size_t>(c.owner)].mon_lost_turn = turn;
    // The equips go first, so they lie in the graveyard before their monster does.
    co_await _send_equips(ref);
  }
  _leave_host(ref);
  _detach(ref);
  _release_control(ref);
  c.zone = Zone::GRAVE;
  c.face_up = true;
  c.defense = c.attacked = c.pos_changed = false;
  c.attacks = 0;
  // The owner is read after _release_control, so the card joins the pile of whichever side it
  // belongs to once borrowed control has ended.
  sides[static_cast<size_t>(c.owner)].grave.push_back(ref);
  co_await _fx_card_reason("to_grave", ref, reason);
  co_await _cont_on_grave(ref, from_mon || from_st, reason);
  if (from_st && winner < 0 && c.scripted() && DuelScript::has_trig(*this, ref, "leave")) {
    TriggerContext t;
    t.card = ref;
    co_await _fire_script(ref, "leave", t);
  }
  if (from_mon && winner < 0 && c.scripted()) {
    TriggerContext t;
    t.card = ref;
    // While _defer_triggers is set, as when a rule summon pays its cost, the trigger waits in
    // _deferred until _run_deferred. The other scripts of this method are not held back.
    if (_defer_triggers) _deferred.push_back({ref, "grave", t});
    else co_await _fire_script(ref, "grave", t);
  }
  // Fires only when an effect of the other player took the card from the hand; one's own discards
  // and moves with no acting effect do not count.
  if (from_hand && winner < 0 && fx_actor >= 0 && fx_actor != c.owner && c.scripted()) {
    TriggerContext t;
    t.card = ref;
    co_await _fire_script(ref, "handfx", t);
  }
  if (from_mon && winner < 0 && c.has_effect("grave_search_weak")) co_await _search_deck(ref, c.owner);
  if (winner < 0 && c.has_effect("gain_lp_500_on_grave")) {
    int n = c.value(500);
    co_await _log(trf("%s: %s gana %d LP.", c.title(), name_of(c.owner), n));
    co_await _change_lp(c.owner, n);
  }
  if (_has_links()) co_await _check_linked();
}

Task<void> DuelState::_banish(CardRef ref) {
  DuelCard& c = card(ref);
  if (c.zone == Zone::BANISHED || (c.token && c.zone == Zone::NONE)) co_return;
  // The protection works against the other side only: a source stops an effect whose actor is not
  // its owner, and the move ends with the card still in the graveyard. With no acting effect the
  // check is skipped.
  if (c.zone == Zone::GRAVE && fx_actor >= 0) {
    for (const auto& [src, v] : cont_all("nograveban"))
      if (card(src).owner != fx_actor) co_return;
  }
  if (c.token) {
    co_await _token_vanish(ref, "");
    co_return;
  }
  const bool from_mon = c.zone == Zone::MONSTER;
  const bool was_up = c.face_up;
  if (from_mon) co_await _send_equips(ref);
  _leave_host(ref);
  _detach(ref);
  _release_control(ref);
  // Keeps the turn only for a monster that left the field face up; -1 marks every other case.
  // was_up was saved earlier because face_up is set to true just below.
  c.banished_turn = from_mon && was_up ? turn : -1;
  c.zone = Zone::BANISHED;
  c.face_up = true;
  c.defense = false;
  sides[static_cast<size_t>(c.owner)].banished.push_back(ref);
  if (from_mon) sides[static_cast<size_t>(c.owner)].mon_lost_turn = turn;
  co_await _fx_card_reason("to_grave", ref, "banish");
  for (const auto& [src, v] : cont_all("on_banish")) {
    if (winner >= 0) break;
    int n = static_cast<int>(as_int(v, 0, 0, 1000000));
    int who = card(src).owner;
    co_await _log(trf("%s: %s gana %d LP.", card(src).title(), name_of(who), n));
    co_await _change_lp(who, n);
  }
  if (from_mon && _has_links()) co_await _check_linked();
}

// The back of the vector is the top of the deck: a card returned on top is just appended, and
// otherwise the whole deck is shuffled after the append. Extra deck cards go back to their own
// pile, where on_top has no effect.
Task<void> DuelState::_to_deck(CardRef ref, bool on_top) {
  DuelCard& c = card(ref);
  if (c.zone == Zone::DECK || (c.token && c.zone == Zone::NONE)) co_return;
  if (c.token) {
    co_await _token_vanish(ref, "");
    co_return;
  }
  if (c.zone == Zone::MONSTER) co_await _send_equips(ref);
  _leave_host(ref);
  _detach(ref);
  _release_control(ref);
  c.face_up = false;
  c.defense = false;
  Half& h = sides[static_cast<size_t>(c.owner)];
  if (c.is_extra_deck()) {
    c.zone = Zone::EXTRA;
    h.extra.push_back(ref);
  } else {
    c.zone = Zone::DECK;
    h.deck.push_back(ref);
    if (!on_top) _shuffle(h.deck);
  }
  co_await _fx_card_reason("to_grave", ref, "deck");
}

// A monster on the field takes two passes: this method hands it to _bounce, which cleans up and
// calls back with from_bounce set. On that route p is not used, since _bounce names the card's
// owner after control is released. Tokens cannot enter a hand and vanish instead.
Task<void> DuelState::_to_hand(CardRef ref, int p, bool from_bounce) {
  DuelCard& c = card(ref);
  if (c.token) {
    if (c.zone != Zone::NONE) co_await _token_vanish(ref, "");
    co_return;
  }
  if (c.zone == Zone::MONSTER && !from_bounce) {
    // A monster leaving the field keeps the board whole: its equips and borrowed control go.
    co_await _bounce(ref);
    co_return;
  }
  const bool from_mon = from_bounce;
  _leave_host(ref);
  _detach(ref);
  _release_control(ref);
  if (c.owner != p) {
    // A hand the rule names that is not the owner's (a search of a card handed over to the
    // other deck): the receiver holds it, and its owner stays recorded.
    c.orig_owner = c.owner;
    c.owner = p;
  }
  c.zone = Zone::HAND;
  c.face_up = false;
  c.defense = false;
  sides[static_cast<size_t>(p)].hand.push_back(ref);
  FxEvent e;
  e.kind = "draw";
  e.player = p;
  e.cards = {ref};
  co_await _fx(std::move(e));
  // The reactions below answer only to a monster returned from the field, not to a search or
  // another move into the hand.
  if (!from_mon) co_return;
  auto discard = cont_all("on_bounce_discard");
  if (!discard.empty() && winner < 0 && !sides[static_cast<size_t>(p)].hand.empty()) {
    // Only the first source asks, so several of them still cost one discard. The options are the
    // whole hand, including the card that has just returned.
    CardRef src = discard.front().first;
    ChooserRequest r;
    r.purpose = "discard";
    r.prompt = trf("%s: elige 1 carta de tu mano para mandarla al Cementerio", card(src).title());
    r.options = sides[static_cast<size_t>(p)].hand;
    r.source = src;
    auto pick = co_await _ask_cards(p, std::move(r));
    if (!pick.empty()) co_await _to_grave(pick.front(), "discard");
  }
  for (const auto& [src, v] : cont_all("on_bounce")) {
    if (winner >= 0) break;
    int n = static_cast<int>(as_int(v, 0, 0, 1000000));
    int who = card(src).owner;
    co_await _log(trf("%s: %s gana %d LP.", card(src).title(), name_of(who), n));
    co_await _change_lp(who, n);
  }
}

Task<void> DuelState::_bounce(CardRef ref) {
  if (card(ref).zone != Zone::MONSTER) co_return;
  co_await _send_equips(ref);
  _detach(ref);
  _release_control(ref);
  // The detach above leaves the card off the board; _to_hand remembers it came from the field.
  co_await _to_hand(ref, card(ref).owner, true);
  if (_has_links()) co_await _check_linked();
}

// A token goes to no pile. It ends in Zone::NONE, which is the state the other moves test to
// ignore a token that is already gone.
Task<void> DuelState::_token_vanish(CardRef ref, std::string reason) {
  DuelCard& c = card(ref);
  const bool was_field = c.on_field();
  if (c.zone == Zone::MONSTER) {
    co_await _send_equips(ref);
    sides[static_cast<size_t>(c.owner)].mon_lost_turn = turn;
  }
  _detach(ref);
  _release_control(ref);
  c.zone = Zone::NONE;
  co_await _fx_card_reason("to_grave", ref, "token");
  // The loss falls on the owner as it stands after control is released. A token with leave_dmg 300
  // that is destroyed costs that side 300 LP, while one used as a tribute costs nothing.
  if (was_field && c.leave_dmg > 0 && !no_leave_damage(reason)) {
    co_await _log(trf("%s: %s recibe %d de daño.", c.title(), name_of(c.owner), c.leave_dmg));
    co_await _change_lp(c.owner, -c.leave_dmg);
  }
  if (was_field && c.leave_foe_dmg > 0 && reason == "battle") {
    int foe = opp(c.owner);
    co_await _log(trf("%s: %s recibe %d de daño.", c.title(), name_of(foe), c.leave_foe_dmg));
    co_await _change_lp(foe, -c.leave_foe_dmg);
  }
  if (was_field && _has_links()) co_await _check_linked();
}

// The result is false only when the card was not on the field or was immune to the spell; true
// means that the move was carried out, even if a reaction has since taken the card elsewhere. The
// destroy event comes before the move, while the card is still in its place.
Task<bool> DuelState::destroy(CardRef ref, std::string reason, bool by_spell) {
  DuelCard& c = card(ref);
  if (!c.on_field()) co_return false;
  if (by_spell && is_spell_immune(ref)) {
    co_await _log(trf("%s no puede ser destruida por Mágicas.", c.title()));
    co_return false;
  }
  co_await _fx_card_reason("destroy", ref, reason);
  const bool was_mon = c.zone == Zone::MONSTER;
  // Saved before the move because _to_grave releases control and may change the owner; the trigger
  // below reports the side that lost the monster.
  const int ctrl = c.owner;
  const bool by_foe = reason == "effect" && fx_actor >= 0 && fx_actor != ctrl && was_mon;
  co_await _to_grave(ref, reason);
  // Set after _to_grave, which resets this flag. The zone test leaves out tokens and cards that a
  // reaction has already taken out of the graveyard.
  if (by_foe && c.zone == Zone::GRAVE && carries(ref, "revive_standby")) c.revive_pending = true;
  // Opens a response window only when no chain is being resolved, so a loss in the middle of a
  // chain does not start another one inside it.
  if (was_mon && c.zone == Zone::GRAVE && winner < 0 && chain.empty()) {
    TriggerContext t;
    t.card = ref;
    t.owner = ctrl;
    t.reason = reason;
    co_await _run_chain(ChainLink(), "monlost", std::move(t));
  }
  co_return true;
}
