// On the GL viewport a control redrawn on every frame keeps its picture: the picture is drawn
// by the raster engine, while drawing straight would be antialiased by GL and look different.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsItem>

#include "engine/ui/color_rect.h"
#include "engine/ui/stage.h"
#include "tests/engine/ui/gl_kit/gl_stage_test.h"

namespace {

using BusyCacheGl = GlStageTest;

TEST_F(BusyCacheGl, AControlRedrawnEveryFrameKeepsItsPictureOnGl) {
  auto* rect = new ColorRect(Color(1, 0, 0), screen);
  rect->set_rect(QRectF(100, 100, 200, 100));
  for (int i = 0; i < Node::BUSY_FRAMES + 3; ++i) {
    rect->set_color(Color(1, 0.1f * (i % 3), 0));
    rect->queue_redraw();
    paint();
  }
  EXPECT_FALSE(rect->busy_uncached());
  EXPECT_EQ(rect->cacheMode(), QGraphicsItem::DeviceCoordinateCache);
}

}  // namespace
