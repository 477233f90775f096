// Changes of control: borrowed (until the end of the turn), linked (while a source card
// stays) and permanent (swaps, special summons of an opponent's card).
#include <algorithm>

#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "engine/base/translation.h"

namespace {

void erase_all(std::vector<CardRef>& v, CardRef c) { v.erase(std::remove(v.begin(), v.end(), c), v.end()); }

}  // namespace

// A face-down monster is never locked. Of the two locks, only "nocontrol" is tested here against
// effects_off; an active "elemlock" holds without that test.
bool DuelState::control_locked(CardRef m) const {
  const DuelCard& c = card(m);
  if (!c.face_up) return false;
  if (DuelScript::elem_active(*this, m, "elemlock")) return true;
  return carries(m, "nocontrol") && !effects_off(m);
}

// Pays the side that loses control, once per mark: `counters` doubles as the "already paid" flag.
// It is set before the first await, so a control change begun while the LP gain resolves finds it
// non-zero and pays nothing.
Task<void> DuelState::_control_gift_check(CardRef m, int prev) {
  DuelCard& c = card(m);
  if (!c.face_up || c.counters != 0 || !carries(m, "control_gift_lp") || effects_off(m)) co_return;
  c.counters = 1;
  co_await _change_lp(prev, 3000);
  co_await _log(trf("%s: %s gana %d LP.", c.title(), name_of(prev), 3000));
}

// Moves the monster to side `p` and lists it for return at the end of the turn. There is no result
// value, so a caller that must know whether it worked compares the owner afterwards, as
// _take_control_linked does.
Task<void> DuelState::_take_control(CardRef m, int p) {
  if (control_locked(m)) co_return;
  int slot = free_monster_slot(p);
  if (slot < 0) co_return;  // callers check; a full row leaves control unchanged
  DuelCard& c = card(m);
  co_await _control_gift_check(m, c.owner);
  // orig_owner is -1 while a card is with its real owner. A card of side 0 taken by side 1 gets
  // owner 1 and orig_owner 0; if side 0 then takes it back, real equals p and orig_owner returns
  // to -1.
  int real = c.orig_owner >= 0 ? c.orig_owner : c.owner;
  bool up = c.face_up, def = c.defense;
  _detach(m);
  c.owner = p;
  c.orig_owner = real == p ? -1 : real;
  _place_monster(m, slot, up, def);
  _borrowed.push_back(m);
}

Task<void> DuelState::_take_control_linked(CardRef m, int p, CardRef src) {
  if (control_locked(m)) co_return;
  co_await _take_control(m, p);
  // A locked monster or a full row leaves the owner unchanged, and then no link may be recorded.
  if (card(m).owner != p) co_return;
  // _take_control has just listed the monster as borrowed. Without this removal it would go home
  // at the end of the turn instead of staying until _check_linked finds its source gone.
  erase_all(_borrowed, m);
  card(m).ctrl_src = src;
  _linked.push_back(m);
}

// Neither monster is added to _borrowed here, so the swap has no end date. It needs no free slot
// either, which lets it work between two full rows.
Task<void> DuelState::_swap_control(CardRef a, CardRef b) {
  if (control_locked(a) || control_locked(b)) co_return;
  DuelCard& ca = card(a);
  DuelCard& cb = card(b);
  int pa = ca.owner, pb = cb.owner;
  int ra = ca.orig_owner >= 0 ? ca.orig_owner : pa;
  int rb = cb.orig_owner >= 0 ? cb.orig_owner : pb;
  int sa = ca.slot, sb = cb.slot;
  bool ua = ca.face_up, da = ca.defense, ub = cb.face_up, db = cb.defense;
  co_await _control_gift_check(a, pa);
  co_await _control_gift_check(b, pb);
  // Both leave before either is placed, because each one moves into the slot the other has just
  // vacated. Slots, owners and positions were therefore read beforehand.
  _detach(a);
  _detach(b);
  ca.owner = pb;
  cb.owner = pa;
  ca.orig_owner = ra == pb ? -1 : ra;
  cb.orig_owner = rb == pa ? -1 : rb;
  _place_monster(a, sb, ua, da);
  _place_monster(b, sa, ub, db);
}

// Drops every control record of the card and gives it back to its real owner on paper only; it
// moves nothing. _return_to_owner calls it after _detach, while the owner still names the
// borrowing side, and before the slot search, which must look at the real owner's row.
void DuelState::_release_control(CardRef ref) {
  if (!_linked.empty()) erase_all(_linked, ref);
  if (!_borrowed.empty()) erase_all(_borrowed, ref);
  DuelCard& c = card(ref);
  c.ctrl_src = NO_CARD;
  if (c.orig_owner >= 0) {
    c.owner = c.orig_owner;
    c.orig_owner = -1;
  }
}

Task<void> DuelState::_check_linked() {
  // Works on a copy, since the loop erases from _bonds and the destruction it awaits may change
  // the list too.
  std::vector<Bond> bonds = _bonds;
  for (const Bond& b : bonds) {
    bool st_in = card(b.st).zone == Zone::SPELL;
    bool mon_in = card(b.monster).zone == Zone::MONSTER;
    if (st_in && mon_in) continue;
    auto it = std::find_if(_bonds.begin(), _bonds.end(),
                           [&](const Bond& x) { return x.st == b.st && x.monster == b.monster; });
    // The bond goes before the destruction, so a nested check does not handle the same pair twice.
    if (it != _bonds.end()) _bonds.erase(it);
    // If both cards have left, `stays` names the monster, and the zone test below then skips the
    // pair.
    CardRef stays = st_in ? b.st : b.monster;
    CardRef left = st_in ? b.monster : b.st;
    int z = card(stays).zone;
    if (z != Zone::MONSTER && z != Zone::SPELL) continue;
    co_await _log(trf("%s: se destruye por el vínculo con %s.", card(stays).title(), card(left).title()));
    co_await destroy(stays, "effect");
  }
  std::vector<CardRef> linked = _linked;
  for (CardRef m : linked) {
    DuelCard& c = card(m);
    if (c.zone != Zone::MONSTER || !c.ctrl_src) {
      erase_all(_linked, m);
      c.ctrl_src = NO_CARD;
      continue;
    }
    const DuelCard& s = card(c.ctrl_src);
    bool src_there = s.zone == Zone::MONSTER || s.zone == Zone::SPELL;
    // The link holds while source and monster share a controller. A source in a spell/trap slot
    // may be face-down, but a source in a monster slot must be face-up.
    if (src_there && (s.face_up || s.zone == Zone::SPELL) && s.owner == c.owner) continue;
    erase_all(_linked, m);
    c.ctrl_src = NO_CARD;
    if (c.orig_owner < 0) continue;
    co_await _return_to_owner(m);
  }
}

Task<void> DuelState::_return_borrowed() {
  std::vector<CardRef> borrowed = _borrowed;
  for (CardRef m : borrowed) {
    // The monster has left the field or is already with its real owner, so only the stale entry is
    // removed.
    if (card(m).zone != Zone::MONSTER || card(m).orig_owner < 0) {
      erase_all(_borrowed, m);
      continue;
    }
    co_await _return_to_owner(m);
  }
}

Task<void> DuelState::_return_to_owner(CardRef m) {
  DuelCard& c = card(m);
  bool up = c.face_up, def = c.defense;
  _detach(m);
  _release_control(m);
  int slot = free_monster_slot(c.owner);
  if (slot < 0) {
    // Counts as leaving a monster zone, so the graveyard move does its field handling.
    c.zone = Zone::MONSTER;
    c.slot = -1;
    co_await _to_grave(m, "no_slot");
    co_return;
  }
  _place_monster(m, slot, up, def);
  co_await _log(trf("%s vuelve a su dueño.", c.title()));
  co_await _fx_card("position", m);
}
