// The drawn pack: the tear halves fit together, the art window shows a picture or the
// diamonds, the pointer's pull on the tilt, the halo's five steps; gallery pictures of every
// packaged pack and of the torn halves.
#include "shop/pack_art.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "cards/card_db.h"
#include "engine/base/files.h"
#include "engine/ui/stage.h"
#include "shop/glow.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {
std::string gallery(const std::string& name) {
  return Files::join(Files::env("ORVANDE_BUILD_DIR", "."), name);
}

PackData sample_pack(const std::string& color = "#7a64c8") {
  PackData p;
  p.id = "muestra";
  p.pack_name = "Luz y Sombra";
  p.card_count = 5;
  p.color = color;
  return p;
}

QImage render(PackArt* art, QSize size = QSize(220, 330)) {
  art->set_size(QSizeF(size));
  return Stage::render_node(art, size);
}

PackArt* still_art(int mode, const PackData& pack = sample_pack()) {
  auto* art = new PackArt();
  art->set_frozen(true);
  art->set_floating(false);
  art->set_time(0.7);
  art->set_pack(pack);
  art->set_tear_mode(mode);
  return art;
}

int channel_gap(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}
}  // namespace

TEST(PackArt, TornHalvesCoverTheWholePackExceptTheEdge) {
  ui_test_app();
  std::unique_ptr<PackArt> whole(still_art(0)), top(still_art(1)), bottom(still_art(2));
  const QImage w = render(whole.get());
  QImage joined = render(top.get()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage b = render(bottom.get());
  {
    QPainter p(&joined);
    p.drawImage(0, 0, b);
  }
  int compared = 0, off = 0;
  for (int y = 0; y < 322; ++y)
    for (int x = 0; x < 220; ++x) {
      if (std::abs(y - PackArt::tear_y(x, PackArt::TEAR_CUT)) < 10)
        continue;  // the edge (steep in places)
      ++compared;
      if (channel_gap(w.pixel(x, y), joined.pixel(x, y)) > 10)
        ++off;  // antialiasing under a clip path differs a little
    }
  EXPECT_GT(compared, 60000);
  EXPECT_EQ(off, 0);
  // Both halves carry the white torn edge on their own side of the line, on the bag only.
  const int x = 110;
  const int line = static_cast<int>(std::lround(PackArt::tear_y(x, PackArt::TEAR_CUT)));
  const QRgb above = render(top.get()).pixel(x, line - 1);
  const QRgb below = b.pixel(x, line + 1);
  for (QRgb px : {above, below}) {
    EXPECT_GT(qRed(px), 200);
    EXPECT_GT(qBlue(px), 200);
  }
  EXPECT_EQ(qAlpha(b.pixel(2, line + 1)), 0);
  EXPECT_EQ(qAlpha(render(top.get()).pixel(x, line + 4)), 0);
  EXPECT_EQ(qAlpha(b.pixel(x, line - 4)), 0);
}

TEST(PackArt, ArtWindowShowsThePictureElseTheDiamonds) {
  ui_test_app();
  std::unique_ptr<PackArt> art(still_art(0));
  EXPECT_FALSE(art->has_picture());
  const QImage plain = render(art.get());
  QImage red(40, 30, QImage::Format_ARGB32);
  red.fill(QColor(230, 20, 20));
  art->set_picture(red);
  const QImage pictured = render(art.get());
  // Window centre (110, 138): the innermost dark diamond, or the picture.
  const QRgb d = plain.pixel(110, 138), p = pictured.pixel(110, 138);
  EXPECT_LT(qRed(d), 200);
  EXPECT_GT(qRed(p), 150);
  EXPECT_LT(qGreen(p), 60);
  // The picture covers the window to its corners (cropped, not letterboxed).
  EXPECT_GT(qRed(pictured.pixel(34, 90)), 120);
  EXPECT_LT(qGreen(pictured.pixel(34, 90)), 60);
  EXPECT_GT(qRed(pictured.pixel(186, 190)), 100);
  // Between two diamonds of the plain window the picture is what shows.
  EXPECT_NE(plain.pixel(110 + 38, 138), pictured.pixel(110 + 38, 138));
}

TEST(PackArt, PicturePathsOutsideTheResourcesAreNotRead) {
  ui_test_app();
  for (const char* path : {"", "menu_art/no_such_pack.png", "/etc/hostname", "../../etc/hostname",
                           "data/../../x.png"}) {
    PackData p = sample_pack();
    p.art = path;
    PackArt art;
    art.set_pack(p);
    EXPECT_FALSE(art.has_picture()) << path;
    EXPECT_TRUE(art.has_pack());
  }
}

TEST(PackArt, GlareFollowsThePointerWithinReach) {
  const QSizeF size(220, 330);
  struct Case {
    QPointF at;
    double want;
  } cases[] = {{{110, 100}, 0},  {{0, 100}, -1},  {{220, 100}, 1}, {{165, 10}, 0.5},
               {{-50, 100}, -1}, {{270, 300}, 1}, {{-61, 100}, 0}, {{110, -61}, 0},
               {{110, 391}, 0},  {{281, 200}, 0}};
  for (const Case& c : cases)
    EXPECT_NEAR(PackArt::glare_target(c.at, size), c.want, 1e-9) << c.at.x() << "," << c.at.y();
}

TEST(PackArt, NothingDrawnWithoutAPack) {
  ui_test_app();
  PackArt art;
  art.set_frozen(true);
  const QImage img = render(&art);
  int painted = 0;
  for (int y = 0; y < img.height(); y += 3)
    for (int x = 0; x < img.width(); x += 3) painted += qAlpha(img.pixel(x, y)) > 0;
  EXPECT_EQ(painted, 0);
}

TEST(Glow, FadesOutwardInFiveStepsAndRedrawsOnlyOnChange) {
  ui_test_app();
  Node holder;
  auto* glow = new Glow(&holder);
  glow->set_color(Color(1, 1, 1));
  glow->set_rect(QRectF(40, 40, 100, 60));
  const QImage img = Stage::render_node(&holder, QSize(180, 140));
  // Points left of the rectangle at a distance inside each ring; inside: all five layers.
  const int xs[5] = {90, 40 - 6, 40 - 10, 40 - 15, 40 - 20};
  for (int layers = 5; layers >= 1; --layers) {
    const double want = 1 - std::pow(1 - Glow::STEP_ALPHA, layers);
    const int x = xs[5 - layers];
    EXPECT_NEAR(qAlpha(img.pixel(x, 70)) / 255.0, want, 0.02) << layers << " layers at x " << x;
  }
  EXPECT_EQ(qAlpha(img.pixel(40 - 26, 70)), 0);
  // The outline 3 px out is nearly opaque.
  EXPECT_GT(qAlpha(img.pixel(40 - 3, 70)), 220);
  const int before = glow->draws();
  glow->set_color(Color(1, 1, 1));
  EXPECT_EQ(glow->draws(), before);
}

TEST(PackArtGallery, EveryPackagedPackAndTheTornHalves) {
  ui_test_app();
  CardDB db;
  db.set_custom_enabled(false);
  db.start();
  const auto& packs = db.packs();
  ASSERT_FALSE(packs.empty());
  const int n = static_cast<int>(packs.size());
  QImage sheet(250 * n + 20, 380 + 380, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(QColor(18, 14, 34));
  QPainter p(&sheet);
  for (int i = 0; i < n; ++i) {
    std::unique_ptr<PackArt> art(still_art(0, packs[i]));
    art->set_glare(i % 3 - 1);
    p.drawImage(20 + 250 * i, 20, render(art.get(), QSize(235, 350)));
  }
  for (int mode : {1, 2}) {
    std::unique_ptr<PackArt> art(still_art(mode, packs[0]));
    p.drawImage(20 + 250 * (mode - 1), 400 + (mode == 1 ? -20 : 10),
                render(art.get(), QSize(235, 350)));
  }
  p.end();
  EXPECT_TRUE(sheet.save(QString::fromStdString(gallery("shop_pack_art.png"))));
}
