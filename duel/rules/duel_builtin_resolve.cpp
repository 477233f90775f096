// What the link of a built-in spell does when it resolves. A target chosen at activation is
// tested again only where it was chosen; effects without a target look for their victims
// now. Every LP change may end the duel, so later steps test for a winner.
#include <algorithm>
#include <array>
#include <string_view>

#include "cards/card_data.h"
#include "duel/rules/duel_builtin.h"
#include "duel/rules/duel_state.h"
#include "engine/base/translation.h"

namespace {

bool is(const DuelCard& c, std::string_view id) { return c.effect() == id; }

// Tests the reference first, so NO_CARD never reaches card().
bool in_monster_zone(const DuelState& d, CardRef c) { return c && d.card(c).zone == Zone::MONSTER; }

Half& half(DuelState& d, int p) { return d.sides[static_cast<size_t>(p)]; }

// Destroys each card still on the field, by a spell when asked, while the duel runs.
Task<void> destroy_each(DuelState& d, std::vector<CardRef> victims, bool by_spell) {
  // The victims are a list taken beforehand, so destroying one does not disturb the loop; a card
  // that left the field through an earlier destruction is skipped.
  for (CardRef m : victims) {
    if (d.winner >= 0) break;
    if (d.card(m).on_field()) co_await d.destroy(m, "spell", by_spell);
  }
}

// A discard the player must make: n cards of the options (the default pick when the
// chooser gives none), each to the graveyard.
Task<void> forced_discard(DuelState& d, int p, CardRef src, std::string prompt, std::vector<CardRef> options, int n) {
  ChooserRequest r;
  r.purpose = "discard";
  r.prompt = std::move(prompt);
  r.options = std::move(options);
  r.count = n;
  r.source = src;
  std::vector<CardRef> got = co_await d._ask_cards(p, std::move(r));
  for (CardRef c : got) co_await d._to_grave(c, "discard");
}

// Runs the effects whose target was picked in DuelBuiltin::gather. Later chain links resolve
// first, so the target may have moved since; each branch tests its zone again and does nothing
// when the test fails.
Task<void> resolve_target(DuelState& d, CardRef ref, CardRef t, int p) {
  DuelCard& c = d.card(ref);
  if (is(c, "atk_boost_turn")) {
    if (!in_monster_zone(d, t)) co_return;
    // The amount is the card's own effect value, or 700 when that is not above 0.
    const int v = c.value(700);
    d.card(t).temp_atk += v;
    co_await d._log(trf("%s: %s gana %d ATK hasta el final del turno.", c.title(), d.card(t).title(), v));
    co_await d._fx_card("position", t);
  } else if (is(c, "equip_atk_500") || is(c, "equip_atk_def_300")) {
    if (!in_monster_zone(d, t)) {
      // An equip card without a monster to sit on must leave the field here. _resolve_link then
      // finds it in the graveyard and does not send it a second time.
      co_await d._to_grave(ref, "fizzle");
      co_return;
    }
    // The bond is stored on both sides, host on the equip card and equips on the monster; the two
    // must be set together.
    c.host = t;
    d.card(t).equips.push_back(ref);
    FxEvent e;
    e.kind = "equip";
    e.card = ref;
    e.target = t;
    co_await d._fx(std::move(e));
  } else if (is(c, "control_turn")) {
    // Besides the zone, the monster must not already be on p's side, and p needs a free slot to
    // receive it.
    if (!in_monster_zone(d, t) || d.card(t).owner == p || d.free_monster_slot(p) < 0) co_return;
    co_await d._log(trf("%s toma el control de %s hasta el final del turno.", c.title(), d.card(t).title()));
    co_await d._take_control(t, p);
    co_await d._fx_card("position", t);
  } else if (is(c, "flip_face_down")) {
    // A target that was turned face down in the meantime is left as it is.
    if (!in_monster_zone(d, t) || !d.card(t).face_up) co_return;
    d.card(t).face_up = false;
    d.card(t).defense = true;
    co_await d._log(trf("%s voltea %s boca abajo.", c.title(), d.card(t).title()));
    co_await d._fx_card("position", t);
  } else if (is(c, "recover_monster")) {
    if (!t || d.card(t).zone != Zone::GRAVE) co_return;
    co_await d._log(trf("%s: %s añade %s a su mano.", c.title(), d.name_of(p), d.shown_title(t, p)));
    co_await d._to_hand(t, p);
  } else if (is(c, "destroy_atk_1500_or_less")) {
    // Only the zone is tested again. The ATK limit was applied when the pool was built, so a later
    // rise in ATK does not save the target.
    if (in_monster_zone(d, t)) co_await d.destroy(t, "spell", true);
  } else if (is(c, "revive_any_grave")) {
    if (!t || d.card(t).zone != Zone::GRAVE || d.free_monster_slot(p) < 0) co_return;
    co_await d._log(trf("%s revive a %s.", c.title(), d.card(t).title()));
    co_await d.special_summon(t, p, false, "revive");
  } else if (is(c, "destroy_one_spelltrap") || is(c, "quick_destroy_spelltrap")) {
    // in_spell_zone also accepts the field place, so a field card can be hit.
    if (t && d.card(t).in_spell_zone()) co_await d.destroy(t, "spell");
  } else if (is(c, "search_weak_monster")) {
    // The card must still lie in p's own deck, or nothing is added and the deck is not shuffled.
    if (!t || d.card(t).zone != Zone::DECK || d.card(t).owner != p) co_return;
    co_await d._log(trf("%s: %s añade %s a su mano.", c.title(), d.name_of(p), d.shown_title(t, p)));
    co_await d._to_hand(t, p);
    d._shuffle(half(d, p).deck);
  }
}

// Handles the effects that hit the board without a chosen target. An id that matches no branch
// falls through untouched, which lets resolve_spell call this, resolve_hands and resolve_summons
// one after another.
Task<void> resolve_sweep(DuelState& d, CardRef ref, int p) {
  const DuelCard& c = d.card(ref);
  const int foe = DuelState::opp(p);
  if (is(c, "destroy_all_foe_monsters")) {
    co_await destroy_each(d, d.monsters_of(foe), true);
  } else if (is(c, "destroy_all_monsters")) {
    // Foe monsters come first in the list, so they are destroyed first; if the duel ends on the
    // way, the rest stay.
    std::vector<CardRef> all = d.monsters_of(foe);
    for (CardRef m : d.monsters_of(p)) all.push_back(m);
    co_await destroy_each(d, std::move(all), true);
  } else if (is(c, "destroy_top_def_foe") || is(c, "destroy_weakest_foe")) {
    // The victim is chosen from the board as it is now, not as it was at activation. With no
    // face-up foe the pick is NO_CARD, which in_monster_zone turns away.
    const CardRef t = is(c, "destroy_top_def_foe") ? d._strongest_def_foe(p) : d._weakest_foe(p);
    if (in_monster_zone(d, t)) co_await d.destroy(t, "spell", true);
  } else if (is(c, "destroy_all_spelltrap")) {
    co_await destroy_each(d, d._other_spelltraps(ref), false);
  } else if (is(c, "discard_sweep_faceup")) {
    std::vector<CardRef> hand;
    for (CardRef h : half(d, p).hand)
      if (h != ref) hand.push_back(h);
    // With no other card left in hand the discard is skipped, but the sweep below still takes
    // place.
    if (!hand.empty())
      co_await forced_discard(d, p, ref, trf("Descarta 1 carta (efecto de %s)", c.title()), std::move(hand), 1);
    co_await destroy_each(d, d._foe_faceup(p), true);
  }
}

Task<void> resolve_hands(DuelState& d, CardRef ref, int p) {
  const DuelCard& c = d.card(ref);
  const int foe = DuelState::opp(p);
  if (is(c, "both_discard_redraw")) {
    // Counts the cards each side really discards, since that is the number it draws again.
    std::array<int, 2> sent{0, 0};
    for (int s : d.side_order()) {
      // A copy, because _to_grave takes cards out of the hand while the loop runs.
      std::vector<CardRef> hand = half(d, s).hand;
      for (CardRef h : hand) {
        // Skips the spell itself and cards that an earlier discard has already moved out of the
        // hand.
        if (h == ref || d.card(h).zone != Zone::HAND) continue;
        co_await d._to_grave(h, "discard");
        ++sent[static_cast<size_t>(s)];
      }
    }
    // Drawing starts only after both sides have discarded, so no fresh card is thrown away.
    for (int s : d.side_order()) {
      // Capped by the deck: 5 cards sent with 3 left in the deck draws 3.
      const int n = std::min(sent[static_cast<size_t>(s)], static_cast<int>(half(d, s).deck.size()));
      if (n > 0 && d.winner < 0) co_await d._draw(s, n);
    }
  } else if (is(c, "draw3_discard2")) {
    co_await d._draw(p, 3);
    // The options are the hand after the draw, so the new cards may be discarded too.
    if (half(d, p).hand.size() >= 2 && d.winner < 0)
      co_await forced_discard(d, p, ref, tr("Descarta 2 cartas"), half(d, p).hand, 2);
  } else if (is(c, "pay_lp_foe_discard")) {
    co_await d._pay_lp(p, c.value(1000));
    // Counted after the payment and capped by the hand: a foe holding 1 card is asked for 1, not
    // 2.
    const int n = std::min(2, static_cast<int>(half(d, foe).hand.size()));
    if (d.winner < 0 && n > 0)
      co_await forced_discard(d, foe, ref, trf("Descarta %d carta(s) (efecto de %s)", n, c.title()),
                              half(d, foe).hand, n);
  }
}

Task<void> resolve_summons(DuelState& d, CardRef ref, const ActivationContext& ctx, int p) {
  const DuelCard& c = d.card(ref);
  if (is(c, "ritual_summon")) {
    // Tributes leave before the summon because one of them may be vacating the only monster slot;
    // gather_ritual accepts a full zone on that condition.
    for (CardRef t : ctx.tributes) co_await d._to_grave(t, "tribute");
    // The tributes are spent even if the Ritual monster has left the hand by now; only the summon
    // is dropped.
    if (ctx.ritual && d.card(ctx.ritual).zone == Zone::HAND && d.winner < 0)
      co_await d.special_summon(ctx.ritual, p, false, "ritual");
  } else if (is(c, "fusion_summon")) {
    for (CardRef m : ctx.materials) co_await d._to_grave(m, "material");
    // The Fusion monster must still be in the extra deck after the materials have gone.
    if (ctx.fusion && d.card(ctx.fusion).zone == Zone::EXTRA && d.winner < 0)
      co_await d.special_summon(ctx.fusion, p, false, "fusion");
  }
}

}  // namespace

// Effects that need neither a target nor a look at the board are settled here. The rest are routed
// by ctx.target: set, it goes to resolve_target; empty, the three group functions are tried in
// turn and at most one matches the id.
Task<void> DuelBuiltin::resolve_spell(DuelState& d, CardRef ref, ActivationContext ctx, ChainResult&) {
  const DuelCard& c = d.card(ref);
  const int p = c.owner;
  const int foe = DuelState::opp(p);
  if (is(c, "gain_lp_1000") || is(c, "gain_lp_1000_quick")) {
    co_await d._change_lp(p, c.value(1000));
  } else if (is(c, "draw_2")) {
    co_await d._draw(p, c.value(2));
  } else if (is(c, "burn_500")) {
    co_await d._change_lp(foe, -c.value(500));
  } else if (is(c, "draw_1_foe_gains_lp")) {
    co_await d._draw(p, 1);
    // The draw may already have decided the duel, in which case the foe gains nothing.
    if (d.winner < 0) co_await d._change_lp(foe, c.value(1000));
  } else if (is(c, "no_attack_turns")) {
    // turn + 5 reaches past the foe's next three turns (turns alternate).
    d.sides[static_cast<size_t>(foe)].no_attack_until = d.turn + 5;
    co_await d._log(trf("%s: %s no podrá atacar durante 3 turnos.", c.title(), d.name_of(foe)));
  } else if (ctx.target) {
    co_await resolve_target(d, ref, ctx.target, p);
  } else {
    co_await resolve_sweep(d, ref, p);
    co_await resolve_hands(d, ref, p);
    co_await resolve_summons(d, ref, ctx, p);
  }
}
