#pragma once
// The online duel tests' world: the screen world of OnlineScreenTest on the packaged cards, the
// real servidor on a loopback port (LiveServer), the screen's own connection handed over
// through OnlineSession::begin once the server pairs it (what the lobby does), and a rival
// played by a HeadlessDuel on a second connection (or scripted by the test). `pump`
// steps the frame loop on virtual time while the connections run on Qt's event loop.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>
#include <memory>

#include "duel/rules/duel_sim.h"
#include "engine/ui/button.h"
#include "online/duel/duel_online.h"
#include "online/duel/online_end.h"
#include "online/duel/online_result_panel.h"
#include "online/duel/online_session.h"
#include "online/headless_duel.h"
#include "online/net_client.h"
#include "protocol/secure_random.h"
#include "tests/online/duel/online_screen_kit.h"
#include "tests/server/server_test_kit.h"

class OnlineDuelTest : public OnlineScreenTest {
 protected:
  // The rival: a connection and, once matched, a computer-played side (unless scripted).
  struct Rival {
    NetClient net;
    std::unique_ptr<HeadlessDuel> duel;
    Record info;
    bool play = true;
    std::function<void(Rival&)> on_match;
    int rating = 0, delta = 0;
    bool result = false;
    explicit Rival(uint64_t seed) {
      net.secret = SecureRandom::hex(32);
      QObject::connect(&net, &NetClient::matched, &net, [this, seed](const Record& m) {
        info = m;
        duel.reset();
        if (!play) return;
        duel = std::make_unique<HeadlessDuel>(m, seed);
        if (on_match) on_match(*this);
        EXPECT_EQ(duel->start(&net), "");
      });
      QObject::connect(&net, &NetClient::result_received, &net, [this](int r, int d, bool) {
        rating = r;
        delta = d;
        result = true;
      });
      net.start_timer(5);
    }
  };

  void SetUp() override {
    use_packaged = true;
    OnlineScreenTest::SetUp();
    server = std::make_unique<kit::LiveServer>(kit::Env{{"ORVANDE_RESOURCES", kit::source_dir()}});
    ASSERT_EQ(DuelSim::load_deck(res_path() + "/data/starter_deck.json", deck), "");
    rival = std::make_unique<Rival>(12);
    // The scenes the panel and the notices lead to; a new duel screen gets the same prep.
    for (const char* name : {"main_menu", "online_lobby", "title"})
      stage->register_screen(name, [] {
        auto* c = new Control();
        c->set_rect(QRectF(0, 0, 1280, 720));
        return c;
      });
    stage->register_screen(DuelScreen::SCENE, [this] {
      DuelScreen* s = online_screen();
      if (prep_again) prep_again(*s);
      return s;
    });
  }
  void TearDown() override {
    rival.reset();
    stage.reset();
    server.reset();
    OnlineScreenTest::TearDown();
  }
  std::string url() const { return "ws://127.0.0.1:" + std::to_string(server->port); }

  /// Steps frames of dt while the connections run, until the condition or `real_ms`.
  bool pump(const std::function<bool()>& cond, int real_ms = 60000, double dt = 0.1) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < real_ms) {
      if (cond()) return true;
      // Once the duel is over the end waits for the server on frame time: frames then
      // follow the clock, as they would on screen.
      const bool paced = scr && scr->stage_reached == "over";
      if (paced) {
        QElapsedTimer f;
        f.start();
        while (f.elapsed() < 16) QCoreApplication::processEvents(QEventLoop::AllEvents, 4);
      } else {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
      }
      stage->loop().step(paced ? 1.0 / 60 : dt);
    }
    return cond();
  }
  /// Only the connections, no frames.
  bool wait_net(const std::function<bool()>& cond, int real_ms = 20000) {
    return kit::WsClient::wait(cond, real_ms);
  }

  /// The screen's connection, open; `matched` keeps the match record in `match`.
  NetClient* open_mine() {
    auto* c = new NetClient();
    c->secret = SecureRandom::hex(32);
    // The hand-off happens in the matched handler, as the lobby does it (later payloads of
    // the rival are kept for the screen's link).
    QObject::connect(c, &NetClient::matched, c, [this, c](const Record& m) {
      match = m;
      if (!handed) rival_record = OnlineSession::begin(*game, c, m).opponent;
      handed = true;
    });
    c->start_timer(5);
    EXPECT_EQ(c->connect_to(url()), "");
    EXPECT_TRUE(wait_net([&] { return c->is_open; }));
    return c;
  }
  /// Pairs the screen's connection with the rival in the ranked queue (or a friendly room)
  /// and hands it over; then the duel screen enters with `prep`.
  void start(bool friendly = false, std::function<void(DuelScreen&)> prep = seat_fast) {
    mine = open_mine();
    ASSERT_EQ(rival->net.connect_to(url()), "");
    ASSERT_TRUE(wait_net([&] { return rival->net.is_open; }));
    if (friendly) {
      QString code;
      QObject::connect(mine, &NetClient::room_code, mine, [&code](const QString& c) { code = c; });
      mine->create_room(deck, "Ana");
      ASSERT_TRUE(wait_net([&] { return !code.isEmpty(); })) << server->out;
      rival->net.join_room(code.toStdString(), deck, "Beto");
    } else {
      mine->find_match(deck, "Ana");
      rival->net.find_match(deck, "Beto");
    }
    ASSERT_TRUE(wait_net([&] { return !match.empty() && !rival->info.empty(); })) << server->out;
    prep_again = prep;
    enter(rival_record, prep);
  }
  const std::string& scene() const { return stage->current_screen_name(); }
  /// The duel screen on the stage now (after a scene change), or nullptr.
  DuelScreen* current() { return dynamic_cast<DuelScreen*>(stage->current_screen()); }
  /// Presses a panel button by its code.
  bool press(int code) {
    OnlineResultPanel* p = panel();
    if (!p) return false;
    for (auto& [c, b] : p->buttons)
      if (c == code && !b->is_disabled()) {
        emit b->pressed();
        return true;
      }
    return false;
  }
  Button* panel_button(int code) const {
    if (OnlineResultPanel* p = panel())
      for (auto& [c, b] : p->buttons)
        if (c == code) return b;
    return nullptr;
  }
  /// The computer in the screen's seat, animations fast.
  static void seat_fast(DuelScreen& s) {
    seat_computer(s);
    s.speed = 8;
  }
  static void human_fast(DuelScreen& s) { s.speed = 8; }

  DuelOnline* online() const { return scr ? DuelOnline::of(*scr) : nullptr; }
  OnlineResultPanel* panel() const { return scr ? OnlineEnd::panel(*scr) : nullptr; }
  bool panel_up(int real_ms = 90000) {
    return pump([&] { return panel() != nullptr; }, real_ms);
  }
  /// A line of where the duel stands, for failure messages.
  std::string where() const {
    std::string w = scr ? scr->stage_reached : "no screen";
    if (scr && scr->state)
      w += " turn " + std::to_string(scr->state->turn) + " winner " +
           std::to_string(scr->state->winner) + " my_turn " + std::to_string(scr->my_turn) +
           " busy " + std::to_string(scr->busy);
    if (rival->duel)
      w += " rival: " + rival->duel->outcome() + " done " + std::to_string(rival->duel->done());
    if (DuelOnline* o = online())
      w += " link aborted " + std::to_string(o->link.is_aborted) + " " + o->link.abort_reason;
    return w;
  }
  std::vector<std::string> button_texts() const {
    std::vector<std::string> out;
    if (OnlineResultPanel* p = panel())
      for (auto& [code, b] : p->buttons) out.push_back(b->text());
    return out;
  }

  std::unique_ptr<kit::LiveServer> server;
  std::unique_ptr<Rival> rival;
  DeckData deck;
  NetClient* mine = nullptr;
  Record match;
  Record rival_record;  // the rival record the hand-off's scene request carries
  bool handed = false;  // the first match only: a rematch is handed over by the screen
  std::function<void(DuelScreen&)> prep_again;
};
