#pragma once
// LocalServer: the game server this game runs for friends, a node under `Game` (held in
// `Game::local_server`) so it serves across screens. It plays the packaged cards with the
// referee on, writes ranking_local.json and reportes.json in the user data root and keeps
// accounts, mailbox and market in memory only; no statistics, server settings file,
// backups or administrator key. Freeing the node (the game ending) stops it, which saves
// its ranking.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/node.h"

class OnlineServer;
class Game;

class LocalServer : public Node {
 public:
  static constexpr int DEFAULT_PORT = 8910;
  static constexpr const char* RANKING_FILE = "ranking_local.json";
  static constexpr const char* REPORTS_FILE = "reportes.json";

  explicit LocalServer(Game& game);
  ~LocalServer() override;

  /// Starts listening on `port`; true on success, else the note tells why.
  bool start();
  /// Stops serving (the ranking is written).
  void stop();
  bool is_running() const;
  /// The note shown under the lobby's server button ("" when off and nothing failed).
  const std::string& note() const { return _note; }
  /// The port to listen on (8910; tests choose a free one).
  int port = DEFAULT_PORT;
  /// The server itself while running (tests).
  OnlineServer* server() const { return _server.get(); }
  /// The addresses friends on the local network can use, from the computer's own list: no
  /// IPv6, loopback or link-local; only 192.168.*, 10.* and 172.16–31.*.
  static std::vector<std::string> _lan_ips(const std::vector<std::string>& addresses);
  /// The computer's own addresses as the platform lists them.
  static std::vector<std::string> own_addresses();
  /// The note of a running server with these network addresses.
  static std::string running_note(int port, const std::vector<std::string>& lan);

 private:
  Game& _game;
  std::unique_ptr<OnlineServer> _server;
  std::string _note;
};
