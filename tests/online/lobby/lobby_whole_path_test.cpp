// The whole online path from the lobby: ONLINE, the server on this computer turned on, a
// computer-played rival in its queue, the hand-off, the duel screen played by a computer in
// the player's seat, the referee's rating, "OTRO DUELO ONLINE" back to the lobby showing the
// new rating, then a private room joined by the code read from the status line.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QRegularExpression>

#include "core/online_standing.h"
#include "duel/ai/duel_ai.h"
#include "duel/ai/duel_ai_search.h"
#include "duel/screen/duel_screen.h"
#include "online/duel/duel_online.h"
#include "online/duel/online_end.h"
#include "online/duel/online_result_panel.h"
#include "online/duel/online_session.h"
#include "online/headless_duel.h"
#include "protocol/online_rank.h"
#include "protocol/secure_random.h"
#include "tests/online/lobby/lobby_test_kit.h"

using lobbykit::LobbyTest;

namespace {

// A rival on its own connection, played by a computer once matched.
struct Rival {
  NetClient net;
  std::unique_ptr<HeadlessDuel> duel;
  bool matched = false;
  explicit Rival(uint64_t seed, const std::string& id) {
    net.player_id = id;
    net.secret = SecureRandom::hex(32);
    QObject::connect(&net, &NetClient::matched, &net, [this, seed](const Record& m) {
      matched = true;
      duel = std::make_unique<HeadlessDuel>(m, seed);
      EXPECT_EQ(duel->start(&net), "");
    });
    net.start_timer(5);
  }
};

class LobbyWholePath : public LobbyTest {
 protected:
  // The real duel screen, a computer in the player's seat, animations fast.
  void register_duel() {
    stage->register_screen(DuelScreen::SCENE, [] {
      auto* s = new DuelScreen();
      DuelOnline::install(*s);
      s->seat_hook = [](DuelScreen& sc, DuelState& d) {
        std::unique_ptr<DuelAI> ai = DuelAISearch::make_for_level(0, 0.7, 0, "equilibrado");
        ai->install(d);
        sc.ai_keep.push_back(std::move(ai));
      };
      s->speed = 8;
      return s;
    });
    stage->register_screen(OnlineLobby::SCENE, [] { return new OnlineLobby(); });
  }
  DuelScreen* duel() { return dynamic_cast<DuelScreen*>(stage->current_screen()); }
  // Frames of 0.1 s while the duel runs; frames at the clock's pace once it is over (the
  // verdict is awaited on frame time).
  bool play(const std::function<bool()>& done, int real_ms = 120000) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < real_ms) {
      if (done()) return true;
      DuelScreen* s = duel();
      const bool paced = !s || s->stage_reached == "over";
      QElapsedTimer f;
      f.start();
      while (f.elapsed() < (paced ? 16 : 2))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
      stage->loop().step(paced ? 1.0 / 60 : 0.1);
    }
    return done();
  }
};

TEST_F(LobbyWholePath, QueueDuelRatingAnotherDuelAndAPrivateRoomByItsCode) {
  open(Record{{"url", ""}, {"required", false}}, Record::object(), false);
  register_duel();
  enter_lobby();
  OnlineLobby::host_port = kit::free_port();
  lobby()->toggle_host();
  ASSERT_NE(game->local_server, nullptr);
  const std::string url = lobby()->server_url();
  EXPECT_EQ(url, "ws://127.0.0.1:" + std::to_string(OnlineLobby::host_port));

  // 1. A ranked search and a rival in the queue of this computer's server.
  lobby()->search("queue");
  ASSERT_TRUE(live_until([&] { return lobby()->client() && lobby()->client()->is_open; }));
  Rival rival(21, "cafe0000cafe0000");
  ASSERT_EQ(rival.net.connect_to(url), "");
  ASSERT_TRUE(live_until([&] { return rival.net.is_open; }));
  DeckData deck = starter();
  rival.net.find_match(deck, "Rivalia");
  ASSERT_TRUE(live_until([&] { return lobby() && lobby()->going(); }));
  grab("hand_off");

  // 2. The duel screen takes over and plays to the end.
  ASSERT_TRUE(play([&] { return duel() != nullptr; }, 10000));
  ASSERT_TRUE(play([&] { return duel() && OnlineEnd::panel(*duel()) != nullptr; }))
      << (duel() ? duel()->stage_reached : "no duel screen");

  // 3. The referee's rating is stored and the lobby shows it after OTRO DUELO ONLINE.
  const int rating = static_cast<int>(get_int(game->stats, "online_rating", 0, 0, 100000));
  ASSERT_GT(rating, 0);
  EXPECT_NE(rating, 1000);  // a rated duel moved it
  EXPECT_EQ(OnlineStanding::of(*game, url).rating, rating);
  OnlineResultPanel* panel = OnlineEnd::panel(*duel());
  bool pressed = false;
  for (auto& [code, b] : panel->buttons)
    if (code == OnlineResultPanel::ANOTHER) {
      EXPECT_EQ(b->text(), "OTRO DUELO ONLINE");
      emit b->pressed();
      pressed = true;
    }
  ASSERT_TRUE(pressed);
  ASSERT_TRUE(play([&] { return scene() == OnlineLobby::SCENE && lobby(); }, 10000));
  frames(30);
  EXPECT_EQ(lobby()->rank_label()->text(),
            OnlineRank::tier_name(rating) + " · " + std::to_string(rating));
  EXPECT_EQ(lobby()->host_button()->text(), "APAGAR MI SERVIDOR");
  grab("after_duel");

  // 4. A private room; a friend joins with the code read from the status line.
  lobby()->search("create");
  ASSERT_TRUE(live_until([&] { return status().rfind("Código de tu sala: ", 0) == 0; }));
  grab("room_code");
  const QRegularExpressionMatch m =
      QRegularExpression("^Código de tu sala: (\\S+)\\n").match(QString::fromStdString(status()));
  ASSERT_TRUE(m.hasMatch()) << status();
  Rival friend_(22, "beef0000beef0000");
  ASSERT_EQ(friend_.net.connect_to(url), "");
  ASSERT_TRUE(live_until([&] { return friend_.net.is_open; }));
  friend_.net.join_room(m.captured(1).toStdString(), deck, "Amigo");
  ASSERT_TRUE(live_until([&] { return lobby() && lobby()->going(); }));
  EXPECT_TRUE(friend_.matched);
  EXPECT_EQ(status(), "¡Rival encontrado: Amigo!");
  EXPECT_TRUE(OnlineSession::active(*game));
  ASSERT_TRUE(play([&] { return duel() != nullptr; }, 10000));
}

}  // namespace
