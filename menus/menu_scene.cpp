/*
 * Maps an entry id to a painter function and runs it between a shared background and frame.
 * ScenePainter carries the canvas, window, colour, time and font to the painter and counts the
 * shapes. Nothing is kept between frames, so equal arguments give the same picture.
 */
#include "menus/menu_scene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "menus/scene_painter.h"
#include "menus/scene_set.h"

namespace {

double frac(double x) {
  return x - std::floor(x);
}

const std::map<std::string, std::function<void(ScenePainter&)>>& painters() {
  static const std::map<std::string, std::function<void(ScenePainter&)>> table = {
      {"play", scene_set::swords},
      {"duel", scene_set::swords},
      {"daily", scene_set::calendar},
      {"story", scene_set::book},
      {"survival", scene_set::skull_flames},
      {"league", scene_set::cup_wreath},
      {"boss", scene_set::boss},
      {"expedition", scene_set::mountains},
      {"tournament", scene_set::bracket},
      {"draft", [](ScenePainter& p) { scene_set::card_fan(p, true); }},
      {"deck", [](ScenePainter& p) { scene_set::card_fan(p, false); }},
      {"shop", scene_set::pack},
      {"collection", scene_set::binder},
      {"customize", scene_set::painting},
      {"options", scene_set::gears},
      {"quit", scene_set::door},
  };
  return table;
}

}  // namespace

// Kept apart from the painter table, which has_scene() and draw() consult; a new scene needs a row
// in both.
const std::vector<std::string>& MenuScene::SCENES() {
  static const std::vector<std::string> ids = {
      "play",       "duel",  "daily", "story", "survival",   "league",    "boss",    "expedition",
      "tournament", "draft", "deck",  "shop",  "collection", "customize", "options", "quit"};
  return ids;
}

bool MenuScene::has_scene(const std::string& id) {
  return painters().count(id) > 0;
}

int MenuScene::draw(Canvas& c, const std::string& id, const QRectF& window, Color accent, double t,
                    const QFont& font) {
  auto it = painters().find(id);
  if (it == painters().end()) return 0;
  ScenePainter p(c, window, accent, t, font);
  // The background must come first and the frame last, over any layer that reaches the edge.
  p.background();
  it->second(p);
  p.frame();
  return p.count;
}

// A bolt shows for the first 18 % of its cycle, and the cycles lie a quarter apart, so at most one
// bit is set. At t = 0 bolt 0 shows (1); at t = 0.2 bolt 3 has 0.32 + 0.75 = 1.07, fraction 0.07,
// giving 8.
int MenuScene::boss_bolts(double t) {
  int bits = 0;
  for (int i = 0; i < 4; ++i)
    if (frac(1.6 * t + 0.25 * i) < 0.18) bits |= 1 << i;
  return bits;
}
