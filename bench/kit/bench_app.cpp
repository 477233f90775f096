/*
 * Creates a single QApplication on first use; later calls get the same object and their arguments
 * have no effect.
 */
#include "bench/kit/bench_app.h"

#include <QApplication>

QApplication& BenchApp::get(const char* name, bool always_offscreen) {
  // Qt keeps references to these, so they must outlive the application.
  static int argc = 1;
  static char* argv[] = {const_cast<char*>(name), nullptr};
  static QApplication* a = [always_offscreen] {
    const bool display = !always_offscreen && !qEnvironmentVariableIsEmpty("DISPLAY");
    qputenv("QT_QPA_PLATFORM", display ? "xcb" : "offscreen");
    qputenv("ALSOFT_DRIVERS", "null");
    return new QApplication(argc, argv);
  }();
  return *a;
}
