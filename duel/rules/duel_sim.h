#pragma once
// DuelSim: runs whole headless duels between two decks: both sides played by SimplePlayer,
// or, in pass mode, with no hooks at all so both sides only end their turns. Used by the
// duelsim program, the benchmarks and the rules tests. Decks are read from DeckRecord
// files ({"name", "main": [ids], "extra": [ids]}) or copy-count files ("main": {id: n}).
#include <cstdint>
#include <functional>
#include <string>

#include "cards/deck_data.h"
#include "engine/base/record.h"

class DuelState;

struct DuelSimResult {
  int winner = -1;
  std::string reason;
  int turns = 0;
  int lp0 = 0;
  int lp1 = 0;
  int64_t events = 0;
  int64_t seed = 0;
  bool finished = true;  // false when a hook suspended (never with the built-in players)
};

class DuelSim {
 public:
  /// One duel from a seed; "" in err when it ran, else the set-up problem.
  static DuelSimResult run(const DeckData& d0, const DeckData& d1, int64_t seed, bool pass_mode,
                           int max_turns, std::string* err = nullptr);
  /// One duel from a seed whose controllers `install` puts in after the set-up; "" in err
  /// when it ran, else the set-up problem (install is then not called).
  static DuelSimResult run_with(const DeckData& d0, const DeckData& d1, int64_t seed, int max_turns,
                                std::string* err, const std::function<void(DuelState&)>& install);
  /// The one-line record of a result: winner, reason, turns, lp, events, seed.
  static Record to_record(const DuelSimResult& r);
  /// Reads a deck file (either form); "" when read, else the reason.
  static std::string load_deck(const std::string& path, DeckData& out);
  /// A deck from a parsed record (either form); "" when usable, else the reason.
  static std::string deck_from_record(const Record& r, DeckData& out);
};
