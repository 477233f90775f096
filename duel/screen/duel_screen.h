#pragma once
// DuelScreen: the scene "duel", on which an offline duel is played. It is made with the rival
// record of the scene request (`receive`; kept in `opponent` for the rematch); on entering
// the tree an empty record becomes the first packaged rival, else the bare one; it starts the duel
// music at intensity 0, builds its widgets and the effect layer and, at the end of the frame, runs
// the start step: both decks, `setup`, the presentation callback, side 1's computer player, names,
// LP, boss phases and bonuses, the board dealt, the first-player banner, `run`, the end. The screen
// is the DuelContext the presentation's static operations take. The board's layout and
// synchronisation live in duel_screen_board.cpp, the widgets in duel_screen_ui.cpp. The
// human's controls come later; `_human_turn` and `_run` are built here. A duel with a
// computer in the human's seat (`seat_hook`, tests only) counts, pays and saves nothing. A
// duel played elsewhere (online) comes in as the screen's DuelExtension, from the maker the
// program installs.
#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/scene_request.h"
#include "duel/presentation/duel_context.h"
#include "duel/rules/chooser_request.h"
#include "duel/rules/duel_state.h"
#include "duel/screen/duel_layout.h"
#include "duel/screen/opponent_record.h"
#include "engine/base/event.h"
#include "engine/ui/control.h"

class AuraLayer;
class BoxContainer;
class Button;
class CardBack;
class DuelAI;
class DuelEmotes;
class DuelExtension;
class DuelSlot;
class MatLive;
class Portrait;

class DuelScreen : public Control, public DuelContext, public SceneReceiver {
  Q_OBJECT
 public:
  static constexpr const char* SCENE = "duel";
  /// The strength level of the rival's computer player outside the tutorial.
  static constexpr int AI_LEVEL = 3;
  static constexpr double BANNER_FIRST = 1.0, BANNER_PHASE = 1.2;
  static constexpr double TOAST_DEFAULT = 1.8;

  explicit DuelScreen(Node* parent = nullptr);
  ~DuelScreen() override;
  /// Takes the rival record the change carries.
  void receive(const SceneRequest& request) override { opponent = request.opponent; }

  // ---- tests and later features ----
  /// Called after the controllers are installed (tests seat a computer on side 0 here).
  std::function<void(DuelScreen&, DuelState&)> seat_hook;
  /// The turn limit handed to `run` (tests lower it).
  int turn_limit = DEFAULT_TURN_LIMIT;
  /// The seed handed to `setup` (-1: the state draws one; tests fix it).
  int64_t seed = -1;
  /// True when side 0 is played by a computer: the duel counts and saves nothing.
  bool seated_computer = false;
  /// Asked on entering for the duel's extension (nullptr for a duel against the computer);
  /// the program installs it.
  std::function<DuelExtension*(DuelScreen&)> extension_maker;
  /// The extension of this duel (a child node), or nullptr.
  DuelExtension* extension = nullptr;

  // ---- state ----
  Record opponent;
  OpponentRecord opp;
  std::unique_ptr<DuelState> state;
  std::vector<std::unique_ptr<DuelAI>> ai_keep;
  std::array<int, 2> lp_start{8000, 8000};
  bool busy = false;
  bool my_turn = false;
  bool winner_shown = false;
  /// The winner handed to the end (0, 1 or 2), -1 while the duel runs.
  int final_winner = -1;
  std::string used_deck_name;
  /// The reason `setup` refused the decks ("" when it took them).
  std::string setup_error;
  /// Phases of the start step reached ("setup", "dealt", "running", "over").
  std::string stage_reached;
  Event end_turn_event;

  // ---- widgets ----
  std::array<Label*, 2> name_labels{};
  /// Each side's name badge chip (null without a badge) and the row its plate takes.
  std::array<Control*, 2> name_chips{};
  std::array<QRectF, 2> name_rows{};
  std::array<Portrait*, 2> portraits{};
  Control* left_panel = nullptr;
  Control* right_panel = nullptr;
  CardView* preview = nullptr;
  CardBack* preview_back = nullptr;
  Label* preview_type = nullptr;
  Label* preview_text = nullptr;
  Label* status = nullptr;
  Label* turn_pill = nullptr;
  /// The pill's box (gold on the human's turn, red on the rival's).
  Control* turn_pill_box = nullptr;
  std::vector<std::pair<int, Control*>> phase_chips;
  Label* phase_title = nullptr;
  Label* phase_help = nullptr;
  Label* facts = nullptr;
  std::vector<DuelSlot*> zone_slots;
  std::array<MatLive*, 2> mats{};
  AuraLayer* aura = nullptr;
  /// The emote layer (button, wheel, bubbles, the rival's lines).
  DuelEmotes* emotes = nullptr;
  Control* zoom_ov = nullptr;
  CardRef selected = NO_CARD;

  // ---- the start step and the duel ----
  /// The whole start step; returns when the duel is over.
  Task<void> start_duel();
  /// Side 0's turn controller: waits for the end-turn signal.
  Task<void> _human_turn(DuelState& d);
  /// Runs one action of the human (busy guard; a refusal plays "deny" and toasts, except
  /// the silent "Cancelado").
  Task<void> _run(std::function<Task<std::string>()> action);
  /// The boss-phase announcement.
  Task<void> _boss_phase_fx(const FxEvent& e);
  /// The music intensity 0..3.
  int _music_level() const;
  void _update_music();
  /// The end: makes an undecided duel a draw once, then hands the winner on.
  Task<void> _on_duel_over(int winner);
  /// The versus intro's place in the start step; it returns at once until the intro exists.
  Task<void> _play_intro();
  /// The text of the first-player banner.
  std::string first_banner() const;

  // ---- board (duel_screen_board.cpp) ----
  Task<void> _sync_board();
  void _update_piles();
  void _update_slots();
  void _refresh_stat_texts();
  std::vector<QRectF> _aura_rects(int side = 0) const;
  std::pair<std::string, Color> _stat_for(const DuelCard& c) const;
  DuelCardNode* _make_node(const DuelCard& c);
  QPointF _arrival_pos(const DuelCard& c) const;
  /// The place, size, face and turn a visible card should take.
  struct Target {
    QPointF pos;
    QSizeF size;
    bool face = true;
    double rot = 0;
    int hand_index = -1;
  };
  Target _target_for(const DuelCard& c, int hand_index, int hand_count) const;
  static bool _is_visible_zone(int zone);
  /// Opens the card zoom for the previewed card (when it is known to the human).
  void _zoom_card();
  void _close_zoom();
  /// The pile a leaving card goes to.
  static std::string pile_kind_of(int zone);
  /// Counts as an open modal for the board's focus rule (tests set it; DuelModal keeps `_modal`).
  bool modal_open = false;

  // ---- the human's controls (DuelModal, DuelInput, DuelTurnControls) ----
  QPointer<Control> _modal;
  int _modal_index = -1;
  CardRef _modal_card = NO_CARD;
  bool _modal_cancel_ok = false;
  /// Grows with every modal opened or replaced; an operation holding an older one was replaced.
  int _modal_token = 0;
  Event _modal_done;
  ChooserRequest _pick_req;
  std::vector<CardRef> _pick_sel, _pick_result;
  Event _pick_finished;
  Control* menu_box = nullptr;
  Label* menu_title = nullptr;
  BoxContainer* menu_rows = nullptr;
  Control* pick_box = nullptr;
  Label* pick_prompt = nullptr;
  Button* btn_confirm = nullptr;
  Button* btn_cancel = nullptr;
  Control* phase_box = nullptr;
  Button* btn_phase = nullptr;
  Button* btn_end = nullptr;
  /// "PAUSA / RENDIRSE" at the foot of the right column: opens the pause menu.
  Button* btn_pause = nullptr;
  /// The human may act: their turn, not busy, no winner, no pick, no modal.
  bool may_act() const;
  /// Keeps a task started by an input (an action, a menu) alive until it ends.
  void spawn(Task<void> t);
  bool unhandled_input(const InputEvent& ev) override;

  // ---- widgets and texts (duel_screen_ui.cpp) ----
  void _build_ui();
  void _make_fx_layer();
  /// Fits each side's name into its row beside the badge chip (after a name or text size changes).
  void _place_names();
  void _update_status();
  /// The turn player the status panel shows (before the first turn: the side going first).
  int shown_turn_player() const;
  /// The phase the status panel shows: the state's, or the Draw Phase while a turn starts.
  int shown_phase() const;
  /// The turn of the last phase change the presentation was told of.
  int _phase_turn = 0;
  void _show_preview(CardRef c);
  void _on_node_hovered(DuelCardNode* n);
  /// "ATK 1800" / "DEF 1000" with the change from the printed value, for the zoom and panel.
  std::string _stat_text(const DuelCard& c, bool atk) const;
  /// The value alone, or "%d (%s%d)" with its signed difference from the printed value.
  static std::string stat_text(int now, int printed);
  /// A face-up monster in a monster zone (its figures come from the engine).
  bool _is_live(const DuelCard& c) const;
  /// The lift of a hovered or focused card of the human's hand.
  static constexpr double HAND_LIFT = 22;
  std::string _sleeve_of(int side) const;

  void draw(Canvas& c) override;
  bool input(const InputEvent& ev) override;

 protected:
  void ready() override;
  void exiting() override;

 private:
  Task<void> _deal_and_run();
  void _install_controllers();
  void _apply_lp_and_bonuses();
  Task<void> _start_main();
  /// Paints the backdrop into a picture (it changes only with the mats and the language).
  void _paint_backdrop(Canvas& c, const std::string& mine, const std::string& theirs, bool live0,
                       bool live1);
  QImage _backdrop;
  std::string _backdrop_key;
  std::vector<std::unique_ptr<Task<void>>> _jobs;
  /// Right presses reach the controls through a stage observer (widgets stop pointer events).
  class Stage* _rc_stage = nullptr;
  int _rc_observer = -1;

 public:
  /// The chip under the pointer (-1 none) and whether the left button went down on it.
  int _chip_hover = -1;
  bool _chip_held = false;

 private:
  std::unique_ptr<Task<void>> _main;  // held last: destroyed before the duel it runs
};
