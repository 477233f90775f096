/*
 * Decides which cards a search keeps, how two cards compare for sorting, and how the criteria in
 * force read as one line of text. matches() judges a card together with its number of copies in
 * the deck, less() is the comparison to hand to a sort, and active_count() and summary() describe
 * the same fields to the user. They all read the public fields at the time of the call and cache
 * nothing, so a changed field counts from the next call. A new criterion therefore has to be added
 * to matches(), active_count() and summary() together.
 */
#include "cards/card_filter.h"

#include <vector>

#include "cards/card_data.h"
#include "cards/rarity_tag.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"

namespace {

constexpr std::string_view SEP = "  ·  ";

// Works on code points, not bytes, so an accented first letter is raised whole.
std::string capitalised(const std::string& s) {
  std::vector<char32_t> cps = Utf8::decode(Utf8::lower(s));
  if (!cps.empty()) cps[0] = Utf8::upper_cp(cps[0]);
  return Utf8::encode(cps);
}

// An unknown key comes back as its own label.
template <typename Table>
std::string_view label_of(const Table& table, std::string_view key) {
  for (const auto& [k, label] : table)
    if (k == key) return label;
  return key;
}

template <typename Table>
bool has_key(const Table& table, std::string_view key) {
  for (const auto& [k, label] : table)
    if (k == key) return true;
  return false;
}

}  // namespace

// Bounds are inclusive and each -1 leaves its side open: with lo 4 and hi -1, 3 is outside while 4
// and 9 are not.
bool CardFilter::_outside(int v, int lo, int hi) {
  return (lo != -1 && v < lo) || (hi != -1 && v > hi);
}

bool CardFilter::_monster_criteria() const {
  return attribute != -1 || race != -1 || level_min != -1 || level_max != -1 || atk_min != -1 ||
         atk_max != -1 || def_min != -1 || def_max != -1;
}

bool CardFilter::matches(const CardData& card, int n) const {
  // A text of blanks trims to "" and so filters nothing.
  const std::string q = Utf8::lower(Utf8::trim(text));
  if (!q.empty()) {
    bool hit = Utf8::lower(card.card_name()).find(q) != std::string::npos ||
               Utf8::lower(card.name_raw).find(q) != std::string::npos ||
               (text_too && Utf8::lower(card.text).find(q) != std::string::npos);
    if (!hit) return false;
  }
  if (rarity != -1 && rarity != enum_value(card.rarity)) return false;
  // Spells and traps skip the monster block below, so without this test they would pass an ATK or
  // race criterion.
  if (_monster_criteria() && !card.is_monster()) return false;
  if (spell_type != -1 && (card.is_monster() || enum_value(card.spell_trap_type) != spell_type))
    return false;
  if (card.is_monster()) {
    if (attribute != -1 && attribute != enum_value(card.attribute)) return false;
    if (race != -1 && race != enum_value(card.race)) return false;
    if (_outside(card.level, level_min, level_max) || _outside(card.atk, atk_min, atk_max) ||
        _outside(card.def, def_min, def_max))
      return false;
  }
  if (avail == "in_deck") return n > 0;
  if (avail == "not_in_deck") return n == 0;
  // With a limit of 3, two copies in the deck still pass and three do not.
  if (avail == "spare") return n < card.limit;
  return true;
}

int CardFilter::_sort_value(const CardData& c) const {
  // Spells and traps get -1 here and for ATK and DEF, which puts them before a monster with value
  // 0 in ascending order.
  if (sort_key == "level") return c.is_monster() ? c.level : -1;
  if (sort_key == "atk") return c.is_monster() ? c.atk : -1;
  if (sort_key == "def") return c.is_monster() ? c.def : -1;
  if (sort_key == "rarity") return enum_value(c.rarity);
  return 0;
}

bool CardFilter::less(const CardData& a, const CardData& b) const {
  if (sort_key == "name") {
    const std::string na = a.card_name(), nb = b.card_name();
    if (na == nb) return false;
    // Descending swaps the operands instead of negating the result: a negation would be true for
    // equal names and break the strict ordering a sort needs.
    return descending ? nb < na : na < nb;
  }
  const int va = _sort_value(a), vb = _sort_value(b);
  // Ties go by ascending name even when descending is set; "cat" gives 0 for every card, so it
  // always ends here.
  if (va == vb) return a.card_name() < b.card_name();
  return descending ? va > vb : va < vb;
}

int CardFilter::active_count() const {
  int n = 0;
  // Each bound counts on its own: a level range of 4 to 7 adds two here but is one entry in
  // summary().
  for (int v : {attribute, race, rarity, spell_type, level_min, level_max, atk_min, atk_max,
                def_min, def_max})
    if (v != -1) ++n;
  if (avail != "all") ++n;
  if (sort_key != "cat" || descending) ++n;
  return n;
}

std::string CardFilter::_range(int low, int high) {
  if (low != -1 && high != -1) {
    if (low == high) return std::to_string(low);
    return std::to_string(low) + "–" + std::to_string(high);
  }
  if (low != -1) return "≥" + std::to_string(low);
  if (high != -1) return "≤" + std::to_string(high);
  return "";
}

std::string CardFilter::summary() const {
  std::vector<std::string> parts;
  if (attribute != -1)
    parts.push_back(capitalised(tr(CardData::name_of(static_cast<Attribute>(attribute)))));
  if (race != -1) parts.push_back(tr(CardData::name_of(static_cast<Race>(race))));
  if (spell_type != -1)
    parts.push_back(tr(CardData::name_of(static_cast<SpellTrapType>(spell_type))));
  if (rarity != -1)
    parts.push_back(std::string(RarityTag::tag(rarity)) + " " +
                    tr(CardData::name_of(static_cast<Rarity>(rarity))));
  if (level_min != -1 || level_max != -1) parts.push_back("Nv " + _range(level_min, level_max));
  if (atk_min != -1 || atk_max != -1) parts.push_back("ATK " + _range(atk_min, atk_max));
  if (def_min != -1 || def_max != -1) parts.push_back("DEF " + _range(def_min, def_max));
  if (avail != "all" && has_key(AVAIL, avail))
    parts.push_back(Utf8::lower(tr(label_of(AVAIL, avail))));
  if (sort_key != "cat" || descending)
    parts.push_back(
        trf("orden: %s %s", Utf8::lower(tr(label_of(SORTS, sort_key))), descending ? "↓" : "↑"));
  std::string out;
  for (const std::string& p : parts) {
    if (!out.empty()) out += SEP;
    out += p;
  }
  return out;
}

void CardFilter::reset() {
  // Saved first because the assignment below resets text as well.
  const std::string keep = text;
  *this = CardFilter();
  text = keep;
}
