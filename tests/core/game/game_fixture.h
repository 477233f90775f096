#pragma once
// A temporary resource root (a small card set, packs, starter deck, opponents, id
// migration) and user data root, with a card database over them installed for the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "cards/card_db.h"
#include "cards/game_access.h"
#include "core/duel_records.h"
#include "core/profile_state.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"

// Lets the card model's variant code work on a test's ProfileState.
class StateAccess : public GameAccess {
 public:
  explicit StateAccess(ProfileState& p) : _p(p) {}
  Record& variants() override { return _p.variant_holdings; }
  void stat_add(const std::string& k, int n) override { DuelRecords::stat_add(_p, k, n); }
  void stat_max(const std::string& k, int v) override { DuelRecords::stat_max(_p, k, v); }
  void set_language(const std::string&) override {}

 private:
  ProfileState& _p;
};

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/orvande_game_XXXXXX";
    root = mkdtemp(tmpl);
    res = root + "/res";
    user = root + "/user";
    Files::make_dirs(res + "/data");
    Files::make_dirs(user);
    setenv("ORVANDE_USER_DIR", user.c_str(), 1);
    Paths::set_user_root(user);
    write_res("data/cards.json", cards_json());
    write_res("data/packs.json", R"({"packs": [
      {"id": "p1", "name": "Uno", "price": 100, "cards": 5, "weights": {"common": 1, "rare": 1}},
      {"id": "empty", "name": "Vacio", "price": 10, "cards": 5, "weights": {"common": 1}, "pool": {"ids": ["99999999"]}}]})");
    write_res("data/id_migracion.json", R"({"old_01": "10000001"})");
    write_res("data/starter_deck.json",
              R"({"name": "Inicio", "main": {"10000001": 3, "10000003": 2},
      "extra": {"10000012": 1}, "bonus_collection": {"10000002": 2, "55555555": 1}})");
    write_res("data/opponents.json",
              R"({"opponents": [{"id": "kael", "name": "Kael"}, {"id": "sera", "name": "Sera"}]})");
    start_db();
  }
  void TearDown() override {
    GameAccess::install(nullptr);
    CardDB::install(nullptr);
    Paths::set_user_root("");
    Files::remove_tree(root);
  }
  void start_db() {
    db = std::make_shared<CardDB>(res, user);
    db->set_custom_enabled(false);
    db->start();
    CardDB::install(db);
  }
  void write_res(const std::string& rel, const std::string& text) {
    AtomicFile::write(res + "/" + rel, text);
  }
  static std::string cards_json() {
    std::string s = R"({"cards": [)";
    const char* rarities[] = {"common", "common", "rare",   "super", "ultra", "secret",
                              "gold",   "star",   "common", "rare",  "common"};
    for (int i = 1; i <= 11; ++i) {
      char id[16];
      snprintf(id, sizeof id, "%08d", 10000000 + i);
      s +=
          std::string(i > 1 ? "," : "") + R"({"id": ")" + id + R"(", "name": "Card )" +
          std::to_string(i) +
          R"(", "kind": "monster", "frame": "normal", "attribute": "dark", "race": "dragon", "level": 4, "atk": )" +
          std::to_string(1000 + i * 100) + R"(, "def": 1000, "text": "Sin efecto.", "rarity": ")" +
          rarities[i - 1] + R"("})";
    }
    s +=
        R"(, {"id": "10000012", "name": "Fused", "kind": "monster", "frame": "fusion", "attribute": "dark",
            "race": "dragon", "level": 7, "atk": 2500, "def": 2000, "rarity": "super", "text": "Fusión.", "materials": ["10000001", "10000002"]})";
    return s + "]}";
  }

  std::string root, res, user;
  std::shared_ptr<CardDB> db;
};
