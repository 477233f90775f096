/*
 * Plays a turn as a chain of awaited steps: summon or set one monster, set spells and traps,
 * change phase, attack, change phase again. install() puts play_turn into both controller slots.
 * The steps share nothing but the DuelState, and since an awaited action can end the duel, the
 * winner is checked between them. The can_ calls and the actions answer with an error text, empty
 * meaning success.
 */
#include "duel/rules/simple_player.h"

#include <algorithm>

#include "cards/card_data.h"

void SimplePlayer::install(DuelState& d) {
  d.turn_ctrl[0] = &SimplePlayer::play_turn;
  d.turn_ctrl[1] = &SimplePlayer::play_turn;
}

Task<void> SimplePlayer::play_turn(DuelState& d) {
  const int p = d.turn_player;
  co_await _summon(d, p);
  if (d.winner >= 0) co_return;
  co_await _set_spelltraps(d, p);
  // Turn 1 stops here, before any attack.
  if (d.winner >= 0 || d.turn == 1) co_return;
  std::string err = co_await d.next_phase();
  if (!err.empty() || d.winner >= 0) co_return;
  co_await _attack_all(d, p);
  if (d.winner < 0) co_await d.next_phase();
}

Task<void> SimplePlayer::_summon(DuelState& d, int p) {
  // A copy, so that sorting leaves the real hand in order and a summon cannot disturb the loops.
  // The stable sort keeps hand order between equal ATK values.
  std::vector<CardRef> hand = d.sides[static_cast<size_t>(p)].hand;
  std::stable_sort(hand.begin(), hand.end(), [&](CardRef a, CardRef b) {
    return d.card(a).data->atk > d.card(b).data->atk;
  });
  for (CardRef c : hand) {
    if (!d.card(c).is_monster() || !d.can_normal_summon(c, false).empty()) continue;
    std::string err = co_await d.normal_summon(c, false);
    if (err.empty()) co_return;
  }
  // Reached when no card could be summoned with the flag false; the same order is tried again with
  // it true.
  for (CardRef c : hand) {
    if (!d.card(c).is_monster() || !d.can_normal_summon(c, true).empty()) continue;
    std::string err = co_await d.normal_summon(c, true);
    if (err.empty()) co_return;
  }
}

Task<void> SimplePlayer::_set_spelltraps(DuelState& d, int p) {
  std::vector<CardRef> hand = d.sides[static_cast<size_t>(p)].hand;
  for (CardRef c : hand) {
    if (d.winner >= 0) co_return;
    if (d.can_set_spelltrap(c).empty()) co_await d.set_spelltrap(c);
  }
}

CardRef SimplePlayer::_weakest_target(const DuelState& d, CardRef a) {
  CardRef best = NO_CARD;
  int best_value = 0;
  for (CardRef t : d.attack_targets(a)) {
    const DuelCard& c = d.card(t);
    // A face-down defender counts as 0, whatever its DEF. Against an attacker of 1800, a face-up
    // defender of 1200 and a face-down one, the values are 1800, 1200 and 0, so the face-down card
    // is chosen. Ties keep the first.
    int v = c.defense ? (c.face_up ? d.def_of(t) : 0) : d.atk_of(t);
    if (!best || v < best_value) {
      best = t;
      best_value = v;
    }
  }
  return best;
}

Task<void> SimplePlayer::_attack_all(DuelState& d, int p) {
  // Each attack can change the board, so look again after every one.
  for (int guard = 0; guard < 32 && d.winner < 0; ++guard) {
    CardRef attacker = NO_CARD;
    for (CardRef m : d.monsters_of(p))
      if (d.can_attack(m).empty()) {
        attacker = m;
        break;
      }
    if (!attacker) co_return;
    CardRef target = d.attacks_directly(attacker) ? NO_CARD : _weakest_target(d, attacker);
    // No target although the opponent has monsters: stop, because passing NO_CARD would ask for a
    // direct attack.
    if (!target && !d.attacks_directly(attacker) && !d.monsters_of(DuelState::opp(p)).empty()) co_return;
    std::string err = co_await d.attack(attacker, target);
    // After a refusal the board may be unchanged, and the same attacker would be picked again.
    if (!err.empty()) co_return;
  }
}
