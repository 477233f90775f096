// Online duels that end off the normal path, against the real servidor: the rival leaving
// mid-turn, a forfeit, the own socket dropped and recovered, the rival's socket lost and
// back, an impossible move and a desync from a scripted rival, and the notice that replaces
// the surrender question. Each ends once, through the screen's guard.
#include <gtest/gtest.h>

#include "duel/screen/duel_modal.h"
#include "engine/ui/label.h"
#include "tests/online/duel/online_duel_kit.h"

namespace {

// Starts a ranked duel over the live server, breaks one thing on a connection, the server or the
// link, and pumps frames until the result panel or a notice shows. The checks then compare how the
// duel state, the server's verdict and the stored stats describe the same ending. Winner 0 is this
// screen's player, 1 the rival and 2 neither. start() has to run first, since the helpers read the
// screen it enters. my_turn() gives most tests a steady point to break from, because human_fast
// seats no computer to play on.
class OnlineEvents : public OnlineDuelTest {
 protected:
  bool my_turn(int ms = 30000) {
    return pump([&] { return scr->my_turn; }, ms);
  }
  // Gives an empty string while there is no online part or HUD, so a text check fails with a
  // message instead of reading through null.
  std::string hud_text() const { return online() && online()->hud ? online()->hud->text() : ""; }
  // Searches depth first for a label whose whole text equals the argument; a longer text that
  // merely contains it does not match. The node must not be null, as its children are read
  // unchecked.
  static bool has_label(Node* n, const std::string& text) {
    if (auto* l = dynamic_cast<Label*>(n); l && l->text() == text) return true;
    for (Node* c : n->children())
      if (has_label(c, text)) return true;
    return false;
  }
  // Void because the ASSERT_ macros need a void function; a fatal failure leaves this helper only.
  void lose_the_server(bool comes_back);
  bool modal_titled(const std::string& title) const {
    return scr && scr->_modal && has_label(scr->_modal.data(), title);
  }
};

TEST_F(OnlineEvents, RivalLeavingDuringTheHumansTurnWinsIt) {
  start(false, human_fast);
  ASSERT_TRUE(my_turn()) << where();
  // A deliberate leave settles the duel, unlike the cut socket in later tests, which only starts a
  // countdown.
  rival->net.leave();
  ASSERT_TRUE(panel_up(20000)) << where() << server->out;
  EXPECT_EQ(scr->final_winner, 0);
  EXPECT_EQ(scr->state->win_reason, trf("%s abandonó el duelo", "Beto"));
  EXPECT_TRUE(online()->link.opp_gone);
  EXPECT_EQ(game->stat("online_won"), 1);
  EXPECT_TRUE(OnlineEnd::verdict(*scr).arrived);
  EXPECT_EQ(OnlineEnd::verdict(*scr).delta, 16);
}

TEST_F(OnlineEvents, ForfeitWhenTheScreensConnectionLeaves) {
  start(false, human_fast);
  // Waits for the duel to be running, not for the human's turn: a forfeit does not depend on whose
  // turn it is.
  ASSERT_TRUE(pump([&] { return scr->stage_reached == "running"; }, 20000)) << where();
  // The leave goes straight to the connection, with no menu or question, so the surrendered flag
  // checked below has to come from the handling of the forfeit.
  mine->leave();
  ASSERT_TRUE(panel_up(20000)) << where() << server->out;
  EXPECT_EQ(scr->final_winner, 1);
  EXPECT_TRUE(scr->state->surrendered);
  EXPECT_EQ(scr->state->win_reason, trf("%s abandonó el duelo", game->display_name()));
  const OnlineEnd::Verdict v = OnlineEnd::verdict(*scr);
  EXPECT_TRUE(v.arrived);
  EXPECT_EQ(v.delta, -16);
  EXPECT_EQ(game->stat("online_lost"), 1);
  EXPECT_EQ(game->stat("online_rating"), v.rating);
}

TEST_F(OnlineEvents, OwnSocketDroppedShowsTheCountdownAndRecovers) {
  start(false, human_fast);
  ASSERT_TRUE(my_turn()) << where();
  frames(5);
  grab("online_hud_my_turn");
  // Set before the cut. 40 s outlasts the 10 s and 20 s waits below put together, so the client
  // cannot give up while the test is still watching.
  mine->reconnect_secs = 40;
  mine->drop_socket_for_test();
  // A value of zero or more means a countdown is showing; a negative one means none is, which is
  // how the recovery is detected further down.
  ASSERT_TRUE(pump([&] { return online()->me_lost_left >= 0; }, 10000)) << where();
  frames(2);
  // rfind from position 0 is a prefix test. The seconds after "0:" vary with the machine, so they
  // are left out.
  EXPECT_EQ(hud_text().rfind("Sin conexión · reconectando · 0:", 0), 0u) << hud_text();
  EXPECT_EQ(online()->hud->color("font_color"), Color::hex(0xff6b5a));
  grab("online_hud_me_lost");
  ASSERT_TRUE(pump([&] { return online()->me_lost_left < 0; }, 20000)) << where();
  EXPECT_EQ(scr->toast->text(), "Conexión recuperada.");
  frames(2);
  EXPECT_EQ(hud_text().rfind("Tu turno · te quedan ", 0), 0u) << hud_text();
  EXPECT_FALSE(scr->winner_shown);
}

TEST_F(OnlineEvents, RivalSocketLostShowsItsCountdownUntilItIsBack) {
  start(false, human_fast);
  ASSERT_TRUE(my_turn()) << where();
  // The rival is held still while it is away: a client that reconnects at once can be back
  // before a loaded machine's server has told this side it went, and the countdown never shows.
  rival->net.stop_timer();
  rival->net.drop_socket_for_test();
  ASSERT_TRUE(pump([&] { return online()->opp_lost_left >= 0; }, 30000)) << where() << server->out;
  frames(2);
  EXPECT_NE(hud_text().find("El rival se desconectó · pierde en "), std::string::npos)
      << hud_text();
  EXPECT_EQ(online()->hud->color("font_color"), Color::hex(0xff9a5a));
  grab("online_hud_rival_lost");
  // Only with its timer running again can the rival reconnect and end the countdown.
  rival->net.start_timer(5);
  ASSERT_TRUE(pump([&] { return online()->opp_lost_left < 0; }, 30000)) << where();
  EXPECT_EQ(scr->toast->text(), "El rival volvió.");
}

// The server went during the human's turn, for good or back on its port within the
// reconnection window without the room: it never decided, so nothing counts.
void OnlineEvents::lose_the_server(bool comes_back) {
  start(false, human_fast);
  ASSERT_TRUE(my_turn()) << where();
  // With nothing to return to, 1.5 s makes the client give up soon; 30 s leaves a new server time
  // to start. Both fit in the 40 s wait for the panel.
  mine->reconnect_secs = comes_back ? 30 : 1.5;
  // Read before the reset destroys the server. The client retries the address it already has, so
  // the replacement must listen on the same port.
  const int port = server->port;
  server.reset();
  if (comes_back) {
    server = std::make_unique<kit::LiveServer>(
        kit::Env{{"ORVANDE_RESOURCES", kit::source_dir()}, {"PORT", std::to_string(port)}});
    server->port = port;
  }
  ASSERT_TRUE(panel_up(40000)) << where();
  EXPECT_EQ(scr->final_winner, 2);
  EXPECT_TRUE(online()->connection_lost);
  // Tells this ending from the rival leaving, which sets opp_gone and counts as a win.
  EXPECT_FALSE(online()->link.opp_gone);
  EXPECT_EQ(scr->state->win_reason, ::tr("Se perdió la conexión con el servidor"));
  EXPECT_TRUE(has_label(panel(), ::tr("SIN RESULTADO")));
  EXPECT_FALSE(OnlineEnd::verdict(*scr).arrived);
  EXPECT_EQ(game->stat("online_lost"), 0);
  EXPECT_EQ(game->stat("online_won"), 0);
  EXPECT_EQ(game->stat("online_rating"), 0);
  EXPECT_TRUE(panel_button(OnlineResultPanel::REMATCH)->is_disabled());
  // The focus ring is on the first button that can be pressed, not on the rematch that is off.
  EXPECT_TRUE(panel_button(OnlineResultPanel::ANOTHER)->has_focus());
}

TEST_F(OnlineEvents, ServerGoneMidDuelEndsItWithoutAVerdict) {
  lose_the_server(false);
}

TEST_F(OnlineEvents, ServerBackWithoutTheRoomEndsItWithoutAVerdict) {
  lose_the_server(true);
  // Keeps stepping after the panel is up, so anything arriving late that moved the focus would
  // show.
  frames(120);
  EXPECT_TRUE(panel_button(OnlineResultPanel::ANOTHER)->has_focus());
  grab("online_result_connection_lost");
}

TEST_F(OnlineEvents, AVerdictGivenWhileAwayIsHeardOnResuming) {
  start(false, human_fast);
  ASSERT_TRUE(my_turn()) << where();
  bool rival_saw_loss = false, rival_left = false;
  // The rival's own signals tell the test what the server has already handled, since this side is
  // cut off and hears nothing.
  QObject::connect(&rival->net, &NetClient::opp_lost, &rival->net,
                   [&](int) { rival_saw_loss = true; });
  QObject::connect(&rival->net, &NetClient::forfeited, &rival->net,
                   [&](const QString&, int, int) { rival_left = true; });
  // This game is held still with its socket cut while the rival leaves the duel.
  mine->stop_timer();
  mine->drop_socket_for_test();
  // The rival may leave only once the server has noticed the cut; earlier, the verdict could still
  // reach this side over the old socket and the resume would go untested.
  ASSERT_TRUE(wait_net([&] { return rival_saw_loss; })) << server->out;
  rival->net.leave();
  ASSERT_TRUE(wait_net([&] { return rival_left; })) << server->out;
  mine->start_timer(5);
  ASSERT_TRUE(panel_up(30000)) << where() << server->out;
  EXPECT_EQ(scr->final_winner, 0);
  EXPECT_FALSE(online()->connection_lost);
  EXPECT_EQ(scr->state->win_reason, trf("%s abandonó el duelo", "Beto"));
  EXPECT_TRUE(OnlineEnd::verdict(*scr).arrived);
  EXPECT_EQ(OnlineEnd::verdict(*scr).delta, 16);
  EXPECT_EQ(game->stat("online_won"), 1);
}

TEST_F(OnlineEvents, ScriptedRivalsEndTheDuelOnceWithANotice) {
  struct Case {
    const char* title;
    // Runs from the rival's matched handler, after its HeadlessDuel is made and before it starts,
    // so a replaced turn is in place from the first one.
    std::function<void(Rival&)> script;
  };
  const std::vector<Case> cases{
      {"JUGADA IMPOSIBLE DEL RIVAL",
       [](Rival& r) {
         // The pointer is copied because the turn lambda runs after this one has returned.
         NetClient* net = &r.net;
         r.duel->set_local_turn([net](DuelState&) -> Task<void> {
           net->send_act(Record{{"m", "act"}, {"a", "activate"}, {"p", {{{"c", 99999}}}}});
           co_return;
         });
       }},
      {"LA PARTIDA SE DESINCRONIZÓ",
       [](Rival& r) {
         // A made-up hash for turn 1, sent before any turn is played, for this side to compare
         // with its own.
         r.net.send_act(Record{{"m", "hash"}, {"turn", 1}, {"h", 12345}});
       }},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    // The second case reuses the server and the game, so the kit's state is put back by hand. An
    // old match record would satisfy start()'s wait at once, and handed left true would skip
    // OnlineSession::begin.
    if (i > 0) {
      stage->set_screen(new Control(), "other");
      frames(3);
      scr = nullptr;
      handed = false;
      match = Record::object();
      rival = std::make_unique<Rival>(40 + i);
    }
    rival->on_match = c.script;
    int ends = 0;
    // The computer takes this seat so that play reaches the rival's turn whoever goes first.
    start(false, [&ends](DuelScreen& s) {
      seat_fast(s);
      (void)ends;
    });
    ASSERT_TRUE(pump([&] { return modal_titled(c.title); }, 30000)) << c.title << " " << where();
    EXPECT_TRUE(scr->winner_shown) << c.title;
    EXPECT_TRUE(game->online().empty()) << c.title;
    EXPECT_EQ(game->online_client(), nullptr) << c.title;
    EXPECT_EQ(panel(), nullptr) << c.title;
    // A late second report changes nothing.
    emit online()->link.aborted("tarde");
    frames(5);
    EXPECT_EQ(panel(), nullptr) << c.title;
    EXPECT_TRUE(modal_titled(c.title));
    grab(i == 0 ? "online_notice_cheat" : "online_notice_desync");
    DuelModal::answer(*scr, 0, NO_CARD);
    ASSERT_TRUE(pump([&] { return scene() == "main_menu"; }, 5000)) << c.title;
    EXPECT_EQ(game->stat("online_won") + game->stat("online_lost"), 0) << c.title;
    EXPECT_EQ(game->stat("duels"), 0) << c.title;
  }
}

TEST_F(OnlineEvents, ANoticeThatReplacesTheSurrenderQuestionNeverSurrenders) {
  start(false, human_fast);
  ASSERT_TRUE(my_turn()) << where();
  // The pause menu runs as a spawned task; the frames after it let the menu open before it is
  // answered.
  scr->spawn(DuelModal::open_pause(*scr));
  frames(3);
  DuelModal::answer(*scr, 1, NO_CARD);  // RENDIRSE
  ASSERT_TRUE(pump([&] { return modal_titled("¿RENDIRSE?"); }, 3000));
  // Raised on the link directly, while the surrender question is still waiting for its answer.
  emit online()->link.desync(1);
  ASSERT_TRUE(pump([&] { return modal_titled("LA PARTIDA SE DESINCRONIZÓ"); }, 3000));
  DuelModal::answer(*scr, 0, NO_CARD);  // the question's first answer would have surrendered
  ASSERT_TRUE(pump([&] { return scene() == "main_menu"; }, 5000));
  EXPECT_FALSE(scr && scr->state && scr->state->surrendered);
  EXPECT_EQ(game->stat("online_lost"), 0);
}

TEST_F(OnlineEvents, SurrenderFromThePauseMenuSettlesAtOnceAsALoss) {
  start(false, human_fast);
  ASSERT_TRUE(my_turn()) << where();
  scr->spawn(DuelModal::open_pause(*scr));
  frames(3);
  DuelModal::answer(*scr, 1, NO_CARD);
  // Both answers go to whichever modal is open, so the question must be up before the 0 is sent,
  // or the pause menu would receive it.
  ASSERT_TRUE(pump([&] { return modal_titled("¿RENDIRSE?"); }, 3000));
  DuelModal::answer(*scr, 0, NO_CARD);
  ASSERT_TRUE(panel_up(20000)) << where();
  EXPECT_EQ(scr->final_winner, 1);
  EXPECT_TRUE(scr->state->surrendered);
  EXPECT_TRUE(OnlineEnd::verdict(*scr).arrived);
  EXPECT_EQ(OnlineEnd::verdict(*scr).delta, -16);
  // The rival hears its result on its own connection, perhaps after the panel shows. Its handler
  // sets delta before result, so delta can be read once the flag is true.
  ASSERT_TRUE(wait_net([&] { return rival->result; }));
  EXPECT_EQ(rival->delta, 16);
}

}  // namespace

TEST(OnlineLeaveReason, NamesWhyTheServerEndedASidesDuel) {
  struct Case {
    const char* why;
    const char* form;
  };
  const Case cases[] = {{"se desconectó", "%s se desconectó"},
                        {"abandonó el duelo", "%s abandonó el duelo"},
                        {"se acabó el tiempo", "A %s se le acabó el tiempo"},
                        {"", "%s se desconectó"},
                        {"otra cosa", "%s se desconectó"}};
  // The name is not always in front: the time-out gives "A Bruno se le acabó el tiempo". An empty
  // or unknown reason falls back to the disconnection text.
  for (const Case& c : cases)
    EXPECT_EQ(DuelOnline::leave_reason("Bruno", c.why), trf(c.form, "Bruno")) << c.why;
}
