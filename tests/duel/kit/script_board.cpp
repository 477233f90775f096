/*
 * Sets up a duel with generated cards and drives single effects through it without a game loop.
 * Definitions are built as records, parsed into card data and kept by the board, while placement
 * goes through the builder bound to the same duel. Both choosers point back at this object, so it
 * has to stay at one address while the duel is in use. Queue answers before calling run, since the
 * choosers read them while the effect is gathered and resolved.
 */
#include "tests/duel/kit/script_board.h"

namespace {

Task<ChooserAnswer> answer_from(ScriptBoard* b, const DuelState* d, ChooserRequest r) {
  // The request is logged before it is answered, so defaulted choices show up in the list too.
  b->asked.push_back(r);
  // A request with a negative player draws from side 0's queue.
  auto& q = b->answers[static_cast<size_t>(r.player < 0 ? 0 : r.player)];
  if (q.empty()) co_return d->_default_pick(r);
  ChooserAnswer a = std::move(q.front());
  q.pop_front();
  co_return a;
}

}  // namespace

ScriptBoard::ScriptBoard() {
  for (int p = 0; p < 2; ++p)
    d.chooser[static_cast<size_t>(p)] = [this](DuelState& s, ChooserRequest r) {
      return answer_from(this, &s, std::move(r));
    };
  // Starting on turn 3 means that cards placed right away are stamped with turn 2.
  at(3, 0, Phase::MAIN1);
}

const CardData* ScriptBoard::mon(const std::string& name, int level, int atk, int def,
                                 const std::string& script, const std::string& attr,
                                 const std::string& race, const std::string& frame) {
  // The list of definitions only grows and is shared with st, so ids do not repeat within a board:
  // the first is 90000000, the next 90000001.
  Record r{{"id", std::to_string(90000000 + _defs.size())},
           {"name", name},
           {"kind", "monster"},
           {"text", "x"},
           {"attribute", attr},
           {"race", race},
           {"level", level},
           {"atk", atk},
           {"def", def}};
  // An explicit frame wins; otherwise a card without a script is "normal" and one with a script is
  // "effect".
  r["frame"] = frame.empty() ? (script.empty() ? "normal" : "effect") : frame;
  if (!script.empty()) {
    r["effect_id"] = "script";
    r["script"] = *parse_record(script);
  }
  std::vector<std::string> errs;
  // Each definition has its own heap allocation, so pointers given out earlier stay valid when the
  // list grows.
  _defs.push_back(std::make_shared<CardData>(CardData::from_dict(r, errs)));
  return _defs.back().get();
}

const CardData* ScriptBoard::st(const std::string& name, const std::string& kind,
                                const std::string& type, const std::string& script) {
  Record r{{"id", std::to_string(90000000 + _defs.size())},
           {"name", name},
           {"kind", kind},
           {"text", "x"},
           {"type", type}};
  if (!script.empty()) {
    r["effect_id"] = "script";
    r["script"] = *parse_record(script);
  }
  std::vector<std::string> errs;
  _defs.push_back(std::make_shared<CardData>(CardData::from_dict(r, errs)));
  return _defs.back().get();
}

CardRef ScriptBoard::hand(int p, const CardData* c) {
  return _board.hand(p, c);
}
CardRef ScriptBoard::deck(int p, const CardData* c) {
  return _board.deck(p, c);
}
CardRef ScriptBoard::grave(int p, const CardData* c) {
  return _board.grave(p, c);
}

CardRef ScriptBoard::monster(int p, const CardData* c, bool face_up, bool defense) {
  int slot = 0;
  // Looks for the leftmost empty slot: with 0 and 1 taken, the monster goes to 2.
  while (slot < SLOTS && d.sides[static_cast<size_t>(p)].monsters[static_cast<size_t>(slot)])
    ++slot;
  return _board.monster(p, c, face_up, defense, slot);
}

CardRef ScriptBoard::spell(int p, const CardData* c, bool face_up) {
  return _board.spell(p, c, face_up);
}

void ScriptBoard::at(int t, int p, int phase) {
  _board.at(t, p, phase);
}

void ScriptBoard::decks(int n) {
  // All the copies share one definition but are separate instances. Making it uses up one
  // generated id.
  const CardData* filler = mon("Filler Stone", 4, 1000, 1000);
  for (int p = 0; p < 2; ++p)
    for (int i = 0; i < n; ++i) deck(p, filler);
}

void ScriptBoard::run(CardRef c, const std::string& trig) {
  TriggerContext t;
  t.trig = trig;
  t.card = c;
  ActivationContext ctx = now(DuelScript::gather(d, c, t));
  // A cancelled activation fails the test and returns here, so nothing is resolved.
  ASSERT_FALSE(ctx.cancel);
  now(DuelScript::resolve(d, c, std::move(ctx), nullptr));
}

std::string ScriptBoard::log() const {
  std::string out;
  for (const std::string& l : d.log_lines) out += l + "\n";
  return out;
}

std::vector<std::string> ScriptBoard::names(const std::vector<CardRef>& cs) const {
  std::vector<std::string> out;
  for (CardRef c : cs) out.push_back(d.card(c).name_raw());
  return out;
}
