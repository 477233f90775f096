/*
 * Drives the engine frame by frame: a timer measures the elapsed time and passes it to step, which
 * runs the stages in a fixed order. Callbacks may add or remove work while a stage runs, so the
 * stages walk copies or lists they have taken over. Layout comes after deferred calls and frees,
 * so it sees the tree those leave behind.
 */
#include "engine/ui/frame_loop.h"

#include <algorithm>

#include "engine/ui/audio_engine.h"
#include "engine/ui/control.h"
#include "engine/ui/node.h"
#include "engine/ui/stage.h"
#include "engine/ui/tween.h"

namespace {
FrameLoop* g_loop = nullptr;
constexpr double MAX_DT = 0.1;  // a stalled window must not jump animations by seconds
}  // namespace

FrameLoop::FrameLoop(Stage* stage) : _stage(stage) {
  g_loop = this;
  _timer.setTimerType(Qt::PreciseTimer);
  connect(&_timer, &QTimer::timeout, this, &FrameLoop::_tick);
}

FrameLoop::~FrameLoop() {
  if (g_loop == this) g_loop = nullptr;
  // Nodes queued for freeing have already left the tree; nothing else would delete them.
  for (auto& n : _free) delete n.data();
}

FrameLoop* FrameLoop::instance() { return g_loop; }

void FrameLoop::run() {
  _clock.start();
  // Restarting the reference here keeps time spent stopped out of the first frame.
  _last_ns = _clock.nsecsElapsed();
  // Whole milliseconds: a limit of 60 gives 16, and so does no limit.
  _timer.start(_fps_limit > 0 ? 1000 / _fps_limit : 16);
}

void FrameLoop::stop() { _timer.stop(); }

void FrameLoop::set_fps_limit(int fps) {
  _fps_limit = std::max(0, fps);
  if (_timer.isActive()) _timer.setInterval(_fps_limit > 0 ? 1000 / _fps_limit : 16);
}

void FrameLoop::_tick() {
  const int64_t now = _clock.nsecsElapsed();
  const double dt = std::min(MAX_DT, (now - _last_ns) / 1e9);
  _last_ns = now;
  _fps_acc += dt;
  ++_fps_frames;
  // The rate is refreshed once a second of frame time has added up, as frames divided by that
  // time.
  if (_fps_acc >= 1.0) {
    _fps = _fps_frames / _fps_acc;
    _fps_acc = 0;
    _fps_frames = 0;
  }
  step(dt);
  if (_stage) _stage->viewport()->update();
}

void FrameLoop::advance(double seconds, double dt) {
  // Rounds to the nearest whole number of steps: 1 second at 0.03 is 33.3, so 33 steps run. dt
  // must be above zero.
  const int n = static_cast<int>(seconds / dt + 0.5);
  for (int i = 0; i < n; ++i) step(dt);
}

void FrameLoop::step(double dt) {
  _dt = dt;
  // Runs on while paused; pausing only holds back nodes, tweens and timers.
  _time += dt;
  ++_frame;
  Node::flush_entries();
  // 1. input
  if (_stage) _stage->frame_input();
  // 2. process
  {
    // Nodes added by process() wait for the next frame. Those removed or destroyed meanwhile are
    // still in the copy, hence the checks below.
    auto nodes = _processing;
    for (auto& n : nodes) {
      if (!n || !n->is_inside_tree() || !n->is_processing()) continue;
      if (_paused && !n->runs_when_paused()) continue;
      n->process(dt);
    }
    std::erase_if(_processing, [](const QPointer<Node>& n) { return !n; });
  }
  // 3. tweens
  {
    // The copied shared pointers keep a tween alive through its own step.
    auto tweens = _tweens;
    for (auto& t : tweens) t->step(dt, _paused);
    std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return !t->is_running(); });
  }
  // 4. timers (a callback may add timers; those wait for the next frame)
  {
    std::vector<Timer> due;
    for (auto& t : _timers) {
      if (_paused && !t.always) continue;
      t.left -= dt;
      // The tolerance keeps a rounding residue from delaying a timer by a frame.
      if (t.left <= 1e-9) due.push_back(t);
    }
    // Due timers leave the list before their callbacks run, since a callback may change _timers.
    std::erase_if(_timers, [&](const Timer& t) {
      return std::any_of(due.begin(), due.end(), [&](const Timer& d) { return d.id == t.id; });
    });
    for (auto& t : due) {
      if (t.has_guard && !t.guard) continue;
      t.fn();
    }
  }
  // 5. coroutines waiting for the next frame
  _frame_event.fire();
  // 6. deferred calls, end of frame, frees
  _run_deferred();
  _end_event.fire();
  // Second pass, for calls queued by the end-of-frame event.
  _run_deferred();
  {
    // Emptied first, so a destructor that queues another node adds to a fresh list; a node already
    // destroyed is null, and deleting null does nothing.
    auto frees = std::move(_free);
    _free.clear();
    for (auto& n : frees) delete n.data();
  }
  // 7. layout, audio, stage bookkeeping
  Control::flush_layout();
  if (AudioEngine* a = AudioEngine::existing()) a->update(dt);
  if (_stage) _stage->frame_update(dt);
  emit frame_done(dt);
}

// Calls still queued after 16 rounds stay for the next pass.
void FrameLoop::_run_deferred() {
  // Calls made by deferred calls run in the same pass, up to a bound against loops.
  for (int round = 0; round < 16 && !_deferred.empty(); ++round) {
    auto calls = std::move(_deferred);
    _deferred.clear();
    for (auto& d : calls) {
      if (d.has_guard && !d.guard) continue;
      d.fn();
    }
  }
}

void FrameLoop::call_deferred(std::function<void()> fn, QObject* guard) {
  // The extra flag tells a call that had no guard from one whose guard has since gone; only the
  // latter is skipped.
  _deferred.push_back({std::move(fn), guard, guard != nullptr});
}

uint64_t FrameLoop::after(double seconds, std::function<void()> fn, QObject* guard, bool always) {
  const uint64_t id = _next_timer++;
  _timers.push_back({id, seconds, std::move(fn), guard, guard != nullptr, always});
  return id;
}

void FrameLoop::cancel(uint64_t id) {
  std::erase_if(_timers, [id](const Timer& t) { return t.id == id; });
}

void FrameLoop::add_tween(std::shared_ptr<Tween> t) { _tweens.push_back(std::move(t)); }

void FrameLoop::add_processing(Node* n) {
  for (auto& p : _processing) {
    // A node listed twice would be processed twice per frame.
    if (p == n) return;
  }
  _processing.push_back(n);
}

void FrameLoop::remove_processing(Node* n) {
  std::erase_if(_processing, [n](const QPointer<Node>& p) { return p == n; });
}

void FrameLoop::add_free(Node* n) { _free.push_back(n); }
