#pragma once
// TitleDust: the golden motes rising over the title screen: COUNT particles of LIFE seconds,
// born spread over a flat rectangle just below the bottom edge, drifting up within a small
// spread, fading in over the first fifth of their life and out over the last fifth. It starts
// as if it had run for a whole lifetime, so the screen opens full. Draws above its siblings
// (the screen gives it a higher z) and ignores the mouse. Seeded, so a run repeats.
#include <QPointF>
#include <vector>

#include "engine/base/rng.h"
#include "engine/ui/color.h"
#include "engine/ui/control.h"

class TitleDust : public Control {
  Q_OBJECT
 public:
  static constexpr int COUNT = 46;
  static constexpr double LIFE = 8, SPREAD_DEG = 12, SPEED_MIN = 22, SPEED_MAX = 62;
  static constexpr double MOTE_MIN = 1.5, MOTE_MAX = 3.5;
  static constexpr double ORIGIN_X = 640, ORIGIN_Y = 730, HALF_W = 660, HALF_H = 8;
  static constexpr Color COLOR = Color(1.0f, 0.82f, 0.4f, 0.8f);

  struct Mote {
    QPointF birth, velocity;
    double size = 2, age = 0;
  };

  explicit TitleDust(Node* parent = nullptr, uint64_t seed = 1);
  const std::vector<Mote>& motes() const { return _motes; }
  /// A mote's alpha ramp at a share of its life (0 at birth, 1 at 20 %, 0.8 at 80 %, 0 at death).
  static double ramp(double share);
  /// Where a mote is now.
  static QPointF position(const Mote& m) { return m.birth + m.velocity * m.age; }
  void draw(Canvas& c) override;

 protected:
  void process(double dt) override;

 private:
  void _spawn(Mote& m, double age);
  std::vector<Mote> _motes;
  Rng _rng;
};
