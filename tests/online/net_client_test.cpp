// NetClient against a scripted loopback WebSocket server: signals from received messages,
// the send rule, reconnection and resumption, and the end of a connection.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QWebSocketServer>

#include "online/net_client.h"
#include "tests/online/mem_relay.h"
#include "tests/server/server_test_kit.h"

using namespace online_kit;

namespace {

// A server that records what its clients send and sends what the test says.
class FakeServer {
 public:
  FakeServer() : ws("fake", QWebSocketServer::NonSecureMode) {
    app();
    ws.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&ws, &QWebSocketServer::newConnection, &ws, [this] {
      while (QWebSocket* s = ws.nextPendingConnection()) {
        s->setParent(&ws);  // freed with the server
        peers.push_back(s);
        QObject::connect(s, &QWebSocket::textMessageReceived, s,
                         [this](const QString& t) { got.push_back(*parse_object(t.toStdString())); });
      }
    });
  }
  std::string url() const { return "ws://127.0.0.1:" + std::to_string(ws.serverPort()); }
  void send(const Record& m) { peers.back()->sendTextMessage(QString::fromStdString(dump_record(m))); }
  bool wait_type(const std::string& t, int ms = 4000) {
    return kit::WsClient::wait([&] { return count(t) > 0; }, ms);
  }
  int count(const std::string& t) const {
    int n = 0;
    for (const Record& r : got) n += r.value("t", "") == t ? 1 : 0;
    return n;
  }
  QWebSocketServer ws;
  std::vector<QWebSocket*> peers;
  std::vector<Record> got;
};

bool wait(const std::function<bool()>& f, int ms = 4000) { return kit::WsClient::wait(f, ms); }

}  // namespace

TEST(NetClient, UnreachableServerNeverReconnects) {
  app();
  NetClient c;
  QSignalSpy gone(&c, &NetClient::disconnected), retry(&c, &NetClient::reconnecting);
  c.start_timer(5);
  EXPECT_EQ(c.connect_to("ws://127.0.0.1:" + std::to_string(kit::free_port())), "");
  ASSERT_TRUE(wait([&] { return gone.count() > 0; }));
  EXPECT_EQ(gone.takeFirst().at(0).toString().toStdString(), "no se pudo conectar");
  EXPECT_EQ(retry.count(), 0);
  EXPECT_NE(c.connect_to("http://x"), "");
}

// A peer that takes the TCP connection and never answers the handshake: the opening is given
// up after its time-out, once, with its own reason and no reconnection; during a resumption a
// hung attempt counts as a failed one and the next attempt follows.
TEST(NetClient, AnOpeningThatIsNeverAnsweredIsGivenUp) {
  app();
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  NetClient c;
  c.connect_secs = 0.6;
  QSignalSpy gone(&c, &NetClient::disconnected), open(&c, &NetClient::connected),
      retry(&c, &NetClient::reconnecting);
  c.start_timer(5);
  EXPECT_EQ(c.connect_to("ws://127.0.0.1:" + std::to_string(silent.serverPort())), "");
  ASSERT_TRUE(wait([&] { return silent.hasPendingConnections(); }, 20000));  // it was accepted
  ASSERT_TRUE(wait([&] { return gone.count() > 0; }, 30000));
  EXPECT_EQ(gone.takeFirst().at(0).toString().toStdString(), NetClient::NO_ANSWER);
  EXPECT_EQ(open.count(), 0);
  EXPECT_EQ(retry.count(), 0);
  EXPECT_FALSE(c.is_open);

  // In a room: the server goes silent, the hung attempts give way to new ones.
  FakeServer srv;
  c.connect_to(srv.url());
  ASSERT_TRUE(wait([&] { return !srv.peers.empty() && c.is_open; }));
  srv.send(Record{{"t", "matched"}, {"you", 0}, {"room", 3}, {"token", "t"}});
  ASSERT_TRUE(wait([&] { return c.in_room; }));
  srv.ws.pauseAccepting();
  srv.peers.back()->abort();
  ASSERT_TRUE(wait([&] { return retry.count() >= 2; }, 30000));
  EXPECT_EQ(gone.count(), 0);  // still inside the reconnection window
}

TEST(NetClient, ReceivedMessagesBecomeSignals) {
  FakeServer srv;
  NetClient c;
  QSignalSpy opened(&c, &NetClient::connected), notices(&c, &NetClient::notice), rewards(&c, &NetClient::season_reward),
      acts(&c, &NetClient::act_received);
  c.start_timer(5);
  c.connect_to(srv.url());
  ASSERT_TRUE(wait([&] { return opened.count() == 1 && !srv.peers.empty(); }));
  c.send_emote(Record("hola"));  // outside a room: nothing goes out
  srv.send(Record{{"t", "notice"}, {"text", std::string(300, 'a')}});
  srv.send(Record{{"t", "queued"}, {"unclaimed", Record::object()}, {"rating", 1100}});
  srv.send(Record{{"t", "top"}, {"unclaimed", {{"season", 202611}, {"rating", 1250}}}});
  srv.send(Record{{"t", "matched"}, {"you", 1}, {"room", 4}, {"token", "tk"}});
  for (int n : {1, 1, 3, 2}) srv.send(Record{{"t", "act"}, {"n", n}, {"d", {{"m", "end"}}}});
  ASSERT_TRUE(wait([&] { return acts.count() >= 2; }));
  wait([] { return false; }, 100);
  EXPECT_EQ(notices.at(0).at(0).toString().size(), 140);
  ASSERT_EQ(rewards.count(), 1);
  EXPECT_EQ(rewards.at(0).at(0).toInt(), 202611);
  EXPECT_EQ(c.my_rating, 1100);
  EXPECT_EQ(acts.count(), 2);  // 1 and 3: the repeat and the older one are dropped
  EXPECT_EQ(c.last_n, 3);
  EXPECT_TRUE(c.in_room);
  EXPECT_EQ(c.my_side, 1);
  EXPECT_EQ(srv.count("emote"), 0);
}

TEST(NetClient, LostSocketInARoomResumesAndSendsHeldActsAfterTheResume) {
  FakeServer srv;
  NetClient c;
  QSignalSpy retry(&c, &NetClient::reconnecting), back(&c, &NetClient::reconnected), gone(&c, &NetClient::disconnected);
  c.start_timer(5);
  c.connect_to(srv.url());
  ASSERT_TRUE(wait([&] { return !srv.peers.empty() && c.is_open; }));
  srv.send(Record{{"t", "matched"}, {"you", 0}, {"room", 9}, {"token", "abc"}});
  srv.send(Record{{"t", "act"}, {"n", 5}, {"d", Record::object()}});
  ASSERT_TRUE(wait([&] { return c.last_n == 5; }));
  srv.peers.back()->abort();
  ASSERT_TRUE(wait([&] { return retry.count() > 0; }));
  // Whole seconds left of the 40 s window: 40 when the first retry runs in the same clock tick
  // as the loss, 39 once any time has passed.
  EXPECT_GE(retry.at(0).at(0).toInt(), 39);
  EXPECT_LE(retry.at(0).at(0).toInt(), 40);
  c.send_act(Record{{"m", "end"}});  // made while the socket is gone
  ASSERT_TRUE(srv.wait_type("resume"));
  const Record* resume = nullptr;
  for (const Record& r : srv.got)
    if (r.value("t", "") == "resume") resume = &r;
  EXPECT_EQ(*resume, (Record{{"t", "resume"}, {"room", 9}, {"token", "abc"}, {"last", 5}}));
  EXPECT_EQ(srv.count("act"), 0);
  srv.send(Record{{"t", "resumed"}, {"you", 0}});
  ASSERT_TRUE(srv.wait_type("act"));
  EXPECT_EQ(back.count(), 1);
  EXPECT_EQ(gone.count(), 0);
  EXPECT_EQ(srv.got.back(), (Record{{"t", "act"}, {"d", {{"m", "end"}}}}));
}

TEST(NetClient, RefusedResumeAndClosedAfterTheEnd) {
  FakeServer srv;
  NetClient c;
  QSignalSpy gone(&c, &NetClient::disconnected), errors(&c, &NetClient::server_error);
  c.start_timer(5);
  c.connect_to(srv.url());
  ASSERT_TRUE(wait([&] { return !srv.peers.empty() && c.is_open; }));
  srv.send(Record{{"t", "matched"}, {"you", 0}, {"room", 2}, {"token", "t"}});
  ASSERT_TRUE(wait([&] { return c.in_room; }));
  srv.peers.back()->abort();
  ASSERT_TRUE(srv.wait_type("resume"));
  srv.send(Record{{"t", "error"}, {"code", "resume"}, {"text", "La partida ya no existe."}});
  ASSERT_TRUE(wait([&] { return gone.count() > 0; }));
  EXPECT_EQ(gone.at(0).at(0).toString().toStdString(), "la partida ya no existe");
  EXPECT_EQ(errors.count(), 0);

  // After end_duel a lost socket is the end, without reconnection.
  NetClient d;
  QSignalSpy d_gone(&d, &NetClient::disconnected), d_retry(&d, &NetClient::reconnecting);
  d.start_timer(5);
  d.connect_to(srv.url());
  ASSERT_TRUE(wait([&] { return d.is_open && srv.peers.size() >= 3; }));
  srv.send(Record{{"t", "matched"}, {"you", 1}, {"room", 3}, {"token", "u"}});
  ASSERT_TRUE(wait([&] { return d.in_room; }));
  d.end_duel(1);
  ASSERT_TRUE(srv.wait_type("end"));
  EXPECT_EQ(srv.got.back(), (Record{{"t", "end"}, {"won", true}}));
  srv.peers.back()->close(QWebSocketProtocol::CloseCodeGoingAway);
  ASSERT_TRUE(wait([&] { return d_gone.count() > 0; }));
  EXPECT_EQ(d_gone.at(0).at(0).toString().toStdString(), "cerrada (1001)");
  EXPECT_EQ(d_retry.count(), 0);
}

TEST(NetClient, CosmeticsListEachDistinctCardWithFoilsOrAVariant) {
  DeckData deck;
  deck.main = {"1", "2", "1", "3"};
  deck.extra = {"4", "2"};
  NetClient::CardLook look;
  look.foils = [](const std::string& id) { return id == "1" ? 2 : 0; };
  look.variant = [](const std::string& id) { return id == "4" || id == "3" ? "alt" : ""; };
  look.variant_copies = [](const std::string& id, const std::string&) { return id == "4" ? 1 : 0; };
  Record cos = NetClient::cosmetics_of(deck, look);
  EXPECT_EQ(cos, (Record{{"1", {{"f", 2}, {"v", ""}, {"vn", 0}}}, {"4", {{"f", 0}, {"v", "alt"}, {"vn", 1}}}}));
  EXPECT_EQ(NetClient::look_of("m", "s", "f", "a", "", "x", "")["mat"], "m");
}
