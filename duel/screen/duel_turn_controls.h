#pragma once
// DuelTurnControls: the human's turn controls on the duel screen, as static operations: the
// phase box with its phase and end-turn buttons, the pick box, the action menu box, the
// phase chips (forward only, from the Battle Phase on), the facts lines, the end-turn
// question in Main Phase 1 and the screen's unhandled input (phase and end keys, long press
// zoom, cancel and right click by what is open, the pause menu last).
#include <QRectF>
#include <string>

#include "engine/base/task.h"

class DuelScreen;
struct InputEvent;

class DuelTurnControls {
 public:
  /// Builds the phase box, the pick box and the menu box on the screen.
  static void build(DuelScreen& s);
  /// The turn pill's text and box for side 0 or 1 (-1: the duel is over, text kept).
  static void style_pill(DuelScreen& s, int side);
  /// Sizes the open pick box or action menu to its content, its foot kept where it rests,
  /// so a tall content grows upward and never runs off the screen; the menu tells the log
  /// where it covers it (`DuelLog::set_cover`), so no log row shows cut by its edge. The
  /// menu rests above the emote and pause buttons, which stay uncovered.
  static void fit_pick_box(DuelScreen& s);
  static void fit_menu_box(DuelScreen& s);
  /// Tells the log the top of the open menu or pick box (none when both are closed).
  static void cover_log(DuelScreen& s);
  /// Where a box resting in `nominal` goes for content of height `need`: at least as tall as
  /// it rests, its foot kept, its top no higher than the screen's margin.
  static QRectF fitted(const QRectF& nominal, double need);
  /// Refreshes the controls after the status panel (visibility, texts, marks).
  static void update(DuelScreen& s);
  /// "%s   [%s]" with the bound key, or the text alone on the touch layout.
  static std::string key_label(const std::string& text, const std::string& action);
  /// Side 0's monsters that could still attack (0 on turn 1).
  static int attackers_count(const DuelScreen& s);
  static std::string facts_text(const DuelScreen& s, bool mine);
  /// The end-turn question's text for a number of monsters.
  static std::string end_question(int n);
  static void on_phase_pressed(DuelScreen& s);
  static void on_chip_pressed(DuelScreen& s, int phase);
  /// Ends the turn, asking first in Main Phase 1 while monsters could still attack.
  static Task<void> on_end_pressed(DuelScreen& s);
  /// True when a chip of the phase may be pressed now (forward, from the Battle Phase on).
  static bool chip_clickable(const DuelScreen& s, int phase);
  /// Styles the chips by phase (past, current, later), hover and press; sets their pointer.
  static void style_chips(DuelScreen& s);
  /// Pointer events over the chips (hover, press, release); true when consumed.
  static bool chip_pointer(DuelScreen& s, const InputEvent& ev);
  /// The screen's unhandled input; true when consumed.
  static bool unhandled_input(DuelScreen& s, const InputEvent& ev);
};
