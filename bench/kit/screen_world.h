#pragma once
// One screen benchmark's world: a temporary user root, a card database over the packaged
// cards or a generated set (custom cards off), a 1280×720 Stage (raster or GL) and a Game
// installed and started on it; the screen closed and all uninstalled again when the world
// goes. show() puts the viewport on screen and waits for a GL context; paint() draws one
// frame to the end (glFinish on GL).
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "bench/kit/generated_cards.h"
#include "cards/card_db.h"
#include "core/game.h"
#include "engine/ui/stage.h"

namespace benchmark {
class State;
}

class ScreenWorld {
 public:
  /// A world on the packaged cards, made with the given program name for the application.
  explicit ScreenWorld(bool gl, const char* app_name = "orvande_bench");
  /// A world on n generated cards written into its user root (the packaged ones when n is 0).
  ScreenWorld(bool gl, const char* app_name, int generated, GeneratedCards::Kinds kinds);
  virtual ~ScreenWorld();
  ScreenWorld(const ScreenWorld&) = delete;
  ScreenWorld& operator=(const ScreenWorld&) = delete;
  /// True when GL was asked and the stage has none, the benchmark then skipped with
  /// "no OpenGL display".
  bool gl_missing(benchmark::State& state) const;
  /// The heavy-load settings: top graphics quality, no frame counter; shine when asked.
  void quality(bool shine);
  /// Shows the viewport and pumps events until it is up (a GL context valid).
  void show();
  /// One frame painted to the end.
  void paint();
  /// One step of the virtual clock at 1/60 s, then its frame painted.
  void frame();
  /// n steps of the virtual clock at 1/60 s, unpainted.
  void step(int n);
  /// n frames, a step and a paint each, their times (ms) appended to ms.
  void frames(int n, std::vector<double>& ms);

  QTemporaryDir user;
  std::shared_ptr<CardDB> db;
  std::unique_ptr<Stage> stage;
  Game* game = nullptr;

 private:
  bool _gl_asked = false;
};
