#pragma once
// The online lobby's test kit: a real Game on a temporary user root over a resource root that
// mirrors the packaged one except for the server address file (so a test can require a
// server), the account client installed (signed in from prepared settings when asked), the
// lobby and stand-ins for the screens it leads to, frames on virtual time stepped beside the
// Qt event loop, and a recording WebSocket server on loopback.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWebSocket>
#include <QWebSocketServer>
#include <functional>
#include <memory>

#include "cards/card_db.h"
#include "duel/rules/duel_sim.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "online/account/account.h"
#include "online/lobby/online_lobby.h"
#include "online/local/local_server.h"
#include "online/net_client.h"
#include "tests/core/game_kit/game_test_root.h"
#include "tests/server/server_test_kit.h"
#include "tests/core/game_kit/text_fit_audit.h"

namespace lobbykit {

inline QApplication& gui_app() {
  static int argc = 1;
  static char name[] = "online_lobby_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* a = qobject_cast<QApplication*>(QCoreApplication::instance())
                               ? qobject_cast<QApplication*>(QCoreApplication::instance())
                               : new QApplication(argc, argv);
  return *a;
}

// A WebSocket server on loopback that records every message and answers nothing.
class Recorder {
 public:
  QWebSocketServer server{"recorder", QWebSocketServer::NonSecureMode};
  std::vector<Record> got;
  Recorder() {
    server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
      while (QWebSocket* ws = server.nextPendingConnection()) {
        QObject::connect(ws, &QWebSocket::textMessageReceived, [this](const QString& t) {
          if (auto m = parse_object(t.toStdString())) got.push_back(*m);
        });
      }
    });
  }
  std::string url() const { return "ws://127.0.0.1:" + std::to_string(server.serverPort()); }
  const Record* first(const std::string& type) const {
    for (const Record& m : got)
      if (get_str(m, "t") == type) return &m;
    return nullptr;
  }
};

class LobbyTest : public GameTestRoot {
 protected:
  void SetUp() override {
    gui_app();
    enter_user_root();
    use_packaged_cards();
  }
  void TearDown() override {
    if (stage) stage->root()->set_visible(false);
    if (game) game->set_account(nullptr);
    AccountLink::install(nullptr);
    leave();
    account.reset();
    OnlineLobby::host_port = LocalServer::DEFAULT_PORT;
  }

  // Builds the resource root: the packaged tree with this server address file.
  std::string mirror_resources(const Record& server_cfg) {
    const std::string src = kit::source_dir();
    const std::string res = resources.path().toStdString();
    QDir top(QString::fromStdString(src));
    for (const QString& e : top.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
      if (e != "data")
        QFile::link(QString::fromStdString(src + "/" + e.toStdString()),
                    QString::fromStdString(res + "/" + e.toStdString()));
    Files::make_dirs(res + "/data");
    QDir data(QString::fromStdString(src + "/data"));
    for (const QString& e : data.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
      if (e != "online_server.json")
        QFile::link(QString::fromStdString(src + "/data/" + e.toStdString()),
                    QString::fromStdString(res + "/data/" + e.toStdString()));
    EXPECT_EQ(AtomicFile::write(res + "/data/online_server.json", dump_record(server_cfg)), "");
    return res;
  }

  // The game with the starter deck active and owned; the settings prepared before the
  // account client reads them; then the lobby.
  void open(const Record& server_cfg = Record{{"url", ""}, {"required", false}},
            const Record& settings = Record::object(), bool enter = true) {
    use_resource_root(mirror_resources(server_cfg));
    make_stage();
    add_game();
    for (auto it = settings.begin(); it != settings.end(); ++it)
      game->settings.values[it.key()] = it.value();
    game->save_settings();
    give_starter_deck();
    account = std::make_unique<Account>(*game);
    game->set_account(account.get());
    AccountLink::install(account.get());
    stage->register_screen(OnlineLobby::SCENE, [] { return new OnlineLobby(); });
    for (const char* name :
         {OnlineLobby::MENU_SCENE, OnlineLobby::DUEL_SCENE, OnlineLobby::LOGIN_SCENE})
      stand_in(name);
    if (enter) enter_lobby();
  }
  void give_starter_deck() {
    DeckData d;
    ASSERT_EQ(DuelSim::load_deck(kit::source_dir() + "/data/starter_deck.json", d), "");
    d.deck_name = "Mazo de prueba";
    game->decks = {d};
    game->set_active_deck(0);
    game->collection = Record::object();
    for (const auto* list : {&d.main, &d.extra})
      for (const std::string& id : *list)
        game->collection[id] = get_int(game->collection, id, 0, 0, 99) + 1;
  }
  void enter_lobby() {
    game->start(game->goto_scene(OnlineLobby::SCENE));
    frames(60);
    ASSERT_EQ(scene(), OnlineLobby::SCENE);
  }
  OnlineLobby* lobby() { return dynamic_cast<OnlineLobby*>(stage->current_screen()); }
  std::string status() { return lobby() ? lobby()->status_label()->text() : ""; }

  // A grab of the stage under the build folder's gallery.
  void grab(const std::string& name) {
    frames(2);
    const std::string dir = Files::join(kit::build_dir(), "gallery/online_lobby");
    Files::make_dirs(dir);
    TextFitAudit::grab(*stage, Files::join(dir, name + ".png"));
  }
  static DeckData starter() {
    DeckData d;
    DuelSim::load_deck(kit::source_dir() + "/data/starter_deck.json", d);
    return d;
  }

  std::unique_ptr<Account> account;
};

}  // namespace lobbykit
