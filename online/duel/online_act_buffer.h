#pragma once
// OnlineActBuffer: keeps the rival's relayed payloads that arrive between the hand-off and
// the moment the duel screen's link listens (the scene change takes a while, and a rival
// who moves first may already have sent moves). A child of the connection, made by the
// hand-off; the screen takes the payloads in arrival order and frees it.
#include <QObject>
#include <deque>

#include "engine/base/record.h"

class NetClient;

class OnlineActBuffer : public QObject {
  Q_OBJECT
 public:
  static constexpr size_t MAX_HELD = 4096;

  /// Starts listening to the connection's relayed payloads (replaces an older buffer).
  static void start(NetClient* client);
  /// The payloads held so far, in order; the buffer is freed.
  static std::deque<Record> take(NetClient* client);

  explicit OnlineActBuffer(NetClient* client);

 private:
  std::deque<Record> _held;
};
