// englishgen: writes lang/en_data.cpp, the English table's entries taken from the card data
// (the looked-up card texts with their "text_en"). Usage: englishgen [SOURCE_ROOT]
#include <cstdio>
#include <memory>

#include "cards/card_db.h"
#include "engine/base/atomic_file.h"
#include "tools/checkdata/english_card_texts.h"

int main(int argc, char** argv) {
  const std::string root = argc > 1 ? argv[1] : ORVANDE_SOURCE_ROOT;
  auto db = std::make_shared<CardDB>(root);
  db->start();
  CardDB::install(db);
  if (!db->has_data()) {
    std::fprintf(stderr, "englishgen: no card data under %s\n", root.c_str());
    return 1;
  }
  auto entries = EnglishCardTexts::entries(*db);
  const std::string path = root + "/lang/en_data.cpp";
  const std::string err = AtomicFile::write(path, EnglishCardTexts::source(entries));
  if (!err.empty()) {
    std::fprintf(stderr, "englishgen: %s: %s\n", path.c_str(), err.c_str());
    return 1;
  }
  std::printf("englishgen: %zu entries written to %s\n", entries.size(), path.c_str());
  return 0;
}
