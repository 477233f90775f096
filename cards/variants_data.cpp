/*
 * Manages the variants found for each card, held in the game service's record as card id to
 * {"have": variants found, "n": copies of each, "use": the one chosen}. roll() only picks a
 * variant; grant() is what stores it, and set_use() changes the choice. The queries read that live
 * record and put up with absent or malformed entries. sanitize() rebuilds holdings from raw data,
 * merging entries whose ids migrate to the same card.
 */
#include "cards/variants_data.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>

#include "cards/card_db.h"
#include "cards/game_access.h"
#include "engine/base/object_builder.h"
#include "engine/base/rng.h"
#include "engine/base/translation.h"

// Ids are what holdings store, and sanitize() drops those not listed here, so renaming one loses
// its copies. Colours need six hex digits without "#", because material() cuts them into pairs.
const std::array<Variants::Def, 8> Variants::LIST = {{
    {"crimson", "Carmesí", "ff3b4a", 0,
     "Un resplandor rojo late en el borde y de la carta suben brasas."},
    {"eclipse", "Eclipse", "ffd36a", 1, "Una corona dorada rodea la ilustración como un eclipse."},
    {"frost", "Escarcha", "8fe4ff", 2, "Bordes helados y cristales de hielo que brillan."},
    {"emerald", "Esmeralda", "45e08a", 3, "Ondas verdes que recorren la carta en diagonal."},
    {"cosmic", "Cósmica", "9a7bff", 4, "Una nebulosa violeta con estrellas que titilan."},
    {"solar", "Solar", "ffa53a", 5, "Rayos de sol que giran desde el centro de la ilustración."},
    {"ghost", "Fantasma", "d8f6ff", 6,
     "Volutas pálidas que flotan sobre la carta como un espíritu."},
    {"storm", "Tormenta", "6fa8ff", 7, "De vez en cuando un relámpago cruza la carta."},
}};

namespace {

// Must grow with LIST, or sanitize() would cut off variants past the eighth.
constexpr size_t MAX_HAVE = 8;  // one per variant after cleaning

uint64_t random_seed() {
  std::random_device rd;
  // The cast comes before the shift because shifting a 32-bit value by 32 is undefined.
  return (static_cast<uint64_t>(rd()) << 32) ^ rd();
}

// The program's own generator for overlay phases: seeded at random once, so copies on
// screen animate out of step.
Rng& phase_rng() {
  static Rng rng(random_seed());
  return rng;
}

// Entries that are not text are passed over, since get_ref would throw on them.
bool contains(const Record& list, const std::string& v) {
  for (const Record& e : list)
    if (e.is_string() && e.get_ref<const std::string&>() == v) return true;
  return false;
}

}  // namespace

const Variants::Def* Variants::_find(std::string_view variant) {
  for (const Def& d : LIST)
    if (d.id == variant) return &d;
  return nullptr;
}

// The pointer leads into the live record, so it must not be kept across a change to the holdings.
const Record* Variants::_entry(const std::string& card) {
  const Record* e = find_key(GameAccess::get().variants(), card);
  return e && e->is_object() ? e : nullptr;
}

Record Variants::def(std::string_view variant) {
  const Def* d = _find(variant);
  if (!d) return Record::object();
  return {
      {"id", d->id}, {"name", d->name}, {"color", d->color}, {"mode", d->mode}, {"desc", d->desc}};
}

// Translates the name, whereas def() gives the source text.
std::string Variants::name_of(std::string_view variant) {
  const Def* d = _find(variant);
  return d ? tr(d->name) : "";
}

std::string Variants::color_of(std::string_view variant) {
  const Def* d = _find(variant);
  return d ? std::string(d->color) : "ffffff";
}

std::vector<std::string> Variants::have(const std::string& card) {
  const Record* e = _entry(card);
  return e ? get_str_list(*e, "have", 64) : std::vector<std::string>{};
}

int Variants::count(const std::string& card, const std::string& variant) {
  const Record* e = _entry(card);
  if (!e) return 0;
  const Record* n = find_key(*e, "n");
  // A variant that is listed but has no number of its own counts as one copy.
  if (n && n->is_object() && find_key(*n, variant))
    return static_cast<int>(get_int(*n, variant, 0, 0, 1 << 30));
  return contains(get_arr(*e, "have", 64), variant) ? 1 : 0;
}

std::string Variants::current(const std::string& card) {
  const Record* e = _entry(card);
  if (!e) return "";
  std::string use = get_str(*e, "use", "", 64);
  // A choice that is not among the found variants is treated as none.
  return !use.empty() && contains(get_arr(*e, "have", 64), use) ? use : "";
}

std::string Variants::current_for(const std::string& card, int copy_index) {
  std::string v = current(card);
  // The chosen variant goes to the first copies: with two held, indexes 0 and 1 show it and index
  // 2 gets "".
  if (v.empty() || copy_index < 0 || copy_index >= count(card, v)) return "";
  return v;
}

int Variants::total_found() {
  int n = 0;
  // Counts card and variant pairs, not copies: frost on two cards adds 2 here but only 1 in
  // kinds_found().
  for (const auto& [id, e] : GameAccess::get().variants().items())
    if (e.is_object()) n += static_cast<int>(get_arr(e, "have", 64).size());
  return n;
}

int Variants::kinds_found() {
  std::set<std::string> kinds;
  for (const auto& [id, e] : GameAccess::get().variants().items())
    if (e.is_object())
      for (const std::string& v : get_str_list(e, "have", 64)) kinds.insert(v);
  return static_cast<int>(kinds.size());
}

// Takes both draws from outside, so the result is fixed by its arguments: a chance draw under
// CHANCE with a pick draw of 10 gives 10 % 8 = 2, "frost".
std::string Variants::roll_from(double chance_draw, uint32_t pick_draw) {
  if (chance_draw >= CHANCE) return "";
  return std::string(LIST[pick_draw % LIST.size()].id);
}

std::string Variants::roll() {
  Rng rng(random_seed());
  // Drawn in its own statement because the evaluation order of function arguments is unspecified.
  const double draw = rng.real();
  return roll_from(draw, rng.next_u32());
}

// Returns true only for a variant new to this card; a repeat adds a copy and returns false. An
// unknown variant or card is refused before anything changes.
bool Variants::grant(const std::string& card, const std::string& variant) {
  if (!_find(variant) || !CardDB::get().has_card(card)) return false;
  GameAccess& game = GameAccess::get();
  Record& holdings = game.variants();
  if (!holdings.is_object()) holdings = Record::object();
  Record entry =
      holdings.contains(card) && holdings[card].is_object() ? holdings[card] : Record::object();
  if (!entry.contains("have") || !entry["have"].is_array()) entry["have"] = Record::array();
  if (!entry.contains("use")) entry["use"] = "";
  const bool fresh = !contains(entry["have"], variant);
  if (fresh) {
    entry["have"].push_back(variant);
    game.stat_add("variants_found", 1);
  }
  if (!entry.contains("n") || !entry["n"].is_object()) entry["n"] = Record::object();
  entry["n"][variant] = fresh ? 1 : get_int(entry["n"], variant, 0, 0, 1 << 30) + 1;
  // The granted variant becomes the one in use, even when it is a repeat.
  entry["use"] = variant;
  // The entry was edited as a copy; it must be stored before kinds_found() below reads the
  // holdings.
  holdings[card] = std::move(entry);
  game.stat_max("variants_kinds", kinds_found());
  return fresh;
}

// Does nothing for a card without an entry; a variant not held clears the choice.
void Variants::set_use(const std::string& card, const std::string& variant) {
  Record& holdings = GameAccess::get().variants();
  if (!holdings.is_object() || !holdings.contains(card) || !holdings[card].is_object()) return;
  Record& entry = holdings[card];
  entry["use"] = contains(get_arr(entry, "have", 64), variant) ? variant : "";
}

std::string Variants::cycle(const std::string& card, int step) {
  std::vector<std::string> options = have(card);
  if (options.empty()) return "";
  // The empty text stands for "no variant" and takes part in the cycle.
  options.insert(options.begin(), "");
  const int n = static_cast<int>(options.size());
  const auto at = std::find(options.begin(), options.end(), current(card));
  const int pos = static_cast<int>(at - options.begin());
  // The second modulo handles backward steps, as % keeps the sign: from 0 of 3 with step -1, -1
  // becomes 2.
  const int next = ((pos + step) % n + n) % n;
  set_use(card, options[static_cast<size_t>(next)]);
  return options[static_cast<size_t>(next)];
}

// Two saved entries whose ids migrate to the same card: found lists joined in order,
// copies added, the first entry's choice kept when it has one.
Record Variants::_merge(const Record& a, const Record& b) {
  Record out = a;
  Record have = get_arr(a, "have", 64);
  Record n = get_obj(a, "n");
  const Record bn = get_obj(b, "n");
  for (const Record& v : get_arr(b, "have", 64)) {
    if (!v.is_string()) continue;
    const std::string id = v.get<std::string>();
    // A listed variant without a count is worth one copy, so frost 2 merged with frost 3 and an
    // uncounted storm gives frost 5 and storm 1.
    const int64_t add = find_key(bn, id) ? get_int(bn, id, 1, 1, 1 << 30) : 1;
    if (!contains(have, id)) {
      have.push_back(id);
      n[id] = add;
    } else {
      const int64_t mine = find_key(n, id) ? get_int(n, id, 1, 1, 1 << 30) : 1;
      // Added in 64 bits and capped, so the sum still fits the int that count() returns.
      n[id] = std::min<int64_t>(mine + add, 1 << 30);
    }
  }
  out["have"] = std::move(have);
  out["n"] = std::move(n);
  if (get_str(a, "use", "", 64).empty()) out["use"] = get_str(b, "use", "", 64);
  return out;
}

VariantHoldings Variants::sanitize(const Record& raw) {
  if (!raw.is_object()) return Record::object();
  const CardDB& db = CardDB::get();
  // Migrate the keys first, so copies held under a legacy id are not lost. Both objects are
  // built through an index: a profile of many cards must load in linear time.
  ObjectBuilder merging;
  for (const auto& [key, value] : raw.items()) {
    if (!value.is_object()) continue;
    std::string id = db.migrate_id(key);
    if (Record* held = merging.find(id))
      *held = _merge(*held, value);
    else
      merging.set(std::move(id), value);
  }
  const Record migrated = merging.take();
  ObjectBuilder kept;
  for (const auto& [id, value] : migrated.items()) {
    if (!db.has_card(id)) continue;
    Record have = Record::array();
    // Reads far more than MAX_HAVE entries so that unknown or repeated ones do not use up the
    // places of valid ones.
    for (const Record& v : get_arr(value, "have", 256)) {
      const std::string vid = v.is_string() ? v.get<std::string>() : dump_record(v);
      if (_find(vid) && !contains(have, vid)) have.push_back(vid);
      if (have.size() >= MAX_HAVE) break;
    }
    // A card left with no known variant loses its whole entry.
    if (have.empty()) continue;
    const std::string use = get_str(value, "use", "", 64);
    const Record* saved_n = find_key(value, "n");
    Record n = Record::object();
    // Counts are rebuilt from the cleaned list, so "n" and "have" name the same variants and each
    // has at least one copy.
    for (const Record& v : have) {
      const std::string vid = v.get<std::string>();
      n[vid] = saved_n && saved_n->is_object()
                   ? std::max<int64_t>(1, get_int(*saved_n, vid, 1, -(1 << 30), 1 << 30))
                   : 1;
    }
    kept.set(id, {{"have", have}, {"n", n}, {"use", contains(have, use) ? use : ""}});
  }
  return kept.take();
}

// An unknown variant gives white with mode 0. The phase is drawn anew on each call, so two calls
// for one variant differ.
Record Variants::material(std::string_view variant) {
  const Def* d = _find(variant);
  const std::string hex = d ? std::string(d->color) : "ffffff";
  Record rgb = Record::array();
  for (int i = 0; i < 3; ++i) {
    // Each pair of hex digits becomes a channel from 0 to 1: "ff3b4a" gives 255, 59 and 74, so
    // about 1.0, 0.231 and 0.290.
    const int v = static_cast<int>(
        std::strtol(hex.substr(static_cast<size_t>(i) * 2, 2).c_str(), nullptr, 16));
    rgb.push_back(v / 255.0);
  }
  return {
      {"mode", d ? d->mode : 0}, {"color", rgb}, {"phase", phase_rng().real()}, {"additive", true}};
}
