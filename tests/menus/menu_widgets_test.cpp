// The drawn menu widgets by their pixels: the icons, the coin's colours, the avatar's
// fallbacks, the card illustration's geometry at its minimum size, the diamonds, the choice
// of picture and its cache, the scenes' shape budget and centring, and the boss bolts.
#include <gtest/gtest.h>

#include <QPainter>
#include <bit>
#include <set>

#include "engine/ui/canvas.h"
#include "menus/avatar.h"
#include "menus/card_art.h"
#include "menus/coin.h"
#include "menus/menu_icon.h"
#include "menus/menu_scene.h"
#include "tests/menus/options_test_kit.h"

namespace {

// Draws the widget straight onto an image with no stage around it, so the pixel coordinates in the
// tests below are the widget's own local ones. The default black background is what lit() relies
// on, since untouched pixels must count as dark.
QImage render(Control* w, QSize size, QColor bg = Qt::black) {
  QImage img(size, QImage::Format_ARGB32);
  img.fill(bg);
  QPainter p(&img);
  Canvas c(p);
  w->draw(c);
  p.end();
  return img;
}

// Counts the pixels with a grey value above 60. Black background counts as zero, so the result is
// roughly the area a light-coloured shape covers.
int lit(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) > 60;
  return n;
}

// Compares channel by channel and ignores alpha. With the default tolerance a white target accepts
// channels down to 231, which leaves room for blended edges.
bool near(QRgb px, Color c, int tol = 24) {
  const QColor q = c.to_q();
  return std::abs(qRed(px) - q.red()) <= tol && std::abs(qGreen(px) - q.green()) <= tol &&
         std::abs(qBlue(px) - q.blue()) <= tol;
}

// Gives a diagonal gradient from a to b under a half-transparent white ellipse. The image needs no
// fill first because the opaque gradient covers every pixel. At 96 x 96 the ellipse is centred at
// (48, 43.2) with a radius of about 21, so samples away from the middle see the pure gradient.
QImage picture(QColor a, QColor b, QSize s = {96, 96}) {
  QImage img(s, QImage::Format_ARGB32);
  QPainter p(&img);
  QLinearGradient g(0, 0, s.width(), s.height());
  g.setColorAt(0, a);
  g.setColorAt(1, b);
  p.fillRect(img.rect(), g);
  p.setBrush(QColor(255, 255, 255, 140));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(s.width() * 0.5, s.height() * 0.45), s.width() * 0.22, s.height() * 0.22);
  return img;
}

}  // namespace

using MenuWidgetsTest = OptionsTest;

// Distinctness is tested by collecting each rendering's raw bytes in a set: two shapes drawn alike
// would collapse into one entry and leave the set smaller than the list. The unknown kind "online"
// is added as the eighteenth, so the fallback dot must differ from the real shapes too.
TEST_F(MenuWidgetsTest, SeventeenIconShapesAllDistinctAndTheDotForOthers) {
  ASSERT_EQ(MenuIcon::KINDS().size(), 17u);
  std::set<QByteArray> seen;
  std::vector<std::string> kinds = MenuIcon::KINDS();
  kinds.push_back("online");
  for (const std::string& k : kinds) {
    MenuIcon icon(k);
    icon.set_col(Color::white());
    const QImage img = render(&icon, {28, 28});
    EXPECT_GT(lit(img), 25) << k;
    // QByteArray copies the bytes, which is needed because img is gone at the end of each pass.
    // ARGB32 rows have no padding, so the bytes compared are pixels only.
    seen.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), int(img.sizeInBytes())));
  }
  EXPECT_EQ(seen.size(), kinds.size()) << "every shape draws differently";
  MenuIcon dot("online");
  dot.set_col(Color::white());
  const QImage img = render(&dot, {28, 28});
  // The three samples bracket the dot's radius: 0 and 3 px from the centre are lit, 9 px is
  // background.
  EXPECT_TRUE(near(img.pixel(14, 14), Color::white()));
  EXPECT_TRUE(near(img.pixel(14 + 3, 14), Color::white()));
  EXPECT_TRUE(near(img.pixel(14 + 9, 14), Color::black()));
  // An unknown kind still draws, so has_shape is the way to tell a real icon from the fallback.
  EXPECT_FALSE(MenuIcon::has_shape("online"));
}

// The samples walk outwards from the centre (13, 13) of a 26 px coin: the middle, 8 px right and
// 11 px up. The ring gets a looser tolerance, 40 instead of 24. The corner pixel (1, 1) is about
// 17 px from the centre, beyond the 13 px a round coin can reach.
TEST_F(MenuWidgetsTest, CoinColoursDiamondFaceAndRing) {
  Coin coin;
  const QImage img = render(&coin, {26, 26});
  EXPECT_TRUE(near(img.pixel(13, 13), Coin::MARK)) << "diamond";
  EXPECT_TRUE(near(img.pixel(13 + 8, 13), Coin::FACE)) << "face";
  EXPECT_TRUE(near(img.pixel(13, 13 - 11), Coin::RING, 40)) << "ring";
  EXPECT_TRUE(near(img.pixel(1, 1), Color::black())) << "outside";
}

// Each stage adds a source that outranks the one before, and leaves the earlier ones in place, so
// the last check really tests precedence. A new Avatar is built for every stage. The letters cover
// leading blanks, an empty name, and a first letter that takes two bytes in UTF-8 and must be
// upper-cased whole.
TEST_F(MenuWidgetsTest, AvatarFallsBackFromPortraitToFavouriteCardToInitial) {
  Avatar none("  lucía");
  EXPECT_EQ(none.letter(), "L");
  EXPECT_EQ(Avatar("").letter(), "?");
  EXPECT_EQ(Avatar("ñandú").letter(), "Ñ");
  EXPECT_EQ(none.source(), Avatar::Source::Initial);
  QImage img = render(&none, {32, 32});
  // Sampled 10 px left of the centre, away from the initial drawn in the middle.
  EXPECT_TRUE(near(img.pixel(16 - 10, 16), Avatar::DISC)) << "the dark disc";
  EXPECT_TRUE(near(img.pixel(16, 1), Avatar::RING, 50)) << "the ring";

  game->profile_ext["fav_card"] = "30000001";
  ASSERT_EQ(ArtStore::save("30000001", ArtStore::fit(picture(Qt::red, Qt::darkRed, {480, 392}))),
            "");
  // Comes between saving and building the next Avatar, so that its lookup can meet the file just
  // written.
  ArtStore::invalidate();
  Avatar fav("lucía");
  EXPECT_EQ(fav.source(), Avatar::Source::FavouriteCard);
  img = render(&fav, {32, 32});
  EXPECT_GT(qRed(img.pixel(16 - 10, 16)), 150) << "the card's red art";

  ASSERT_EQ(CustomImg::save(game->player_slot(), picture(Qt::blue, Qt::cyan, {400, 400})), "");
  CustomImg::invalidate();
  Avatar both("lucía");
  EXPECT_EQ(both.source(), Avatar::Source::Portrait) << "the portrait wins over the card";
  img = render(&both, {32, 32});
  // Blue and cyan both have a full blue channel, so any point of the gradient passes, while the
  // red card art has no blue there.
  EXPECT_GT(qBlue(img.pixel(16 - 10, 16)), 150);
}

// ruled_lines gives each line's y and a flag for the short one. The flags are checked first, then
// the drawing itself, so the table and the painted card cannot drift apart unnoticed.
TEST_F(MenuWidgetsTest, CardAtItsMinimumSizeHasFiveRuledLinesTheThirdShort) {
  CardArt art;
  art.set_entry("online", "Online");
  EXPECT_EQ(art.card_rect().size(), QSizeF(238, 348));
  EXPECT_EQ(art.window_rect().width(), 206);
  EXPECT_EQ(art.text_box_rect().height(), 86);
  const auto lines = CardArt::ruled_lines(art.text_box_rect());
  ASSERT_EQ(lines.size(), 5u);
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].second, i == 2) << i;
  // At t = 0 the bob is 0: a point near the right end is on every line but the third.
  const QImage img = render(&art, {250, 360});
  const QRectF box = art.text_box_rect();
  // 35 px in from the box's right edge: far enough right that the short third line has already
  // ended, while the other four still cross this column.
  const int x = int(box.right() - 10 - 25);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int y = int(lines[i].first);
    // A line shows as a pixel more than 10 grey levels brighter than the one 6 px below it. For
    // the third line the same test must come out false.
    EXPECT_EQ(qGray(img.pixel(x, y)) > qGray(img.pixel(x, y + 6)) + 10, i != 2) << "line " << i;
  }
}

// With reduced motion the illustration's time stops and the card stands at rest (no bob).
TEST_F(MenuWidgetsTest, WithReducedMotionTheCardStandsAtRest) {
  // This card goes on the stage because frames() has to advance its time; a card drawn only
  // through render() would stay at the time it was given.
  auto* art = new CardArt();
  stage->root()->add_child(art);
  art->set_entry("back", "Volver");
  frames(10);
  EXPECT_GT(art->time(), 0.1) << "moving: the time runs";
  art->set_time(0.6);  // a bob of round(5 sin 0.96) = 4 px
  const QRectF box = art->text_box_rect();
  const auto lines = CardArt::ruled_lines(box);
  const int x = int(box.right() - 10 - 25);
  // Counts how many of the four long lines are found at their resting height. The third is skipped
  // because it never reaches this column, bob or not, so 4 means the card is at rest and anything
  // lower means it has moved.
  auto on_lines = [&](const QImage& img) {
    int hits = 0;
    for (size_t i = 0; i < lines.size(); ++i)
      if (i != 2) hits += qGray(img.pixel(x, int(lines[i].first))) >
                          qGray(img.pixel(x, int(lines[i].first) + 6)) + 10;
    return hits;
  };
  EXPECT_LT(on_lines(render(art, {250, 360})), 4) << "bobbing: the lines stand 4 px lower";
  // Reduced motion is switched on before any frame runs. A single frame in between would add to
  // the time and break the exact comparison with 0.6.
  Access::set_state(1.0, true);
  frames(10);
  EXPECT_TRUE(art->still());
  EXPECT_DOUBLE_EQ(art->time(), 0.6) << "the time stops";
  EXPECT_EQ(on_lines(render(art, {250, 360})), 4) << "at rest";
  // With motion back, the time must go on from 0.6 instead of starting over, which the last check
  // shows after two frames.
  Access::set_state(1.0, false);
  frames(2);
  EXPECT_FALSE(art->still());
  EXPECT_GT(art->time(), 0.6);
}

// Four samples go right from the window's centre at 13, 34, 50 and 80 px, one per diamond and one
// beyond them. The window is 206 px wide, so even the last lies inside it. No time is set, so the
// card has no bob to shift the samples.
TEST_F(MenuWidgetsTest, PatternShowsThreeDiamondsLightDarkLight) {
  CardArt art;
  art.set_entry("back", "Volver");
  art.set_accent(Color::hex(0x2e86de));
  EXPECT_EQ(art.picture(), CardArt::Picture::Pattern);
  const QImage img = render(&art, {250, 360});
  const QPointF c = art.window_rect().center();
  const int inner = qGray(img.pixel(int(c.x()) + 13, int(c.y())));
  const int middle = qGray(img.pixel(int(c.x()) + 34, int(c.y())));
  const int outer = qGray(img.pixel(int(c.x()) + 50, int(c.y())));
  const int outside = qGray(img.pixel(int(c.x()) + 80, int(c.y())));
  // The dark diamond must be darker than both neighbours by a clear margin, not just by a rounding
  // step.
  EXPECT_GT(inner, middle + 15);
  EXPECT_GT(outer, middle + 10);
  EXPECT_GT(outer, outside);
}

// Climbs the order from the bottom: "shop" has a drawn scene and "back" has none, so half a pair
// leaves them at Scene and Pattern. Completing the pair lifts "shop" to Packaged, and a saved
// player picture lifts it to Player.
TEST_F(MenuWidgetsTest, PictureOrderPlayerThenPairThenSceneThenPattern) {
  // The cache is shared by all cards. It is cleared here so that no earlier answer is reused, and
  // at the end so that the next test does not inherit this one's pictures.
  CardArt::clear_cache();
  Files::make_dirs(res_path() + "/menu_art");
  // Half a pair counts as none, and the answer is asked of the disk only once.
  ASSERT_TRUE(picture(Qt::darkBlue, Qt::black)
                  .save(QString::fromStdString(res_path() + "/menu_art/menu_shop_bg.png")));
  ASSERT_TRUE(picture(Qt::darkGreen, Qt::black)
                  .save(QString::fromStdString(res_path() + "/menu_art/menu_back_fg.png")));
  CardArt art;
  art.set_entry("shop", "Tienda");
  EXPECT_EQ(art.picture(), CardArt::Picture::Scene);
  art.set_entry("back", "Volver");
  EXPECT_EQ(art.picture(), CardArt::Picture::Pattern);
  // Both ids have been asked for by now, so switching back and asking again must not raise the
  // count.
  const int asked = CardArt::lookups();
  art.picture();
  art.set_entry("shop", "Tienda");
  art.picture();
  EXPECT_EQ(CardArt::lookups(), asked) << "answers, missing ones too, are cached";
  ASSERT_TRUE(picture(Qt::darkGreen, Qt::black)
                  .save(QString::fromStdString(res_path() + "/menu_art/menu_shop_fg.png")));
  EXPECT_EQ(art.picture(), CardArt::Picture::Scene) << "kept for the run";
  CardArt::clear_cache();
  EXPECT_EQ(art.picture(), CardArt::Picture::Packaged);
  ASSERT_EQ(CustomImg::save("menu_shop", picture(Qt::yellow, Qt::red, {436, 340})), "");
  CustomImg::invalidate();
  // The player picture shows up after CustomImg::invalidate() alone, although Packaged was the
  // last answer for this card: the pair cache must not hide a new player picture.
  EXPECT_EQ(art.picture(), CardArt::Picture::Player);
  CardArt::clear_cache();
}

// Samples ten seconds in steps of 1 ms; each of the four low bits stands for one bolt. A share of
// 0.18 is about 1800 ms per bolt, so four bolts take some 7200 and leave about 2800 empty. Even at
// the upper tolerance, 0.19 each, 2400 stay empty, above the 2000 asked for.
TEST(MenuScenes, BossBoltsNeverTwoAtOnceEachShowsAndGapsSeparateThem) {
  int shown[4] = {0, 0, 0, 0}, empty = 0;
  for (int ms = 0; ms < 10000; ++ms) {
    const int bits = MenuScene::boss_bolts(ms / 1000.0);
    // std::popcount accepts unsigned types only, hence the cast. ASSERT stops at the first bad
    // millisecond instead of reporting thousands.
    ASSERT_LE(std::popcount(unsigned(bits)), 1) << ms;
    if (!bits) ++empty;
    for (int i = 0; i < 4; ++i) shown[i] += (bits >> i) & 1;
  }
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(shown[i] / 10000.0, 0.18, 0.01) << i;
  EXPECT_GT(empty, 2000);
}

// The budget is checked at five moments because the number of shapes may change as a scene moves.
TEST_F(MenuWidgetsTest, EverySceneKeepsUnderAHundredShapesAndDiffersFromTheOthers) {
  ASSERT_EQ(MenuScene::SCENES().size(), 16u);
  const QRectF win(0, 0, 206, 170);
  std::set<QByteArray> seen;
  for (const std::string& id : MenuScene::SCENES()) {
    for (double t : {0.0, 0.37, 1.9, 7.3, 41.0}) {
      QImage img(206, 170, QImage::Format_ARGB32);
      img.fill(Qt::black);
      QPainter p(&img);
      Canvas c(p);
      const int n = MenuScene::draw(c, id, win, Color::hex(0xc0392b), t, UI::title_font());
      p.end();
      EXPECT_LT(n, 100) << id << " at " << t;
      EXPECT_GT(n, 10) << id;
      // Only one moment goes into the set, so scenes are compared at equal time. The exact
      // comparison holds because t comes from the same literal.
      if (t == 1.9)
        seen.insert(
            QByteArray(reinterpret_cast<const char*>(img.constBits()), int(img.sizeInBytes())));
    }
  }
  EXPECT_EQ(seen.size(), 15u) << "only play and duel share a scene";
}

TEST_F(MenuWidgetsTest, AWiderWindowLeavesTheSceneCentredAtItsSize) {
  auto draw = [](int w, Color accent) {
    QImage img(w, 170, QImage::Format_ARGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    Canvas c(p);
    MenuScene::draw(c, "options", QRectF(0, 0, w, 170), accent, 2.0, UI::title_font());
    return img;
  };
  const QImage narrow = draw(206, Color::hex(0x1e9c6a)), wide = draw(406, Color::hex(0x1e9c6a));
  // The extra width is 406 - 206 = 200, so a centred scene starts at x = 100. Both images use the
  // same time and accent, which leaves position and size as the only things that can differ.
  const QImage middle = wide.copy(100, 0, 206, 170);
  int diff = 0;
  // A 4 px border is left out, and of the 198 x 162 pixels compared fewer than 40 may differ.
  for (int y = 4; y < 166; ++y)
    for (int x = 4; x < 202; ++x) diff += narrow.pixel(x, y) != middle.pixel(x, y);
  EXPECT_LT(diff, 40);
  const QImage other = draw(206, Color::hex(0x9b3fb8));
  EXPECT_NE(narrow.pixel(103, 160), other.pixel(103, 160)) << "the colours follow the accent";
}
