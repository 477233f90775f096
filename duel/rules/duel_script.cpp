// Continuous script entries: passives, continuous keys, auras and equip scripts. Every query
// reads the board afresh; nothing is cached but the parsed program of each definition.
#include "duel/rules/duel_script.h"

#include <algorithm>

#include "cards/card_data.h"
#include "duel/rules/duel_state.h"
#include "duel/rules/script_program.h"

namespace {

// A formula that reads current ATK/DEF while it computes ATK/DEF would never end: while one
// such formula is being evaluated on this thread, any other one counts as absent.
thread_local int g_self_stat = 0;

// Scoped claim on g_self_stat for one formula. The first self-reading formula raises the counter
// and holds it until scope ends. One started inside it gets skip = true and must be left out by
// its caller. Programs without self_stat pass through untouched.
struct SelfStatGuard {
  bool skip;
  explicit SelfStatGuard(bool self_stat) : skip(self_stat && g_self_stat > 0) {
    if (self_stat && !skip) ++g_self_stat;
    // Records which guard raised the counter, because a skipped guard must not lower it on
    // destruction; doing so would lift the block while the outer formula is still running.
    _held = self_stat && !skip;
  }
  ~SelfStatGuard() {
    if (_held) --g_self_stat;
  }
  bool _held = false;
};

const ScriptPassive* find_passive(const ScriptProgram& p, std::string_view key) {
  for (const ScriptPassive& e : p.passive)
    if (e.key == key) return &e;
  return nullptr;
}

// A missing argument counts as 0, so an entry written without its number contributes nothing
// instead of reading past the end of the list.
int arg_int(const std::vector<Record>& a, size_t i) {
  return i < a.size() ? static_cast<int>(as_int(a[i], 0, -SCRIPT_MAX_AMOUNT, SCRIPT_MAX_AMOUNT)) : 0;
}

std::string arg_str(const std::vector<Record>& a, size_t i) { return i < a.size() ? as_str(a[i]) : ""; }

bool monster_up(const DuelCard& c) { return c.is_monster() && c.face_up; }

}  // namespace

// Resumes from the cursor kept in the duel, so each card is examined once: after 40 cards have
// been seen, two new ones cost two checks. This relies on cards being appended only. Once a
// scripted card is found the answer stays true.
bool DuelScript::in_play(const DuelState& d) {
  const size_t n = d.cards.size();
  for (; d._scripted_seen < n; ++d._scripted_seen)
    if (!d._any_scripted && d.cards[d._scripted_seen].scripted()) d._any_scripted = true;
  return d._any_scripted;
}

// Falls back to the shared empty program for an invalid reference, a card without data or an
// unscripted one, so callers can loop over its lists without checking first.
const ScriptProgram& DuelScript::prog(const DuelState& d, CardRef c) {
  if (!d.valid_card(c)) return ScriptProgram::empty();
  const DuelCard& x = d.card(c);
  if (!x.data || !x.scripted()) return ScriptProgram::empty();
  return ScriptProgram::of(x.data);
}

bool DuelScript::has_passive(const DuelState& d, CardRef c, const char* key) {
  return find_passive(prog(d, c), key) != nullptr;
}

bool DuelScript::passive(const DuelState& d, CardRef c, const char* key) {
  const DuelCard& x = d.card(c);
  // A direct attack granted through direct_now is answered before the face-up and script tests, so
  // it also holds for a monster whose own script lacks the key.
  if (x.direct_now && x.zone == Zone::MONSTER && std::string_view(key) == "direct") return true;
  if (!monster_up(x)) return false;
  // Equip flags come before the scripted() test because an unscripted monster can still receive a
  // key from its equips.
  if (!x.equips.empty() && has_equip_flag(d, c, key)) return true;
  if (!x.scripted()) return false;
  return has_passive(d, c, key);
}

std::vector<Record> DuelScript::passive_entries(const DuelState& d, CardRef c, const char* key) {
  std::vector<Record> out;
  for (const ScriptPassive& e : prog(d, c).passive) {
    if (e.key != key) continue;
    // A lone argument is unwrapped: args [5] yields 5, while two arguments, or none, yield a list.
    // Callers must expect both shapes.
    if (e.args.size() == 1) out.push_back(e.args[0]);
    else out.push_back(Record(e.args));
  }
  return out;
}

std::vector<std::pair<CardRef, Record>> DuelScript::cont_all(const DuelState& d, const char* key) {
  std::vector<std::pair<CardRef, Record>> out;
  if (!in_play(d)) return out;
  auto look = [&](CardRef c) {
    if (!c) return;
    const DuelCard& x = d.card(c);
    if (!x.face_up || !x.scripted()) return;
    const ScriptProgram& p = ScriptProgram::of(x.data);
    if (p.cont.empty()) return;
    const Record* v = find_key(p.cont, key);
    if (!v) return;
    // Only spells and traps are tested for negation here; a face-up monster's continuous key is
    // reported without that check.
    if ((x.is_spell() || x.is_trap()) && d.st_negated(c)) return;
    out.emplace_back(c, *v);
  };
  // Within each side the order is spells, field card, monsters, and the result keeps it, so a
  // caller taking the first entry depends on this sequence.
  for (int p : d.side_order()) {
    const Half& h = d.sides[static_cast<size_t>(p)];
    for (CardRef c : h.spells) look(c);
    look(h.field);
    for (CardRef c : h.monsters) look(c);
  }
  return out;
}

bool DuelScript::has_cont(const DuelState& d, CardRef c, const char* key) {
  const ScriptProgram& p = prog(d, c);
  return !p.cont.empty() && find_key(p.cont, key) != nullptr;
}

std::vector<std::string> DuelScript::trigs(const DuelState& d, CardRef c) { return prog(d, c).trig; }

bool DuelScript::has_trig(const DuelState& d, CardRef c, const std::string& name) {
  const ScriptProgram& p = prog(d, c);
  if (std::find(p.trig.begin(), p.trig.end(), name) == p.trig.end()) return false;
  return d.card(c).is_monster() || name == "leave" || name == "standby";
}

bool DuelScript::field_has_attr(const DuelState& d, int attr) {
  for (CardRef m : d.all_monsters())
    if (d.card(m).face_up && enum_value(d.card(m).data->attribute) == attr) return true;
  return false;
}

// An entry whose first argument is not a known attribute name never matches. The scan does not
// leave out the card itself, so its own attribute can satisfy the key.
bool DuelScript::elem_active(const DuelState& d, CardRef c, const char* key) {
  if (!monster_up(d.card(c))) return false;
  for (const ScriptPassive& e : prog(d, c).passive) {
    if (e.key != key) continue;
    auto a = CardData::attribute_of(arg_str(e.args, 0));
    if (a && field_has_attr(d, enum_value(*a))) return true;
  }
  return false;
}

// Entries apply in script order, and setters discard what came before. With base 1000, an atkadd
// of 500 over 3 matches gives 2500; a following atkcounterset of 300 with 2 counters makes it 600.
// The result never drops below 0.
int DuelScript::passive_atk(const DuelState& d, CardRef c, int base) {
  const ScriptProgram& p = prog(d, c);
  const DuelCard& x = d.card(c);
  int a = base;
  for (const ScriptPassive& e : p.passive) {
    // tribatk is the one key here that takes no arguments, so it alone survives this test.
    if (e.args.empty() && e.key != "tribatk") continue;
    if (e.key == "atkcount" || e.key == "atkadd") {
      // Must stay alive while select runs, since a filter there may ask for ATK or DEF again. When
      // skipped, the running value is left as it was.
      SelfStatGuard g(p.self_stat);
      if (g.skip) continue;
      const int n = static_cast<int>(select(d, c, arg_str(e.args, 0)).size());
      const int v = arg_int(e.args, 1) * n;
      a = e.key == "atkcount" ? v : a + v;
    } else if (e.key == "atkcounterset") {
      a = arg_int(e.args, 0) * x.counters;
    } else if (e.key == "atkcounter") {
      a += arg_int(e.args, 0) * x.counters;
    } else if (e.key == "tribatk") {
      // Uses the printed ATK of the tributed card, not its value on the field: 1200 gives 2400.
      // Without a recorded tribute the running value stays.
      if (x.trib_mat && d.card(x.trib_mat).data) a = 2 * d.card(x.trib_mat).data->atk;
    } else if (e.key == "elematk") {
      auto at = CardData::attribute_of(arg_str(e.args, 0));
      if (at && field_has_attr(d, enum_value(*at))) a += arg_int(e.args, 1);
    }
  }
  return std::max(0, a);
}

int DuelScript::passive_def(const DuelState& d, CardRef c, int base, int temp_def) {
  const ScriptProgram& p = prog(d, c);
  int v = base;
  for (const ScriptPassive& e : p.passive) {
    if (e.key == "defcount") {
      SelfStatGuard g(p.self_stat);
      if (g.skip) continue;
      v = arg_int(e.args, 1) * static_cast<int>(select(d, c, arg_str(e.args, 0)).size());
    } else if (e.key == "defcounter") {
      // Overwrites the running value, then puts temp_def on top so the temporary change is not
      // lost: 500 with 3 counters and temp_def 200 gives 1700.
      v = arg_int(e.args, 0) * d.card(c).counters + temp_def;
    }
  }
  return v;
}

std::vector<CardRef> DuelScript::_aura_sources(const DuelState& d) {
  std::vector<CardRef> out;
  if (!in_play(d)) return out;
  auto look = [&](CardRef c) {
    if (!c) return;
    const DuelCard& x = d.card(c);
    if (!x.face_up || !x.scripted() || ScriptProgram::of(x.data).aura.empty()) return;
    // Monsters and other cards are switched off by different tests, so the card type decides which
    // one is asked.
    if (x.is_monster() ? d.effects_off(c) : d.st_negated(c)) return;
    // Keeps a source from being listed twice, which would make aura_bonus add its numbers twice.
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  };
  for (int p : d.side_order()) {
    const Half& h = d.sides[static_cast<size_t>(p)];
    look(h.field);
    for (CardRef c : h.spells) look(c);
    for (CardRef c : h.monsters) look(c);
  }
  return out;
}

namespace {

// Every restriction has to pass. A side or cond that is empty or not one of the words below
// restricts nothing. "me" and "foe" are relative to the owner of the source, as are the two battle
// conditions.
bool aura_hits(const DuelState& d, CardRef s, const ScriptAura& e, CardRef m) {
  const DuelCard& src = d.card(s);
  const DuelCard& mon = d.card(m);
  if (e.side == "self" && m != s) return false;
  if (e.side == "me" && mon.owner != src.owner) return false;
  if (e.side == "foe" && mon.owner == src.owner) return false;
  if (e.cond == "lvchain" && !src.lv_chain) return false;
  if (e.cond == "bfoe" && !(d.phase == Phase::BATTLE && d.turn_player != src.owner)) return false;
  if (e.cond == "bmine" && !(d.phase == Phase::BATTLE && d.turn_player == src.owner)) return false;
  return DuelScript::matches_filters(d, s, e.filters, m);
}

}  // namespace

std::pair<int, int> DuelScript::aura_bonus(const DuelState& d, CardRef m) {
  int atk = 0, def = 0;
  for (CardRef s : _aura_sources(d)) {
    const ScriptProgram& p = ScriptProgram::of(d.card(s).data);
    // One guard covers all entries of a source, so a self-reading program is left out as a whole
    // when nested.
    SelfStatGuard g(p.self_stat);
    if (g.skip) continue;
    for (const ScriptAura& e : p.aura) {
      // Entries with a flag give no numbers; aura_flag is what reads them.
      if (!e.flag.empty() || !aura_hits(d, s, e, m)) continue;
      // Halving works on printed ATK and ignores the entry's own atk: 1500 gives -750, and two
      // such auras add up to -1500 instead of halving twice.
      atk += e.half ? -(d.card(m).data->atk / 2) : e.atk;
      def += e.def;
    }
  }
  return {atk, def};
}

bool DuelScript::aura_flag(const DuelState& d, CardRef m, const char* flag) {
  for (CardRef s : _aura_sources(d))
    for (const ScriptAura& e : ScriptProgram::of(d.card(s).data).aura)
      if (e.flag == flag && aura_hits(d, s, e, m)) return true;
  return false;
}

bool DuelScript::is_equip(const DuelState& d, CardRef c) { return prog(d, c).equip.present; }

bool DuelScript::equip_ok(const DuelState& d, CardRef eq, CardRef m) {
  const ScriptEquip& q = prog(d, eq).equip;
  const DuelCard& mon = d.card(m);
  if (!mon.face_up || mon.zone != Zone::MONSTER) return false;
  // A card without an equip script sets no limits of its own, so any face-up monster in a monster
  // zone is accepted.
  if (!q.present) return true;
  if (q.side == "me" && mon.owner != d.card(eq).owner) return false;
  if (q.side == "foe" && mon.owner == d.card(eq).owner) return false;
  return matches_filters(d, eq, q.to, m);
}

// The flat bonus plus per_n for each card that per_sel finds, added to both stats: atk 300, def 0
// and per_n 200 with 3 matches give 900 and 600. If the guard skips, only the flat part is
// returned.
std::pair<int, int> DuelScript::equip_bonus(const DuelState& d, CardRef eq) {
  const ScriptProgram& p = prog(d, eq);
  const ScriptEquip& q = p.equip;
  if (!q.present) return {0, 0};
  int atk = q.atk, def = q.def;
  if (!q.per_sel.empty()) {
    SelfStatGuard g(p.self_stat);
    if (!g.skip) {
      const int n = q.per_n * static_cast<int>(select(d, eq, q.per_sel).size());
      atk += n;
      def += n;
    }
  }
  return {atk, def};
}

bool DuelScript::has_equip_flag(const DuelState& d, CardRef m, const char* flag) {
  for (CardRef e : d.card(m).equips) {
    const ScriptEquip& q = prog(d, e).equip;
    if (q.present && std::find(q.flags.begin(), q.flags.end(), flag) != q.flags.end()) return true;
  }
  return false;
}

bool DuelScript::negates_killed(const DuelState& d, CardRef killer) {
  return passive(d, killer, "negatekilled") || elem_active(d, killer, "elemneg");
}
