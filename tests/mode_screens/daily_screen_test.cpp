// The daily challenge screen: the calendar strip's boxes and day numbers (UTC) as a table and
// its gold in pixels; the streak with its warning and the reward line; a won day's repeat
// button and record; daily_after emptied on entry; the rival built for the current day even
// when the day changed while the screen stayed open; a refused deck; and the gallery.
#include <QImage>
#include <QPainter>

#include "core/achievements.h"
#include "engine/base/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "kit/toast.h"
#include "modes/daily.h"
#include "tests/mode_screens/mode_screens_kit.h"

namespace {

using Strings = std::vector<std::string>;

// Matches a whole line, not a part of one; the check for the promised streak searches inside its
// string instead.
bool has(const Strings& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// Days since 1 January 1970: 56 years of 365 days plus 14 leap days.
constexpr int64_t JAN_1_2026 = 20454;

TEST(DailyTables, CalendarBoxes) {
  // Fourteen boxes end at today, so a day's index is 13 minus its age: the wins 13 and 2 days back
  // land at 0 and 11. Boxes 31 wide with gaps of 6 fill the width exactly, 14 × 31 + 13 × 6 = 512.
  const auto boxes = DailyScreen::Cal::boxes(JAN_1_2026, 512, {JAN_1_2026 - 13, JAN_1_2026 - 2});
  ASSERT_EQ(boxes.size(), 14u);
  EXPECT_EQ(boxes[0].day, JAN_1_2026 - 13);
  EXPECT_EQ(boxes[13].day, JAN_1_2026);
  EXPECT_EQ(boxes[0].rect, QRectF(0, 0, 31, 34));
  EXPECT_EQ(boxes[1].rect, QRectF(37, 0, 31, 34));
  EXPECT_EQ(boxes[13].rect.right(), 512);
  for (size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(boxes[i].won, i == 0 || i == 11) << i;
    EXPECT_EQ(boxes[i].today, i == 13) << i;
  }
  // The month days run across the year's end: 19 December 2025 … 1 January 2026.
  EXPECT_EQ(boxes[0].month_day, 19);
  EXPECT_EQ(boxes[12].month_day, 31);
  EXPECT_EQ(boxes[13].month_day, 1);
  EXPECT_EQ(DailyScreen::Cal::month_day(0), 1);
  EXPECT_EQ(DailyScreen::Cal::month_day(31), 1);
}

TEST(DailyTables, CalendarGoldInPixels) {
  ui_test_app();
  DailyScreen::Cal cal(JAN_1_2026, {JAN_1_2026 - 1});
  cal.set_rect(QRectF(0, 0, 512, 56));
  QImage img(512, 56, QImage::Format_RGBA8888);
  img.fill(Qt::black);
  QPainter p(&img);
  Canvas c(p);
  cal.draw(c);
  p.end();
  const auto boxes = DailyScreen::Cal::boxes(JAN_1_2026, 512, {JAN_1_2026 - 1});
  // Yesterday's box starts at 12 × 37 = 444, and the sample is taken 4 pixels inside its left
  // edge.
  const QColor won = img.pixelColor(boxes[12].rect.left() + 4, 5);
  EXPECT_EQ(won, QColor(0xd4, 0xaf, 0x37));
  const QColor dark = img.pixelColor(boxes[5].rect.left() + 4, 5);
  EXPECT_LT(dark.red(), 40);
  const QColor today = img.pixelColor(boxes[13].rect.left(), 17);
  EXPECT_EQ(today, QColor(0xf3, 0xda, 0x85)) << "today's light border";
}

class DailyTest : public OneModeTest<DailyScreen> {
 protected:
  // Writes a run of n days in a row, newest first, ending today or yesterday. A streak of 4 not
  // won today stores today - 1 down to today - 4, and the "today" entry is then left as it was.
  void streak_of(int n, bool won_today) {
    Record& d = Daily::data();
    const int64_t today = Daily::today();
    d["streak"] = n;
    d["best"] = n;
    d["last_win"] = won_today ? today : today - 1;
    Record done = Record::array();
    for (int i = 0; i < n; ++i) done.push_back(today - (won_today ? 0 : 1) - i);
    d["done"] = done;
    if (won_today) d["today"] = {{"day", today}, {"tries", 1}, {"won", true}};
    game->save_profile();
  }
};

TEST_F(DailyTest, StreakWarningRewardAndWonDay) {
  // A run that ends yesterday is still alive but needs a win today, which is what brings up the
  // warning and the promised 5.
  streak_of(4, false);
  game->daily_after = {{"won", true}};
  DailyScreen* s = open_screen();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(game->daily_after.empty()) << "emptied on entry";
  EXPECT_EQ(stage->focused(), s->challenge_button());
  const Strings left = s->left_texts();
  EXPECT_TRUE(has(left, "4"));
  EXPECT_TRUE(has(left, "¡Gana hoy para mantener la racha!"));
  const Strings right = s->right_texts();
  const std::string reward = DailyScreen::reward_line(Daily::today());
  EXPECT_NE(reward.find("Racha → 5"), std::string::npos) << reward;
  EXPECT_TRUE(has(right, reward));
  EXPECT_EQ(s->challenge_button()->text(), "ACEPTAR EL RETO");
  grab("daily_not_won.png");
  streak_of(5, true);
  s = open_screen();
  EXPECT_FALSE(has(s->left_texts(), "¡Gana hoy para mantener la racha!"));
  EXPECT_EQ(s->challenge_button()->text(), "REPETIR (SIN PREMIO)");
  EXPECT_TRUE(has(s->right_texts(), "Intentos hoy: 1"));
  grab("daily_won.png");
  s->press_challenge();
  EXPECT_EQ(sounds(), Strings{"accept"});
  // The -1 arguments keep a missing field from passing as a stored 0. A repeat pays nothing for a
  // win but still 15 for a loss.
  EXPECT_EQ(get_int(game->scene_request().opponent, "reward_win", -1, -1, 99999), 0);
  EXPECT_EQ(get_int(game->scene_request().opponent, "reward_lose", -1, -1, 99999), 15);
  frames(60);
  EXPECT_EQ(scene(), "duel");
}

TEST_F(DailyTest, RivalIsBuiltForTheCurrentDay) {
  DailyScreen* s = open_screen();
  ASSERT_NE(s, nullptr);
  const Record built_day = Daily::rival(Daily::today());
  // Exactly one day later in milliseconds, from noon to noon. The screen stays open, so a rival
  // kept from when it opened would fail the comparison below.
  Clock::set_fake_fixed(NOON_MS + 86400000);
  const Record next_day = Daily::rival(Daily::today());
  s->press_challenge();
  EXPECT_EQ(game->scene_request().opponent, next_day);
  EXPECT_GT(get_int(game->scene_request().opponent, "daily", 0, 0, 1 << 30), 0);
  // If both days gave equal records, the match above couldn't tell which day was used, so the run
  // reports a skip instead of a pass.
  if (built_day == next_day) GTEST_SKIP() << "two days with the same record";
}

TEST_F(DailyTest, UnusableDeckDenies) {
  game->decks.clear();
  DailyScreen* s = open_screen();
  s->press_challenge();
  EXPECT_EQ(sounds(), Strings{"deny"});
  EXPECT_EQ(s->toast()->text(), ::tr("No tienes ningún mazo."));
  EXPECT_EQ(scene(), DailyScreen::SCENE);
}

}  // namespace
