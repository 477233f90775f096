/*
 * Runs an OnlineServer inside the game and words the note that tells the player which addresses to
 * use. Starting builds the server over its own card database, sets its referee and file paths, and
 * only then attaches it and listens. Whether it runs is asked of the server itself, with no
 * separate flag to keep in step. The destructor stops it by the same path as an explicit stop.
 */
#include "online/local/local_server.h"

#include <QNetworkInterface>

#include "cards/card_db.h"
#include "core/game.h"
#include "engine/base/files.h"
#include "engine/base/translation.h"
#include "server/card_db_catalog.h"
#include "server/online_server.h"
#include "server/server_referee.h"

LocalServer::LocalServer(Game& game) : _game(game) {}

LocalServer::~LocalServer() {
  stop();
}

bool LocalServer::start() {
  if (is_running()) return true;
  // The packaged cards only, as the server program plays them.
  auto cards = std::make_shared<CardDB>(_game.resource_root(), _game.user_root());
  cards->set_custom_enabled(false);
  cards->start();
  _server = std::make_unique<OnlineServer>(std::make_shared<CardDbCatalog>(cards));
  OnlineServer& s = *_server;
  s.referee_factory = [] { return std::make_unique<ServerReferee>(); };
  s.ranking_path = Files::join(_game.user_root(), RANKING_FILE);
  s.reports_path = Files::join(_game.user_root(), REPORTS_FILE);
  s.accounts_dir = "";  // accounts, cloud copies, mailbox and market in memory only
  s.stats_path = "";
  s.settings_path = "";
  s.backup_dir = "";
  s.admin_hash = "";
  s.attach(20);
  if (s.start(port) != 0) {
    // A nonzero result is a failed start. Dropping the server lets a later start() build a new
    // one, for instance on another port.
    _server.reset();
    _note = trf("No se pudo abrir el puerto %d (¿ya hay un servidor encendido?).", port);
    return false;
  }
  _note = running_note(port, _lan_ips(own_addresses()));
  return true;
}

void LocalServer::stop() {
  if (_server && _server->running()) _server->stop();
  _server.reset();
  _note.clear();
}

bool LocalServer::is_running() const {
  return _server && _server->running();
}

std::vector<std::string> LocalServer::_lan_ips(const std::vector<std::string>& addresses) {
  std::vector<std::string> out;
  for (const std::string& a : addresses) {
    // A colon marks IPv6; rfind with position 0 tests for a prefix.
    if (a.find(':') != std::string::npos || a.rfind("127.", 0) == 0 || a.rfind("169.254.", 0) == 0)
      continue;
    if (a.rfind("192.168.", 0) == 0 || a.rfind("10.", 0) == 0) {
      out.push_back(a);
    } else if (a.rfind("172.", 0) == 0) {
      // Only 172.16.0.0/12 is private.
      const int second = std::atoi(a.c_str() + 4);
      if (second >= 16 && second <= 31) out.push_back(a);
    }
  }
  return out;
}

std::vector<std::string> LocalServer::own_addresses() {
  std::vector<std::string> out;
  for (const QHostAddress& a : QNetworkInterface::allAddresses())
    out.push_back(a.toString().toStdString());
  return out;
}

std::string LocalServer::running_note(int port, const std::vector<std::string>& lan) {
  const std::string p = std::to_string(port);
  // The placeholder address names what the player is to type, so it is looked up too.
  const std::string friends =
      lan.empty() ? trf("ws://TU_IP:%s", p) : "ws://" + lan.front() + ":" + p;
  return trf(
      "Servidor encendido. Tú: ws://127.0.0.1:%s · Amigos en tu red: %s · La conexión no va "
      "cifrada: úsalo solo "
      "en redes de confianza.",
      p, friends);
}
