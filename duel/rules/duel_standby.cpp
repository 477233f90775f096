// The Standby Phase rules of the turn player, in their fixed order.
#include "cards/card_data.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "engine/base/translation.h"

namespace {

// Keeps a card's value within 0 to 1000000, so negating it for damage cannot turn it into a gain.
int value_of(const Record& v) { return static_cast<int>(as_int(v, 0, 0, 1000000)); }

}  // namespace

// Each step can change life points or move cards, so every loop tests winner again before acting,
// and h is a reference so that h.lp is current at each payment.
Task<void> DuelState::_standby_rules() {
  const int tp = turn_player;
  Half& h = sides[static_cast<size_t>(tp)];
  for (const auto& [src, v] : cont_all("paidrefund")) {
    // Half is rounded down, so a last payment of 1 would refund 0 and is skipped; 5 gives 2.
    if (winner >= 0 || card(src).owner != tp || h.lp_paid_last <= 1) continue;
    int n = h.lp_paid_last / 2;
    co_await _log(trf("%s: %s gana %d LP.", card(src).title(), name_of(tp), n));
    co_await _change_lp(tp, n);
  }
  for (const auto& [src, v] : cont_all("standbydmg")) {
    // Sources of either side hurt the turn player. The block protects the player, not one source,
    // hence break; it is asked again for each source.
    if (winner >= 0 || fxdmg_blocked(tp)) break;
    int n = value_of(v);
    co_await _log(trf("%s: %s recibe %d de daño.", card(src).title(), name_of(tp), n));
    co_await _change_lp(tp, -n);
  }
  for (const auto& [src, v] : cont_all("maskdmg")) {
    if (winner >= 0) break;
    const DuelCard& s = card(src);
    if (s.owner != tp || !s.link_target || !card(s.link_target).face_up) continue;
    // The damage goes to whoever controls the linked card now, which may be either side.
    int victim = card(s.link_target).owner;
    int n = value_of(v);
    co_await _log(trf("%s: %s recibe %d de daño.", s.title(), name_of(victim), n));
    co_await _change_lp(victim, -n);
  }
  // Walks a copy, because a summon can take cards out of h.grave during the loop.
  std::vector<CardRef> grave = h.grave;
  for (CardRef c : grave) {
    if (winner >= 0) break;
    if (!card(c).revive_pending || card(c).zone != Zone::GRAVE) continue;
    // Cleared before the slot test: with no free monster slot the revival is lost, not put off to
    // a later turn.
    card(c).revive_pending = false;
    if (free_monster_slot(tp) < 0) continue;
    co_await _log(trf("%s resucita en tu Standby Phase.", card(c).title()));
    co_await special_summon(c, tp, false, "revive");
  }
  for (CardRef m : monsters_of(tp)) {
    if (winner >= 0) break;
    // The list was taken before the first script ran, so a monster that an earlier script moved or
    // turned face down is passed over here.
    if (!card(m).face_up || !card(m).scripted() || card(m).zone != Zone::MONSTER) continue;
    TriggerContext t;
    t.card = m;
    co_await _fire_script(m, "standby", t);
  }
  // Comes after the monsters' scripts, which can still read the flag; face-down monsters are reset
  // too.
  for (CardRef m : monsters_of(tp)) card(m).direct_hit = false;
  for (CardRef c : spelltraps_of(tp)) {
    if (winner >= 0) break;
    if (!card(c).face_up || !card(c).has_effect("curse_drain_300")) continue;
    // Strictly more than the cost: at 501 the player pays and keeps 1, at exactly 500 the card is
    // destroyed, so upkeep alone does not bring a player to 0.
    if (h.lp > 500) {
      co_await _log(trf("%s paga 500 LP por %s.", name_of(tp), card(c).title()));
      co_await _pay_lp(tp, 500);
    } else {
      co_await _log(trf("%s no puede pagar y se destruye.", card(c).title()));
      co_await destroy(c, "upkeep");
    }
  }
  // A fresh list, so cards destroyed by the drain above do not fire.
  for (CardRef c : spelltraps_of(tp)) {
    if (winner >= 0) break;
    if (!card(c).face_up || !card(c).scripted() || !DuelScript::has_trig(*this, c, "standby")) continue;
    TriggerContext t;
    t.card = c;
    co_await _fire_script(c, "standby", t);
  }
  for (const auto& [src, v] : cont_all("upkeep")) {
    if (winner >= 0) break;
    if (card(src).owner != tp) continue;
    int n = value_of(v);
    // Costs add up across cards: with 1200 LP and two upkeeps of 600, the first is paid, then 600
    // > 600 fails and the second card is destroyed.
    if (h.lp > n) {
      co_await _log(trf("%s paga %d LP por %s.", name_of(tp), n, card(src).title()));
      co_await _pay_lp(tp, n);
    } else {
      co_await _log(trf("%s no puede pagar y se destruye.", card(src).title()));
      co_await destroy(src, "upkeep");
    }
  }
  for (const auto& [src, v] : cont_all("foegain")) {
    if (winner >= 0) break;
    // The opponent's cards are the sources here, yet the turn player gains.
    if (card(src).owner == tp) continue;
    int n = value_of(v);
    co_await _log(trf("%s: %s gana %d LP.", card(src).title(), name_of(tp), n));
    co_await _change_lp(tp, n);
  }
  for (CardRef c : spelltraps_of(tp)) {
    if (winner >= 0) break;
    if (!card(c).face_up || !card(c).has_effect("peace_atk_1500")) continue;
    // Tested after the gains above, so life points won there can pay this.
    if (h.lp > 100) {
      co_await _log(trf("%s paga 100 LP por %s.", name_of(tp), card(c).title()));
      co_await _pay_lp(tp, 100);
    } else {
      co_await _log(trf("%s no puede pagar y se destruye.", card(c).title()));
      co_await destroy(c, "upkeep");
    }
  }
}
