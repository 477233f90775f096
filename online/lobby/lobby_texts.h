#pragma once
// LobbyTexts: the texts and small rules of the online lobby as pure functions, so the screen
// only places them: the server address completion, the join code, the rank display of a
// rating, the queue line, the season reward line and the closed and refused search lines.
// Fixed texts are looked up; the bare joining formats are filled with `fmt`.
#include <string>

#include "engine/ui/color.h"
#include "kit/ui_style.h"

class LobbyTexts {
 public:
  static constexpr const char* DEFAULT_URL = "ws://127.0.0.1:8910";
  static constexpr Color DIM = UI::TEXT_DIM;

  /// What the rank area shows for a rating (0 or less: no rating yet).
  struct RankView {
    std::string line;  // the rank line
    Color line_color;  // tier colour, or dim
    int badge = 0;     // the rating the badge shows (0 = "?" over "—")
    double bar = 0;    // the progress bar's fill, 0..1
    Color bar_color;
    std::string next;  // the next-tier line
  };

  /// The typed address trimmed; "" gives DEFAULT_URL; "ws://" added unless it starts with
  /// "ws://" or "wss://".
  static std::string complete_url(const std::string& typed);
  /// The code field's text as it is sent: trimmed and upper-cased.
  static std::string join_code(const std::string& typed);
  /// A join code long enough to be tried (4 characters or more).
  static bool code_ok(const std::string& code);
  static RankView rank_view(int rating);
  /// "Buscando rival…", a line break, "%d en línea" and, with a rating, its points.
  static std::string queue_status(int online, int my_rating);
  /// The status after a season reward was claimed (month as two digits, four-digit year).
  static std::string reward_status(int season, int rating);
  /// "Sin conexión con el servidor (reason)".
  static std::string closed_status(const std::string& reason);
  /// "El servidor rechazó la búsqueda: text", a text of the server the game knows in the
  /// player's language.
  static std::string refused_status(const std::string& text);
  /// "¡Rival encontrado: name!" ("?" for an empty name).
  static std::string found_status(const std::string& name);
};
