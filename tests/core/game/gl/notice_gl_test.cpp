#include <gtest/gtest.h>

#include <QApplication>

#include "../game_fixture.h"
#include "core/game.h"
#include "engine/ui/control.h"
#include "engine/ui/stage.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"

namespace {
constexpr char PROGRAM[] = "game_gl_tests";

class NoticeTest : public GameFixture {};

// Notices show only with a real display: one at a time, sliding in, held, sliding out.
TEST_F(NoticeTest, TwoUnlocksShowOneAfterTheOther) {
  GlTestApp::start(PROGRAM);
  if (Stage::is_headless()) GTEST_SKIP() << "no display";
  Stage stage(false);
  stage.register_screen("main_menu", [] { return new Control(); });
  auto* game = new Game(&stage, db, res, user);
  stage.root()->add_child(game);
  Game::install(game);
  game->start_up();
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
  stage.loop().advance(3.2 + 0.35);
  EXPECT_TRUE(game->notice_queue().empty());  // the second took its place
  stage.loop().advance(4.0);
  EXPECT_EQ(overlay->child_count(), base);
  Game::install(nullptr);
}
}  // namespace
