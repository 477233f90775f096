// The title screen on virtual time: the press rules, the routing with a scripted account, the
// gold ramp and the shine band in pixels, and its gallery pictures.
#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "menus/title_dust.h"
#include "menus/title_emblem.h"
#include "menus/title_gold.h"
#include "render/menu_background.h"
#include "tests/menus/hub_test_kit.h"
#include "tests/engine/ui/image_compare.h"

namespace {

class TitleTest : public HubTest {};

TEST(TitleRules, OnlyAFreshEnterKeypadEnterOrLeftClickStarts) {
  struct Case {
    InputEvent ev;
    bool starts;
  };
  const QPointF p(100, 100);
  const Case cases[] = {
      {InputEvent::key_event(Qt::Key_Return, true), true},
      {InputEvent::key_event(Qt::Key_Enter | InputEvent::KEYPAD, true), true},
      {InputEvent::key_event(Qt::Key_Return, true, "", Qt::NoModifier, true), false},
      {InputEvent::key_event(Qt::Key_Return, false), false},
      {InputEvent::key_event(Qt::Key_Space, true), false},
      {InputEvent::key_event(Qt::Key_Escape, true), false},
      {InputEvent::mouse_button(p, Qt::LeftButton, true), true},
      {InputEvent::mouse_button(p, Qt::LeftButton, false), false},
      {InputEvent::mouse_button(p, Qt::RightButton, true), false},
      {InputEvent::mouse_motion(p), false},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(TitleScreen::is_start_press(cases[i].ev), cases[i].starts) << i;
  EXPECT_EQ(TitleScreen::next_scene(true, false), "login_screen");
  EXPECT_EQ(TitleScreen::next_scene(true, true), "main_menu");
  EXPECT_EQ(TitleScreen::next_scene(false, false), "main_menu");
}

TEST_F(TitleTest, BuildsItsLayersAndStartsOnceOnAFreshEnter) {
  go(Game::TITLE);
  auto* t = screen<TitleScreen>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->backdrop()->slot(), "bg_title");
  EXPECT_EQ(t->emblem()->name(), "emblema_titulo");
  ASSERT_NE(t->title_label(), nullptr) << "no logo: the two text lines";
  EXPECT_EQ(t->logo(), nullptr);
  EXPECT_EQ(t->dust()->motes().size(), 46u);
  EXPECT_GT(t->dust()->z(), t->content()->z()) << "the motes pass in front";
  // Pre-run: motes already stand over the whole height.
  double top = 1e9;
  for (const auto& m : t->dust()->motes()) top = std::min(top, TitleDust::position(m).y());
  EXPECT_LT(top, 500);
  sounds();
  repeat_key(Qt::Key_Return);
  EXPECT_FALSE(t->started());
  click(QPointF(640, 360), Qt::RightButton);
  EXPECT_FALSE(t->started());
  frames();
  ASSERT_NE(t->quit_question(), nullptr) << "a right click is the back command: it asks";
  key(Qt::Key_Return);  // "CANCELAR"
  EXPECT_EQ(t->quit_question(), nullptr);
  EXPECT_FALSE(t->started());
  sounds();
  key(Qt::Key_Return);
  EXPECT_TRUE(t->started());
  key(Qt::Key_Return);
  const auto played = sounds();
  EXPECT_EQ(std::count(played.begin(), played.end(), "start"), 1);
  frames(60);
  EXPECT_EQ(stage->current_screen_name(), "main_menu");
}

TEST_F(TitleTest, ARequiredAccountLeadsToSignInUntilVerified) {
  account.is_required = true;
  go(Game::TITLE);
  click(QPointF(640, 360));
  frames(60);
  EXPECT_EQ(stage->current_screen_name(), "login_screen");
  account.is_verified = true;
  go(Game::TITLE);
  key(Qt::Key_Enter | InputEvent::KEYPAD);
  frames(60);
  EXPECT_EQ(stage->current_screen_name(), "main_menu");
}

TEST_F(TitleTest, APictureInTheLogoSlotReplacesBothTextLines) {
  QImage logo(720, 220, QImage::Format_ARGB32);
  logo.fill(QColor(200, 40, 40));
  ASSERT_EQ(CustomImg::save(TitleScreen::LOGO_SLOT, logo), "");
  CustomImg::invalidate();
  go(Game::TITLE);
  auto* t = screen<TitleScreen>();
  ASSERT_NE(t, nullptr);
  ASSERT_NE(t->logo(), nullptr);
  EXPECT_EQ(t->title_label(), nullptr);
  EXPECT_EQ(t->top_line(), nullptr);
  seconds(1.5);
  grab("title_logo");
}

TEST_F(TitleTest, CancelTwiceQuitsThroughTheHook) {
  go(Game::TITLE);
  key(Qt::Key_Escape);
  EXPECT_EQ(quits, 0);
  key(Qt::Key_Escape);
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(stage->current_screen_name(), "title");
}

TEST_F(TitleTest, TheIntroPlaysWithReducedMotionToo) {
  game->settings.values["reduce_motion"] = true;
  Access::set_state(1.0, true);
  go(Game::TITLE);
  auto* t = screen<TitleScreen>();
  ASSERT_NE(t, nullptr);
  // Entering took 60 frames (1 s); the prompt waits 1.4 s and the emblem grows for 1.8 s.
  EXPECT_LT(t->prompt()->alpha(), 0.05f);
  EXPECT_LT(t->emblem()->scale_xy().x(), 0.999);
  seconds(2.0);
  EXPECT_NEAR(t->emblem()->scale_xy().x(), 1.0, 1e-6);
  EXPECT_GT(t->prompt()->alpha(), 0.25f);
}

// The gold body in pixels: light at the top of the glyphs, deep at the bottom, and the band
// standing at different places at two times.
QImage draw_gold(TitleGold& gold, double t) {
  gold.set_time(t);
  const QSizeF s = gold.rect().size();
  QImage img(s.toSize(), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  Canvas c(p);
  gold.draw(c);
  return img;
}

// Mean brightness of the glyph-body pixels (bright, opaque) in a band of rows.
double body_light(const QImage& img, double y0, double y1, int x0 = 0, int x1 = -1) {
  if (x1 < 0) x1 = img.width();
  double sum = 0;
  int n = 0;
  for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
    for (int x = x0; x < x1; ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c.alpha() < 250 || c.red() < 120) continue;
      sum += (c.red() + c.green() + c.blue()) / 3.0;
      ++n;
    }
  return n ? sum / n : -1;
}

TEST_F(TitleTest, TheRampIsLighterAtTheTopAndTheBandMoves) {
  TitleGold gold("ORVANDE", 112);
  gold.set_rect(QRectF(QPointF(0, 0), gold.custom_minimum_size()));
  const TitleGold::Shine s = gold.current();
  const double h = s.y_bot - s.y_top;
  // At a time when the band is off the glyphs (before the first letter).
  double off_time = 0;
  EXPECT_LT(TitleGold::shine(gold.rect().width(), gold.rect().height(), off_time).shine_x, 0);
  const QImage img = draw_gold(gold, off_time);
  const double top = body_light(img, s.y_top + 0.05 * h, s.y_top + 0.25 * h);
  const double bottom = body_light(img, s.y_bot - 0.25 * h, s.y_bot - 0.05 * h);
  ASSERT_GT(top, 0);
  ASSERT_GT(bottom, 0);
  EXPECT_GT(top, bottom + 40) << "light gold at the top, deep gold at the bottom";
  // The outline keeps its dark colour: the ring around the glyphs is dark.
  EXPECT_EQ(TitleGold::ramp(0).r, TitleGold::TOP.r);
  EXPECT_EQ(TitleGold::ramp(1).g, TitleGold::BOTTOM.g);
  // The band: at two times it brightens different columns of the middle rows.
  const double w = gold.rect().width();
  const double t1 =
      (0.3 * w + 0.3 * w) / (1.6 * w * 1.2) / TitleGold::SHINE_RATE;  // centre near x = 0.3 w
  const double t2 =
      (0.3 * w + 0.7 * w) / (1.6 * w * 1.2) / TitleGold::SHINE_RATE;  // near x = 0.7 w
  const QImage a = draw_gold(gold, t1), b = draw_gold(gold, t2);
  const int left0 = static_cast<int>(0.2 * w), left1 = static_cast<int>(0.4 * w);
  const int right0 = static_cast<int>(0.6 * w), right1 = static_cast<int>(0.8 * w);
  const double mid0 = s.y_top + 0.4 * h, mid1 = s.y_top + 0.6 * h;
  EXPECT_GT(body_light(a, mid0, mid1, left0, left1), body_light(b, mid0, mid1, left0, left1) + 10);
  EXPECT_GT(body_light(b, mid0, mid1, right0, right1),
            body_light(a, mid0, mid1, right0, right1) + 10);
  const std::string dir =
      Files::join(Files::env("ORVANDE_BUILD_DIR", user_path()), "gallery/menus");
  Files::make_dirs(dir);
  a.save(QString::fromStdString(Files::join(dir, "title_gold_t1.png")));
  b.save(QString::fromStdString(Files::join(dir, "title_gold_t2.png")));
}


// The title's name drawn under a transform and a modulate, through its kept still picture or
// straight (on a painter a hair short of opaque, which the picture never serves).
QImage draw_gold_at(TitleGold& gold, const QTransform& xf, Color mod, bool straight) {
  const QRectF box = xf.mapRect(gold.rect());
  QImage img(static_cast<int>(box.right() + 20), static_cast<int>(box.bottom() + 20),
             QImage::Format_ARGB32_Premultiplied);
  img.fill(QColor(20, 14, 40));
  QPainter p(&img);
  p.setTransform(xf);
  if (straight) p.setOpacity(0.99999);
  Canvas c(p, mod);
  gold.draw(c);
  p.end();
  return img;
}

// The shadow, outline and ramp are kept as one picture per transform, size and colour, and
// each frame fills only the band through the body's coverage: at every case it looks as the
// name drawn straight, and the picture is drawn again exactly when its key changes.
TEST_F(TitleTest, TheKeptNameLooksAsDrawnStraightAndIsRedrawnOnlyForANewKey) {
  TitleGold gold("ORVANDE", 112);
  gold.set_rect(QRectF(QPointF(0, 0), gold.custom_minimum_size()));
  const double w = gold.rect().width();
  const double mid = (0.3 * w + 0.5 * w) / (1.6 * w * 1.2) / TitleGold::SHINE_RATE;
  struct Case {
    QTransform xf;
    Color mod;
    double t;
    bool redraws;  // a new key for the still picture
  };
  const Case cases[] = {
      {QTransform(), Color::white(), 0, true},
      {QTransform(), Color::white(), mid, false},  // only the band moved
      {QTransform::fromTranslate(30, 12), Color::white(), mid, false},  // whole pixels: reused
      {QTransform::fromTranslate(30.5, 12.25), Color::white(), 0.7 * mid, true},
      {QTransform::fromScale(1.5, 1.5) * QTransform::fromTranslate(4, 6), Color::white(), mid, true},
      {QTransform::fromScale(1.5, 1.5) * QTransform::fromTranslate(4, 6), Color(0.6f, 0.8f, 1.0f), mid, true},
      {QTransform::fromScale(0.75, 0.75), Color::white(), 1.3 * mid, true},
      {QTransform::fromScale(0.75, 0.75), Color::white(), 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.xf.m11() << " at " << k.xf.dx() << "," << k.xf.dy() << " t " << k.t);
    gold.set_time(k.t);
    const int before = gold.still_renders();
    const QImage kept = draw_gold_at(gold, k.xf, k.mod, false);
    EXPECT_EQ(gold.still_renders(), before + (k.redraws ? 1 : 0));
    EXPECT_LE(max_channel_difference(kept, draw_gold_at(gold, k.xf, k.mod, true)), 2);
  }
}

TEST_F(TitleTest, ShineCrossesOncePerPeriodAndScalesWithTheTitle) {
  const TitleGold::Shine a = TitleGold::shine(600, 130, 0);
  const TitleGold::Shine b = TitleGold::shine(600, 130, 1 / TitleGold::SHINE_RATE);
  EXPECT_NEAR(a.shine_x, b.shine_x, 1e-6);
  EXPECT_NEAR(a.y_top, 0.18 * 130, 1e-9);
  EXPECT_NEAR(a.y_bot, 130 - 0.4 * 0.18 * 130, 1e-9);
  EXPECT_LT(TitleGold::shine(600, 130, 1).shine_x, TitleGold::shine(600, 130, 2).shine_x);
}

TEST_F(TitleTest, Gallery) {
  go(Game::TITLE);
  seconds(2.5);
  grab("title");
}

}  // namespace
