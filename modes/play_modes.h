#pragma once
// PlayModes: the single-player modes in one table, one row each: the mode's id (the hub's
// play list, the disabled list, the end-of-duel markers), the scene of its screen, its
// profile section and the id prefix of its achievements ("" where it has none); and the
// scene of the hub the screens return to. Everything that names a mode, its scene or its
// section by another of the three reads this table.
#include <array>
#include <optional>
#include <string_view>

#include "modes/mode_sections.h"

class PlayModes {
 public:
  /// The hub's scene.
  static constexpr const char* HUB_SCENE = "main_menu";

  struct Row {
    std::string_view mode;
    std::string_view scene;
    ModeSection section;
    std::string_view achievement_prefix;
  };
  /// The eight modes, in the hub's order.
  static constexpr std::array<Row, 8> ALL = {{
      {"story", "story", ModeSection::STORY, "story_"},
      {"daily", "reto", ModeSection::DAILY, "daily_"},
      {"survival", "survival", ModeSection::SURVIVAL, "surv_"},
      {"league", "liga", ModeSection::LEAGUE, "liga_"},
      {"boss", "jefe", ModeSection::BOSSES, "boss_"},
      {"expedition", "expedicion", ModeSection::EXPEDITION, ""},
      {"tournament", "tournament", ModeSection::TOURNAMENT, "tour_"},
      {"draft", "draft", ModeSection::DRAFT, ""},
  }};

  /// The row of a mode id; none for an id no mode has.
  static constexpr std::optional<Row> of_mode(std::string_view mode) {
    for (const Row& r : ALL)
      if (r.mode == mode) return r;
    return std::nullopt;
  }
};
