/*
 * Applies purchases, rewards and equipment changes directly to the ProfileState it is given. Pack
 * opening ties most of the card side together: it charges the price, rolls cards, variants and
 * foils, and adds the copies. On the cosmetic side, buying and equipping check the catalogue first
 * and ownership second, and return a reason instead of changing anything when refused. The sticker
 * wheel is cleaned on the way in and filtered again on the way out. Counts and the balance use
 * saturating sums.
 */
#include "core/economy.h"

#include <algorithm>
#include <random>

#include "cards/card_db.h"
#include "cards/variants_data.h"
#include "engine/base/saturating.h"
#include "engine/base/translation.h"
#include "catalog/cosmetics.h"

namespace {
struct FoilChance {
  Rarity rarity;
  double chance;
};
// Fractions of 1. A rarity that is not listed gets 0 from foil_chance(), and roll_foil() then
// gives no foil.
constexpr FoilChance FOIL_CHANCE[] = {
    {Rarity::ULTRA, 0.08}, {Rarity::SECRET, 0.12}, {Rarity::GOLD, 0.20}, {Rarity::STAR, 0.30}};
}  // namespace

// Shared by the foil rolls that bring no generator of their own. Two 32-bit draws are joined so
// that the whole 64-bit seed varies.
Rng& Economy::random() {
  static Rng rng(std::random_device{}() ^ (static_cast<uint64_t>(std::random_device{}()) << 32));
  return rng;
}

void Economy::seed_random(uint64_t seed) {
  random().seed(seed);
}

int64_t Economy::owned_copies(const ProfileState& p, const std::string& id) {
  return get_int(p.collection, id, 0, 0, INT64_MAX);
}

void Economy::add_to_collection(ProfileState& p, const CardDB& db, const std::string& id,
                                int64_t copies) {
  // Unknown ids and counts of zero or less are dropped without a report.
  if (!db.has_card(id) || copies <= 0) return;
  p.collection[id] = Saturating::add(owned_copies(p, id), copies);
}

double Economy::foil_chance(const CardDB& db, const std::string& id) {
  const CardData* card = db.get_card(id);
  if (!card) return 0.0;
  for (const FoilChance& f : FOIL_CHANCE)
    if (f.rarity == card->rarity) return f.chance;
  return 0.0;
}

bool Economy::roll_foil(ProfileState& p, const CardDB& db, const std::string& id) {
  return roll_foil(p, db, id, random());
}

// With a chance of 0.20 a draw of 0.15 is a foil and 0.20 is not. Nothing is drawn when the chance
// is 0, so the numbers used up depend on the card's rarity. Only the foil count rises here; the
// copy itself comes from add_to_collection().
bool Economy::roll_foil(ProfileState& p, const CardDB& db, const std::string& id, Rng& rng) {
  const double chance = foil_chance(db, id);
  if (chance <= 0.0 || rng.real() >= chance) return false;
  p.foils[id] = Saturating::add(foil_count(p, id), 1);
  return true;
}

int64_t Economy::foil_count(const ProfileState& p, const std::string& id) {
  return get_int(p.foils, id, 0, 0, INT64_MAX);
}

// A balance of 100 and an amount of -150 give -50, stored as 0. A caller that must refuse an
// unaffordable cost has to compare the balance first.
void Economy::add_dp(ProfileState& p, int64_t amount) {
  p.duel_points = std::max<int64_t>(0, Saturating::add(p.duel_points, amount));
}

// Refusals come before the first change to the profile: the cards are rolled before the price is
// taken, so an empty pool costs nothing. The balance cannot go negative because the price was
// compared with it above.
Record Economy::buy_pack(ProfileState& p, const CardDB& db, const std::string& pack_id, Rng* rng) {
  const PackData* pack = db.get_pack(pack_id);
  if (!pack || p.duel_points < pack->price) return Record::array();
  Rng own(std::random_device{}());
  const std::vector<std::string> ids = pack->roll(rng ? *rng : own, db);
  if (ids.empty()) return Record::array();
  p.duel_points -= pack->price;
  Record pulls = Record::array();
  // A given generator makes every roll of the opening (cards, variants, foils) repeatable.
  for (const std::string& id : ids) {
    std::string variant;
    if (rng) {
      // Drawn in its own statement because C++ does not fix the order in which arguments are
      // evaluated; with both draws inside the call, one seed could give different variants.
      const double chance_draw = rng->real();
      variant = Variants::roll_from(chance_draw, rng->next_u32());
    } else {
      variant = Variants::roll();
    }
    // Has to be read before the copy is added. A card pulled twice in one pack is new only the
    // first time.
    const bool is_new = owned_copies(p, id) == 0;
    const bool foil = rng ? roll_foil(p, db, id, *rng) : roll_foil(p, db, id);
    add_to_collection(p, db, id);
    if (!variant.empty()) Variants::grant(id, variant);
    pulls.push_back({{"id", id}, {"new", is_new}, {"variant", variant}, {"foil", foil}});
  }
  return pulls;
}

// Items with price 0 count as owned without an entry in the list, so ownership cannot be judged
// from owned_cosmetics alone.
bool Economy::owns_cosmetic(const ProfileState& p, const std::string& kind, const std::string& id) {
  if (Cosmetics::exists(kind, id) && Cosmetics::item(kind, id)["price"].get<int64_t>() == 0)
    return true;
  const std::string key = kind + ":" + id;
  return std::find(p.owned_cosmetics.begin(), p.owned_cosmetics.end(), key) !=
         p.owned_cosmetics.end();
}

std::string Economy::buy_cosmetic(ProfileState& p, const std::string& kind, const std::string& id) {
  if (!Cosmetics::exists(kind, id)) return tr("Ese artículo no existe");
  // Keeps an owned or free item from being paid for or listed again.
  if (owns_cosmetic(p, kind, id)) return tr("Ya lo tienes");
  const int64_t price = Cosmetics::item(kind, id)["price"].get<int64_t>();
  // A price of 500 with 300 DP reports 200 missing.
  if (price > p.duel_points) return trf("Te faltan %d DP", Saturating::sub(price, p.duel_points));
  p.duel_points -= price;
  p.owned_cosmetics.push_back(kind + ":" + id);
  return "";
}

std::string Economy::equip_cosmetic(ProfileState& p, const std::string& kind,
                                    const std::string& id) {
  const std::string refusal = equip_only(p, kind, id);
  if (!refusal.empty()) return refusal;
  // Replaces the whole wheel, including slots the player arranged; equip_sticker_pack() exists for
  // keeping them.
  if (kind == "emoji") p.emoji_slots = emoji_pack_slots(id);
  return "";
}

std::string Economy::equip_sticker_pack(ProfileState& p, const std::string& id) {
  return equip_only(p, "emoji", id);
}

std::string Economy::equip_only(ProfileState& p, const std::string& kind, const std::string& id) {
  if (!Cosmetics::exists(kind, id)) return tr("Ese artículo no existe");
  if (!owns_cosmetic(p, kind, id)) return tr("Aún no lo tienes");
  *p.equipped_slot(kind) = id;
  return "";
}

void Economy::equip_default(ProfileState& p, const std::string& kind) {
  std::string* slot = p.equipped_slot(kind);
  if (!slot) return;
  *slot = "classic";
  if (kind == "emoji") p.emoji_slots = emoji_pack_slots("classic");
}

std::string Economy::equipped_cosmetic(const ProfileState& p, const std::string& kind) {
  const std::string* slot = p.equipped_slot(kind);
  return slot ? *slot : "classic";
}

std::vector<std::string> Economy::emoji_pack_slots(const std::string& pack_id) {
  std::vector<std::string> wheel;
  if (Cosmetics::exists("emoji", pack_id))
    for (const Record& s : Cosmetics::item("emoji", pack_id)["stickers"])
      wheel.push_back(s.get<std::string>());
  // Pads a short or unknown pack with empty slots and cuts a long one, so the wheel has a fixed
  // length.
  wheel.resize(ProfileState::EMOJI_SLOTS);
  return wheel;
}

bool Economy::owns_sticker(const ProfileState& p, const std::string& sticker) {
  const std::string pack = Cosmetics::pack_of(sticker);
  return !pack.empty() && owns_cosmetic(p, "emoji", pack);
}

// A rejected entry leaves its slot empty instead of closing the gap, so later stickers keep their
// positions: owned stickers [a, a, b] become [a, "", b] and then empty slots. Anything but an
// array clears the wheel.
void Economy::set_emoji_slots(ProfileState& p, const Record& list) {
  std::vector<std::string> wheel;
  if (list.is_array()) {
    for (const Record& entry : list) {
      if (wheel.size() >= static_cast<size_t>(ProfileState::EMOJI_SLOTS)) break;
      // An entry that is not text is turned into its JSON text and must then pass the same
      // ownership test; null means an empty slot.
      std::string s =
          entry.is_string() ? entry.get<std::string>() : (entry.is_null() ? "" : entry.dump());
      const bool repeated = std::find(wheel.begin(), wheel.end(), s) != wheel.end();
      if (!s.empty() && (!owns_sticker(p, s) || repeated)) s.clear();
      wheel.push_back(s);
    }
  }
  wheel.resize(ProfileState::EMOJI_SLOTS);
  p.emoji_slots = wheel;
}

// Each sticker takes the first free slot, and a full wheel stays as it is. Storing through
// set_emoji_slots() also drops stickers of packs that are not owned.
void Economy::emoji_fill_empty(ProfileState& p, const std::string& pack_id) {
  std::vector<std::string> wheel = p.emoji_slots;
  wheel.resize(ProfileState::EMOJI_SLOTS);
  for (const std::string& s : emoji_pack_slots(pack_id)) {
    if (s.empty() || std::find(wheel.begin(), wheel.end(), s) != wheel.end()) continue;
    auto empty = std::find(wheel.begin(), wheel.end(), std::string());
    if (empty != wheel.end()) *empty = s;
  }
  set_emoji_slots(p, Record(wheel));
}

std::vector<std::string> Economy::emoji_loadout(const ProfileState& p) {
  std::vector<std::string> out;
  for (const std::string& s : p.emoji_slots)
    if (!s.empty() && owns_sticker(p, s)) out.push_back(s);
  return out;
}
