#pragma once
// LinkTransport: what the lockstep link needs of its connection: sending one duel payload
// and a cheat report. NetClient is the real one; tests relay in memory.
#include <string>

#include "engine/base/record.h"

class LinkTransport {
 public:
  virtual ~LinkTransport() = default;
  /// Sends one LinkPayload as an "act" message.
  virtual void send_act(const Record& payload) = 0;
  /// Reports the opponent's impossible move to the server.
  virtual void send_cheat_report(const std::string& reason) = 0;
};
