// The decision and presentation protocols and the duel log.
#include <algorithm>

#include "duel/rules/duel_state.h"
#include "cards/card_data.h"

// Stands in for a missing chooser and for unusable answers. Responses are declined, and "anynum"
// takes everything. A ritual adds cards in order until the level is met: levels 4, 4 and 1 against
// 7 give the first two, for a total of 8. If the sum falls short, all options are returned.
std::vector<CardRef> DuelState::_default_pick(const ChooserRequest& req) const {
  if (req.purpose == "chain" || req.purpose == "trap") return {};
  if (req.purpose == "anynum") return req.options;
  if (req.purpose == "ritual") {
    std::vector<CardRef> out;
    int total = 0;
    for (CardRef c : req.options) {
      if (total >= req.min_level) break;
      out.push_back(c);
      total += valid_card(c) && card(c).data ? card(c).data->level : 0;
    }
    return total >= req.min_level ? out : req.options;
  }
  size_t n = static_cast<size_t>(std::max(0, req.count));
  if (req.options.size() <= n) return req.options;
  return {req.options.begin(), req.options.begin() + static_cast<long>(n)};
}

// Keeps the order of the answer and drops invalid cards, cards that were not offered and repeats,
// so callers can use what is left without checking it again.
std::vector<CardRef> DuelState::_sanitize(const ChooserAnswer& raw, const ChooserRequest& req) const {
  std::vector<CardRef> out;
  for (CardRef c : raw) {
    if (!valid_card(c)) continue;
    if (std::find(req.options.begin(), req.options.end(), c) == req.options.end()) continue;
    if (std::find(out.begin(), out.end(), c) != out.end()) continue;
    out.push_back(c);
  }
  return out;
}

Task<std::vector<CardRef>> DuelState::_ask_cards(int p, ChooserRequest req) {
  req.player = p;
  ChooserAnswer raw;
  const auto& hook = chooser[static_cast<size_t>(p)];
  if (hook) raw = co_await hook(*this, req);
  else raw = _default_pick(req);
  std::vector<CardRef> got = _sanitize(raw, req);
  // Only an optional request may come back empty by choice. Past this point a wrong number of
  // cards is replaced as a whole by the default pick: two valid cards for a count of 3 are not
  // topped up, they are discarded.
  if (req.optional && got.empty()) co_return got;
  if (req.purpose == "ritual" || req.purpose == "anynum") {
    if (!got.empty()) co_return got;
  } else if (static_cast<int>(got.size()) == req.count) {
    co_return got;
  }
  co_return _sanitize(_default_pick(req), req);
}

Task<void> DuelState::_fx(FxEvent&& e) {
  ++event_count;
  // Not a coroutine: with no hook the caller awaits an empty task, which never suspends
  // and allocates nothing.
  if (!fx) return _step();
  return fx(*this, std::move(e));
}

Task<void> DuelState::_step() {
  if (step_hook) step_hook();
  return Task<void>{};
}

// Each line counts as one event on both paths: without a hook it is counted here, as _step does
// not count, and with one _fx does it. The text is copied into log_lines first because the event
// then takes the string over.
Task<void> DuelState::_log(std::string text) {
  if (!fx) {
    ++event_count;
    log_lines.push_back(std::move(text));
    return _step();
  }
  log_lines.push_back(text);
  FxEvent e;
  e.kind = "log";
  e.text = std::move(text);
  return _fx(std::move(e));
}

Task<void> DuelState::_fx_card(const char* kind, CardRef c) {
  ++event_count;
  if (!fx) return _step();
  FxEvent e;
  e.kind = kind;
  e.card = c;
  return fx(*this, std::move(e));
}

Task<void> DuelState::_fx_card_reason(const char* kind, CardRef c, const std::string& reason) {
  ++event_count;
  if (!fx) return _step();
  FxEvent e;
  e.kind = kind;
  e.card = c;
  e.reason = reason;
  return fx(*this, std::move(e));
}
