/*
 * Keeps two maps under one joined key: recent event times and block end times. hit fills the first
 * and moves a key into the second, blocked reads and expires the second, and prune trims both. hit
 * does not look at running blocks; that question is for blocked.
 */
#include "server/ip_guard.h"

static std::string guard_key(const std::string& kind, const std::string& key) {
  return kind + "|" + key;
}

bool IpGuard::blocked(const std::string& kind, const std::string& key, double now) {
  auto it = _blocks.find(guard_key(kind, key));
  if (it == _blocks.end()) return false;
  if (now >= it->second) {
    _blocks.erase(it);
    return false;
  }
  return true;
}

bool IpGuard::hit(const std::string& kind, const std::string& key, double now, int limit,
                  double window, double block) {
  std::string g = guard_key(kind, key);
  auto& list = _events[g];
  list.push_back(now);
  while (!list.empty() && now - list.front() > window) list.pop_front();
  // With limit 5 the sixth event inside the window blocks; clearing the list makes counting start
  // again from zero.
  if (static_cast<int>(list.size()) <= limit) return false;
  _blocks[g] = now + block;
  list.clear();
  ++_blocked_total;
  return true;
}

int IpGuard::blocked_now(double now) const {
  int n = 0;
  for (const auto& [_, end] : _blocks)
    if (now < end) ++n;
  return n;
}

void IpGuard::prune(double now) {
  for (auto it = _blocks.begin(); it != _blocks.end();)
    it = now >= it->second ? _blocks.erase(it) : std::next(it);
  for (auto it = _events.begin(); it != _events.end();)
    it = it->second.empty() || now - it->second.back() > 7200.0 ? _events.erase(it) : std::next(it);
}
