// The reference of the start-up benchmark: a bare GL window of the game's size that clears
// itself and asks for the next frame from a 16 ms timer, as the game's frame loop does,
// watched by the game's own FrameWatch (the same "frame_stats" lines).
#include <QApplication>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QTimer>

#include "app/frame_watch.h"

namespace {
class BareWindow : public QOpenGLWidget, protected QOpenGLFunctions {
 protected:
  void initializeGL() override { initializeOpenGLFunctions(); }
  void paintGL() override {
    glClearColor(0.1f, 0.06f, 0.2f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BareWindow window;
  window.setWindowTitle("Orvande");
  window.resize(1280, 720);
  new FrameWatch(&window, nullptr);
  window.show();
  QTimer frames;
  QObject::connect(&frames, &QTimer::timeout, &window, [&window] { window.update(); });
  frames.start(16);
  return app.exec();
}
