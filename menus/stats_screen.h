#pragma once
// StatsScreen: the scene "estadisticas", what the game has recorded of the player's offline
// duels, in three tabs rebuilt from scratch on every change: the history (five summary chips
// and one row per duel, newest first), the decks (a toggle per deck with its record, then the
// chosen deck's analysis with a level curve and an attribute chart drawn by Bars, and its
// tips) and the rivals (sorted by games played, ties by name, with a rate that counts draws).
// It only reads Game. Left and right change the tab from anywhere and stop at the ends (the
// key is then left to others); cancel or VOLVER leave to the main menu. The table functions
// are static so that tests check them without a screen.
#include <string>
#include <utility>
#include <vector>

#include "engine/base/record.h"
#include "kit/screen_shell.h"
#include "menus/bars.h"

class BoxContainer;
class Button;
class Label;

class StatsScreen : public ScreenShell {
  Q_OBJECT
 public:
  static constexpr const char* SCENE = "estadisticas";
  static constexpr Color WIN = Color::hex(0x7fe8a0), LOSS = Color::hex(0xe0574a);

  /// Tab keys and their button texts, in order.
  static const std::vector<std::pair<std::string, std::string>>& TABS();
  /// History mode key → shown text (untranslated).
  static const std::vector<std::pair<std::string, std::string>>& MODE_NAMES();
  /// The shown mode text for a key ("Duelo libre" for an unknown one), untranslated.
  static std::string mode_name(const std::string& key);
  /// The five summary chips [caption, value] (draws are in none of them).
  static std::vector<std::pair<std::string, std::string>> summary_chips(int64_t wins,
                                                                        int64_t losses,
                                                                        int64_t best_streak);
  /// The level curve of an analysis: levels 1–8 always, 9–12 when not zero.
  static std::vector<Bars::Row> level_rows(const Record& analysis);
  /// The attribute rows of an analysis, largest count first (ties by label), in their colours.
  static std::vector<Bars::Row> attribute_rows(const Record& analysis);
  /// The colour of an attribute's bar.
  static Color attribute_color(int attribute);
  /// Green at 50 % or more, else red.
  static Color rate_color(int rate);
  /// Rival names by games played, most first, ties by name.
  static std::vector<std::string> rival_order(const Record& rival_stats);
  /// "VICTORIA", "DERROTA" or "EMPATE" (untranslated) and its colour.
  static std::pair<std::string, Color> result_text(int res);

  explicit StatsScreen(Node* parent = nullptr);

  /// Shows tab i (clamped), rebuilt.
  void show_tab(int i);
  /// Selects deck i on the decks tab and rebuilds.
  void select_deck(int i);
  int tab() const { return _tab; }
  int deck_index() const { return _deck; }
  const std::vector<Button*>& tab_buttons() const { return _tab_buttons; }
  const std::vector<Button*>& deck_buttons() const { return _deck_buttons; }
  /// The body's column (the current tab's content).
  BoxContainer* body() const { return _body; }
  /// The two charts of the decks tab (nullptr elsewhere or without decks).
  Bars* level_chart() const { return _levels; }
  Bars* attribute_chart() const { return _attrs; }
  /// Every label text now in the body, in tree order (tests read the tab through it).
  std::vector<std::string> body_texts() const;

  bool input(const InputEvent& ev) override;

 protected:
  void build() override;
  Control* make_backdrop(Node* parent) override;

 private:
  void _build();
  void _build_history();
  void _build_decks();
  void _build_deck_detail(BoxContainer* col);
  void _build_rivals();

  int _tab = 0;
  int _deck = 0;
  Control* _panel = nullptr;
  BoxContainer* _body = nullptr;
  Bars* _levels = nullptr;
  Bars* _attrs = nullptr;
  std::vector<Button*> _tab_buttons;
  std::vector<Button*> _deck_buttons;
};
