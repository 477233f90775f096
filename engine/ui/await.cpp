/*
 * Suspends coroutines on events of the frame loop or of a tween. Without a frame loop the frame
 * and time waits return at once.
 */
#include "engine/ui/await.h"

#include "engine/ui/frame_loop.h"
#include "engine/ui/tween.h"

Task<> Await::next_frame() {
  FrameLoop* loop = FrameLoop::instance();
  if (!loop) co_return;
  co_await loop->frame_event();
}

Task<> Await::end_of_frame() {
  FrameLoop* loop = FrameLoop::instance();
  if (!loop) co_return;
  co_await loop->end_of_frame_event();
}

Task<> Await::seconds(double s, bool process_always) {
  FrameLoop* loop = FrameLoop::instance();
  if (!loop) co_return;
  Event ev;
  // Declared after ev and so destroyed before it: the timer is cancelled while the event its
  // callback refers to still exists.
  struct Guard {
    QPointer<FrameLoop> loop;
    uint64_t id;
    ~Guard() {
      if (loop) loop->cancel(id);
    }
  } guard{loop, loop->after(s, [&ev] { ev.fire(); }, nullptr, process_always)};
  co_await ev;
}

Task<> Await::tween(std::shared_ptr<Tween> t) {
  if (!t || !t->is_running()) co_return;
  co_await t->finished();
}
