// The English table's coverage check over the source tree, runnable by hand:
//   lang_coverage            prints every failure, exits 1 when there is one
//   lang_coverage --missing  prints the texts without an entry as paste-ready table lines
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "lang/lang_en.h"
#include "tests/lang/coverage_run.h"

int main(int argc, char** argv) {
  std::string root = argc > 2 ? argv[2] : ORVANDE_TEST_SOURCE_DIR;
  std::string mode = argc > 1 ? argv[1] : "";
  TextCoverage c = CoverageRun::whole_tree(root);
  std::vector<std::string> keys = CoverageRun::keys();
  if (mode == "--missing") {
    std::fputs(c.missing_lines(keys).c_str(), stdout);
    return 0;
  }
  std::vector<std::string> problems = c.check(keys);
  for (const std::string& p : problems) std::printf("%s\n", p.c_str());
  std::printf("%zu texts harvested, %zu entries, %zu problems\n", c.texts().size(), keys.size(),
              problems.size());
  if (!problems.empty())
    std::printf(
        "lang_coverage --missing prints the missing entries as lines for lang/en_*.cpp; "
        "tests/lang/lookup_list.txt lists lookups on expressions and quiet texts\n");
  return problems.empty() ? 0 : 1;
}
