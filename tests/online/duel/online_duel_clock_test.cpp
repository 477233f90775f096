// The online duel's heads-up line and turn clocks (texts and colours as tables; the human's
// clock standing still under a modal, set back after an action, running out), and the
// emotes both ways, against the real servidor.
#include <gtest/gtest.h>

#include "duel/screen/duel_emote_bubble.h"
#include "duel/screen/duel_emotes.h"
#include "duel/screen/duel_modal.h"
#include "engine/base/event.h"
#include "engine/ui/label.h"
#include "tests/online/duel/online_duel_kit.h"

namespace {

class OnlineClock : public OnlineDuelTest {
 protected:
  bool my_turn(int ms = 30000) {
    return pump([&] { return scr->my_turn; }, ms);
  }
  void run_for(double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
      stage->loop().step(0.1);
    }
  }
};

TEST(OnlineClockText, SecondsRoundUpAndNeverGoBelowZero) {
  const std::vector<std::pair<double, std::string>> cases{
      {90, "1:30"}, {61, "1:01"},  {60.01, "1:01"}, {60, "1:00"}, {59.5, "1:00"},
      {15, "0:15"}, {0.2, "0:01"}, {0, "0:00"},     {-4, "0:00"}, {600, "10:00"}};
  for (const auto& [secs, text] : cases) EXPECT_EQ(DuelOnline::clock(secs), text) << secs;
}

TEST(OnlineClockText, HeadsUpLineByCase) {
  struct Case {
    double me_lost, opp_lost;
    bool my_turn;
    double turn, rival;
    std::string text;
    uint32_t rgb;
  };
  const std::vector<Case> cases{
      {12.3, 5, true, 80, 90, "Sin conexión · reconectando · 0:13", 0xff6b5a},
      {-1, 30, true, 80, 90, "El rival se desconectó · pierde en 0:30", 0xff9a5a},
      {-1, 0, false, 80, 90, "El rival se desconectó · pierde en 0:00", 0xff9a5a},
      {-1, -1, true, 61, 90, "Tu turno · te quedan 1:01", 0xffe08a},
      {-1, -1, true, 15.2, 90, "Tu turno · te quedan 0:16", 0xffe08a},
      {-1, -1, true, 15, 90, "Tu turno · te quedan 0:15", 0xff6b5a},
      {-1, -1, true, 0.2, 90, "Tu turno · te quedan 0:01", 0xff6b5a},
      {-1, -1, false, 3, 42.5, "Turno del rival · 0:43", 0xf0b0a6},
  };
  for (const Case& c : cases) {
    const DuelOnline::Hud h =
        DuelOnline::hud_for(c.me_lost, c.opp_lost, c.my_turn, c.turn, c.rival);
    EXPECT_EQ(h.text, c.text);
    EXPECT_EQ(h.rgb, c.rgb) << c.text;
  }
}

TEST_F(OnlineClock, HumansClockStandsStillUnderAModalAndRunsOut) {
  start(false, human_fast);
  ASSERT_TRUE(my_turn()) << where();
  DuelOnline* o = online();
  run_for(5);
  EXPECT_NEAR(o->turn_left, DuelOnline::TURN_SECS - 5, 0.3);
  EXPECT_EQ(o->hud->text(), "Tu turno · te quedan 1:25");
  EXPECT_EQ(scr->turn_pill->text(), " TU TURNO 1:25 ");
  // The pause menu stops the clock; it goes on where it stopped.
  scr->spawn(DuelModal::open_pause(*scr));
  run_for(10);
  EXPECT_NEAR(o->turn_left, DuelOnline::TURN_SECS - 5, 0.3);
  grab("online_hud_paused");
  DuelModal::answer(*scr, 0, NO_CARD);  // CONTINUAR
  run_for(2);
  EXPECT_NEAR(o->turn_left, DuelOnline::TURN_SECS - 7, 0.4);
  // A finished action sets it back.
  scr->busy = true;
  run_for(0.2);
  EXPECT_NEAR(o->turn_left, DuelOnline::TURN_SECS - 7, 0.4);
  scr->busy = false;
  run_for(0.1);
  EXPECT_NEAR(o->turn_left, DuelOnline::TURN_SECS, 0.2);
  // Late in the turn the line turns red, and at zero the turn ends without a question.
  o->turn_left = 14;
  run_for(0.1);
  EXPECT_EQ(o->hud->color("font_color"), Color::hex(0xff6b5a));
  grab("online_hud_late");
  const int turn = scr->state->turn;
  run_for(14.2);
  EXPECT_EQ(scr->toast->text(), "Se acabó el tiempo del turno.");
  EXPECT_FALSE(scr->_modal);
  ASSERT_TRUE(pump([&] { return scr->state->turn > turn; }, 10000)) << where();
  EXPECT_FALSE(scr->my_turn && scr->state->turn == turn);
  // The rival's clock runs on the rival's turn.
  if (!scr->my_turn) {
    EXPECT_LE(o->rival_left, DuelOnline::TURN_SECS);
    grab("online_hud_rival_turn");
  }
}

// The rival's clock shows the rival's real time: nothing runs during the coin toss, it starts
// with the rival's turn and each action the rival sends sets it back.
TEST_F(OnlineClock, RivalsClockStartsWithTheRivalsTurnAndEachActionSetsItBack) {
  Event gate;  // holds the rival's turn until the test lets it play
  rival->on_match = [&gate](Rival& r) {
    HeadlessDuel* d = r.duel.get();
    r.duel->set_local_turn([&gate, d](DuelState& st) -> Task<void> {
      co_await gate;
      co_await d->ai.play_turn(st);
    });
  };
  start(false, human_fast);
  ASSERT_TRUE(pump([&] { return online() && online()->attached; }, 30000)) << where();
  DuelOnline* o = online();
  run_for(1);
  if (scr->state->turn == 0) {
    EXPECT_DOUBLE_EQ(o->rival_left, DuelOnline::TURN_SECS);
    EXPECT_TRUE(!o->hud_box || !o->hud_box->is_visible());
  }
  // To the rival's turn, ending ours when we go first.
  ASSERT_TRUE(pump([&] {
    if (scr->my_turn && !scr->busy) scr->end_turn_event.fire();
    return scr->state->turn >= 1 && scr->state->turn_player == 1;
  }, 60000)) << where();
  // The rival's answers from before its turn may still come in over the socket (late on a
  // loaded machine), each setting its clock back: judge five seconds in which none arrives.
  // (The turn may have begun a frame before the loop saw it.)
  double from = o->rival_left;
  int quiet = 0;
  for (int i = 0; i < 600 && quiet < 50; ++i) {
    const double before = o->rival_left;
    run_for(0.1);
    if (o->rival_left > before) {
      from = o->rival_left;
      quiet = 0;
    } else {
      ++quiet;
    }
  }
  ASSERT_EQ(quiet, 50) << "the rival's clock kept being set back while it waited";
  EXPECT_NEAR(from, DuelOnline::TURN_SECS, 0.5);
  EXPECT_TRUE(o->hud_box->is_visible());
  EXPECT_NEAR(o->rival_left, from - 5, 0.3);
  EXPECT_EQ(o->hud->text(), trf("Turno del rival · %s", DuelOnline::clock(o->rival_left)));
  grab("online_hud_rival_clock");
  o->rival_left = 20;
  gate.fire();
  ASSERT_TRUE(pump([&] { return o->rival_left > 80; }, 30000)) << where();
}

TEST_F(OnlineClock, EmotesGoBothWays) {
  Record got;
  QObject::connect(&rival->net, &NetClient::emote_received, &rival->net,
                   [&got](const Record& d) { got = d; });
  start(false, human_fast);
  ASSERT_TRUE(pump([&] { return scr->stage_reached == "running"; }, 20000)) << where();
  ASSERT_NE(scr->emotes, nullptr);
  scr->emotes->send(2);
  ASSERT_TRUE(pump([&] { return !got.is_null(); }, 5000)) << server->out;
  EXPECT_EQ(got.get<double>(), 2.0);
  rival->net.send_emote(Record(5));
  ASSERT_TRUE(pump([&] { return scr->emotes->bubble_of(1) != nullptr; }, 5000)) << server->out;
  frames(10);
  // The rival's bubble keeps clear of the heads-up line.
  ASSERT_NE(online()->hud_box, nullptr);
  const DuelEmoteBubble* b = scr->emotes->bubble_of(1);
  EXPECT_GE(b->rest().y(), online()->hud_box->stage_rect().bottom());
  grab("online_emote_received");
}

TEST_F(OnlineClock, ServerNoticesShowForSixSecondsDuringTheDuelAndOnThePanel) {
  start(false, human_fast);
  ASSERT_TRUE(my_turn()) << where();
  emit mine->notice("El servidor se reinicia en 5 minutos.");
  run_for(0.2);
  EXPECT_EQ(scr->toast->text(), "El servidor se reinicia en 5 minutos.");
  run_for(5.5);
  EXPECT_FLOAT_EQ(scr->toast->alpha(), 1.0f);
  run_for(1.5);
  EXPECT_LT(scr->toast->alpha(), 1.0f);
  grab("online_notice_toast");
  mine->leave();  // ends the duel (a forfeit); the panel keeps showing notices
  ASSERT_TRUE(panel_up(20000)) << where();
  emit mine->notice("<b>Aviso</b>");
  run_for(0.2);
  EXPECT_EQ(scr->toast->text(), "<b>Aviso</b>");  // plain text
}

}  // namespace
