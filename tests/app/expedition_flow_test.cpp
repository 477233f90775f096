// The whole way through an expedition duel with the game's own screens and real keys: title,
// hub, JUGAR, EXPEDICIÓN, a new run, the first node, ENFRENTAR, the duel screen against the
// node's rival, a won duel, the end panel's CONTINUAR, and back on the map with the card
// reward open; the profile on disk holds the run at that point.
#include <gtest/gtest.h>

#include "core/achievements.h"
#include "duel/screen/duel_screen.h"
#include "duel/select/duel_select.h"
#include "engine/base/files.h"
#include "engine/ui/button.h"
#include "menus/main_menu.h"
#include "modes/expedition.h"
#include "mode_screens/expedition_screen.h"
#include "tests/app/startup_kit.h"
#include "tests/engine/ui/ui_test_kit.h"

TEST(ExpeditionFlow, HubToAWonDuelAndBackToTheMap) {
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
    const DeckData deck = DuelSelect::opponent_deck(DuelSelect::load_opponents()[0]);
    const CardCounts counts = deck.counts();
    for (const auto& [id, n] : counts.items()) run.game->add_to_collection(id, n.get<int64_t>());
    run.game->decks = {deck};
    run.game->active_index = 0;
    run.game->settings.values["fx_duel"] = false;

    run.key(Qt::Key_Return);  // JUGAR
    ASSERT_TRUE(hub->in_play());
    for (int i = 0; i < 12 && hub->shown()[static_cast<size_t>(hub->selected())].id != "expedition";
         ++i)
      run.key(Qt::Key_Down);
    ASSERT_EQ(hub->shown()[static_cast<size_t>(hub->selected())].id, "expedition");
    run.key(Qt::Key_Return);
    run.frames(60);
    ASSERT_EQ(run.stage->current_screen_name(), ExpeditionScreen::SCENE);
    auto* exp = dynamic_cast<ExpeditionScreen*>(run.screen());
    ASSERT_NE(exp, nullptr);
    run.frames(2);

    run.key(Qt::Key_Return);  // NUEVA EXPEDICIÓN
    run.frames(2);
    ASSERT_TRUE(Expedition::active());
    run.key(Qt::Key_Return);  // the first node
    run.frames(2);
    ASSERT_EQ(exp->modal_kind(), "duel");
    const Record rival = Expedition::rival();
    run.key(Qt::Key_Return);  // ENFRENTAR
    run.frames(40);
    ASSERT_EQ(run.stage->current_screen_name(), DuelScreen::SCENE);
    EXPECT_EQ(run.game->scene_request().opponent, rival);
    auto* duel = dynamic_cast<DuelScreen*>(run.screen());
    ASSERT_NE(duel, nullptr);
    for (int i = 0; i < 2000 && !(duel->stage_reached == "running" && duel->my_turn); ++i)
      run.frames(1);
    ASSERT_EQ(duel->stage_reached, "running");

    // A scripted win, then the end panel's way back.
    run.game->start(duel->_on_duel_over(0));
    Button* back = nullptr;
    for (int i = 0; i < 600 && !(back = StartUp::button_with(duel, "CONTINUAR")); ++i)
      run.frames(1);
    ASSERT_NE(back, nullptr);
    run.frames(30);
    back->pressed();
    run.frames(60);
    ASSERT_EQ(run.stage->current_screen_name(), ExpeditionScreen::SCENE);
    exp = dynamic_cast<ExpeditionScreen*>(run.screen());
    ASSERT_NE(exp, nullptr);
    run.frames(2);
    EXPECT_EQ(exp->modal_kind(), "cards") << "the reward of the won duel";
    const Record saved = run.profile_on_disk()["expedition"]["run"];
    EXPECT_EQ(get_str(get_obj(saved, "pending"), "kind"), "cards");
    EXPECT_EQ(get_int(saved, "gold", 0, 0, 9999), Expedition::gold());
    EXPECT_GT(Expedition::gold(), 40);
  }
  Achievements::set_shipped_list(true);
  MainMenu::force_display(std::nullopt);
}
