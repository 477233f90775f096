/*
 * Builds packs from records, checks them and draws their cards. pool() filters the database
 * through matches(), by_rarity() groups the result, and slot_rarities() names the groups one card
 * of the pack may come from. roll() and obtainable() share that last step, so both follow the same
 * fallback when no weighted rarity reaches the guarantee. Pools are not kept: a query walks the
 * database again. The overloads without a database pass on CardDB::get().
 */
#include "cards/pack_data.h"

#include <algorithm>
#include <cctype>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "engine/base/utf8.h"

namespace {

// Fits an int, so casting a price within this bound loses nothing.
constexpr int64_t WIDE = 1000000000;
constexpr size_t MAX_POOL_IDS = 100000;

// A record without an id gives "", which validate() reports.
std::string id_text(const Record& r) {
  const Record* v = find_key(r, "id");
  return v ? CardData::key_text(*v) : std::string();
}

// A rarity without a weight counts as 0, but a negative weight comes back as it is, so callers
// compare with 0 themselves.
double weight_of(const std::map<Rarity, double>& w, Rarity r) {
  auto it = w.find(r);
  return it == w.end() ? 0.0 : it->second;
}

// The pool grouped by rarity, each list in database order.
std::map<Rarity, std::vector<const CardData*>> by_rarity(const std::vector<const CardData*>& pool) {
  // The map keeps rarities ascending, which slot_rarities() needs for its lowest and highest
  // picks. Only rarities with a card get a key, so no list is empty when roll() indexes one.
  std::map<Rarity, std::vector<const CardData*>> out;
  for (const CardData* c : pool) out[c->rarity].push_back(c);
  return out;
}

using Groups = std::map<Rarity, std::vector<const CardData*>>;

// The rarities one slot can draw when it must be at least `min`: the weighted ones at or
// above it; with none, the lowest present rarity at or above it, else the highest present.
std::vector<Rarity> slot_rarities(const Groups& groups, const std::map<Rarity, double>& weights, Rarity min) {
  std::vector<Rarity> out;
  for (const auto& [r, cards] : groups)
    if (r >= min && weight_of(weights, r) > 0) out.push_back(r);
  // The result is empty only when the groups are; roll() leaves before that case because it reads
  // cand.back().
  if (!out.empty() || groups.empty()) return out;
  // With rarities 0, 1 and 3 present and only 0 weighted, min 2 finds 3 by lower_bound, and min 4
  // finds nothing and takes 3 as the highest. For COMMON lower_bound would give the lowest group,
  // so it is bypassed and the highest present is used.
  auto it = min > Rarity::COMMON ? groups.lower_bound(min) : groups.end();
  out.push_back(it != groups.end() ? it->first : groups.rbegin()->first);
  return out;
}

}  // namespace

std::string PackData::clean_color(const std::string& c) {
  const size_t n = c.size();
  // The lengths are "#" plus 3, 6 or 8 hex digits. The lambda takes unsigned char because isxdigit
  // is undefined for negative values.
  if ((n == 4 || n == 7 || n == 9) && c[0] == '#' &&
      std::all_of(c.begin() + 1, c.end(), [](unsigned char ch) { return std::isxdigit(ch) != 0; }))
    return c;
  return DEFAULT_COLOR;
}

// Reads what it can and leaves judging the values to validate(), so a pack that comes back may
// still be unfit to sell.
PackData PackData::from_dict(const Record& r, std::vector<std::string>& errors) {
  PackData p;
  p.id = id_text(r);
  const std::string label = "sobre '" + (find_key(r, "id") ? p.id : std::string("?")) + "'";
  p.pack_name = get_str(r, "name", "", 200);
  p.description = get_str(r, "description", "", 2000);
  p.price = static_cast<int>(get_int(r, "price", 0, -WIDE, WIDE));
  p.hidden = get_bool(r, "hidden", false);
  p.art = get_str(r, "art", "", 1000);
  // The range is wider than the 1 to 10 that validate() accepts, so a count such as 50 survives to
  // be reported.
  p.card_count = static_cast<int>(get_int(r, "cards", 5, -1000, 1000));
  p.color = clean_color(get_str(r, "color", DEFAULT_COLOR, 64));
  const Record weights = get_obj(r, "weights");
  for (auto it = weights.begin(); it != weights.end(); ++it) {
    // An unknown key is reported and skipped; mapping it to a fallback rarity could overwrite that
    // rarity's own weight.
    std::optional<Rarity> rar = CardData::rarity_of(it.key());
    if (!rar) {
      errors.push_back(label + " (weights): rareza desconocida '" + it.key() + "'");
      continue;
    }
    p.weights[*rar] = as_num(it.value(), 0.0, -1e12, 1e12);
  }
  const Record* g = find_key(r, "guarantee");
  p.guarantee = CardData::lookup(CardData::RARITY_KEYS, g ? CardData::key_text(*g) : "common",
                                 label + " (guarantee)", errors, Rarity::COMMON);
  const Record* pool = find_key(r, "pool");
  // Without a pool object the filters stay empty and the minimum stays COMMON, so the filters shut
  // out no kind, attribute or id.
  if (!pool || !pool->is_object()) return p;
  for (const Record& id : get_arr(*pool, "ids", MAX_POOL_IDS))
    p.pool_ids.push_back(CardData::key_text(id));
  for (const Record& k : get_arr(*pool, "kinds", 16))
    p.pool_kinds.push_back(CardData::lookup(CardData::KIND_KEYS, CardData::key_text(k),
                                            label + " (pool.kinds)", errors, Kind::MONSTER));
  for (const Record& a : get_arr(*pool, "attributes", 16))
    p.pool_attributes.push_back(CardData::lookup(CardData::ATTRIBUTE_KEYS, CardData::key_text(a),
                                                 label + " (pool.attributes)", errors,
                                                 Attribute::NONE));
  const Record* mr = find_key(*pool, "min_rarity");
  p.pool_min_rarity =
      CardData::lookup(CardData::RARITY_KEYS, mr ? CardData::key_text(*mr) : "common",
                       label + " (pool.min_rarity)", errors, Rarity::COMMON);
  return p;
}

std::vector<std::string> PackData::validate(const CardDB& db) const {
  std::vector<std::string> out;
  if (id.empty()) out.push_back("falta el id");
  if (Utf8::trim(pack_name).empty()) out.push_back("falta el nombre");
  if (price <= 0) out.push_back("el precio debe ser mayor que 0");
  if (card_count < 1 || card_count > 10) out.push_back("cards debe estar entre 1 y 10");
  double total = 0;
  // Clamping each weight stops a negative one from cancelling a good one: -5 and 5 total 5, not 0.
  for (const auto& [r, w] : weights) total += std::max(0.0, w);
  if (total <= 0) out.push_back("weights necesita al menos una rareza con peso mayor que 0");
  // An empty database would leave every pool empty, so the pack is not blamed for it.
  if (db.count() > 0 && pool(db).empty())
    out.push_back("el sobre no contiene ninguna carta (revisa pool)");
  return out;
}

std::vector<std::string> PackData::validate() const {
  return validate(CardDB::get());
}

// The filters are joined by "and"; an empty list lets every card through.
bool PackData::matches(const CardData& c) const {
  if (!pool_ids.empty() && std::find(pool_ids.begin(), pool_ids.end(), c.id) == pool_ids.end())
    return false;
  if (!pool_kinds.empty() &&
      std::find(pool_kinds.begin(), pool_kinds.end(), c.kind) == pool_kinds.end())
    return false;
  // An attribute filter also shuts out every card that is not a monster, whatever its attribute
  // field holds.
  if (!pool_attributes.empty() &&
      (!c.is_monster() || std::find(pool_attributes.begin(), pool_attributes.end(), c.attribute) ==
                              pool_attributes.end()))
    return false;
  return c.rarity >= pool_min_rarity;
}

std::vector<const CardData*> PackData::pool(const CardDB& db) const {
  std::vector<const CardData*> out;
  for (const std::string& id : db.ids()) {
    const CardData* c = db.get_card(id);
    if (c && matches(*c)) out.push_back(c);
  }
  return out;
}

std::vector<const CardData*> PackData::pool() const {
  return pool(CardDB::get());
}

std::map<Rarity, double> PackData::rarity_odds(const CardDB& db) const {
  const auto groups = by_rarity(pool(db));
  // Negative weights count as 0, as in roll() and validate().
  double total = 0;
  // Only rarities present in the pool enter the total, so the percentages add up to 100. With
  // weights 70, 20 and 10 and no card of the third, the odds are 70/90 = 77.8 and 22.2. The last
  // card's guarantee is not reflected.
  for (const auto& [r, cards] : groups) total += std::max(0.0, weight_of(weights, r));
  std::map<Rarity, double> out;
  if (total <= 0) return out;
  for (const auto& [r, cards] : groups) {
    const double w = weight_of(weights, r);
    if (w > 0) out[r] = w / total * 100.0;
  }
  return out;
}

std::map<Rarity, double> PackData::rarity_odds() const {
  return rarity_odds(CardDB::get());
}

std::vector<std::string> PackData::roll(Rng& rng, const CardDB& db, Rarity floor) const {
  const auto groups = by_rarity(pool(db));
  std::vector<std::string> out;
  if (groups.empty() || card_count <= 0) return out;
  for (int slot = 0; slot < card_count; ++slot) {
    // Only the last slot is raised; in a pack of one card that is the only slot.
    const Rarity min = slot == card_count - 1 ? std::max(guarantee, floor) : Rarity::COMMON;
    const std::vector<Rarity> cand = slot_rarities(groups, weights, min);
    // Stands when the single candidate is an unweighted fallback, or when rounding leaves the loop
    // below without a hit.
    Rarity pick = cand.back();
    // An unweighted fallback takes no number from rng here, while a single weighted candidate
    // still does. Changing this shifts the later draws of a seeded generator.
    if (cand.size() > 1 || weight_of(weights, pick) > 0) {
      double total = 0;
      for (Rarity r : cand) total += weight_of(weights, r);
      // Weighted pick by subtraction: with weights 70, 20, 10 and a draw of 0.75, left is 75, then
      // 5, then -15, so the second rarity is taken.
      double left = rng.real() * total;
      for (Rarity r : cand) {
        left -= weight_of(weights, r);
        if (left < 0) {
          pick = r;
          break;
        }
      }
    }
    const auto& cards = groups.at(pick);
    // Cards of one rarity are equally likely, and earlier picks are not removed, so a pack can
    // repeat a card.
    out.push_back(cards[rng.below(static_cast<uint32_t>(cards.size()))]->id);
  }
  return out;
}

std::vector<const CardData*> PackData::obtainable(const CardDB& db) const {
  const std::vector<const CardData*> all = pool(db);
  const auto groups = by_rarity(all);
  std::vector<Rarity> can;
  // Ordinary slots exist only when there are two or more cards, since the last one follows the
  // guarantee. A floor given to roll() is not considered here.
  if (card_count > 1) can = slot_rarities(groups, weights, Rarity::COMMON);
  if (card_count > 0)
    for (Rarity r : slot_rarities(groups, weights, guarantee)) can.push_back(r);
  std::vector<const CardData*> out;
  for (const CardData* c : all)
    if (std::find(can.begin(), can.end(), c->rarity) != can.end()) out.push_back(c);
  return out;
}

std::vector<const CardData*> PackData::obtainable() const {
  return obtainable(CardDB::get());
}

std::vector<std::string> PackData::roll(Rng& rng, Rarity floor) const {
  return roll(rng, CardDB::get(), floor);
}

// Looks at weights only: a card reachable just through the guarantee's fallback does not count.
bool PackData::has_rarity(const CardDB& db, Rarity r) const {
  for (const CardData* c : pool(db))
    if (c->rarity >= r && weight_of(weights, c->rarity) > 0) return true;
  return false;
}

bool PackData::has_rarity(Rarity r) const {
  return has_rarity(CardDB::get(), r);
}
