#pragma once
// The address guard: counts events per kind and address key in sliding windows (monotonic
// seconds) and blocks a key for a while when it passes a limit. Memory only.
#include <deque>
#include <map>
#include <string>

class IpGuard {
 public:
  /// True while a block on kind|key runs; an ended block is removed here.
  bool blocked(const std::string& kind, const std::string& key, double now);
  /// Records one event; true when this event starts a block.
  bool hit(const std::string& kind, const std::string& key, double now, int limit,
           double window, double block);
  /// Blocks still running at now.
  int blocked_now(double now) const;
  /// Removes ended blocks and event lists idle for over two hours.
  void prune(double now);
  /// Blocks imposed since start.
  int blocked_total() const { return _blocked_total; }

 private:
  std::map<std::string, std::deque<double>> _events;
  std::map<std::string, double> _blocks;
  int _blocked_total = 0;
};
