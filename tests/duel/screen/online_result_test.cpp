// The online end without a server: no verdict in time shows no rating row and writes no
// rating (the connection may still hold the last duel's), the panel's texts and tints, and
// an online record without a session playing offline.
#include <gtest/gtest.h>

#include "core/account_link.h"
#include "core/no_account.h"
#include "duel/rules/duel_sim.h"
#include "duel/screen/duel_online.h"
#include "duel/screen/online_end.h"
#include "duel/screen/online_result_panel.h"
#include "duel/screen/online_session.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "online/net_client.h"
#include "online/ui/rank_badge.h"
#include "tests/duel/screen/screen_test_kit.h"

namespace {

class SignedIn : public NoAccount {
 public:
  bool logged_in() const override { return true; }
};

class OnlineResult : public ScreenTest {
 protected:
  void SetUp() override {
    use_packaged = true;
    ScreenTest::SetUp();
    ASSERT_EQ(DuelSim::load_deck(res + "/data/starter_deck.json", deck), "");
  }
  Record match() const {
    const Record d{{"main", deck.main}, {"extra", deck.extra}};
    return Record{{"you", 0},
                  {"seed", 5},
                  {"first", 0},
                  {"decks", Record::array({d, d})},
                  {"opp_name", "Nerea"},
                  {"rating", 1100},
                  {"opp_rating", 1240}};
  }
  DeckData deck;
};

TEST_F(OnlineResult, NoVerdictInTimeShowsNoRatingAndWritesNone) {
  SignedIn account;
  AccountLink::install(&account);
  auto* c = new NetClient();
  c->last_rating = 1234;  // what an earlier duel on this connection left
  c->last_delta = 16;
  c->result_ready = false;
  game->stats["online_rating"] = 1100;
  OnlineSession::begin(*game, c, match());
  enter(game->duel_opponent, [](DuelScreen& s) {
    seat_computer(s);
    s.speed = 8;
  });
  ASSERT_TRUE(until([&] { return scr->stage_reached == "running"; }, 60));
  scr->spawn(scr->_on_duel_over(1));
  ASSERT_TRUE(until([&] { return OnlineEnd::panel(*scr) != nullptr; }, 10));
  OnlineResultPanel* p = OnlineEnd::panel(*scr);
  EXPECT_FALSE(OnlineEnd::verdict(*scr).arrived);
  EXPECT_EQ(p->badge, nullptr);
  EXPECT_EQ(p->change, nullptr);
  EXPECT_EQ(game->stat("online_rating"), 1100);
  EXPECT_EQ(game->stat("online_lost"), 1);
  EXPECT_TRUE(game->online.empty());
  // Not connected: the rematch is off and there is no report, signed in or not.
  ASSERT_NE(p->rematch, nullptr);
  EXPECT_TRUE(p->rematch->is_disabled());
  for (auto& [code, b] : p->buttons) EXPECT_NE(code, OnlineResultPanel::REPORT);
  frames(30);
  grab("online_result_no_verdict");
  AccountLink::install(nullptr);
}

TEST_F(OnlineResult, PanelShowsTheChangeWithATrueMinusAndTintsTheLoser) {
  EXPECT_EQ(OnlineResultPanel::signed_change(16), "+16");
  EXPECT_EQ(OnlineResultPanel::signed_change(0), "+0");
  EXPECT_EQ(OnlineResultPanel::signed_change(-7), "\u22127");
  OnlineResultPanel::Content c;
  c.winner = 1;
  c.reason = "LP a cero";
  c.me = {"Duelista", "", "TÚ", Record::object()};
  c.rival = {"<b>Nerea</b>", "", "RIVAL", Record{{"b", "Maga"}, {"bc", "7fe0a0"}}};
  c.rating = 1690;
  c.delta = -16;
  c.won = 3;
  c.lost = 4;
  c.connected = true;
  auto* p = new OnlineResultPanel(c);
  stage->set_screen(p, "panel");
  frames(40);
  ASSERT_NE(p->change, nullptr);
  EXPECT_EQ(p->change->text(), "\u221216");
  EXPECT_EQ(p->badge->tier_text(), "Diamante");
  EXPECT_EQ(p->buttons.size(), 3u);
  EXPECT_FALSE(p->rematch->is_disabled());
  EXPECT_EQ(OnlineResultPanel::accent_of(1), OnlineResultPanel::LOSS);
  grab("online_result_loss_panel");
}

TEST_F(OnlineResult, OnlineRecordWithoutASessionPlaysOffline) {
  enter(Record{{"online", true}, {"name", "Nerea"}, {"main", Record{{deck.main.front(), 40}}}},
        [](DuelScreen& s) { seat_computer(s); });
  ASSERT_TRUE(until([&] { return scr->stage_reached == "running"; }, 60));
  EXPECT_EQ(DuelOnline::of(*scr), nullptr);
  EXPECT_GE(scr->ai_keep.size(), 2u);  // the rival's computer player and the test's seat
}

}  // namespace
