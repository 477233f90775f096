#pragma once
// DailyScreen: the scene "reto", today's daily challenge. The left panel holds the streak
// (with its warning while today is not won yet), the 14-day strip `Cal` and the milestones;
// the right panel the date, the twist, the rival, the reward or done line and today's tries,
// with the challenge button. Entering empties daily_after (the end-of-duel screen already
// showed it). The challenge button checks the deck, then builds the rival record anew for
// the current day (an empty one only plays "deny") and changes to the duel with it in the
// scene request. Built once on entry.
#include <string>
#include <vector>

#include "engine/base/record.h"
#include "mode_screens/mode_screen.h"
#include "kit/ui_style.h"

class DailyScreen : public ModeScreen {
  Q_OBJECT
 public:
  static constexpr const char* SCENE = "reto";
  static constexpr Color WARNING = Color::hex(0xe07a5f);

  /// The calendar strip: 14 day boxes ending with today, won days gold, today's border light,
  /// the day of the month (UTC) under each box and a tick on won days.
  class Cal : public Control {
   public:
    static constexpr int DAYS = 14, GAP = 6, BOX_H = 34;
    static constexpr Color WON = UI::GOLD, DARK = Color(0.12f, 0.1f, 0.24f),
                           TODAY_BORDER = UI::GOLD_LIGHT, BORDER = Color(0.35f, 0.28f, 0.55f),
                           NUMBER = UI::TEXT_DIM, TICK = Color::hex(0x1c1638);
    struct Box {
      int64_t day;
      QRectF rect;
      bool won, today;
      int month_day;
    };
    /// The boxes of a strip `width` wide ending with day `today`; `won` says whether a day
    /// was won.
    static std::vector<Box> boxes(int64_t today, double width, const std::vector<int64_t>& won);
    /// The day of the month of a day number, read in UTC.
    static int month_day(int64_t day);

    explicit Cal(int64_t today, std::vector<int64_t> won, Node* parent = nullptr);
    void draw(Canvas& c) override;

   private:
    int64_t _today;
    std::vector<int64_t> _won;
  };

  /// A milestone line: "✓ " or "· ", "%d días", ":  +%d DP", the cosmetic's name.
  static std::string milestone_line(const Record& row);
  /// The reward or done line of a day.
  static std::string reward_line(int64_t day);

  explicit DailyScreen(Node* parent = nullptr);

  /// Presses the challenge button.
  void press_challenge();
  Button* challenge_button() const { return _challenge; }
  Cal* calendar() const { return _cal; }

 protected:
  void build() override;
  Control* refocus_target() override;

 private:
  void _left(BoxContainer* content);
  void _right(BoxContainer* content);

  Button* _challenge = nullptr;
  Cal* _cal = nullptr;
};
