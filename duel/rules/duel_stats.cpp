// Current ATK and DEF, and the queries over continuous effects that every rule leans on.
#include <algorithm>

#include "cards/card_data.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "duel/rules/field_boost.h"

// The terms are summed first and only the total is floored at 0, so a penalty can cancel a bonus
// that is added later. With 1000 printed, temp_atk -1500 and equips worth 800 the result is 300;
// flooring after the penalty would give 800.
int DuelState::atk_of(CardRef ref) const {
  const DuelCard& c = card(ref);
  if (!c.data) return 0;
  const bool on_row = c.zone == Zone::MONSTER;
  int v = c.data->atk;
  // The script's result replaces the printed ATK and is floored on its own, so a negative passive
  // cannot eat into the bonuses added below.
  if (on_row && c.face_up && c.scripted()) v = std::max(0, DuelScript::passive_atk(*this, ref, v));
  if (on_row) {
    if (c.owner == 1 && _boss_atk > 0) v += _boss_atk;
    if (c.owner == 0 && _ply_atk > 0) v += _ply_atk;
  }
  v += c.temp_atk + c.perm_atk;
  if (on_row) v += DuelScript::aura_bonus(*this, ref).first;
  // The else-if chain lets each equip count through one branch only: a card with a known effect id
  // never also adds its scripted bonus.
  for (CardRef e : c.equips) {
    const DuelCard& eq = card(e);
    if (eq.has_effect("equip_atk_500")) v += eq.value(500);
    else if (eq.has_effect("equip_atk_def_300")) v += eq.value(300);
    else if (eq.scripted()) v += DuelScript::equip_bonus(*this, e).first;
  }
  if (on_row) {
    const int attr = c.attribute();
    // Field cards on both sides are read and their boosts add up. The card's owner is not
    // compared, so a field card affects monsters on either row, but only while it is face-up.
    for (int p : side_order()) {
      CardRef f = sides[static_cast<size_t>(p)].field;
      if (!f || !card(f).face_up) continue;
      for (const FieldBoost& b : FIELD_BOOSTS) {
        if (!card(f).has_effect(b.effect)) continue;
        if (attr == enum_value(b.up)) v += FieldBoost::UP;
        if (attr == enum_value(b.down)) v -= FieldBoost::DOWN;
      }
    }
  }
  return std::max(0, v);
}

int DuelState::def_of(CardRef ref) const {
  const DuelCard& c = card(ref);
  if (!c.data) return 0;
  const bool on_row = c.zone == Zone::MONSTER;
  int v = c.data->def + c.temp_def;
  // v already contains temp_def at this point and the passive result replaces v whole, so temp_def
  // survives only as far as that result carries it.
  if (on_row && c.face_up && c.scripted()) v = DuelScript::passive_def(*this, ref, v, c.temp_def);
  if (on_row) v += DuelScript::aura_bonus(*this, ref).second + c.perm_def;
  for (CardRef e : c.equips) {
    const DuelCard& eq = card(e);
    if (eq.has_effect("equip_atk_def_300")) v += eq.value(300);
    else if (eq.scripted()) v += DuelScript::equip_bonus(*this, e).second;
  }
  return std::max(0, v);
}

// There are three independent sources, and effects_off cancels only the last. Immunity from the
// card's own effect id or from an equip's flag holds even while "skilldrain" is active. A
// face-down card has none.
bool DuelState::is_spell_immune(CardRef ref) const {
  const DuelCard& c = card(ref);
  if (!c.face_up) return false;
  if (c.has_effect("immune_to_spells")) return true;
  if (DuelScript::has_equip_flag(*this, ref, "spellimmune")) return true;
  return carries(ref, "spellimmune") && !effects_off(ref);
}

bool DuelState::field_has_effect(const char* id) const {
  for (const Half& h : sides)
    for (CardRef m : h.monsters)
      if (m && card(m).face_up && card(m).has_effect(id)) return true;
  return false;
}

bool DuelState::_has_cont(CardRef c, const char* key) const {
  return card(c).scripted() && DuelScript::has_cont(*this, c, key);
}

bool DuelState::cont_has(const char* key) const { return !cont_all(key).empty(); }

std::vector<std::pair<CardRef, Record>> DuelState::cont_all(const char* key) const {
  return DuelScript::cont_all(*this, key);
}

// A card that lists the key itself is exempt, so a face-up trap listing "notraps" negates other
// traps but not itself. Sources count from either side, and only while face-up.
bool DuelState::st_negated(CardRef ref) const {
  const DuelCard& c = card(ref);
  if (!c.is_spell() && !c.is_trap()) return false;
  const char* key = c.is_spell() ? "nospells" : "notraps";
  if (_has_cont(ref, key)) return false;
  // Asked for every spell and trap the rules look at: the rows are read in place.
  auto lists_key = [&](CardRef x) { return x && x != ref && card(x).face_up && _has_cont(x, key); };
  for (const Half& h : sides) {
    if (lists_key(h.field)) return true;
    for (CardRef x : h.spells)
      if (lists_key(x)) return true;
    for (CardRef x : h.monsters)
      if (lists_key(x)) return true;
  }
  return false;
}

// NORMAL frames are excluded because they have no effect to switch off. The search for
// "skilldrain" comes last, after the cheap tests on the card itself.
bool DuelState::effects_off(CardRef ref) const {
  const DuelCard& c = card(ref);
  if (!c.is_monster() || !c.face_up || c.data->frame == Frame::NORMAL) return false;
  return cont_has("skilldrain");
}

// An empty string means the position is free. "foeatkrace" is tested before "lockpos" and so wins
// when both apply; within each key the first matching entry decides.
std::string DuelState::pos_forced(CardRef ref) const {
  const DuelCard& c = card(ref);
  if (!c.is_monster() || !c.face_up || c.zone != Zone::MONSTER) return "";
  const std::string race_key(CardData::key_of(c.data->race));
  for (const auto& [src, v] : cont_all("foeatkrace"))
    if (card(src).owner != c.owner && as_str(v) == race_key) return "atk";
  // An entry is an array holding the position and, optionally, a filter. With only "def" in it,
  // every face-up monster on either row is held in defense.
  for (const auto& [src, v] : cont_all("lockpos")) {
    if (!v.is_array() || v.empty()) continue;
    std::string pos = as_str(v[0]);
    std::string filters = v.size() > 1 ? as_str(v[1]) : "";
    if (filters.empty() || DuelScript::matches_filters(*this, src, filters, ref)) return pos;
  }
  return "";
}

// Only the defense flag is written. pos_changed is left alone, so being forced does not use up the
// monster's own position change for the turn.
void DuelState::_enforce_pos() {
  // Only positions change here, never the rows, so they are walked in place.
  for (int p : side_order()) {
    for (CardRef m : sides[static_cast<size_t>(p)].monsters) {
      if (!m) continue;
      std::string forced = pos_forced(m);
      if (forced == "def") card(m).defense = true;
      else if (forced == "atk") card(m).defense = false;
    }
  }
}

std::vector<CardRef> DuelState::_continuous_with(const char* id) const {
  std::vector<CardRef> out;
  for (CardRef c : all_spelltraps_list())
    if (card(c).face_up && card(c).has_effect(id)) out.push_back(c);
  return out;
}

std::vector<CardRef> DuelState::tributable(int p) const {
  if (cont_has("notribute")) return {};
  std::vector<CardRef> out;
  for (CardRef m : monsters_of(p)) {
    const DuelCard& c = card(m);
    // no_tribute holds for face-down monsters too, while "notrib" below needs the monster face-up
    // with its effects on.
    if (c.no_tribute) continue;
    if (c.face_up && carries(m, "notrib") && !effects_off(m)) continue;
    out.push_back(m);
  }
  return out;
}

// The value depends on what is being summoned. For a WIND monster needing 2 tributes one face-up
// "wind2" monster is enough; for any other attribute, or face-down, it counts as 1.
int DuelState::trib_value(CardRef m, CardRef c) const {
  if (card(m).face_up && shows(m, "wind2") && card(c).attribute() == enum_value(Attribute::WIND)) return 2;
  return 1;
}

// direct_now, which _i_union_sac sets on the host, makes the monster answer "direct" without any
// script, but only while it stands in a monster zone.
bool DuelState::shows(CardRef c, const char* key) const {
  const DuelCard& d = card(c);
  if (d.direct_now && d.zone == Zone::MONSTER && std::string_view(key) == "direct") return true;
  return DuelScript::passive(*this, c, key);
}

bool DuelState::carries(CardRef c, const char* key) const { return DuelScript::has_passive(*this, c, key); }

// The player-wide block stores a turn number, so it lapses by itself once turn moves on and needs
// no reset.
bool DuelState::fxdmg_blocked(int p) const {
  if (sides[static_cast<size_t>(p)].no_fxdmg_turn == turn) return true;
  for (CardRef m : monsters_of(p))
    if (card(m).face_up && shows(m, "noefdmg") && !effects_off(m)) return true;
  return false;
}

// Changes to the race apply only to face-up monsters on the row. The first face-up, non-negated
// card with a helix_race settles the answer: if its text names no known race the printed one is
// returned, and "insectify" is not tried.
int DuelState::race_of(CardRef ref) const {
  const DuelCard& c = card(ref);
  const int printed = c.data ? enum_value(c.data->race) : 0;
  if (!c.face_up || c.zone != Zone::MONSTER) return printed;
  for (CardRef st : all_spelltraps_list()) {
    const DuelCard& s = card(st);
    if (!s.face_up || s.helix_race.empty() || st_negated(st)) continue;
    auto r = CardData::race_of(s.helix_race);
    return r ? enum_value(*r) : printed;
  }
  for (CardRef m : monsters_of(c.owner))
    if (card(m).face_up && _has_cont(m, "insectify") && !effects_off(m)) return enum_value(Race::INSECT);
  return printed;
}
