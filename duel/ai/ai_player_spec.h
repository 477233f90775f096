#pragma once
// AiPlayerSpec: which computer player plays one side of a headless duel, as written on a
// command line: a strength level "0" to "3" with an optional style ("3:agresivo"), or
// "rule" with an optional skill and style ("rule", "rule:0.7", "rule:0.7:defensivo").
// Levels go through DuelAISearch::make_for_level with the skill 0.7 of a default opponent.
#include <memory>
#include <string>

class DuelAI;

struct AiPlayerSpec {
  static constexpr double DEFAULT_SKILL = 0.7;

  bool rule = false;  ///< the rule-based player with `skill`, whatever the level
  int level = 3;
  double skill = DEFAULT_SKILL;
  std::string style = "equilibrado";

  /// Reads a player description; "" when usable, else the reason.
  static std::string parse(const std::string& text, AiPlayerSpec& out);
  /// The computer player of a side.
  std::unique_ptr<DuelAI> make(int side) const;
  /// The text form ("3:equilibrado", "rule:0.70:agresivo").
  std::string describe() const;
};
