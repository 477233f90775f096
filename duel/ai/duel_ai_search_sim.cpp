// One simulation of the search: a copy of the decision's moment, re-dealt from a sample
// seed, played forward by fresh rule-based players, and the score of where it ends.
#include <algorithm>

#include "cards/card_data.h"
#include "duel/ai/duel_ai_search.h"
#include "duel/rules/duel_clone.h"
#include "engine/base/clock.h"

// The first call yields at once, as no slice has been timed yet. The clock is read again after the
// wait so that time spent in the frame loop does not count against the next slice.
Task<void> DuelAISearch::_tick() {
  if (!_ticking()) co_return;
  const int64_t now = Clock::ticks_usec();
  if (_yielded && now - _t_last <= SLICE_US) co_return;
  _yielded = true;
  co_await next_frame();
  _t_last = Clock::ticks_usec();
}

// `actor` makes the decisions while this object only handles the yielding: it is the search player
// itself in the real duel and a fresh DuelAI in a simulation. The phase checks run in sequence, so
// play may start in any phase and carries on through the later ones. The turn is not ended here;
// that is left to the caller.
Task<void> DuelAISearch::_finish_turn(DuelState& d, DuelAI& actor, bool ticks) {
  const bool tick = ticks && _ticking();
  const int p = actor.player;
  actor._acts = 0;
  if (d.phase == Phase::MAIN1) {
    for (int i = 0; i < MAIN_LIMIT && d.winner < 0 && d.turn_player == p; ++i) {
      if (tick) co_await _tick();
      if (!co_await actor._main_action(d)) break;
    }
    // An action may have ended the duel or the turn, and advancing the phase then would act on a
    // finished duel or on the other side's turn.
    if (d.winner >= 0 || d.turn_player != p) co_return;
    co_await d.next_phase();
  }
  if (d.phase == Phase::BATTLE) {
    for (int i = 0; i < ATTACK_LIMIT && d.winner < 0; ++i) {
      if (!co_await actor._attack_once(d)) break;
      if (tick) co_await _tick();
    }
    if (d.winner >= 0 || d.turn_player != p) co_return;
    co_await d.next_phase();
  }
  if (d.phase == Phase::MAIN2) {
    for (int i = 0; i < MAIN_LIMIT && d.winner < 0 && d.turn_player == p; ++i) {
      if (!co_await actor._main_action(d)) break;
      if (tick) co_await _tick();
    }
    // Positions are settled last, when no further attack or summon of this turn can change the
    // estimate.
    if (d.winner < 0 && d.turn_player == p) co_await actor._defensive_positions(d);
  }
}

// The scratch copy is shared by all simulations of this object, so they must run one after
// another, as `_search` does by awaiting each.
Task<double> DuelAISearch::_simulate(const DuelState& base, const Candidate* cand, uint64_t seed) {
  if (_ticking()) co_await _tick();
  if (!_scratch) _scratch = std::make_unique<DuelState>();
  DuelState& copy = *_scratch;
  DuelClone::into(base, copy);
  if (_ticking()) co_await _tick();
  _determinize(copy, seed);
  // Both players use full skill and neutral aggro, whatever the style of the searching player. The
  // installed hooks refer to these locals, so the copy must not be played on after this function
  // returns.
  DuelAI side0(0, 1.0, seed + 1), side1(1, 1.0, seed + 2);
  side0.install(copy);
  side1.install(copy);
  DuelAI& mine = player == 0 ? side0 : side1;
  if (cand) {
    std::string err = co_await _apply(copy, *cand);
    // This penalty outweighs ordinary board scores, so a candidate refused in even one sample is
    // unlikely to be picked.
    if (!err.empty()) co_return REFUSED_SCORE;
  }
  if (copy.winner < 0 && copy.turn_player == player) {
    if (_ticking()) co_await _tick();
    co_await _finish_turn(copy, mine, true);
    if (_ticking()) co_await _tick();
  }
  // `_finish_turn` normally stops in Main Phase 2, so the turn still has to be closed before the
  // foe can begin.
  if (copy.winner < 0 && copy.turn_player == player && copy.phase != Phase::END) co_await copy.end_turn();
  // The first cycle plays only the foe's turn, since the own turn was played above. Later cycles
  // add an own turn before it: depth 2 runs own, foe, own, foe.
  for (int cycle = 0; cycle < depth; ++cycle) {
    if (cycle > 0 && copy.winner < 0) {
      co_await copy.begin_turn();
      // The own turn goes through `_finish_turn` so that it can yield between actions; if the turn
      // belongs to the other side, its installed controller plays it.
      if (copy.winner < 0 && copy.turn_player == player) {
        if (_ticking()) co_await _tick();
        co_await _finish_turn(copy, mine, true);
        if (_ticking()) co_await _tick();
      } else if (copy.winner < 0 && copy.turn_ctrl[static_cast<size_t>(copy.turn_player)]) {
        co_await copy.turn_ctrl[static_cast<size_t>(copy.turn_player)](copy);
      }
      if (copy.winner < 0 && copy.phase != Phase::END) co_await copy.end_turn();
    }
    if (copy.winner < 0) {
      co_await copy.begin_turn();
      if (copy.winner < 0 && _ticking()) co_await _tick();
      const DuelState::TurnHook& ctrl = copy.turn_ctrl[static_cast<size_t>(copy.turn_player)];
      if (copy.winner < 0 && ctrl) co_await ctrl(copy);
      if (copy.winner < 0) co_await copy.end_turn();
    }
  }
  co_return _score(copy);
}

// Hides what the player could not know: the foe's hand and deck are mixed and dealt again at the
// same sizes, and the own draw order is shuffled. A hand of 4 and a deck of 30 form a pool of 34,
// whose first 4 cards become the new hand.
void DuelAISearch::_determinize(DuelState& copy, uint64_t seed) const {
  Rng gen(seed);
  Half& foe_half = copy.sides[static_cast<size_t>(foe())];
  std::vector<CardRef> pool = foe_half.hand;
  const size_t hand = pool.size();
  pool.insert(pool.end(), foe_half.deck.begin(), foe_half.deck.end());
  gen.shuffle(pool);
  foe_half.hand.assign(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(hand));
  foe_half.deck.assign(pool.begin() + static_cast<std::ptrdiff_t>(hand), pool.end());
  // Cards may have crossed between hand and deck, so their zone fields must be brought in line
  // with the lists.
  for (CardRef c : foe_half.hand) copy.card(c).zone = Zone::HAND;
  for (CardRef c : foe_half.deck) copy.card(c).zone = Zone::DECK;
  gen.shuffle(copy.sides[static_cast<size_t>(player)].deck);
  // Later random events in the copy then depend on the sample seed and not on the real duel's
  // generator.
  copy.rng.seed(seed);
}

double DuelAISearch::_board_value(const DuelState& d, CardRef m) const {
  const DuelCard& c = d.card(m);
  if (!c.face_up) return w.fd;
  const double a = d.atk_of(m);
  const double shown = c.defense ? d.def_of(m) * w.def_mult : a;
  // In attack position the two shares add up to the full attack. In defence, 2000 defence and 1000
  // attack with a `def_mult` of 0.5 give 900 + 100 = 1000 before the level bonus.
  return shown * 0.9 + a * 0.1 + c.data->level * w.lvl;
}

double DuelAISearch::_score(const DuelState& d) const {
  // The turn number favours quick wins and late losses: a win on turn 5 scores 999995, a loss on
  // turn 9 scores -999991.
  if (d.winner == player) return WIN_SCORE - d.turn;
  if (d.winner == foe()) return -WIN_SCORE + d.turn;
  if (d.winner == DRAW_GAME) return 0;
  const Half& me = d.sides[static_cast<size_t>(player)];
  const Half& op = d.sides[static_cast<size_t>(foe())];
  double mine = 0, theirs = 0;
  for (CardRef m : d.monsters_of(player)) mine += _board_value(d, m);
  for (CardRef m : d.monsters_of(foe())) theirs += _board_value(d, m);
  // Sizes are unsigned, so they are converted before subtracting; otherwise having fewer cards
  // than the foe would wrap to a huge number.
  const double st_diff = static_cast<double>(d.spelltraps_of(player).size()) -
                         static_cast<double>(d.spelltraps_of(foe()).size());
  return (me.lp - op.lp) * w.lp + mine * w.board_me - theirs * w.board_foe +
         (static_cast<double>(me.hand.size()) - static_cast<double>(op.hand.size())) * w.hand + st_diff * w.st;
}
