// Online duels on the duel screen against the real servidor: a ranked duel to its end with
// the referee's rating, a friendly room, a draw, the rematch, and the report.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/popup_menu.h"
#include "online/ui/rank_badge.h"
#include "tests/duel/screen/online_duel_kit.h"

namespace {

class OnlineDuel : public OnlineDuelTest {};

TEST_F(OnlineDuel, RankedDuelEndsWithTheRefereesRatingAndCountsIt) {
  start();
  ASSERT_NE(online(), nullptr);
  ASSERT_TRUE(pump([&] { return online()->attached; }, 5000));
  ASSERT_TRUE(panel_up(30000)) << where() << server->out;
  ASSERT_TRUE(wait_net([&] { return rival->result; })) << server->out;
  const OnlineEnd::Verdict v = OnlineEnd::verdict(*scr);
  ASSERT_TRUE(v.arrived);
  EXPECT_FALSE(v.friendly);
  const bool won = scr->final_winner == 0;
  ASSERT_TRUE(scr->final_winner == 0 || scr->final_winner == 1);
  EXPECT_EQ(v.delta, won ? 16 : -16);
  EXPECT_EQ(rival->delta, -v.delta);
  EXPECT_EQ(game->stat("online_won"), won ? 1 : 0);
  EXPECT_EQ(game->stat("online_lost"), won ? 0 : 1);
  EXPECT_EQ(game->stat("online_rating"), v.rating);
  EXPECT_GT(v.rating, 0);
  // The session is over, the connection kept for the panel; nothing offline counted.
  EXPECT_TRUE(game->online.empty());
  EXPECT_NE(online()->kept(), nullptr);
  EXPECT_EQ(game->wins + game->losses, 0);
  EXPECT_EQ(game->stat("duels"), 0);
  OnlineResultPanel* p = panel();
  ASSERT_NE(p->badge, nullptr);
  EXPECT_EQ(p->badge->rating(), v.rating);
  ASSERT_NE(p->change, nullptr);
  EXPECT_EQ(p->change->text(), won ? "+16" : "\u221216");
  // Not signed in: no report button.
  EXPECT_EQ(button_texts(), (std::vector<std::string>{"REVANCHA", "OTRO DUELO ONLINE", "MENÚ PRINCIPAL"}));
  frames(30);
  grab(won ? "online_result_win" : "online_result_loss");
  EXPECT_TRUE(server->wait_log("(arbitro): gana")) << server->out;
}

}  // namespace
