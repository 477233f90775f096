// server_load: drives N loopback WebSocket clients against the game server (running in a
// thread of its own) and against a minimal echo server built on the same Qt WebSocket
// stack, and prints pong and relay latency (median, p99) and relayed payloads per second.
//   server_load [--held 400] [--ping-every 10] [--held-secs 25] [--rooms 200] [--relay-secs 10]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/record.h"
#include "server/card_catalog.h"
#include "server/online_server.h"

namespace {

// Measures a server from the client side: the main thread plays all the clients, while the game
// server and the echo server each run in a QThread. main runs held() and then relay() against
// both, so the echo figures show what the WebSocket stack costs without the game's logic. No event
// loop runs in main, so the client sockets advance only while run_for() or a waiting loop calls
// processEvents, and their handlers fill a Stats. The deck that relay() sends holds the one card
// id that BenchCatalog knows.
class BenchCatalog : public CardCatalog {
 public:
  bool has_card(const std::string& id) const override { return id == "10000001"; }
  std::vector<std::string> validate_deck(const std::vector<std::string>&,
                                         const std::vector<std::string>&) const override {
    return {};
  }
  std::vector<Entry> all() const override { return {}; }
  std::string spanish_name(const std::string& id) const override { return id; }
};

// The bare echo server: every text frame goes straight back.
class Echo : public QObject {
 public:
  QWebSocketServer* srv = nullptr;  // made in start(), in the echo thread
  void start() {
    // The parent must live in the thread that creates the child, hence the call from the echo
    // thread. Deleting Echo then deletes the server too.
    srv = new QWebSocketServer("echo", QWebSocketServer::NonSecureMode, this);
    srv->setMaxPendingConnections(200);
    // Port 0 lets the system pick a free port, which main reads back with serverPort().
    srv->listen(QHostAddress::LocalHost, 0);
    QObject::connect(srv, &QWebSocketServer::newConnection, this, [this] {
      while (auto* ws = srv->nextPendingConnection())
        QObject::connect(ws, &QWebSocket::textMessageReceived, ws, [ws](const QString& t) { ws->sendTextMessage(t); });
    });
  }
};

struct Stats {
  std::vector<double> ms;
  void add(double v) { ms.push_back(v); }
  // Sorts the samples in place, so their order of arrival is lost after the first call.
  double pct(double p) {
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    // The index is p times the count, rounded down and held to the last sample: of 4 samples the
    // median is index 2, the upper middle one, and of 100 the p99 is index 99, the largest.
    return ms[std::min(ms.size() - 1, static_cast<size_t>(p * static_cast<double>(ms.size())))];
  }
};

double now_ms(QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

// Keeps the client sockets working for a fixed time. A plain sleep would stop them, since they
// live in this thread.
void run_for(double ms) {
  QElapsedTimer t;
  t.start();
  while (static_cast<double>(t.elapsed()) < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

std::vector<std::unique_ptr<QWebSocket>> open_clients(int n, int port) {
  std::vector<std::unique_ptr<QWebSocket>> out;
  for (int i = 0; i < n; ++i) {
    out.push_back(std::make_unique<QWebSocket>());
    out.back()->open(QUrl(QString("ws://127.0.0.1:%1").arg(port)));
    // A pause after every 50 clients lets their handshakes advance before more are opened; 400
    // clients make 8 pauses of 50 ms.
    if (i % 50 == 49) run_for(50);
  }
  QElapsedTimer t;
  t.start();
  auto all_open = [&] {
    for (auto& c : out)
      if (c->state() != QAbstractSocket::ConnectedState) return false;
    return true;
  };
  while (!all_open() && t.elapsed() < 15000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  // After 15 s the list is returned as it is, so it has n sockets but some may not be connected.
  return out;
}

// Held connections pinging every `every` seconds (spread over the interval).
void held(const char* label, int port, int n, double every, double secs) {
  auto cs = open_clients(n, port);
  QElapsedTimer clock;
  clock.start();
  Stats st;
  std::vector<double> sent(cs.size(), -1);
  for (size_t i = 0; i < cs.size(); ++i)
    QObject::connect(cs[i].get(), &QWebSocket::textMessageReceived, [&, i](const QString&) {
      // The first text after a ping counts as its answer. -1 means that no ping is waiting, so
      // further texts add no sample.
      if (sent[i] >= 0) st.add(now_ms(clock) - sent[i]);
      sent[i] = -1;
    });
  std::vector<double> next(cs.size());
  // With 400 clients and 10 s, client i first pings at i * 25 ms, so the pings don't arrive in one
  // burst.
  for (size_t i = 0; i < cs.size(); ++i) next[i] = every * 1000.0 * static_cast<double>(i) / static_cast<double>(cs.size());
  while (now_ms(clock) < secs * 1000) {
    double t = now_ms(clock);
    for (size_t i = 0; i < cs.size(); ++i)
      if (t >= next[i]) {
        sent[i] = t;
        cs[i]->sendTextMessage("{\"t\":\"ping\"}");
        // The next ping is set from the planned time and not from t, so a late pass doesn't shift
        // the schedule.
        next[i] += every * 1000.0;
      }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
  }
  int open = 0;
  for (auto& c : cs) open += c->state() == QAbstractSocket::ConnectedState;
  std::printf("%-8s held %d (open %d): pong median %.3f ms, p99 %.3f ms over %zu pings\n", label, n, open,
              st.pct(0.5), st.pct(0.99), st.ms.size());
}

// Rooms relaying "act" as fast as acknowledged.
void relay(const char* label, int port, int rooms, double secs, bool echo) {
  // Clients go in pairs: the even index creates the room and the next one joins it, so clients 6
  // and 7 share room 3.
  auto cs = open_clients(rooms * 2, port);
  QElapsedTimer clock;
  clock.start();
  Stats ack_st, relay_st;
  long relayed = 0;
  std::vector<double> sent(cs.size(), -1);
  std::vector<std::string> code(rooms);
  bool running = false;
  const std::string deck = R"({"main":["10000001"],"extra":[]})";
  auto req = [&](const char* t, size_t i, const std::string& extra) {
    char id[40];
    // Gives each client its own id, 16 hex digits of i + 1: client 9 gets fifteen zeros and an
    // "a". The "hash" sent below is the one main sets on the server.
    std::snprintf(id, sizeof id, "%016zx", i + 1);
    return std::string("{\"t\":\"") + t + "\",\"ver\":2,\"build\":262,\"hash\":\"h\",\"deck\":" + deck +
           ",\"name\":\"b\",\"pid\":\"" + id + "\",\"secret\":\"" + id + id + "\"" + extra + "}";
  };
  auto send_act = [&](size_t i) {
    sent[i] = now_ms(clock);
    // The payload carries its sending time, because the partner that receives it can't tell which
    // act it is from sent[]. Both ends read the same clock, so the difference is the one-way relay
    // time.
    cs[i]->sendTextMessage(QString("{\"t\":\"act\",\"d\":{\"m\":\"x\",\"t\":%1}}").arg(sent[i], 0, 'f', 3));
  };
  for (size_t i = 0; i < cs.size(); ++i)
    QObject::connect(cs[i].get(), &QWebSocket::textMessageReceived, [&, i](const QString& text) {
      auto r = parse_object(text.toStdString());
      if (!r) return;
      std::string t = get_str(*r, "t");
      if (t == "room") {
        code[i / 2] = get_str(*r, "code");
        cs[i + 1]->sendTextMessage(QString::fromStdString(req("room_join", i + 1, ",\"code\":\"" + code[i / 2] + "\"")));
      } else if (running && (t == "ack" || (echo && t == "act"))) {
        ack_st.add(now_ms(clock) - sent[i]);
        // An echo client has no partner, so one round trip counts both as the acknowledgement and
        // as the relay.
        if (echo) relay_st.add(now_ms(clock) - sent[i]), ++relayed;
        send_act(i);
      } else if (running && t == "act") {
        relay_st.add(now_ms(clock) - get_num(get_obj(*r, "d"), "t", 0, 0, 1e12));
        ++relayed;
      }
    });
  // The echo server knows no rooms. For the game server, the handler above answers each "room"
  // with the partner's join while run_for() processes events.
  if (!echo) {
    for (size_t i = 0; i < cs.size(); i += 2) cs[i]->sendTextMessage(QString::fromStdString(req("room_create", i, "")));
    run_for(2000);
  }
  // Until now the handler ignored acts and acks; clearing the flag at the end also stops it from
  // sending more.
  running = true;
  double start = now_ms(clock);
  for (size_t i = 0; i < cs.size(); ++i) send_act(i);
  while (now_ms(clock) - start < secs * 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
  running = false;
  // The rate is divided by the time measured, since the last pass may run past secs.
  double took = (now_ms(clock) - start) / 1000.0;
  std::printf("%-8s %d rooms: ack median %.3f ms p99 %.3f ms; relay median %.3f ms p99 %.3f ms; %.0f payloads/s\n",
              label, rooms, ack_st.pct(0.5), ack_st.pct(0.99), relay_st.pct(0.5), relay_st.pct(0.99),
              static_cast<double>(relayed) / took);
}

// Takes the number after the first match of name. A name that comes last, with no value, is
// ignored and def is returned; text that isn't a number gives 0.
double arg(int argc, char** argv, const char* name, double def) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == name) return std::atof(argv[i + 1]);
  return def;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Log::set_sink([](const std::string&) {}, true);
  int held_n = static_cast<int>(arg(argc, argv, "--held", 400));
  double every = arg(argc, argv, "--ping-every", 10), held_secs = arg(argc, argv, "--held-secs", 25);
  int rooms = static_cast<int>(arg(argc, argv, "--rooms", 200));
  double relay_secs = arg(argc, argv, "--relay-secs", 10);

  QThread server_thread, echo_thread;
  auto* server = new OnlineServer(std::make_shared<BenchCatalog>());
  server->set_data_hash("h");
  // The default options open at most 400 clients at once, which fits; --rooms 600 would open 1200.
  server->max_clients = 1000;
  server->moveToThread(&server_thread);
  auto* echo = new Echo;
  echo->moveToThread(&echo_thread);
  server_thread.start();
  echo_thread.start();
  int server_port = 0, echo_port = 0;
  // The blocking call runs the lambda in the server's thread and returns when it is done, so
  // server_port is set before it is used below. It needs that thread's event loop to be running
  // already.
  QMetaObject::invokeMethod(server, [&] {
    server->start(0);
    server->attach(20);
    server_port = server->listening_port();
  }, Qt::BlockingQueuedConnection);
  QMetaObject::invokeMethod(echo, [&] {
    echo->start();
    echo_port = echo->srv->serverPort();
  }, Qt::BlockingQueuedConnection);

  held("servidor", server_port, held_n, every, held_secs);
  held("echo", echo_port, held_n, every, held_secs);
  run_for(500);
  relay("servidor", server_port, rooms, relay_secs, false);
  relay("echo", echo_port, rooms, relay_secs, true);

  // Each server is deleted in the thread it lives in, and before quit(): once the event loop has
  // ended, a blocking call would wait forever.
  QMetaObject::invokeMethod(server, [&] { server->stop(); delete server; }, Qt::BlockingQueuedConnection);
  QMetaObject::invokeMethod(echo, [&] { delete echo; }, Qt::BlockingQueuedConnection);
  server_thread.quit();
  echo_thread.quit();
  // A QThread must have finished before its object is destroyed at the end of main.
  server_thread.wait();
  echo_thread.wait();
  return 0;
}
