#pragma once
// Shared pieces of the store tests: a temporary folder that is also the user data root,
// a small card table and profile builders.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/base/files.h"
#include "engine/base/record.h"
#include "server/profile_check.h"
#include "server/store_cards.h"

inline StoreCards test_cards() {
  return StoreCards::table({{"10000001", {"Ember Wolf", "Lobo de Ascuas"}},
                            {"10000002", {"Tide Golem", "Gólem de Marea"}},
                            {"10000003", {"Sky Lance", ""}},
                            {"10000004", {"Stone Owl", "Búho de Piedra"}}},
                           {{"old-1", "10000001"}});
}

class TempDir {
 public:
  TempDir() {
    char tmpl[] = "/tmp/orvande-store-XXXXXX";
    path = mkdtemp(tmpl);
    setenv("ORVANDE_USER_DIR", path.c_str(), 1);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string sub(const std::string& name) const { return Files::join(path, name); }
  std::string path;
};

/// A profile record with DP, a collection, wins/losses and decks.
inline Record profile_of(int64_t dp, const Record& collection = Record::object(), int64_t wins = 0,
                         int64_t losses = 0, const Record& decks = Record::array()) {
  return Record{{"duel_points", dp}, {"collection", collection}, {"wins", wins},
                {"losses", losses}, {"decks", decks}, {"name", "prueba"}};
}

inline std::string blob_of(const Record& profile) { return ProfileCheck::encode(profile); }
