// The achievement notice's panel and where it rests: as tall as its text at its width from
// the first frame, and in the first free spot of the screen's marked controls.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/achievement_notice.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/stage.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

TEST(AchievementNoticePlace, FirstSpotThatCoversNothingMarked) {
  const QSizeF n(300, 110);
  const QRectF top_centre(500, 16, 300, 110), top_left(16, 16, 300, 110),
      top_right(964, 16, 300, 110), bottom_left(16, 594, 300, 110);
  struct Case {
    const char* name;
    std::vector<QRectF> clear;
    QRectF want;
  } cases[] = {
      {"nothing marked", {}, top_centre},
      {"a result panel below the top band", {{400, 170, 480, 400}}, top_centre},
      {"a pack under the top centre", {{490, 110, 300, 450}}, top_left},
      {"a title and a card row", {{520, 100, 240, 40}, {86, 160, 1134, 300}}, top_left},
      {"the whole top band", {{0, 0, 1280, 200}}, bottom_left},
      {"everything: the least covered", {{0, 0, 1280, 720}, {500, 16, 300, 110}}, top_left},
  };
  for (const Case& c : cases) EXPECT_EQ(AchievementNotice::place(n, c.clear), c.want) << c.name;
  // A taller notice keeps its margin from the bottom edge.
  EXPECT_EQ(AchievementNotice::place(QSizeF(300, 150), {{0, 0, 1280, 200}}),
            QRectF(16, 720 - 16 - 150, 300, 150));
}

TEST(AchievementNoticePanel, TallAsItsTextAtItsWidthFromTheStart) {
  if (!QApplication::instance()) ui_test_app();
  Stage stage(false);
  const Record rows[] = {
      {{"name", "Primer duelo"}, {"desc", "Termina tu primer duelo."}},
      {{"name", "Un nombre de logro bastante largo para dos líneas"},
       {"desc", "Una descripción larga que ocupa varias líneas del panel sin salirse de él ni "
                "quedar cortada por abajo."}},
  };
  double short_h = 0;
  for (const Record& row : rows) {
    Control* p = AchievementNotice::panel(row);
    // Already measured when built, before any layout ran.
    const double built = p->size().height();
    EXPECT_GE(built, AchievementNotice::HEIGHT);
    EXPECT_LT(built, 260) << "a narrow first measure makes a tall empty box";
    stage.layer(Stage::LAYER_OVERLAY)->add_child(p);
    Control::flush_layout();
    EXPECT_NEAR(p->size().height(), built, 1.0);
    EXPECT_DOUBLE_EQ(p->size().width(), AchievementNotice::WIDTH);
    std::function<void(Node*)> walk = [&](Node* n) {
      for (Node* c : n->children()) {
        if (auto* l = dynamic_cast<Label*>(c)) {
          EXPECT_EQ(l->text_overflow(), "") << l->text();
          EXPECT_TRUE(p->stage_rect().contains(l->stage_rect())) << l->text();
        }
        walk(c);
      }
    };
    walk(p);
    if (short_h == 0) short_h = built;
    else EXPECT_GT(built, short_h);  // the longer texts take more rows
    p->queue_free();
  }
}

TEST(AchievementNoticeKeepClear, VisibleMarkedControlsAndLabelTexts) {
  if (!QApplication::instance()) ui_test_app();
  Stage stage(false);
  auto* root = new Control();
  root->set_rect(QRectF(0, 0, 1280, 720));
  stage.layer(Stage::LAYER_SCREEN)->add_child(root);
  auto* box = new Control(root);
  box->set_rect(QRectF(400, 170, 480, 400));
  box->set_meta(AchievementNotice::KEEP_CLEAR, true);
  auto* hidden = new Control(root);
  hidden->set_rect(QRectF(0, 0, 100, 100));
  hidden->set_meta(AchievementNotice::KEEP_CLEAR, true);
  hidden->set_visible(false);
  auto* title = new Label("TÍTULO", root);
  title->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  title->set_rect(QRectF(40, 100, 1200, 40));
  title->set_meta(AchievementNotice::KEEP_CLEAR, true);
  new Control(root);  // unmarked
  Control::flush_layout();
  const std::vector<QRectF> got = AchievementNotice::keep_clear(stage.root());
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], QRectF(400, 170, 480, 400));
  // The title counts only where its text is: centred, far narrower than its row.
  EXPECT_LT(got[1].width(), 300);
  EXPECT_NEAR(got[1].center().x(), 640, 1);
  // Its text meets the top centre; its row alone would have met the top left too.
  EXPECT_EQ(AchievementNotice::place(QSizeF(300, 110), got).topLeft(), QPointF(16, 16));
}

}  // namespace
