// The whole way through a draft match with the game's own screens and real keys: title,
// hub, JUGAR, DRAFT, a new draft paid, every pick by Enter, JUGAR PARTIDA, the duel screen
// against the draft's rival with the draft deck, a won match, the end panel's CONTINUAR, and
// back on the draft screen with the new record; the profile on disk holds it.
#include <gtest/gtest.h>

#include "core/achievements.h"
#include "duel/screen/duel_screen.h"
#include "engine/base/files.h"
#include "engine/ui/button.h"
#include "menus/main_menu.h"
#include "modes/draft.h"
#include "mode_screens/draft_screen.h"
#include "tests/app/startup_kit.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {
bool has(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}
}  // namespace

TEST(DraftFlow, HubToAWonMatchAndBackToTheDraft) {
  ui_test_app();
  MainMenu::force_display(false);
  Achievements::set_shipped_list(false);
  {
    StartUp run(false);
    run.frames(60);
    run.to_hub();
    ASSERT_EQ(run.stage->current_screen_name(), Game::MAIN_MENU);
    for (int i = 0; i < 30 && run.screen()->findChild<QObject*>("StarterReveal"); ++i) {
      run.key(Qt::Key_Space);
      run.frames(90);
    }
    auto* hub = dynamic_cast<MainMenu*>(run.screen());
    ASSERT_NE(hub, nullptr);
    run.frames(5);
    run.game->add_dp(Draft::FEE);
    run.game->settings.values["fx_duel"] = false;

    run.key(Qt::Key_Return);  // JUGAR
    ASSERT_TRUE(hub->in_play());
    for (int i = 0; i < 12 && hub->shown()[static_cast<size_t>(hub->selected())].id != "draft"; ++i)
      run.key(Qt::Key_Down);
    ASSERT_EQ(hub->shown()[static_cast<size_t>(hub->selected())].id, "draft");
    run.key(Qt::Key_Return);
    run.frames(60);
    ASSERT_EQ(run.stage->current_screen_name(), DraftScreen::SCENE);
    auto* screen = dynamic_cast<DraftScreen*>(run.screen());
    ASSERT_NE(screen, nullptr);
    run.frames(2);

    run.key(Qt::Key_Return);  // NUEVO DRAFT
    run.frames(2);
    ASSERT_TRUE(Draft::active());
    for (int i = 0; i < 200 && Draft::phase() != "play"; ++i) {
      run.key(Qt::Key_Return);  // the focused first card
      run.frames(2);
    }
    ASSERT_EQ(Draft::phase(), "play");
    const Record rival = Draft::rival();
    ASSERT_FALSE(rival.empty());
    run.key(Qt::Key_Return);  // JUGAR PARTIDA
    run.frames(40);
    ASSERT_EQ(run.stage->current_screen_name(), DuelScreen::SCENE);
    EXPECT_EQ(run.game->scene_request().opponent, rival);
    auto* duel = dynamic_cast<DuelScreen*>(run.screen());
    ASSERT_NE(duel, nullptr);
    for (int i = 0; i < 2000 && !(duel->stage_reached == "running" && duel->my_turn); ++i)
      run.frames(1);
    ASSERT_EQ(duel->stage_reached, "running");
    EXPECT_EQ(duel->used_deck_name, "Draft");

    run.game->start(duel->_on_duel_over(0));
    Button* back = nullptr;
    for (int i = 0; i < 600 && !(back = StartUp::button_with(duel, "CONTINUAR")); ++i)
      run.frames(1);
    ASSERT_NE(back, nullptr);
    run.frames(30);
    back->pressed();
    run.frames(60);
    ASSERT_EQ(run.stage->current_screen_name(), DraftScreen::SCENE);
    screen = dynamic_cast<DraftScreen*>(run.screen());
    ASSERT_NE(screen, nullptr);
    run.frames(2);
    EXPECT_EQ(screen->modal(), nullptr) << "the series goes on";
    EXPECT_TRUE(run.game->draft_after.empty());
    EXPECT_TRUE(has(screen->left_texts(), "Récord 1 - 0"));
    EXPECT_TRUE(has(screen->right_texts(), "Llevas 1V - 0D"));
    const Record saved = run.profile_on_disk()["draft"]["run"];
    EXPECT_EQ(get_int(saved, "wins", -1, -1, 9), 1);
    EXPECT_EQ(get_int(saved, "losses", -1, -1, 9), 0);
  }
  Achievements::set_shipped_list(true);
  MainMenu::force_display(std::nullopt);
}
