#pragma once
// OpponentRecord: the rival of the next duel, read once from the string-keyed record that
// the scene request to the duel carries. `read` supplies every default, clamps the numbers
// (LP at least 1, skill 0..1), caps the lists, cleans the badge, drops card ids the database
// does not know (so `setup` never refuses a deck for them) and works out the mode by its
// precedence. The source record is never changed or cleared: the rematch replays it.
#include <string>
#include <vector>

#include "duel/rules/boss_record.h"
#include "engine/base/record.h"

class CardDB;

struct OpponentRecord {
  static constexpr int LP_MAX = 999999;
  static constexpr size_t PHASES_MAX = 8;
  static constexpr size_t RUN_CARDS_MAX = 60;
  static constexpr size_t DECK_IDS_MAX = 120;
  static constexpr int COPIES_MAX = 60;

  std::string name = "Rival";
  std::string short_name = "Rival";
  std::string id;
  std::string color = "#c0392b";
  std::string style = "equilibrado";
  double skill = 0.7;
  std::string ai;
  std::string music = "duel";
  std::string sleeve = "classic";
  Record badge;  // cleaned, null for none
  int lp = 8000;
  int lp_player = 8000;
  std::vector<BossPhase> boss_phases;
  Record mods = Record::object();   // RivalMods {atk, draw, regen, burn, id}
  Record pmods = Record::object();  // PlayerMods {lp, atk, draw, regen}
  std::vector<std::string> run_cards;
  bool mirror = false;
  Record main = Record::object();   // CardCounts
  Record extra = Record::object();  // CardCounts
  int reward_win = 0;
  int reward_lose = 0;
  bool draft = false;
  bool exp = false;
  bool tutorial = false;
  bool online = false;
  /// "story", "survival", "league", "tournament", "draft", "boss", "daily", "expedition", "free".
  std::string mode = "free";

  /// The typed record of a dictionary; `db` (may be null) filters the card ids.
  static OpponentRecord read(const Record& r, const CardDB* db);
  /// The mode of a record by the markers' precedence.
  static std::string mode_of(const Record& r);
  /// The record the screen plays when the request's rival record is empty: the first entry of the
  /// opponents file under the resource root, else the bare rival.
  static Record first_or_bare(const std::string& resource_root);
  /// {"name": "Rival", "main": {}, "skill": 0.5}.
  static Record bare();

 private:
  static Record _counts(const Record& r, std::string_view key, const CardDB* db);
  static std::vector<BossPhase> _phases(const Record& r);
};
