// Frame time of a busy screen: 400 controls (buttons, labels, panels, progress bars),
// 600 small particles drawn through Canvas from one flat list, and one full-screen
// backdrop picture, stepped on the frame loop and painted at 1280×720. Prints the median
// and the 95th percentile per viewport. Run under xvfb-run for the GL figures
// (without a display the GL case is skipped).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPainter>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/rng.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/stage.h"
#include "engine/ui/texture_rect.h"

namespace {

QApplication& app() {
  static int argc = 1;
  static char name[] = "ui_stress_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* a = [] {
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    return new QApplication(argc, argv);
  }();
  return *a;
}

// 600 particles in a flat list, drag independent of the frame rate.
class Particles : public Node {
 public:
  explicit Particles(Node* parent) : Node(parent) {
    set_draw_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
    set_process(true);
    _rng.seed(7);
    for (int i = 0; i < 600; ++i) _p.push_back(spawn());
  }
  void process(double dt) override {
    const double k = std::pow(0.96, 60 * dt);
    for (auto& p : _p) {
      p.x += p.vx * dt;
      p.y += p.vy * dt;
      p.vx *= k;
      p.vy = p.vy * k + 90 * dt;
      p.life -= dt;
      if (p.life <= 0 || p.y > Stage::HEIGHT) p = spawn();
    }
    queue_redraw();
  }
  void draw(Canvas& c) override {
    for (const auto& p : _p) c.circle(QPointF(p.x, p.y), p.r, p.color.with_alpha(static_cast<float>(std::min(1.0, p.life))));
  }

 private:
  struct P {
    double x, y, vx, vy, life;
    float r;
    Color color;
  };
  P spawn() {
    const double a = _rng.real() * 6.283;
    const double s = 60 + _rng.real() * 240;
    return {640 + (_rng.real() - 0.5) * 600, 360 + (_rng.real() - 0.5) * 300, std::cos(a) * s, std::sin(a) * s,
            0.5 + _rng.real() * 1.5, static_cast<float>(1.5 + _rng.real() * 3),
            Color::from_hsv(static_cast<float>(_rng.real()), 0.7f, 1.0f)};
  }
  Rng _rng;
  std::vector<P> _p;
};

QImage backdrop() {
  QImage img(Stage::WIDTH, Stage::HEIGHT, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  QRadialGradient g(640, 300, 800);
  g.setColorAt(0, QColor(60, 40, 110));
  g.setColorAt(1, QColor(8, 6, 20));
  p.fillRect(img.rect(), g);
  return img;
}

Node* build_scene() {
  auto* root = new Control();
  root->set_anchors_preset(Control::Preset::FullRect);
  auto* bg = new TextureRect(backdrop(), root);
  bg->set_stretch(TextureRect::Stretch::Scale);
  bg->set_anchors_preset(Control::Preset::FullRect);
  auto* grid = new GridContainer(10, root);
  grid->set_rect(QRectF(20, 20, 1240, 680));
  // 10 × 10 cells, each a panel with a column of a label, a button and a bar: 400 controls.
  for (int i = 0; i < 100; ++i) {
    auto* cell = new PanelContainer(grid);
    auto* col = new BoxContainer(true, cell);
    auto* l = new Label("Carta " + std::to_string(i + 1), col);
    l->set_font_size_override(12);
    auto* b = new Button("Usar", col);
    b->set_font_size_override(12);
    auto* bar = new ProgressBar(col);
    bar->set_show_percentage(false);
    bar->set_value(i);
    (void)b;
  }
  new Particles(root);
  return root;
}

// One picture on the window. The GL viewport renders to a texture that the window
// composes, so it paints through the event loop; glFinish waits for the GPU.
void paint(Stage& stage) {
  if (auto* w = qobject_cast<QOpenGLWidget*>(stage.viewport())) {
    w->update();
    QApplication::processEvents();
    w->makeCurrent();
    w->context()->functions()->glFinish();
    return;
  }
  stage.viewport()->repaint();
}

void run(benchmark::State& state, bool gl) {
  app();
  Stage stage(gl);
  if (gl && !stage.is_gl()) {
    state.SkipWithError("no OpenGL display");
    return;
  }
  stage.resize(Stage::WIDTH, Stage::HEIGHT);
  stage.show();
  // The window must be exposed (and the GL context made) before painting does anything.
  auto* glw = qobject_cast<QOpenGLWidget*>(stage.viewport());
  for (int i = 0; i < 200 && (i < 5 || (glw && !glw->isValid())); ++i) {
    QApplication::processEvents();
    QThread::msleep(5);
  }
  stage.set_screen(build_scene(), "stress");
  for (int i = 0; i < 10; ++i) {
    stage.loop().step(1.0 / 60);
    paint(stage);
  }
  std::vector<double> ms;
  QElapsedTimer t;
  for (auto _ : state) {
    t.start();
    stage.loop().step(1.0 / 60);
    paint(stage);
    const double e = t.nsecsElapsed() / 1e6;
    ms.push_back(e);
    state.SetIterationTime(e / 1e3);
  }
  std::sort(ms.begin(), ms.end());
  fprintf(stderr, "%s: median %.3f ms, p95 %.3f ms over %zu frames\n", gl ? "gl" : "raster", ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)], ms.size());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
}

void BM_StressRaster(benchmark::State& state) { run(state, false); }
void BM_StressGl(benchmark::State& state) { run(state, true); }

BENCHMARK(BM_StressRaster)->Iterations(240)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StressGl)->Iterations(240)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
