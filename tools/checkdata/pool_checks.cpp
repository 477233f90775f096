/*
 * Checks a deck list in which position carries meaning: an entry's index is its theme times the
 * number of tiers, plus its tier. The first pass checks each entry's fields and deck and asks
 * whether every reward rule that reads its tier finds a card there. The second pass turns each
 * boss's theme and tier into the same kind of index and looks for a standout monster in that deck.
 * Both passes append to one problem list, so a single deck can be reported by each.
 */
#include "tools/checkdata/pool_checks.h"

#include <algorithm>
#include <set>

#include "cards/card_db.h"
#include "modes/bosses.h"
#include "modes/reward_card.h"
#include "modes/survival.h"
#include "tools/checkdata/rival_fields.h"

using Problems = std::vector<std::string>;

namespace {

// A reward rule's first threshold and the tiers it reads: cup and season cards take any
// card of the main list, survival boss rounds (rounds 5, 10 and 15 meet tiers 3, 6 and 8) a
// monster.
struct Threshold {
  Rarity at_least;
  bool monsters_only;
  int from_tier;
  std::vector<int> tiers;  // empty = every tier from from_tier
};
// The first three rows apply from their tier upwards; the last one names its tiers, so its
// from_tier is not read. Tier 3 is thus held to the first, second and fourth rows, and tier 4 to
// the first three.
const Threshold THRESHOLDS[] = {
    {Rarity::RARE, false, 0, {}},
    {Rarity::SUPER, false, 2, {}},
    {Rarity::ULTRA, false, 4, {}},
    {Rarity::SUPER, true, 0, {3, 6, 8}},
};

const char* rarity_key(Rarity r) {
  // Reverse lookup for messages only; a rarity without a key prints as "?".
  for (const auto& [key, value] : CardData::RARITY_KEYS)
    if (value == r) return key.data();
  return "?";
}

class PoolWalk {
 public:
  explicit PoolWalk(const CardDB& db) : _db(db) {}
  Problems run();

 private:
  void add(const std::string& where, const std::string& what) {
    _out.push_back(where + ": " + what);
  }
  void entry(const Record& e, size_t i);
  void rewards(const Record& main, int tier, const std::string& where);
  void boss_slot(const Record& e, const std::string& boss, const std::string& where);

  const CardDB& _db;
  Problems _out;
  std::set<std::string> _names;
};

Problems PoolWalk::run() {
  const std::string file = Survival::PATH;
  const std::optional<Record> doc = _db.read_json(Survival::PATH);
  if (!doc) return {file + ": falta o no es JSON válido"};
  const Record* list = doc->is_object() ? find_key(*doc, "decks") : nullptr;
  if (!list || !list->is_array()) return {file + ": falta la lista \"decks\""};
  const size_t want = Survival::THEMES.size() * Survival::TIERS;
  if (list->size() != want)
    add(file, std::to_string(list->size()) + " mazo(s), se esperan " + std::to_string(want));
  // The second bound protects the THEMES lookup in entry(): with 8 themes of 9 tiers, index 72
  // would ask for theme 8, one past the last. Surplus entries are covered by the count message
  // above.
  for (size_t i = 0; i < list->size() && i < want; ++i) entry((*list)[i], i);
  for (const Record& boss : Bosses::LIST()) {
    // Theme 2 and tier 3 give 2 * 9 + 3 = 21. When the list is too short to hold the index, the
    // boss is skipped, as the wrong count is already reported.
    const int64_t index = get_int(boss, "theme", 0, 0, 99) * Survival::TIERS +
                          get_int(boss, "tier", 0, 0, Survival::TIERS - 1);
    if (index < static_cast<int64_t>(list->size()))
      boss_slot((*list)[static_cast<size_t>(index)], get_str(boss, "id"),
                "mazo " + std::to_string(index));
  }
  return std::move(_out);
}

void PoolWalk::entry(const Record& e, size_t i) {
  // The inverse of the boss index in run(): entry 21 is theme 2, tier 3.
  const size_t theme = i / Survival::TIERS;
  const int tier = static_cast<int>(i % Survival::TIERS);
  std::string where = "mazo " + std::to_string(i);
  if (!e.is_object()) return add(where, "no es un objeto");
  const std::string name = get_str(e, "name");
  if (name.empty())
    add(where, "sin \"name\"");
  else if (!_names.insert(name).second)
    add(where, "nombre repetido '" + name + "'");
  if (!name.empty()) where += " (" + name + ")";
  const std::string want = std::string(Survival::THEMES[theme].first);
  if (get_str(e, "theme") != want) add(where, "\"theme\" no es '" + want + "'");
  RivalFields::local_text(e, "title", where, _out);
  if (!RivalFields::is_color(find_key(e, "color"))) add(where, "\"color\" no es #rrggbb");
  RivalFields::sleeve(e, where, _out);
  RivalFields::deck(_db, e, where, _out);
  const Record* main = find_key(e, "main");
  if (!main || !main->is_object()) return;
  // Counts copies, not different cards: one monster with three copies adds three.
  if (RivalFields::monsters(_db, *main) < PoolChecks::MIN_MONSTERS)
    add(where, "menos de " + std::to_string(PoolChecks::MIN_MONSTERS) + " monstruos");
  rewards(*main, tier, where);
}

void PoolWalk::rewards(const Record& main, int tier, const std::string& where) {
  for (const Threshold& t : THRESHOLDS) {
    const bool reads = t.tiers.empty()
                           ? tier >= t.from_tier
                           : std::find(t.tiers.begin(), t.tiers.end(), tier) != t.tiers.end();
    // The same candidates() call that yields a reward's choices is asked here, so an empty result
    // means the rule has nothing to give at this tier.
    if (!reads || !RewardCard::candidates(main, t.at_least, t.monsters_only).empty()) continue;
    add(where, std::string("ninguna ") + (t.monsters_only ? "carta de monstruo" : "carta") +
                   " de rareza " + rarity_key(t.at_least) + " o más para el premio del nivel " +
                   std::to_string(tier));
  }
}

// The boss's prize is the deck's best monster (rarity, then ATK): it must be SUPER or
// above and better than every other monster of the deck, so the prize is plainly that card.
void PoolWalk::boss_slot(const Record& e, const std::string& boss, const std::string& where) {
  const Record* main = e.is_object() ? find_key(e, "main") : nullptr;
  if (!main || !main->is_object()) return;  // reported with the entry
  // One pass keeps the top two. With equal rarities and ATK 2000, 2500, 2300, best ends at 2500
  // while second goes from 2000 to 2300. Each id appears once in the counts, so extra copies of
  // the best monster do not compete with it.
  const CardData* best = nullptr;
  const CardData* second = nullptr;
  for (const auto& [id, _] : main->items()) {
    const CardData* c = _db.get_card(id);
    if (!c || !c->is_monster()) continue;
    auto better = [](const CardData* a, const CardData* b) {
      // A null b loses to any monster, which fills the empty places. The comparison is strict, so
      // on a tie the earlier card stays ahead.
      return !b || a->rarity > b->rarity || (a->rarity == b->rarity && a->atk > b->atk);
    };
    if (better(c, best)) {
      // The old best has to move down before it is overwritten, or the runner-up would be lost.
      second = best;
      best = c;
    } else if (better(c, second)) {
      second = c;
    }
  }
  // A deck without monsters leaves best null and gets this same message.
  if (!best || best->rarity < Rarity::SUPER)
    return add(where, "el jefe '" + boss + "' no tiene un monstruo Súper o mejor de premio");
  // As second never ranks above best, this holds only when both rarity and ATK are equal.
  if (second && !(best->rarity > second->rarity || best->atk > second->atk))
    add(where,
        "el premio del jefe '" + boss + "' no destaca: " + best->id + " empata con " + second->id);
}

}  // namespace

Problems PoolChecks::pool(const CardDB& db) {
  return PoolWalk(db).run();
}
