// The game's screen registration fills the duel's draft source: a draft duel plays the
// running draft's deck, and without a draft the deck chosen before stays.
#include <gtest/gtest.h>

#include "app/screen_registry.h"
#include "duel/screen/duel_deck_choice.h"
#include "duel/screen/opponent_record.h"
#include "modes/draft.h"
#include "tests/core/game_kit/game_test_root.h"
#include "tests/engine/ui/ui_test_kit.h"

using DraftDeckSource = GameTestRoot;

TEST_F(DraftDeckSource, ADraftDuelPlaysTheRunningDraftsDeck) {
  ui_test_app();
  enter_user_root();
  use_packaged_cards();
  with_mobile = false;
  start_stage_and_game();
  ScreenRegistry::register_screens(*stage);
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
}
