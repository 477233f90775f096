#pragma once
// The game service's test world (GameFixture) and the access its profile tests run the card
// model's variant code through.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cards/card_db.h"
#include "cards/game_access.h"
#include "core/duel_records.h"
#include "core/profile_state.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "tests/core/game_kit/game_test_root.h"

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

// The game service's world: GameWorld's user root and a resource root holding the small card
// set, its packs, a starter deck, the rivals and an id migration, written before the card
// database over them starts. The service's own tests make their Game themselves (after the
// screens they need are registered); the profile, economy and record tests use no Game.
class GameFixture : public GameTestRoot {
 protected:
  void SetUp() override {
    with_mobile = false;
    enter_user_root();
    write_res("data/id_migracion.json", R"({"old_01": "10000001"})");
    write_res("data/starter_deck.json",
              R"({"name": "Inicio", "main": {"10000001": 3, "10000003": 2},
      "extra": {"10000012": 1}, "bonus_collection": {"10000002": 2, "55555555": 1}})");
    write_res("data/opponents.json",
              R"({"opponents": [{"id": "kael", "name": "Kael"}, {"id": "sera", "name": "Sera"}]})");
    use_fixture_cards(cards_json(), R"({"packs": [
      {"id": "p1", "name": "Uno", "price": 100, "cards": 5, "weights": {"common": 1, "rare": 1}},
      {"id": "empty", "name": "Vacio", "price": 10, "cards": 5, "weights": {"common": 1}, "pool": {"ids": ["99999999"]}}]})");
    res = res_path();
  }
  /// A new card database over the fixture's roots, installed (after a test changed the files).
  void start_db() {
    db = std::make_shared<CardDB>(res, user_path());
    db->set_custom_enabled(false);
    db->start();
    CardDB::install(db);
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

  std::string res;  // the resource root
};
