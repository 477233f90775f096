#pragma once
// One screen benchmark's world: a temporary user root, a card database over the packaged
// cards (custom cards off), a 1280×720 Stage (raster or GL) and a Game installed and started
// on it; all uninstalled again when the world goes. show() puts the viewport on screen and
// waits for a GL context; paint() draws one frame to the end (glFinish on GL).
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "cards/card_db.h"
#include "core/game.h"
#include "engine/ui/stage.h"

class ScreenWorld {
 public:
  /// A world on the packaged cards, made with the given program name for the application.
  explicit ScreenWorld(bool gl, const char* app_name = "orvande_bench");
  virtual ~ScreenWorld();
  ScreenWorld(const ScreenWorld&) = delete;
  ScreenWorld& operator=(const ScreenWorld&) = delete;
  /// The heavy-load settings: top graphics quality, no frame counter; shine when asked.
  void quality(bool shine);
  /// Shows the viewport and pumps events until it is up (a GL context valid).
  void show();
  /// One frame painted to the end.
  void paint();
  /// n steps of the virtual clock at 1/60 s, unpainted.
  void step(int n);
  /// n frames, a step and a paint each, their times (ms) appended to ms.
  void frames(int n, std::vector<double>& ms);

  QTemporaryDir user;
  std::shared_ptr<CardDB> db;
  std::unique_ptr<Stage> stage;
  Game* game = nullptr;
};
