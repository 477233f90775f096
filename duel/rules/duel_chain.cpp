// The chain window: links are added while the two sides alternate, then resolved last
// first. Which cards may respond (chain_options) and what a response does
// (_chain_activate, _resolve_link) are in duel_chain_responses.cpp.
#include "cards/card_data.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "engine/base/translation.h"

Task<ChainResult> DuelState::_run_chain(ChainLink first, std::string trigger, TriggerContext ctx) {
  ChainResult result;
  if (_chain_active || !chain.empty()) {
    // One window at a time. A link offered meanwhile (a flip, a trigger, a spell that has
    // already left the hand) resolves at once without answers, so no card is left waiting.
    if (first.valid()) co_await _resolve_link(std::move(first), result);
    co_return result;
  }
  _chain_active = true;
  int asked = opp(turn_player);
  if (first.valid()) {
    asked = opp(first.player);
    chain.push_back(std::move(first));
    FxEvent e;
    e.kind = "chain_add";
    e.link = chain.back();
    e.index = 1;
    co_await _fx(std::move(e));
  }
  for (int passes = 0; passes < 2 && winner < 0; asked = opp(asked)) {
    ChooserRequest r;
    r.options = chain_options(asked, trigger, ctx);
    ChainLink link;
    if (!r.options.empty()) {
      r.purpose = "chain";
      r.prompt = tr("¿Responder?");
      r.optional = true;
      r.trigger = trigger;
      r.ctx = ctx;
      r.chain = chain;
      auto pick = co_await _ask_cards(asked, std::move(r));
      if (!pick.empty()) link = co_await _chain_activate(pick.front(), asked, ctx);
    }
    if (!link.valid()) {
      ++passes;
      continue;
    }
    passes = 0;
    chain.push_back(std::move(link));
    FxEvent e;
    e.kind = "chain_add";
    e.link = chain.back();
    e.index = static_cast<int>(chain.size());
    co_await _fx(std::move(e));
  }
  while (!chain.empty() && winner < 0) {
    ChainLink link = chain.back();
    FxEvent e;
    e.kind = "chain_resolve";
    e.link = link;
    e.index = static_cast<int>(chain.size());
    co_await _fx(std::move(e));
    co_await _resolve_link(link, result);
    if (!chain.empty()) chain.pop_back();
  }
  chain.clear();
  _chain_active = false;
  FxEvent end;
  end.kind = "chain_end";
  co_await _fx(std::move(end));
  co_return result;
}

ChainLink DuelState::_make_link(CardRef c, std::string kind, ActivationContext ctx) const {
  ChainLink l;
  l.card = c;
  l.player = card(c).owner;
  l.kind = std::move(kind);
  l.speed = spell_speed(c);
  l.ctx = std::move(ctx);
  return l;
}

int DuelState::spell_speed(CardRef c) const {
  const DuelCard& d = card(c);
  if (d.is_trap()) return d.data->spell_trap_type == SpellTrapType::COUNTER ? 3 : 2;
  if (d.is_spell()) return d.data->spell_trap_type == SpellTrapType::QUICK_PLAY ? 2 : 1;
  if (d.has_effect("hand_guard")) return 2;
  if (d.scripted() && d.data->fx && get_bool(*d.data->fx, "handresp", false)) return 2;
  return 1;
}
