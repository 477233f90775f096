// The whole front-end flow with the game's real screen registration on a fresh user root:
// the title, Enter, the hub; the how-to-play pages open by themselves once; closing them;
// JUGAR then VOLVER; Esc back to the title; a second run on the same files shows no pages.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/screen_registry.h"
#include "menus/main_menu.h"
#include "menus/title_screen.h"
#include "tests/core/game_kit/game_test_root.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

// One run of the program on a user root that outlives it.
struct FrontRun : GameWorld {
  explicit FrontRun(const QString& user_root) {
    enter_user_root(user_root);
    use_packaged_cards();
    make_stage();
    stage->resize(Stage::WIDTH, Stage::HEIGHT);
    add_game();
    ScreenRegistry::register_screens(*stage);
    game->start(game->goto_scene(Game::TITLE));
    frames(60);
  }
  ~FrontRun() { leave(); }
  MainMenu* hub() const { return dynamic_cast<MainMenu*>(stage->current_screen()); }
  /// The starter reveal standing over the hub, if any (found by its class name).
  Node* starter_reveal() const {
    if (!hub()) return nullptr;
    for (Node* n : hub()->children())
      if (std::string(n->metaObject()->className()) == "StarterReveal") return n;
    return nullptr;
  }
};

TEST(FrontFlow, TitleHubPagesPlayListAndBackToTheTitle) {
  ui_test_app();
  MainMenu::force_display(true);
  QTemporaryDir user;
  {
    FrontRun run(user.path());
    ASSERT_NE(dynamic_cast<TitleScreen*>(run.stage->current_screen()), nullptr);
    run.key(Qt::Key_Return);
    run.frames(60);
    ASSERT_EQ(run.scene(), "main_menu");
    MainMenu* m = run.hub();
    ASSERT_NE(m, nullptr);
    // A new profile sees the starter deck first (when the game has its reveal): presses go on
    // through it until it closes; then the pages open by themselves.
    for (int i = 0; i < 30 && run.starter_reveal(); ++i) {
      run.key(Qt::Key_Space);
      run.frames(90);
    }
    EXPECT_EQ(run.starter_reveal(), nullptr);
    run.frames(2);
    ASSERT_NE(m->dialog(), nullptr) << "the pages open on the first visit";
    run.key(Qt::Key_Escape);
    EXPECT_EQ(m->dialog(), nullptr);
    run.frames(2);
    run.key(Qt::Key_Return);  // JUGAR
    EXPECT_TRUE(m->in_play());
    run.key(Qt::Key_Up);  // VOLVER, by the wrap
    EXPECT_EQ(m->shown()[m->selected()].id, "back");
    run.key(Qt::Key_Return);
    EXPECT_FALSE(m->in_play());
    // The customisation screen is reached from its entry.
    EXPECT_TRUE(run.game->scene_exists("customize"));
    run.key(Qt::Key_Escape);
    run.frames(60);
    EXPECT_EQ(run.scene(), "title");
  }
  {
    FrontRun again(user.path());
    again.key(Qt::Key_Return);
    again.frames(60);
    ASSERT_NE(again.hub(), nullptr);
    again.frames(2);
    EXPECT_EQ(again.hub()->dialog(), nullptr) << "once per settings file";
  }
  MainMenu::force_display(std::nullopt);
}

}  // namespace
