/*
 * Joins the module tables into one list of groups, then flattens it into a vector that keeps
 * repeated keys or a map that does not.
 */
#include "lang/lang_en.h"

const std::vector<LangEn::Group>& LangEn::EN() {
  // Built on the first call and shared afterwards. The order matters: emplace in table() leaves an
  // existing key alone, so earlier groups win.
  static const std::vector<Group> groups{
      {"market", market()}, {"mailbox", mailbox()}, {"online", online()},
      {"menus", menus()},   {"options", options()}, {"collection", collection()},
      {"shop", shop()},     {"duel", duel()},       {"rules", rules()},
      {"cards", cards()},   {"effects", effects()}, {"render", render()},
      {"modes", modes()},   {"core", core()},       {"data", data()},
  };
  return groups;
}

std::vector<LangEn::Entry> LangEn::entries() {
  std::vector<Entry> out;
  for (const Group& g : EN()) out.insert(out.end(), g.entries.begin(), g.entries.end());
  return out;
}

std::unordered_map<std::string, std::string> LangEn::table() {
  std::unordered_map<std::string, std::string> out;
  size_t n = 0;
  for (const Group& g : EN()) n += g.entries.size();
  // The sum counts repeated keys too, so it is an upper bound that avoids rehashing.
  out.reserve(n);
  for (const Group& g : EN())
    for (const Entry& e : g.entries) out.emplace(e.es, e.en);
  return out;
}
