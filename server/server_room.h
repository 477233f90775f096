#pragma once
// ServerRoom: one started duel (the `Room` of the wire protocol): its two sides, the relay
// log, the loss and end-report state, and its referee.
#include <array>
#include <deque>
#include <memory>
#include <string>

#include "engine/base/record.h"
#include "server/room_referee.h"

struct ServerRoom {
  // The relay log also stops at this many bytes of payload text, so a flood of large
  // payloads cannot hold gigabytes per room; the oldest entries go first.
  static constexpr size_t LOG_MAX_BYTES = 8u << 20;

  int id = 0;
  std::array<int, 2> ids{0, 0};
  int seq = 0;
  std::array<std::string, 2> tokens;
  std::array<std::string, 2> pids;
  std::deque<Record> log;  // {"n", "from", "d"}, oldest first
  std::deque<size_t> log_sizes;  // payload text size of each log entry
  size_t log_bytes = 0;
  std::array<double, 2> lost{-1, -1};
  double last_act = 0;
  int turn_side = 0;
  std::array<bool, 2> ended{false, false};
  std::array<int, 2> report{-1, -1};
  double end_at = 0;
  bool done = false;
  bool friendly = false;
  double started = 0;
  std::array<bool, 2> cheat_reported{false, false};
  std::array<int, 2> delta{0, 0};  // rating change the result made per side
  std::unique_ptr<RoomReferee> ref;
};
