/*
 * Turns a loosely typed rival record into an OpponentRecord whose fields have defaults and limits
 * applied. `read` first swaps a non-object for an empty record, then passes each field through a
 * getter, a fixed word table or one of the helpers for decks, phases and bonuses. `mode_of` looks
 * at the same source record, and can also be called without `read`. `bare` and `first_or_bare`
 * work one step earlier: they return raw records, which still have to go through `read`. Nothing
 * is shared between calls.
 */
#include "duel/screen/opponent_record.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "cards/card_db.h"
#include "cards/rivals_file.h"
#include "engine/base/files.h"
#include "catalog/name_tag.h"

namespace {

// Matching is exact, capitals included; a word outside its table makes `read` use "equilibrado"
// for the style and "duel" for the music.
constexpr std::array<const char*, 4> STYLES = {"agresivo", "defensivo", "estratega", "equilibrado"};
constexpr std::array<const char*, 4> MUSIC = {"duel", "duel_kael", "duel_sera", "duel_nefer"};
constexpr std::array<const char*, 4> MOD_KEYS = {"atk", "draw", "regen", "burn"};
constexpr std::array<const char*, 4> PMOD_KEYS = {"lp", "atk", "draw", "regen"};
constexpr int BONUS_MAX = 100000;

bool in_table(const auto& table, const std::string& v) {
  return std::find(table.begin(), table.end(), v) != table.end();
}

// Accepts '#' and exactly six hex digits: "#c0392b" passes, while "#fff" fails on its length. The
// cast to unsigned char is needed because isxdigit is undefined for negative char values.
bool is_colour(const std::string& s) {
  if (s.size() != 7 || s[0] != '#') return false;
  return std::all_of(s.begin() + 1, s.end(),
                     [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)); });
}

/// The bonus entries the table holds, as whole numbers (absent ones stay absent, so an
/// empty table reads as empty and any entry, even 0, marks the rival).
Record bonus_table(const Record& r, std::string_view key, const auto& keys, bool keep_id) {
  const Record src = get_obj(r, key);
  Record out = Record::object();
  for (const char* k : keys) {
    if (find_key(src, k)) out[k] = get_int(src, k, 0, -BONUS_MAX, BONUS_MAX);
  }
  // An id alone is enough to make the table non-empty. `read` asks for it with "mods" but not with
  // "pmods".
  if (keep_id && find_key(src, "id")) out["id"] = get_str(src, "id", "", 64);
  return out;
}

}  // namespace

// Skill is written out because `read` would otherwise fill in its own default of 0.7.
Record OpponentRecord::bare() {
  return Record{{"name", "Rival"}, {"main", Record::object()}, {"skill", 0.5}};
}

Record OpponentRecord::first_or_bare(const std::string& resource_root) {
  const RivalsFile::Result file =
      RivalsFile::load_file(resource_root + "/" + RivalsFile::PATH);
  // Entries that are not objects are passed over, so the result may come from further down the
  // list.
  for (const Record& e : file.rivals) {
    if (e.is_object()) return e;
  }
  return bare();
}

// The first marker that matches wins, so the order of the tests is the precedence: a record with
// both "story_id" and "boss_id" is "story". Numeric markers count only above zero.
std::string OpponentRecord::mode_of(const Record& r) {
  if (!get_str(r, "story_id").empty()) return "story";
  if (get_int(r, "survival", 0, 0, 1 << 30) > 0) return "survival";
  if (get_int(r, "league", 0, 0, 1 << 30) > 0) return "league";
  if (!get_str(r, "tournament").empty()) return "tournament";
  if (get_bool(r, "draft", false)) return "draft";
  if (!get_str(r, "boss_id").empty()) return "boss";
  if (get_int(r, "daily", 0, 0, 1 << 30) > 0) return "daily";
  if (get_bool(r, "exp", false)) return "expedition";
  return "free";
}

Record OpponentRecord::_counts(const Record& r, std::string_view key, const CardDB* db) {
  const Record src = get_obj(r, key);
  Record out = Record::object();
  size_t n = 0;
  // `n` also advances for entries that are skipped below, so the limit is on source entries looked
  // at, not on ids kept.
  for (auto it = src.begin(); it != src.end() && n < DECK_IDS_MAX; ++it, ++n) {
    const std::string id = db ? db->migrate_id(it.key()) : it.key();
    if (db && !db->has_card(id)) continue;
    const int64_t copies = as_int(it.value(), 0, 0, COPIES_MAX);
    if (copies <= 0) continue;
    // Two source ids can migrate to the same card; their copies are added up and capped again, so
    // 40 and 30 give 60.
    out[id] =
        out.contains(id) ? std::min<int64_t>(out[id].get<int64_t>() + copies, COPIES_MAX) : copies;
  }
  return out;
}

std::vector<BossPhase> OpponentRecord::_phases(const Record& r) {
  std::vector<BossPhase> out;
  // Phases keep the order of the source list; they are not sorted by `at`. Only `atk` may be
  // negative.
  for (const Record& e : get_arr(r, "boss_phases", PHASES_MAX)) {
    if (!e.is_object()) continue;
    BossPhase p;
    p.at = get_num(e, "at", 0.0, 0.0, 1.0);
    p.atk = static_cast<int>(get_int(e, "atk", 0, -BONUS_MAX, BONUS_MAX));
    p.draw = static_cast<int>(get_int(e, "draw", 0, 0, 5));
    p.regen = static_cast<int>(get_int(e, "regen", 0, 0, BONUS_MAX));
    p.burn = static_cast<int>(get_int(e, "burn", 0, 0, BONUS_MAX));
    p.name = get_str(e, "name", "", 80);
    p.text = get_str(e, "text", "", 400);
    out.push_back(std::move(p));
  }
  return out;
}

OpponentRecord OpponentRecord::read(const Record& r, const CardDB* db) {
  OpponentRecord o;
  const Record src = r.is_object() ? r : Record::object();
  o.name = get_str(src, "name", "Rival", 80);
  if (o.name.empty()) o.name = "Rival";
  // Falls back to the name, so the name must be settled first.
  o.short_name = get_str(src, "short_name", o.name, 80);
  if (o.short_name.empty()) o.short_name = o.name;
  o.id = get_str(src, "id", "", 80);
  const std::string col = get_str(src, "color", "#c0392b", 16);
  o.color = is_colour(col) ? col : "#c0392b";
  const std::string style = get_str(src, "style", "equilibrado", 32);
  o.style = in_table(STYLES, style) ? style : "equilibrado";
  o.skill = get_num(src, "skill", 0.7, 0.0, 1.0);
  o.ai = get_str(src, "ai", "", 16);
  const std::string music = get_str(src, "music", "duel", 32);
  o.music = in_table(MUSIC, music) ? music : "duel";
  o.sleeve = get_str(src, "sleeve", "classic", 64);
  // Without an object here the badge stays null, which means none.
  if (const Record* b = find_key(src, "badge"); b && b->is_object()) o.badge = NameTag::clean(*b);
  o.lp = static_cast<int>(get_int(src, "lp", 8000, 1, LP_MAX));
  o.lp_player = static_cast<int>(get_int(src, "lp_player", 8000, 1, LP_MAX));
  o.boss_phases = _phases(src);
  o.mods = bonus_table(src, "mods", MOD_KEYS, true);
  o.pmods = bonus_table(src, "pmods", PMOD_KEYS, false);
  // Unlike the deck counts, this list keeps its order and its duplicates.
  for (const std::string& id : get_str_list(src, "run_cards", RUN_CARDS_MAX, 64)) {
    const std::string m = db ? db->migrate_id(id) : id;
    if (!db || db->has_card(m)) o.run_cards.push_back(m);
  }
  o.mirror = get_bool(src, "mirror", false);
  o.main = _counts(src, "main", db);
  o.extra = _counts(src, "extra", db);
  o.reward_win = static_cast<int>(get_int(src, "reward_win", 0, 0, 1000000));
  o.reward_lose = static_cast<int>(get_int(src, "reward_lose", 0, 0, 1000000));
  o.draft = get_bool(src, "draft", false);
  o.exp = get_bool(src, "exp", false);
  o.tutorial = get_bool(src, "tutorial", false);
  o.online = get_bool(src, "online", false);
  // Worked out from the source, apart from the flags above: a drafted story duel has `draft` set
  // and mode "story".
  o.mode = mode_of(src);
  return o;
}
