// The three ways a card's own effect starts here: a script trigger, a built-in flip effect
// and the deck search.
#include "cards/card_data.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "engine/base/translation.h"

namespace {

// `effect` is matched with has_effect, `purpose` tells the chooser what kind of pick is wanted,
// and `prompt` is translated when the request is built.
struct FlipRow {
  const char* effect;
  const char* purpose;
  const char* prompt;
};

constexpr FlipRow FLIPS[] = {
    {"flip_destroy_monster", "destroy_monster", "VOLTEO: destruye 1 monstruo del campo"},
    {"flip_recover_spell", "recover_spell", "VOLTEO: añade 1 Mágica de tu Cementerio a tu mano"},
    {"flip_bounce", "bounce_target", "VOLTEO: devuelve 1 monstruo del campo a la mano"},
};

}  // namespace

// The limit is inclusive: with max_atk 1500 a monster of 1500 ATK qualifies and one of 1600 does
// not.
std::vector<CardRef> DuelState::_search_pool(int p, int max_atk) const {
  std::vector<CardRef> out;
  for (CardRef c : sides[static_cast<size_t>(p)].deck)
    if (card(c).is_monster() && card(c).data->atk <= max_atk) out.push_back(c);
  return out;
}

Task<void> DuelState::_search_deck(CardRef src, int p) {
  const int limit = card(src).value(1500);
  ChooserRequest r;
  r.options = _search_pool(p, limit);
  // With no candidate or no pick the method ends before the shuffle, so the deck keeps its order.
  if (r.options.empty()) co_return;
  r.purpose = "search";
  r.prompt = trf("Añade a tu mano 1 monstruo con ATK %d o menos", limit);
  r.source = src;
  auto pick = co_await _ask_cards(p, std::move(r));
  if (pick.empty()) co_return;
  CardRef c = pick.front();
  co_await _log(trf("%s: %s añade %s a su mano.", card(src).title(), name_of(p), shown_title(c, p)));
  co_await _to_hand(c, p);
  _shuffle(sides[static_cast<size_t>(p)].deck);
}

// Runs trigger `trig` of a scripted card if the duel is still on, the script has that trigger, the
// card's effects are not off and can_do returns an empty string. Choices are gathered before
// anything is logged or shown, so a cancelled activation leaves no trace in the log.
Task<void> DuelState::_fire_script(CardRef c, std::string trig, TriggerContext ctx) {
  if (winner >= 0 || !card(c).scripted() || !DuelScript::has_trig(*this, c, trig) || effects_off(c))
    co_return;
  ctx.trig = trig;
  if (!DuelScript::can_do(*this, c, ctx).empty()) co_return;
  ActivationContext got = co_await DuelScript::gather(*this, c, ctx);
  if (got.cancel) co_return;
  co_await _log(trf("%s: su efecto se activa.", card(c).title()));
  co_await _fx_card("ignite", c);
  if (chain.empty()) {
    co_await _run_chain(_make_link(c, "ignite", std::move(got)), "script_" + trig, std::move(ctx));
  } else {
    // A trigger during a resolution resolves at once, without a second chain.
    co_await DuelScript::resolve(*this, c, std::move(got), nullptr);
  }
}

// A scripted card takes the script path and never reaches the FLIPS table, so its flip effect
// cannot run twice.
Task<void> DuelState::_flip_effect(CardRef m) {
  if (winner >= 0 || card(m).zone != Zone::MONSTER) co_return;
  if (card(m).scripted()) {
    TriggerContext t;
    t.card = m;
    co_await _fire_script(m, "flip", t);
    co_return;
  }
  const FlipRow* row = nullptr;
  // The loop does not stop at a match, so for a card with several of these effects the last
  // matching row wins.
  for (const FlipRow& f : FLIPS)
    if (card(m).has_effect(f.effect)) row = &f;
  if (!row) co_return;
  const int p = card(m).owner;
  ChooserRequest r;
  if (std::string_view(row->effect) == "flip_recover_spell") {
    for (CardRef g : sides[static_cast<size_t>(p)].grave)
      if (card(g).is_spell()) r.options.push_back(g);
  } else {
    // Monsters of both sides are candidates; only the flipped card itself is left out.
    for (CardRef x : all_monsters())
      if (x != m) r.options.push_back(x);
  }
  // Without a legal target nothing is logged and no chain starts.
  if (r.options.empty()) co_return;
  r.purpose = row->purpose;
  r.prompt = tr(row->prompt);
  r.source = m;
  ActivationContext ctx;
  ctx.pick = co_await _ask_cards(p, std::move(r));
  co_await _log(trf("VOLTEO de %s: su efecto se activa.", card(m).title()));
  co_await _fx_card("ignite", m);
  TriggerContext t;
  t.card = m;
  co_await _run_chain(_make_link(m, "ignite", std::move(ctx)), "flip", std::move(t));
}
