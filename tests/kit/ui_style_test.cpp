/*
 * Checks the kit's style helpers, its interface motions and the swapping of key names in hint
 * texts. The StyleTest cases put real controls on the fixture's screen, run layout where
 * containers place their children, and advance the stage's loop by set times, so a value can be
 * read midway through a motion. The two plain TEST cases compare returned values and need no
 * stage.
 */
#include "kit/ui_style.h"

#include <gtest/gtest.h>

#include "kit/hint_text.h"
#include "kit/juice.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "tests/kit/kit_test_kit.h"

namespace {

class StyleTest : public KitTest {};

TEST_F(StyleTest, TitleFontIsOneObjectAtWeight700) {
  const QFont* a = &UI::title_font();
  EXPECT_EQ(a, &UI::title_font());
  EXPECT_EQ(a->weight(), QFont::Bold);
}

TEST(UIStyle, BoxesAndPalette) {
  const StyleBox b = UI::box(UI::PANEL_BG, UI::GOLD);
  EXPECT_EQ(b.border_left, 2);
  EXPECT_EQ(b.border_bottom, 2);
  EXPECT_EQ(b.radius_tl, 4);
  EXPECT_EQ(b.radius_br, 4);
  EXPECT_EQ(b.margin_top, 14);
  EXPECT_EQ(b.margin_right, 14);
  // No shadow is what sets the plain box apart from glow_box, whose third colour becomes a shadow
  // of size 12.
  EXPECT_EQ(b.shadow_size, 0);
  const StyleBox g = UI::glow_box(UI::PANEL_BG, UI::GOLD, UI::GOLD_LIGHT);
  EXPECT_EQ(g.radius_tr, 6);
  EXPECT_EQ(g.margin_left, 16);
  EXPECT_EQ(g.shadow_size, 12);
  EXPECT_EQ(g.shadow, UI::GOLD_LIGHT);
  EXPECT_EQ(UI::GOLD.to_q(), QColor(0xd4, 0xaf, 0x37));
  EXPECT_EQ(UI::TEXT_DIM.to_q(), QColor(0x9d, 0x96, 0xc0));
}

TEST_F(StyleTest, MenuButtonUsesOneActiveStyleAndGrowsOnHover) {
  Control* s = screen();
  Button* b = UI::menu_button("JUGAR", 24);
  s->add_child(b);
  b->set_rect(QRectF(100, 100, 200, 50));
  EXPECT_EQ(b->font_size(), 24);
  EXPECT_EQ(b->font().family(), UI::title_font().family());
  EXPECT_EQ(b->style("hover").bg, b->style("pressed").bg);
  EXPECT_EQ(b->style("focus").border, UI::GOLD);
  EXPECT_EQ(b->style("normal").border_left, 1);
  EXPECT_EQ(b->style("normal").margin_left, 8);
  EXPECT_EQ(b->color("font_color"), UI::TEXT);
  layout();
  move_to(QPointF(150, 120));
  stage->loop().advance(0.3);
  EXPECT_NEAR(b->scale_xy().x(), 1.045, 1e-6);
  // Half of 200 by 50: the button grows about its centre instead of drifting from its top left
  // corner.
  EXPECT_EQ(b->pivot(), QPointF(100, 25));
  // Keyboard focus keeps it grown when the pointer leaves.
  b->grab_focus();
  // This point is off the button, so focus alone holds the scale at 1.045; once it is released
  // too, nothing does and the scale returns to 1.
  move_to(QPointF(900, 600));
  stage->loop().advance(0.3);
  EXPECT_NEAR(b->scale_xy().x(), 1.045, 1e-6);
  b->release_focus();
  stage->loop().advance(0.3);
  EXPECT_NEAR(b->scale_xy().x(), 1.0, 1e-6);
}

TEST_F(StyleTest, GuardAllWrapsEachColumnInPlace) {
  Control* s = screen();
  auto* row = new BoxContainer(false, s);
  row->set_rect(QRectF(0, 0, 600, 300));
  auto* tall = new BoxContainer(true, row);
  tall->set_custom_minimum_size(QSizeF(200, 0));
  // Twenty rows of 40 make at least 800 pixels, far over the row's 300, so the column has to
  // scroll.
  for (int i = 0; i < 20; ++i) {
    auto* r = new ColorRect(Color::white(), tall);
    r->set_custom_minimum_size(QSizeF(100, 40));
  }
  auto* side = UI::label("lado", 18, UI::TEXT);
  row->add_child(side);
  auto* not_control = new Node(row);
  UI::guard_all(row);
  // Still three children: a wrapper takes its column's index instead of being appended, which
  // keeps the order, and the plain Node stays unwrapped in third place.
  ASSERT_EQ(row->child_count(), 3);
  EXPECT_EQ(row->child(2), not_control);
  auto* g0 = dynamic_cast<Control*>(row->child(0));
  ASSERT_NE(g0, nullptr);
  EXPECT_TRUE(tall->is_descendant_of(g0));
  EXPECT_TRUE(side->is_descendant_of(row->child(1)));
  layout();
  // The wrapper asks for no height, so the 800 pixels inside cannot push the row past its 300, yet
  // it still asks for the column's 200 of width.
  EXPECT_DOUBLE_EQ(g0->minimum_size().height(), 0);
  EXPECT_DOUBLE_EQ(g0->minimum_size().width(), 200);
  EXPECT_LE(g0->size().height(), 300);
  auto* scroll = dynamic_cast<ScrollContainer*>(tall->parent_node());
  ASSERT_NE(scroll, nullptr);
  EXPECT_GT(scroll->max_scroll_v(), 0);
  EXPECT_DOUBLE_EQ(scroll->max_scroll_h(), 0);
  EXPECT_EQ(scroll->horizontal_mode(), ScrollContainer::Mode::Disabled);
}

TEST_F(StyleTest, StackLaysOutItsWayWithTheGapAndLetsThePointerThrough) {
  Control* s = screen();
  for (bool vertical : {true, false}) {
    SCOPED_TRACE(vertical);
    BoxContainer* b = UI::stack(vertical, 10, s);
    b->set_rect(QRectF(0, 0, 400, 400));
    EXPECT_EQ(b->parent_node(), s);
    EXPECT_EQ(b->mouse_filter(), Control::MouseFilter::Ignore);
    Control* first = new ColorRect(Color::white(), b);
    Control* second = new ColorRect(Color::white(), b);
    for (Control* c : {first, second}) c->set_custom_minimum_size(QSizeF(30, 30));
    layout();
    // The first child's own 30 plus the gap of 10 puts the second 40 further along the stacking
    // axis and 0 along the other.
    const QPointF gap = second->stage_rect().topLeft() - first->stage_rect().topLeft();
    EXPECT_EQ(gap, vertical ? QPointF(0, 40) : QPointF(40, 0));
  }
}

TEST_F(StyleTest, DpChipHugsItsBalanceCentredInItsRowWithTheCoinFirst) {
  Control* s = screen();
  auto* row = new BoxContainer(false, s);
  row->set_rect(QRectF(0, 0, 800, 120));
  auto* tall = new ColorRect(Color::white(), row);
  // This child is as high as the row, so a chip stretched to the row's height would measure 120
  // and fail the check below.
  tall->set_custom_minimum_size(QSizeF(100, 120));
  tall->set_h_size_flags(Control::SIZE_EXPAND_FILL);
  Label* plain = UI::dp_chip(row, "DP  3000");
  auto* coin = new ColorRect(Color::white());
  coin->set_custom_minimum_size(QSizeF(20, 20));
  Label* with_coin = UI::dp_chip(row, "3000", 22, coin);
  layout();
  struct Case {
    const char* what;
    Label* label;
    int size;
  } cases[] = {{"plain", plain, 24}, {"coin", with_coin, 22}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* chip = dynamic_cast<Control*>(c.label->parent_node());
    // The label can sit directly in the chip or one box deeper; in the second case one more step
    // up reaches the row's own child.
    if (chip && chip->parent_node() != row) chip = dynamic_cast<Control*>(chip->parent_node());
    ASSERT_NE(chip, nullptr);
    ASSERT_EQ(chip->parent_node(), row);
    const QRectF box = chip->stage_rect(), text = c.label->stage_rect();
    EXPECT_LT(box.height(), 120);  // shrinks to its content, centred across the row
    EXPECT_NEAR(box.center().y(), 60, 1);
    EXPECT_GE(text.left(), box.left() + 8 - 0.5);
    EXPECT_LE(text.right(), box.right() - 8 + 0.5);
    EXPECT_EQ(c.label->font_size(), c.size);
    EXPECT_EQ(c.label->color("font_color"), UI::GOLD_LIGHT);
    EXPECT_TRUE(c.label->has_font_override());
  }
  EXPECT_LT(coin->stage_rect().right(), with_coin->stage_rect().left());
  EXPECT_NEAR(coin->stage_rect().center().y(), with_coin->stage_rect().center().y(), 1);
}

TEST_F(StyleTest, MotionIsOffWithReducedMotionOrTheMenuSwitch) {
  Control* s = screen();
  auto* panel = new ColorRect(Color::white(), s);
  panel->set_rect(QRectF(0, 0, 100, 100));
  panel->set_alpha(0.2f);
  Access::set_state(1.0, true);
  EXPECT_FALSE(Juice::on());
  Juice::fade_in(panel);
  EXPECT_FLOAT_EQ(panel->alpha(), 1.0f);
  // A half scale marks the panel: a motion that started, or that reset the scale to 1, would
  // change it.
  panel->set_scale(QPointF(0.5, 0.5));
  Juice::slide_in(panel, QPointF(60, 0));
  EXPECT_FLOAT_EQ(panel->alpha(), 1.0f);
  EXPECT_EQ(panel->scale_xy(), QPointF(0.5, 0.5));
  // The unary plus turns each lambda into a plain function pointer; without it the four would have
  // different types and the list's type could not be deduced.
  for (auto op : {+[](Node* n) { Juice::pop_in(n); }, +[](Node* n) { Juice::slam(n); },
                  +[](Node* n) { Juice::card_swap(n); }, +[](Node* n) { Juice::pulse(n); }}) {
    op(panel);
    EXPECT_EQ(panel->scale_xy(), QPointF(0.5, 0.5));
    EXPECT_EQ(panel->modulate(), Color::white());
  }
  Access::set_state(1.0, false);
  settings.values["fx_ui"] = false;
  EXPECT_FALSE(Juice::on());
  settings.values["fx_ui"] = true;
  EXPECT_TRUE(Juice::on());
}

TEST_F(StyleTest, MotionsReachTheirValuesOverTime) {
  Control* s = screen();
  auto* panel = new ColorRect(Color::white(), s);
  panel->set_rect(QRectF(0, 0, 100, 60));
  Juice::pop_in(panel, 0.1);
  EXPECT_EQ(panel->pivot(), QPointF(50, 30));
  EXPECT_FLOAT_EQ(panel->alpha(), 0.0f);
  // The motion lasts 0.28 s after its 0.1 s delay. The fade takes 70% of that, 0.196 s, so at 0.28
  // * 0.35 = 0.098 s it is half done; the 1 ms step keeps the reading within 0.01.
  stage->loop().advance(0.1 + 0.28 * 0.35, 0.001);
  EXPECT_NEAR(panel->alpha(), 0.5, 0.01);  // fades over 70% of the time
  stage->loop().advance(0.3);
  EXPECT_FLOAT_EQ(panel->alpha(), 1.0f);
  EXPECT_EQ(panel->scale_xy(), QPointF(1, 1));
  const QPointF before = panel->position();
  Juice::slide_in(panel, QPointF(60, 0));
  stage->loop().advance(0.5);
  EXPECT_EQ(panel->position(), before);  // the offset moves nothing
  Juice::pulse(panel);
  EXPECT_NEAR(panel->modulate().r, 1.5, 1e-6);
  stage->loop().advance(0.35);
  EXPECT_EQ(panel->modulate(), Color::white());

  auto* count = new Label("", s);
  Juice::count_up(count, 0, "DP %d");
  EXPECT_EQ(count->text(), "DP 0");
  Juice::count_up(count, 250, "DP %d", 0.7, 0.9);
  EXPECT_EQ(count->text(), "DP 0");
  stage->loop().advance(0.7 + 0.45);
  // Half of the 0.9 s count has passed after the 0.7 s delay. The count eases out and is 1 - 0.5
  // cubed = 0.875 of the way, so 250 gives 218.75, shown as 219.
  EXPECT_EQ(count->text(), "DP " + std::to_string(static_cast<int>(std::lround(250 * 0.875))));
  stage->loop().advance(0.5);
  EXPECT_EQ(count->text(), "DP 250");
}

// Word edges decide, so Esc leaves Escape alone and still matches before a colon or between
// brackets. The replacement goes in literally: \1$1 comes out as typed, not as a reference to a
// matched group.
TEST(HintText, ReplacesWholeWordsOnly) {
  struct Case {
    const char* text;
    const char* word;
    const char* with;
    const char* want;
  } cases[] = {
      {"Esc: volver", "Esc", "Q", "Q: volver"},
      {"Escape: salir", "Esc", "Q", "Escape: salir"},
      {"Enter: elegir  Enter", "Enter", "Espacio", "Espacio: elegir  Espacio"},
      {"Enterrar", "Enter", "X", "Enterrar"},
      {"Flechas: mover", "Flechas", "W S A D", "W S A D: mover"},
      {"(Esc)", "Esc", "\\1$1", "(\\1$1)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HintText::replace_word(c.text, c.word, c.with), c.want) << c.text;
  // One pass: swapped keys do not replace each other's names again.
  EXPECT_EQ(HintText::replace_words("Enter: elegir     Esc: volver     Escape",
                                    {{"Enter", "Esc"}, {"Esc", "Enter"}}),
            "Esc: elegir     Enter: volver     Escape");
  // The pair with an empty word must change nothing; taken as a match, it would fit between any
  // two letters.
  EXPECT_EQ(HintText::replace_words("Flechas: mover", {{"Flechas", "W S A D"}, {"", "x"}}),
            "W S A D: mover");
}

}  // namespace
