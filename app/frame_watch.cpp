/*
 * Times the paints of one widget through an event filter that hands each event on to the base
 * class. The first paint only queues _first_frame_done(), which prints the start-up lines, takes
 * the first CPU and wall readings and then runs the caller's step. Later paints, when printing is
 * on, report the difference from those readings and renew them.
 */
#include "app/frame_watch.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {
// Milliseconds since the process started (its start time in /proc, against the boot clock).
double ms_since_process_start() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The program's name stands in parentheses and may itself hold spaces or ')', so the split
  // starts after the last ')'.
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream rest(text.substr(close + 2));
  std::string field;
  // The text now starts at field 3. Reading 19 fields (3 to 21) leaves field 22, the start time in
  // clock ticks since boot.
  for (int i = 3; i < 22 && rest >> field; ++i) {
  }
  unsigned long long start_ticks = 0;
  if (!(rest >> start_ticks)) return -1;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double now_ms = now.tv_sec * 1e3 + now.tv_nsec / 1e6;
  // With 100 ticks per second, a start at tick 5000 is 50 000 ms after boot.
  return now_ms - 1e3 * static_cast<double>(start_ticks) / sysconf(_SC_CLK_TCK);
}
}  // namespace

FrameWatch::FrameWatch(QWidget* viewport, std::function<void()> after_first_frame)
    : QObject(viewport), _after_first(std::move(after_first_frame)), _print(printing()) {
  viewport->installEventFilter(this);
}

bool FrameWatch::printing() { return !qEnvironmentVariableIsEmpty("ORVANDE_FRAME_STATS"); }

int64_t FrameWatch::_cpu_usec() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

bool FrameWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Paint) return QObject::eventFilter(watched, event);
  if (!_seen) {
    _seen = true;
    // The paint runs after this filter returns: the step waits for it.
    QTimer::singleShot(0, this, [this] { _first_frame_done(); });
  } else if (_print) {
    const int64_t cpu = _cpu_usec();
    std::fprintf(stderr, "frame_stats frame %lld %lld\n", static_cast<long long>(cpu - _last_cpu),
                 static_cast<long long>(_wall.nsecsElapsed() / 1000));
    _last_cpu = cpu;
    _wall.restart();
  }
  return QObject::eventFilter(watched, event);
}

void FrameWatch::_first_frame_done() {
  if (_print) {
    std::fprintf(stderr, "frame_stats first_frame %.1f\n", ms_since_process_start());
    // The parent is the viewport given to the constructor, which also owns this object.
    const bool gl = parent() && parent()->inherits("QOpenGLWidget");
    std::fprintf(stderr, "frame_stats viewport %s\n", gl ? "gl" : "raster");
    std::fflush(stderr);
  }
  // The readings come before the step, so the step's own cost counts towards the next frame's
  // figures.
  _last_cpu = _cpu_usec();
  _wall.start();
  if (_after_first) _after_first();
}
