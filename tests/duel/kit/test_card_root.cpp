/*
 * Gives a test program its own card database over temporary folders and takes it down again. Both
 * install variants build the database, switch custom cards off, install it and then start it. The
 * returned path is the one to pass to remove.
 */
#include "tests/duel/kit/test_card_root.h"

#include <stdlib.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "cards/card_db.h"
#include "engine/base/files.h"
#include "engine/base/translation.h"

namespace {

std::string make_temp_dir(const std::string& tag) {
  const std::string pattern = "/tmp/orvande-" + tag + "-XXXXXX";
  // mkdtemp writes the generated name over the X's, so it needs a writable, null-terminated
  // buffer.
  std::vector<char> tmpl(pattern.begin(), pattern.end());
  tmpl.push_back('\0');
  return mkdtemp(tmpl.data());
}

void write_file(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

}  // namespace

std::string TestCardRoot::install(const std::string& tag, const Record& cards) {
  const std::string root = make_temp_dir(tag);
  const std::string user = Files::join(root, "user");
  Files::make_dirs(Files::join(root, "data"));
  Files::make_dirs(user);
  setenv("ORVANDE_USER_DIR", user.c_str(), 1);
  // Clears any value inherited from the calling environment before the database is created.
  unsetenv("CARDS_FIXTURE");
  // The card file has to exist before the database starts over this root.
  write_file(Files::join(root, "data/cards.json"), dump_record(Record{{"cards", cards}}));
  auto db = std::make_shared<CardDB>(root, user);
  db->set_custom_enabled(false);
  CardDB::install(db);
  db->start();
  Translation::reset();
  return root;
}

std::string TestCardRoot::install_packaged(const std::string& tag, const std::string& resources) {
  // Here the temporary folder is itself the user root, and the card data stays in the given
  // resources.
  const std::string user = make_temp_dir(tag);
  auto db = std::make_shared<CardDB>(resources, user);
  db->set_custom_enabled(false);
  CardDB::install(db);
  db->start();
  return user;
}

void TestCardRoot::remove(const std::string& root) {
  // The database is uninstalled before its folders disappear.
  CardDB::install(nullptr);
  Files::remove_tree(root);
}
