#pragma once
// RankingOverlay: the season ranking shown over a screen from a TopList record: a dimming
// layer that takes the pointer, and a gold panel with the title, the season and days-left
// chips, a podium of the first three (second, first, third; medal, name with its badge,
// rating, a block whose height marks the place), one line per further row, the player's own
// place with the rank badge and progress, and CERRAR. Rows whose name equals the player's
// are shown in green. What the server sends (names, badges) is plain text. The overlay
// keeps no link to its caller: CERRAR only calls the close action, which frees it. Missing
// fields read as: name "?", numbers 0, no badge, season 0, no list, rank 0 and rating 1000.
#include <functional>
#include <string>

#include "engine/base/record.h"
#include "engine/ui/color.h"

class Button;
class Control;
class PanelContainer;

class RankingOverlay {
 public:
  static constexpr int Z = 50;
  static constexpr Color DIM = Color(0.03f, 0.02f, 0.07f, 0.86f);
  static constexpr Color SEASON = Color::hex(0x6fb8ff);
  static constexpr Color DAYS = Color::hex(0xffb86b);
  static constexpr Color ME = Color::hex(0x9fe8b0);
  static constexpr int MIN_WIDTH = 920;
  /// Podium block heights of first, second and third place.
  static constexpr int BLOCK[3] = {56, 36, 26};

  struct Built {
    Control* root = nullptr;
    Button* close = nullptr;
  };

  /// The overlay for a TopList, the player's display name and the close action.
  static Built build(const Record& data, const std::string& my_name,
                     std::function<void()> on_close);
  /// A chip with the tier name of the rating, in its colour.
  static PanelContainer* tier_chip(int rating);
  /// Place colours by index: gold, silver, bronze (below 0 counts as 0, above 2 as 2).
  static Color medal_color(int place_index);
  /// A season number YYYYMM as "MM/YYYY" (0 gives "00/0").
  static std::string season_text(int season);
  /// The colour of a tier colour text of the rank table.
  static Color tier_color(int rating);
};
