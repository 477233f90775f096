// Targeted script operations, applied to the targets that _pick_from settled, and the
// face-down special summon path.
#include <algorithm>

#include "cards/card_data.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "duel/rules/script_op_env.h"
#include "duel/rules/script_program.h"
#include "engine/base/translation.h"

namespace {

// Carries out the operations that act on chosen cards, plus special summons in face-down position.
// _apply receives targets already settled and picks the case by operation name, with the longer
// cases in helpers of their own. Each awaited step can change the board, so many loops check a
// card's zone, its owner or the free slots again just before acting. A card whose owner field was
// changed by a control effect still has its first owner in orig_owner, which is where a return to
// the hand sends it.
int owner_of(const DuelCard& c) { return c.orig_owner >= 0 && c.orig_owner != c.owner ? c.orig_owner : c.owner; }

// Returns the change to add, not the new value. At 1500, "x2" gives +1500, "half" gives -750 and
// "set0" gives -1500; at 1501, "half" also gives -750 and leaves 751. The operation must have a
// third argument, which is read without a check.
int stat_amount(const ScriptOp& op, int current, int count) {
  const Record& a = op.args[2];
  if (a.is_number()) return static_cast<int>(as_int(a, 0, -SCRIPT_MAX_AMOUNT, SCRIPT_MAX_AMOUNT));
  const std::string s = op.str(2);
  if (s == "x2") return current;
  if (s == "half") return -(current / 2);
  if (s == "set0") return -current;
  // "k" amounts are multiplied by the size of the previous target list, so "k200" after three
  // targets gives 600. The product is formed in 64 bits and then limited.
  if (!s.empty() && s[0] == 'k')
    return static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(DuelScript::_num(s.substr(1))) * count,
                                                -SCRIPT_MAX_AMOUNT, SCRIPT_MAX_AMOUNT));
  return DuelScript::_num(s);
}

Task<void> apply_stat(DuelState& d, CardRef c, const ScriptOp& op, const std::vector<CardRef>& ts, int count) {
  const bool is_atk = op.name == "atk" || op.name == "atkperm";
  const bool perm = op.name == "atkperm" || op.name == "defperm";
  CardRef first = NO_CARD;
  for (CardRef t : ts) {
    DuelCard& x = d.card(t);
    if (x.zone != Zone::MONSTER) continue;
    if (!first) first = t;
    const int delta = stat_amount(op, is_atk ? d.atk_of(t) : d.def_of(t), count);
    // A reference to one of four modifier fields, so the limit below applies to the accumulated
    // modifier and not to the final ATK or DEF.
    int& field = is_atk ? (perm ? x.perm_atk : x.temp_atk) : (perm ? x.perm_def : x.temp_def);
    field = std::clamp(field + delta, -SCRIPT_MAX_AMOUNT, SCRIPT_MAX_AMOUNT);
    co_await d._fx_card("position", t);
  }
  // With no target left in a monster zone nothing is logged; otherwise the log names just the
  // first one.
  if (!first) co_return;
  std::string what = tr("sus puntos de ATK/DEF");
  co_await d._log(trf("%s: %s cambia %s.", d.card(c).title(), d.card(first).title(), what));
}

Task<void> apply_pos(DuelState& d, CardRef c, const std::string& mode, const std::vector<CardRef>& ts) {
  for (CardRef t : ts) {
    DuelCard& x = d.card(t);
    if (x.zone != Zone::MONSTER) continue;
    if (mode == "def") x.face_up = true, x.defense = true;
    else if (mode == "atk") x.face_up = true, x.defense = false;
    else if (mode == "down") x.face_up = false, x.defense = true;
    else if (mode == "up") x.face_up = true;
    else if (mode == "swap") {
      // A face-down monster keeps its position under "swap".
      if (x.face_up) x.defense = !x.defense;
    } else if (mode == "flipdown") {
      // A monster that has already changed position is passed over, and one turned down here is
      // marked as changed.
      if (x.pos_changed) continue;
      x.face_up = false;
      x.defense = true;
      x.pos_changed = true;
    }
    co_await d._fx_card("position", t);
  }
  co_await d._log(trf("%s cambia la posición de los monstruos.", d.card(c).title()));
  co_await d._check_linked();
}

Task<void> apply_tohand(DuelState& d, CardRef c, const std::vector<CardRef>& ts) {
  bool from_deck = false;
  for (CardRef t : ts) {
    DuelCard& x = d.card(t);
    // Worked out before the card moves: a card under another player's control goes to its original
    // owner.
    const int recv = owner_of(x);
    if (x.zone == Zone::HAND) continue;
    if (x.zone == Zone::MONSTER) {
      co_await d._bounce(t);
      continue;
    }
    // Noted before the move, because the zone no longer says "deck" afterwards. The shuffle then
    // runs once, after the whole list.
    from_deck = from_deck || x.zone == Zone::DECK;
    if (x.in_spell_zone() && x.host) d._leave_host(t);
    // The title is shown when side 0 receives the card; for the other side the log says just "a
    // card".
    const std::string shown = recv == 0 ? x.title() : tr("una carta");
    co_await d._log(trf("%s: %s añade %s a su mano.", d.card(c).title(), d.name_of(recv), shown));
    co_await d._to_hand(t, recv);
  }
  if (from_deck) d._shuffle(d.sides[static_cast<size_t>(d.card(c).owner)].deck);
}

Task<void> apply_todeck(DuelState& d, const std::string& mode, const std::vector<CardRef>& ts) {
  for (CardRef t : ts) {
    co_await d._to_deck(t, true);
    const DuelCard& x = d.card(t);
    // A card that did not end up in the deck must not trigger a shuffle or be inserted there.
    if (x.zone != Zone::DECK) continue;
    auto& deck = d.sides[static_cast<size_t>(x.owner)].deck;
    if (mode == "shuf") {
      d._shuffle(deck);
    } else if (mode == "bottom") {
      // The bottom of a deck is the front of the vector and the top is its back, so the card is
      // taken out and put in first.
      deck.erase(std::remove(deck.begin(), deck.end(), t), deck.end());
      deck.insert(deck.begin(), t);
    }
  }
}

Task<void> apply_ssummon(DuelState& d, CardRef c, const ScriptOp& op, const std::vector<CardRef>& ts) {
  const int me = d.card(c).owner;
  const int p = op.str(2) == "me" ? me : DuelState::opp(me);
  const std::string pos = op.has(3) ? op.str(3) : "atk";
  for (CardRef t : ts) {
    // Checked again for each target because every summon can use up a slot. With none left, the
    // remaining targets stay where they are.
    if (d.free_monster_slot(p) < 0 || d.winner >= 0) break;
    if (d.card(t).zone == Zone::MONSTER) continue;
    bool ok = false;
    if (pos == "down") ok = co_await DuelScript::ssummon_down(d, t, p, "revive");
    else ok = co_await d.special_summon(t, p, pos != "atk", "revive");
    if (!ok) continue;
    // A monster that arrives face-down is not named in the log.
    std::string who = d.card(t).face_up ? d.card(t).title() : tr("un monstruo");
    co_await d._log(trf("%s: se Invoca de Modo Especial %s.", d.card(c).title(), who));
  }
}

Task<void> apply_control(DuelState& d, CardRef c, const ScriptOp& op, const std::vector<CardRef>& ts) {
  const int me = d.card(c).owner;
  for (CardRef t : ts) {
    DuelCard& x = d.card(t);
    // Monsters already on the player's side are skipped, as are those for which no slot is free at
    // that moment.
    if (x.zone != Zone::MONSTER || x.owner == me || d.free_monster_slot(me) < 0) continue;
    if (op.name == "control") {
      co_await d._log(trf("%s toma el control de %s hasta el final del turno.", d.name_of(me), x.title()));
      co_await d._take_control(t, me);
      if (op.str(2) == "noatk") d.card(t).cant_attack_turn = d.turn;
    } else {
      co_await d._log(trf("%s toma el control de %s mientras siga boca arriba.", d.name_of(me), x.title()));
      co_await d._take_control_linked(t, me, c);
    }
    co_await d._fx_card("position", t);
  }
}

}  // namespace

// Refusals come before the first change, so a false result leaves the duel as it was. A card
// carrying "lvonly" is accepted only when how is "lvup".
Task<bool> DuelScript::ssummon_down(DuelState& d, CardRef m, int p, std::string how) {
  DuelCard& x = d.card(m);
  if (d.free_monster_slot(p) < 0 || d.carries(m, "nossummon") || (d.carries(m, "lvonly") && how != "lvup"))
    co_return false;
  if (!d.summon_req_err(m, p).empty() || d.cont_has("nossummon_all")) co_return false;
  // Old ties and the old place are given up before the owner changes and the card is put into its
  // new slot.
  d._leave_host(m);
  d._detach(m);
  d._release_control(m);
  if (x.owner != p) {
    // Saved before owner is overwritten; the new controller is written on the next line.
    x.orig_owner = x.owner;
    x.owner = p;
  }
  d._place_monster(m, d.free_monster_slot(p), false, true);
  x.special = true;
  x.ss_how = how;
  x.lv_chain = false;
  // Placed as a set monster is: the "set" event, no summon event and no summon trigger while
  // it stays face-down (its flip effect runs when it is turned face-up).
  co_await d._log(trf("%s coloca un monstruo boca abajo.", d.name_of(p)));
  co_await d._fx_card("set", m);
  co_return true;
}

// Expects at least one target, which _pass ensures. The list is taken by value so that it lives as
// long as this coroutine, and count is the size of the previous target list, used only by the stat
// changes.
Task<void> DuelScript::_apply(DuelState& d, CardRef c, const ScriptOp& op, std::vector<CardRef> ts, int count) {
  const std::string& k = op.name;
  const int me = d.card(c).owner;
  if (k == "destroy") {
    const bool by_spell = d.card(c).is_spell();
    // Tested per card because destroying one target can already have removed another.
    for (CardRef t : ts)
      if (d.card(t).on_field()) co_await d.destroy(t, "effect", by_spell);
  } else if (k == "banish") {
    for (CardRef t : ts) {
      const DuelCard& x = d.card(t);
      if (x.zone == Zone::BANISHED) continue;
      // The name is settled before the move. A face-down card outside the graveyard is not
      // revealed.
      std::string name = x.face_up || x.zone == Zone::GRAVE ? x.title() : tr("una carta");
      co_await d._log(trf("%s destierra %s.", d.card(c).title(), name));
      co_await d._banish(t);
    }
  } else if (k == "tograve") {
    for (CardRef t : ts) co_await d._to_grave(t, "effect");
  } else if (k == "tohand") {
    co_await apply_tohand(d, c, ts);
  } else if (k == "todeck") {
    co_await apply_todeck(d, op.str(2), ts);
  } else if (k == "totop") {
    // Only the first target is used, and it must be in the deck of the source's owner.
    const CardRef t = ts.front();
    auto& deck = d.sides[static_cast<size_t>(me)].deck;
    if (d.card(t).zone != Zone::DECK || std::find(deck.begin(), deck.end(), t) == deck.end()) co_return;
    deck.erase(std::remove(deck.begin(), deck.end(), t), deck.end());
    // Shuffled while the card is out and before it is put back; shuffling afterwards would lose
    // its place on top.
    d._shuffle(deck);
    deck.push_back(t);
    co_await d._log(trf("%s: %s pone %s encima de su Deck.", d.card(c).title(), d.name_of(me), d.card(t).title()));
  } else if (k == "dimhole") {
    for (CardRef t : ts) {
      const DuelCard& x = d.card(t);
      if (x.zone != Zone::MONSTER || x.owner != me) continue;
      // Copied before the banish, since the live card may no longer hold its slot afterwards.
      const int slot = x.slot;
      co_await d._log(trf("%s se destierra hasta tu próxima Standby Phase.", x.title()));
      co_await d._banish(t);
      // The return entry and the block on the empty slot are added together, and just for a card
      // that really was banished. Both carry the card, the player and the slot.
      if (d.card(t).zone != Zone::BANISHED) continue;
      DimHole h;
      h.card = t;
      h.p = me;
      h.slot = slot;
      d.dimholes.push_back(h);
      ZoneBlock b;
      b.p = me;
      b.slot = slot;
      b.dim = t;
      d.zone_blocks.push_back(b);
    }
  } else if (k == "ssummon") {
    co_await apply_ssummon(d, c, op, ts);
  } else if (k == "pos") {
    co_await apply_pos(d, c, op.str(2), ts);
  } else if (k == "flipup") {
    for (CardRef t : ts) {
      d.card(t).face_up = true;
      co_await d._fx_card("position", t);
    }
  } else if (k == "control" || k == "controlw") {
    co_await apply_control(d, c, op, ts);
  } else if (k == "swapctl") {
    if (d.card(c).zone != Zone::MONSTER) co_return;
    for (CardRef t : ts) {
      // Owners are compared afresh for each target, because a swap changes the side the source
      // card is on.
      if (d.card(t).zone != Zone::MONSTER || d.card(t).owner == d.card(c).owner) continue;
      co_await d._log(trf("%s intercambia el control con %s.", d.card(c).title(), d.card(t).title()));
      co_await d._swap_control(c, t);
      co_await d._fx_card("position", t);
    }
  } else if (k == "atk" || k == "def" || k == "atkperm" || k == "defperm") {
    co_await apply_stat(d, c, op, ts, count);
  } else if (k == "noatk") {
    for (CardRef t : ts) d.card(t).cant_attack_turn = d.turn;
  } else if (k == "doom") {
    for (CardRef t : ts)
      if (d.card(t).zone == Zone::MONSTER) {
        d.card(t).doom_turn = d.turn;
        d.card(t).doom_banish = op.str(2) == "banish";
      }
  } else if (k == "marktarget") {
    // One link is stored, so with several targets the last one is kept.
    d.card(c).link_target = ts.back();
  }
}
