// Rarity badges without a display: tags and colours, the thumbnail mark as a table of sizes
// and rarities with and without badge images, and ensure() doing nothing headless.
#include "render/rarity_badge.h"

#include <gtest/gtest.h>

#include "engine/ui/lanczos.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

// Checks the static RarityBadge lookups, the mark that stamp() paints into a thumbnail, and the
// Lanczos resize. Badge pictures put in with set_image() are shared by every test in the process,
// so they are dropped after each test and before each row of the stamp table. The stamp checks
// recompute the expected positions from the badge width and the glyph rows, then probe single
// pixels.
class RarityBadgeTest : public StageTest {
 protected:
  void TearDown() override {
    // Pictures set by one test would otherwise turn a later test's pixel stamp into a badge.
    RarityBadge::reset();
    StageTest::TearDown();
  }
  static QImage thumb(int w, int h) {
    QImage img(w, h, QImage::Format_RGBA8888);
    img.fill(QColor(10, 20, 30));
    return img;
  }
  static QColor light15(QColor c) {
    // Each channel covers 15% of its distance to full: a red of 74 becomes 74 + 181 * 0.15, about
    // 101.
    return QColor::fromRgbF(c.redF() + (1 - c.redF()) * 0.15, c.greenF() + (1 - c.greenF()) * 0.15,
                            c.blueF() + (1 - c.blueF()) * 0.15);
  }
  // The tolerance absorbs rounding to 8 bits; alpha is not compared.
  static bool close(QColor a, QColor b, int tol = 2) {
    return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
           std::abs(a.blue() - b.blue()) <= tol;
  }
};

TEST_F(RarityBadgeTest, TagsColoursAndWidths) {
  const char* tags[] = {"N", "R", "SR", "UR", "SCR", "GR", "STR"};
  const uint32_t colours[] = {0x8d93a3, 0x4a90e2, 0xe0b030, 0xe0602a, 0xd94fb5, 0xc9962a, 0x3fd0e0};
  for (int r = 0; r < 7; ++r) {
    EXPECT_EQ(RarityBadge::tag(r), tags[r]);
    EXPECT_EQ(RarityBadge::color(r), QColor::fromRgb(colours[r]));
    // One letter gives 20 px, two give 28 and three give 36.
    EXPECT_EQ(RarityBadge::badge_width(r), 12 + 8 * static_cast<int>(std::string(tags[r]).size()));
  }
  // Values on both sides of the range 0 to 6 fall back to the tag and colour of rarity 0.
  for (int bad : {-1, 7, 99}) {
    EXPECT_EQ(RarityBadge::tag(bad), "N");
    EXPECT_EQ(RarityBadge::color(bad), QColor::fromRgb(0x8d93a3));
  }
}

TEST_F(RarityBadgeTest, HeadlessEnsureDoesNothingAndCountsAsReady) {
  ASSERT_TRUE(Stage::is_headless());
  auto* host = screen();
  RarityBadge::ensure(host);
  EXPECT_FALSE(RarityBadge::rendering());
  EXPECT_EQ(host->find("RarityBadgeJob"), nullptr);
  frames(20);
  // Ready does not mean that a picture exists: icon() still returns a null image here.
  EXPECT_TRUE(RarityBadge::is_ready());
  EXPECT_TRUE(RarityBadge::icon(4).isNull());
}

// The rows cover an order of choice: the badge picture if one is set and fits, else the pixel
// stamp if that fits, else the ring alone.
TEST_F(RarityBadgeTest, StampTable) {
  struct Row {
    int w, h, rarity;
    bool with_image;
    int frame;   // ring depth
    bool badge;  // the badge image lower right
    bool pixel;  // the pixel stamp
  } rows[] = {
      {46, 46, 4, true, 2, true, false},   // SECRET: 36 × 17 badge at (8, 27)
      {46, 46, 4, false, 2, false, true},  // no images: the pixel stamp
      {46, 46, 0, false, 1, false, true},  // COMMON: one ring
      {46, 46, 1, true, 1, true, false},
      {37, 21, 6, true, 2, false, true},    // the 36 px badge needs 38: the pixel stamp
      {29, 15, 6, false, 2, false, true},   // STAR stamp 28 × 14 with its 1 px margin: fits
      {28, 15, 6, false, 2, false, false},  // one column short: frame only
      {29, 14, 6, false, 2, false, false},  // one row short
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h) + " rarity " +
                 std::to_string(r.rarity));
    RarityBadge::reset();
    QImage badge(RarityBadge::badge_width(r.rarity), RarityBadge::BADGE_H, QImage::Format_RGBA8888);
    badge.fill(QColor(200, 0, 200));
    if (r.with_image) RarityBadge::set_image(r.rarity, badge);
    QImage img = thumb(r.w, r.h);
    RarityBadge::stamp(img, r.rarity);
    const QColor col = RarityBadge::color(r.rarity);
    // A stamp reaching the top rows covers the ring there: probe the right column then.
    const bool stamp_over_ring = r.pixel && r.h - 15 <= 1;
    // In the 29 × 15 row the stamp fills columns 0 to 27 from row 0 down, so only the last column,
    // kept free by the stamp's margin, still shows the ring.
    EXPECT_TRUE(
        close(stamp_over_ring ? img.pixelColor(r.w - 1, r.h / 2) : img.pixelColor(r.w / 2, 0),
              light15(col)))
        << "outer ring";
    const QColor inner = img.pixelColor(r.w / 2, 1);
    if (stamp_over_ring) {
    } else if (r.frame == 2) {
      // The inner ring blends 60% rarity colour with 40% of the thumbnail's (10, 20, 30). For
      // rarity 4 the red is 217 * 0.6 + 10 * 0.4, about 134.
      EXPECT_TRUE(close(inner, QColor::fromRgbF(col.redF() * 0.6 + 10 / 255.0 * 0.4,
                                                col.greenF() * 0.6 + 20 / 255.0 * 0.4,
                                                col.blueF() * 0.6 + 30 / 255.0 * 0.4)))
          << "inner ring at 60%";
    } else {
      EXPECT_EQ(inner, QColor(10, 20, 30));
    }
    // The badge keeps 2 px free at the right and bottom. In the 37 px wide row bx is 37 - 36 - 2 =
    // -1, so the picture is passed over although it is set.
    const int bx = r.w - RarityBadge::badge_width(r.rarity) - 2, by = r.h - 17 - 2;
    const bool badge_fits = bx >= 0 && by >= 0;
    if (r.badge) {
      ASSERT_TRUE(badge_fits);
      EXPECT_EQ(img.pixelColor(bx, by), QColor(200, 0, 200));
      EXPECT_EQ(img.pixelColor(bx + RarityBadge::badge_width(r.rarity) - 1, by + 16),
                QColor(200, 0, 200));
      if (r.w == 46 && r.rarity == 4) {
        EXPECT_EQ(bx, 8);
        EXPECT_EQ(by, 27);
      }
    }
    // The pixel stamp's corner pixel is the plain colour and its glyphs white.
    const int sw = [&] {
      int s = 0;
      for (char ch : RarityBadge::tag(r.rarity))
        s += static_cast<int>(RarityBadge::glyph(ch)[0].size()) * 2 + 2;
      return s - 2 + 6;
    }();
    // The stamp keeps a 1 px margin, so 29 × 15 puts it at (0, 0), the smallest thumbnail that
    // holds it. One column or row less makes x0 or y0 negative.
    const int x0 = r.w - sw - 1, y0 = r.h - 14 - 1;
    if (r.pixel) {
      ASSERT_GE(x0, 0);
      EXPECT_EQ(img.pixelColor(x0, y0), col);
      EXPECT_EQ(img.pixelColor(x0 + sw - 1, y0 + 13), col);
      int white = 0;
      for (int y = y0; y < y0 + 14; ++y)
        for (int x = x0; x < x0 + sw; ++x) white += img.pixelColor(x, y) == QColor(Qt::white);
      int ink = 0;
      for (char ch : RarityBadge::tag(r.rarity))
        for (const std::string& row : RarityBadge::glyph(ch))
          ink += static_cast<int>(std::count(row.begin(), row.end(), '1'));
      // Every set glyph cell becomes a 2 × 2 block, so a clipped or overlapped glyph would change
      // the count.
      EXPECT_EQ(white, ink * 4);
    } else if (!r.badge) {
      // Frame only: the inside stays untouched.
      for (int y = 2; y < r.h - 2; ++y)
        for (int x = 2; x < r.w - 2; ++x)
          ASSERT_EQ(img.pixelColor(x, y), QColor(10, 20, 30)) << x << "," << y;
    }
  }
}

TEST_F(RarityBadgeTest, StampConvertsTheImageAndIconsAreFreshCopies) {
  QImage img(46, 46, QImage::Format_RGB32);
  img.fill(Qt::black);
  RarityBadge::stamp(img, 2);
  // The caller's image is converted in place, so its format may differ after the call.
  EXPECT_EQ(img.format(), QImage::Format_RGBA8888);
  QImage badge(28, 17, QImage::Format_RGBA8888);
  badge.fill(Qt::red);
  RarityBadge::set_image(2, badge);
  QImage a = RarityBadge::icon(2);
  // Painting over the returned image must not reach the stored picture, which stays red.
  a.fill(Qt::blue);
  EXPECT_EQ(RarityBadge::icon(2).pixelColor(0, 0), QColor(Qt::red));
}

TEST(Lanczos, KernelAndShrinkKeepFlatColourAndSize) {
  // The kernel is zero at whole numbers other than 0. At 1 and 2 the sine may leave a rounding
  // residue, while 3 is the end of the window and must give exactly 0.
  EXPECT_DOUBLE_EQ(Lanczos::kernel(0), 1.0);
  EXPECT_NEAR(Lanczos::kernel(1), 0, 1e-12);
  EXPECT_NEAR(Lanczos::kernel(2), 0, 1e-12);
  EXPECT_EQ(Lanczos::kernel(3), 0);
  EXPECT_LT(Lanczos::kernel(1.5), 0) << "the negative lobe";
  QImage big(144, 68, QImage::Format_RGBA8888);
  big.fill(QColor(90, 150, 210, 255));
  // The shrink is 4 to 1 both ways. A flat colour survives exactly only if the weights, negative
  // lobes included, are normalised to sum to 1.
  const QImage small = Lanczos::resize(big, QSize(36, 17));
  ASSERT_EQ(small.size(), QSize(36, 17));
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 36; ++x) ASSERT_EQ(small.pixelColor(x, y), QColor(90, 150, 210, 255));
  // A transparent border keeps no dark fringe: colour stays where alpha is.
  QImage edge(40, 40, QImage::Format_RGBA8888);
  edge.fill(Qt::transparent);
  for (int y = 10; y < 30; ++y)
    for (int x = 10; x < 30; ++x) edge.setPixelColor(x, y, QColor(255, 255, 255));
  const QImage e = Lanczos::resize(edge, QSize(10, 10));
  // Target column 2 covers source columns 8 to 11, half transparent and half white.
  // Qt::transparent is black with zero alpha, so averaging colour without weighting it by alpha
  // would darken this pixel to a mid grey.
  const QColor c = e.pixelColor(2, 5);
  if (c.alpha() > 10) {
    EXPECT_GT(c.red(), 200);
  }
  // A null source or an empty target size gives a null image.
  EXPECT_TRUE(Lanczos::resize(QImage(), QSize(4, 4)).isNull());
  EXPECT_TRUE(Lanczos::resize(big, QSize(0, 4)).isNull());
}

}  // namespace
