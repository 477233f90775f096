#pragma once
// OnlineResultPanel: the full-screen result of an online duel above every duel widget. It
// dims the board and centres an online card panel in the result's accent: the banner with
// the reason, both duelists (the loser's portrait tinted), the rating row (the rank badge,
// the signed change with a true minus sign dropping in, the tier progress and the points to
// the next tier), or the friendly chip, or nothing without a verdict; the online record
// chip and the buttons (two to a row), each reporting its code through `on_button`. Names
// and badges the rival sent are shown as plain text and cleaned records; each name shrinks
// (and at last is cut) to its block, so both blocks keep one width and the VS its middle.
// The card is centred above a notice band at the bottom of the screen: on the duel screen the
// screen's toast is lifted above the panel into that band while the panel lives, so the
// notices (a report sent, a rematch offered, the server's) show over the dim and cover none
// of the panel.
#include <QPointer>
#include <QRectF>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/record.h"
#include "engine/ui/color.h"
#include "duel/presentation/duel_depth.h"
#include "duel/screen/duel_end.h"
#include "engine/ui/control.h"
#include "kit/ui_style.h"

class Button;
class Label;
class PanelContainer;
class RankBadge;

class OnlineResultPanel : public Control {
  Q_OBJECT
 public:
  static constexpr int Z_PANEL = DuelDepth::RESULT;
  static constexpr double MIN_WIDTH = 820;
  static constexpr int ROW_GAP = 9;
  static constexpr double REASON_WIDTH = 700;
  static constexpr int REMATCH = DuelEnd::ONLINE_REMATCH, ANOTHER = DuelEnd::ONLINE_LOBBY,
                       REPORT = DuelEnd::ONLINE_REPORT, MENU = DuelEnd::MENU;
  /// Width of each duelist block, and the notice band's height at the screen's bottom.
  static constexpr double BLOCK_W = 330, NOTICE_BAND = 48, BUTTON_W = 370;
  static constexpr Color WIN = Color::hex(0xf1c94a), LOSS = Color::hex(0xe0605a),
                         DRAW = UI::TEXT_DIM, LOSER = Color::hex(0x6a6480);

  struct Duelist {
    std::string name, slot, tag;
    Record badge = Record::object();
  };
  struct Content {
    int winner = 2;
    std::string reason;
    Duelist me, rival;
    bool friendly = false;
    bool no_result = false;  // the connection was lost: titled as undecided, not a draw
    int rating = 0;  // 0: no verdict, no rating row
    int delta = 0;
    int64_t won = 0, lost = 0;
    bool connected = false;
    bool report = false;  // connected and signed in
  };

  explicit OnlineResultPanel(const Content& content, Node* parent = nullptr);
  ~OnlineResultPanel() override;
  /// Called with a button's code.
  std::function<void(int)> on_button;
  /// Gives the first enabled button the keyboard focus.
  void focus_first();
  /// The accent of a result (winner 0, 1 or 2).
  static Color accent_of(int winner);
  /// "+%d" or "−%d" (U+2212) of a change.
  static std::string signed_change(int delta);
  /// The card's rectangle on the stage.
  QRectF card_rect() const;
  /// Where notices show while the panel is up (stage coordinates, below the card).
  static QRectF notice_rect();

  Label* title = nullptr;
  Label* vs = nullptr;
  Label* record = nullptr;
  Label* change = nullptr;
  Control* friendly_chip = nullptr;
  RankBadge* badge = nullptr;
  Button* rematch = nullptr;
  std::vector<std::pair<int, Button*>> buttons;

 private:
  void _build(const Content& c);
  Control* _duelist(Control* row_parent, const Duelist& d, bool winner, bool loser);
  void _link_buttons();
  Control* _rating_row(const Content& c);
  void _lift_screen_toast();

  PanelContainer* _card = nullptr;
  QPointer<Label> _toast;  // the duel screen's toast while lifted
  QRectF _toast_rect;
  int _toast_z = 0;
};
