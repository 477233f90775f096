#pragma once
// DuelSoak: seeded duels over the whole packaged card set between every computer-player
// level. Each duel gets two decks drawn at random from the loaded cards (copy limits kept,
// Fusion monsters in the extra deck) and a pair of levels; over 25 duels every level meets
// every level on both sides. The duel test kit's one-place check audits every event, the
// end state is audited again, and a duel must end within its turn and event budgets (a
// runaway duel is stopped as a draw once its event budget is spent). Used by `duelsim
// --soak` (long runs) and by a short seeded run in the tests.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cards/deck_data.h"

class Rng;

struct DuelSoakReport {
  int duels = 0;
  int64_t events = 0;
  int64_t turns = 0;
  std::array<int, 3> results{};       // wins of side 0, of side 1, draws
  std::vector<std::string> problems;  // one line each: seed, levels and what went wrong
};

class DuelSoak {
 public:
  /// The computer-player levels the soak pairs, as AiPlayerSpec reads them.
  static const std::vector<std::string>& levels();
  int64_t seed = 1;  ///< duel i uses seed + i
  int duels = 25;
  int max_turns = 200;  ///< a duel still running after this many turns is a problem
  int64_t max_events = 400000;

  /// Runs the duels over the installed card database; `progress` gets one line per duel.
  DuelSoakReport run(const std::function<void(const std::string&)>& progress = nullptr) const;
  /// The two levels (indexes into levels()) of duel i.
  static std::array<size_t, 2> pair_of(int i);
  /// A random deck of 40 main cards and up to 5 Fusion monsters from the installed cards.
  static DeckData random_deck(Rng& rng);

 private:
  std::string _one(int i, DuelSoakReport& report) const;
};
