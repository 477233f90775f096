// The still drawings: scatter points, sleeves and frame skins in the card design space.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/base/rng.h"
#include "engine/base/text_hash.h"
#include "catalog/cosmetics.h"
#include "render/frame_skin.h"
#include "render/scatter_points.h"
#include "render/sleeve_art.h"
#include "tests/render/render_test_kit.h"

namespace {

QImage sleeve(const std::string& id, bool live = false) {
  return draw_image([&](Canvas& c) { SleeveArt::draw(c, id, live); });
}

// A busy face for the frames to lie over: bands of colour across the card.
void sample_face(Canvas& c) {
  for (int i = 0; i < 12; ++i)
    c.rect(QRectF(0, i * 36.4, 300, 37), Color::from_hsv(i / 12.0f, 0.5f, 0.6f));
}

QImage framed(const std::string& frame, const std::string& card, bool live = false) {
  return draw_image([&](Canvas& c) {
    sample_face(c);
    FrameSkin::draw(c, frame, card, live);
  });
}

std::vector<std::string> ids(const char* kind) {
  std::vector<std::string> out;
  for (const Record& r : Cosmetics::list(kind)) out.push_back(get_str(r, "id", ""));
  return out;
}

TEST(ScatterPoints, OneKeyKeepsItsArrangementInRectanglesOfAnySize) {
  const auto a = ScatterPoints::get("test_scatter", 20, QRectF(0, 0, 100, 100), 7);
  const auto b =
      ScatterPoints::get("test_scatter", 20, QRectF(10, 20, 300, 50), 99);  // seed ignored now
  ASSERT_EQ(a.size(), 20u);
  ASSERT_EQ(b.size(), 20u);
  Rng rng(7);
  for (size_t i = 0; i < a.size(); ++i) {
    const double u = rng.real(), v = rng.real();
    EXPECT_DOUBLE_EQ(a[i].x(), u * 100);
    EXPECT_DOUBLE_EQ(a[i].y(), v * 100);
    EXPECT_DOUBLE_EQ(b[i].x(), 10 + u * 300);
    EXPECT_DOUBLE_EQ(b[i].y(), 20 + v * 50);
  }
  EXPECT_EQ(ScatterPoints::stored("test_scatter"), 20);
  EXPECT_EQ(ScatterPoints::stored("never_used"), 0);
}

#ifdef NDEBUG
// A second count for a known key is a caller's slip: it gets at most the stored points and
// never reads past them (debug builds assert instead).
TEST(ScatterPoints, AnotherCountNeverReadsPastTheStoredPoints) {
  ScatterPoints::get("test_short", 5, QRectF(0, 0, 1, 1), 3);
  EXPECT_EQ(ScatterPoints::get("test_short", 50, QRectF(0, 0, 1, 1), 3).size(), 5u);
  EXPECT_EQ(ScatterPoints::get("test_short", 2, QRectF(0, 0, 1, 1), 3).size(), 2u);
  EXPECT_EQ(ScatterPoints::get("test_short", -4, QRectF(0, 0, 1, 1), 3).size(), 0u);
  EXPECT_EQ(ScatterPoints::stored("test_short"), 5);
}
#endif

TEST(SleeveArt, EverySleeveRedrawsIdenticallyAndUnknownIdsDrawClassic) {
  const auto all = ids("sleeve");
  ASSERT_EQ(all.size(), 25u);
  for (const std::string& id : all) {
    for (bool live : {false, true}) EXPECT_EQ(sleeve(id, live), sleeve(id, live)) << id;
  }
  EXPECT_EQ(sleeve("no_such_sleeve"), sleeve("classic"));
  // Gold diamonds of the lattice on the violet panel.
  EXPECT_EQ(sleeve("classic").pixelColor(68, 52).rgb(), QColor(0x2a1650).rgb());
}

// Two sleeves of one pattern place every motif alike: wherever the first shows one colour,
// the second shows one colour too (its own), so only the palette differs.
TEST(SleeveArt, SleevesSharingAPatternDifferOnlyInColour) {
  const std::pair<const char*, const char*> pairs[] = {
      {"classic", "amethyst"}, {"ember", "blood"}, {"galaxy", "obsidian"}};
  for (auto [a, b] : pairs) {
    const QImage ia = sleeve(a), ib = sleeve(b);
    std::map<QRgb, std::map<QRgb, int>> seen;
    for (int y = 0; y < 436; ++y)
      for (int x = 0; x < 300; ++x) ++seen[ia.pixel(x, y)][ib.pixel(x, y)];
    int total = 0, odd = 0;
    for (const auto& [ca, targets] : seen) {
      int best = 0, sum = 0;
      for (const auto& [cb, n] : targets) {
        best = std::max(best, n);
        sum += n;
      }
      odd += sum - best;
      total += sum;
    }
    EXPECT_NE(ia, ib) << a;
    EXPECT_LT(odd, total / 50) << a << " / " << b;  // edge blends may meet by chance
  }
  // A live sleeve whose shader does not run draws its fallback: the still twin, exactly.
  EXPECT_EQ(sleeve("live_galaxy", false), sleeve("galaxy"));
  EXPECT_EQ(sleeve("live_ember", false), sleeve("ember"));
  EXPECT_EQ(sleeve("live_ocean", false), sleeve("tide"));
}

TEST(SleeveArt, LiveSleevesLeaveThePatternOutOnlyWhileTheShaderRuns) {
  const std::map<std::string, std::string> fallback = {
      {"live_galaxy", "stars"},   {"live_ember", "flames"}, {"live_ocean", "waves"},
      {"live_matrix", "circuit"}, {"live_aurora", "waves"}, {"live_holo", "checker"}};
  for (const auto& [id, pattern] : fallback) {
    EXPECT_TRUE(SleeveArt::is_live(id));
    EXPECT_EQ(SleeveArt::pattern_of(id, false), pattern) << id;
    EXPECT_EQ(SleeveArt::pattern_of(id, true), "none") << id;
    EXPECT_NE(sleeve(id, false), sleeve(id, true)) << id;
  }
  EXPECT_EQ(SleeveArt::live_mode("live_holo"), 5);
  EXPECT_EQ(SleeveArt::pattern_of("tide", true), "waves");  // still sleeves ignore the flag
  EXPECT_EQ(sleeve("tide", true), sleeve("tide", false));
}

// The emblem covers the pattern: inside its disc a sleeve with and without pattern agree.
TEST(SleeveArt, TheEmblemCoversThePattern) {
  for (const char* id : {"live_galaxy", "live_ember", "live_ocean", "live_matrix", "live_holo"}) {
    const QImage with = sleeve(id, false), without = sleeve(id, true);
    int differ_outside = 0;
    for (int y = 0; y < 436; ++y)
      for (int x = 0; x < 300; ++x) {
        const double r = std::hypot(x + 0.5 - 150, y + 0.5 - 218);
        if (r < 72)
          ASSERT_EQ(with.pixel(x, y), without.pixel(x, y)) << id << " " << x << "," << y;
        else if (r > 78 && with.pixel(x, y) != without.pixel(x, y))
          ++differ_outside;
      }
    EXPECT_GT(differ_outside, 200) << id;
  }
}

TEST(SleeveArt, DuelistaIsItsFixedDrawingWhateverTheShine) {
  const QImage img = sleeve("duelista");
  EXPECT_EQ(img, sleeve("duelista", true));
  EXPECT_EQ(img.pixelColor(150, 218).rgb(), QColor(0x2a1c14).rgb());  // the dark diamond
  EXPECT_EQ(img.pixelColor(80, 218).rgb(), QColor(0x6b4e41).rgb());   // no emblem disc here
  EXPECT_EQ(img.pixelColor(2, 2).rgb(), QColor(0xb98a4d).rgb());
  EXPECT_EQ(img.pixelColor(16, 200).rgb(), QColor(0xd79a55).rgb());
  EXPECT_EQ(SleeveArt::pattern_of("duelista", false), "none");
  EXPECT_EQ(get_str(Cosmetics::item("sleeve", "duelista"), "desc", ""),
            "Cartón marrón de doble marco con un rombo oscuro en el centro.");
}

TEST(SleeveArt, DrawingIntoARectangleScalesUniformlyAndCentres) {
  EXPECT_EQ(SleeveArt::fit_rect(QRectF(0, 0, 150, 218)), QRectF(0, 0, 150, 218));
  EXPECT_EQ(SleeveArt::fit_rect(QRectF(0, 0, 400, 436)), QRectF(50, 0, 300, 436));
  EXPECT_EQ(SleeveArt::fit_rect(QRectF(10, 10, 300, 872)), QRectF(10, 228, 300, 436));
  const QImage half =
      draw_image([](Canvas& c) { SleeveArt::draw(c, QRectF(0, 0, 150, 218), "duelista", false); },
                 QSize(150, 218));
  EXPECT_EQ(half.pixelColor(75, 109).rgb(), QColor(0x2a1c14).rgb());
  EXPECT_EQ(half.pixelColor(40, 109).rgb(), QColor(0x6b4e41).rgb());
}

TEST(FrameSkin, ClassicUnknownAndRunningLiveFramesLeaveTheFaceUntouched) {
  const QImage face = draw_image(sample_face);
  EXPECT_EQ(framed("classic", "10000001"), face);
  EXPECT_EQ(framed("no_such_frame", "10000001"), face);
  for (const std::string& id : ids("frame")) {
    if (!FrameSkin::is_live(id)) continue;
    EXPECT_EQ(framed(id, "10000001", true), face) << id;
    // Without its shader a live frame glows in its own colour.
    const QImage still = framed(id, "10000001", false);
    EXPECT_NE(still, face) << id;
    const QColor edge = still.pixelColor(2, 218);
    const QColor own = Cosmetics::color_of(get_str(Cosmetics::item("frame", id), "color", ""));
    EXPECT_EQ(edge.rgb(), own.rgb()) << id;
  }
}

TEST(FrameSkin, EveryFrameRedrawsIdentically) {
  const auto all = ids("frame");
  ASSERT_EQ(all.size(), 26u);
  const QImage face = draw_image(sample_face);
  for (const std::string& id : all) {
    EXPECT_EQ(framed(id, "20000042"), framed(id, "20000042")) << id;
    if (id != "classic") {
      EXPECT_NE(framed(id, "20000042"), face) << id;
    }
  }
}

TEST(FrameSkin, FlameAndRainbowVaryPerCardAndStayFixedForOne) {
  const char* a = "10000001";
  const char* b = "30000017";
  for (const char* frame : {"inferno", "rainbow"}) {
    EXPECT_EQ(framed(frame, a), framed(frame, a)) << frame;
    EXPECT_NE(framed(frame, a), framed(frame, b)) << frame;
  }
  // The hue is the card key's text hash: the same on every run.
  EXPECT_DOUBLE_EQ(FrameSkin::rainbow_hue(a), (TextHash::of(a) % 360) / 360.0);
  // Inferno's flames differ along the bottom edge only; the rings above are shared.
  const QImage fa = framed("inferno", a), fb = framed("inferno", b);
  for (int y = 40; y < 390; ++y)
    for (int x = 0; x < 300; ++x) ASSERT_EQ(fa.pixel(x, y), fb.pixel(x, y)) << x << "," << y;
}

TEST(FrameSkin, FrostIciclesVaryOnTopAndBottomAndAreSixPxOnTheSides) {
  const QImage face = draw_image(sample_face);
  const QImage img = framed("frost", "1");
  auto iced = [&](double x, double y) {
    return img.pixel(static_cast<int>(x), static_cast<int>(y)) !=
           face.pixel(static_cast<int>(x), static_cast<int>(y));
  };
  // Top and bottom: length 6 + 3 × ((7 i) mod 5).
  const std::pair<int, int> top[] = {{0, 6}, {1, 12}, {2, 18}, {3, 9}, {4, 15}};
  for (auto [i, len] : top) {
    const double x = 10 + 14.5 * i;
    EXPECT_TRUE(iced(x, 4 + len - 2.5)) << i;
    EXPECT_FALSE(iced(x, 4 + len + 1.5)) << i;
    EXPECT_TRUE(iced(x, 432 - len + 2)) << i;
    EXPECT_FALSE(iced(x, 432 - len - 2)) << i;
  }
  for (int i = 0; i <= 28; i += 7) {
    const double y = 14 + 14.5 * i;
    EXPECT_TRUE(iced(8, y)) << i;
    EXPECT_FALSE(iced(11.5, y)) << i;
    EXPECT_TRUE(iced(291.5, y)) << i;
    EXPECT_FALSE(iced(288, y)) << i;
  }
}

TEST(FrameSkin, TheBoltZigzagAlternatesAcrossCornersAndCloses) {
  const auto pts = FrameSkin::bolt_points();
  ASSERT_EQ(pts.size(), 123u);  // 25 + 36 + 25 + 36 points and the first once more
  EXPECT_EQ(pts.front(), QPointF(6, 6));
  EXPECT_EQ(pts.back(), QPointF(6, 6));
  // The count carries over the corners; inwards is towards the centre on each edge.
  const std::pair<size_t, QPointF> probes[] = {{1, {18, 10}},    {24, {294, 6}},  {25, {290, 6}},
                                               {26, {294, 18}},  {27, {290, 30}}, {61, {294, 426}},
                                               {62, {282, 430}}, {85, {6, 426}},  {86, {6, 430}},
                                               {87, {10, 418}},  {121, {10, 10}}};
  for (auto [k, p] : probes) EXPECT_EQ(pts[k], p) << k;
  // The closing stroke from (10, 10) back to (6, 6) shows in the drawing.
  const QImage face = draw_image(sample_face);
  EXPECT_NE(framed("bolt", "1").pixel(8, 8), face.pixel(8, 8));
}

}  // namespace
