#pragma once
// Task<T>: the coroutine type of every step that may wait (an animation, a choice, a peer,
// a scene change). A task starts at once when called; if nothing it awaits suspends, it
// runs to its end synchronously and its result is ready when the call returns, with no
// loop involved (the referee, the AI's look-ahead and duelsim run this way). When an inner
// await suspends, the whole chain suspends and resumes, innermost first, when the awaited
// Event fires. Destroying a Task destroys its frame and every nested frame; a suspended
// await on an Event unregisters itself, so nothing ever resumes into freed memory.
#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "engine/base/frame_pool.h"

template <typename T = void>
class Task;

namespace task_detail {

struct PromiseBase {
  std::coroutine_handle<> continuation;
  std::function<void()> on_done;

  static void* operator new(size_t n) { return FramePool::alloc(n); }
  static void operator delete(void* p, size_t n) noexcept { FramePool::free(p, n); }

  std::suspend_never initial_suspend() noexcept { return {}; }

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
      auto& p = h.promise();
      if (p.continuation) return p.continuation;
      if (p.on_done) {
        // The callback may destroy this task: take it out of the frame first.
        auto cb = std::move(p.on_done);
        cb();
      }
      return std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { std::terminate(); }
};

template <typename T>
struct Promise : PromiseBase {
  std::optional<T> value;
  Task<T> get_return_object() noexcept;
  template <typename U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
};

template <>
struct Promise<void> : PromiseBase {
  Task<void> get_return_object() noexcept;
  void return_void() noexcept {}
};

}  // namespace task_detail

template <typename T>
class [[nodiscard]] Task {
 public:
  using promise_type = task_detail::Promise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : _h(h) {}
  Task(Task&& o) noexcept : _h(std::exchange(o._h, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      reset();
      _h = std::exchange(o._h, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { reset(); }

  /// True once the coroutine has returned (an empty Task counts as done).
  bool done() const { return !_h || _h.done(); }
  /// True when this Task holds a coroutine.
  bool valid() const { return static_cast<bool>(_h); }
  /// The returned value; only when done().
  template <typename U = T>
    requires(!std::is_void_v<U>)
  U& result() {
    return *_h.promise().value;
  }
  /// Calls fn once when a top-level task finishes later (not if it is already done).
  /// fn may destroy this Task.
  void on_done(std::function<void()> fn) {
    if (_h && !_h.done()) _h.promise().on_done = std::move(fn);
  }
  /// Destroys the coroutine (and every nested one) wherever it is suspended.
  void reset() {
    if (_h) std::exchange(_h, {}).destroy();
  }

  struct Awaiter {
    Handle h;
    bool await_ready() const noexcept { return !h || h.done(); }
    void await_suspend(std::coroutine_handle<> caller) noexcept { h.promise().continuation = caller; }
    T await_resume() {
      if constexpr (!std::is_void_v<T>) return std::move(*h.promise().value);
    }
  };
  Awaiter operator co_await() const& noexcept { return Awaiter{_h}; }

 private:
  Handle _h;
};

namespace task_detail {
template <typename T>
Task<T> Promise<T>::get_return_object() noexcept {
  return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
  return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace task_detail

/// A task that is already done with value v.
template <typename T>
Task<T> ready_task(T v) {
  co_return v;
}
