/*
 * Starts the one application of a GL test program and pumps its events until the GL viewport is
 * ready.
 */
#include "tests/engine/ui/gl_kit/gl_test_app.h"

#include <QApplication>
#include <QOpenGLWidget>
#include <QThread>

#include <string>

#include "engine/ui/stage.h"

QApplication* GlTestApp::start(const char* program) {
  // QApplication keeps references to argc and argv, so they and the name they point to must live
  // as long as it does.
  static std::string name = program;
  static int argc = 1;
  static char* argv[] = {name.data(), nullptr};
  static QApplication* app = [] {
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "xcb");
    return new QApplication(argc, argv);
  }();
  return app;
}

void GlTestApp::wait_gl(Stage& stage) {
  auto* gl = qobject_cast<QOpenGLWidget*>(stage.viewport());
  // Runs at least 5 rounds, and at most 400, about two seconds of sleep.
  for (int i = 0; i < 400 && (i < 5 || (gl && !gl->isValid())); ++i) {
    QApplication::processEvents();
    QThread::msleep(5);
  }
}
