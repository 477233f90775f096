// The card back widget offscreen: the scaled sleeve, the live overlay's life and the
// fallback drawing wherever no shader runs.
#include "render/card_back.h"

#include <gtest/gtest.h>

#include "engine/ui/shader_rect.h"
#include "render/frame_skin.h"
#include "render/sleeve_art.h"
#include "tests/render/render_test_kit.h"

namespace {

// A control that draws a frame skin over its rectangle.
class FramePiece : public Control {
 public:
  FramePiece(std::string frame, Node* parent) : Control(parent), _frame(std::move(frame)) {}
  void draw(Canvas& c) override { FrameSkin::draw(c, rect(), _frame, "10000001", false); }

 private:
  std::string _frame;
};

class CardBackTest : public RenderTest {
 protected:
  CardBack* back(QRectF r) {
    Node* parent = stage->current_screen();
    auto* b = new CardBack(parent ? parent : screen("back"));
    b->set_rect(r);
    return b;
  }
  QImage grab(QRectF r) {
    frames();
    return stage->grab_image().copy(r.toRect());
  }
};

TEST_F(CardBackTest, ANewBackShowsClassicWithoutOverlay) {
  CardBack* b = back(QRectF(0, 0, 300, 436));
  EXPECT_EQ(b->sleeve_id(), "classic");
  EXPECT_EQ(b->overlay(), nullptr);
  const QImage img = grab(QRectF(0, 0, 300, 436));
  EXPECT_EQ(img, draw_image([](Canvas& c) {
                   SleeveArt::draw(c, "classic", false);
                 }).convertToFormat(img.format()));
}

TEST_F(CardBackTest, ALiveSleeveGetsItsOverlayOnlyWithShineOn) {
  set_shine(false);
  CardBack* b = back(QRectF(0, 0, 300, 436));
  b->set_sleeve_id("live_holo");
  EXPECT_EQ(b->overlay(), nullptr);
  set_shine(true);
  b->set_sleeve_id("live_holo");
  ASSERT_NE(b->overlay(), nullptr);
  EXPECT_TRUE(b->overlay()->isVisible());
  EXPECT_EQ(b->material().mode, 5);
  // The material stays while the id stays; a new id makes a new one.
  const float phase = b->material().phase;
  b->set_sleeve_id("live_holo");
  EXPECT_EQ(b->material().phase, phase);
  b->set_sleeve_id("live_matrix");
  EXPECT_EQ(b->material().mode, 3);
  // Two backs of one live sleeve animate out of step.
  CardBack* twin = back(QRectF(300, 0, 300, 436));
  twin->set_sleeve_id("live_matrix");
  EXPECT_NE(twin->material().phase, b->material().phase);
  // Back to a still sleeve: hidden, and the remembered id forgotten.
  ShaderRect* overlay = b->overlay();
  b->set_sleeve_id("tide");
  EXPECT_EQ(b->overlay(), overlay);
  EXPECT_FALSE(overlay->isVisible());
  set_shine(false);
  b->set_sleeve_id("live_ember");
  EXPECT_FALSE(overlay->isVisible());
}

// On the raster viewport the overlay cannot run, so the back keeps the fallback pattern.
TEST_F(CardBackTest, WithoutARunningShaderTheFallbackPatternShows) {
  set_shine(true);
  CardBack* b = back(QRectF(0, 0, 300, 436));
  b->set_sleeve_id("live_holo");
  const QImage img = grab(QRectF(0, 0, 300, 436));
  EXPECT_FALSE(b->live_running());
  EXPECT_FALSE(b->overlay()->is_live());
  EXPECT_EQ(img, draw_image([](Canvas& c) {
                   SleeveArt::draw(c, "live_holo", false);
                 }).convertToFormat(img.format()));
}

TEST_F(CardBackTest, ABackHalfTheSizeDrawsTheSleeveAtHalfScaleCentred) {
  set_shine(true);
  CardBack* b = back(QRectF(100, 50, 150, 300));
  b->set_sleeve_id("live_ocean");
  EXPECT_EQ(b->back_rect(), QRectF(0, 41, 150, 218));
  EXPECT_EQ(b->overlay()->rect(), QRectF(0, 0, 150, 218));
  EXPECT_EQ(b->overlay()->position(), QPointF(0, 41));
  const QImage img = grab(QRectF(100, 50, 150, 300));
  const QImage want =
      draw_image([](Canvas& c) { SleeveArt::draw(c, QRectF(0, 0, 150, 300), "live_ocean", false); },
                 QSize(150, 300), QColor(0, 0, 0));
  EXPECT_EQ(img, want.convertToFormat(img.format()));
  // Resizing refits the overlay.
  b->set_size(QSizeF(300, 436));
  EXPECT_EQ(b->overlay()->rect(), QRectF(0, 0, 300, 436));
}

// Sleeves and frames are the same picture in every stage of a run.
TEST_F(CardBackTest, SleevesAndFramesLookTheSameInASecondStage) {
  auto build = [&] {
    back(QRectF(0, 0, 300, 436))->set_sleeve_id("sakura");
    (new FramePiece("inferno", stage->current_screen()))->set_rect(QRectF(400, 0, 300, 436));
    (new FramePiece("stellar", stage->current_screen()))->set_rect(QRectF(800, 0, 150, 218));
    return grab(QRectF(0, 0, 1280, 436));
  };
  const QImage first = build();
  stage = std::make_unique<Stage>();
  EXPECT_EQ(build(), first);
  EXPECT_EQ(first.copy(0, 0, 300, 436), draw_image([](Canvas& c) {
                                          SleeveArt::draw(c, "sakura", false);
                                        }).convertToFormat(first.format()));
}

}  // namespace
