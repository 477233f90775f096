#pragma once
// ModeScreen: the screen shell (ScreenShell) of the single-player mode screens, over the menu
// backdrop, with what the modes share besides: the stars of a skill (round(skill × 5)
// clamped to 1..5), a rival record's colour, the texts shown in a part of the screen (what
// the screens' text accessors answer), the one way a mode starts its duel (the deck check,
// the refusal with its toast, the sound, the rival handed to the duel screen), and the
// pieces their frames are built of: the row of glowing panels under the title closed by the
// hint row, a filler, the EDITAR MAZOS and VOLVER buttons, the result modal, a rival's portrait beside its
// name, title, difficulty and LP. A screen of a left and a right panel keeps them in
// _left_panel and _right_panel; left_texts() and right_texts() read them.
#include <string>
#include <vector>

#include "engine/base/record.h"
#include "kit/screen_shell.h"

class PanelContainer;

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

  /// Label and button texts of the left and right panels (none when the screen has none),
  /// in tree order.
  std::vector<std::string> left_texts() const;
  std::vector<std::string> right_texts() const;

 protected:
  /// A panel in `parent` over the panel colour, edged with `border` and glowing with it at
  /// alpha `glow`.
  static PanelContainer* glow_panel(Node* parent, Color border, float glow);
  /// An empty control at the end of `parent` that takes the column's spare height.
  static void filler(Node* parent);
  /// A row under the portrait of `rival` (initial, picture `portrait`, `face` square, in
  /// `col`) beside a column of its name (`name_size`), title and difficulty and LP; answers
  /// the column for what the mode adds.
  static BoxContainer* rival_card(Node* parent, const Record& rival, Color col,
                                  const std::string& portrait, double face, int name_size);
  /// The frame titled `title` with its row of panels (24 apart, the frame's full height).
  BoxContainer* begin_panels(const std::string& title);
  /// The row's controls guarded, then the hint row (no VOLVER button) closes the frame.
  void end_panels(BoxContainer* content, const std::string& hint);
  /// Adds the EDITAR MAZOS button to `parent`: `sound` (none when empty), then the deck
  /// builder.
  Button* add_deck_button(Node* parent, int font_size, float margin,
                          const std::string& sound = std::string());
  /// A result modal titled `title` with `text` wrapped and centred in its column.
  static ShellModal* result_modal(const std::string& title, const std::string& text);
  /// Opens a result modal whose ACEPTAR closes it.
  void open_result(const std::string& title, const std::string& text);
  /// Adds the VOLVER button at the foot of a panel's column (its full width), which leaves.
  Button* add_column_back(Node* column, int font_size, float margin);
  Control* make_backdrop(Node* parent) override;
  /// Plays "deny" and shows the (translated) text.
  void refuse(const std::string& text);
  /// True, after refusing with the reason (`lead` before it), when the player's deck cannot
  /// duel.
  bool deck_refused(const std::string& lead = std::string());
  /// Plays `sound` (none when empty), hands the rival to the duel screen and goes there.
  void start_duel(const Record& rival, const std::string& sound = "accept");

  Control* _left_panel = nullptr;
  Control* _right_panel = nullptr;
};
