#pragma once
// Expedition: the constant tables of the expedition run (node types, bosses, relics and
// events) and the cleaning of its saved profile section. The run's rules build on these.
#include <functional>
#include <string>

#include "engine/base/record.h"

class Expedition {
 public:
  /// Tells whether a card id may stay in a saved run (the card database knows it).
  using CardCheck = std::function<bool(const std::string&)>;

  static constexpr int FLOORS = 8;
  static constexpr int LIVES = 3;
  static constexpr int HEAL_COST = 60;
  static constexpr int PACK_COST = 70;
  static constexpr int WIN_DP = 600;
  static constexpr int CARDS_MAX = 80;

  /// Node types in order: duel, elite, event, shop, rest, treasure, boss.
  static const Record& TYPES();
  /// Display names of the node types, in the order of TYPES.
  static const Record& TYPE_NAMES();
  /// Colours of the node types, in the order of TYPES.
  static const Record& TYPE_COLORS();
  /// The bosses that can guard the last floor.
  static const Record& BOSS_IDS();
  /// Relic rows: {"id", "name", "desc", "cost", "rare", bonus keys}.
  static const Record& RELICS();
  /// Event rows: {"id", "title", "text", "opts": [{"label", "fx"}]}.
  static const Record& EVENTS();
  /// The relic row with that id, {} when none.
  static Record relic(const std::string& id);
  /// The event row with that id, {} when none.
  static Record event_data(const std::string& id);
  /// The default section: {"run": {}, "best": 0, "runs": 0, "wins": 0, "done": []}.
  static Record empty_section();
  /// The cleaned section of a stored value; unknown cards are those known() refuses.
  static Record sanitize(const Record& raw, const CardCheck& known);

 private:
  static bool in_list(const Record& list, const Record& v);
  static Record clean_map(const Record& raw);
  static Record clean_run(const Record& raw, const CardCheck& known);
  static Record clean_pending(const Record& raw, const std::string& type, const CardCheck& known);
  static Record clean_stock(const Record& raw);
};
