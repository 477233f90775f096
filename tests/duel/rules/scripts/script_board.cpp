/*
 * Builds duel positions by hand and runs single card scripts on them. Card definitions are made
 * from records and owned by the board, then placed as duel cards straight into a pile or zone,
 * without playing a turn. Requests are recorded and answered from one queue per side, falling back
 * to the duel's default pick. The hooks capture the board's address, so a board must not be moved
 * while its duel is in use.
 */
#include "tests/duel/rules/scripts/script_board.h"

namespace {

Task<ChooserAnswer> answer_from(ScriptBoard* b, const DuelState* d, ChooserRequest r) {
  b->asked.push_back(r);
  // A request with a negative player belongs to neither side and takes its answer from side 0's
  // queue.
  auto& q = b->answers[static_cast<size_t>(r.player < 0 ? 0 : r.player)];
  if (q.empty()) co_return d->_default_pick(r);
  ChooserAnswer a = std::move(q.front());
  q.pop_front();
  co_return a;
}

}  // namespace

ScriptBoard::ScriptBoard() {
  for (int p = 0; p < 2; ++p)
    d.chooser[static_cast<size_t>(p)] = [this](DuelState& s, ChooserRequest r) { return answer_from(this, &s, std::move(r)); };
  // Begins in turn 3, so cards placed now get turn_placed 2 and count as set down in an earlier
  // turn.
  at(3, 0, Phase::MAIN1);
}

const CardData* ScriptBoard::mon(const std::string& name, int level, int atk, int def, const std::string& script,
                                 const std::string& attr, const std::string& race, const std::string& frame) {
  // The id is the number of definitions made so far added to a base: 90000000 for the first,
  // 90000001 for the second. st() counts in the same list, so ids never clash on one board.
  Record r{{"id", std::to_string(90000000 + _defs.size())}, {"name", name}, {"kind", "monster"},
           {"text", "x"}, {"attribute", attr}, {"race", race}, {"level", level}, {"atk", atk}, {"def", def}};
  // An explicit frame wins; otherwise the presence of a script decides between effect and normal.
  r["frame"] = frame.empty() ? (script.empty() ? "normal" : "effect") : frame;
  if (!script.empty()) {
    r["effect_id"] = "script";
    // The text has to be a valid record, as the parsed result is dereferenced directly.
    r["script"] = *parse_record(script);
  }
  std::vector<std::string> errs;
  _defs.push_back(std::make_shared<CardData>(CardData::from_dict(r, errs)));
  // The definition lives on the heap behind a shared pointer, so this raw pointer stays valid as
  // the list grows, but not beyond the board's life.
  return _defs.back().get();
}

const CardData* ScriptBoard::st(const std::string& name, const std::string& kind, const std::string& type,
                                const std::string& script) {
  Record r{{"id", std::to_string(90000000 + _defs.size())}, {"name", name}, {"kind", kind}, {"text", "x"}, {"type", type}};
  if (!script.empty()) {
    r["effect_id"] = "script";
    r["script"] = *parse_record(script);
  }
  std::vector<std::string> errs;
  _defs.push_back(std::make_shared<CardData>(CardData::from_dict(r, errs)));
  return _defs.back().get();
}

// Only creates the card and gives it a uid. The caller must also enter it in the matching pile or
// slot, or it would be listed nowhere.
CardRef ScriptBoard::add(int p, const CardData* c, int zone) {
  DuelCard x;
  x.uid = d._next_uid++;
  x.data = c;
  x.owner = p;
  x.zone = zone;
  x.net_id = x.uid;
  d.cards.push_back(std::move(x));
  return d.cards.back().uid;
}

CardRef ScriptBoard::hand(int p, const CardData* c) {
  CardRef r = add(p, c, Zone::HAND);
  d.sides[static_cast<size_t>(p)].hand.push_back(r);
  return r;
}

CardRef ScriptBoard::deck(int p, const CardData* c) {
  CardRef r = add(p, c, Zone::DECK);
  d.sides[static_cast<size_t>(p)].deck.push_back(r);
  return r;
}

CardRef ScriptBoard::grave(int p, const CardData* c) {
  CardRef r = add(p, c, Zone::GRAVE);
  d.card(r).face_up = true;
  d.sides[static_cast<size_t>(p)].grave.push_back(r);
  return r;
}

CardRef ScriptBoard::monster(int p, const CardData* c, bool face_up, bool defense) {
  CardRef r = add(p, c, Zone::NONE);
  int slot = 0;  // left to right, so that slot order is placing order in the cases
  while (slot < SLOTS && d.sides[static_cast<size_t>(p)].monsters[static_cast<size_t>(slot)]) ++slot;
  // A face-down monster is put in defense position whatever the caller passed.
  d._place_monster(r, slot, face_up, defense || !face_up);
  d.card(r).turn_placed = d.turn - 1;
  return r;
}

CardRef ScriptBoard::spell(int p, const CardData* c, bool face_up) {
  CardRef r = add(p, c, Zone::NONE);
  // A field spell has its own single place per side instead of a numbered slot, so its zone and
  // facing are written here by hand.
  if (c->spell_trap_type == SpellTrapType::FIELD) {
    d.sides[static_cast<size_t>(p)].field = r;
    d.card(r).zone = Zone::FIELD;
    d.card(r).face_up = face_up;
  } else {
    d._place_spell(r, d.free_spell_slot(p), face_up);
  }
  d.card(r).turn_placed = d.turn - 1;
  return r;
}

// Only writes the fields: no turn or phase rule runs, and cards already placed keep their
// turn_placed.
void ScriptBoard::at(int t, int p, int phase) {
  d.turn = t;
  d.turn_player = p;
  d.phase = phase;
}

void ScriptBoard::decks(int n) {
  const CardData* filler = mon("Filler Stone", 4, 1000, 1000);
  for (int p = 0; p < 2; ++p)
    for (int i = 0; i < n; ++i) deck(p, filler);
}

void ScriptBoard::run(CardRef c, const std::string& trig) {
  TriggerContext t;
  t.trig = trig;
  t.card = c;
  ActivationContext ctx = done(DuelScript::gather(d, c, t));
  // A cancelled gather fails the test but returns only from this helper, so the calling test
  // carries on with the script unresolved.
  ASSERT_FALSE(ctx.cancel);
  done(DuelScript::resolve(d, c, std::move(ctx), nullptr));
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
