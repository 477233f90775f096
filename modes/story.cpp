#include "modes/story.h"

#include "cards/card_db.h"
#include "engine/base/translation.h"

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
  if (!_loaded()) {
    std::optional<Record> doc = CardDB::get().read_json(PATH);
    _cache() = doc && doc->is_object() ? std::move(*doc) : empty_story();
    Record list = Record::array();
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
