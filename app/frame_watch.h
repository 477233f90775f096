#pragma once
// FrameWatch: watches the paints of the stage's viewport in the game program. Right after
// the first frame is on screen it runs a step once (the program starts the title music
// there, so decoding a track never delays the first frame). With ORVANDE_FRAME_STATS set it
// also prints, on standard error, "frame_stats first_frame <ms>" (milliseconds since the
// program started) and "frame_stats viewport gl" (or "raster") after that frame, and "frame_stats frame <cpu µs> <wall µs>" for every
// later one: the process's CPU time and the wall time since the frame before. The start-up
// benchmark reads these lines.
#include <QElapsedTimer>
#include <QObject>
#include <cstdint>
#include <functional>

class QWidget;

class FrameWatch : public QObject {
 public:
  FrameWatch(QWidget* viewport, std::function<void()> after_first_frame);
  /// True when ORVANDE_FRAME_STATS asks for the lines.
  static bool printing();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void _first_frame_done();
  static int64_t _cpu_usec();

  std::function<void()> _after_first;
  bool _print = false, _seen = false;
  int64_t _last_cpu = 0;
  QElapsedTimer _wall;
};
