// The battle side of the rule-based player: one attack at a time, the lethal check, the
// estimate of the damage the foe could deal back, and the end-of-turn position changes.
#include <algorithm>

#include "cards/card_data.h"
#include "duel/ai/duel_ai.h"

namespace {

// Factor for `_lapse`: at skill 0.6 a weak attack is passed up with chance (1 - 0.6) × 0.5 = 0.2.
constexpr double ATTACK_LAPSE = 0.5;
constexpr int DEFENSIVE_ROUNDS = 6;
constexpr int FACE_DOWN_ATK = 1500;
constexpr int FACE_DOWN_MIN_DEF = 1000;

bool listed(const std::vector<CardRef>& v, CardRef c) { return std::find(v.begin(), v.end(), c) != v.end(); }

}  // namespace

// Serves only as the sort key for blockers in `_lethal_now`; it adds nothing to the damage total.
int DuelAI::_block_need(const DuelState& d, CardRef m) const {
  const DuelCard& c = d.card(m);
  return c.face_up && c.defense ? d.def_of(m) : d.atk_of(m);
}

// Any result of 0 or less means "do not attack", and callers test for > 0. Positive results rank
// the targets against each other and against the direct attack scores in `_attack_once`.
double DuelAI::_target_score(const DuelState& d, CardRef a, CardRef t) const {
  const int atk = d.atk_of(a);
  const DuelCard& tc = d.card(t);
  if (tc.face_up && tc.defense) return atk > d.def_of(t) ? _value(d, t) : -1;
  if (tc.face_up) {
    const int t_atk = d.atk_of(t);
    // Beating an attacker also counts the damage dealt: 1800 against 1500 scores the target's
    // value plus 300.
    if (atk > t_atk) return _value(d, t) + (atk - t_atk);
    // An even trade destroys both, so it is accepted only when the attacker is worth over 300 less
    // than the target. The score of 1 keeps it legal but behind nearly every other attack.
    if (atk == t_atk && _value(d, a) < _value(d, t) - 300) return 1;
    return -1;
  }
  // A face-down target gets a fixed score without its figures being read; the weaker the attacker,
  // the more life points are needed to risk it. An attack of 1200 scores 200 at 3000 LP but -1 at
  // 2000 LP, while 500 scores 80 at 4000 LP.
  const int lp = d.sides[static_cast<size_t>(player)].lp;
  if (atk >= 1500) return 450;
  if (atk >= 800 && lp > 2000) return 200;
  if (lp > 3500) return 80;
  return -1;
}

bool DuelAI::_has_good_attack(const DuelState& d, CardRef m) const {
  const std::vector<CardRef> foes = d.monsters_of(foe());
  if (foes.empty()) return true;
  for (CardRef f : foes)
    if (_target_score(d, m, f) > 0) return true;
  return false;
}

// Each attacker is spent once: direct attackers count in full, others must first remove one
// blocker each, and whoever is left hits directly. With attackers of 2000 and 1500 against one
// face-up 1400 attacker and 2000 LP, the 1500 clears it for 100 and the 2000 goes through, 2100 in
// all, so the answer is true.
bool DuelAI::_lethal_now(const DuelState& d, const std::vector<CardRef>& attackers) const {
  std::vector<CardRef> by_atk = attackers;
  std::stable_sort(by_atk.begin(), by_atk.end(), [&](CardRef x, CardRef y) { return d.atk_of(x) > d.atk_of(y); });
  int64_t total = 0;
  std::vector<CardRef> pool;
  for (CardRef a : by_atk) {
    if (d.attacks_directly(a)) total += d.atk_of(a);
    else pool.push_back(a);
  }
  const int foe_lp = d.sides[static_cast<size_t>(foe())].lp;
  std::vector<CardRef> foes = d.monsters_of(foe());
  if (foes.empty()) {
    for (CardRef a : pool) total += d.atk_of(a);
    return total >= foe_lp;
  }
  // Both lists run from weakest to strongest, so each blocker takes the weakest attacker able to
  // beat it and the big ones stay free for direct hits.
  std::stable_sort(foes.begin(), foes.end(), [&](CardRef x, CardRef y) { return _block_need(d, x) < _block_need(d, y); });
  std::stable_sort(pool.begin(), pool.end(), [&](CardRef x, CardRef y) { return d.atk_of(x) < d.atk_of(y); });
  for (CardRef f : foes) {
    auto it = std::find_if(pool.begin(), pool.end(), [&](CardRef a) {
      return listed(d.attack_targets(a), f) && _target_score(d, a, f) > 0;
    });
    if (it == pool.end()) return false;
    const DuelCard& fc = d.card(f);
    // Only a face-up monster in attack position passes battle damage on; beating a defender or a
    // face-down monster adds nothing.
    if (fc.face_up && !fc.defense) total += std::max(0, d.atk_of(*it) - d.atk_of(f));
    pool.erase(it);
  }
  for (CardRef a : pool) total += d.atk_of(a);
  return total >= foe_lp;
}

// Greedy estimate of one foe battle phase: each foe figure, strongest first, attacks once and uses
// up at most one blocker. Own 1500 in attack position against 2000 and 1800 gives 500 + 1800 =
// 2300. With that monster in `forced_def` and a defence of 1000, the 2000 removes it for nothing
// and the total is 1800.
int DuelAI::_exposure(const DuelState& d, const std::vector<CardRef>& forced_def, const std::vector<CardRef>& dropped,
                      const std::vector<Blocker>& extra) const {
  std::vector<Blocker> blockers;
  for (CardRef m : d.monsters_of(player)) {
    const DuelCard& c = d.card(m);
    const int def = d.def_of(m);
    // Own face-down monsters count as defenders of at least 1000: a defence of 300 is taken as
    // 1000, one of 1700 stays.
    blockers.push_back({d.atk_of(m), c.face_up ? def : std::max(def, FACE_DOWN_MIN_DEF),
                        !c.face_up || c.defense || listed(forced_def, m)});
  }
  blockers.insert(blockers.end(), extra.begin(), extra.end());
  std::vector<int> figures;
  for (CardRef m : d.monsters_of(foe()))
    if (!listed(dropped, m)) figures.push_back(d.card(m).face_up ? d.atk_of(m) : FACE_DOWN_ATK);
  std::stable_sort(figures.begin(), figures.end(), std::greater<int>());
  int damage = 0;
  for (int f : figures) {
    if (blockers.empty()) {
      damage += f;
      continue;
    }
    // First choice is the attack-position blocker with the widest gap, since that is where the foe
    // deals the most damage.
    int pick = -1;
    for (size_t i = 0; i < blockers.size(); ++i)
      if (!blockers[i].def && blockers[i].a < f && (pick < 0 || f - blockers[i].a > f - blockers[static_cast<size_t>(pick)].a))
        pick = static_cast<int>(i);
    if (pick >= 0) {
      damage += f - blockers[static_cast<size_t>(pick)].a;
      blockers.erase(blockers.begin() + pick);
      continue;
    }
    // Failing that, the weakest beatable defender is removed without damage, which opens the way
    // for later figures.
    for (size_t i = 0; i < blockers.size(); ++i)
      if (blockers[i].def && blockers[i].d < f && (pick < 0 || blockers[i].d < blockers[static_cast<size_t>(pick)].d))
        pick = static_cast<int>(i);
    // The last resort is an even trade, which also clears a blocker. If nothing fits, this figure
    // does nothing and the blockers stay.
    if (pick < 0)
      for (size_t i = 0; i < blockers.size() && pick < 0; ++i)
        if (!blockers[i].def && blockers[i].a == f) pick = static_cast<int>(i);
    if (pick >= 0) blockers.erase(blockers.begin() + pick);
  }
  return damage;
}

// True only when attacking leaves a deadly counterattack that holding back would survive. If both
// estimates reach the life points, staying home saves nothing and the attack is not vetoed.
bool DuelAI::_attack_exposes(const DuelState& d, CardRef a, CardRef t, double score) const {
  if (score >= 5000 || !d.card(a).face_up) return false;
  const int lp = d.sides[static_cast<size_t>(player)].lp;
  // The target leaves the estimate only when it is face-up and beaten; the test runs anyway.
  std::vector<CardRef> drop;
  if (t && d.card(t).face_up && score > 0) drop.push_back(t);
  if (_exposure(d, {}, drop) < lp) return false;
  // Holding back is modelled as `a` turned to defence with the target still on the board.
  const std::vector<CardRef> forced{a};
  return _exposure(d, forced) < lp;
}

// Scores every attacker and target pair on one scale and declares the best. The board is read
// afresh on each call, because the previous attack may have changed it.
Task<bool> DuelAI::_attack_once(DuelState& d) {
  std::vector<CardRef> attackers;
  for (CardRef m : d.monsters_of(player))
    if (d.can_attack(m).empty()) attackers.push_back(m);
  if (attackers.empty()) co_return false;
  const bool lethal = _lethal_now(d, attackers);
  int face_down = 0;
  for (CardRef s : d.spelltraps_of(foe())) face_down += d.card(s).face_up ? 0 : 1;
  const bool foe_has = !d.monsters_of(foe()).empty();
  double best = -1;
  bool found = false;
  CardRef pick_a = NO_CARD, pick_t = NO_CARD;
  for (CardRef a : attackers) {
    const double v = _value(d, a);
    const int atk = d.atk_of(a);
    if (!foe_has || d.attacks_directly(a)) {
      // Without lethal, a direct attack of 2000 at aggro 0.5 scores (600 + 400) × 1.2 = 1200.
      const double direct = !foe_has ? 3000.0 + atk : lethal ? 2000.0 + atk : (600 + 0.2 * atk) * (1 + 0.4 * aggro);
      if (direct > best) {
        best = direct;
        found = true;
        pick_a = a;
        pick_t = NO_CARD;
      }
    }
    if (!foe_has) continue;
    for (CardRef t : d.attack_targets(a)) {
      double s = _target_score(d, a, t);
      if (s <= 0) continue;
      // With lethal, the 6000 base puts clearing blockers ahead of direct hits, and subtracting
      // the attack sends the weakest able attacker first, as `_lethal_now` assumed. Otherwise set
      // spells and traps cost 15% of the attacker's value each, counting two at most: a value of
      // 1000 loses 300.
      if (lethal) s = 6000 + _value(d, t) - atk;
      else if (aggro < 0.6 && _attack_exposes(d, a, t, s)) continue;
      else if (face_down > 0 && attackers.size() > 1) s -= v * 0.15 * std::min(face_down, 2);
      if (s > best) {
        best = s;
        found = true;
        pick_a = a;
        pick_t = t;
      }
    }
  }
  if (!found || best <= 0) co_return false;
  // A cautious style needs a minimum gain: aggro -0.5 refuses scores below 110, even trades
  // included.
  if (aggro < 0 && !lethal && best < -aggro * 220) co_return false;
  if (skill < 1.0 && best < 250 && !lethal && _lapse(ATTACK_LAPSE)) co_return false;
  // A refused attack returns false, which ends the battle loop instead of trying the same pair
  // again.
  std::string err = co_await d.attack(pick_a, pick_t);
  co_return err.empty();
}

// Two passes: the first lowers the estimated damage, the second turns outclassed attackers
// whatever the estimate says.
Task<void> DuelAI::_defensive_positions(DuelState& d) {
  const int lp = d.sides[static_cast<size_t>(player)].lp;
  // Each round makes one change and estimates again, since a new defender alters which monsters
  // the foe would hit. The cap also ends the loop should a change be refused, as its result is not
  // read.
  for (int round = 0; round < DEFENSIVE_ROUNDS && d.winner < 0; ++round) {
    const int now = _exposure(d);
    // At 4000 LP an exposure of 1999 is accepted, while 2000 still calls for a change.
    if (now < static_cast<int>(lp * 0.5)) break;
    CardRef best = NO_CARD;
    int best_exp = now;
    for (CardRef m : d.monsters_of(player)) {
      const DuelCard& c = d.card(m);
      if (!c.face_up || c.defense || !d.can_change_position(m).empty()) continue;
      const std::vector<CardRef> forced{m};
      const int e = _exposure(d, forced);
      if (e < best_exp) {
        best_exp = e;
        best = m;
      }
    }
    if (!best) break;
    co_await d.change_position(best);
  }
  const int top = _best_opp_atk(d);
  for (CardRef m : d.monsters_of(player)) {
    if (d.winner >= 0) break;
    const DuelCard& c = d.card(m);
    if (!c.face_up || c.defense || !d.can_change_position(m).empty()) continue;
    // Against a top attack of 1900, a monster of 1799 turns to defence and one of 1800 stays.
    if (d.atk_of(m) + 100 < top) co_await d.change_position(m);
  }
}
