// The continuous reactions to an activation and to a card reaching the graveyard, and the
// attachment of scripted equip cards with the hooks that follow it.
#include <algorithm>

#include "cards/card_data.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "engine/base/translation.h"

namespace {

constexpr int SPELLQUOTA_DAMAGE = 3000;

int amount(const Record& v) { return static_cast<int>(as_int(v, 0, 0, 1000000)); }

// The i-th element of a list entry (null when missing).
Record item(const Record& v, size_t i) { return v.is_array() && v.size() > i ? v[i] : Record(); }

// Decides whether one "on_grave" entry reacts to this card. Sides are compared with the carrier's,
// so the "foe" modes mean the other side from the source, not from the acting player. An unknown
// mode matches nothing.
bool on_grave_hits(const DuelState& d, const std::string& mode, CardRef c, int carrier_side, bool from_field,
                   const std::string& reason) {
  const DuelCard& x = d.card(c);
  if (mode == "foe_mon") return x.is_monster() && x.owner != carrier_side;
  if (mode == "all") return true;
  if (mode == "mon_field") return x.is_monster() && from_field;
  if (mode == "foe_discard") return reason == "discard" && x.owner != carrier_side;
  return false;
}

}  // namespace

// The order is fixed: counters on monsters, ATK gains, quota cards, then LP reactions. The monster
// steps do not look at the winner, while the later loops stop once an LP change has ended the
// duel.
Task<void> DuelState::_cont_on_activate(CardRef ref, int actor) {
  const DuelCard& c = card(ref);
  const bool spell = c.is_spell();
  if (spell) {
    for (CardRef m : all_monsters()) {
      if (!card(m).face_up || !carries(m, "spellcounter") || effects_off(m)) continue;
      card(m).counters += 1;
      co_await _log(trf("%s: %d Contadores Mágicos.", card(m).title(), card(m).counters));
      co_await _fx_card("stats", m);
    }
  }
  const auto type = c.data->spell_trap_type;
  if (spell && (type == SpellTrapType::NORMAL || type == SpellTrapType::QUICK_PLAY)) {
    for (CardRef m : all_monsters()) {
      if (!card(m).face_up || !card(m).scripted() || effects_off(m)) continue;
      for (const Record& e : DuelScript::passive_entries(*this, m, "spellatk")) {
        // An entry may be a plain number or a list with the number first; both 500 and [500] give
        // 500 ATK.
        const int n = amount(e.is_array() ? item(e, 0) : e);
        card(m).temp_atk += n;
        co_await _log(trf("%s gana %d ATK.", card(m).title(), n));
      }
    }
  }
  if (spell) {
    for (const auto& [src, v] : cont_all("spellquota")) {
      if (winner >= 0) break;
      // A card does not count its own activation.
      if (src == ref) continue;
      const int n = amount(v);
      card(src).counters += 1;
      co_await _log(trf("%s: %d/%d Contadores Mágicos.", card(src).title(), card(src).counters, n));
      // With a quota of 3, the first two spells only raise the counter. The third sends the source
      // to the graveyard and then costs the player who activated it 3000 LP.
      if (card(src).counters < n) continue;
      co_await _to_grave(src, "spellquota");
      co_await _log(trf("%s: %s recibe %d de daño.", card(src).title(), name_of(actor), SPELLQUOTA_DAMAGE));
      co_await _change_lp(actor, -SPELLQUOTA_DAMAGE);
    }
  }
  for (const auto& [src, v] : cont_all(c.is_trap() ? "on_trap" : "on_spell")) {
    if (winner >= 0) break;
    if (src == ref) continue;
    // Each entry holds who, kind and amount. For example, ["me", "gain", 500] gives the source's
    // owner 500 LP. Any other first word points to the player who activated the card, and any
    // other kind is a loss.
    const int who = as_str(item(v, 0)) == "me" ? card(src).owner : actor;
    const int n = amount(item(v, 2));
    if (as_str(item(v, 1)) == "gain") {
      co_await _log(trf("%s: %s gana %d LP.", card(src).title(), name_of(who), n));
      co_await _change_lp(who, n);
    } else {
      co_await _log(trf("%s: %s recibe %d de daño.", card(src).title(), name_of(who), n));
      co_await _change_lp(who, -n);
    }
  }
}

Task<void> DuelState::_cont_on_grave(CardRef ref, bool from_field, std::string reason) {
  const DuelCard& c = card(ref);
  // Taken once before any LP change, so every reaction below speaks of the same side even if the
  // card moves again meanwhile.
  const int owner = c.owner;
  if (from_field && c.is_monster() && c.data->attribute == Attribute::FIRE && winner < 0) {
    for (const auto& [src, v] : cont_all("backfire")) {
      if (winner >= 0) break;
      // Answers only for its own side: the source must share the owner of the lost FIRE monster,
      // and the damage goes to the opponent. The block is tested for each source, not once for
      // all.
      if (card(src).owner != owner || fxdmg_blocked(opp(owner))) continue;
      const int n = amount(v);
      co_await _log(trf("%s: %s recibe %d de daño.", card(src).title(), name_of(opp(owner)), n));
      co_await _change_lp(opp(owner), -n);
    }
  }
  for (const auto& [src, v] : cont_all("on_grave")) {
    if (winner >= 0) break;
    // The caller's from_field is also true for cards leaving the spell and field zones, so it is
    // narrowed to monsters here. Whatever the mode, the damage goes to the owner of the card that
    // fell.
    if (!on_grave_hits(*this, as_str(item(v, 0)), ref, card(src).owner, from_field && c.is_monster(), reason))
      continue;
    const int n = amount(item(v, 1));
    co_await _log(trf("%s: %s recibe %d de daño.", card(src).title(), name_of(owner), n));
    co_await _change_lp(owner, -n);
  }
}

Task<void> DuelState::equip_hooks(CardRef host, CardRef eq) {
  if (winner >= 0 || card(host).zone != Zone::MONSTER) co_return;
  TriggerContext t;
  t.card = host;
  t.extra = Record::object();
  t.extra["equip"] = eq;
  co_await _fire_script(host, "equipped", std::move(t));
  // The script above may have moved or turned the host, or taken the equip off it, so the whole
  // state is tested again before the second hook.
  if (winner >= 0 || !card(host).face_up || card(host).zone != Zone::MONSTER || card(eq).host != host) co_return;
  if (!carries(host, "equipdestroy") || effects_off(host)) co_return;
  co_await _log(trf("%s destruye a %s.", card(host).title(), card(eq).title()));
  co_await destroy(eq, "effect");
}

Task<void> DuelState::_attach_equip(CardRef ref, ActivationContext ctx) {
  const CardRef t = ctx.target;
  // The target was chosen earlier and may since have left the field or stopped qualifying. In that
  // case the equip goes to the graveyard without ever being linked.
  if (!valid_card(t) || card(t).zone != Zone::MONSTER || !DuelScript::equip_ok(*this, ref, t)) {
    co_await _to_grave(ref, "fizzle");
    co_return;
  }
  // Both ends are written together, before the event and the hooks, because _leave_host and
  // _send_equips rely on them agreeing.
  card(ref).host = t;
  card(t).equips.push_back(ref);
  {
    FxEvent e;
    e.kind = "equip";
    e.card = ref;
    e.target = t;
    co_await _fx(std::move(e));
  }
  co_await equip_hooks(t, ref);
  const Record rule = get_obj(card(ref).data->script(), "equip");
  const std::vector<std::string> flags = get_str_list(rule, "flags", 32, 64);
  const bool control = std::find(flags.begin(), flags.end(), "control") != flags.end();
  const int p = card(ref).owner;
  // Taking control needs a target on the other side and a free slot here. When either is lacking,
  // the method ends without a control change and the equip is not sent away.
  if (!control || card(t).zone != Zone::MONSTER || card(t).owner == p || free_monster_slot(p) < 0) co_return;
  co_await _log(trf("%s toma el control de %s mientras siga equipado.", card(ref).title(), card(t).title()));
  // The equip is passed along so that the borrowed control is tied to it and not to the turn.
  co_await _take_control_linked(t, p, ref);
  co_await _fx_card("position", t);
}
