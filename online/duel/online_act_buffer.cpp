/*
 * Parks incoming act records in a named child of the connection, so take can find the buffer
 * through the client alone, unhook it and hand the records over in arrival order.
 */
#include "online/duel/online_act_buffer.h"

#include "online/net_client.h"

namespace {
constexpr const char* NAME = "OnlineActBuffer";
}

OnlineActBuffer::OnlineActBuffer(NetClient* client) : QObject(client) {
  setObjectName(NAME);
  connect(client, &NetClient::act_received, this, [this](int, const Record& d) {
    if (_held.size() < MAX_HELD) _held.push_back(d);
  });
}

void OnlineActBuffer::start(NetClient* client) {
  if (!client) return;
  take(client);
  new OnlineActBuffer(client);
}

std::deque<Record> OnlineActBuffer::take(NetClient* client) {
  std::deque<Record> out;
  if (!client) return out;
  for (auto* b : client->findChildren<OnlineActBuffer*>(NAME, Qt::FindDirectChildrenOnly)) {
    // deleteLater frees the buffer only from the event loop, so the disconnect stops it from
    // collecting until then.
    QObject::disconnect(client, nullptr, b, nullptr);
    for (Record& r : b->_held) out.push_back(std::move(r));
    b->_held.clear();
    b->deleteLater();
  }
  return out;
}
