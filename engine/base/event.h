#pragma once
// Event: something coroutines wait for, fired from outside (a button press, a message, a
// frame tick). co_await event suspends until the next fire(); fire() resumes every task
// that was waiting when it was called, in the order they began to wait. A waiter whose
// coroutine is destroyed leaves the list by itself; an Event that dies first simply
// never resumes its waiters.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <optional>

class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event();

  struct Awaiter {
    explicit Awaiter(Event* e) : ev(e) {}
    Awaiter(const Awaiter&) = delete;
    Awaiter& operator=(const Awaiter&) = delete;
    ~Awaiter() { unlink(); }
    bool await_ready() const noexcept { return ev == nullptr; }
    void await_suspend(std::coroutine_handle<> h) noexcept;
    void await_resume() const noexcept {}
    void unlink() noexcept;

    Event* ev;
    std::coroutine_handle<> handle;
    Awaiter* prev = nullptr;
    Awaiter* next = nullptr;
    uint64_t round = 0;
    bool linked = false;
  };

  /// Waits for the next fire().
  Awaiter operator co_await() noexcept { return Awaiter(this); }
  /// Resumes every current waiter; returns how many were resumed.
  size_t fire();
  /// Number of coroutines waiting.
  size_t waiting() const { return _count; }

 private:
  friend struct Awaiter;
  Awaiter* _head = nullptr;
  Awaiter* _tail = nullptr;
  size_t _count = 0;
  uint64_t _round = 0;
  bool* _alive = nullptr;
};

/// Latch<T>: a one-shot value that coroutines await (a chooser's answer, a reply).
/// co_await returns the value at once when it is already set.
template <typename T>
class Latch {
 public:
  /// Sets the value and resumes the waiters (a second set before reset is ignored).
  void set(T v) {
    if (_value) return;
    _value = std::move(v);
    _event.fire();
  }
  /// True once set.
  bool is_set() const { return _value.has_value(); }
  /// The value (only when set).
  const T& value() const { return *_value; }
  /// Clears the value for the next round.
  void reset() { _value.reset(); }

  struct Awaiter {
    Latch* latch;
    Event::Awaiter inner;
    explicit Awaiter(Latch* l) : latch(l), inner(&l->_event) {}
    bool await_ready() const noexcept { return latch->_value.has_value(); }
    void await_suspend(std::coroutine_handle<> h) noexcept { inner.await_suspend(h); }
    T await_resume() const { return *latch->_value; }
  };
  Awaiter operator co_await() noexcept { return Awaiter(this); }

 private:
  std::optional<T> _value;
  Event _event;
};
