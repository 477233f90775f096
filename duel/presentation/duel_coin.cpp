/*
 * Paints a coin in layers around its centre, from the halo and shadow up to the symbol, and fakes
 * the turn by squeezing the horizontal scale. The setters only store a value and ask for a redraw;
 * draw derives everything else from the angle and the glow.
 */
#include "duel/presentation/duel_coin.h"

#include <QPainter>
#include <cmath>
#include <vector>

#include "engine/ui/canvas.h"

namespace {
constexpr Color HALO = Color(1.0f, 0.9f, 0.4f);
constexpr Color SHADOW = Color::hex(0x8a6414);
constexpr Color RIM = Color::hex(0xd9a82b);
constexpr Color FACE = Color::hex(0xf2cd5a);
constexpr Color LINE = Color::hex(0xb88a1c);
constexpr Color DEEP = Color::hex(0xa8760f);
constexpr Color STAR = Color::hex(0xffe58a);
constexpr Color CROSS = Color::hex(0xff8f7a);

// Ten corners alternate between the outer radius and 0.45 of it, 36 degrees apart, starting
// straight up because y grows downwards: star(46) has its inner corners at 20.7.
std::vector<QPointF> star(double outer) {
  std::vector<QPointF> pts;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? outer : outer * 0.45;
    const double a = -M_PI / 2 + i * M_PI / 5;
    pts.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  return pts;
}

std::vector<QPointF> cross(double reach, double half) {
  return {{-half, -reach}, {half, -reach}, {half, -half},   {reach, -half},
          {reach, half},   {half, half},   {half, reach},   {-half, reach},
          {-half, half},   {-reach, half}, {-reach, -half}, {-half, -half}};
}
}  // namespace

DuelCoin::DuelCoin(Node* parent) : Control(parent) {
  set_mouse_filter(MouseFilter::Ignore);
  set_size(QSizeF(SIZE, SIZE));
}

void DuelCoin::set_angle(double a) {
  _angle = a;
  queue_redraw();
}

void DuelCoin::set_glow(double g) {
  _glow = g;
  queue_redraw();
}

// Must stay the same test as the one in draw, or the reported face and the painted one would
// differ.
bool DuelCoin::heads_up() const {
  return std::cos(_angle) >= 0;
}

void DuelCoin::draw(Canvas& c) {
  const double k = std::cos(_angle);
  c.save();
  // The origin moves to the middle, so all shapes below are centred on (0, 0).
  c.transform(QPointF(size().width() / 2, size().height() / 2), 0,
              QPointF(std::max(std::abs(k), 0.06), 1.0));
  const QPointF o(0, 0);
  const auto r = static_cast<float>(R);
  if (_glow > 0) {
    c.circle(o, r + 10, HALO.with_alpha(static_cast<float>(0.28 * _glow)));
    c.circle(o, r + 5, HALO.with_alpha(static_cast<float>(0.3 * _glow)));
  }
  c.circle(QPointF(0, 3), r, SHADOW);
  c.circle(o, r, RIM);
  c.circle(o, r - 5, FACE);
  c.painter().setRenderHint(QPainter::Antialiasing, true);
  c.circle_outline(o, r - 9, LINE, 2);
  if (k >= 0) {
    // The larger dark shape lies under the smaller bright one and shows as its outline.
    c.polygon(star(R - 14), DEEP);
    c.polygon(star(R - 19), STAR);
  } else {
    c.polygon(cross(R - 17, 8), DEEP);
    c.polygon(cross(R - 21, 5), CROSS);
  }
  c.restore();
}
