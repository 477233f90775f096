#pragma once
// InstanceLock: one running game per user data root. It holds an advisory lock on the file
// "orvande.lock" in the root (flock on an open descriptor), which the system drops when the
// process ends in any way, a crash or a kill included, so a stale file never blocks a start.
// A second game on the same root finds the lock taken and says so instead of running beside
// the first, where both would write the same profile and settings.
#include <string>

class InstanceLock {
 public:
  static constexpr const char* FILE_NAME = "orvande.lock";
  /// The refusal when another process holds the lock.
  static constexpr const char* BUSY = "busy";

  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  /// Takes the lock of the root (made when missing): "" when held now, BUSY when another
  /// game holds it, else why the lock file could not be used.
  std::string acquire(const std::string& root);
  bool held() const { return _fd >= 0; }
  /// Gives the lock back (the destructor does it too).
  void release();

 private:
  int _fd = -1;
};
