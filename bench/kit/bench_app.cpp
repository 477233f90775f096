#include "bench/kit/bench_app.h"

#include <QApplication>

QApplication& BenchApp::get(const char* name) {
  static int argc = 1;
  static char* argv[] = {const_cast<char*>(name), nullptr};
  static QApplication* a = [] {
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    qputenv("ALSOFT_DRIVERS", "null");
    return new QApplication(argc, argv);
  }();
  return *a;
}
