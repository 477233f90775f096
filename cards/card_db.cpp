/*
 * Turns the JSON card and pack data into in-memory tables and answers lookups by id. load_all()
 * fills three tables that hold the same ids: _order (file order), _base (stored records) and
 * _cards (live definitions), then lays the player's edits over the live ones. Packs load after the
 * cards because their checks look cards up here. Problems go through _fail() into separate card
 * and pack lists, so reloading one side leaves the other side's problems standing.
 */
#include "cards/card_db.h"

#include <algorithm>
#include <mutex>

#include "cards/card_names.h"
#include "cards/effect_catalog.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/base/translation.h"

namespace {

std::mutex g_mutex;
std::shared_ptr<CardDB> g_db;

constexpr size_t MAX_CARDS = 200000;
constexpr size_t MAX_PACKS = 10000;

}  // namespace

CardDB::CardDB(std::string resource_root, std::string user_root)
    : _root(resource_root.empty() ? Paths::resource_root() : std::move(resource_root)),
      _user_root(user_root.empty() ? Paths::user_root() : std::move(user_root)) {
  _custom_path = Files::join(_user_root, CUSTOM_PATH);
}

CardDB& CardDB::get() {
  std::shared_ptr<CardDB> db;
  {
    // The lock ends with this block: install() below takes the same non-recursive mutex and would
    // deadlock if it were still held.
    std::lock_guard<std::mutex> lock(g_mutex);
    db = g_db;
  }
  if (db) return *db;
  auto made = std::make_shared<CardDB>();
  // Installed before start(), so a CardDB::get() reached while the data loads returns this
  // instance instead of building a second one.
  install(made);
  made->start();
  return *made;
}

void CardDB::install(std::shared_ptr<CardDB> db) {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_db = std::move(db);
  }
  CardNames::reset();
}

std::shared_ptr<CardDB> CardDB::installed() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_db;
}

void CardDB::start() {
  load_all();
  load_packs();
}

std::string CardDB::data_file(const std::string& path) const {
  std::string rel = path;
  const std::string prefix = _root + "/";
  // Stripping the root first lets an absolute path inside it take the fixture redirect too. With
  // root /game and CARDS_FIXTURE set, /game/data/packs.json becomes data/packs.json, substr(5)
  // drops "data/", and the copy under tests/fixture_data/ is returned if it exists.
  if (rel.rfind(prefix, 0) == 0) rel = rel.substr(prefix.size());
  if (!rel.empty() && rel[0] != '/' && !Files::env("CARDS_FIXTURE").empty() &&
      rel.rfind("data/", 0) == 0) {
    const std::string alt = Files::join(_root, "tests/fixture_data/" + rel.substr(5));
    if (Files::exists(alt)) return alt;
  }
  if (!rel.empty() && rel[0] == '/') return rel;
  return Files::join(_root, rel);
}

std::optional<Record> CardDB::read_json(const std::string& path) const {
  std::string text;
  if (!Files::read(data_file(path), text).empty()) return std::nullopt;
  return JsonReader::parse(text);
}

void CardDB::_fail(const std::string& problem) {
  (_loading_packs ? _pack_errors : _card_errors).push_back(problem);
  _join_errors();
  Log::warn("CardDB: ", problem);
}

void CardDB::_join_errors() {
  // Rebuilt whole rather than appended to, so card problems stay ahead of pack problems even when
  // load_all() runs again after load_packs().
  _errors = _card_errors;
  _errors.insert(_errors.end(), _pack_errors.begin(), _pack_errors.end());
}

void CardDB::load_all(const std::string& path) {
  // A caller's own path turns off what belongs to the default data: the backup merge, the lock
  // check and the player's edits. The fixture counts as default but skips the merge.
  const bool is_default = path.empty() || path == DATA_PATH || path == FIXTURE_PATH;
  const bool fixture = path == FIXTURE_PATH || (is_default && !Files::env("CARDS_FIXTURE").empty());
  _card_file = fixture ? FIXTURE_PATH : (is_default ? DATA_PATH : path);
  _cards.clear();
  _order.clear();
  _base.clear();
  _custom = Record::object();
  _card_errors.clear();
  _join_errors();
  _loaded = false;

  std::optional<Record> file = read_json(_card_file);
  const Record* list = file ? find_key(*file, "cards") : nullptr;
  if (!list || !list->is_array()) {
    _fail(fmt("%s: debe ser un objeto con una lista \"cards\"", _card_file));
    return;
  }
  // The entries are moved into the stored records: the file's tree is not needed after.
  Record cards = std::move((*file)["cards"]);
  if (is_default && !fixture) _merge_backup(cards);
  _cards.reserve(cards.size());
  _base.reserve(cards.size());
  _order.reserve(cards.size());
  int number = 0;
  for (Record& entry : cards) {
    ++number;
    if (static_cast<size_t>(number) > MAX_CARDS) {
      _fail(fmt("%s: demasiadas cartas, se ignoran las que pasan de %d", _card_file,
                static_cast<int>(MAX_CARDS)));
      break;
    }
    if (!entry.is_object()) {
      _fail(fmt("carta #%d: no es un objeto", number));
      continue;
    }
    _register(entry, number);
  }
  // Waits until the cards are registered, because a material may come later in the file than the
  // card using it. A missing one is reported and the card stays.
  for (const std::string& id : _order)
    for (const std::string& m : _cards.find(id)->second->materials)
      if (!has_card(m)) _fail(fmt("carta '%s': el material '%s' no existe", id, m));
  _loaded = true;
  if (is_default) {
    // Must be set before _load_custom(), which reads no edits while _locked is true.
    _locked = Files::exists(Files::join(_root, LOCK_PATH));
    _load_custom();
  }
}

void CardDB::_merge_backup(Record& cards) const {
  const std::string backup = Files::env("CARDS_BACKUP");
  if (backup.empty()) return;
  std::optional<Record> file = read_json(backup);
  const Record* list = file ? find_key(*file, "cards") : nullptr;
  if (!list || !list->is_array()) return;
  std::vector<std::pair<int64_t, const Record*>> entries;
  for (const Record& e : *list) {
    const Record* pos = find_key(e, "pos");
    const Record* card = find_key(e, "card");
    if (!pos || !card || !pos->is_number()) continue;
    entries.emplace_back(as_int(*pos, 0, -1000000000, 1000000000), card);
  }
  // Ascending order makes distinct positions indexes into the finished list. For [A, B, C] with X
  // at 0 and Y at 2, X gives [X, A, B, C] and then Y gives [X, A, Y, B, C]. The pointers lead into
  // file, which has to outlive the inserts.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [pos, card] : entries) {
    const int64_t at = std::clamp<int64_t>(pos, 0, static_cast<int64_t>(cards.size()));
    cards.insert(cards.begin() + at, *card);
  }
}

void CardDB::_register(Record& entry, int number) {
  std::vector<std::string> errs;
  CardData card = CardData::from_dict(entry, errs);
  // Problems are reported but do not reject the card; a repeated id does, so the first entry with
  // an id wins.
  for (const std::string& e : errs) _fail(e);
  for (const std::string& p : card.validate())
    _fail(fmt("carta '%s' (#%d): %s", card.id, number, p));
  if (has_card(card.id)) {
    _fail(fmt("carta '%s' (#%d): id repetido, se ignora", card.id, number));
    return;
  }
  _order.push_back(card.id);
  _base.emplace(card.id, std::move(entry));
  // Copied because card is moved into the shared object before emplace builds its key, so card.id
  // would be read after the move.
  const std::string id = card.id;
  _cards.emplace(id, std::make_shared<CardData>(std::move(card)));
}

void CardDB::load_packs(const std::string& path) {
  const std::string file_path = path.empty() ? std::string(PACKS_PATH) : path;
  _packs.clear();
  _pack_errors.clear();
  _join_errors();
  _loading_packs = true;
  _load_pack_list(file_path);
  _loading_packs = false;
}

void CardDB::_load_pack_list(const std::string& file_path) {
  std::optional<Record> file = read_json(file_path);
  const Record* list = file ? find_key(*file, "packs") : nullptr;
  if (!list || !list->is_array()) {
    _fail(fmt("%s: debe ser un objeto con una lista \"packs\"", file_path));
    return;
  }
  int number = 0;
  for (const Record& entry : *list) {
    ++number;
    if (static_cast<size_t>(number) > MAX_PACKS) break;
    if (!entry.is_object()) {
      _fail(fmt("sobre #%d: no es un objeto", number));
      continue;
    }
    std::vector<std::string> errs;
    PackData pack = PackData::from_dict(entry, errs);
    for (const std::string& e : errs) _fail(e);
    for (const std::string& p : pack.validate(*this))
      _fail(fmt("sobre '%s' (#%d): %s", pack.id, number, p));
    for (const std::string& id : pack.pool_ids)
      if (!has_card(id)) _fail(fmt("sobre '%s': la carta '%s' no existe", pack.id, id));
    if (get_pack(pack.id)) {
      _fail(fmt("sobre '%s' (#%d): id repetido, se ignora", pack.id, number));
      continue;
    }
    _packs.push_back(std::move(pack));
  }
}

void CardDB::_load_migration() const {
  if (_migration_read) return;
  // Set before reading, so a missing or broken file is tried once; load_all() does not reset it.
  _migration_read = true;
  _migration.clear();
  std::optional<Record> t = read_json(MIGRATION_PATH);
  if (!t || !t->is_object()) {
    _migration.emplace("", "");
    return;
  }
  for (auto it = t->begin(); it != t->end(); ++it)
    _migration[it.key()] = CardData::key_text(it.value());
}

std::string CardDB::migrate_id(const std::string& id) const {
  _load_migration();
  auto it = _migration.find(id);
  return it == _migration.end() ? id : it->second;
}

bool CardDB::has_card(std::string_view id) const {
  return _cards.find(id) != _cards.end();
}

const CardData* CardDB::get_card(std::string_view id) const {
  auto it = _cards.find(id);
  // _apply() overwrites this object in place, so a holder sees later edits without asking again.
  return it == _cards.end() ? nullptr : it->second.get();
}

std::shared_ptr<const CardData> CardDB::card_ptr(std::string_view id) const {
  auto it = _cards.find(id);
  return it == _cards.end() ? nullptr : it->second;
}

const Record* CardDB::base_record(std::string_view id) const {
  auto it = _base.find(id);
  return it == _base.end() ? nullptr : &it->second;
}

std::vector<const CardData*> CardDB::all() const {
  std::vector<const CardData*> out;
  out.reserve(_order.size());
  // Not nullptr here: _register() adds an id to _order and _cards together, and load_all() clears
  // both.
  for (const std::string& id : _order) out.push_back(get_card(id));
  return out;
}

const PackData* CardDB::get_pack(std::string_view id) const {
  for (const PackData& p : _packs)
    if (p.id == id) return &p;
  return nullptr;
}
