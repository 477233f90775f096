#pragma once
// AiDuel: headless duels in which computer players play one or both sides (duelsim, the
// AI benchmarks and tests). A side without a computer player is played by the rules engine's simple
// player. Decks come from deck files, the starter deck or an opponent of the opponents
// file ("opponents:<id>" or "opponents:<index>").
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "cards/deck_data.h"
#include "duel/ai/ai_player_spec.h"
#include "duel/rules/duel_sim.h"

class AiDuel {
 public:
  AiDuel() = delete;
  static constexpr const char* OPPONENT_PREFIX = "opponents:";

  /// One duel from a seed with the given players; "" in err when it ran, else the problem.
  static DuelSimResult run(const DeckData& d0, const DeckData& d1, int64_t seed,
                           const std::array<std::optional<AiPlayerSpec>, 2>& players, int max_turns,
                           std::string* err = nullptr);
  /// A deck from a file or an opponent entry; "" when read, else the reason.
  static std::string load_deck(const std::string& source, DeckData& out);
};
