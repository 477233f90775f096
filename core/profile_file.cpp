/*
 * Turns a stored JSON object into a ProfileState and back, and decides what happens when the file
 * is absent or cannot be parsed. load() parses the text and gives the object to read(); failing
 * that, it builds a state with fresh() and writes it through save(), which serialises the result
 * of write(). The order inside read() matters, because later steps are handed the partly filled
 * state: the avatar check receives it, and the online standing receives the cleaned stats. Bad
 * values are replaced by defaults or dropped rather than reported, so read() has no failure
 * result. write() copies the state without checks and leaves cleaning to the next read().
 */
#include "core/profile_file.h"

#include <algorithm>

#include "cards/card_db.h"
#include "cards/variants_data.h"
#include "core/duel_records.h"
#include "core/economy.h"
#include "core/online_standing.h"
#include "core/player_identity.h"
#include "core/profile_sections.h"
#include "engine/base/atomic_file.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/object_builder.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "catalog/cosmetics.h"

namespace {
constexpr int64_t BIG = INT64_MAX;
// Counts the entries visited, including those that are then dropped.
constexpr size_t COLLECTION_MAX = 100000;
// Applies to the main and extra lists separately.
constexpr size_t DECK_CARDS_MAX = 200;
// A sanity cap for hand-edited files; the deck builder itself stops at MAX_DECKS.
constexpr size_t DECKS_READ_MAX = 100;

// Card data that did not load cleanly (missing, empty, or with a damaged entry) may lack
// cards the player owns: keeping unknown ids is the safe choice then.
bool keeps(const CardDB& db, const std::string& id) {
  return !db.cards_clean() || db.has_card(id);
}

// Decks are read as DeckData reads a DeckRecord: name and entries as text (a number is an
// id too), ids migrated; the lists are capped for hand-edited files.
DeckData deck_of(const Record& r, const CardDB& db) {
  DeckData d = DeckData::from_dict_with(db, r);
  // The size test matters because resize() also grows: without it, a list of 40 ids would be
  // padded with empty ids up to 200. With it, 230 ids become the first 200 and 40 stay 40.
  if (d.main.size() > DECK_CARDS_MAX) d.main.resize(DECK_CARDS_MAX);
  if (d.extra.size() > DECK_CARDS_MAX) d.extra.resize(DECK_CARDS_MAX);
  return d;
}

// Keeps the order and the repeated ids of what remains. While the card data is not clean, keeps()
// accepts every id and the list is left as it was.
void drop_unknown(std::vector<std::string>& ids, const CardDB& db) {
  ids.erase(
      std::remove_if(ids.begin(), ids.end(), [&](const std::string& id) { return !keeps(db, id); }),
      ids.end());
}
}  // namespace

// Rebuilds the object under current ids and adds up copies that meet there: an old id with 2
// copies and its current id with 3 give one entry of 5.
Record ProfileFile::read_collection(const Record& v, const CardDB& db) {
  if (!v.is_object()) return Record::object();
  // Built through an index: a collection of many ids must load in linear time.
  ObjectBuilder out;
  size_t n = 0;
  for (const auto& [id, copies] : v.items()) {
    if (++n > COLLECTION_MAX) break;
    // Migration comes before the keeps() test; the other way round, a renamed card would be
    // dropped as unknown.
    std::string current = db.migrate_id(id);
    // With at most 100000 entries of at most 1000000 copies, a merged sum cannot pass
    // 100000000000, so the addition below cannot overflow.
    const int64_t c = as_int(copies, 0, 0, 1000000);
    if (c <= 0 || !keeps(db, current)) continue;
    // The id is moved into the builder here, so current must not be used after this line. A slot
    // that holds no number yet reads as 0 in the sum.
    Record& held = out.slot(std::move(current));
    held = as_int(held, 0, 0, BIG) + c;
  }
  return out.take();
}

// Leaves at least one deck in the state, which the range of active_index at the end depends on.
void ProfileFile::read_decks(ProfileState& p, const Record& root, const CardDB& db) {
  p.decks.clear();
  const Record decks = get_arr(root, "decks", DECKS_READ_MAX);
  for (const Record& d : decks) {
    if (d.is_object()) p.decks.push_back(deck_of(d, db));
  }
  // A file without a deck list falls back to the single "deck" object, which write() also stores.
  if (decks.empty()) p.decks.push_back(deck_of(get_obj(root, "deck"), db));
  // Reached when the list had entries but none of them was an object.
  if (p.decks.empty()) p.decks.push_back(DeckData());
  for (DeckData& d : p.decks) {
    drop_unknown(d.main, db);
    drop_unknown(d.extra, db);
  }
  // The upper bound is the last deck, so three decks allow 0 to 2. The list cannot be empty here,
  // which keeps the bound from becoming -1.
  p.active_index = static_cast<int>(
      get_int(root, "active_deck_index", 0, 0, static_cast<int64_t>(p.decks.size()) - 1));
}

// Ownership is filled first because owns_cosmetic() is asked about this same state when the
// equipped ids are checked below.
void ProfileFile::read_cosmetics(ProfileState& p, const Record& root) {
  p.owned_cosmetics.clear();
  for (const Record& c : get_arr(root, "owned_cosmetics", 1000)) {
    std::string kind, id;
    if (!c.is_string() || !Cosmetics::parse_id(c.get<std::string>(), kind, id)) continue;
    // The text is rebuilt from its parsed parts, so the duplicate test compares one uniform form
    // and the first occurrence stays.
    const std::string text = kind + ":" + id;
    if (std::find(p.owned_cosmetics.begin(), p.owned_cosmetics.end(), text) ==
        p.owned_cosmetics.end())
      p.owned_cosmetics.push_back(text);
  }
  // Every kind listed here needs a field in ProfileState::equipped_slot(), which returns null for
  // other kinds; the result is dereferenced both here and in write().
  for (const Record& k : Cosmetics::KINDS()) {
    const std::string kind = k.get<std::string>();
    const std::string id = get_str(root, kind + "_id", "classic", 64);
    // The default goes in first and is replaced only by an id that exists and is owned, so a
    // rejected id leaves the default equipped.
    Economy::equip_default(p, kind);
    if (Cosmetics::exists(kind, id) && Economy::owns_cosmetic(p, kind, id))
      *p.equipped_slot(kind) = id;
  }
  // Must follow the loop above: without a stored array, the slots come from the emoji pack that
  // has just been equipped.
  const Record* wheel = find_key(root, "emoji_slots");
  if (wheel && wheel->is_array())
    Economy::set_emoji_slots(p, *wheel);
  else
    p.emoji_slots = Economy::emoji_pack_slots(p.emoji_id);
}

// Keeps the first HISTORY_MAX objects in stored order. Entries that are not objects are skipped
// and do not use up the limit.
Record ProfileFile::read_history(const Record& v) {
  Record out = Record::array();
  if (!v.is_array()) return out;
  for (const Record& e : v) {
    if (out.size() >= DuelRecords::HISTORY_MAX) break;
    if (!e.is_object()) continue;
    out.push_back({{"opp", get_str(e, "opp", "?", DuelRecords::NAME_CUT)},
                   {"mode", get_str(e, "mode", "free", 64)},
                   {"deck", get_str(e, "deck", "", DuelRecords::NAME_CUT)},
                   {"res", get_int(e, "res", 1, 0, 2)},
                   {"turns", get_int(e, "turns", 0, 0, BIG)},
                   {"lp", get_int(e, "lp", 0, INT64_MIN, BIG)}});
  }
  return out;
}

// Each tally is an array of exactly three counts; an array of another length is dropped whole
// instead of being padded.
Record ProfileFile::read_tallies(const Record& v) {
  Record out = Record::object();
  if (!v.is_object()) return out;
  size_t taken = 0;
  for (const auto& [name, t] : v.items()) {
    if (taken >= DuelRecords::TALLY_MAX) break;
    if (!t.is_array() || t.size() != 3) continue;
    // Counted before the duplicate test, so names that collapse into one another still use up the
    // limit.
    ++taken;
    const std::string key = Utf8::cut(Utf8::valid(name), DuelRecords::NAME_CUT);
    // Repairing and cutting can make two names equal, for example when they differ only beyond
    // NAME_CUT. The first one met is kept and the counts are not added together.
    if (out.contains(key)) continue;
    out[key] = {as_int(t[0], 0, 0, BIG), as_int(t[1], 0, 0, BIG), as_int(t[2], 0, 0, BIG)};
  }
  return out;
}

Record ProfileFile::read_foils(const Record& v, const CardDB& db) {
  // Foil copies are counts by card id like the collection, and follow id migration the
  // same way: an old id's copies join the current id's.
  return read_collection(v, db);
}

Record ProfileFile::read_extras(const Record* v, const ProfileState& p, const CardDB& db) {
  // A null pointer and a value of the wrong type are both treated as an empty object, so every
  // field below takes its default.
  const Record ext = (v && v->is_object()) ? *v : Record::object();
  Record out = Record::object();
  out["motto"] = get_str(ext, "motto", "", PlayerIdentity::MOTTO_MAX);
  const std::string fav = get_str(ext, "fav_card", "", 64);
  out["fav_card"] = fav.empty() ? "" : db.migrate_id(fav);
  out["title"] = get_str(ext, "title", "", 200);
  // The value is an index into ACCENTS(), hence the upper bound of size minus one.
  out["accent"] =
      get_int(ext, "accent", 0, 0, static_cast<int64_t>(PlayerIdentity::ACCENTS().size()) - 1);
  const std::string avatar = get_str(ext, "avatar", PlayerIdentity::DEFAULT_AVATAR, 64);
  // avatar_unlocked() is asked only about an avatar that passed the validity test.
  const bool ok =
      PlayerIdentity::is_valid_avatar(db, avatar) && PlayerIdentity::avatar_unlocked(p, db, avatar);
  out["avatar"] = ok ? avatar : PlayerIdentity::DEFAULT_AVATAR;
  out["since"] = get_int(ext, "since", Clock::unix_time(), 0, BIG);
  // A file without the flag counts as already seen, whereas fresh() sets it to false for a new
  // profile.
  out["starter_seen"] = get_bool(ext, "starter_seen", true);
  return out;
}

ProfileState ProfileFile::read(const Record& root, const CardDB& db) {
  ProfileState p;
  const std::string name = get_str(root, "player_name", "", PlayerIdentity::NAME_LIMIT);
  // Trimming serves the test alone: a name made of spaces becomes the default, while spaces around
  // a real name are kept.
  p.player_name = Utf8::trim(name).empty() ? ProfileState::DEFAULT_NAME : name;
  p.duel_points = get_int(root, "duel_points", ProfileState::START_DP, INT64_MIN, BIG);
  p.wins = get_int(root, "wins", 0, INT64_MIN, BIG);
  p.losses = get_int(root, "losses", 0, INT64_MIN, BIG);
  // A missing key arrives as a null value, which the reader turns into an empty object.
  p.collection = read_collection(root.value("collection", Record()), db);
  read_decks(p, root, db);
  read_cosmetics(p, root);
  // Kept in a local because items() refers to the object instead of copying it, so the object must
  // outlive the loop.
  const Record stats = get_obj(root, "stats");
  ObjectBuilder counters;
  for (const auto& [k, v] : stats.items()) counters.set(k, as_int(v, 0, INT64_MIN, BIG));
  p.stats = counters.take();
  // An entry that is not a string is kept as its JSON text: the number 7 becomes "7".
  for (const Record& a : get_arr(root, "achievements", 1000))
    p.achievements.push_back(a.is_string() ? a.get<std::string>() : a.dump());
  for (const ModeSections::Row& row : ModeSections::ALL)
    p.mode_record(row.section) = ProfileSections::read(
        row.key, find_key(root, row.key), [&](const std::string& id) { return keeps(db, id); });
  const Record variants = get_obj(root, "variants");
  // Without clean card data the holdings stay as stored, for the same reason that keeps() then
  // accepts unknown ids.
  p.variant_holdings = db.cards_clean() ? Variants::sanitize(variants) : variants;
  p.foils = read_foils(root.value("foils", Record()), db);
  p.history = read_history(root.value("history", Record()));
  p.deck_stats = read_tallies(root.value("deck_stats", Record()));
  p.rival_stats = read_tallies(root.value("rival_stats", Record()));
  // Called once the collection, decks, cosmetics and stats are in place, because the avatar check
  // works on p.
  p.profile_ext = read_extras(find_key(root, "profile_ext"), p, db);
  p.online_servers = OnlineStanding::read(find_key(root, OnlineStanding::KEY), p.stats);
  return p;
}

Record ProfileFile::deck_record(const DeckData& d) {
  return {{"name", d.deck_name}, {"main", d.main}, {"extra", d.extra}};
}

Record ProfileFile::write(const ProfileState& p) {
  Record r = Record::object();
  r["version"] = VERSION;
  r["player_name"] = p.player_name;
  r["duel_points"] = p.duel_points;
  r["wins"] = p.wins;
  r["losses"] = p.losses;
  r["collection"] = p.collection;
  const DeckData* active = p.active_deck();
  // The active deck is stored a second time under "deck"; read_decks() looks at it only when
  // "decks" is missing or empty.
  r["deck"] = active ? deck_record(*active) : Record::object();
  r["decks"] = Record::array();
  for (const DeckData& d : p.decks) r["decks"].push_back(deck_record(d));
  r["active_deck_index"] = p.active_index;
  r["owned_cosmetics"] = p.owned_cosmetics;
  // The key is the kind followed by "_id", the same form read_cosmetics() looks up.
  for (const Record& k : Cosmetics::KINDS())
    r[k.get<std::string>() + "_id"] = *p.equipped_slot(k.get<std::string>());
  r["emoji_slots"] = p.emoji_slots;
  r["stats"] = p.stats;
  r["achievements"] = p.achievements;
  for (const ModeSections::Row& row : ModeSections::ALL)
    r[std::string(row.key)] = p.mode_record(row.section);
  r["variants"] = p.variant_holdings;
  r["foils"] = p.foils;
  r["history"] = p.history;
  r["deck_stats"] = p.deck_stats;
  r["rival_stats"] = p.rival_stats;
  r["profile_ext"] = p.profile_ext;
  r[OnlineStanding::KEY] = p.online_servers;
  return r;
}

// Fills what does not depend on the starter file first, so the early return below still hands back
// a usable profile.
ProfileState ProfileFile::fresh(const CardDB& db) {
  ProfileState p;
  p.emoji_slots = Economy::emoji_pack_slots("classic");
  for (const ModeSections::Row& row : ModeSections::ALL)
    p.mode_record(row.section) = ProfileSections::fresh(row.key);
  p.profile_ext = {{"motto", ""},
                   {"fav_card", ""},
                   {"title", ""},
                   {"accent", 0},
                   {"avatar", PlayerIdentity::DEFAULT_AVATAR},
                   {"since", Clock::unix_time()},
                   {"starter_seen", false}};
  const std::optional<Record> starter = db.read_json(STARTER_PATH);
  if (!starter || !starter->is_object()) {
    Log::warn("Game: ", fmt("no se pudo leer %s", Files::join(db.resource_root(), STARTER_PATH)));
    // One empty deck keeps the deck list from being empty; the collection gets no cards in this
    // case.
    p.decks = {DeckData()};
    return p;
  }
  const DeckData deck =
      DeckData::from_counts(get_str(*starter, "name", "Mazo Inicial", 64),
                            get_obj(*starter, "main"), get_obj(*starter, "extra"));
  p.decks = {deck};
  p.active_index = 0;
  // Runs once per list entry, so a card that appears three times in the deck is added three times.
  for (const std::string& id : deck.main) Economy::add_to_collection(p, db, id);
  for (const std::string& id : deck.extra) Economy::add_to_collection(p, db, id);
  const Record bonus = get_obj(*starter, "bonus_collection");
  for (const auto& [id, n] : bonus.items())
    Economy::add_to_collection(p, db, id, as_int(n, 0, 0, 1000));
  return p;
}

ProfileFile::Loaded ProfileFile::load(const std::string& path, const CardDB& db) {
  Loaded out;
  std::string text;
  const bool present = Files::exists(path);
  std::optional<Record> root;
  // Files::read() returns an error text, so an empty result means success. A file that exists but
  // cannot be read ends up on the same path as one that does not parse.
  if (present && Files::read(path, text).empty()) root = parse_object(text);
  if (root) {
    out.state = read(*root, db);
    return out;
  }
  out.fresh = true;
  out.state = fresh(db);
  // Moving aside has to come before save(), which writes to the same path.
  if (present) {
    out.moved_to = AtomicFile::move_aside(path);
    // Never write over a file we could not move away: it may be the only copy of a profile.
    if (out.moved_to.empty()) {
      out.save_error = "no se pudo apartar el perfil ilegible";
      Log::warn("Game: ", fmt("no se pudo guardar el perfil (%s)", path));
      // The new state is still returned and can be used in memory; save_error tells the caller
      // that it is not on disk.
      return out;
    }
  }
  out.save_error = save(path, out.state);
  return out;
}

std::string ProfileFile::save(const std::string& path, const ProfileState& p) {
  // Indents with one tab per level. The replace handler substitutes invalid UTF-8 bytes; the
  // default handler would throw and no profile would be written.
  const std::string text = write(p).dump(1, '\t', false, Record::error_handler_t::replace);
  const std::string err = AtomicFile::write(path, text + "\n");
  if (!err.empty()) Log::warn("Game: ", fmt("no se pudo guardar el perfil (%s)", path));
  return err;
}
