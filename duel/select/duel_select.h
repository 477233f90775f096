#pragma once
// DuelSelect: the free-duel screen (scene "duel_select"). A grid of rival tiles from
// data/opponents.json (disabled ones left out) followed by three fixed tiles (CAMBIAR MAZO,
// EDITAR MAZOS, VOLVER), and an information panel for the selected tile that fades in:
// portrait (only with a picture), name, title, description and play style, rewards, the
// rival-deck button and the player's deck line. Activating a rival with a usable deck changes
// to "duel" with its record in the scene request; a deck problem plays "deny" and toasts
// instead (the shell's boxed toast, over the content row). The wheel and Page keys scroll the panel; V opens OpponentDeckView, which
// takes every key while it is open (cancel, accept and V close it).
// The static operations also serve the duel screen, the tutorial and the mode screens.
#include <QPointer>
#include <string>
#include <vector>

#include "cards/deck_data.h"
#include "core/scene_request.h"
#include "engine/base/record.h"
#include "engine/ui/color.h"
#include "kit/screen_shell.h"

class Button;
class DuelSelectTile;
class Label;
class OpponentDeckView;
class Portrait;
class ScrollContainer;

class DuelSelect : public ScreenShell {
  Q_OBJECT
 public:
  static constexpr const char* SCENE = "duel_select";
  static constexpr int COLUMNS = 5;
  static constexpr double WHEEL_STEP = 70, PAGE_STEP = 220;
  static constexpr double FADE_IN = 0.2, TOAST_HOLD = 2.2, TOAST_FADE = 0.6;
  static constexpr double TOAST_TOP = 520;  // the toast box's top edge
  static constexpr int MARGIN = 40, SPACING = 16;
  static constexpr Color READY_COLOR = Color::hex(0x7fd69a);
  static constexpr Color PROBLEM_COLOR = Color::hex(0xff9a7a);

  /// One tile: kind "opponent", "switch", "deck" or "back".
  struct Entry {
    std::string kind, name, desc, glyph;
    Color col;
    Record rec;
  };

  /// The "opponents" list of the packaged file, or an empty list.
  static Record load_opponents();
  /// Tests: read the list from this file instead ("" = the packaged one).
  static void set_opponents_file(const std::string& path);
  /// The rival's deck, named after its "name" ("Rival"), from its "main"/"extra" counts.
  static DeckData opponent_deck(const Record& rec);
  /// "" when the active deck can be played, else the first reason (translated).
  static std::string deck_problem();
  /// The translated play style name of a style key ("Equilibrado" for unknown keys).
  static std::string style_name(const std::string& key);
  /// The tiles for an opponents list: rivals not disabled, then the three fixed tiles.
  static std::vector<Entry> entries_for(const Record& opponents);
  /// The CAMBIAR MAZO description: one line per deck, the active one marked.
  static std::string deck_list_text();
  /// The deck line's text ("" problem = ready).
  static std::string deck_line_text(const std::string& problem);

  explicit DuelSelect(Node* parent = nullptr);

  const std::vector<Entry>& entries() const { return _entries; }
  const std::vector<DuelSelectTile*>& tiles() const { return _tiles; }
  int selected() const { return _selected; }
  Label* name_label() const { return _name; }
  Label* title_label() const { return _title; }
  Label* desc_label() const { return _desc; }
  Label* reward_label() const { return _reward; }
  Label* deck_label() const { return _deck_line; }
  Portrait* portrait() const { return _portrait; }
  Button* deck_button() const { return _deck_btn; }
  Control* info_panel() const { return _info; }
  ScrollContainer* info_scroll() const { return _info_scroll; }
  OpponentDeckView* deck_view() const { return _view; }

  /// Selects a tile (the panel fills and fades in); the same tile again does nothing.
  void select(int index);
  /// Activates a tile as a press would.
  void activate(int index);
  /// Opens the selected rival's deck view (when it has a main deck and none is open).
  void show_opp_deck();
  /// Closes the deck view (plays "back").
  void close_opp_deck();
  bool input(const InputEvent& ev) override;
  bool unhandled_input(const InputEvent& ev) override;

 protected:
  void build() override;
  Control* make_backdrop(Node* parent) override;
  ToastBand toast_band() const override;
  void process(double dt) override;

 private:
  void _build_layout();
  void _build_info(Control* parent);
  void _build_tiles(Control* grid);
  void _fill_info(const Entry& e);
  void _goto(const SceneRequest& scene, const std::string& sound);
  bool _deck_button_shown() const;
  bool _view_key(const InputEvent& ev);
  static bool _is_v(const InputEvent& ev);

  std::vector<Entry> _entries;
  std::vector<DuelSelectTile*> _tiles;
  int _selected = -1;
  Label* _name = nullptr;
  Label* _title = nullptr;
  Label* _desc = nullptr;
  Label* _reward = nullptr;
  Label* _deck_line = nullptr;
  Portrait* _portrait = nullptr;
  Button* _deck_btn = nullptr;
  Control* _info = nullptr;
  ScrollContainer* _info_scroll = nullptr;
  OpponentDeckView* _view = nullptr;  // a child, freed only by close_opp_deck
  double _fade_t = -1;
};
