/*
 * Turns an opponent record into the starting values of a duel. The apply method is the entry
 * point: it takes the name from rival_name and the phases from boss_phases, then writes LP and
 * modifiers straight into the DuelState. Side 0 is the player and side 1 the rival. Since it
 * overwrites both LP totals, it belongs before play begins.
 */
#include "duel/rules/duel_opponent.h"

#include "engine/base/translation.h"

namespace {

int mod(const Record& r, const char* key) {
  return static_cast<int>(get_int(r, key, 0, -DuelOpponent::MAX_MOD, DuelOpponent::MAX_MOD));
}

}  // namespace

std::string DuelOpponent::rival_name(const Record& o, bool online) {
  if (online) return get_str(o, "name", "", 64);
  std::string s = get_str(o, "short_name", "", 64);
  if (s.empty()) s = get_str(o, "name", "", 64);
  return tr(s.empty() ? std::string("Rival") : s);
}

std::vector<BossPhase> DuelOpponent::boss_phases(const Record& o) {
  std::vector<BossPhase> out;
  // Entries that are not objects are skipped without leaving a gap, so the result can be shorter
  // than the list.
  for (const Record& e : get_arr(o, "boss_phases", MAX_BOSS_PHASES)) {
    if (!e.is_object()) continue;
    BossPhase p;
    p.at = get_num(e, "at", 0.0, 0.0, 1.0);
    p.atk = mod(e, "atk");
    p.draw = static_cast<int>(get_int(e, "draw", 0, 0, 10));
    p.regen = mod(e, "regen");
    p.burn = mod(e, "burn");
    p.name = get_str(e, "name", "", 128);
    p.text = get_str(e, "text", "", 512);
    out.push_back(std::move(p));
  }
  return out;
}

void DuelOpponent::apply(DuelState& d, const Record& o, bool online) {
  d.player_names[1] = rival_name(o, online);
  const int rival_lp = static_cast<int>(get_int(o, "lp", START_LP, 1, MAX_LP));
  const int player_lp = static_cast<int>(get_int(o, "lp_player", START_LP, 1, MAX_LP));
  d.sides[1].lp = rival_lp;
  d.sides[0].lp = player_lp;
  auto phases = boss_phases(o);
  if (!phases.empty()) {
    d.boss.set = true;
    d.boss.lp = rival_lp;
    d.boss.phases = std::move(phases);
  }
  Record mods = get_obj(o, "mods");
  // Direct modifiers win over phases: when a record has both, the phases just stored are dropped
  // and these fixed values stand for the whole duel.
  if (!mods.empty()) {
    d.boss.set = true;
    d.boss.lp = rival_lp;
    d.boss.phases.clear();
    d._boss_atk = mod(mods, "atk");
    d._boss_draw = static_cast<int>(get_int(mods, "draw", 0, 0, 10));
    d._boss_regen = mod(mods, "regen");
    d._boss_burn = mod(mods, "burn");
  }
  Record pmods = get_obj(o, "pmods");
  if (!pmods.empty()) {
    d._ply_atk = mod(pmods, "atk");
    d._ply_draw = static_cast<int>(get_int(pmods, "draw", 0, 0, 10));
    d._ply_regen = mod(pmods, "regen");
    // Uses the starting LP read above, so the cap follows the record and is set only when player
    // modifiers exist.
    d._ply_cap = player_lp;
  }
}
