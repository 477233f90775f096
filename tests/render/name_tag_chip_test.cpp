// The badge chip after a player's name: an empty record, a name colour only, a label without
// a parent, applying twice, the chip beside the name in a row and under a plain parent, and
// the chip's style and marks.
#include "render/name_tag_chip.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "kit/mobile.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

// Drives NameTagChip::apply() with small records and reads the result back from the label and its
// parent's children. A name colour goes onto the label itself, while the chip is a sibling placed
// directly after it, so a label needs a parent to get one. A null return therefore means no chip,
// not that nothing changed. Tests that depend on layout or on the final child count run a frame
// before they measure.
class NameTagChipTest : public StageTest {
 protected:
  BoxContainer* row() {
    auto* r = new BoxContainer(false, screen());
    r->set_rect(QRectF(20, 20, 600, 40));
    return r;
  }
};

TEST_F(NameTagChipTest, EmptyRecordChangesNothing) {
  auto* r = row();
  auto* name = new Label("Nadia", r);
  EXPECT_EQ(NameTagChip::apply(name, Record::object()), nullptr);
  EXPECT_EQ(NameTagChip::apply(name, Record::array()), nullptr);
  // The override itself is checked, because an empty record must leave the label on its inherited
  // colour.
  EXPECT_FALSE(name->has_color_override("font_color"));
  EXPECT_EQ(r->child_count(), 1);
}

TEST_F(NameTagChipTest, NameColourOnlyColoursAndAddsNoChip) {
  auto* r = row();
  auto* name = new Label("Nadia", r);
  // A colour is accepted with a leading # here and without one in the next test.
  EXPECT_EQ(NameTagChip::apply(name, {{"nc", "#FF8800"}}), nullptr);
  EXPECT_EQ(name->color("font_color").to_q(), QColor(0xff, 0x88, 0x00));
  EXPECT_EQ(r->child_count(), 1);
}

TEST_F(NameTagChipTest, NoParentColoursButPlacesNoChip) {
  // The label lives on the stack without a parent, so there is nowhere to insert a sibling and
  // apply() must return null even though a badge text is given.
  Label name("Nadia");
  EXPECT_EQ(NameTagChip::apply(&name, {{"b", "Fundadora"}, {"nc", "00ff00"}}), nullptr);
  EXPECT_EQ(name.color("font_color").to_q(), QColor(0, 255, 0));
}

TEST_F(NameTagChipTest, ChipAfterTheLabelAndAppliedTwiceReplaced) {
  auto* r = row();
  auto* before = new Label("«", r);
  auto* name = new Label("Nadia", r);
  auto* after = new Label("»", r);
  Control* first = NameTagChip::apply(name, {{"b", "  Fundadora  "}, {"bc", "3366ff"}}, 15);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "NameTagChip");
  EXPECT_EQ(first->index_in_parent(), name->index_in_parent() + 1);
  Control* second = NameTagChip::apply(name, {{"b", "Campeona"}}, 15);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->index_in_parent(), name->index_in_parent() + 1);
  // The second chip is already next to the name before this frame. The children are counted after
  // it, giving the order «, name, chip, » with » at index 3.
  frames(1);
  int chips = 0;
  for (Node* n : r->children()) chips += n->name() == "NameTagChip";
  EXPECT_EQ(chips, 1) << "the second apply replaced the first chip";
  EXPECT_EQ(before->index_in_parent(), 0);
  EXPECT_EQ(after->index_in_parent(), 3);
}

TEST_F(NameTagChipTest, ChipStyleTextAndMarks) {
  Control* chip = NameTagChip::chip({{"b", "<b>Jefa</b>"}, {"bc", "ff0000"}}, 18);
  // chip() returns a control without a parent, so the test has to own and free it.
  std::unique_ptr<Control> owner(chip);
  EXPECT_EQ(chip->mouse_filter(), Control::MouseFilter::Ignore);
  EXPECT_EQ(chip->h_size_flags(), Control::SIZE_SHRINK_BEGIN);
  EXPECT_EQ(chip->v_size_flags(), Control::SIZE_SHRINK_CENTER);
  const StyleBox box = chip->style("panel");
  EXPECT_NEAR(box.bg.a, 0.18f, 1e-6);
  EXPECT_NEAR(box.border.a, 0.9f, 1e-6);
  EXPECT_EQ(box.border_left, 1);
  EXPECT_EQ(box.radius_tl, 8);
  EXPECT_EQ(box.margin_left, 8);
  EXPECT_EQ(box.margin_top, 1);
  ASSERT_EQ(chip->child_count(), 1);
  auto* text = dynamic_cast<Label*>(chip->child(0));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "<b>Jefa</b>") << "plain text, shown as written";
  EXPECT_EQ(text->font_size(), 18);
  EXPECT_TRUE(text->has_meta(Mobile::MARK_NO_TOUCH));
  EXPECT_EQ(text->mouse_filter(), Control::MouseFilter::Ignore);
  // Each channel moves 35% of the way to 255: green gives 255 * 0.35 = 89.25, and red is already
  // at its maximum.
  const QColor lit = text->color("font_color").to_q();
  EXPECT_EQ(lit.red(), 255);
  EXPECT_NEAR(lit.green(), 89, 1);  // 0 lightened by 35%
}

// Wherever the name stands, the chip lies right of the name's text, on the name's line, and
// not at the parent's corner: in a row that lays it out and under a plain control.
TEST_F(NameTagChipTest, ChipStandsBesideTheNameInARowAndUnderAPlainParent) {
  Control* root = screen();
  auto* plain = new Control(root);
  plain->set_rect(QRectF(300, 200, 300, 100));
  auto* loose = new Label("Nadia", plain);
  // The label starts at (370, 240) on the stage, away from its parent's corner at (300, 200), so a
  // chip left at that corner fails the check on its left edge.
  loose->set_rect(QRectF(70, 40, 160, 24));
  auto* r = new BoxContainer(false, root);
  r->set_rect(QRectF(20, 20, 600, 40));
  new Label("«", r);
  auto* boxed = new Label("Nadia", r);
  for (Label* name : {loose, boxed}) {
    Control* chip = NameTagChip::apply(name, {{"b", "Fundadora"}}, 13);
    ASSERT_NE(chip, nullptr);
    frames(1);
    const QRectF n = name->stage_rect(), c = chip->stage_rect();
    // A label may be wider than its text, so the lower bound comes from the font's advance and the
    // upper one from the label's right edge. The loose label ends at 370 + 160 = 530, which lets
    // its chip start no later than 542.
    const double text_right =
        n.left() + QFontMetricsF(name->font()).horizontalAdvance(QString("Nadia"));
    EXPECT_GE(c.left(), text_right - 0.5) << "the chip starts after the name";
    EXPECT_LE(c.left(), n.right() + 12) << "and right beside it";
    EXPECT_NEAR(c.center().y(), n.center().y(), 2.0) << "on the name's line";
    EXPECT_GT(c.width(), 20);
  }
}

}  // namespace
