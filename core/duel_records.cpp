/*
 * Writes finished duels into a ProfileState and reads its tallies and counters back. record_duel()
 * puts a line at the front of the history, then counts the result for deck and rival through
 * count(), which starts from the cleaned triple that tally() returns.
 */
#include "core/duel_records.h"

#include <algorithm>

#include "engine/base/saturating.h"
#include "engine/base/utf8.h"

void DuelRecords::record_duel(ProfileState& p, const std::string& rival, const std::string& mode,
                              const std::string& deck, int64_t result, int64_t turns, int64_t lp) {
  // The result is also the index into [wins, losses, draws], so the clamp keeps t[result] inside
  // the triple: 7 becomes 2, a draw.
  result = std::clamp<int64_t>(result, 0, 2);
  Record entry = {{"opp", Utf8::cut(rival, NAME_CUT)},    {"mode", mode},
                  {"deck", Utf8::cut(deck, NAME_CUT)},    {"res", result},
                  {"turns", std::max<int64_t>(0, turns)}, {"lp", lp}};
  if (!p.history.is_array()) p.history = Record::array();
  p.history.insert(p.history.begin(), entry);
  while (p.history.size() > HISTORY_MAX) p.history.erase(p.history.end() - 1);
  count(p.deck_stats, deck, result);
  count(p.rival_stats, rival, result);
}

void DuelRecords::count(Record& table, const std::string& name, int64_t result) {
  const std::string key = Utf8::cut(name, NAME_CUT);
  if (key.empty()) return;
  if (!table.is_object()) table = Record::object();
  // A full table refuses new names only; those already in it go on counting.
  if (!table.contains(key) && table.size() >= TALLY_MAX) return;
  Record t = tally(table, key);
  t[result] = Saturating::add(t[result].get<int64_t>(), 1);
  table[key] = t;
}

Record DuelRecords::tally(const Record& table, const std::string& name) {
  Record out = {0, 0, 0};
  const Record* t = find_key(table, name);
  if (t && t->is_array() && t->size() == 3)
    for (size_t i = 0; i < 3; ++i) out[i] = as_int((*t)[i], 0, 0, INT64_MAX);
  return out;
}

void DuelRecords::stat_add(ProfileState& p, const std::string& name, int64_t amount) {
  p.stats[name] = Saturating::add(stat(p, name), amount);
}

// A missing counter is created even when value is not above 0: -5 stores 0.
void DuelRecords::stat_max(ProfileState& p, const std::string& name, int64_t value) {
  if (value > stat(p, name) || !p.stats.contains(name))
    p.stats[name] = std::max(stat(p, name), value);
}

int64_t DuelRecords::stat(const ProfileState& p, const std::string& name) {
  return get_int(p.stats, name, 0, INT64_MIN, INT64_MAX);
}
