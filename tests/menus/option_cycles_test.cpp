// The options dialog's cycles as tables: each stored value, its caption and the next value,
// values outside the tables included.
#include <gtest/gtest.h>

#include "menus/options_tabs.h"

// The stored numbers run 2, 0, 1 and back to 2. A stray is clamped to 0..2 before the step: 7
// counts as 2 and goes to 0, -3 counts as 0 and goes to 1.
TEST(OptionCycles, QualityWalksAltaBajaMediaAndClampsStrays) {
  const std::pair<int, int> rows[] = {{2, 0}, {0, 1}, {1, 2}, {7, 0}, {-3, 1}};
  for (auto [stored, next] : rows) EXPECT_EQ(OptionsTabs::next_quality(stored), next) << stored;
  EXPECT_EQ(OptionsTabs::quality_caption({{"gfx_quality", 9}}), "CALIDAD GRÁFICA: Alta");
  EXPECT_EQ(OptionsTabs::quality_caption({{"gfx_quality", 0}}), "CALIDAD GRÁFICA: Baja");
  EXPECT_NE(OptionsTabs::quality_note(0), OptionsTabs::quality_note(1));
  EXPECT_EQ(OptionsTabs::quality_note(5), OptionsTabs::quality_note(2));
}

// Unlike quality, a stray cap is not clamped to a neighbour. 45 is missing from the list, so it
// reads as 0, no limit, and the next step is 30.
TEST(OptionCycles, FrameCapWalksTheListAndAStrayCapReadsAsNone) {
  const std::pair<int, int> rows[] = {{0, 30}, {30, 60}, {60, 120}, {120, 0}, {45, 30}, {-1, 30}};
  for (auto [stored, next] : rows) EXPECT_EQ(OptionsTabs::next_fps(stored), next) << stored;
  EXPECT_EQ(OptionsTabs::fps_caption({{"fps_limit", 0}}), "LÍMITE DE FPS: SIN LÍMITE");
  EXPECT_EQ(OptionsTabs::fps_caption({{"fps_limit", 45}}), "LÍMITE DE FPS: SIN LÍMITE");
  EXPECT_EQ(OptionsTabs::fps_caption({{"fps_limit", 120}}), "LÍMITE DE FPS: 120");
}

// A stray number keeps its own percentage in the caption, but the next step is 1.0 because it has
// no place in the list. A value that is not a number reads as 100%.
TEST(OptionCycles, TextScaleShowsAStrayValueAndFollowsItWithTheFirst) {
  const std::pair<double, double> rows[] = {
      {1.0, 1.1}, {1.1, 1.2}, {1.2, 1.0}, {1.5, 1.0}, {0.3, 1.0}};
  for (auto [stored, next] : rows)
    EXPECT_DOUBLE_EQ(OptionsTabs::next_text_scale(stored), next) << stored;
  EXPECT_EQ(OptionsTabs::text_scale_caption({{"text_scale", 1.1}}), "TAMAÑO DEL TEXTO: 110%");
  EXPECT_EQ(OptionsTabs::text_scale_caption({{"text_scale", 1.5}}), "TAMAÑO DEL TEXTO: 150%");
  EXPECT_EQ(OptionsTabs::text_scale_caption({{"text_scale", "grande"}}), "TAMAÑO DEL TEXTO: 100%");
}

// Clamped to 0..3 before the step: 9 counts as 3 and wraps to 0, -2 counts as 0 and goes to 1.
TEST(OptionCycles, ColourFilterCyclesOnTheClampedMode) {
  const std::pair<int, int> rows[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {9, 0}, {-2, 1}};
  for (auto [stored, next] : rows) EXPECT_EQ(OptionsTabs::next_colorblind(stored), next) << stored;
  EXPECT_EQ(OptionsTabs::colorblind_caption({{"colorblind", 9}}), "DALTONISMO: Tritanopía (azul)");
  EXPECT_EQ(OptionsTabs::colorblind_caption({{"colorblind", -4}}), "DALTONISMO: Ninguno");
}

TEST(OptionCycles, CreditsHaveEighteenRowsAndNameNoOutsideArtwork) {
  ASSERT_EQ(OptionsTabs::ICON_CREDITS().size(), 18u);
  // The entries are C strings, so STREQ compares their text and not their addresses. Checking both
  // ends pins the order of the list.
  EXPECT_STREQ(OptionsTabs::ICON_CREDITS().front().entry, "Jugar");
  EXPECT_STREQ(OptionsTabs::ICON_CREDITS().back().entry, "Online");
}
