#pragma once
// RoomReferee: the server's replay of one room's duel. The relay feeds it every payload in
// the step that relays it; settlement reads its findings once and then closes it. A room
// without a referee settles on the players' own end reports.
#include <functional>
#include <string>

#include "engine/base/record.h"

class RoomReferee {
 public:
  /// Called with (side, reason) when one side's turn digest departs from the replay.
  using BlameFn = std::function<void(int side, const std::string& reason)>;
  virtual ~RoomReferee() = default;
  /// Starts the replay from the duel set-up {"you", "first", "seed", "decks"}.
  virtual void start(const Record& setup, BlameFn blame) = 0;
  /// One relayed payload of a side.
  virtual void feed(int side, const Record& payload) = 0;
  /// The winning side the replay reached (0 or 1), -1 when it has none.
  virtual int verdict() const = 0;
  /// The side that made an impossible move, -1 when none did.
  virtual int violator() const = 0;
  /// The first reason recorded against a side ("" when none).
  virtual std::string reason_for(int side) const = 0;
  /// True when the replay lost the thread (cannot follow the payloads any more).
  virtual bool lost_thread() const = 0;
  /// True when the replay ended the duel void: it would never end (neither side is blamed).
  virtual bool void_duel() const { return false; }
  /// The replay's current turn number.
  virtual int turn() const = 0;
  /// Ends the replay; nothing is reported afterwards.
  virtual void close() = 0;
};
