#pragma once
// Await: the things a coroutine on the client waits for, all on the frame loop:
//   co_await Await::next_frame();          // resumes in the next frame
//   co_await Await::end_of_frame();        // after this frame's deferred calls
//   co_await Await::seconds(0.5);          // 0.5 s of frame time
//   co_await Await::signal(btn, &BaseButton::pressed);
//   co_await Await::tween(t);              // until the tween finishes (at once if it has)
// A wait whose coroutine is destroyed (its node died) cancels itself. A signal wait on a
// sender that dies never resumes (its coroutine dies with its own node).
#include <QObject>
#include <QPointer>
#include <memory>

#include "engine/base/event.h"
#include "engine/base/task.h"

class Tween;

class Await {
 public:
  static Task<> next_frame();
  static Task<> end_of_frame();
  /// Waits `seconds` of frame time (process_always: also while paused).
  static Task<> seconds(double seconds, bool process_always = false);
  static Task<> tween(std::shared_ptr<Tween> t);

  template <typename Sender, typename Signal>
  static Task<> signal(Sender* sender, Signal sig) {
    Event ev;
    struct Conn {
      QMetaObject::Connection c;
      ~Conn() { QObject::disconnect(c); }
    } conn{QObject::connect(sender, sig, [&ev]() { ev.fire(); })};
    co_await ev;
  }
};
