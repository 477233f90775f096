/*
 * Covers the adaptation to touch: detecting the mode, removing keyboard hints, computing safe
 * margins, enlarging controls, and turning finger movement into long presses and scrolling. Text
 * and geometry functions are called directly; the other tests put a Mobile node on the stage, feed
 * it touch events and advance the loop. The forced mode is shared static state, so each user of it
 * hands the decision back with nullopt.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "kit/mobile.h"
#include "engine/ui/button.h"
#include "engine/ui/item_list.h"
#include "engine/ui/label.h"
#include "tests/kit/kit_test_kit.h"

namespace {

TEST(MobileText, DecisionFromArgumentsAndEnvironment) {
  EXPECT_TRUE(Mobile::decide({"orvande", "--movil"}, ""));
  EXPECT_TRUE(Mobile::decide({"orvande"}, "1"));
  EXPECT_FALSE(Mobile::decide({"orvande"}, "0"));
  // Arguments are compared whole, so a longer word that merely starts with the flag does not
  // switch the mode on.
  EXPECT_FALSE(Mobile::decide({"orvande", "--movilx"}, ""));
}

TEST(MobileText, KeyHintsAndKeyTags) {
  struct Case {
    const char* text;
    bool hint;
  } cases[] = {
      {"Flechas: mover     Enter: elegir     Esc: volver", true},
      {"Esc: volver", true},
      {"Escape / Enter", true},
      {"Pulsa Ctrl+S: guardar", true},
      {"Arrows, Enter: choose", true},
      {"Espacio: girar", true},
      {"Escapar: huye del duelo", false},  // "Esc" must be a whole word
      {"Enterrar: enviar al cementerio", false},
      {"esc: volver", false},               // case matters
      {"Tab siguiente", false},             // no colon or slash
      {"Enter elige: sí", false},           // a lower-case word before the colon
      {"Pulsa:Enter", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Mobile::is_key_hint(c.text), c.hint) << c.text;
  EXPECT_EQ(Mobile::strip_key_tags("ESTADÍSTICAS [E]"), "ESTADÍSTICAS");
  // Tags of one to three capitals or digits go, together with the space before them, so no double
  // spaces remain. Lower-case [abcd] and the four-letter [ABCD] stay.
  EXPECT_EQ(Mobile::strip_key_tags("A [12] B [X9Z] C [abcd] [ABCD]"), "A B C [abcd] [ABCD]");
  Mobile::force(false);
  // With the mode off, clean returns the text untouched; strip_key_tags above cuts tags whatever
  // the mode.
  EXPECT_EQ(Mobile::clean("ESTADÍSTICAS [E]"), "ESTADÍSTICAS [E]");
  Mobile::force(true);
  EXPECT_EQ(Mobile::clean("ESTADÍSTICAS [E]"), "ESTADÍSTICAS");
  Mobile::force(std::nullopt);
}

TEST(MobileText, SafeMarginsScaleToTheDesignSpace) {
  // A 2560-wide window showing 1280 design pixels: k = 0.5.
  const QMarginsF m = Mobile::margins_for(QSizeF(2560, 1440), QRectF(80, 0, 2400, 1400), QSizeF(2560, 1440));
  // Left is 80 × 0.5 = 40. The safe area ends at x = 80 + 2400 = 2480, so right is (2560 - 2480) ×
  // 0.5 = 40, and bottom is (1440 - 1400) × 0.5 = 20.
  EXPECT_DOUBLE_EQ(m.left(), 40);
  EXPECT_DOUBLE_EQ(m.top(), 0);
  EXPECT_DOUBLE_EQ(m.right(), 40);
  EXPECT_DOUBLE_EQ(m.bottom(), 20);
  // An empty first size gives zero margins.
  EXPECT_EQ(Mobile::margins_for(QSizeF(0, 0), QRectF(0, 0, 10, 10), QSizeF(10, 10)), QMarginsF());
}

class MobileTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // The mode is forced on before the node is created, and the base set-up must run first because
    // it provides the stage that the node joins.
    Mobile::force(true);
    mobile = new Mobile();
    stage->root()->add_child(mobile);
  }
  void TearDown() override {
    Mobile::force(std::nullopt);
    KitTest::TearDown();
  }
  // Runs frames after the event, so its effects are in place before the next event or check.
  void touch(InputEvent::Type t, QPointF p) {
    stage->feed(InputEvent::touch(t, p));
    frames();
  }
  Mobile* mobile = nullptr;
};

TEST_F(MobileTest, ButtonsAndLabelsAdaptWhenBuilt) {
  Control* s = screen("main_menu");
  auto* hint = new Label("Flechas: mover     Enter: elegir     Esc: volver", s);
  // A text this long stays visible although it ends like a key hint; it loses just its [E] tag,
  // whereas the short hint is hidden whole.
  std::string long_text(130, 'x');
  auto* long_hint = new Label(long_text + " Esc: volver [E]", s);
  auto* stats = new Button("ESTADÍSTICAS [E]", s);
  stats->set_font_size_override(20);
  auto* big = new Label("Título", s);
  big->set_font_size_override(22);
  auto* badge = new Label("EL [A]", s);
  badge->set_meta(Mobile::MARK_NO_TOUCH, true);
  badge->set_font_size_override(12);
  auto* picture = new Button("", s);
  picture->set_icon(QImage(8, 8, QImage::Format_ARGB32));
  frames();
  EXPECT_FALSE(hint->is_visible());
  EXPECT_TRUE(long_hint->is_visible());
  EXPECT_EQ(long_hint->text(), long_text + " Esc: volver");
  EXPECT_EQ(stats->text(), "ESTADÍSTICAS");
  EXPECT_EQ(stats->font_size(), 24);  // 20 × 1.18 = 23.6
  EXPECT_GE(stats->minimum_size().height(), 56);
  // A label already at 22 is left as it is, while the button at 20 grew to 24.
  EXPECT_EQ(big->font_size(), 22);
  EXPECT_EQ(badge->font_size(), 12);
  EXPECT_EQ(badge->text(), "EL");  // only its size is left alone
  // The icon button without text gets no raised minimum height, unlike the text button, which must
  // reach 56.
  EXPECT_DOUBLE_EQ(picture->custom_minimum_size().height(), 0);
  // Each control is enlarged once.
  Mobile::adapt_control(stats);
  EXPECT_EQ(stats->font_size(), 24);
}

TEST_F(MobileTest, LongPressFiresOnlyWhenTheFingerStaysNear) {
  Control* s = screen();
  struct Probe : Control {
    using Control::Control;
    std::vector<std::string> got;
    bool gui_input(const InputEvent& ev) override {
      // A long press reaches the control as a right-button click carrying a marker. Recording the
      // marker with + or - shows that both press and release arrive, in that order.
      if (ev.is_mouse_button() && ev.button == Qt::RightButton) got.push_back(ev.marker + (ev.pressed ? "+" : "-"));
      return true;
    }
  };
  auto* target = new Probe(s);
  target->set_rect(QRectF(0, 0, 400, 400));
  QSignalSpy fired(mobile, &Mobile::long_pressed);
  touch(InputEvent::Type::TouchDown, QPointF(100, 100));
  touch(InputEvent::Type::TouchMove, QPointF(110, 100));  // 10 px: still a press
  stage->loop().advance(0.5);
  ASSERT_EQ(fired.count(), 1);
  // The signal reports where the finger went down, not the (110, 100) it had drifted to.
  EXPECT_EQ(fired.at(0).at(0).toPointF(), QPointF(100, 100));
  frames();
  EXPECT_EQ(target->got, std::vector<std::string>({"long_press+", "long_press-"}));
  touch(InputEvent::Type::TouchUp, QPointF(110, 100));
  touch(InputEvent::Type::TouchDown, QPointF(100, 100));
  touch(InputEvent::Type::TouchMove, QPointF(115, 100));  // 15 px: no long press
  stage->loop().advance(0.6);
  // The count is still the one from the first press, although the second was held longer, for 0.6
  // s.
  EXPECT_EQ(fired.count(), 1);
}

TEST_F(MobileTest, ListsScrollByDragAndKeepFlinging) {
  Control* s = screen();
  auto* list = new ItemList(s);
  list->set_rect(QRectF(0, 0, 300, 200));
  // 200 rows give far more content than the 200-pixel view, which leaves the fling room to run on
  // after the drag.
  for (int i = 0; i < 200; ++i) list->add_item("fila");
  frames();
  touch(InputEvent::Type::TouchDown, QPointF(100, 150));
  touch(InputEvent::Type::TouchMove, QPointF(100, 140));
  EXPECT_DOUBLE_EQ(list->scroll(), 0);  // within the tolerance nothing scrolls
  touch(InputEvent::Type::TouchMove, QPointF(100, 120));
  touch(InputEvent::Type::TouchMove, QPointF(100, 100));
  const double dragged = list->scroll();
  // The finger travels 50 px, but the first 10 fall within the tolerance and are not made up
  // later: 140 to 120 to 100 gives 20 + 20 = 40.
  EXPECT_DOUBLE_EQ(dragged, 40);
  touch(InputEvent::Type::TouchUp, QPointF(100, 100));
  stage->loop().advance(0.3);
  const double flung = list->scroll();
  // Nothing touches the list any more, so this further movement comes from the speed at release.
  EXPECT_GT(flung, dragged + 50);
  stage->loop().advance(3.0);
  // After three more seconds the fling must have ended altogether: another second may not shift
  // the list at all.
  const double settled = list->scroll();
  stage->loop().advance(1.0);
  EXPECT_DOUBLE_EQ(list->scroll(), settled);  // stopped once slow
}

TEST_F(MobileTest, CenterStagePinsToTheMiddleOfALargerViewport) {
  Control* s = screen();
  Mobile::center_stage(s, QSizeF(1280, 720));
  layout();
  EXPECT_EQ(s->stage_rect(), QRectF(0, 0, 1280, 720));
  Mobile::center_stage(s, QSizeF(1920, 1080));
  // Half the spare room goes on each side: (1920 - 1280) / 2 = 320 and (1080 - 720) / 2 = 180. The
  // screen keeps its design size and is not stretched to the viewport.
  EXPECT_EQ(s->position(), QPointF(320, 180));
  EXPECT_EQ(s->size(), QSizeF(1280, 720));
}

}  // namespace
