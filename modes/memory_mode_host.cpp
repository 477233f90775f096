/*
 * Keeps the whole mode state in plain members: Records keyed by section, card id or counter name,
 * a vector of owned "kind:id" texts, and the DP as an integer. Absent entries read as 0, and
 * additions saturate instead of wrapping, so a huge amount stops at the limit of the type.
 */
#include "modes/memory_mode_host.h"

#include <algorithm>

#include "cards/card_db.h"
#include "engine/base/saturating.h"
#include "modes/cosmetic_grant.h"

Record& MemoryModeHost::section(ModeSection which) {
  Record& s = sections[std::string(ModeSections::key(which))];
  // A key used for the first time holds null; it becomes an object here so that callers can index
  // the section straight away.
  if (!s.is_object()) s = Record::object();
  return s;
}

void MemoryModeHost::add_dp(int64_t amount) {
  // Taking more than the balance empties it: 50 points with an amount of -80 leave 0.
  points = std::max<int64_t>(0, Saturating::add(points, amount));
}

int64_t MemoryModeHost::owned_copies(const std::string& id) const {
  return get_int(collection, id, 0, 0, INT64_MAX);
}

void MemoryModeHost::add_to_collection(const std::string& id, int64_t copies) {
  // Ids the card database does not hold are dropped silently, so the collection gains no entry for
  // them.
  if (copies <= 0 || !CardDB::get().has_card(id)) return;
  collection[id] = Saturating::add(owned_copies(id), copies);
}

int64_t MemoryModeHost::stat(const std::string& name) const {
  return get_int(stats, name, 0, INT64_MIN, INT64_MAX);
}

void MemoryModeHost::stat_add(const std::string& name, int amount) {
  stats[name] = Saturating::add(stat(name), amount);
}

void MemoryModeHost::stat_max(const std::string& name, int value) {
  if (stat(name) < value) stats[name] = value;
}

bool MemoryModeHost::cosmetic_exists(const std::string& kind, const std::string& id) const {
  if (catalogue) return catalogue(kind, id);
  return !kind.empty() && !id.empty();
}

std::string MemoryModeHost::cosmetic_name(const std::string& kind_id) const {
  std::string kind, id;
  if (!CosmeticGrant::split(kind_id, kind, id) || !cosmetic_exists(kind, id)) return "";
  return id;
}

bool MemoryModeHost::owns_cosmetic(const std::string& kind, const std::string& id) const {
  return std::find(cosmetics.begin(), cosmetics.end(), kind + ":" + id) != cosmetics.end();
}

void MemoryModeHost::grant_cosmetic(const std::string& kind_id) {
  cosmetics.push_back(kind_id);
}

void MemoryModeHost::clear() {
  *this = MemoryModeHost();
}
