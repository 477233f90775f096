// The online end without a server: no verdict in time shows no rating row and writes no
// rating (the connection may still hold the last duel's), the panel's texts and tints, and
// an online record without a session playing offline.
#include <gtest/gtest.h>

#include "core/account_link.h"
#include "core/no_account.h"
#include "duel/presentation/duel_visuals.h"
#include "duel/rules/duel_sim.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "online/duel/duel_online.h"
#include "online/duel/online_end.h"
#include "online/duel/online_result_panel.h"
#include "online/duel/online_session.h"
#include "online/net_client.h"
#include "online/ui/rank_badge.h"
#include "tests/online/duel/online_screen_kit.h"

namespace {

class SignedIn : public NoAccount {
 public:
  bool logged_in() const override { return true; }
};

class OnlineResult : public OnlineScreenTest {
 protected:
  void SetUp() override {
    use_packaged = true;
    OnlineScreenTest::SetUp();
    ASSERT_EQ(DuelSim::load_deck(res_path() + "/data/starter_deck.json", deck), "");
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
  enter(OnlineSession::begin(*game, c, match()).opponent, [](DuelScreen& s) {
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
  EXPECT_TRUE(game->online().empty());
  // Not connected: the rematch is off and there is no report, signed in or not.
  ASSERT_NE(p->rematch, nullptr);
  EXPECT_TRUE(p->rematch->is_disabled());
  for (auto& [code, b] : p->buttons) EXPECT_NE(code, OnlineResultPanel::REPORT);
  // The focus ring sits on the first button that can be pressed.
  ASSERT_GE(p->buttons.size(), 2u);
  EXPECT_FALSE(p->rematch->has_focus());
  EXPECT_EQ(p->buttons[1].first, OnlineResultPanel::ANOTHER);
  EXPECT_TRUE(p->buttons[1].second->has_focus());
  // A notice shows above the dim, in the band under the card.
  DuelVisuals::toast_msg(*scr, "Reporte enviado. Gracias.", OnlineEnd::REPORT_TOAST);
  frames(30);
  ASSERT_NE(scr->toast, nullptr);
  EXPECT_GT(scr->toast->z(), p->z());
  EXPECT_FLOAT_EQ(scr->toast->alpha(), 1.0f);
  EXPECT_FALSE(scr->toast->stage_rect().intersects(p->card_rect()));
  EXPECT_TRUE(QRectF(0, 0, 1280, 720).contains(scr->toast->stage_rect()));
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

// The tallest panel (signed in: four buttons, a rating row) fits the screen with room for
// a notice that nothing covers; the widest names (16 wide letters, a badge) stay inside
// their blocks and leave the VS in the middle.
TEST_F(OnlineResult, TallestPanelAndWidestNamesFitTheScreen) {
  struct Case {
    const char* name;
    std::string me, rival;
    bool friendly;
  };
  const std::vector<Case> cases{{"online_result_signed_in", "Duelista", "Nerea", false},
                                {"online_result_wide_names", "WWWWWWWWWWWWWWWW", "MMMMMMMMMMMMMMMM", false},
                                {"online_result_wide_friendly", "ÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑ", "WWWWWWWWWWWWWWWW", true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    OnlineResultPanel::Content c;
    c.winner = 0;
    c.reason = "el rival se quedó sin LP";
    c.me = {k.me, "", "TÚ", Record{{"b", "Campeona"}, {"bc", "7fe0a0"}}};
    c.rival = {k.rival, "", "RIVAL", Record{{"b", "Maga del Norte"}, {"bc", "ff8a7a"}}};
    c.rating = 1690;
    c.delta = 16;
    c.friendly = k.friendly;
    c.won = k.friendly ? 1 : 12;
    c.lost = 1;
    c.connected = true;
    c.report = true;
    auto* host = new Control();
    host->set_rect(QRectF(0, 0, 1280, 720));
    stage->set_screen(host, "panel");
    auto* p = new OnlineResultPanel(c, host);
    frames(40);
    ASSERT_EQ(p->buttons.size(), 4u);
    const QRectF screen(0, 0, 1280, 720);
    const QRectF card = p->card_rect();
    EXPECT_TRUE(screen.contains(card)) << card.x() << "," << card.y() << " " << card.width() << "×" << card.height();
    // The notice band is on the screen and clear of the card.
    const QRectF band = p->notice_rect();
    EXPECT_TRUE(screen.contains(band));
    EXPECT_FALSE(band.intersects(card));
    // The VS sits in the middle of the card whatever the names.
    ASSERT_NE(p->vs, nullptr);
    // Each count reads with its own number.
    EXPECT_EQ(p->record->text(), k.friendly ? trf("Online: %d victoria · %d derrota", 1, 1)
                                            : trf("Online: %d victorias · %d derrota", 12, 1));
    const QRectF vs = p->vs->stage_rect();
    EXPECT_NEAR(vs.center().x(), card.center().x(), 2.0);
    grab(k.name);
    host->queue_free();
    frames(2);
  }
}

TEST_F(OnlineResult, OnlineRecordWithoutASessionPlaysOffline) {
  enter(Record{{"online", true}, {"name", "Nerea"}, {"main", Record{{deck.main.front(), 40}}}},
        [](DuelScreen& s) { seat_computer(s); });
  ASSERT_TRUE(until([&] { return scr->stage_reached == "running"; }, 60));
  EXPECT_EQ(DuelOnline::of(*scr), nullptr);
  EXPECT_GE(scr->ai_keep.size(), 2u);  // the rival's computer player and the test's seat
}

}  // namespace
