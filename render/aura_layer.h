#pragma once
// AuraLayer: the aura cosmetic, small particles that rise, fall or drift around the edges of
// a set of card rectangles. A transparent control that fills its parent, draws at order 30
// (above the board's widgets) and lets the mouse through. Each frame it asks its owner's
// `rects` callable for the rectangles (in its own coordinates), spawns about SPAWN_RATE
// particles per second on the grown edge of each one (none past MAX_P), moves and fades them
// in the aura's style (item("aura", kind): colour and style, "stars" when the row has none)
// and forgets them at the end of their lifetimes. The layer is active only while its kind is
// a catalogue aura with a drawing (not "classic", not an id the catalogue lacks), animated
// shine is on (Gfx::shine_ok) and it is visible; otherwise it empties itself and does
// nothing more. Setting the kind, even to the same one, discards every particle. Particles
// are plain structs in one flat vector; randomness is the layer's own Rng (tests seed it).
#include <QPointF>
#include <QRectF>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/rng.h"
#include "engine/ui/color.h"
#include "engine/ui/control.h"
#include "engine/ui/pool_layer.h"

class AuraLayer : public Control {
  Q_OBJECT
 public:
  static constexpr int MAX_P = 140;
  static constexpr int Z = 30;
  static constexpr double SPAWN_RATE = 7;  // per second and rectangle
  static constexpr double GROW = 10;       // the spawn edge lies this far outside a rectangle

  struct Particle {
    QPointF pos, vel;
    double life = 0, max = 1, size = 3, rot = 0, rotv = 0, ph = 0, hue = 0;
  };
  using Rects = std::function<std::vector<QRectF>()>;

  /// The styles with a drawing, in catalogue order.
  static const std::vector<std::string>& STYLES();

  explicit AuraLayer(Node* parent = nullptr);
  ~AuraLayer() override;

  /// The aura id (default "classic"); discards every live particle.
  void set_kind(const std::string& id);
  const std::string& kind() const { return _kind; }
  /// The owner's rectangles, asked once per frame (unset: none).
  void set_rects(Rects rects) { _rects = std::move(rects); }
  /// The particle style of the current kind ("none" when the layer draws nothing).
  std::string style() const;
  /// True when the layer spawns and draws now (kind, shine, visibility).
  bool is_active() const;
  /// The running time in seconds (advanced only while active).
  double time() const { return _t; }
  const std::vector<Particle>& particles() const { return _particles; }
  int count() const { return static_cast<int>(_particles.size()); }
  /// Redraws requested so far (an idle layer requests none).
  int redraw_requests() const { return _redraws; }
  /// Restarts the layer's generator from a seed (tests, galleries).
  void seed(uint64_t s) { _rng.seed(s); }

  void process(double dt) override;
  void draw(Canvas& c) override;
  std::string theme_class() const override { return "AuraLayer"; }

 protected:
  void entered() override;
  float overdraw() const override;

 private:
  void _spawn(const QRectF& r, const std::string& style);
  void _move(double dt, const std::string& style);
  void _draw_one(Canvas& c, const Particle& p, const std::string& style, Color base) const;
  void _redraw();
  double _range(double a, double b) { return _rng.real_range(a, b); }

  std::string _kind = "classic";
  Rects _rects;
  std::vector<Particle> _particles;
  PoolLayer _layer;  // the particles' picture, drawn on one pool thread
  double _t = 0;
  int _redraws = 0;
  Rng _rng;
};
