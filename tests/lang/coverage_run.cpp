/*
 * Gathers the real tree's texts: whole_tree() reads the list, adds the constant tables, then scans
 * the sources and the data, and keys() supplies the entries that check() compares them with.
 */
#include "tests/lang/coverage_run.h"

#include <fstream>
#include <sstream>

#include "lang/lang_en.h"

const std::vector<std::string>& CoverageRun::DIRS() {
  static const std::vector<std::string> dirs{
      "engine",    "cards", "catalog", "duel",  "kit",          "core",   "render", "fx",
      "customize", "menus", "shop",    "modes", "mode_screens", "online", "app"};
  return dirs;
}

TextCoverage CoverageRun::whole_tree(const std::string& root) {
  TextCoverage c;
  std::ifstream f(root + "/tests/lang/lookup_list.txt");
  std::ostringstream o;
  o << f.rdbuf();
  c.read_list(o.str(), "tests/lang/lookup_list.txt");
  add_tables(c);
  c.scan_tree(root, DIRS());
  c.harvest_data(root);
  return c;
}

std::vector<std::string> CoverageRun::keys() {
  std::vector<std::string> out;
  // Just the es side is taken, as harvested texts are matched against it.
  for (const LangEn::Entry& e : LangEn::entries()) out.emplace_back(e.es);
  return out;
}
