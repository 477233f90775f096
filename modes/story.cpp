/*
 * Loads the campaign file on first use and answers progress questions by matching its node ids
 * against win counts in the profile. data() fills two function-local statics together, the
 * document and a flat list of nodes, and the unlock, completion and lookup methods walk that list.
 * Content is kept for the run, while progress is read from ModeHost at each question. rival_dict
 * and record_win both depend on whether the node was already won, so the opponent record has to be
 * built before the win is recorded to carry the first-win reward.
 */
#include "modes/story.h"

#include "cards/card_db.h"
#include "engine/base/translation.h"
#include "modes/cosmetic_grant.h"
#include "modes/mode_host.h"

namespace {

constexpr size_t MAX_CHAPTERS = 100;
constexpr size_t MAX_NODES = 100;

Record empty_story() {
  return {{"chapters", Record::array()}, {"prologue", Record::array()}};
}

std::string text_of(const Record& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_null()) return "";
  return dump_record(v);
}

}  // namespace

Record& Story::_cache() {
  static Record cache;
  return cache;
}

Record& Story::_nodes() {
  static Record nodes;
  return nodes;
}

bool& Story::_loaded() {
  static bool loaded = false;
  return loaded;
}

void Story::reset() {
  _loaded() = false;
  _cache() = Record();
  _nodes() = Record();
}

const Record& Story::data() {
  // The flag, not an empty cache, marks the load as tried, so a failed read is not repeated until
  // reset().
  if (!_loaded()) {
    std::optional<Record> doc = CardDB::get().read_json(PATH);
    _cache() = doc && doc->is_object() ? std::move(*doc) : empty_story();
    Record list = Record::array();
    // Chapter boundaries vanish here and entries that are no objects are dropped, so a position in
    // this list need not match one in the file.
    for (const Record& chapter : get_arr(_cache(), "chapters", MAX_CHAPTERS))
      for (const Record& n : get_arr(chapter, "nodes", MAX_NODES))
        if (n.is_object()) list.push_back(n);
    _nodes() = std::move(list);
    _loaded() = true;
  }
  return _cache();
}

Record Story::chapters() {
  return get_arr(data(), "chapters", MAX_CHAPTERS);
}

const Record& Story::nodes() {
  // Called for its side effect: it fills the list returned below.
  data();
  return _nodes();
}

Record Story::node(const std::string& id) {
  for (const Record& n : nodes())
    if (get_str(n, "id") == id) return n;
  return Record::object();
}

std::string Story::txt(const Record& v) {
  if (!v.is_object()) return text_of(v);
  if (const Record* t = find_key(v, Translation::locale()); t && t->is_string())
    return t->get<std::string>();
  return get_str(v, "es");
}

std::string Story::line_text(const Record& line) {
  if (!line.is_object()) return "";
  if (const Record* t = find_key(line, Translation::locale()); t && t->is_string())
    return t->get<std::string>();
  return get_str(line, "es");
}

namespace {

Record& progress() {
  return ModeHost::get().section(ModeSection::STORY);
}

// "done" maps a node id to its number of wins, so the value can be greater than 1.
int64_t wins_of(const std::string& id) {
  return get_int(get_obj(progress(), "done"), id, 0, 0, INT64_MAX);
}

}  // namespace

bool Story::is_done(const std::string& id) {
  return wins_of(id) > 0;
}

bool Story::is_unlocked(const std::string& id) {
  const Record& list = nodes();
  // The predecessor may belong to the previous chapter. With nodes a, b, c and only a won, b is
  // unlocked and c is not; an unknown id ends in false.
  for (size_t i = 0; i < list.size(); ++i)
    if (get_str(list[i], "id") == id) return i == 0 || is_done(get_str(list[i - 1], "id"));
  return false;
}

Record Story::next_node() {
  for (const Record& n : nodes())
    if (!is_done(get_str(n, "id"))) return n;
  return Record::object();
}

bool Story::chapter_done(int64_t chapter) {
  const Record list = chapters();
  if (chapter < 0 || chapter >= static_cast<int64_t>(list.size())) return false;
  // Entries that are no objects are skipped as in nodes(), and a chapter without nodes counts as
  // done.
  for (const Record& n : get_arr(list[static_cast<size_t>(chapter)], "nodes", MAX_NODES))
    if (n.is_object() && !is_done(get_str(n, "id"))) return false;
  return true;
}

int64_t Story::completed() {
  int64_t done = 0;
  for (const Record& n : nodes())
    if (is_done(get_str(n, "id"))) ++done;
  return done;
}

bool Story::cleared() {
  return completed() >= static_cast<int64_t>(nodes().size());
}

Record Story::rival_dict(const Record& node) {
  const std::string id = get_str(node, "id");
  const Record rival = get_obj(node, "rival");
  const int64_t dp = get_int(node, "dp", 0, 0, 1000000);
  const bool first = !is_done(id);
  // Adding 99 rounds the repeat share up: dp 250 gives (6250 + 99) / 100 = 63, and dp 1 still pays
  // 1.
  const int64_t win = first ? dp : (dp * REPEAT_PCT + 99) / 100;
  return {{"id", id},
          {"name", get_str(rival, "name")},
          {"skill", get_num(rival, "skill", 0.5, 0.0, 1.0)},
          {"lp", get_int(rival, "lp", 8000, 1, 999999)},
          {"sleeve", get_str(rival, "sleeve")},
          {"music", get_str(rival, "music")},
          {"mirror", get_bool(rival, "mirror", false)},
          {"main", get_obj(node, "main")},
          {"extra", get_obj(node, "extra")},
          {"story_id", id},
          {"color", get_str(rival, "color")},
          {"title", rival.value("title", Record(""))},
          {"reward_win", win},
          {"reward_lose", dp / 10}};
}

Record Story::record_win(const std::string& id) {
  Record result = {{"first", false}, {"card", ""}, {"cosmetics", Record::array()}};
  const Record n = id.empty() ? Record::object() : node(id);
  if (n.empty()) return result;
  Record& p = progress();
  if (!p["done"].is_object()) p["done"] = Record::object();
  // Taken before the count is raised on the next line; afterwards no win would look like the
  // first.
  const bool first = wins_of(id) == 0;
  p["done"][id] = wins_of(id) + 1;
  result["first"] = first;
  if (!first) return result;
  const std::string card = get_str(n, "reward_card");
  // An id the card database lacks is not granted, and the result's card stays empty.
  if (!card.empty() && CardDB::get().has_card(card)) {
    ModeHost::get().add_to_collection(card);
    result["card"] = card;
  }
  result["cosmetics"] = CosmeticGrant::grant_all(get_arr(n, "cosmetics", 32));
  return result;
}
