/*
 * Builds a running game around a throwaway user folder and drives it by hand. The constructor
 * installs the user root, then the card database, then the game, and starts the game last, when
 * all of them are in place. Each step advances the loop by a fixed 1/60 s however long it really
 * takes, and painting is a separate call.
 */
#include "bench/kit/screen_world.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QThread>

#include "bench/kit/bench_app.h"
#include "cards/game_access.h"
#include "engine/base/paths.h"

ScreenWorld::ScreenWorld(bool gl, const char* app_name)
    : ScreenWorld(gl, app_name, 0, GeneratedCards::Kinds::SPELLS) {}

ScreenWorld::ScreenWorld(bool gl, const char* app_name, int generated,
                         GeneratedCards::Kinds kinds)
    : _gl_asked(gl) {
  BenchApp::get(app_name);
  qputenv("ORVANDE_USER_DIR", user.path().toUtf8());
  Paths::set_user_root(user.path().toStdString());
  db = std::make_shared<CardDB>();
  db->set_custom_enabled(false);
  if (generated > 0)
    db->load_all(GeneratedCards::write(user.path().toStdString(), generated, kinds));
  else
    db->start();
  CardDB::install(db);
  stage = std::make_unique<Stage>(gl);
  stage->resize(Stage::WIDTH, Stage::HEIGHT);
  game = new Game(stage.get(), db);
  stage->root()->add_child(game);
  Game::install(game);
  game->start_up();
}

ScreenWorld::~ScreenWorld() {
  // The stage may already be null, since a derived world can reset it in its own destructor.
  if (stage) stage->set_screen(nullptr);
  stage.reset();
  Game::install(nullptr);
  GameAccess::install(nullptr);
  CardDB::install(nullptr);
  Paths::set_user_root("");
}

bool ScreenWorld::gl_missing(benchmark::State& state) const {
  if (!_gl_asked || stage->is_gl()) return false;
  state.SkipWithError("no OpenGL display");
  return true;
}

void ScreenWorld::quality(bool shine) {
  game->settings.values["gfx_quality"] = 2;
  if (shine) game->settings.values["fx_shine"] = true;
  game->settings.values["show_fps"] = false;
  game->apply_fps_counter();
}

void ScreenWorld::show() {
  stage->show();
  auto* glw = qobject_cast<QOpenGLWidget*>(stage->viewport());
  // Raster has no GL widget, so it stops after 5 rounds (about 25 ms of sleep); GL gives up after
  // 200, about a second.
  for (int i = 0; i < 200 && (i < 5 || (glw && !glw->isValid())); ++i) {
    QApplication::processEvents();
    QThread::msleep(5);
  }
}

void ScreenWorld::paint() {
  if (auto* w = qobject_cast<QOpenGLWidget*>(stage->viewport())) {
    // update() only queues the paint, so the events must run before glFinish can wait for its
    // drawing.
    w->update();
    QApplication::processEvents();
    w->makeCurrent();
    w->context()->functions()->glFinish();
    return;
  }
  stage->viewport()->repaint();
}

void ScreenWorld::frame() {
  stage->loop().step(1.0 / 60);
  paint();
}

void ScreenWorld::step(int n) {
  for (int i = 0; i < n; ++i) stage->loop().step(1.0 / 60);
}

void ScreenWorld::frames(int n, std::vector<double>& ms) {
  QElapsedTimer t;
  for (int i = 0; i < n; ++i) {
    t.start();
    stage->loop().step(1.0 / 60);
    paint();
    // Nanoseconds to milliseconds: 16,700,000 becomes 16.7.
    ms.push_back(t.nsecsElapsed() / 1e6);
  }
}
