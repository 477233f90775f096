// The right column's head at every text size: each phase chip's short name fits its chip,
// and the turn number with the turn pill (also in its online form, with the turn clock) fits
// the column, so nothing runs past its box (grabbed as right_column_text12.png).
#include <QFontMetricsF>

#include "kit/access.h"
#include "engine/ui/label.h"
#include "tests/duel/screen/gallery_board.h"
#include "tests/duel/screen/screen_test_kit.h"

namespace {
constexpr double PANEL_W = 254;

class RightColumnFit : public ScreenTest {
 protected:
  void TearDown() override {
    game->settings.values["text_scale"] = 1.0;
    static_cast<Access*>(game->access)->apply();
    ScreenTest::TearDown();
  }
  static Label* label_of(Control* chip) {
    for (Node* n : chip->children())
      if (auto* l = dynamic_cast<Label*>(n)) return l;
    return nullptr;
  }
  /// The width of the label's text in its font.
  static double advance(const Label* l) {
    return QFontMetricsF(l->font()).horizontalAdvance(QString::fromStdString(l->text()));
  }
  /// Width the label's text needs beyond the room its box gives it (<= 0 when it fits).
  static double overflow(const Control* box, const Label* l, double margin) {
    return l->minimum_size().width() - (box->stage_rect().width() - 2 * margin);
  }
};
}  // namespace

TEST_F(RightColumnFit, ChipsAndTurnPillFitAtEveryTextSize) {
  for (double scale : Access::TEXT_SCALES()) {
    SCOPED_TRACE(scale);
    game->settings.values["text_scale"] = scale;
    static_cast<Access*>(game->access)->apply();
    enter(rival());
    ASSERT_TRUE(until([&] { return scr->state && scr->state->turn >= 1; }));
    frames(3);
    Control::flush_layout();
    ASSERT_EQ(scr->phase_chips.size(), 6u);
    // The panel keeps its place and width (a content too wide once grows it for good).
    EXPECT_EQ(scr->right_panel->stage_rect(), QRectF(1018, 8, PANEL_W, 704));
    const QRectF column = QRectF(1018, 8, PANEL_W, 704).adjusted(8, 8, -8, -8);
    for (auto& [phase, chip] : scr->phase_chips) {
      Label* l = label_of(chip);
      ASSERT_NE(l, nullptr);
      EXPECT_LE(overflow(chip, l, 2), 0.5) << l->text();
      EXPECT_LE(chip->stage_rect().right(), column.right() + 0.5) << l->text();
    }
    for (const char* pill : {" RIVAL ", "FIN", " TU TURNO ", " TU TURNO 1:30 "}) {
      scr->status->set_text("Turno 99");
      scr->turn_pill->set_text(pill);
      Control::flush_layout();
      const double need = advance(scr->status) + advance(scr->turn_pill);
      EXPECT_LE(need, column.width() + 0.5) << pill;
      EXPECT_LE(scr->turn_pill->stage_rect().right(), column.right() + 0.5) << pill;
      EXPECT_LE(scr->turn_pill_box->stage_rect().right(), column.right() + 0.5) << pill;
      EXPECT_LE(scr->right_panel->stage_rect().width(), PANEL_W + 0.5) << pill;
    }
    if (scale == Access::TEXT_SCALES().back()) grab("right_column_text12");
  }
}
