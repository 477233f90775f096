#pragma once
// ServerConfigChecks: the check of the server address file data/online_server.json: a JSON
// object holding "url" (text: empty, or a ws:// or wss:// address) and "required" (a flag
// that may only be true with an address), and nothing else.
#include <string>
#include <vector>

class CardDB;

class ServerConfigChecks {
 public:
  /// Problems of the server address file, one line each.
  static std::vector<std::string> server_config(const CardDB& db);
  /// Problems of the file's text (the check itself, for any text).
  static std::vector<std::string> check_text(const std::string& text);
};
