// Mat and theme-preview drawings into plain images: the colour bands at their strip centres,
// patterns that repeat exactly and keep their arrangement on another size, the mirrored
// desert, the patterns live mats choose, a still theme preview at t = 0 and its dust by
// formula, and galleries of every mat (still) and every theme preview.
#include "render/mat_art.h"

#include <gtest/gtest.h>

#include <QImage>

#include "catalog/cosmetics.h"
#include "render/scatter_points.h"
#include "tests/render/render_test_kit.h"

namespace {

QImage mat(const std::string& id, QSize size = QSize(744, 428), bool live = false) {
  return draw_image([&](Canvas& c) { MatArt::draw_mat(c, id, QRectF(QPointF(0, 0), size), live); },
                    size);
}

int diff(QColor a, QColor b) {
  return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                   std::abs(a.blue() - b.blue())});
}

TEST(MatArt, BandsBlendFromTheEdgesTowardsTheMiddle) {
  const QImage img = mat("classic");
  const Color c1 = Color::hex(0x0b0818), c2 = Color::hex(0x1c1638);
  for (int i : {0, 5, 19, 20, 33, 39}) {
    const double s = i / 39.0, k = 1 - 2 * std::abs(s - 0.5);
    const QColor want = c1.lerp(c2, static_cast<float>(0.8 * k)).to_q();
    const int y = static_cast<int>(428 * (i + 0.5) / 40);
    EXPECT_LE(diff(img.pixelColor(372, y), want), 1) << "strip " << i;
    EXPECT_LE(diff(MatArt::band_color("classic", i).to_q(), want), 1);
  }
  EXPECT_LE(diff(img.pixelColor(372, 2), c1.to_q()), 1);
  EXPECT_LE(diff(img.pixelColor(372, 425), c1.to_q()), 1);
}

TEST(MatArt, PatternsRepeatAndKeepTheirArrangementOnAnotherSize) {
  for (const char* id : {"desert", "ocean", "lava", "forest", "cosmos"}) {
    EXPECT_EQ(mat(id), mat(id)) << id;
    EXPECT_NE(mat(id), mat("classic")) << id << " draws a pattern";
  }
  // The scatter motifs: one arrangement of unit points on the deep and the shallow area.
  const auto deep = ScatterPoints::get("cosmos_stars", 110, QRectF(268, 292, 744, 428), 9);
  const auto shallow = ScatterPoints::get("cosmos_stars", 110, QRectF(268, 0, 744, 292), 9);
  ASSERT_EQ(deep.size(), 110u);
  ASSERT_EQ(shallow.size(), 110u);
  for (size_t i = 0; i < deep.size(); ++i) {
    EXPECT_DOUBLE_EQ(deep[i].x(), shallow[i].x());
    EXPECT_NEAR((deep[i].y() - 292) / 428, shallow[i].y() / 292, 1e-12);
  }
}

TEST(MatArt, DesertIsMirroredBetweenItsEdges) {
  // Its pyramids stand on the top edge pointing down and on the bottom edge pointing up: the
  // picture's top rows and bottom rows are both lighter than the plain gradient there.
  const QImage d = mat("desert");
  auto lit = [&](int y) {
    const QColor band = MatArt::band_color("desert", y * 40 / 428).to_q();
    int n = 0;
    for (int x = 0; x < 744; x += 2) n += diff(d.pixelColor(x, y), band) > 1;
    return n;
  };
  EXPECT_GT(lit(4), 200) << "top edge";
  EXPECT_GT(lit(423), 200) << "bottom edge";
  EXPECT_LT(lit(214), 60) << "the middle holds only stars";
  // Twilight is the same motifs in other colours.
  EXPECT_EQ(MatArt::pattern_of("twilight", false), "desert");
}

TEST(MatArt, LiveMatsDrawTheirFallbackUnlessTheirLayerRuns) {
  struct Case {
    const char* id;
    bool running;
    const char* pattern;
  } cases[] = {{"live_nebula", true, "plain"}, {"live_nebula", false, "cosmos"},
               {"live_sea", false, "ocean"},   {"live_snow", false, "ocean"},
               {"live_rain", false, "ocean"},  {"live_grid", false, "plain"},
               {"glacier", true, "ocean"},     {"nonexistent", false, "plain"}};
  for (const Case& c : cases) EXPECT_EQ(MatArt::pattern_of(c.id, c.running), c.pattern) << c.id;
  EXPECT_EQ(mat("live_grid", QSize(744, 428), false), mat("live_grid", QSize(744, 428), true));
  EXPECT_NE(mat("live_lava", QSize(744, 428), false), mat("live_lava", QSize(744, 428), true));
  EXPECT_TRUE(MatArt::is_live("live_grid"));
  EXPECT_EQ(MatArt::live_mode("live_grid"), 5);
}

TEST(MatArt, ThemePreviewIsStillAtZeroAndItsDustFollowsTheFormula) {
  const QRectF r(0, 0, 560, 300);
  auto preview = [&](double t) {
    return draw_image([&](Canvas& c) { MatArt::draw_theme_preview(c, "sunset", r, t); },
                      QSize(560, 300));
  };
  EXPECT_EQ(preview(0), preview(0));
  EXPECT_NE(preview(0), preview(1.5));
  for (int i : {0, 7, 27})
    for (double t : {0.0, 2.0, 100.0}) {
      const QPointF p = MatArt::dust_at(r, i, t);
      EXPECT_NEAR(p.x(), std::fmod(97.0 * i + 8 * t, 560), 1e-9);
      double y = std::fmod(53.0 * i - 14 * t, 240);
      if (y < 0) y += 240;
      EXPECT_NEAR(p.y(), y, 1e-9);
      EXPECT_GE(p.y(), 0);
      EXPECT_LT(p.y(), 240) << "within the upper 80 %";
    }
}

TEST(MatArt, GalleryOfEveryMatAndTheme) {
  ui_test_app();
  const auto& mats = Cosmetics::list("mat");
  const int n = static_cast<int>(mats.size());
  QImage sheet = draw_image(
      [&](Canvas& c) {
        int i = 0;
        for (const Record& m : mats) {
          const QRectF r((i % 4) * 380 + 4, (i / 4) * 230 + 4, 372, 214);
          MatArt::draw_mat(c, get_str(m, "id", ""), r, false);
          c.text_at(r.topLeft() + QPointF(8, 20), get_str(m, "id", ""), QFont("DejaVu Sans", 12),
                    Color::white());
          ++i;
        }
      },
      QSize(1524, 230 * ((n + 3) / 4) + 4), QColor(0, 0, 0));
  EXPECT_TRUE(sheet.save(QString::fromStdString(gallery_path("render_mats_still.png"))));
  const auto& themes = Cosmetics::list("theme");
  QImage th = draw_image(
      [&](Canvas& c) {
        int i = 0;
        for (const Record& t : themes) {
          const QRectF r((i % 3) * 420 + 4, (i / 3) * 230 + 4, 412, 222);
          MatArt::draw_theme_preview(c, get_str(t, "id", ""), r, 3.0);
          ++i;
        }
      },
      QSize(1264, 464), QColor(0, 0, 0));
  EXPECT_TRUE(th.save(QString::fromStdString(gallery_path("render_theme_previews.png"))));
}

}  // namespace
