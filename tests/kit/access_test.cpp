/*
 * Checks how text scale, colour mode, contrast and reduced motion travel from the settings
 * dictionary to controls and the stage. A test edits the settings and calls apply, which rescales
 * existing controls and installs or removes the filter as the stage's post-process. Font sizes are
 * worked out from a remembered base, so repeated changes do not compound. The filter's arithmetic
 * is also checked without a stage.
 */
#include <gtest/gtest.h>

#include "kit/access.h"
#include "kit/color_filter.h"
#include "kit/mobile.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "tests/kit/kit_test_kit.h"

namespace {

class AccessTest : public KitTest {
 protected:
  // Creates the node on first use and returns the same one afterwards, so a test can build its
  // screen and controls before the node exists.
  Access* access() {
    if (!_access) {
      _access = new Access();
      stage->root()->add_child(_access);
    }
    return _access;
  }
  void set_scale(double s) {
    settings.values["text_scale"] = s;
    access()->apply();
  }
  Access* _access = nullptr;
};

TEST_F(AccessTest, TextScaleStartsFromTheRememberedBase) {
  Control* menu = screen("main_menu");
  auto* explicit20 = new Label("a", menu);
  explicit20->set_font_size_override(20);
  auto* themed = new Label("b", menu);
  auto* slider = new Slider(menu);  // not a scaled kind
  slider->set_font_size_override(20);
  set_scale(1.2);
  EXPECT_EQ(explicit20->font_size(), 24);
  EXPECT_EQ(themed->font_size(), 19);  // 16 × 1.2 = 19.2
  EXPECT_EQ(slider->font_size(), 20);
  set_scale(1.1);
  EXPECT_EQ(explicit20->font_size(), 22);  // from the base 20, not from 24
  // Factor 1.0 undoes the scaling completely: the explicit size returns to 20, the themed label
  // loses the override it was given, and the remembered base is deleted.
  set_scale(1.0);
  EXPECT_EQ(explicit20->font_size(), 20);
  EXPECT_TRUE(explicit20->has_font_size_override());
  EXPECT_FALSE(themed->has_font_size_override());
  EXPECT_FALSE(explicit20->has_meta(Access::MARK_BASE));
}

TEST_F(AccessTest, CompactScreensGrowLessAndNewControlsScaleAtTheEndOfTheFrame) {
  Control* duel = screen("duel");
  // Creates the access node before the two labelled controls are added, so these are picked up as
  // newcomers during a frame and not by a call to apply.
  set_scale(1.2);
  auto* late = new Label("x", duel);
  late->set_font_size_override(20);
  EXPECT_EQ(late->font_size(), 20);  // its own set-up runs first
  frames();
  EXPECT_EQ(late->font_size(), 22);  // 20 × 1.08 = 21.6
  auto* overlay = new Button("y", stage->layer(Stage::LAYER_OVERLAY));
  overlay->set_font_size_override(20);
  frames();
  EXPECT_EQ(overlay->font_size(), 24);  // outside the screen: the full factor
}

TEST_F(AccessTest, StoredValuesAreLimited) {
  // The two limits differ: a text scale of 1.3 falls back to 1.0, while colour mode 7 is cut down
  // to 3.
  settings.values = {{"text_scale", 1.3}, {"colorblind", 7}, {"contrast", false}};
  access()->apply();
  EXPECT_DOUBLE_EQ(Access::text_scale(), 1.0);
  EXPECT_EQ(access()->filter().mode(), 3);
  EXPECT_EQ(stage->post_process(), &access()->filter());
  settings.values = {{"colorblind", 0}, {"contrast", false}, {"reduce_motion", true}};
  access()->apply();
  EXPECT_EQ(stage->post_process(), nullptr);  // nothing to do: the pass is off
  EXPECT_TRUE(Access::reduce_motion());
  // Contrast alone is enough to bring the pass back, with colour mode 0.
  settings.values = {{"colorblind", 0}, {"contrast", true}};
  access()->apply();
  ASSERT_EQ(stage->post_process(), &access()->filter());
  EXPECT_NEAR(access()->filter().contrast(), 1.3, 1e-6);
  EXPECT_EQ(access()->filter().mode(), 0);
}

TEST_F(AccessTest, FilterRunsOverTheWholePicture) {
  Control* s = screen();
  auto* red = new ColorRect(Color(0.8f, 0.3f, 0.2f), s);
  red->set_rect(QRectF(0, 0, 10, 10));
  settings.values = {{"colorblind", 2}};
  access()->apply();
  const QColor got = stage->grab_image().pixelColor(5, 5);
  const Color want = ColorFilter::filter(Color(0.8f, 0.3f, 0.2f), 2, 1.0);
  EXPECT_NEAR(got.redF(), want.r, 0.01);
  EXPECT_NEAR(got.greenF(), want.g, 0.01);
  EXPECT_NEAR(got.blueF(), want.b, 0.01);
}

TEST(ColorFilter, DaltonisationAddsTheCorrectionToTheOriginal) {
  for (int mode = 1; mode <= 3; ++mode) {
    for (float grey : {0.0f, 0.2f, 0.5f, 1.0f}) {
      // A grey is simulated as itself, so the error added back is zero and the colour must come
      // out unchanged.
      const Color out = ColorFilter::filter(Color(grey, grey, grey), mode, 1.0);
      EXPECT_NEAR(out.r, grey, 1e-5);
      EXPECT_NEAR(out.g, grey, 1e-5);
      EXPECT_NEAR(out.b, grey, 1e-5);
    }
  }
  // Protan on (0.8, 0.3, 0.2): simulated s = (0.5835, 0.5790, 0.2242), e = c - s.
  const Color c(0.8f, 0.3f, 0.2f);
  const auto m = ColorFilter::matrix(1);
  const float sr = m[0] * c.r + m[1] * c.g, sg = m[3] * c.r + m[4] * c.g, sb = m[7] * c.g + m[8] * c.b;
  // With the values above, er = 0.2165, eg = -0.279 and eb = -0.0242. Green becomes 0.3 + 0.7 ×
  // 0.2165 - 0.279 = 0.1726, and blue 0.2 + 0.1516 - 0.0242 = 0.3274.
  const float er = c.r - sr, eg = c.g - sg, eb = c.b - sb;
  const Color out = ColorFilter::filter(c, 1, 1.0);
  EXPECT_NEAR(out.r, c.r, 1e-5);  // red unchanged
  EXPECT_NEAR(out.g, c.g + 0.7f * er + eg, 1e-5);
  EXPECT_NEAR(out.b, c.b + 0.7f * er + eb, 1e-5);
  // High contrast alone stretches about mid-grey and changes no hue.
  const Color hc = ColorFilter::filter(Color(0.6f, 0.5f, 0.4f), 0, 1.3);
  // 0.5 + (0.6 - 0.5) × 1.3 = 0.63, and 0.4 mirrors it at 0.37; 0.5 is the fixed point.
  EXPECT_NEAR(hc.r, 0.63f, 1e-5);
  EXPECT_NEAR(hc.g, 0.5f, 1e-5);
  EXPECT_NEAR(hc.b, 0.37f, 1e-5);
}

TEST_F(AccessTest, TouchEnlargementGoesUnderTheTextFactorInEitherOrder) {
  Control* menu = screen("main_menu");
  auto* first_touch = new Label("a", menu);
  first_touch->set_font_size_override(20);
  auto* first_access = new Label("b", menu);
  first_access->set_font_size_override(20);
  Mobile::boost_text(first_touch);  // 20 → 24
  set_scale(1.2);                   // 24 × 1.2 = 28.8
  Mobile::boost_text(first_access); // base 20 → 24, then × 1.2
  EXPECT_EQ(first_touch->font_size(), 29);
  EXPECT_EQ(first_access->font_size(), 29);
  // Both labels return to 24 and not to 20: the touch enlargement became part of the base, even
  // where it came after the text factor.
  set_scale(1.0);
  EXPECT_EQ(first_touch->font_size(), 24);
  EXPECT_EQ(first_access->font_size(), 24);
}

}  // namespace
