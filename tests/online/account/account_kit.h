#pragma once
// The account client's test kit: the game tests' world (GameFixture) and devices, each a real
// Game over its own user root beside the others (so not the world's one installed Game) with
// an Account over it aimed at a server by the resource root's address file, frames stepped
// by hand beside the Qt event loop, and a scripted WebSocket server on loopback.
#include <QApplication>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QWebSocketServer>
#include <functional>
#include <memory>

#include "../../core/game/game_fixture.h"
#include "../../server/server_test_kit.h"
#include "core/game.h"
#include "engine/ui/stage.h"
#include "online/account/account.h"
#include "tests/engine/ui/stage_driver.h"

namespace acctkit {

inline QApplication& gui_app() {
  static int argc = 1;
  static char name[] = "online_account_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* a = qobject_cast<QApplication*>(QCoreApplication::instance())
                               ? qobject_cast<QApplication*>(QCoreApplication::instance())
                               : new QApplication(argc, argv);
  return *a;
}

// A game with its own user root; `account` is rebuilt by `restart_account`.
struct Device {
  std::string user;
  std::unique_ptr<Stage> stage;
  Game* game = nullptr;
  std::unique_ptr<Account> account;

  Device(const std::string& res, const std::string& user_root, std::shared_ptr<CardDB> db)
      : user(user_root) {
    stage = std::make_unique<Stage>(false);
    game = new Game(stage.get(), db, res, user_root);
    stage->root()->add_child(game);
    game->start_up();
    restart_account();
    all().push_back(this);
  }
  static std::vector<Device*>& all() {
    static std::vector<Device*> list;
    return list;
  }
  ~Device() {
    std::erase(all(), this);
    game->set_account(nullptr);
    account.reset();
    stage.reset();
  }
  void restart_account() {
    game->set_account(nullptr);
    account.reset();
    account = std::make_unique<Account>(*game);
    game->set_account(account.get());
  }
  // Steps frames of `dt` beside the event loop until done or `limit` seconds of frames.
  // Each frame follows 10 ms of the real event loop, so frame time never runs ahead of
  // the real exchange by more than dt / 0.01. Frame waits resume on the newest stage's
  // loop: every device steps together.
  bool until(const std::function<bool()>& done, double limit = 30, double dt = 0.01) {
    return StageDriver::live_until(
        [](double d) {
          for (Device* x : all()) x->stage->loop().step(d);
        },
        done, limit, dt, 10);
  }
  template <class T>
  T run(Task<T> task, double limit = 30, double dt = 0.01) {
    until([&] { return task.done(); }, limit, dt);
    EXPECT_TRUE(task.done());
    if constexpr (!std::is_void_v<T>) return task.done() ? task.result() : T{};
  }
  void run(Task<> task, double limit = 30) {
    until([&] { return task.done(); }, limit);
    EXPECT_TRUE(task.done());
  }
};

// A WebSocket server on loopback answering by a script; records every message received.
class ScriptServer {
 public:
  QWebSocketServer server{"script", QWebSocketServer::NonSecureMode};
  std::vector<Record> got;
  std::vector<QWebSocket*> peers;
  std::function<void(QWebSocket*, const Record&)> reply;

  ScriptServer() {
    server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
      while (QWebSocket* ws = server.nextPendingConnection()) {
        peers.push_back(ws);
        QObject::connect(ws, &QWebSocket::textMessageReceived, [this, ws](const QString& t) {
          auto m = parse_object(t.toStdString());
          if (!m) return;
          got.push_back(*m);
          if (reply) reply(ws, *m);
        });
      }
    });
  }
  std::string url() const { return "ws://127.0.0.1:" + std::to_string(server.serverPort()); }
  static void send(QWebSocket* ws, const Record& r) {
    ws->sendTextMessage(QString::fromStdString(dump_record(r)));
  }
  int count(const std::string& type) const {
    int n = 0;
    for (auto& m : got) n += get_str(m, "t") == type;
    return n;
  }
};

// The fixture: a card set, a resource root whose address file names `url`.
class AccountTest : public GameFixture {
 protected:
  void SetUp() override {
    gui_app();
    GameFixture::SetUp();
    Log::set_sink([this](const std::string& l) { log.push_back(l); }, true);
  }
  void TearDown() override {
    devices.clear();
    Log::set_sink(nullptr);
    GameFixture::TearDown();
  }
  void point_at(const std::string& url, bool required = false) {
    write_res("data/online_server.json", dump_record(Record{{"url", url}, {"required", required}}));
  }
  Device& device(const std::string& name = "a") {
    const std::string dir = Files::join(homes.path().toStdString(), "user_" + name);
    Files::make_dirs(dir);
    devices.push_back(std::make_unique<Device>(res, dir, db));
    return *devices.back();
  }
  bool logged(const std::string& part) const {
    for (auto& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  QTemporaryDir homes;  // the devices' user roots
  std::vector<std::unique_ptr<Device>> devices;
  std::vector<std::string> log;
};

}  // namespace acctkit
