#include <gtest/gtest.h>

#include <QApplication>

#include "../game_fixture.h"
#include "core/achievement_notice.h"
#include "core/game.h"
#include "engine/ui/control.h"
#include "engine/ui/stage.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"

namespace {
constexpr char PROGRAM[] = "game_gl_tests";

class NoticeTest : public GameFixture {
 protected:
  /// A started game on the stage, installed as the service, over an empty hub.
  Game* start_game(Stage& stage) {
    stage.register_screen("main_menu", [] { return new Control(); });
    auto* game = new Game(&stage, db, res, user_path());
    stage.root()->add_child(game);
    Game::install(game);
    game->start_up();
    return game;
  }
  static void save(Stage& stage, const std::string& name) {
    const char* b = std::getenv("ORVANDE_BUILD_DIR");
    const std::string dir = std::string(b ? b : "/tmp") + "/gallery/core";
    Files::make_dirs(dir);
    EXPECT_TRUE(stage.grab_image().save(QString::fromStdString(dir + "/" + name + ".png")));
  }
};

// Notices show only with a real display: one at a time, sliding in, held, sliding out.
TEST_F(NoticeTest, TwoUnlocksShowOneAfterTheOther) {
  GlTestApp::start(PROGRAM);
  if (Stage::is_headless()) GTEST_SKIP() << "no display";
  Stage stage(false);
  Game* game = start_game(stage);
  Node* overlay = stage.layer(Stage::LAYER_OVERLAY);
  const int base = overlay->child_count();
  game->stat_add("duels");
  game->wins = 1;
  ASSERT_EQ(game->check_achievements().size(), 2u);
  EXPECT_EQ(game->notice_queue().size(), 1u);  // the first is on screen
  EXPECT_EQ(overlay->child_count(), base + 1);
  Node* first = overlay->child(base);
  EXPECT_DOUBLE_EQ(first->position().y(), -140);
  stage.loop().advance(0.4);
  EXPECT_NEAR(first->position().y(), 16, 0.5);
  const double first_h = static_cast<Control*>(first)->size().height();
  EXPECT_LT(first_h, 200);
  save(stage, "notice_first");
  stage.loop().advance(3.2 + 0.35);
  EXPECT_TRUE(game->notice_queue().empty());  // the second took its place
  // The second is laid out as the first was: no tall empty box.
  stage.loop().advance(0.4);
  ASSERT_EQ(overlay->child_count(), base + 1);
  auto* second = static_cast<Control*>(overlay->child(overlay->child_count() - 1));
  EXPECT_NEAR(second->position().y(), 16, 0.5);
  EXPECT_LT(second->size().height(), 200);
  EXPECT_NEAR(second->size().height(),
              std::max(AchievementNotice::HEIGHT, second->minimum_size().height()), 1);
  save(stage, "notice_second");
  stage.loop().advance(4.0);
  EXPECT_EQ(overlay->child_count(), base);
  Game::install(nullptr);
}

// A control the screen marks as in use keeps the notice away: it rests in the top left.
TEST_F(NoticeTest, GoesWhereItCoversNothingInUse) {
  GlTestApp::start(PROGRAM);
  if (Stage::is_headless()) GTEST_SKIP() << "no display";
  Stage stage(false);
  Game* game = start_game(stage);
  auto* pack = new Control();
  pack->set_rect(QRectF(490, 110, 300, 450));
  pack->set_meta(AchievementNotice::KEEP_CLEAR, true);
  stage.layer(Stage::LAYER_SCREEN)->add_child(pack);
  Node* overlay = stage.layer(Stage::LAYER_OVERLAY);
  const int base = overlay->child_count();
  game->stat_add("duels");
  ASSERT_EQ(game->check_achievements().size(), 1u);
  ASSERT_EQ(overlay->child_count(), base + 1);
  stage.loop().advance(0.4);
  EXPECT_EQ(overlay->child(base)->position(), QPointF(16, 16));
  stage.loop().advance(4.0);
  EXPECT_EQ(overlay->child_count(), base);
  Game::install(nullptr);
}
}  // namespace
