// The missions screen and the shared mode-screen kit: stars, the countdown in its two forms
// (23:30 on a weekday, a Sunday and a Saturday), captions, the bar's pixels; on virtual time
// the focus with nothing to claim, claims that pay and rebuild (profile on disk), the bonus
// row turning ready, a refused claim's toast, cancel leaving, the modal frame's rules, and
// the gallery (states, touch layout, text scale 1.2).
#include <QImage>
#include <QPainter>

#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "kit/shell_modal.h"
#include "kit/toast.h"
#include "kit/ui_style.h"
#include "mode_screens/rival_row.h"
#include "modes/missions.h"
#include "tests/mode_screens/mode_screens_kit.h"

namespace {

// 2026-01-01 is a Thursday; 23:30 UTC on it, on Sunday the 4th and on Saturday the 3rd.
constexpr int64_t THU_2330 = 1767310200, SUN_2330 = THU_2330 + 3 * 86400,
                  SAT_2330 = THU_2330 + 2 * 86400;

TEST(ModeKitTables, StarsRoundAndClamp) {
  // The values fit skill * 5 rounded to the nearest whole and held to 1..5: 0.69 gives 3.45 and 3
  // stars, 0.7 gives 3.5 and 4, while 0.05 gives 0.25 and is raised to 1.
  const std::vector<std::pair<double, int>> cases = {{0.0, 1}, {0.05, 1}, {0.12, 1}, {0.3, 2},
                                                     {0.5, 3}, {0.69, 3}, {0.7, 4},  {0.95, 5},
                                                     {1.0, 5}, {3.0, 5},  {-1.0, 1}};
  for (const auto& [skill, n] : cases) {
    EXPECT_EQ(ModeScreen::star_count(skill), n) << skill;
    std::string want;
    for (int i = 0; i < n; ++i) want += "★";
    EXPECT_EQ(ModeScreen::stars(skill), want) << skill;
  }
  // NaN fails every ordered comparison and has no valid conversion to int, so it must end at the
  // lowest count rather than pass through the rounding.
  EXPECT_EQ(ModeScreen::star_count(std::nan("")), 1);
  EXPECT_EQ(ModeScreen::dp_text(1234), "DP  1234");
}

TEST(ModeKitTables, CountdownInBothForms) {
  struct Case {
    int64_t at, offset;
    bool weekly;
    std::string want;
  };
  // Under a day the text is hours and minutes; from a day on it is days and hours with the minutes
  // dropped. Thursday 23:30 to the end of Sunday is three days and 30 minutes, shown as 3d 00h.
  const std::vector<Case> cases = {
      {THU_2330, 0, false, "0h 30m"},
      {SUN_2330, 0, true, "0h 30m"},
      {SAT_2330, 0, true, "1d 00h"},
      {THU_2330, 0, true, "3d 00h"},
      {THU_2330 - 3600 * 11 - 60 * 29, 0, false, "11h 59m"},
      // Two hours east of UTC: 23:30 UTC is already 01:30 on the next local day (on
      // Saturday's, local Sunday: the weekly list ends with that day).
      {THU_2330, 7200, false, "22h 30m"},
      {SAT_2330, 7200, true, "22h 30m"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(
        MissionsScreen::time_left_text(MissionsScreen::seconds_left(c.at, c.offset, c.weekly)),
        c.want)
        << c.at << " " << c.offset << " " << c.weekly;
  // At midnight itself a whole new day is left, not 0.
  EXPECT_EQ(MissionsScreen::seconds_left(THU_2330 + 1800, 0, false), 86400);
}

TEST(ModeKitTables, ClaimAndBonusCaptions) {
  EXPECT_EQ(MissionsScreen::claim_caption(false, false), "EN CURSO");
  EXPECT_EQ(MissionsScreen::claim_caption(true, false), "COBRAR");
  EXPECT_EQ(MissionsScreen::claim_caption(true, true), "COBRADA");
  EXPECT_EQ(MissionsScreen::bonus_caption(false, false), "BLOQUEADO");
  EXPECT_EQ(MissionsScreen::bonus_caption(true, false), "COBRAR");
  // The claimed flag wins even when the first argument is false.
  EXPECT_EQ(MissionsScreen::bonus_caption(false, true), "COBRADO");
}

TEST(ModeKitTables, RivalRowTexts) {
  // Skill 0.45 makes 2.25, hence two stars, and the title comes from the Spanish entry.
  const Record rival = {{"name", "Brisa"},   {"title", {{"es", "La del Viento"}, {"en", "Wind"}}},
                        {"skill", 0.45},     {"lp", 6000},
                        {"reward_win", 150}, {"color", "#4aa0e0"}};
  // Qt needs an application object before fonts are used, so this comes before the row and its
  // texts.
  ui_test_app();
  RivalRow row(rival, "");
  const std::vector<std::string> want = {"Brisa", "La del Viento", "★★", "LP 6000",
                                         "Premio: +150 DP"};
  EXPECT_EQ(row.texts(), want);
  // An empty record must still give a row, with 8000 LP and a blank title.
  RivalRow bare(Record::object(), "");
  EXPECT_EQ(bare.texts()[3], "LP 8000");
  EXPECT_EQ(bare.texts()[1], "");
}

class MissionsTest : public ModeScreensTest {
 protected:
  MissionsScreen* open_missions() { return open<MissionsScreen>(MissionsScreen::SCENE); }
  /// Makes daily (or weekly) mission i done by raising its counter to its goal.
  void finish(bool weekly, int i) {
    // Refreshes first so that the entry read below belongs to the current list. The 5 on top of
    // the goal lets the tests cover progress past the goal, and bounding the goal at 1 << 20 keeps
    // the cast to int in range.
    Missions::refresh();
    const Record e = Missions::list(weekly)[i];
    const std::string stat = get_str(Missions::def(get_str(e, "id")), "stat");
    game->stat_add(stat, static_cast<int>(get_int(e, "goal", 1, 1, 1 << 20)) + 5);
  }
  // A missing button gives a marker, so the comparison fails instead of crashing.
  static std::string caption(Button* b) { return b ? b->text() : "<none>"; }
};

TEST_F(MissionsTest, NothingToClaimFocusesBack) {
  MissionsScreen* s = open_missions();
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->daily_buttons().size(), 3u);
  ASSERT_EQ(s->weekly_buttons().size(), 2u);
  for (Button* b : s->daily_buttons()) {
    EXPECT_TRUE(b->is_disabled());
    EXPECT_EQ(b->text(), "EN CURSO");
  }
  for (Button* b : s->weekly_buttons()) EXPECT_TRUE(b->is_disabled());
  EXPECT_EQ(caption(s->bonus_button()), "BLOQUEADO");
  EXPECT_TRUE(s->bonus_button()->is_disabled());
  // With no claim enabled, focus still has to land on something usable, and that is Back.
  EXPECT_EQ(stage->focused(), s->back_button());
  // Noon on a Thursday: 12 hours to midnight, 3 days 12 hours to the end of Sunday.
  EXPECT_EQ(s->daily_left(), "12h 00m");
  EXPECT_EQ(s->weekly_left(), "3d 12h");
  EXPECT_EQ(s->dp_label()->text(), ModeScreen::dp_text(game->duel_points));
}

TEST_F(MissionsTest, ClaimsPayRebuildAndReadyTheBonus) {
  // All three daily missions and the first weekly one are done, leaving the second weekly as the
  // unfinished case.
  for (int i = 0; i < 3; ++i) finish(false, i);
  finish(true, 0);
  MissionsScreen* s = open_missions();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(stage->focused(), s->daily_buttons()[0]) << "the first enabled claim takes focus";
  EXPECT_EQ(s->bars()[0]->value(), 1.0) << "progress above the goal shows a full bar";
  EXPECT_EQ(s->bars()[0]->color(), MissionsScreen::DONE_GREEN);
  // The bars run daily first, then weekly: index 4 is the second weekly mission, unfinished and so
  // still gold.
  EXPECT_EQ(s->bars()[4]->color(), UI::GOLD);
  const int64_t dp0 = game->duel_points;
  int64_t paid = 0;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(caption(s->bonus_button()), "BLOQUEADO");
    const int builds = s->builds();
    // Fetched anew in each pass, because a claim rebuilds the rows and an older pointer may no
    // longer be valid.
    Button* b = s->daily_buttons()[0 + i];
    EXPECT_EQ(b->text(), "COBRAR");
    paid += Missions::reward_dp(Missions::list(false)[i]);
    b->grab_focus();
    key(Qt::Key_Return);
    frames(2);
    // Each pass expects a single accept, so sounds() has to return just what was played since the
    // last call.
    EXPECT_EQ(sounds(), std::vector<std::string>{"accept"});
    EXPECT_EQ(s->builds(), builds + 1);
    EXPECT_EQ(caption(s->daily_buttons()[i]), "COBRADA");
    EXPECT_EQ(game->duel_points, dp0 + paid);
    const Record disk = profile_on_disk();
    EXPECT_EQ(get_int(disk, "duel_points", 0, 0, 1 << 30), dp0 + paid);
    EXPECT_TRUE(get_bool(disk["missions"]["daily"][i], "claimed", false));
  }
  EXPECT_EQ(caption(s->bonus_button()), "COBRAR");
  EXPECT_FALSE(s->bonus_button()->is_disabled());
  EXPECT_EQ(stage->focused(), s->bonus_button());
  // Index -1 stands for the bonus. Once it is paid, focus moves on to the weekly claim still open.
  s->claim(false, -1);
  frames(2);
  EXPECT_EQ(sounds(), std::vector<std::string>{"accept"});
  EXPECT_EQ(caption(s->bonus_button()), "COBRADO");
  EXPECT_EQ(game->duel_points, dp0 + paid + Missions::BONUS_DP);
  EXPECT_TRUE(get_bool(profile_on_disk()["missions"], "bonus", false));
  EXPECT_EQ(stage->focused(), s->weekly_buttons()[0]);
}

TEST_F(MissionsTest, RefusedClaimDeniesWithToastAndKeepsTheScreen) {
  MissionsScreen* s = open_missions();
  ASSERT_NE(s, nullptr);
  const int builds = s->builds();
  const int64_t dp0 = game->duel_points;
  s->claim(false, 0);
  EXPECT_EQ(sounds(), std::vector<std::string>{"deny"});
  EXPECT_EQ(s->builds(), builds);
  EXPECT_EQ(game->duel_points, dp0);
  EXPECT_FALSE(s->toast()->text().empty());
  EXPECT_EQ(s->toast()->alpha(), 1.0f);
  s->claim(false, -1);
  EXPECT_EQ(s->toast()->text(), ::tr("Cobra primero las tres misiones del día."));
  // Held 2.0 s, then faded over 0.5 s; a new toast restarts the hold.
  frames(90);
  EXPECT_EQ(s->toast()->alpha(), 1.0f);
  // From here 150 frames pass, 240 since the bonus toast. A toast is gone 170 frames after it is
  // shown, so one still visible at 240 proves the restart.
  s->show_toast("otra");
  frames(150);
  EXPECT_GT(s->toast()->alpha(), 0.0f);
  frames(20);
  EXPECT_EQ(s->toast()->alpha(), 0.0f);
}

TEST_F(MissionsTest, CancelLeavesToTheMainMenu) {
  ASSERT_NE(open_missions(), nullptr);
  key(Qt::Key_Escape);
  frames(60);
  EXPECT_EQ(sounds(), std::vector<std::string>{"back"});
  EXPECT_EQ(scene(), Game::MAIN_MENU);
}

TEST_F(MissionsTest, ModalFrameOneAtATimeFocusAndCancel) {
  // Leaves daily mission 1 as the enabled claim, which fixes where focus must return at the end.
  finish(false, 1);
  MissionsScreen* s = open_missions();
  ASSERT_NE(s, nullptr);
  auto* m = new ShellModal("PRUEBA");
  // Placed first and disabled, so that focus has to skip it.
  Button* off = m->add_button("APAGADO");
  off->set_disabled(true);
  off->set_focus_mode(Control::FocusMode::None);
  Button* on = m->add_button("ACEPTAR");
  ASSERT_TRUE(s->open_modal(m));
  frames(2);
  EXPECT_EQ(stage->focused(), on) << "the first enabled button takes focus";
  EXPECT_FALSE(s->open_modal(new ShellModal("OTRO"))) << "one modal at a time";
  EXPECT_EQ(s->modal(), m);
  grab("modal_frame.png");
  key(Qt::Key_Down);
  EXPECT_EQ(stage->focused(), on) << "arrows stay inside the modal";
  // Drops the sounds so far; the check after Escape must see the cancel alone.
  sounds();
  key(Qt::Key_Escape);
  frames(2);
  EXPECT_EQ(sounds(), std::vector<std::string>{"back"});
  EXPECT_EQ(s->modal(), nullptr);
  EXPECT_EQ(scene(), MissionsScreen::SCENE) << "cancel closed the modal only";
  EXPECT_EQ(stage->focused(), s->daily_buttons()[1]) << "closing refocuses the screen";
}

TEST(ModeKitPixels, BarFillTrackAndOutline) {
  ui_test_app();
  // Half of 200 px puts the end of the fill at x = 100, so x = 50 samples the fill and x = 150 the
  // track, both at mid height away from the outline.
  MissionsScreen::Bar bar(0.5, MissionsScreen::DONE_GREEN);
  bar.set_rect(QRectF(0, 0, 200, 12));
  QImage img(200, 12, QImage::Format_RGBA8888);
  img.fill(Qt::black);
  QPainter p(&img);
  Canvas c(p);
  bar.draw(c);
  p.end();
  const QColor fill = img.pixelColor(50, 6), track = img.pixelColor(150, 6);
  EXPECT_EQ(fill.green(), 0xd0);
  EXPECT_EQ(fill.red(), 0x5f);
  EXPECT_LT(track.green(), 40);
  EXPECT_GT(img.pixelColor(0, 6).red(), 100) << "the gold outline";
  MissionsScreen::Bar over(3.0);
  EXPECT_EQ(over.value(), 1.0);
}

TEST_F(MissionsTest, Gallery) {
  MissionsScreen* s = open_missions();
  ASSERT_NE(s, nullptr);
  grab("missions_none.png");
  finish(false, 0);
  finish(false, 2);
  finish(true, 1);
  // Opened again so that the rows are built from the raised counters.
  s = open_missions();
  grab("missions_ready.png");
  for (int i = 0; i < 3; ++i) finish(false, i);
  s = open_missions();
  s->claim(false, 0);
  s->claim(false, 1);
  s->claim(false, 2);
  grab("missions_bonus_ready.png");
  s->claim(false, -1);
  // Already claimed, so this is refused and its toast is in the picture.
  s->claim(false, 0);
  grab("missions_claimed_toast.png");
}

class MissionsLargeText : public MissionsTest {
 protected:
  void SetUp() override {
    // Has to come before the base SetUp, which brings the game up with this scale.
    text_scale = 1.2;
    MissionsTest::SetUp();
  }
};

TEST_F(MissionsLargeText, Gallery) {
  finish(false, 0);
  ASSERT_NE(open_missions(), nullptr);
  grab("missions_text_1_2.png");
}

class MissionsTouch : public MissionsTest {
 protected:
  void SetUp() override {
    // The same order holds for the touch layout.
    touch = true;
    MissionsTest::SetUp();
  }
};

TEST_F(MissionsTouch, Gallery) {
  ASSERT_NE(open_missions(), nullptr);
  grab("missions_touch.png");
}

}  // namespace

namespace {

TEST_F(MissionsTest, GalleryTextScaleAndColourFilter) {
  finish(false, 1);
  game->settings.values["text_scale"] = 1.2;
  game->settings.values["colorblind"] = 1;
  // Changing the stored values is not enough: apply() puts them into effect before the screen is
  // built. The cast needs game->access to really be an Access.
  static_cast<Access*>(game->access)->apply();
  ASSERT_NE(open_missions(), nullptr);
  grab("missions_text_1_2_filter.png");
}

}  // namespace
