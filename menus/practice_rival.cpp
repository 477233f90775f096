/*
 * Turns the first entry of the opponents file into a practice rival by overwriting a copy of it.
 */
#include "menus/practice_rival.h"

#include "engine/base/files.h"

Record PracticeRival::opponent(const std::string& resource_root) {
  std::string text;
  // Files::read answers with a text that is empty on success, so a non-empty one means there is
  // nothing to parse.
  if (!Files::read(Files::join(resource_root, "data/opponents.json"), text).empty())
    return Record::object();
  const auto file = parse_record(text);
  const Record list = file ? get_arr(*file, "opponents", 1000) : Record::array();
  if (list.empty() || !list[0].is_object()) return Record::object();
  Record r = list[0];
  r["name"] = "Instructor";
  r["skill"] = 0.12;
  r["lp"] = 8000;
  r["tutorial"] = true;
  r["reward_win"] = 0;
  r["reward_lose"] = 0;
  r.erase("mirror");
  return r;
}
