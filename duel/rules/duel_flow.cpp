// Set-up, the turn loop, the Draw and Standby Phases and phase changes.
#include <algorithm>
#include <random>

#include "cards/card_data.h"
#include "cards/deck_data.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "engine/base/text_hash.h"
#include "engine/base/translation.h"

namespace {

// The shift clears the top bit, so the result fits a signed 64-bit value and is never negative.
// That matters because setup_ids reads a negative seed as a request for a random one.
int64_t random_seed() {
  std::random_device rd;
  return static_cast<int64_t>(((static_cast<uint64_t>(rd()) << 32) | rd()) >> 1);
}

}  // namespace

std::string DuelState::setup(const DeckData& d0, const DeckData& d1, int64_t seed, int first) {
  return setup_ids({d0.main, d1.main}, {d0.extra, d1.extra}, seed, first);
}

// Returns an empty string on success. If a card cannot be created it returns the error at once,
// with the decks only partly filled, so the state must not be played.
std::string DuelState::setup_ids(const std::array<std::vector<std::string>, 2>& main,
                                 const std::array<std::vector<std::string>, 2>& extra, int64_t seed,
                                 int first) {
  seed_used = seed >= 0 ? seed : random_seed();
  rng.seed(static_cast<uint64_t>(seed_used));
  // Any value other than 0 or 1 lets the generator decide. That uses up one number, so the same
  // seed leaves the generator at a different point than with a fixed first player.
  first_player = first == 0 || first == 1 ? first : static_cast<int>(rng.next_u32() % 2);
  std::string err;
  if (slot_of[0] >= 0 || slot_of[1] >= 0)
    by_net_id.reserve(main[0].size() + main[1].size() + extra[0].size() + extra[1].size());
  for (int p = 0; p < 2; ++p) {
    Half& h = sides[static_cast<size_t>(p)];
    for (const std::string& id : main[static_cast<size_t>(p)]) {
      CardRef c = _new_card(id, p, Zone::DECK, &err);
      if (!c) return err;
      h.deck.push_back(c);
    }
    for (const std::string& id : extra[static_cast<size_t>(p)]) {
      CardRef c = _new_card(id, p, Zone::EXTRA, &err);
      if (!c) return err;
      h.extra.push_back(c);
    }
    int seat = slot_of[static_cast<size_t>(p)];
    if (seat < 0) {
      _shuffle(h.deck);
    } else {
      // Each seat's order depends only on the seed and the seat, whichever side it is here.
      Rng seat_rng(TextHash::of(std::to_string(seed_used) + ":" + std::to_string(seat)));
      _shuffle(h.deck, &seat_rng);
    }
    // Opening hands are dealt silently, without draw events or draw effects.
    _draw_now(p, OPENING_HAND);
  }
  return "";
}

// Plays whole turns until there is a winner or the limit is reached. A negative result means that
// the limit stopped an undecided duel.
Task<int> DuelState::run(int max_turns) {
  while (winner < 0 && turn < max_turns) {
    co_await begin_turn();
    if (winner >= 0) break;
    const TurnHook& ctrl = turn_ctrl[static_cast<size_t>(turn_player)];
    if (ctrl) co_await ctrl(*this);
    if (winner >= 0) break;
    // Does nothing if the controller has already moved the duel into the End Phase.
    co_await end_turn();
    if (net_turn_hook) net_turn_hook();
  }
  co_return winner;
}

Task<void> DuelState::begin_turn() {
  if (winner >= 0) co_return;
  // Skipped turns still count in `turn`. If side 1 owes one skip after side 0's turn 4, turn 5 is
  // passed over and side 0 plays turn 6. The first turn of the duel cannot be skipped.
  for (;;) {
    ++turn;
    turn_player = turn == 1 ? first_player : opp(turn_player);
    Half& h = sides[static_cast<size_t>(turn_player)];
    if (turn < 2 || h.skip_turns <= 0) break;
    --h.skip_turns;
    co_await _log(trf("%s pierde este turno.", name_of(turn_player)));
    if (winner >= 0) co_return;
  }
  const int tp = turn_player;
  Half& h = sides[static_cast<size_t>(tp)];
  h.normal_summoned = false;
  for (CardRef m : h.monsters) {
    // Empty monster slots hold 0.
    if (!m) continue;
    card(m).attacked = card(m).pos_changed = false;
    card(m).attacks = 0;
  }
  peeked = NO_CARD;
  {
    FxEvent e;
    e.kind = "turn";
    e.turn = turn;
    e.player = tp;
    co_await _fx(std::move(e));
  }
  co_await _set_phase(Phase::DRAW);
  if (h.dump_hand_turn == turn && winner < 0) {
    co_await _log(trf("%s descarta toda su mano antes de robar.", name_of(tp)));
    // A copy, because each discard takes a card out of the hand.
    std::vector<CardRef> hand = h.hand;
    for (CardRef c : hand) co_await _to_grave(c, "discard");
  }
  if (turn >= 2 && winner < 0) {
    // Tested before the empty deck, so a player who must skip the draw does not lose for having no
    // cards left. Turn 1 has no normal draw at all.
    if (h.skip_draws > 0) {
      --h.skip_draws;
      co_await _log(trf("%s se salta su Fase de Robo.", name_of(tp)));
    } else if (h.deck.empty()) {
      co_await _end_duel(opp(tp), trf("%s no puede robar", name_of(tp)));
      co_return;
    } else {
      co_await _draw(tp, 1);
    }
  }
  // Side 0 uses its own bonuses, while side 1 gets the boss totals built up by _boss_check and
  // only in a boss duel.
  int extra_draw = tp == 0 ? _ply_draw : (boss.set ? _boss_draw : 0);
  int regen = tp == 0 ? _ply_regen : (boss.set ? _boss_regen : 0);
  int cap = tp == 0 ? _ply_cap : boss.lp;
  bool may_draw = tp == 0 ? turn >= 2 : boss.set;
  if (winner < 0 && (tp == 0 || boss.set)) {
    // At least six cards must remain after the extra draw: with 2 extra cards the deck needs 8 or
    // more.
    if (extra_draw > 0 && may_draw && static_cast<int>(h.deck.size()) > extra_draw + 5) {
      co_await _log(trf("%s roba %d carta(s) extra.", name_of(tp), extra_draw));
      co_await _draw(tp, extra_draw);
    }
    // Healing stops at the cap: a regeneration of 500 at 7800 of 8000 LP gives 200. LP above the
    // cap make this negative, and nothing happens.
    int heal = std::min(regen, cap - h.lp);
    if (heal > 0 && winner < 0) {
      co_await _log(trf("%s se regenera %d LP.", name_of(tp), heal));
      co_await _change_lp(tp, heal);
    }
  }
  if (winner >= 0) co_return;
  co_await _set_phase(Phase::STANDBY);
  std::vector<DimHole> holes = dimholes;
  for (const DimHole& d : holes) {
    if (winner >= 0) break;
    if (d.p != tp) continue;
    auto it = std::find_if(dimholes.begin(), dimholes.end(), [&](const DimHole& x) { return x.card == d.card && x.p == d.p; });
    // The entry is used up whether or not the summon works, and also when the card is no longer
    // banished.
    if (it != dimholes.end()) dimholes.erase(it);
    if (card(d.card).zone != Zone::BANISHED) continue;
    // The block held by this card is lifted first, so the summon below can use the reserved slot
    // again.
    std::erase_if(zone_blocks, [&](const ZoneBlock& b) { return b.dim == d.card; });
    // The summon takes it from the banished pile that holds it (its owner's) and records
    // that owner when the turn player is another side.
    co_await special_summon(d.card, tp, false, "revive");
  }
  // Checked after the loop above, so skipping the Standby Phase drops the standby rules but not
  // the returning monsters.
  if (h.skip_standby > 0) {
    --h.skip_standby;
    co_await _log(trf("%s se salta su Standby Phase.", name_of(tp)));
    co_await _set_phase(Phase::MAIN1);
    co_return;
  }
  co_await _standby_rules();
  if (winner >= 0) co_return;
  co_await _set_phase(Phase::MAIN1);
}

// The new phase is stored before any await, and the old one is kept to notice the end of the
// Battle Phase. That also covers end_turn called straight from battle.
Task<void> DuelState::_set_phase(int ph) {
  const int prev = phase;
  phase = ph;
  const int tp = turn_player;
  if (prev == Phase::BATTLE && ph != Phase::BATTLE && winner < 0) {
    for (CardRef m : monsters_of(tp)) {
      DuelCard& c = card(m);
      if (c.attacks <= 0 || !c.face_up || !shows(m, "tiredef") || effects_off(m)) continue;
      c.defense = true;
      // Set on turn 5 this gives 7, the same player's next turn if none is skipped.
      c.pos_lock_until = turn + 2;
      co_await _log(trf("%s pasa a Defensa y no puede cambiar de posición.", c.title()));
      co_await _fx_card("position", m);
    }
    for (CardRef m : monsters_of(tp)) {
      DuelCard& c = card(m);
      if (!c.face_up || !shows(m, "slainrevive") || effects_off(m) || c.slain_turn != turn) continue;
      if (!c.slain_target || card(c.slain_target).zone != Zone::GRAVE || free_monster_slot(tp) < 0) continue;
      CardRef t = c.slain_target;
      // Forgotten before the summon, so one slain monster is not revived twice.
      c.slain_target = NO_CARD;
      co_await _log(trf("%s: Invoca de Modo Especial a %s.", c.title(), card(t).title()));
      co_await special_summon(t, tp, false, "revive");
    }
  }
  _enforce_pos();
  co_await _murlo_check();
  FxEvent e;
  e.kind = "phase";
  e.phase = ph;
  e.player = tp;
  co_await _fx(std::move(e));
}

// An empty string means yes. Draw, Standby and End cannot be left this way, as begin_turn and
// end_turn drive them.
std::string DuelState::can_next_phase() const {
  if (winner >= 0) return tr("El duelo terminó");
  if (phase != Phase::MAIN1 && phase != Phase::BATTLE && phase != Phase::MAIN2)
    return tr("No se puede avanzar ahora");
  return "";
}

// From Main Phase 2 the step runs the complete end_turn, discards for the hand limit included,
// before it returns.
Task<std::string> DuelState::_i_next_phase() {
  std::string err = can_next_phase();
  if (!err.empty()) co_return err;
  if (phase == Phase::MAIN1) co_await _set_phase(Phase::BATTLE);
  else if (phase == Phase::BATTLE) co_await _set_phase(Phase::MAIN2);
  else co_await end_turn();
  co_return "";
}

// Goes one phase at a time, so moving from Main Phase 1 to Main Phase 2 passes through battle and
// its closing effects. A target equal to or earlier than the current phase succeeds without doing
// anything.
Task<std::string> DuelState::_i_go_to_phase(int target) {
  while (phase < target && winner < 0) {
    std::string err = co_await next_phase();
    if (!err.empty()) co_return err;
  }
  co_return "";
}
