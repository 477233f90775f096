#pragma once
// TutorialCoach: the coached practice duel against the "Instructor". Its static operations
// serve the duel's start and end: `opponent` (the rival record the hub's practice button
// sends with its scene request to the duel: the first packaged rival, renamed, weak, no rewards, a
// main deck of its monsters only at the same size), `deck` (the starter deck the player plays,
// named "Tutorial"), `stack_hand` (TutorialHand) and `grant` (300 DP the first time the
// tutorial is completed; "tutorial_seen" either way, profile and settings saved).
// An instance is the coach overlay the duel screen adds once the board is dealt: a full-screen
// layer at depth 150 (above the duel's modals, below the result panel) that lets the pointer
// through, with a glowing panel over the right column (title, lesson, step counter,
// "SIGUIENTE"/"FINALIZAR" and "SALIR DEL TUTORIAL") and pulsing gold outlines around what the
// current step points at. Info steps wait for the next button; act steps pass by themselves,
// one per frame, when their test holds. The panel makes way while the card action menu or a
// board pick is open, since it covers them, and keeps above the phase box and the emote
// button. It ends once: the last step's button, the leave button or the end of the duel call
// `finish`, which grants and goes to the main menu.
#include <string>
#include <vector>

#include "cards/deck_data.h"
#include "duel/rules/fx_event.h"
#include "duel/screen/tutorial_steps.h"
#include "engine/base/record.h"
#include "engine/ui/control.h"

class Button;
class CardDB;
class DuelScreen;
class DuelState;
class Label;
class PanelContainer;

class TutorialCoach : public Control {
  Q_OBJECT
 public:
  static constexpr int REWARD_DP = 300;
  static constexpr const char* DECK_NAME = "Tutorial";
  static constexpr const char* STARTER_PATH = "data/starter_deck.json";
  static constexpr QPointF PANEL_POS{1022, 352};
  static constexpr double PANEL_W = 242, BODY_MIN_W = 218;
  /// The panel's lowest edge: it stays above the phase and end-turn buttons, and PANEL_GAP
  /// above the emote button.
  static constexpr double PANEL_BOTTOM = 592, PANEL_GAP = 6, PANEL_TOP = 8;

  // ---- before and after the duel ----
  /// The tutorial rival (an "Instructor" with empty decks when the opponents file has none).
  static Record opponent();
  /// A main deck's monsters only, same size: the other copies go to the monsters in turn.
  static Record monsters_only(const Record& main, const CardDB& db);
  /// The starter deck named "Tutorial" (unknown ids dropped); `fallback` renamed when the file
  /// or its main list is missing.
  static DeckData deck(const CardDB& db, const DeckData& fallback);
  /// Rearranges side 0's opening hand and deck (TutorialHand::stack).
  static void stack_hand(DuelState& d);
  /// Records the end of the tutorial; returns the DP paid (0 or REWARD_DP).
  static int grant(bool done);

  // ---- the overlay ----
  /// Makes the coach on the screen and connects the screen's event and end hooks to it.
  static TutorialCoach* attach(DuelScreen& s);
  explicit TutorialCoach(DuelScreen& s);

  /// A presentation event: "attack" (by either side) marks an attack as seen.
  void on_event(const FxEvent& e);
  /// Ends the tutorial once: grant(done), "accept", the main menu.
  void finish(bool done);
  /// Moves to the next step (never past the last), plays "move" and shows it.
  void advance();

  int step() const { return _step; }
  int step_count() const { return static_cast<int>(_steps.size()); }
  bool finished() const { return _finished; }
  bool attack_seen() const { return _attack_seen; }
  double pulse() const { return _pulse; }
  /// Sets the pulse clock (tests and galleries).
  void set_pulse(double p);
  /// The current step's outline area in screen coordinates (empty: nothing to outline).
  QRectF highlight() const;
  /// The outline opacity at the current pulse.
  double outline_alpha() const;

  PanelContainer* panel() const { return _panel; }
  Label* title_label() const { return _title; }
  Label* body_label() const { return _body; }
  Label* counter_label() const { return _counter; }
  Button* next_button() const { return _next; }
  Button* leave_button() const { return _leave; }

  void process(double dt) override;
  void draw(Canvas& c) override;

 protected:
  void ready() override;

 private:
  void _build();
  void _show();
  void _place_panel();
  void _on_next();
  QRectF _button_area(const Control* b) const;

  DuelScreen& _screen;
  const std::vector<TutorialSteps::Step>& _steps;
  int _step = 0;
  bool _finished = false;
  bool _attack_seen = false;
  double _pulse = 0;
  PanelContainer* _panel = nullptr;
  Label* _title = nullptr;
  Label* _body = nullptr;
  Label* _counter = nullptr;
  Button* _next = nullptr;
  Button* _leave = nullptr;
};
