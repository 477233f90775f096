#pragma once
// MenuScene: the drawn, animated scene in the picture window of CardArt, one per menu entry
// (SCENES; "play" and "duel" share crossed swords, "draft" and "deck" a fan of cards). A
// scene is a pure function of the window, the accent colour, the title font and the time: a
// gradient in the accent colour, its layers from back to front, a gold frame. Every scene
// keeps within a hundred shapes a frame and stays centred at its fixed pixel size in a
// wider window.
#include <QFont>
#include <QRectF>
#include <string>
#include <vector>

#include "engine/ui/color.h"

class Canvas;

class MenuScene {
 public:
  /// The 16 entry ids that have a scene.
  static const std::vector<std::string>& SCENES();
  static bool has_scene(const std::string& id);
  /// Draws the scene of an id into the window; the number of shapes drawn (0 for an id
  /// without a scene).
  static int draw(Canvas& c, const std::string& id, const QRectF& window, Color accent, double t,
                  const QFont& font);
  /// Which of the boss scene's four bolts show at a time (bit i = bolt i).
  static int boss_bolts(double t);
};
