#include "menus/title_dust.h"

#include <cmath>

#include "engine/ui/canvas.h"

TitleDust::TitleDust(Node* parent, uint64_t seed) : Control(parent), _rng(seed) {
  set_mouse_filter(MouseFilter::Ignore);
  set_process(true);
  // Redrawn every frame: a cached picture would only add a full copy per frame.
  setCacheMode(QGraphicsItem::NoCache);
  _motes.resize(COUNT);
  // The pre-run: motes are born evenly over one lifetime, so they stand at every age.
  for (int i = 0; i < COUNT; ++i) _spawn(_motes[i], LIFE * (COUNT - i) / COUNT);
}

void TitleDust::_spawn(Mote& m, double age) {
  m.birth = QPointF(ORIGIN_X + _rng.real_range(-HALF_W, HALF_W),
                    ORIGIN_Y + _rng.real_range(-HALF_H, HALF_H));
  const double a = -M_PI / 2 + _rng.real_range(-SPREAD_DEG, SPREAD_DEG) * M_PI / 180;
  const double speed = _rng.real_range(SPEED_MIN, SPEED_MAX);
  m.velocity = QPointF(std::cos(a), std::sin(a)) * speed;
  m.size = _rng.real_range(MOTE_MIN, MOTE_MAX);
  m.age = age;
}

double TitleDust::ramp(double share) {
  if (share <= 0 || share >= 1) return 0;
  if (share < 0.2) return share / 0.2;
  if (share < 0.8) return 1 - 0.2 * (share - 0.2) / 0.6;
  return 0.8 * (1 - share) / 0.2;
}

void TitleDust::process(double dt) {
  for (Mote& m : _motes) {
    m.age += dt;
    if (m.age >= LIFE) _spawn(m, std::fmod(m.age, LIFE));
  }
  queue_redraw();
}

void TitleDust::draw(Canvas& c) {
  for (const Mote& m : _motes) {
    const double a = ramp(m.age / LIFE);
    if (a <= 0) continue;
    c.circle(position(m), static_cast<float>(m.size),
             COLOR.with_alpha(static_cast<float>(COLOR.a * a)));
  }
}
