// The game server on this computer: two headless computer players duel ranked through it
// with the referee on; its ranking is written at stop, nothing else of a full server is;
// a taken port gives the note; the network address list.
#include "online/local/local_server.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTcpServer>

#include "core/game.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/ui/stage.h"
#include "online/headless_duel.h"
#include "online/net_client.h"
#include "server/online_server.h"
#include "protocol/secure_random.h"
#include "tests/core/game_kit/game_test_root.h"
#include "tests/online/mem_relay.h"
#include "tests/server/server_test_kit.h"

namespace {

// Made on the first call and kept until the process ends. QApplication holds argc by reference and
// uses argv for its whole life, so both are static.
QApplication& gui_app() {
  static int argc = 1;
  static char name[] = "online_local_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* a = new QApplication(argc, argv);
  return *a;
}

// One player: a connection that starts its duel when the match message comes and keeps the rating
// change from the result. The handlers capture `this`, so a Side must stay where it was built.
struct Side {
  // Declared before the duel, so it is destroyed after it: the duel was started with a pointer to
  // this connection.
  NetClient net;
  // Null until the match arrives, since the duel is built from that message.
  std::unique_ptr<HeadlessDuel> duel;
  int delta = 0;
  bool got = false;
  explicit Side(uint64_t seed) {
    net.secret = SecureRandom::hex(32);
    QObject::connect(&net, &NetClient::matched, &net, [this, seed](const Record& m) {
      duel = std::make_unique<HeadlessDuel>(m, seed);
      EXPECT_EQ(duel->start(&net), "");
    });
    QObject::connect(&net, &NetClient::result_received, &net, [this](int, int d, bool) {
      got = true;
      delta = d;
    });
    net.start_timer(5);
  }
};

// The test world's packaged cards and user root, and a Game that is not started: the server
// needs only its user root.
class LocalServerTest : public GameTestRoot {
 protected:
  // The application object comes first, as Qt needs it before widgets or event-driven sockets are
  // used.
  void SetUp() override {
    gui_app();
    enter_user_root();
    use_packaged_cards();
    make_stage();
    add_game(1.0, false);
  }
  // Returns the server with its port set but not started, so that the test can check what start()
  // gives.
  LocalServer* make(int port) {
    auto* s = new LocalServer(*game);
    s->port = port;
    game->add_child(s);
    return s;
  }
};

}  // namespace

TEST_F(LocalServerTest, RankedDuelThroughItWithTheRefereeAndTheRankingAtStop) {
  LocalServer* s = make(kit::free_port());
  ASSERT_TRUE(s->start()) << s->note();
  game->local_server = s;
  EXPECT_TRUE(s->is_running());
  EXPECT_NE(s->note().find("ws://127.0.0.1:" + std::to_string(s->port)), std::string::npos);
  EXPECT_NE(s->note().find("no va cifrada"), std::string::npos);
  EXPECT_EQ(s->note().find("router"), std::string::npos);
  EXPECT_TRUE(static_cast<bool>(s->server()->referee_factory));

  const std::string url = "ws://127.0.0.1:" + std::to_string(s->port);
  const DeckData deck = online_kit::packaged_deck("data/starter_deck.json");
  Side a(21), b(22);
  ASSERT_EQ(a.net.connect_to(url), "");
  ASSERT_EQ(b.net.connect_to(url), "");
  // Both connections must be open before a match is asked for; the waits also let the clients'
  // socket events be handled.
  ASSERT_TRUE(kit::WsClient::wait([&] { return a.net.is_open && b.net.is_open; }, 10000));
  a.net.find_match(deck, "Ana");
  b.net.find_match(deck, "Beto");
  ASSERT_TRUE(kit::WsClient::wait([&] { return a.got && b.got; }, 60000));
  EXPECT_EQ(a.delta + b.delta, 0);
  // Either side may win, so the size is checked and not the sign: 16 and -16 add up to 0.
  EXPECT_EQ(std::abs(a.delta), 16);

  // Freeing the node (the game ending) stops it and writes its ranking.
  delete s;
  // The game was given this pointer above; cleared so that it does not keep the address of a freed
  // node.
  game->local_server = nullptr;
  EXPECT_TRUE(Files::exists(user_path() + "/ranking_local.json"));
  for (const char* absent : {"estadisticas.json", "ajustes.json", "cuentas", "ranking.json"})
    EXPECT_FALSE(Files::exists(user_path() + "/" + absent)) << absent;
}

TEST_F(LocalServerTest, TakenPortGivesTheNote) {
  // Port 0 lets the system pick a free one, and this socket holds it until the test ends, so
  // start() finds it taken.
  QTcpServer taken;
  ASSERT_TRUE(taken.listen(QHostAddress::Any, 0));
  LocalServer* s = make(taken.serverPort());
  EXPECT_FALSE(s->start());
  EXPECT_FALSE(s->is_running());
  EXPECT_EQ(s->note(), "No se pudo abrir el puerto " + std::to_string(taken.serverPort()) +
                           " (¿ya hay un servidor encendido?).");
}

TEST(LocalServerAddresses, OnlyPrivateNetworkAddresses) {
  const std::vector<std::string> given = {"127.0.0.1",    "::1",        "fe80::1",    "169.254.3.4",
                                          "192.168.1.20", "10.0.0.7",   "172.15.0.1", "172.16.0.1",
                                          "172.31.255.1", "172.32.0.1", "8.8.8.8",    "100.64.0.1"};
  EXPECT_EQ(LocalServer::_lan_ips(given),
            (std::vector<std::string>{"192.168.1.20", "10.0.0.7", "172.16.0.1", "172.31.255.1"}));
  // With no address to offer, the note shows the placeholder TU_IP in its place.
  EXPECT_NE(LocalServer::running_note(8910, {}).find("ws://TU_IP:8910"), std::string::npos);
  EXPECT_NE(LocalServer::running_note(8910, {"10.0.0.7"}).find("ws://10.0.0.7:8910"),
            std::string::npos);
}
