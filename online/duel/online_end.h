#pragma once
// OnlineEnd: the end of an online duel, as static operations on the duel screen. `over`
// reports the result to the server, waits up to 3 s of frame time for this match's verdict,
// keeps the connection for the panel, clears the session, counts the online record unless
// the duel was friendly (the rating only when the verdict came), saves, plays the sound and
// shows the panel. An online duel pays no DP, writes no history and runs no mode record and
// no achievement check. The panel's buttons: the rematch on the same connection, another
// online duel and the menu (both close the connection), the report popup.
#include <string>
#include <vector>

#include "engine/base/task.h"

class DuelScreen;
class NetClient;
class OnlineResultPanel;

class OnlineEnd {
 public:
  static constexpr double VERDICT_WAIT = 3.0;
  static constexpr double REPORT_TOAST = 3.0;
  /// The report reasons as sent (Spanish), in menu order.
  static const std::vector<std::string>& REPORT_REASONS();

  /// The online end of a duel (winner 0, 1 or 2).
  static Task<void> over(DuelScreen& s, int winner);
  /// Builds the online result panel.
  static void show_result(DuelScreen& s, int winner);
  /// A result button's code (OnlineResultPanel's: rematch, another online duel, report, menu).
  static void on_button(DuelScreen& s, int code);
  /// Opens the report popup (nothing without a kept connection).
  static void report_menu(DuelScreen& s);
  /// The panel on the screen, or nullptr.
  static OnlineResultPanel* panel(DuelScreen& s);

  /// What the last end took from the server (tests read it).
  struct Verdict {
    bool arrived = false;
    int rating = 0, delta = 0;
    bool friendly = false;
  };
  static Verdict verdict(DuelScreen& s);

 private:
  static void _wire_rematch(DuelScreen& s, OnlineResultPanel* p, NetClient* c);
};
