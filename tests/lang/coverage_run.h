#pragma once
// CoverageRun sets the coverage check up over the real tree: the folders of the client, the
// list file tests/lang/lookup_list.txt, the packaged data and the constant tables of the
// client libraries.
#include <string>
#include <vector>

#include "tests/lang/text_coverage.h"

class CoverageRun {
 public:
  /// The folders whose sources the game shows texts from.
  static const std::vector<std::string>& DIRS();
  /// The check over the tree at root, harvested and ready for `check`.
  static TextCoverage whole_tree(const std::string& root);
  /// The keys of the English table.
  static std::vector<std::string> keys();
  /// Adds the constant tables of the client libraries (table_sources.cpp).
  static void add_tables(TextCoverage& c);
};
