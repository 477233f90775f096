#pragma once
// DuelResultPanel: the full-screen result of an offline duel above every duel widget. It
// dims the board (black, alpha 0.78) and centres one column: the title by the winner
// ("¡VICTORIA!", "DERROTA", "EMPATE"), the reason, the DP line (counting up from 0 after a
// short delay when motion is on, the total already final), wins and losses, the mode's
// summary line and the buttons, each reporting its code through `on_button`.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/record.h"
#include "engine/ui/control.h"

class Button;
class Label;

class DuelResultPanel : public Control {
  Q_OBJECT
 public:
  static constexpr double DIM = 0.78;
  static constexpr double COUNT_DELAY = 0.7, COUNT_TIME = 0.9;
  static constexpr int ROW_GAP = 14;
  /// Buttons are at least this wide; wrapped summary lines (league and expedition need
  /// 640 px at least) take one width.
  static constexpr double BUTTON_WIDTH = 360, LINE_WIDTH = 900;

  struct Content {
    int winner = 0;
    std::string reason;
    int reward = 0;
    int64_t total = 0;
    int64_t wins = 0, losses = 0;
    std::string mode;  // "" for a free duel
    std::string line;
    std::vector<std::pair<std::string, int>> buttons;
  };

  DuelResultPanel(const Content& content, Node* parent = nullptr);
  /// Called with a button's code.
  std::function<void(int)> on_button;
  /// Gives the first button the keyboard focus.
  void focus_first();
  /// The summary line of a mode from the results by mode ("" when it has none).
  static std::string line_for(const std::string& mode, const Record& results);
  /// "+%d DP     (total: %d DP)" in the current language with the total filled in and
  /// the reward left as "%d".
  static std::string reward_format(int64_t total);

  Label* title = nullptr;
  Label* reason = nullptr;
  Label* reward_line = nullptr;
  Label* record_line = nullptr;
  Label* mode_line = nullptr;
  std::vector<Button*> buttons;

 private:
  void _build(const Content& c);
};
