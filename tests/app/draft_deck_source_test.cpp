// The game's screen registration fills the duel's draft source: a draft duel plays the
// running draft's deck, and without a draft the deck chosen before stays.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/screen_registry.h"
#include "cards/card_db.h"
#include "cards/game_access.h"
#include "core/game.h"
#include "duel/screen/duel_deck_choice.h"
#include "duel/screen/opponent_record.h"
#include "engine/base/paths.h"
#include "engine/ui/stage.h"
#include "modes/draft.h"
#include "tests/engine/ui/ui_test_kit.h"

TEST(DraftDeckSource, ADraftDuelPlaysTheRunningDraftsDeck) {
  ui_test_app();
  QTemporaryDir user;
  qputenv("ORVANDE_USER_DIR", user.path().toUtf8());
  Paths::set_user_root(user.path().toStdString());
  auto db = std::make_shared<CardDB>();
  db->set_custom_enabled(false);
  db->start();
  CardDB::install(db);
  {
    Stage stage(false);
    Game* game = new Game(&stage, db);
    stage.root()->add_child(game);
    Game::install(game);
    game->start_up();
    ScreenRegistry::register_screens(stage);
    ASSERT_TRUE(DuelDeckChoice::sources().draft_deck);

    OpponentRecord o = OpponentRecord::read(Record{{"draft", true}}, db.get());
    const DeckData before = DuelDeckChoice::human(o, game->active_deck(), game->collection, *db);
    EXPECT_NE(before.deck_name, "Draft") << "no draft runs yet";

    game->add_dp(Draft::FEE);
    ASSERT_EQ(Draft::start(), "");
    for (int i = 0; i < 200 && Draft::phase() != "play"; ++i) ASSERT_EQ(Draft::pick(0), "");
    ASSERT_EQ(Draft::phase(), "play");
    const DeckData drafted = DuelDeckChoice::human(o, game->active_deck(), game->collection, *db);
    EXPECT_EQ(drafted.deck_name, "Draft");
    EXPECT_EQ(drafted.main, Draft::deck().main);
    Game::install(nullptr);
  }
  GameAccess::install(nullptr);
  CardDB::install(nullptr);
  Paths::set_user_root("");
}
