// Built-in monster effects with a chain link: the once-per-turn ignition effects, the
// continuous peek and the resolution of the flip effects (their choice is made when the
// monster turns face-up).
#include <string_view>

#include "duel/rules/duel_builtin.h"
#include "duel/rules/duel_state.h"
#include "engine/base/translation.h"

namespace {

bool is(const DuelCard& c, std::string_view id) { return c.effect() == id; }

ActivationContext cancelled() {
  ActivationContext out;
  out.cancel = true;
  return out;
}

}  // namespace

std::string DuelBuiltin::ignite_err(const DuelState& d, CardRef ref) {
  const DuelCard& c = d.card(ref);
  const Half& h = d.sides[static_cast<size_t>(c.owner)];
  if (is(c, "gain_lp_300")) return "";
  if (is(c, "discard_1_draw_1")) {
    if (h.hand.empty()) return tr("No tienes cartas para descartar");
    if (h.deck.empty()) return tr("No quedan cartas en el Deck");
    return "";
  }
  if (is(c, "destroy_monster_once_per_turn"))
    return d.monsters_of(DuelState::opp(c.owner)).empty() ? tr("El rival no tiene monstruos") : "";
  if (is(c, "peek_top_card")) return h.deck.empty() ? tr("No quedan cartas en el Deck") : "";
  return tr("Esta carta no tiene efecto activable");
}

Task<ActivationContext> DuelBuiltin::gather_ignite(DuelState& d, CardRef ref) {
  const DuelCard& c = d.card(ref);
  const int p = c.owner;
  ChooserRequest r;
  if (is(c, "discard_1_draw_1")) {
    r.purpose = "discard";
    r.prompt = tr("Descarta 1 carta para robar 1");
    r.options = d.sides[static_cast<size_t>(p)].hand;
  } else if (is(c, "destroy_monster_once_per_turn")) {
    r.purpose = "destroy_monster";
    r.prompt = tr("Destruye 1 monstruo del rival");
    r.options = d.monsters_of(DuelState::opp(p));
  } else {
    ActivationContext none;  // an effect that chooses nothing
    co_return none;
  }
  r.optional = true;
  r.source = ref;
  ActivationContext out;
  out.pick = co_await d._ask_cards(p, std::move(r));
  if (out.pick.empty()) co_return cancelled();
  out.target = out.pick.front();
  co_return out;
}

Task<void> DuelBuiltin::resolve_ignite(DuelState& d, CardRef ref, ActivationContext ctx, ChainResult&) {
  const DuelCard& c = d.card(ref);
  const int p = c.owner;
  const CardRef t = ctx.pick.empty() ? NO_CARD : ctx.pick.front();
  Half& h = d.sides[static_cast<size_t>(p)];
  if (is(c, "gain_lp_300")) {
    co_await d._change_lp(p, c.value(300));
  } else if (is(c, "discard_1_draw_1")) {
    if (!t) co_return;
    co_await d._to_grave(t, "discard");
    if (d.winner < 0) co_await d._draw(p, 1);
  } else if (is(c, "destroy_monster_once_per_turn") || is(c, "flip_destroy_monster")) {
    if (t && d.card(t).zone == Zone::MONSTER) co_await d.destroy(t, "effect");
  } else if (is(c, "peek_top_card")) {
    if (h.deck.empty()) co_return;
    d.peeked = h.deck.back();
    FxEvent e;
    e.kind = "peek";
    e.card = d.peeked;
    e.player = p;
    co_await d._fx(std::move(e));
  } else if (is(c, "flip_bounce")) {
    if (!t || d.card(t).zone != Zone::MONSTER) co_return;
    co_await d._log(trf("%s: %s vuelve a la mano.", c.title(), d.card(t).title()));
    co_await d._bounce(t);
  } else if (is(c, "flip_recover_spell")) {
    if (!t || d.card(t).zone != Zone::GRAVE) co_return;
    co_await d._log(trf("%s: %s recupera %s.", c.title(), d.name_of(p), d.shown_title(t, p)));
    co_await d._to_hand(t, p);
  }
}
