/*
 * Gives each test its own folder tree and points the process-wide database and game service at
 * objects the test owns. SetUp writes the data files first and starts the database last, because
 * the database is built over those files. TearDown detaches both services and deletes the tree. A
 * derived fixture must call Fixture::SetUp before using the paths, which are empty until then.
 */
#pragma once
// A small card database in temporary resource and user roots, installed for one test,
// with a default game service for the variant holdings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "cards/card_db.h"
#include "cards/game_access.h"
#include "cards/null_game_access.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/translation.h"

namespace periphery {

// Tests rely on these exact values, for example the two level 4 and level 7 monsters behind the
// averages, and on 99999999 being absent. In the raw string a backslash reaches the JSON parser
// unchanged, so \" is a JSON escape. Ids are strings, which keeps the leading zeros of 00000123.
inline const char* FIXTURE_CARDS = R"({"cards": [
  {"id": "00000123", "name": "Búho Sabio", "kind": "monster", "frame": "effect", "attribute": "light",
   "race": "spellcaster", "level": 4, "atk": 1500, "def": 1200, "rarity": "rare", "effect_id": "gain_lp_300", "effect_value": 500,
   "text": "Un búho que lo ve todo."},
  {"id": "10000001", "name": "Dragón Rojo", "kind": "monster", "frame": "normal", "attribute": "fire",
   "race": "dragon", "level": 7, "atk": 2400, "def": 2000, "rarity": "super", "text": "Escupe fuego."},
  {"id": "10000002", "name": "Guerrero Gris", "kind": "monster", "frame": "normal", "attribute": "earth",
   "race": "warrior", "level": 4, "atk": 1500, "def": 1000, "rarity": "common", "text": "Un soldado; leal, firme."},
  {"id": "10000003", "name": "Rayo Veloz", "kind": "spell", "type": "quick_play", "rarity": "common",
   "text": "Rápido como el \"rayo\"."},
  {"id": "10000004", "name": "Muro Eterno", "kind": "spell", "type": "continuous", "rarity": "ultra", "text": "Un muro."},
  {"id": "10000005", "name": "Trampa Firme", "kind": "trap", "type": "continuous", "rarity": "common", "text": "Firme."},
  {"id": "10000006", "name": "Quimera Doble", "kind": "monster", "frame": "fusion", "attribute": "dark",
   "race": "fiend", "level": 8, "atk": 2800, "def": 2200, "rarity": "secret",
   "materials": ["10000001", "10000002"], "text": "Dos en uno."},
  {"id": "10000007", "name": "Sacerdote del Alba", "kind": "monster", "frame": "ritual", "attribute": "light",
   "race": "fairy", "level": 6, "atk": 2300, "def": 2000, "rarity": "ultra", "text": "Llega con el alba."},
  {"id": "10000008", "name": "Rito del Alba", "kind": "spell", "type": "ritual", "rarity": "rare",
   "effect_id": "ritual_summon", "ritual_id": "10000007", "text": "Invoca al sacerdote."}
]})";

// Maps a retired id to its present one; the variants migration test depends on this pair.
inline const char* FIXTURE_MIGRATION = R"({"old-777": "10000002"})";

class Fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The process id keeps test programs running at the same time out of each other's folders.
    base = (fs::temp_directory_path() /
            ("orvande_periphery_" + std::to_string(::getpid()) + "_" + sanitized(name)))
               .string();
    // Clears leftovers from a run that ended before its TearDown.
    fs::remove_all(base);
    res = base + "/res";
    user = base + "/user";
    Files::make_dirs(res + "/data");
    Files::make_dirs(user);
    ::setenv("ORVANDE_USER_DIR", user.c_str(), 1);
    ::unsetenv("CARDS_FIXTURE");
    AtomicFile::write(res + "/data/cards.json", FIXTURE_CARDS);
    AtomicFile::write(res + "/data/id_migracion.json", FIXTURE_MIGRATION);
    AtomicFile::write(res + "/data/packs.json", R"({"packs": []})");
    Translation::reset();
    // Only a pointer to the member is handed over, so the fixture keeps ownership and TearDown has
    // to clear it before the object is destroyed.
    GameAccess::install(&game);
    reload();
  }
  void TearDown() override {
    CardDB::install(nullptr);
    GameAccess::install(nullptr);
    std::filesystem::remove_all(base);
  }
  /// Builds and installs a fresh database over the roots (after a lock flag is placed, say).
  void reload() {
    db = std::make_shared<CardDB>(res, user);
    // Started before it is installed, so the shared access point is not switched to a database
    // that is still starting.
    db->start();
    CardDB::install(db);
  }
  // Parameterised test names contain slashes, which would split the folder name: "Case/0" becomes
  // "Case_0". The cast matters because isalnum is undefined for negative char values.
  static std::string sanitized(std::string s) {
    for (char& c : s)
      if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return s;
  }

  std::string base, res, user;
  std::shared_ptr<CardDB> db;
  NullGameAccess game;
};

}  // namespace periphery
