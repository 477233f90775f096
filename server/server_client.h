#pragma once
// ServerClient: the server's record of one client connection (the `Client` of the wire
// protocol): identity, matchmaking state, rate window and the frames waiting to be handled.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/record.h"

class QWebSocket;

struct ServerClient {
  int id = 0;
  QWebSocket* ws = nullptr;  // null for in-memory connections (fuzzing, tests)
  std::string name;
  std::optional<Record> deck;  // {"main": [...], "extra": [...]} of the last accepted request
  int room = 0;
  int side = -1;
  double last_seen = 0;
  std::string pid;
  Record cos = Record::object();
  Record look = Record::object();
  double queued_at = 0;
  bool queued = false;
  double last_emote = 0;
  std::string code;
  double code_at = 0;
  int last_opp = 0;
  bool last_friendly = false;
  int rematch_with = 0;
  double rate_t = 0;
  int rate_n = 0;
  std::string account;
  int login_tries = 0;
  double kick_at = 0;
  std::vector<std::string> parts;
  bool closed = false;
  std::string opp_pid;
  std::string opp_name;
  int last_room = 0;
  std::string ip;
  std::string tag;  // the "tag" of the request being handled, copied into its replies
  double market_t = 0;
  std::deque<std::string> inbox;    // frames received, handled by the next poll
  std::vector<std::string> outbox;  // frames sent to an in-memory connection
};
