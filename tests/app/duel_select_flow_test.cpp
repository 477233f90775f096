// The whole way into a free duel through real keys: title, hub, JUGAR, DUELO LIBRE, the
// first rival, the versus intro, and the duel screen starting against that rival.
#include <gtest/gtest.h>

#include "duel/screen/duel_screen.h"
#include "duel/screen/duel_vs.h"
#include "duel/select/duel_select.h"
#include "menus/main_menu.h"
#include "menus/menu_items.h"
#include "tests/app/startup_kit.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {
// Looks at direct children only and gives null for a null screen or when no intro is there, so the
// test can use it both to wait for the intro and to check that it has gone.
DuelVS* intro_of(Node* screen) {
  if (!screen) return nullptr;
  for (Node* n : screen->children())
    if (auto* v = dynamic_cast<DuelVS*>(n)) return v;
  return nullptr;
}
}  // namespace

TEST(DuelSelectFlow, HubToAFreeDuelThroughTheIntro) {
  ui_test_app();
  MainMenu::force_display(false);
  {
    StartUp run(false);
    run.frames(60);
    run.to_hub();
    ASSERT_EQ(run.stage->current_screen_name(), Game::MAIN_MENU);
    // While the starter ceremony stands it takes key presses before the hub, so it has to be
    // closed first. One Space opens the deck and a later one closes it; the loop ends as soon as
    // the node is gone.
    for (int i = 0; i < 30 && run.screen()->findChild<QObject*>("StarterReveal"); ++i) {
      run.key(Qt::Key_Space);
      run.frames(90);
    }
    auto* hub = dynamic_cast<MainMenu*>(run.screen());
    ASSERT_NE(hub, nullptr);
    run.frames(5);
    // A usable deck: the first packaged rival's, owned.
    const Record first = DuelSelect::load_opponents()[0];
    const DeckData deck = DuelSelect::opponent_deck(first);
    const CardCounts counts = deck.counts();
    // The collection gets as many copies as the deck uses, so that ownership does not block the
    // duel.
    for (const auto& [id, n] : counts.items()) run.game->add_to_collection(id, n.get<int64_t>());
    // The list now holds one deck, so the active index must be 0.
    run.game->decks = {deck};
    run.game->active_index = 0;
    ASSERT_EQ(DuelSelect::deck_problem(), "");

    run.key(Qt::Key_Return);  // JUGAR
    ASSERT_TRUE(hub->in_play());
    // The walk is bounded, so a missing entry fails the assertion below instead of looping
    // forever.
    for (int i = 0; i < 12 && hub->shown()[static_cast<size_t>(hub->selected())].id != "duel"; ++i)
      run.key(Qt::Key_Down);
    ASSERT_EQ(hub->shown()[static_cast<size_t>(hub->selected())].id, "duel");
    run.key(Qt::Key_Return);  // DUELO LIBRE
    run.frames(60);
    ASSERT_EQ(run.stage->current_screen_name(), DuelSelect::SCENE);
    auto* select = dynamic_cast<DuelSelect*>(run.screen());
    ASSERT_NE(select, nullptr);
    run.frames(2);
    EXPECT_EQ(select->selected(), 0);

    run.key(Qt::Key_Return);  // the first rival
    run.frames(40);
    ASSERT_EQ(run.stage->current_screen_name(), DuelScreen::SCENE);
    EXPECT_EQ(get_str(run.game->scene_request().opponent, "id", ""), get_str(first, "id", ""));
    auto* duel = dynamic_cast<DuelScreen*>(run.screen());
    ASSERT_NE(duel, nullptr);
    DuelVS* intro = nullptr;
    // The condition also assigns, so intro keeps the node found and no further frame runs after
    // that.
    for (int i = 0; i < 60 && !(intro = intro_of(duel)); ++i) run.frames(1);
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->topline, "DUELO LIBRE");
    EXPECT_EQ(duel->stage_reached, "setup");
    for (int i = 0; i < 400 && duel->stage_reached != "running"; ++i) run.frames(1);
    EXPECT_EQ(duel->stage_reached, "running");
    // Searched afresh, since the earlier intro pointer may no longer refer to a live node.
    EXPECT_EQ(intro_of(duel), nullptr);
  }
  MainMenu::force_display(std::nullopt);
}
