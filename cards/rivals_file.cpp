/*
 * Each step hands over to the next: load() resolves the path through the database, load_file()
 * reads the text, and parse() checks the document and caps the list.
 */
#include "cards/rivals_file.h"

#include "cards/card_db.h"
#include "engine/base/files.h"
#include "engine/base/json_reader.h"

RivalsFile::Result RivalsFile::load(const CardDB& db, const std::string& path, size_t cap) {
  return load_file(db.data_file(path), cap);
}

RivalsFile::Result RivalsFile::load_file(const std::string& file, size_t cap) {
  if (!Files::exists(file)) return {};
  std::string text;
  // A file that exists but cannot be read counts as damaged, not missing.
  if (!Files::read(file, text).empty()) return {State::NOT_JSON, Record::array()};
  return parse(text, cap);
}

RivalsFile::Result RivalsFile::parse(std::string_view text, size_t cap) {
  const std::optional<Record> doc = JsonReader::parse(text);
  if (!doc) return {State::NOT_JSON, Record::array()};
  const Record* list = find_key(*doc, "opponents");
  if (!list || !list->is_array()) return {State::NO_LIST, Record::array()};
  return {State::READ, get_arr(*doc, "opponents", cap)};
}
