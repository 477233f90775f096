#pragma once
// FrameLoop: the client's one clock. Each frame runs, in order: queued input, process(dt)
// of every processing node, tweens, timers, coroutines waiting for the next frame, calls
// deferred to the end of the frame (and coroutines waiting for it), frees, the layout
// pass, the audio update, then drawing. In the game a timer drives it with the real frame
// time (capped by the frame-rate limit); tests call step(dt) with a fixed dt, so time is
// virtual and nothing reads the wall clock. Paused: nodes and tweens that do not run
// while paused are skipped; timers and waits made with process_always keep going.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/event.h"

class Node;
class Stage;
class Tween;

class FrameLoop : public QObject {
  Q_OBJECT
 public:
  explicit FrameLoop(Stage* stage);
  ~FrameLoop() override;
  /// The loop of the current stage (nullptr before a stage exists).
  static FrameLoop* instance();

  /// Runs one frame of dt seconds.
  void step(double dt);
  /// Runs frames of dt until `seconds` of virtual time have passed.
  void advance(double seconds, double dt = 1.0 / 60);
  /// Starts driving frames from a real timer (60 Hz, or the cap).
  void run();
  /// Stops the real timer.
  void stop();
  bool is_running() const { return _timer.isActive(); }
  /// Frame-rate cap for run() (0 = uncapped, paced by the display at about 60 Hz).
  void set_fps_limit(int fps);
  int fps_limit() const { return _fps_limit; }

  /// Virtual time in seconds since the loop was made.
  double time() const { return _time; }
  /// Number of frames run.
  uint64_t frame() const { return _frame; }
  /// The dt of the frame being run (or the last one).
  double delta() const { return _dt; }
  /// Average frames per second over the last second of real frames.
  double fps() const { return _fps; }

  void set_paused(bool on) { _paused = on; }
  bool paused() const { return _paused; }

  /// Calls fn at the end of this frame (skipped when guard died meanwhile).
  void call_deferred(std::function<void()> fn, QObject* guard = nullptr);
  /// Calls fn once after `seconds` of frame time; returns an id for cancel().
  uint64_t after(double seconds, std::function<void()> fn, QObject* guard = nullptr,
                 bool process_always = false);
  /// Cancels a timer made by after().
  void cancel(uint64_t id);
  /// Fires in every frame after tweens and timers (Await::next_frame waits for it).
  Event& frame_event() { return _frame_event; }
  /// Fires at the end of every frame, after the deferred calls.
  Event& end_of_frame_event() { return _end_event; }

  /// Engine use: tweens and processing nodes.
  void add_tween(std::shared_ptr<Tween> t);
  void add_processing(Node* n);
  void remove_processing(Node* n);
  void add_free(Node* n);
  /// Number of running tweens.
  size_t tween_count() const { return _tweens.size(); }

 signals:
  /// After each frame, before drawing.
  void frame_done(double dt);

 private:
  void _tick();
  void _run_deferred();
  struct Timer {
    uint64_t id;
    double left;
    std::function<void()> fn;
    QPointer<QObject> guard;
    bool has_guard;
    bool always;
  };
  struct Deferred {
    std::function<void()> fn;
    QPointer<QObject> guard;
    bool has_guard;
  };
  Stage* _stage;
  QTimer _timer;
  QElapsedTimer _clock;
  int64_t _last_ns = 0;
  int _fps_limit = 0;
  double _time = 0, _dt = 0, _fps = 0;
  double _fps_acc = 0;
  int _fps_frames = 0;
  uint64_t _frame = 0;
  bool _paused = false;
  uint64_t _next_timer = 1;
  std::vector<Timer> _timers;
  std::vector<Deferred> _deferred;
  std::vector<std::shared_ptr<Tween>> _tweens;
  std::vector<QPointer<Node>> _processing;
  std::vector<QPointer<Node>> _free;
  Event _frame_event, _end_event;
};
