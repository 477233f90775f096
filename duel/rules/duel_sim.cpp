/*
 * Plays a complete duel from two decks and a seed, then copies the end state into a plain result
 * that can become a record. Both run forms share one path: set up the state, let a callback
 * install the controllers, run the turns, read the outcome. Decks come in through a loader that
 * finds the JSON and a converter that builds the deck and checks its card ids.
 */
#include "duel/rules/duel_sim.h"

#include "cards/card_db.h"
#include "duel/rules/duel_state.h"
#include "duel/rules/simple_player.h"
#include "engine/base/files.h"
#include "engine/base/translation.h"

DuelSimResult DuelSim::run(const DeckData& d0, const DeckData& d1, int64_t seed, bool pass_mode,
                           int max_turns, std::string* err) {
  return run_with(d0, d1, seed, max_turns, err, [pass_mode](DuelState& d) {
    if (!pass_mode) SimplePlayer::install(d);
  });
}

DuelSimResult DuelSim::run_with(const DeckData& d0, const DeckData& d1, int64_t seed, int max_turns,
                                std::string* err, const std::function<void(DuelState&)>& install) {
  DuelSimResult out;
  DuelState d;
  std::string problem = d.setup(d0, d1, seed);
  if (err) *err = problem;
  out.seed = d.seed_used;
  // The caller's err is already written and the seed copied. The other fields keep their defaults,
  // finished = true among them, so only err tells a failed set-up from a duel that ran.
  if (!problem.empty()) return out;
  install(d);
  Task<int> t = d.run(max_turns);
  // If a hook suspended, the fields below describe the duel as it stood at that point.
  out.finished = t.done();
  out.winner = d.winner;
  out.reason = d.win_reason;
  out.turns = d.turn;
  out.lp0 = d.sides[0].lp;
  out.lp1 = d.sides[1].lp;
  out.events = d.event_count;
  return out;
}

Record DuelSim::to_record(const DuelSimResult& r) {
  return Record{{"seed", r.seed},     {"winner", r.winner},           {"reason", r.reason},
                {"turns", r.turns},   {"lp", Record::array({r.lp0, r.lp1})}, {"events", r.events}};
}

std::string DuelSim::deck_from_record(const Record& r, DeckData& out) {
  if (!r.is_object()) return tr("El mazo no es un objeto JSON");
  const Record* main = find_key(r, "main");
  if (main && main->is_object()) {
    const Record* extra = find_key(r, "extra");
    out = DeckData::from_counts(get_str(r, "name", "Mazo"), *main,
                                extra && extra->is_object() ? *extra : Record::object());
  } else {
    out = DeckData::from_dict(r);
  }
  if (out.main.empty()) return tr("El mazo no tiene cartas");
  // Stops at the first unknown id; out has been overwritten by then, so use it only when "" comes
  // back.
  for (const auto* list : {&out.main, &out.extra})
    for (const std::string& id : *list)
      if (!CardDB::get().has_card(id)) return trf("La carta '%s' no existe.", id);
  return "";
}

std::string DuelSim::load_deck(const std::string& path, DeckData& out) {
  // A path that exists as given (from the working folder) wins over the resource root.
  std::optional<Record> r;
  std::string text;
  // Only a missing or unreadable file falls through to CardDB. One that reads but does not parse
  // leaves r empty and ends in the error below.
  if (Files::exists(path) && Files::read(path, text, 8u << 20).empty()) r = parse_object(text);
  else r = CardDB::get().read_json(path);
  if (!r) return trf("No se pudo leer el mazo: %s", path);
  return deck_from_record(*r, out);
}
