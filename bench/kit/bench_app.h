#pragma once
// The screen benchmarks' one QApplication: the offscreen platform (xcb when a display is
// present, unless the first call asks for offscreen always) and the null audio driver, made
// on the first call.
class QApplication;

class BenchApp {
 public:
  /// The program's application, made on the first call under the given program name.
  static QApplication& get(const char* name = "orvande_bench", bool always_offscreen = false);
};
