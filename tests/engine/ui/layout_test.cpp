/*
 * Checks the sizes and positions that the containers and anchors give to their children, with
 * numbers that can be worked out by hand. The tests build a small tree under the stage's screen,
 * run layout, and then compare rectangles, either relative to the parent or in stage coordinates.
 * After a change to a child or container they run layout again before reading positions. Minimum
 * sizes are also read directly, since containers work them out from their children.
 */
#include <gtest/gtest.h>

#include "engine/ui/box_container.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

// The minimum size is the only size a block asks for, so any extra width or height seen in a test
// comes from its container.
ColorRect* block(Node* parent, double w, double h, int hflags = Control::SIZE_FILL, int vflags = Control::SIZE_FILL) {
  auto* c = new ColorRect(Color::white(), parent);
  c->set_custom_minimum_size(QSizeF(w, h));
  c->set_h_size_flags(hflags);
  c->set_v_size_flags(vflags);
  return c;
}

class LayoutTest : public StageTest {};

TEST_F(LayoutTest, RowSharesSpaceByStretchAndKeepsMinimums) {
  auto* row = new BoxContainer(false, screen());
  row->set_separation(10);
  row->set_rect(QRectF(0, 0, 500, 40));
  auto* a = block(row, 50, 20);
  auto* b = block(row, 30, 20, Control::SIZE_EXPAND_FILL);
  auto* c = block(row, 30, 20, Control::SIZE_EXPAND_FILL);
  c->set_stretch_ratio(3);
  layout();
  // 500 - 50 - 20 gaps = 430 to share 1:3 between b and c.
  EXPECT_DOUBLE_EQ(a->size().width(), 50);
  EXPECT_DOUBLE_EQ(b->size().width(), 107.5);
  EXPECT_DOUBLE_EQ(c->size().width(), 322.5);
  EXPECT_DOUBLE_EQ(b->position().x(), 60);
  EXPECT_DOUBLE_EQ(c->position().x(), 177.5);
  EXPECT_DOUBLE_EQ(a->size().height(), 40);  // fill across
  // A share below the minimum keeps the minimum and the rest is shared again.
  b->set_custom_minimum_size(QSizeF(200, 20));
  layout();
  // The 1:3 split would give b only 107.5 of the 430, so b is held at 200 and c gets the remaining
  // 230.
  EXPECT_DOUBLE_EQ(b->size().width(), 200);
  EXPECT_DOUBLE_EQ(c->size().width(), 230);
  EXPECT_EQ(row->minimum_size(), QSizeF(50 + 200 + 30 + 20, 20));
}

TEST_F(LayoutTest, ColumnAlignsAndShrinksChildrenAcross) {
  auto* col = new BoxContainer(true, screen());
  col->set_separation(0);
  col->set_alignment(BoxContainer::Align::Center);
  col->set_rect(QRectF(0, 0, 200, 300));
  auto* a = block(col, 40, 50, Control::SIZE_SHRINK_CENTER);
  auto* b = block(col, 60, 50, Control::SIZE_SHRINK_END);
  layout();
  // The two blocks take 100 of the 300 height, and half of the 200 left over goes above them.
  // Across the column, a is centred at (200 - 40) / 2 = 80 and b ends at the right edge, at 200 -
  // 60 = 140.
  EXPECT_DOUBLE_EQ(a->position().y(), 100);
  EXPECT_DOUBLE_EQ(b->position().y(), 150);
  EXPECT_DOUBLE_EQ(a->position().x(), 80);
  EXPECT_DOUBLE_EQ(b->position().x(), 140);
  EXPECT_EQ(a->size(), QSizeF(40, 50));
  // A hidden child takes no room.
  a->set_visible(false);
  layout();
  EXPECT_DOUBLE_EQ(b->position().y(), 125);
}

TEST_F(LayoutTest, GridMarginCenterAndPanel) {
  Control* root = screen();
  auto* grid = new GridContainer(2, root);
  grid->set_constant_override("h_separation", 4);
  grid->set_constant_override("v_separation", 6);
  block(grid, 10, 10);
  block(grid, 30, 20);
  block(grid, 20, 5);
  // A column is as wide as its widest cell and a row as high as its highest: columns of 20 and 30,
  // rows of 20 and 5, plus one gap each way.
  EXPECT_EQ(grid->minimum_size(), QSizeF(20 + 4 + 30, 20 + 6 + 5));
  grid->set_rect(QRectF(0, 0, 54, 31));
  layout();
  EXPECT_EQ(grid->child(2)->position(), QPointF(0, 26));
  EXPECT_EQ(static_cast<Control*>(grid->child(1))->stage_rect(), QRectF(24, 0, 30, 20));

  auto* margin = new MarginContainer(root);
  // The order is left, top, right, bottom. The inner width is 100 - 5 - 7 = 88 and the height 100
  // - 6 - 8 = 86.
  margin->set_margins(5, 6, 7, 8);
  auto* inner = block(margin, 10, 10);
  margin->set_rect(QRectF(100, 100, 100, 100));
  layout();
  EXPECT_EQ(inner->stage_rect(), QRectF(105, 106, 88, 86));
  EXPECT_EQ(margin->minimum_size(), QSizeF(22, 24));

  auto* centre = new CenterContainer(root);
  auto* mid = block(centre, 20, 10);
  centre->set_rect(QRectF(300, 0, 100, 50));
  layout();
  EXPECT_EQ(mid->stage_rect(), QRectF(340, 20, 20, 10));

  auto* panel = new PanelContainer(root);
  panel->set_style_override("panel", StyleBox::flat(Color::black(), Color::white(), 1, 0, 9));
  auto* content = block(panel, 30, 30);
  // The padding of 9 counts on both sides, so 30 becomes 48.
  EXPECT_EQ(panel->minimum_size(), QSizeF(48, 48));
  panel->set_rect(QRectF(500, 0, 100, 60));
  layout();
  EXPECT_EQ(content->stage_rect(), QRectF(509, 9, 82, 42));
}

TEST_F(LayoutTest, FlowWrapsWhenTheNextChildDoesNotFit) {
  auto* flow = new FlowContainer(screen());
  flow->set_constant_override("h_separation", 0);
  flow->set_constant_override("v_separation", 0);
  for (int i = 0; i < 5; ++i) block(flow, 40, 10);
  flow->set_rect(QRectF(0, 0, 100, 10));
  layout();
  // Two blocks take 80 of the 100 width and a third would need 120, so the rows hold 2, 2 and 1
  // blocks. Three rows of 10 give the height of 30 below.
  EXPECT_EQ(flow->child(1)->position(), QPointF(40, 0));
  EXPECT_EQ(flow->child(2)->position(), QPointF(0, 10));
  EXPECT_EQ(flow->child(4)->position(), QPointF(0, 20));
  EXPECT_DOUBLE_EQ(flow->height_for_width(100), 30);
}

TEST_F(LayoutTest, AnchorsFollowTheParentAndKeepTheMinimum) {
  Control* root = screen();
  layout();
  EXPECT_EQ(root->size(), QSizeF(1280, 720));
  auto* full = new ColorRect(Color::white(), root);
  full->set_anchors_preset(Control::Preset::FullRect, 10);
  auto* mid = new ColorRect(Color::white(), root);
  mid->set_custom_minimum_size(QSizeF(100, 50));
  mid->set_anchors_preset(Control::Preset::Center);
  auto* corner = new ColorRect(Color::white(), root);
  corner->set_custom_minimum_size(QSizeF(30, 20));
  corner->set_anchors_preset(Control::Preset::BottomRight, 5);
  layout();
  // The margin moves the edges inward, giving 1280 - 20 = 1260. The corner block keeps its minimum
  // size and ends 5 short of both edges, so its left is 1280 - 5 - 30 = 1245.
  EXPECT_EQ(full->stage_rect(), QRectF(10, 10, 1260, 700));
  EXPECT_EQ(mid->stage_rect(), QRectF(590, 335, 100, 50));
  EXPECT_EQ(corner->stage_rect(), QRectF(1245, 695, 30, 20));
  // Moving by hand keeps the new place through later layouts.
  mid->set_position(QPointF(10, 20));
  root->queue_layout();
  layout();
  EXPECT_EQ(mid->position(), QPointF(10, 20));
}

TEST_F(LayoutTest, ContentChangesGrowTheirContainers) {
  auto* col = new BoxContainer(true, screen());
  auto* label = new Label("a", col);
  label->set_font_size_override(20);
  layout();
  const QSizeF small = col->minimum_size();
  label->set_text("a much longer text than before");
  layout();
  // The bounds are loose on purpose of the font: 30 characters against one must be over 5 times as
  // wide, and doubling the font size must give nearly double the height, whatever the exact
  // metrics.
  EXPECT_GT(col->minimum_size().width(), small.width() * 5);
  label->set_font_size_override(40);
  layout();
  EXPECT_GT(col->minimum_size().height(), small.height() * 1.8);
  EXPECT_GE(col->size().width(), col->minimum_size().width());
}

// A column that counts how often its minimum is asked for.
struct CountingColumn : BoxContainer {
  explicit CountingColumn(Node* parent) : BoxContainer(true, parent) {}
  QSizeF content_minimum_size() const override {
    // The method is const, so the counter has to be mutable.
    ++asked;
    return BoxContainer::content_minimum_size();
  }
  mutable int asked = 0;
};

TEST_F(LayoutTest, MinimumBatchAsksTheRootOnceAndEndsAtTheSameSizes) {
  auto fill = [](BoxContainer* col) {
    for (int i = 0; i < 40; ++i) block(new BoxContainer(false, col), 30 + i, 12);
  };
  auto* plain = new CountingColumn(screen());
  fill(plain);
  EXPECT_GE(plain->asked, 40) << "without a batch every child added asks the root";
  auto* batched = new CountingColumn(screen());
  {
    // Batches nest: the end of the inner one must not start the work, because the outer one is
    // still open. Only when the last one ends is the minimum worked out, and the size is then
    // right without a call to layout.
    const Control::MinimumBatch outer;
    {
      const Control::MinimumBatch inner;
      fill(batched);
    }
    EXPECT_EQ(batched->asked, 0) << "nothing is asked before the last batch ends";
    EXPECT_DOUBLE_EQ(batched->size().height(), 0);
  }
  EXPECT_LE(batched->asked, 2);
  EXPECT_EQ(batched->size(), plain->size()) << "read at once after the batch, as without one";
  // The 40 rows of 12 make 480 by themselves; the gaps between them account for the rest.
  EXPECT_GT(batched->size().height(), 40 * 12);
  layout();
  EXPECT_EQ(batched->size(), plain->size());
  auto* gone = new CountingColumn(screen());
  {
    const Control::MinimumBatch batch;
    fill(gone);
    delete gone;  // a control freed inside the batch is skipped when it ends
  }
}

TEST_F(LayoutTest, ScrollContainerScrollsOnlyAlongEnabledAxes) {
  auto* scroll = new ScrollContainer(screen());
  scroll->set_horizontal_mode(ScrollContainer::Mode::Disabled);
  scroll->set_rect(QRectF(0, 0, 200, 100));
  auto* content = block(scroll, 150, 400);
  layout();
  // With horizontal scrolling off, the content is stretched to the window's width of 200, and its
  // minimum of 150 becomes the container's own. Vertically it keeps its 400, which leaves 400 -
  // 100 = 300 to scroll and lets the container shrink to no height.
  EXPECT_EQ(content->size(), QSizeF(200, 400));
  EXPECT_DOUBLE_EQ(scroll->max_scroll_v(), 300);
  EXPECT_DOUBLE_EQ(scroll->max_scroll_h(), 0);
  EXPECT_DOUBLE_EQ(scroll->minimum_size().height(), 0);
  EXPECT_DOUBLE_EQ(scroll->minimum_size().width(), 150);
  scroll->set_scroll_v(1000);
  // A request beyond the end is clamped to the maximum, and the content moves up by the same
  // amount.
  EXPECT_DOUBLE_EQ(scroll->scroll_v(), 300);
  EXPECT_DOUBLE_EQ(content->position().y(), -300);
  stage->feed(InputEvent::wheel(QPointF(50, 50), QPointF(0, 1)));
  frames();
  // One wheel step upwards takes 48 off the offset of 300.
  EXPECT_DOUBLE_EQ(scroll->scroll_v(), 252);
  // Points outside the clipped window miss the content.
  EXPECT_EQ(stage->control_at(QPointF(50, 150)), nullptr);
  EXPECT_EQ(stage->control_at(QPointF(50, 50)), content);
}

}  // namespace
