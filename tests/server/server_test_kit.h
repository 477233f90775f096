#pragma once
// Helpers shared by the server tests: a small card table, an in-memory server driven by
// the fake clock, a real `servidor` process on a free loopback port, and a WebSocket client
// with blocking waits.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebSocket>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/atomic_file.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/record.h"
#include "engine/base/sha256.h"
#include "server/card_catalog.h"
#include "server/online_server.h"

namespace kit {

// The wait of a helper that must get its answer: far beyond any answer on a loaded machine,
// and a failure where it runs out.
constexpr int LONG_WAIT_MS = 30000;

inline QCoreApplication& app() {
  static int argc = 1;
  static char name[] = "server_tests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* a = QCoreApplication::instance() ? QCoreApplication::instance()
                                                             : new QCoreApplication(argc, argv);
  return *a;
}

// Ids 10000001..10000020 are plain monsters (3 copies each), 10000099 an extra-deck card.
class TableCatalog : public CardCatalog {
 public:
  bool has_card(const std::string& id) const override { return is_main(id) || id == "10000099"; }
  static bool is_main(const std::string& id) {
    return id.size() == 8 && id >= "10000001" && id <= "10000020";
  }
  std::vector<std::string> validate_deck(const std::vector<std::string>& main,
                                         const std::vector<std::string>& extra) const override {
    std::vector<std::string> out;
    if (main.size() < 40)
      out.push_back("El Deck principal necesita al menos 40 cartas (tiene " + std::to_string(main.size()) + ").");
    if (main.size() > 60) out.push_back("El Deck principal no puede pasar de 60 cartas.");
    for (auto& id : extra)
      if (is_main(id)) out.push_back("'" + id + "' no es de Fusión: va en el Deck principal.");
    return out;
  }
  std::vector<Entry> all() const override {
    std::vector<Entry> v;
    for (int i = 1; i <= 20; ++i) v.push_back({std::to_string(10000000 + i), "Beast " + std::to_string(i), "Bestia " + std::to_string(i)});
    return v;
  }
  std::string spanish_name(const std::string& id) const override { return id; }
};

// A legal deck: 40 cards, two copies of each plain monster.
inline Record deck40() {
  Record main = Record::array();
  for (int i = 0; i < 40; ++i) main.push_back(std::to_string(10000001 + i % 20));
  return Record{{"main", main}, {"extra", Record::array({"10000099"})}};
}

inline std::string hex_id(int n, int len = 16) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%0*x", len, n);
  return buf;
}

// A match request of a guest n (id and secret derived from n).
inline Record request(const std::string& type, int n, const std::string& hash, Record extra = Record::object()) {
  Record r{{"t", type}, {"ver", 2}, {"build", 262}, {"hash", hash}, {"deck", deck40()},
           {"name", "Jugador " + std::to_string(n)}, {"pid", hex_id(n)}, {"secret", hex_id(n * 7 + 1, 32)}};
  r.update(extra);
  return r;
}

// An OnlineServer in memory with the fake clock; connections are in-memory clients.
class MemServer {
 public:
  std::unique_ptr<OnlineServer> s;
  int64_t ms = 1'800'000'000'000;  // a fixed wall clock (2027-01-15)

  explicit MemServer(std::function<void(OnlineServer&)> setup = nullptr) {
    Clock::set_fake_fixed(ms);
    Log::set_sink([this](const std::string& l) { log.push_back(l); }, true);
    s = std::make_unique<OnlineServer>(std::make_shared<TableCatalog>());
    s->set_data_hash("h");
    s->admin_hash = Sha256::hex("clave");
    if (setup) setup(*s);
    s->start_in_memory();
  }
  ~MemServer() {
    s.reset();
    Log::set_sink(nullptr);
    Clock::set_fake(nullptr);
  }
  std::vector<std::string> log;
  int join(const std::string& ip = "127.0.0.1") { return s->add_memory_client(ip); }
  void send(int id, const Record& r) {
    s->push_frame(id, dump_record(r));
    s->poll();
  }
  void raw(int id, const std::string& bytes) {
    s->push_frame(id, bytes);
    s->poll();
  }
  // Connections that ping every 10 s while the clock runs (their pongs are not kept).
  std::vector<int> keepalive;
  // Advances the fake clock by secs in steps of at most 0.25 s, polling at each.
  void step(double secs) {
    int64_t left = static_cast<int64_t>(secs * 1000);
    while (left > 0) {
      int64_t d = std::min<int64_t>(left, 250);
      Clock::advance_fake(d);
      ms += d;
      left -= d;
      _since_ping += d;
      if (_since_ping >= 10000) {
        _since_ping = 0;
        for (int id : keepalive) s->push_frame(id, "{\"t\":\"ping\"}");
      }
      s->poll();
      for (int id : keepalive)
        if (ServerClient* c = s->client(id))
          std::erase_if(c->outbox, [](const std::string& t) { return t.rfind("{\"t\":\"pong\"", 0) == 0; });
    }
  }
  // Every message sent to a connection since the last take.
  std::vector<Record> take(int id) {
    std::vector<Record> out;
    if (ServerClient* c = s->client(id)) {
      for (auto& t : c->outbox) out.push_back(*parse_object(t));
      c->outbox.clear();
    }
    return out;
  }
  // The last message of a type among those taken now ({} when none).
  Record last(int id, const std::string& type) {
    Record found = Record::object();
    for (auto& r : take(id))
      if (get_str(r, "t") == type) found = r;
    return found;
  }
  int64_t _since_ping = 0;
  bool alive(int id) { return s->client(id) != nullptr; }
  bool logged(const std::string& part) const {
    for (auto& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  // Two guests paired in a ranked room; returns {a, b} with a on side 0.
  std::pair<int, int> ranked_pair(int na = 1, int nb = 2) {
    int a = join(), b = join();
    send(a, request("queue", na, "h"));
    send(b, request("queue", nb, "h"));
    take(a);
    take(b);
    keepalive.push_back(a);
    keepalive.push_back(b);
    return {a, b};
  }
};

// A WebSocket client with blocking waits on the Qt event loop.
class WsClient {
 public:
  QWebSocket ws;
  std::vector<Record> got;
  bool closed = false;
  int close_code = -1;
  std::string close_reason;
  WsClient() {
    app();
    QObject::connect(&ws, &QWebSocket::textMessageReceived, [this](const QString& t) {
      if (auto r = parse_object(t.toStdString())) got.push_back(*r);
    });
    QObject::connect(&ws, &QWebSocket::disconnected, [this] {
      closed = true;
      close_code = ws.closeCode();
      close_reason = ws.closeReason().toStdString();
    });
  }
  bool open(int port, int ms = LONG_WAIT_MS) {
    ws.open(QUrl(QString("ws://127.0.0.1:%1").arg(port)));
    return wait([&] { return ws.state() == QAbstractSocket::ConnectedState; }, ms);
  }
  void send(const Record& r) { ws.sendTextMessage(QString::fromStdString(dump_record(r))); }
  template <class F>
  static bool wait(F done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
      if (t.elapsed() > ms) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
  }
  // Waits for the next message of a type (removing it and everything before it); a test that
  // expects none passes a short wait of its own.
  Record next(const std::string& type, int ms = LONG_WAIT_MS) {
    Record out = Record::object();
    wait([&] {
      for (size_t i = 0; i < got.size(); ++i)
        if (get_str(got[i], "t") == type) {
          out = got[i];
          got.erase(got.begin(), got.begin() + static_cast<long>(i) + 1);
          return true;
        }
      return false;
    }, ms);
    return out;
  }
  bool wait_closed(int ms = LONG_WAIT_MS) { return wait([&] { return closed; }, ms); }
};

#ifndef ORVANDE_TEST_SOURCE_DIR
#define ORVANDE_TEST_SOURCE_DIR "."
#define ORVANDE_TEST_BUILD_DIR "."
#endif
inline std::string source_dir() { return Files::env("ORVANDE_SOURCE_DIR", ORVANDE_TEST_SOURCE_DIR); }
inline std::string build_dir() { return Files::env("ORVANDE_BUILD_DIR", ORVANDE_TEST_BUILD_DIR); }
inline std::string fixture_root() { return source_dir() + "/tests/server/fixture"; }
inline std::string fixture_hash() { return Sha256::file_hex(fixture_root() + "/data/cards.json"); }

inline int free_port() {
  app();
  QTcpServer t;
  t.listen(QHostAddress::LocalHost, 0);
  return t.serverPort();
}

using Env = std::vector<std::pair<std::string, std::string>>;

// A real `servidor` process with a temporary data folder.
class LiveServer {
 public:
  QTemporaryDir dir;
  QProcess proc;
  int port = 0;
  std::string out;
  explicit LiveServer(Env env = {},
                      QStringList args = {}, bool wait_listen = true) {
    app();
    port = free_port();
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("ORVANDE_USER_DIR", dir.path());
    e.insert("ORVANDE_RESOURCES", QString::fromStdString(fixture_root()));
    e.insert("PORT", QString::number(port));
    e.insert("ADMIN_KEY", "clave");
    for (auto& [k, v] : env) {
      if (v.empty()) e.remove(QString::fromStdString(k));
      else e.insert(QString::fromStdString(k), QString::fromStdString(v));
    }
    proc.setProcessEnvironment(e);
    proc.setProcessChannelMode(QProcess::MergedChannels);
    proc.start(QString::fromStdString(build_dir() + "/app/servidor"), args);
    proc.waitForStarted(LONG_WAIT_MS);
    if (wait_listen && !wait_log("escuchando", LONG_WAIT_MS)) ADD_FAILURE() << "servidor did not start: " << out << " state " << proc.state() << " err " << proc.error() << " code " << proc.exitCode() << " " << proc.errorString().toStdString();
  }
  ~LiveServer() {
    if (proc.state() != QProcess::NotRunning) {
      proc.terminate();
      if (!proc.waitForFinished(5000)) proc.kill();
      proc.waitForFinished(2000);
    }
  }
  bool wait_log(const std::string& part, int ms = LONG_WAIT_MS) {
    return WsClient::wait([&] {
      out += proc.readAll().toStdString();
      return out.find(part) != std::string::npos;
    }, ms);
  }
  std::string path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
};

// Runs the `admin` program; returns its exit code and fills out/err.
inline int run_admin(const QStringList& args, std::string& out, std::string& err,
                     const std::string& key_env = "clave") {
  app();
  QProcess p;
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  if (key_env.empty()) e.remove("ADMIN_KEY");
  else e.insert("ADMIN_KEY", QString::fromStdString(key_env));
  p.setProcessEnvironment(e);
  p.start(QString::fromStdString(build_dir() + "/app/admin"), args);
  // The client gives up by itself after 15 s; far beyond that it hangs, and fails here.
  if (!p.waitForFinished(60000)) {
    ADD_FAILURE() << "admin did not end: " << args.join(' ').toStdString();
    p.kill();
    p.waitForFinished(5000);
    return -1;
  }
  out = p.readAllStandardOutput().toStdString();
  err = p.readAllStandardError().toStdString();
  return p.exitCode();
}

}  // namespace kit
