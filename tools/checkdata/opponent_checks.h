#pragma once
// OpponentChecks: the check of the free-duel rivals file (data/opponents.json): its shape,
// ids, names, texts in both languages, colours, styles (all four in use), skills (the first
// gentle enough for the rule-based player, none falling along the list), LP, sleeves, music
// files, rewards, the three named rivals with their own music, and each deck against the
// card database; the first deck must stay legal as the tutorial's monsters-only copy.
#include <string>
#include <vector>

class CardDB;

class OpponentChecks {
 public:
  /// Fewest rivals the free-duel list offers.
  static constexpr size_t MIN_RIVALS = 12;
  /// The first rival plays with the rule-based player: its skill stays below this.
  static constexpr double GENTLE_SKILL = 0.2;
  /// Share of monsters in the first rival's main deck (the tutorial copies its monsters).
  static constexpr double FIRST_MONSTER_SHARE = 0.75;

  /// Every problem of the opponents file under the database's resource root.
  static std::vector<std::string> opponents(const CardDB& db);
};
