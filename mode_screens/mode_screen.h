#pragma once
// ModeScreen: the screen shell (ScreenShell) of the single-player mode screens, over the menu
// backdrop, with what the modes share besides: the stars of a skill (round(skill × 5)
// clamped to 1..5), a rival record's colour, the texts shown in a part of the screen (what
// the screens' text accessors answer), and the one way a mode starts its duel (the
// deck check, the refusal with its toast, the sound, the rival handed to the duel screen).
#include <string>
#include <vector>

#include "engine/base/record.h"
#include "kit/screen_shell.h"

class ModeScreen : public ScreenShell {
  Q_OBJECT
 public:
  /// The toast of a mode that has no rival to offer.
  static constexpr const char* NO_RIVALS = "No hay rivales disponibles.";

  /// The number of stars of a skill: round(skill × 5) clamped to 1..5.
  static int star_count(double skill);
  /// "★" repeated star_count(skill) times.
  static std::string stars(double skill);
  /// The colour of a record's "color" ("#rrggbb" or "rrggbb"), else `def`.
  static Color record_color(const Record& rec, Color def);
  /// The texts of the labels and buttons below `n` (none when null), depth first in tree order.
  static std::vector<std::string> texts_below(const Node* n);

  explicit ModeScreen(Node* parent = nullptr);

 protected:
  Control* make_backdrop(Node* parent) override;
  /// Plays "deny" and shows the (translated) text.
  void refuse(const std::string& text);
  /// True, after refusing with the reason (`lead` before it), when the player's deck cannot
  /// duel.
  bool deck_refused(const std::string& lead = std::string());
  /// Plays `sound` (none when empty), hands the rival to the duel screen and goes there.
  void start_duel(const Record& rival, const std::string& sound = "accept");
};
