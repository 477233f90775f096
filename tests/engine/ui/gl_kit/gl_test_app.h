#pragma once
// The application of a GL test program: the GL tests need a real display (xvfb-run), so with
// DISPLAY set the application runs on xcb while every other test program stays offscreen.
// Tests call start first and skip when Stage::is_headless().
class QApplication;
class Stage;

class GlTestApp {
 public:
  /// The program's application, made on the first call with the given program name.
  static QApplication* start(const char* program);
  /// Waits until the stage's window is exposed and its GL surface exists (bounded), so the
  /// picture read back is the one just drawn even on a loaded machine.
  static void wait_gl(Stage& stage);
};
