// The kit's toast in both looks: what shows holds opaque, then fades out and stays hidden;
// the boxed one fits its panel to each text, centred across the width at the band's top.
#include "kit/toast.h"

#include <gtest/gtest.h>

#include "engine/ui/panel_container.h"
#include "tests/kit/kit_test_kit.h"

namespace {

class ToastTest : public KitTest {};

TEST_F(ToastTest, EachLookHoldsThenFadesWhatShows) {
  for (Toast::Look look : {Toast::Look::Line, Toast::Look::Boxed}) {
    SCOPED_TRACE(static_cast<int>(look));
    Control* root = screen();
    auto* t = new Toast(200, 160, 40, root, look);
    const bool boxed = look == Toast::Look::Boxed;
    ASSERT_EQ(t->box() != nullptr, boxed);
    Control* shown = t->shown();
    EXPECT_EQ(shown->z(), 40);
    EXPECT_EQ(shown->parent_node(), root);
    EXPECT_FLOAT_EQ(shown->alpha(), 0.0f);  // hidden until shown

    t->show_for("Aviso", 1.0, 0.5);
    EXPECT_FLOAT_EQ(shown->alpha(), 1.0f);
    seconds(0.9);
    EXPECT_FLOAT_EQ(shown->alpha(), 1.0f);  // still holding
    seconds(0.35);
    EXPECT_GT(shown->alpha(), 0.0f);
    EXPECT_LT(shown->alpha(), 1.0f);  // fading
    seconds(0.5);
    EXPECT_FLOAT_EQ(shown->alpha(), 0.0f);
    EXPECT_EQ(t->age(), -1);
    if (boxed) EXPECT_FLOAT_EQ(t->alpha(), 1.0f);  // the box fades, its text stays opaque
    else EXPECT_EQ(t->stage_rect(), QRectF(0, Stage::HEIGHT - 200, Stage::WIDTH, 40));
  }
}

TEST_F(ToastTest, BoxedFitsEachTextCentredAtTheBandTop) {
  auto* t = new Toast(200, 0, 40, screen(), Toast::Look::Boxed);
  double last_width = 0;
  for (const char* text : {"Corto", "Un aviso bastante más largo que el primero"}) {
    SCOPED_TRACE(text);
    t->show_for(text, 1.0, 0.5);
    layout();
    const QRectF box = t->box()->stage_rect();
    EXPECT_GT(box.width(), last_width);
    EXPECT_DOUBLE_EQ(box.top(), Stage::HEIGHT - 200);
    EXPECT_NEAR(box.center().x(), Stage::WIDTH / 2.0, 0.5);
    EXPECT_TRUE(box.contains(t->stage_rect()));
    last_width = box.width();
  }
}

}  // namespace
