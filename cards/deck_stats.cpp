/*
 * Counts the main deck in one pass and derives averages and tips from the counts; the Extra Deck
 * contributes just its size. analyze() fills a record, and tips() reads the numbers back from it,
 * so the counters must be stored before the tips are requested. The tally functions are separate:
 * they read small win, loss and draw arrays and treat missing entries as zero.
 */
#include "cards/deck_stats.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "cards/deck_data.h"

namespace {

constexpr const char* TIP_FEW_MONSTERS =
    "Pocos monstruos: con menos de 12 te costará defenderte y atacar.";
constexpr const char* TIP_ALL_MONSTERS =
    "Casi todo son monstruos: añade algunas Mágicas o Trampas para apoyarte.";
constexpr const char* TIP_MANY_SPELLS =
    "Demasiadas Mágicas/Trampas: te pueden faltar monstruos para ganar el campo.";
constexpr const char* TIP_MANY_HIGH =
    "Muchos monstruos de nivel 5 o más (necesitan tributo): tu mano puede atascarse.";
constexpr const char* TIP_NO_HIGH =
    "Sin monstruos de nivel 5 o más: te faltan cartas fuertes para cerrar el duelo.";
constexpr const char* TIP_BIG_DECK =
    "Tu mazo tiene más de 45 cartas: con 40 robas tus mejores cartas más a menudo.";
constexpr const char* TIP_BALANCED = "Tu mazo está equilibrado.";

// The map is walked in numeric order, so level 2 is inserted before level 10, which sorting the
// text keys would reverse.
Record counts_record(const std::map<int, int>& m) {
  Record out = Record::object();
  for (const auto& [k, n] : m) out[std::to_string(k)] = n;
  return out;
}

}  // namespace

Record DeckStats::analyze(const DeckData& deck) {
  const CardDB& db = CardDB::get();
  int monsters = 0, spells = 0, traps = 0, high = 0;
  int64_t atk_sum = 0, def_sum = 0;
  std::map<int, int> levels, attrs, rarity;
  for (const std::string& id : deck.main) {
    const CardData* c = db.get_card(id);
    // An id the database lacks is left out of every counter but still counts in "main", which is
    // the raw list size.
    if (!c) continue;
    ++rarity[enum_value(c->rarity)];
    if (c->is_monster()) {
      ++monsters;
      // The clamp keeps the curve within 1 to 12, so a level 0 monster falls under "1"; the high
      // count below uses the unclamped level.
      ++levels[std::clamp(c->level, 1, 12)];
      ++attrs[enum_value(c->attribute)];
      atk_sum += c->atk;
      def_sum += c->def;
      if (c->level >= 5) ++high;
    } else if (c->is_spell()) {
      ++spells;
    } else {
      ++traps;
    }
  }
  Record a = Record::object();
  a["main"] = deck.main.size();
  a["extra"] = deck.extra.size();
  a["monsters"] = monsters;
  a["spells"] = spells;
  a["traps"] = traps;
  a["levels"] = counts_record(levels);
  a["attrs"] = counts_record(attrs);
  a["rarity"] = counts_record(rarity);
  // Integer division drops the fraction: ATK 1000, 1500 and 1600 average 1366. The test avoids
  // dividing by zero in a deck without monsters.
  a["avg_atk"] = monsters ? atk_sum / monsters : 0;
  a["avg_def"] = monsters ? def_sum / monsters : 0;
  a["high"] = high;
  Record list = Record::array();
  for (std::string& t : tips(a)) list.push_back(std::move(t));
  a["tips"] = std::move(list);
  return a;
}

// Shares are measured against the main deck size and the limits are strict. With 40 cards, 31
// monsters bring the "almost all monsters" tip and 30 do not; more than 24 Spells and Traps bring
// theirs.
std::vector<std::string> DeckStats::tips(const Record& a) {
  std::vector<std::string> out;
  const double main = static_cast<double>(get_int(a, "main", 0, 0, 1 << 20));
  if (main == 0) return out;
  const double mon = static_cast<double>(get_int(a, "monsters", 0, 0, 1 << 20));
  const double spells_traps =
      static_cast<double>(get_int(a, "spells", 0, 0, 1 << 20) + get_int(a, "traps", 0, 0, 1 << 20));
  const double high = static_cast<double>(get_int(a, "high", 0, 0, 1 << 20));
  if (mon < 12)
    out.emplace_back(TIP_FEW_MONSTERS);
  else if (mon > 0.75 * main)
    out.emplace_back(TIP_ALL_MONSTERS);
  if (spells_traps > 0.6 * main) out.emplace_back(TIP_MANY_SPELLS);
  // The share is taken of the monsters, not the deck: 10 high ones in 20 give 0.5 and the tip, 9
  // give 0.45 and none. The mon > 0 test guards the division.
  if (mon > 0 && high / mon > 0.45) out.emplace_back(TIP_MANY_HIGH);
  if (mon > 0 && high == 0) out.emplace_back(TIP_NO_HIGH);
  if (main > 45) out.emplace_back(TIP_BIG_DECK);
  // Must stay last, as it applies only when no other tip did.
  if (out.empty()) out.emplace_back(TIP_BALANCED);
  return out;
}

// Returns a copy, so changing the result leaves the stored map as it was.
ResultTally DeckStats::record(const Record& tallies, const std::string& key) {
  const Record* t = find_key(tallies, key);
  if (t && t->is_array()) return *t;
  return Record::array({0, 0, 0});
}

int DeckStats::_at(const ResultTally& tally, size_t i) {
  if (!tally.is_array() || i >= tally.size()) return 0;
  return static_cast<int>(as_int(tally[i], 0, 0, 1 << 30));
}

int DeckStats::games(const ResultTally& tally) {
  return _at(tally, 0) + _at(tally, 1) + _at(tally, 2);
}

int DeckStats::rate(const ResultTally& tally) {
  const int n = games(tally);
  if (n == 0) return 0;
  // Draws count as games: 2 wins and 1 loss give 67, 1 win and 1 draw give 50.
  return static_cast<int>(std::lround(100.0 * _at(tally, 0) / n));
}
