#pragma once
// Shared set-up of the card tests: a temporary resource root with its own data files, a
// temporary user data root, and a database over them installed as the process-wide one.
#include <stdlib.h>

#include <memory>
#include <string>

#include "cards/card_db.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/translation.h"

class CardTestEnv {
 public:
  CardTestEnv() {
    char tmpl[] = "/tmp/orvande-cards-XXXXXX";
    root = mkdtemp(tmpl);
    user = Files::join(root, "user");
    Files::make_dirs(Files::join(root, "data"));
    Files::make_dirs(user);
    setenv("ORVANDE_USER_DIR", user.c_str(), 1);
    unsetenv("CARDS_FIXTURE");
    unsetenv("CARDS_BACKUP");
    Log::set_sink([this](const std::string& line) { log += line + "\n"; }, true);
    Translation::reset();
  }
  ~CardTestEnv() {
    CardDB::install(nullptr);
    Log::set_sink(nullptr);
    Translation::reset();
    unsetenv("CARDS_FIXTURE");
    unsetenv("CARDS_BACKUP");
    Files::remove_tree(root);
  }
  CardTestEnv(const CardTestEnv&) = delete;
  CardTestEnv& operator=(const CardTestEnv&) = delete;

  /// Writes a file under the resource root.
  void put(const std::string& rel, const std::string& text) const {
    const std::string path = Files::join(root, rel);
    Files::make_dirs(Files::dir_of(path));
    FILE* f = fopen(path.c_str(), "wb");
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
  }
  /// Writes data/cards.json holding these card records.
  void cards(const Record& list) const {
    put("data/cards.json", dump_record(Record{{"cards", list}}));
  }
  /// Writes data/packs.json holding these pack records.
  void packs(const Record& list) const {
    put("data/packs.json", dump_record(Record{{"packs", list}}));
  }
  /// A started database over the temporary roots, installed process-wide.
  std::shared_ptr<CardDB> start() {
    db = std::make_shared<CardDB>(root, user);
    CardDB::install(db);
    db->start();
    return db;
  }

  std::string root;
  std::string user;
  std::string log;
  std::shared_ptr<CardDB> db;
};

/// A valid monster record.
inline Record monster_rec(const std::string& id, const std::string& name, int level = 4,
                          int atk = 1500) {
  return Record{
      {"id", id},          {"name", name},        {"kind", "monster"}, {"text", "Un monstruo."},
      {"frame", "normal"}, {"attribute", "dark"}, {"race", "warrior"}, {"level", level},
      {"atk", atk},        {"def", 1000}};
}

/// A valid spell or trap record.
inline Record spell_rec(const std::string& id, const std::string& name,
                        const std::string& kind = "spell", const std::string& type = "normal",
                        const std::string& effect = "") {
  Record r{{"id", id}, {"name", name}, {"kind", kind}, {"text", "Una carta."}, {"type", type}};
  if (!effect.empty()) r["effect_id"] = effect;
  return r;
}
