// The End Phase, drawing, boss phases and the end of the duel.
#include <algorithm>

#include "cards/card_data.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "engine/base/translation.h"

namespace {

// Only the four limbs are listed by name; has_zorvath recognises the fifth piece by its effect.
constexpr const char* ZORVATH_PIECES[] = {"Left Arm of Zorvath", "Right Arm of Zorvath",
                                          "Left Leg of Zorvath", "Right Leg of Zorvath"};

int value_of(const Record& v) { return static_cast<int>(as_int(v, 0, 0, 1000000)); }

}  // namespace

// Runs the End Phase steps in a fixed order. The phase becomes END at once, so a second call in
// the same turn returns immediately; run() relies on this when a turn controller has already ended
// the turn. Many steps can finish the duel, hence the repeated winner tests.
Task<void> DuelState::end_turn() {
  if (winner >= 0 || phase == Phase::END) co_return;
  co_await _set_phase(Phase::END);
  const int tp = turn_player;
  Half& h = sides[static_cast<size_t>(tp)];
  h.lp_paid_last = h.lp_paid_now;
  h.lp_paid_now = 0;
  // Counts the End Phases of the source's owner, leaving out the turn it was placed. With value 2,
  // a counter at 0 and placement on turn 3, turn 5 counts 1 and turn 7 counts 2 and destroys the
  // host, if no turn is skipped.
  for (const auto& [src, v] : cont_all("doomhost")) {
    if (winner >= 0) break;
    DuelCard& s = card(src);
    if (!s.host || s.owner != tp || s.turn_placed >= turn) continue;
    if (++s.counters < value_of(v)) continue;
    co_await _log(trf("%s destruye a %s.", s.title(), card(s.host).title()));
    co_await destroy(s.host, "effect");
  }
  for (CardRef m : all_monsters()) {
    if (winner >= 0) break;
    // The zone is tested again because an earlier destruction in this loop may have removed this
    // monster too.
    if (card(m).zone != Zone::MONSTER || card(m).doom_turn != turn) continue;
    if (card(m).doom_banish) co_await _banish(m);
    else co_await destroy(m, "effect");
  }
  // Unlike the count above, this one advances in the opponent's End Phases, and the source itself
  // is destroyed.
  for (const auto& [src, v] : cont_all("expire_foe")) {
    if (winner >= 0) break;
    if (card(src).owner == tp) continue;
    if (++card(src).counters < value_of(v)) continue;
    co_await _log(trf("%s se destruye.", card(src).title()));
    co_await destroy(src, "effect");
  }
  for (int p : side_order()) {
    // A copy, because each summon takes a card out of the banished pile being walked.
    std::vector<CardRef> gone = sides[static_cast<size_t>(p)].banished;
    for (CardRef c : gone) {
      DuelCard& b = card(c);
      if (winner >= 0 || b.banished_turn != turn || b.zone != Zone::BANISHED) continue;
      if (!carries(c, "banishreturn") || free_monster_slot(p) < 0) continue;
      // Cleared before the summon, so the card no longer matches this turn's test even if the
      // summon fails.
      b.banished_turn = -1;
      co_await _log(trf("%s vuelve al campo en la End Phase.", b.title()));
      co_await special_summon(c, p, false, "revive");
    }
  }
  for (CardRef m : monsters_of(tp))
    if (card(m).attacked && card(m).face_up && shows(m, "defafter")) card(m).defense = true;
  for (CardRef m : monsters_of(tp)) {
    if (winner >= 0) break;
    if (!card(m).face_up || !card(m).scripted() || card(m).killed_turn != turn) continue;
    TriggerContext t;
    t.card = m;
    co_await _fire_script(m, "endkill", t);
  }
  // Triggers can move cards in and out of the graveyard, so the loop walks a copy and checks each
  // card's zone again. Only cards lost in battle this turn count, and only while their side has a
  // free monster slot.
  std::vector<CardRef> grave = h.grave;
  for (CardRef c : grave) {
    DuelCard& g = card(c);
    if (winner >= 0 || g.zone != Zone::GRAVE || !g.scripted()) continue;
    if (g.grave_reason != "battle" || g.grave_turn != turn || free_monster_slot(tp) < 0) continue;
    if (!DuelScript::has_trig(*this, c, "endgrave")) continue;
    TriggerContext t;
    t.card = c;
    co_await _fire_script(c, "endgrave", t);
  }
  for (CardRef m : monsters_of(tp)) {
    if (winner >= 0) break;
    if (!card(m).face_up || !card(m).scripted() || effects_off(m)) continue;
    if (!DuelScript::has_trig(*this, m, "endphase")) continue;
    TriggerContext t;
    t.card = m;
    co_await _fire_script(m, "endphase", t);
  }
  // Comes before the return of the spirits, so a face-up spirit of level 3 or lower with this
  // turn's spirit_turn is destroyed rather than sent back to the hand. Level 4 and above pass.
  if (winner < 0 && cont_has("dismissal")) {
    for (CardRef m : all_monsters()) {
      const DuelCard& c = card(m);
      if (winner >= 0 || c.zone != Zone::MONSTER || !c.face_up || c.spirit_turn != turn) continue;
      if (!c.data || c.data->level > 3) continue;
      co_await _log(trf("%s se destruye al final del turno.", c.title()));
      co_await destroy(m, "effect");
    }
  }
  if (!cont_has("spiritstay")) {
    for (CardRef m : all_monsters()) {
      const DuelCard& c = card(m);
      if (winner >= 0 || c.zone != Zone::MONSTER || !c.face_up || c.spirit_turn != turn) continue;
      if (!carries(m, "spirit") || effects_off(m)) continue;
      co_await _log(trf("%s vuelve a la mano de su dueño.", c.title()));
      co_await _bounce(m);
    }
  }
  // Turn-long bonuses end only after the triggers above, which can still count on them.
  for (CardRef m : all_monsters()) {
    DuelCard& c = card(m);
    c.temp_atk = c.temp_def = 0;
    c.hit_uids.clear();
    c.direct_now = false;
  }
  for (CardRef c : spelltraps_of(tp)) {
    if (winner >= 0) break;
    if (!card(c).face_up || !card(c).has_effect("curse_drain_300")) continue;
    int n = card(c).value(300);
    co_await _log(trf("%s: %s pierde %d LP.", card(c).title(), name_of(opp(tp)), n));
    co_await _change_lp(opp(tp), -n);
  }
  // Borrowed monsters go home this late so that the steps above still treat them as the turn
  // player's.
  if (!_borrowed.empty() && winner < 0) co_await _return_borrowed();
  if (tp == 1 && _boss_burn > 0 && winner < 0) {
    co_await _log(trf("Aura del jefe: %s pierde %d LP.", name_of(0), _boss_burn));
    co_await _change_lp(0, -_boss_burn);
  }
  co_await _hand_limit();
}

Task<void> DuelState::_hand_limit() {
  const int tp = turn_player;
  Half& h = sides[static_cast<size_t>(tp)];
  // Asks for one card at a time: a hand of 8 with a limit of 6 leads to two requests. An empty
  // pick ends the loop, which would otherwise repeat the same question forever.
  while (static_cast<int>(h.hand.size()) > HAND_LIMIT && winner < 0) {
    ChooserRequest r;
    r.purpose = "hand_limit";
    r.prompt = trf("Descarta hasta tener %d cartas en la mano", HAND_LIMIT);
    r.options = h.hand;
    auto pick = co_await _ask_cards(tp, std::move(r));
    if (pick.empty()) break;
    // The rival's hand stays hidden: its discard is named only for side 0.
    co_await _log(trf("%s descarta %s.", name_of(tp), shown_title(pick.front(), tp)));
    const CardRef gone = pick.front();
    co_await _to_grave(gone, "discard");
    // A discard that leaves the card in the hand would be asked for again and again.
    if (std::find(h.hand.begin(), h.hand.end(), gone) != h.hand.end()) break;
  }
}

// The back of the vector is the top of the deck. It sends no event and fires no draw effects,
// which is why setup can use it for opening hands. A short deck gives what it has: asking for 5
// from 3 cards returns 3.
std::vector<CardRef> DuelState::_draw_now(int p, int n) {
  Half& h = sides[static_cast<size_t>(p)];
  std::vector<CardRef> out;
  for (int i = 0; i < n && !h.deck.empty(); ++i) {
    CardRef c = h.deck.back();
    h.deck.pop_back();
    DuelCard& d = card(c);
    d.zone = Zone::HAND;
    d.slot = -1;
    d.face_up = false;
    h.hand.push_back(c);
    out.push_back(c);
  }
  return out;
}

// Returns the number of cards really drawn. An empty deck gives 0 and does not end the duel here;
// begin_turn decides that loss for the normal draw.
Task<int> DuelState::_draw(int p, int n) {
  std::vector<CardRef> drawn = _draw_now(p, n);
  const int count = static_cast<int>(drawn.size());
  if (count == 0) co_return 0;
  FxEvent e;
  e.kind = "draw";
  e.player = p;
  e.cards = drawn;
  co_await _fx(std::move(e));
  for (CardRef m : monsters_of(opp(p))) {
    DuelCard& c = card(m);
    // Counts cards, not draws, up to 5: a monster with 4 counters facing a two-card draw ends at
    // 5.
    if (c.face_up && carries(m, "drawcounter") && !effects_off(m)) c.counters = std::min(5, c.counters + count);
  }
  for (const auto& [src, v] : cont_all("on_draw")) {
    if (winner >= 0) break;
    if (card(src).owner != p) continue;
    // The gain is per card, so a value of 300 gives 600 LP for two cards.
    int gain = value_of(v) * count;
    co_await _log(trf("%s: %s gana %d LP.", card(src).title(), name_of(p), gain));
    co_await _change_lp(p, gain);
  }
  for (CardRef c : drawn) {
    DuelCard& d = card(c);
    if (winner >= 0) break;
    // The effects above may have moved the card, so it must still be in this player's hand. The
    // flag is then cleared before the summon, which keeps it from firing again on a later draw,
    // and the 1000 LP are lost only if the summon succeeds.
    if (!d.parasite || d.zone != Zone::HAND || d.owner != p) continue;
    d.parasite = false;
    co_await _log(trf("%s se invoca en el campo de %s.", d.title(), name_of(p)));
    if (co_await special_summon(c, p, true, "parasite")) {
      co_await _log(trf("%s: %s pierde %d LP.", d.title(), name_of(p), 1000));
      co_await _change_lp(p, -1000);
    }
  }
  if (winner < 0 && has_zorvath(p)) {
    co_await _log(trf("¡%s reúne las cinco piezas del Zorvath!", name_of(p)));
    co_await _end_duel(p, tr("Zorvath"));
  }
  co_return count;
}

// All five pieces must be in the hand at the same moment; copies on the field or in the graveyard
// do not count.
bool DuelState::has_zorvath(int p) const {
  const auto& hand = sides[static_cast<size_t>(p)].hand;
  bool head = false;
  for (CardRef c : hand) head = head || card(c).has_effect("zorvath");
  if (!head) return false;
  for (const char* piece : ZORVATH_PIECES) {
    bool found = false;
    for (CardRef c : hand) found = found || card(c).name_raw() == piece;
    if (!found) return false;
  }
  return true;
}

// Takes phases in list order and adds their bonuses to the running totals. One big hit can cross
// several: with thresholds 0.7 and 0.4, a fall from 8000 to 3000 of 8000 LP gives 0.375 and starts
// both. boss_phase only rises here, so healing takes no bonus back.
Task<void> DuelState::_boss_check() {
  if (!boss.set) co_return;
  double ratio = static_cast<double>(sides[1].lp) / std::max(1, boss.lp);
  while (boss_phase < static_cast<int>(boss.phases.size()) &&
         ratio <= boss.phases[static_cast<size_t>(boss_phase)].at) {
    const BossPhase& bp = boss.phases[static_cast<size_t>(boss_phase)];
    _boss_atk += bp.atk;
    _boss_draw += bp.draw;
    _boss_regen += bp.regen;
    _boss_burn += bp.burn;
    // Raised before the event is filled in, so the first phase is reported as 1.
    ++boss_phase;
    FxEvent e;
    e.kind = "boss_phase";
    e.phase = boss_phase;
    e.total = static_cast<int>(boss.phases.size());
    e.name = bp.name;
    e.text = bp.text;
    co_await _fx(std::move(e));
  }
}

// The first result stands, and later calls change nothing. `winner` is set before the first await,
// so loops that test it stop even while the end is still being shown.
Task<void> DuelState::_end_duel(int w, std::string reason) {
  if (winner >= 0) co_return;
  winner = w;
  win_reason = reason;
  co_await _log(trf("Fin del duelo: %s.", reason));
  FxEvent e;
  e.kind = "end";
  e.winner = w;
  e.reason = std::move(reason);
  co_await _fx(std::move(e));
}

Task<void> DuelState::surrender(int p) {
  if (winner >= 0) co_return;
  // Only side 0's own surrender, made outside any nested network action, goes to the hook, which
  // may be empty.
  if (p == 0 && _net_depth == 0 && net_hook) net_hook("surrender", {});
  surrendered = true;
  co_await _end_duel(opp(p), trf("%s se rinde", name_of(p)));
}
