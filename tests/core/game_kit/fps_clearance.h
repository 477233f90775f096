#pragma once
// The frame-rate counter's clearance: finds the game's counter on the stage and lists the
// visible controls of a screen it overlaps. Backdrops and board mats (a fifth of the stage or
// more) count as ground, not as something covered; controls faded out count as absent.
// Header-only.
#include <QRectF>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/stage.h"

namespace FpsClearance {

/// The game's counter label ("N FPS") on the stage's filter layer, or null.
inline const Label* counter(Stage& stage) {
  for (Node* n : stage.layer(Stage::LAYER_FILTER)->children()) {
    const auto* l = dynamic_cast<const Label*>(n);
    if (l && l->text().size() >= 3 && l->text().ends_with("FPS")) return l;
  }
  return nullptr;
}

inline void collect(const Node* n, const QRectF& box, std::vector<std::string>& out) {
  if (!n->is_visible() || n->alpha() <= 0.01f) return;
  if (const auto* c = dynamic_cast<const Control*>(n)) {
    const QRectF r = c->stage_rect();
    const bool ground = r.width() * r.height() >= 0.2 * Stage::WIDTH * Stage::HEIGHT;
    const auto* l = dynamic_cast<const Label*>(c);
    const bool empty_label = l && l->text().empty();
    if (!ground && !empty_label && r.width() > 0 && r.height() > 0 && r.intersects(box)) {
      const char* kind = typeid(*c).name();
      out.push_back(std::string(kind) + (l ? " '" + l->text() + "'" : std::string()) + " at " +
                    std::to_string(int(r.x())) + "," + std::to_string(int(r.y())) + " " +
                    std::to_string(int(r.width())) + "x" + std::to_string(int(r.height())));
    }
  }
  for (const Node* child : n->children()) collect(child, box, out);
}

/// The visible controls under `screen` whose rectangles meet the counter's.
inline std::vector<std::string> overlaps(Stage& stage, const Node* screen) {
  std::vector<std::string> out;
  const Label* fps = counter(stage);
  if (!fps || !screen) return {"no counter or no screen"};
  collect(screen, fps->stage_rect(), out);
  return out;
}

}  // namespace FpsClearance
