// Conditions of card scripts and the activation test (can_do).
#include <algorithm>

#include "cards/card_data.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "duel/rules/script_program.h"
#include "engine/base/translation.h"

namespace {

// An operator other than these three makes the comparison false.
bool compare(int q, std::string_view op, int n) {
  if (op == ">=") return q >= n;
  if (op == "<=") return q <= n;
  if (op == "==") return q == n;
  return false;
}

// Leaves the card being activated out of the count, since it cannot pay for itself: a hand of 4
// that includes src counts as 3. When src is elsewhere, the whole hand counts.
int hand_without(const DuelState& d, int p, CardRef src) {
  const auto& h = d.sides[static_cast<size_t>(p)].hand;
  return static_cast<int>(h.size()) - static_cast<int>(std::count(h.begin(), h.end(), src));
}

// The numeric comparisons, tried in a fixed order so that "foelp" is never read as "lp".
bool numeric(const DuelState& d, CardRef src, std::string_view c, bool& held) {
  const int me = d.card(src).owner, foe = DuelState::opp(me);
  const Half& m = d.sides[static_cast<size_t>(me)];
  const Half& f = d.sides[static_cast<size_t>(foe)];
  struct Q {
    const char* key;
    int value;
  };
  const Q qs[] = {{"foelp", f.lp},
                  {"lp", m.lp},
                  {"foehand", static_cast<int>(f.hand.size())},
                  {"hand", hand_without(d, me, src)},
                  {"deck", static_cast<int>(m.deck.size())}};
  for (const Q& q : qs) {
    std::string_view k(q.key);
    // A key needs a two-character operator right behind it. In "lp>=2000" the operator starts at
    // position 2 and the number at 4.
    if (c.size() < k.size() + 2 || c.substr(0, k.size()) != k) continue;
    std::string_view op = c.substr(k.size(), 2);
    // Also lets longer words through: "lpdiff>=500" starts with "lp", but "di" is no operator, so
    // the text reaches its own test below.
    if (op != ">=" && op != "<=") continue;
    held = compare(q.value, op, DuelScript::_num(c.substr(k.size() + 2)));
    return true;
  }
  if (c.rfind("lpdiff>=", 0) == 0) {
    // Opponent's LP minus own: 8000 against 5000 satisfies "lpdiff>=3000". When the own side is
    // ahead the difference is negative.
    held = f.lp - m.lp >= DuelScript::_num(c.substr(8));
    return true;
  }
  if (c.rfind("counters>=", 0) == 0) {
    held = d.card(src).counters >= DuelScript::_num(c.substr(10));
    return true;
  }
  return false;
}

// Three-way answer: 1 or 0 for a known word, -1 for an unknown one. The -1 is what lets cond_ok go
// on and read the text as a selector.
int word(const DuelState& d, CardRef src, std::string_view c, const TriggerContext& t) {
  const DuelCard& s = d.card(src);
  const int me = s.owner;
  if (c == "my_turn") return d.turn_player == me;
  if (c == "foe_turn") return d.turn_player != me;
  if (c == "main1") return d.phase == Phase::MAIN1;
  if (c == "battle") return d.phase == Phase::BATTLE;
  if (c == "foemore") return d.monsters_of(DuelState::opp(me)).size() > d.monsters_of(me).size();
  if (c == "sent_mon") return d.sides[static_cast<size_t>(me)].mon_lost_turn == d.turn;
  if (c == "nopos") return !s.pos_changed;
  if (c == "dhit") return s.direct_hit;
  if (c == "ss_rule") return s.special && s.ss_how == "rule";
  if (c == "destroyed") return s.grave_reason == "effect" || s.grave_reason == "battle";
  if (c == "equiplost") return s.grave_reason == "equip_lost";
  if (c == "wasset") return s.was_set;
  if (c == "bdest") return t.reason == "battle";
  if (c == "defended") return t.defender;
  return -1;
}

// Accepts the amount as a number or as text; a missing argument or non-numeric text gives 0.
int op_int(const ScriptOp& o, size_t i) {
  if (!o.has(i)) return 0;
  if (o.args[i].is_number()) return static_cast<int>(as_int(o.args[i], 0, -SCRIPT_MAX_AMOUNT, SCRIPT_MAX_AMOUNT));
  return DuelScript::_num(o.str(i));
}

// Returns the reason a cost cannot be paid, or "" when it can. Each cost is tested by itself;
// gather later keeps one card from paying two of them.
std::string cost_err(const DuelState& d, CardRef c, const ScriptCost& k, const TriggerContext& t) {
  const int p = d.card(c).owner;
  const Half& h = d.sides[static_cast<size_t>(p)];
  // Sending cards from the hand counts as discarding here, so "nodiscost" blocks both forms.
  const bool from_hand = k.kind == "discard" || (k.kind == "send" && k.sel.find(".hand") != std::string::npos);
  if (from_hand && d.cont_has("nodiscost")) return tr("Un efecto impide descartar para activar efectos");
  // Strictly greater, because paying must leave at least 1 LP: with exactly 1000 LP a cost of 1000
  // is refused.
  if (k.kind == "lp" && !(h.lp > k.n)) return tr("No tienes LP suficientes");
  // With 1 LP the half rounds down to 0 and nothing would be paid, hence the minimum of 2.
  if (k.kind == "lphalf" && h.lp < 2) return tr("No tienes LP suficientes");
  if (k.kind == "discard" && hand_without(d, p, c) < k.n) return tr("Necesitas otra carta en la mano para descartar");
  if ((k.kind == "send" || k.kind == "banish") && static_cast<int>(DuelScript::select(d, c, k.sel, t).size()) < k.n)
    return tr("No tienes cartas para pagar el coste");
  // pay_wall pays in steps of 1000 and never less than one step, so more than 1000 LP must be
  // there beforehand.
  if (k.kind == "lpwall" && !(h.lp > 1000)) return tr("No tienes LP suficientes");
  if (k.kind == "counter" && d.card(c).counters < k.n) return tr("No tiene Contadores");
  if (k.kind == "tribute" && static_cast<int>(d.tributable(p).size()) < k.n) return tr("No tienes monstruos que tributar");
  return "";
}

std::string op_err(const DuelState& d, CardRef c, const ScriptOp& o, const TriggerContext& t) {
  const int me = d.card(c).owner;
  if (!o.ok) return "";
  // Stands before the optional test, so a swap is refused whenever either side has no monsters,
  // even if the entry is optional.
  if (o.name == "creatureswap") {
    if (d.monsters_of(0).empty() || d.monsters_of(1).empty()) return tr("No hay objetivos válidos");
    return "";
  }
  // An optional operation never blocks activation; its targets and free slots are not looked at.
  if (o.optional) return "";
  if (o.targeted) {
    if (DuelScript::select(d, c, o.str(0), t).empty()) return tr("No hay objetivos válidos");
    // Any third argument other than "me" checks the opponent's side for a free slot; a negative
    // result means there is none.
    if (o.name == "ssummon" && d.free_monster_slot(o.str(2) == "me" ? me : DuelState::opp(me)) < 0)
      return tr("No tienes casillas libres");
    if (o.name == "control" && d.free_monster_slot(me) < 0) return tr("No tienes casillas libres");
    return "";
  }
  if (o.name == "token" && d.free_monster_slot(DuelScript::_who_p(d, c, o.str(0))) < 0)
    return tr("No tienes casillas libres");
  if (o.name == "draw") {
    const int p = DuelScript::_who_p(d, c, o.str(0));
    if (static_cast<int>(d.sides[static_cast<size_t>(p)].deck.size()) < op_int(o, 1))
      return tr("No quedan cartas suficientes en el Deck");
  }
  if (o.name == "discard" && o.str(0) == "foe" && d.sides[static_cast<size_t>(DuelState::opp(me))].hand.empty())
    return tr("El rival no tiene cartas en la mano");
  return "";
}

}  // namespace

ScriptEffective DuelScript::fxt(const DuelState& d, CardRef c, const TriggerContext& t) {
  return prog(d, c).effective(t.trig);
}

// Tries three readings in turn: a numeric comparison, a fixed word, then a selector. A bare
// selector holds when it finds at least one card. With "#>=2" behind it, three matches are
// compared as 3 >= 2.
bool DuelScript::cond_ok(const DuelState& d, CardRef src, const std::string& cond, const TriggerContext& t) {
  bool held = false;
  if (numeric(d, src, cond, held)) return held;
  const int w = word(d, src, cond, t);
  if (w >= 0) return w != 0;
  const size_t hash = cond.find('#');
  const int n = static_cast<int>(select(d, src, cond.substr(0, hash), t).size());
  if (hash == std::string::npos) return n > 0;
  std::string_view rest = std::string_view(cond).substr(hash + 1);
  // Without a full operator after '#' there is nothing to compare, so the condition fails.
  if (rest.size() < 2) return false;
  return compare(n, rest.substr(0, 2), _num(rest.substr(2)));
}

// Tests conditions, then costs, then operations, and returns the first reason found. It changes
// nothing in the duel, so it can be asked at any time before gather does the choosing and paying.
std::string DuelScript::can_do(const DuelState& d, CardRef c, const TriggerContext& t) {
  if (!d.valid_card(c) || !d.card(c).scripted()) return tr("Esta carta no tiene efecto activable");
  const ScriptEffective e = fxt(d, c, t);
  for (const std::string& k : *e.cond)
    if (!cond_ok(d, c, k, t)) return tr("No se cumple la condición de la carta");
  for (const ScriptCost& k : *e.cost) {
    std::string err = cost_err(d, c, k, t);
    if (!err.empty()) return err;
  }
  for (const ScriptOp& o : *e.ops) {
    std::string err = op_err(d, c, o, t);
    if (!err.empty()) return err;
  }
  return "";
}
