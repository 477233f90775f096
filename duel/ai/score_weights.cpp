/*
 * Reads and writes the weights by name through one shared table of member pointers, so a field
 * left out of the table cannot be reached by name.
 */
#include "duel/ai/score_weights.h"

#include <array>
#include <utility>

namespace {

using Member = double ScoreWeights::*;

constexpr std::array<std::pair<std::string_view, Member>, 8> WEIGHTS = {{
    {"lp", &ScoreWeights::lp},
    {"board_me", &ScoreWeights::board_me},
    {"board_foe", &ScoreWeights::board_foe},
    {"hand", &ScoreWeights::hand},
    {"st", &ScoreWeights::st},
    {"def_mult", &ScoreWeights::def_mult},
    {"lvl", &ScoreWeights::lvl},
    {"fd", &ScoreWeights::fd},
}};

}  // namespace

bool ScoreWeights::set(std::string_view name, double value) {
  for (const auto& [key, member] : WEIGHTS)
    if (key == name) {
      this->*member = value;
      return true;
    }
  return false;
}

// A 0 may also be a weight's real value, so it does not prove the name unknown.
double ScoreWeights::get(std::string_view name) const {
  for (const auto& [key, member] : WEIGHTS)
    if (key == name) return this->*member;
  return 0;
}
