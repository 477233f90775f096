/*
 * Drives buttons, lists, text fields and other controls with fed pointer and key events, and
 * checks their state, values and signals. A test places controls at fixed rectangles, runs
 * layout() so that the geometry holds, then sends input through the stage. Clicking also gives a
 * control the focus, and many of the key checks rely on that. Click positions are worked out from
 * the rectangles, so changing a rectangle means changing the points that go with it.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/item_list.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/option_button.h"
#include "engine/ui/slider.h"
#include "engine/ui/spin_box.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

// Gives the tests one shared parent for their controls. It is fetched on first use and kept, so
// repeated calls to screen_root() return the same screen.
class ControlsTest : public StageTest {
 protected:
  Button* button_at(QRectF r, const std::string& text = "B") {
    auto* b = new Button(text, screen_root());
    b->set_rect(r);
    return b;
  }
  Control* screen_root() {
    if (!_root) _root = screen();
    return _root;
  }
  Control* _root = nullptr;
};

TEST_F(ControlsTest, ButtonStatesFollowPointerAndPresses) {
  Button* b = button_at(QRectF(100, 100, 120, 40));
  // Counts signal emissions, so a click that should be ignored shows up as an unchanged count.
  QSignalSpy clicks(b, &BaseButton::pressed);
  layout();
  EXPECT_EQ(b->draw_state(), BaseButton::DrawState::Normal);
  move_to(QPointF(150, 120));
  EXPECT_TRUE(b->is_hovered());
  EXPECT_EQ(b->state_style_name(), "hover");
  // The press is fed without its release, so the held state can be looked at.
  stage->feed(InputEvent::mouse_button(QPointF(150, 120), Qt::LeftButton, true));
  frames();
  EXPECT_EQ(b->state_style_name(), "pressed");
  EXPECT_TRUE(b->has_focus());
  // Released outside: no click.
  stage->feed(InputEvent::mouse_motion(QPointF(400, 400)));
  // The release lands outside the button, which ends the held state without a click.
  stage->feed(InputEvent::mouse_button(QPointF(400, 400), Qt::LeftButton, false));
  frames();
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_EQ(b->state_style_name(), "normal");
  click(QPointF(150, 120));
  EXPECT_EQ(clicks.count(), 1);
  // Accept while focused clicks; a disabled button ignores everything.
  key(Qt::Key_Return);
  // Return works because the last click left the focus on the button.
  EXPECT_EQ(clicks.count(), 2);
  b->set_disabled(true);
  EXPECT_EQ(b->state_style_name(), "disabled");
  click(QPointF(150, 120));
  key(Qt::Key_Return);
  EXPECT_EQ(clicks.count(), 2);
}

TEST_F(ControlsTest, ToggleAndCheckBoxFlipOnClick) {
  auto* c = new CheckBox("Opción", screen_root());
  c->set_rect(QRectF(0, 0, 200, 30));
  QSignalSpy toggled(c, &BaseButton::toggled);
  layout();
  click(QPointF(20, 15));
  EXPECT_TRUE(c->is_pressed());
  click(QPointF(20, 15));
  EXPECT_FALSE(c->is_pressed());
  // Two clicks give two signals, and the first one carries the new state, true.
  ASSERT_EQ(toggled.count(), 2);
  EXPECT_TRUE(toggled.at(0).at(0).toBool());
}

TEST_F(ControlsTest, FocusMovesByExplicitNeighboursThenByGeometry) {
  // B and D lie to the right of A in the same row, and C lies straight below it. Right therefore
  // picks B, the nearer of the two, and Down picks C.
  Button* a = button_at(QRectF(100, 100, 100, 40), "A");
  Button* b = button_at(QRectF(300, 100, 100, 40), "B");
  Button* c = button_at(QRectF(100, 300, 100, 40), "C");
  Button* far = button_at(QRectF(900, 100, 100, 40), "D");
  layout();
  a->grab_focus();
  key(Qt::Key_Right);
  EXPECT_TRUE(b->has_focus());
  key(Qt::Key_Left);
  EXPECT_TRUE(a->has_focus());
  key(Qt::Key_Down);
  EXPECT_TRUE(c->has_focus());
  // An explicit neighbour wins over the nearest one, and may wrap.
  a->set_focus_neighbor(Control::RIGHT, far);
  far->set_focus_neighbor(Control::RIGHT, a);
  a->grab_focus();
  key(Qt::Key_Right);
  EXPECT_TRUE(far->has_focus());
  // D is the last button on the right, so this step back to A comes from the explicit neighbour,
  // not from geometry.
  key(Qt::Key_Right);
  EXPECT_TRUE(a->has_focus());
  // Tab walks the tree order; a hidden control is skipped.
  b->set_visible(false);
  // The order is that of creation: A, B, C, D. With B hidden, Tab goes from A to C.
  key(Qt::Key_Tab);
  EXPECT_TRUE(c->has_focus());
  // Auto-repeated presses still move the focus; nothing beyond the edge.
  stage->feed(InputEvent::key_event(Qt::Key_Up, true, "", Qt::NoModifier, true));
  frames();
  EXPECT_TRUE(a->has_focus());
  key(Qt::Key_Up);
  EXPECT_TRUE(a->has_focus());
}

TEST_F(ControlsTest, DeferredFocusLandsAtTheEndOfTheFrame) {
  Button* a = button_at(QRectF(0, 0, 50, 30));
  Button* b = button_at(QRectF(100, 0, 50, 30));
  a->grab_focus();
  b->grab_focus_deferred();
  // Until the frame ends the deferred request has no effect, and A keeps the focus.
  EXPECT_TRUE(a->has_focus());
  frames();
  EXPECT_TRUE(b->has_focus());
}

TEST_F(ControlsTest, LineEditTakesTextAndKeepsNavigationKeys) {
  auto* e = new LineEdit("", screen_root());
  e->set_rect(QRectF(0, 0, 200, 30));
  e->set_max_length(5);
  QSignalSpy submitted(e, &LineEdit::text_submitted);
  layout();
  click(QPointF(10, 10));
  ASSERT_TRUE(e->has_focus());
  for (const char* ch : {"h", "o", "l", "a", "!", "?"}) key_text(ch[0], ch);
  // The limit of 5 is reached with "!", so "?" is dropped.
  EXPECT_EQ(e->text(), "hola!");
  key(Qt::Key_Backspace);
  key(Qt::Key_Left);
  // Backspace removed "!" and Left put the caret before the last "a", so the new letter goes
  // between "hol" and "a". The key code is 0; the text alone is what gets typed.
  stage->feed(InputEvent::key_event(0, true, "ñ"));
  frames();
  EXPECT_EQ(e->text(), "holña");
  key(Qt::Key_Return);
  EXPECT_EQ(submitted.count(), 1);
  // Control characters are not typed.
  e->set_text("");
  stage->feed(InputEvent::key_event(0, true, "\x01"));
  frames();
  EXPECT_EQ(e->text(), "");
}

TEST_F(ControlsTest, ListsSlidersSpinBoxesAndOptions) {
  auto* list = new ItemList(screen_root());
  list->set_rect(QRectF(0, 0, 200, 100));
  for (int i = 0; i < 20; ++i) list->add_item("fila " + std::to_string(i));
  list->set_item_disabled(1, true);
  QSignalSpy selected(list, &ItemList::item_selected);
  layout();
  // Two pixels below the panel's top margin, which falls in the first row whatever margin the
  // style has.
  click(QPointF(50, list->style("panel").margin_top + 2));
  EXPECT_EQ(list->selected(), 0);
  key(Qt::Key_Down);
  EXPECT_EQ(list->selected(), 2);  // the disabled row is skipped
  for (int i = 0; i < 15; ++i) key(Qt::Key_Down);
  // Fifteen steps down from row 2.
  EXPECT_EQ(list->selected(), 17);
  // The rows do not fit into 100 pixels, so the list has scrolled to keep up with the selection.
  EXPECT_GT(list->scroll(), 0);
  // One signal for the click, one for the first Down and fifteen for the loop.
  EXPECT_EQ(selected.count(), 17);

  auto* slider = new Slider(screen_root());
  slider->set_rect(QRectF(0, 200, 216, 20));
  slider->set_range(0, 10, 1);
  layout();
  // x = 108 is the middle of the 216 pixel width, which is half of the range 0 to 10.
  click(QPointF(8 + 100, 210));
  EXPECT_DOUBLE_EQ(slider->value(), 5);
  key(Qt::Key_Right);
  EXPECT_DOUBLE_EQ(slider->value(), 6);

  auto* spin = new SpinBox(screen_root());
  spin->set_range(1, 3, 1);
  spin->set_suffix("x");
  spin->set_rect(QRectF(0, 300, 150, 30));
  layout();
  // Three clicks at the right edge, though the range 1 to 3 has just two steps, so the value must
  // stop at its maximum.
  click(QPointF(140, 310));
  click(QPointF(140, 310));
  click(QPointF(140, 310));
  EXPECT_DOUBLE_EQ(spin->value(), 3);
  EXPECT_EQ(spin->display_text(), "3 x");

  auto* opt = new OptionButton(screen_root());
  opt->add_item("uno");
  opt->add_item("dos", 7);
  opt->set_rect(QRectF(400, 0, 150, 30));
  QSignalSpy chosen(opt, &OptionButton::item_selected);
  layout();
  click(QPointF(450, 15));
  ASSERT_TRUE(opt->popup_menu()->is_open());
  key(Qt::Key_Down);
  key(Qt::Key_Return);
  EXPECT_FALSE(opt->popup_menu()->is_open());
  // The id given to add_item is reported, not the row's position.
  EXPECT_EQ(opt->selected_id(), 7);
  EXPECT_EQ(opt->text(), "dos");
  EXPECT_EQ(chosen.count(), 1);
  // A click outside an open popup only closes it.
  click(QPointF(450, 15));
  ASSERT_TRUE(opt->popup_menu()->is_open());
  click(QPointF(1000, 600));
  EXPECT_FALSE(opt->popup_menu()->is_open());
  // Still the one signal from the keyboard choice, so closing the popup chose nothing.
  EXPECT_EQ(chosen.count(), 1);
}

TEST_F(ControlsTest, LabelWrapsCutsAndRevealsWithoutRewrapping) {
  auto* l = new Label("uno dos tres cuatro cinco seis siete ocho nueve diez", screen_root());
  l->set_wrap(true);
  l->set_rect(QRectF(0, 0, 120, 10));
  layout();
  const int lines = l->line_count();
  // The count before the limit must be above 2, or the cut to two lines below would prove nothing.
  EXPECT_GT(lines, 2);
  EXPECT_GT(l->size().height(), 10);  // grows to its wrapped height
  l->set_max_lines(2);
  EXPECT_EQ(l->line_count(), 2);
  l->set_visible_characters(5);
  // Revealing five characters leaves the line breaks as they are, so text does not jump between
  // lines while it appears.
  EXPECT_EQ(l->line_count(), 2);
  // 43 letters and 9 spaces: the whole text counts, whatever is cut or still unrevealed.
  EXPECT_EQ(l->character_count(), 52);
}

}  // namespace
