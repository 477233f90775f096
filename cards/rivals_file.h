#pragma once
// RivalsFile: the one reader of the free-duel rivals file (data/opponents.json), for the
// game, the tools and the tests. It tells a missing file from a damaged one (text that is
// not JSON, or a document without its "opponents" list) and gives the list, capped; the
// entries themselves are each caller's to check.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/record.h"

class CardDB;

class RivalsFile {
 public:
  /// The packaged file, under the resource root.
  static constexpr const char* PATH = "data/opponents.json";
  /// The most entries a read gives.
  static constexpr size_t MAX_RIVALS = 1000;

  enum class State { READ, MISSING, NOT_JSON, NO_LIST };

  struct Result {
    State state = State::MISSING;
    /// The "opponents" list (at most the cap given); empty unless READ.
    Record rivals = Record::array();

    bool ok() const { return state == State::READ; }
    bool missing() const { return state == State::MISSING; }
    bool damaged() const { return state == State::NOT_JSON || state == State::NO_LIST; }
  };

  /// The file at path as the database finds it (under its resource root, or the fixture
  /// folder when tests set one; an absolute path as it stands).
  static Result load(const CardDB& db, const std::string& path = PATH,
                     size_t cap = MAX_RIVALS);
  /// The file at a plain path.
  static Result load_file(const std::string& file, size_t cap = MAX_RIVALS);
  /// The rivals of a file's text.
  static Result parse(std::string_view text, size_t cap = MAX_RIVALS);
};
