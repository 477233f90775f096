/*
 * Paints the large symbol for a spell or trap by stacking simple shapes: a soft glow first, then
 * the pieces of one motif picked by a switch. Positions and shape sizes are mostly fractions of
 * the radius r around the centre c, with y growing downward, so the drawing scales with r. Later
 * shapes cover earlier ones, so the order of the calls is part of the picture. SpellIcon::draw
 * works both through ArtPen and directly on the QPainter the pen hands out, which makes pen, brush
 * and transform shared state. Only the negation motif calls SpellIcon::target, just before its red
 * sign.
 */
#include "tools/artgen/spell_icon.h"

#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "tools/artgen/art_palette.h"
#include "tools/artgen/art_pen.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// Angles are in degrees and, as y points down, grow clockwise from the right: with r = 10, 0 gives
// a point 10 to the right of c, 90 one 10 below it and -90 one 10 above it.
QPointF polar(QPointF c, double r, double deg) {
  return c + QPointF(std::cos(deg * PI / 180.0), std::sin(deg * PI / 180.0)) * r;
}

// The card is built around the origin and then mapped into place, so deg tilts it about its own
// centre. The height follows from the width: w = 100 gives a card of 100 by 144 with corners of
// radius 8.
void card_shape(ArtPen& pen, QPointF c, double w, double deg, const QColor& back) {
  QPainterPath card;
  card.addRoundedRect(QRectF(-w / 2, -w * 0.72, w, w * 1.44), w * 0.08, w * 0.08);
  QTransform t;
  // QTransform applies the step added last to the points first: they are rotated around the
  // origin, then moved to c. With the two calls swapped, the card would swing around the canvas
  // origin instead.
  t.translate(c.x(), c.y());
  t.rotate(deg);
  pen.body(t.map(card), back, 2.5);
  QPainterPath d = ArtPen::poly({{0, -w * 0.45}, {w * 0.3, 0}, {0, w * 0.45}, {-w * 0.3, 0}});
  // The diamond goes through the same transform as the card, so it tilts with it, and its colour
  // is derived from back, so callers choose only one colour.
  pen.body(t.map(d), back.lighter(150), 1.5);
}

}  // namespace

// count matters only to HEAL and DRAW, and under only to NEGATE. A pen or brush set here outside a
// save and restore pair stays on the painter after the call, so code that goes on drawing with the
// same painter must set its own.
void SpellIcon::draw(ArtPen& pen, Motif m, QPointF c, double r, const QColor& col, int count,
                     Rng& rng, Target under) {
  QPainter& p = pen.painter();
  // Drawn before the switch so that it lies behind every motif; it reaches a fifth beyond the
  // icon's radius.
  pen.glow(c, r * 1.2, ArtPalette::alpha(col, 150));
  switch (m) {
    case Motif::DAMAGE: {
      // A falling fireball with its tail and a burst where it strikes.
      const double a = rng.real_range(-150, -120);
      // The angle points up and to the left, so the tail trails behind a fall towards the lower
      // right. From i = 0 to 4 the glows move out from 0.4 r to 1.28 r, shrink from 0.5 r to 0.22
      // r and fade from alpha 200 to 80.
      for (int i = 0; i < 5; ++i) {
        const QPointF t = polar(c, r * (0.4 + i * 0.22), a);
        pen.glow(t, r * (0.5 - i * 0.07), ArtPalette::alpha(QColor(0xff9030), 200 - i * 30));
      }
      QPainterPath burst;
      // Sixteen points 22.5 degrees apart, alternating between 0.8 r and 0.42 r, make a star with
      // eight spikes.
      for (int i = 0; i < 16; ++i) {
        const QPointF q = polar(c, (i % 2) ? r * 0.42 : r * 0.8, i * 22.5);
        if (i == 0)
          burst.moveTo(q);
        else
          burst.lineTo(q);
      }
      burst.closeSubpath();
      pen.body(burst, QColor(0xff7020), 2);
      pen.blob(c, r * 0.36, r * 0.36, QColor(0xffe080));
      break;
    }
    case Motif::HEAL: {
      QPainterPath h;
      // The outline runs from the bottom tip up the left side to the notch at -0.35 r, then back
      // down the right. The control points of the two curves mirror each other, which keeps the
      // heart symmetric, so change them in pairs.
      h.moveTo(c + QPointF(0, r * 0.75));
      h.cubicTo(c + QPointF(-r * 1.1, 0), c + QPointF(-r * 0.6, -r * 0.9),
                c + QPointF(0, -r * 0.35));
      h.cubicTo(c + QPointF(r * 0.6, -r * 0.9), c + QPointF(r * 1.1, 0), c + QPointF(0, r * 0.75));
      pen.body(h, QColor(0xf05a7a));
      pen.blob(c + QPointF(-r * 0.3, -r * 0.3), r * 0.14, r * 0.1, QColor(0xffd0d8), -30);
      // The sparkles grow with count: 2 gives five of them, scattered over the upper part of the
      // heart and just above it.
      for (int i = 0; i < 3 + count; ++i)
        pen.sparkle(c + QPointF(rng.real_range(-r, r), rng.real_range(-r * 1.1, -r * 0.2)),
                    r * 0.12, QColor(0xb0ffc8));
      break;
    }
    case Motif::DESTROY: {
      // An orb split by a crack, its shards flying.
      pen.blob(c + QPointF(-r * 0.12, 0), r * 0.55, r * 0.62, col.darker(140), 10);
      p.setPen(QPen(QColor(0xfff0c0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      // drawPath also fills open paths, so without this the area beside the crack would be filled
      // with whatever brush was set last.
      p.setBrush(Qt::NoBrush);
      QPainterPath crack;
      crack.moveTo(c + QPointF(-r * 0.1, -r * 0.7));
      crack.lineTo(c + QPointF(r * 0.05, -r * 0.25));
      crack.lineTo(c + QPointF(-r * 0.2, r * 0.05));
      crack.lineTo(c + QPointF(r * 0.1, r * 0.7));
      p.drawPath(crack);
      // Angles within 60 degrees of 0 send the shards off to the right. Each is a triangle whose
      // corner s points outward, since the other two corners lie backward from it at 140 and -150
      // degrees to its direction.
      for (int i = 0; i < 7; ++i) {
        const double a = rng.real_range(-60, 60);
        const QPointF s = polar(c, r * rng.real_range(0.7, 1.1), a);
        pen.body(ArtPen::poly({s, polar(s, r * 0.2, a + 140), polar(s, r * 0.12, a - 150)}),
                 col.lighter(120), 1.5);
      }
      break;
    }
    case Motif::DRAW: {
      // Keeps the fan between one and five cards, whatever count says.
      const int n = std::clamp(count, 1, 5);
      // Picked once before the loop, so all the cards of a fan share one back colour.
      const QColor back = ArtPalette::turn(QColor(0x3a5a9a), rng.real_range(-30, 30));
      for (int i = 0; i < n; ++i) {
        // Spreads the cards evenly over -1 to 1: three cards get -1, 0 and 1. A single card is
        // handled apart because (n - 1) / 2 would be zero and the division would fail. The value
        // then drives the sideways shift, the tilt of up to 22 degrees and the slight drop of the
        // outer cards.
        const double t = n == 1 ? 0 : (i - (n - 1) / 2.0) / ((n - 1) / 2.0);
        card_shape(pen, c + QPointF(t * r * 0.45, r * 0.1 + std::abs(t) * r * 0.08), r * 0.7,
                   t * 22.0, back);
      }
      pen.sparkle(c + QPointF(0, -r * 0.8), r * 0.2, QColor(0xe0f8ff));
      break;
    }
    case Motif::SEARCH: {
      card_shape(pen, c + QPointF(-r * 0.2, r * 0.05), r * 0.7, -10, QColor(0x4a4a7a));
      QPainterPath ring;
      ring.addEllipse(c + QPointF(r * 0.15, -r * 0.15), r * 0.45, r * 0.45);
      // A second ellipse in the same path cuts a hole under the path's default odd-even fill rule,
      // leaving a rim from 0.33 r to 0.45 r with the card visible through the lens.
      ring.addEllipse(c + QPointF(r * 0.15, -r * 0.15), r * 0.33, r * 0.33);
      pen.body(ring, QColor(0xd4af37), 2);
      pen.eye(c + QPointF(r * 0.15, -r * 0.15), r * 0.16, col);
      // The handle starts about 0.44 r from the lens centre, which is inside the rim, so no gap
      // shows between them.
      pen.limb(c + QPointF(r * 0.45, r * 0.17), c + QPointF(r * 0.85, r * 0.6), r * 0.14, r * 0.16,
               QColor(0x6a4a2a));
      break;
    }
    case Motif::NEGATE: {
      // A barrier struck through: the sign that stops.
      QPainterPath ring;
      ring.addEllipse(c, r * 0.8, r * 0.8);
      ring.addEllipse(c, r * 0.6, r * 0.6);
      // Has to come before the ring and the bar, or the mark would cover the sign that strikes it
      // out. It gets the outer radius of the ring as its size.
      target(pen, under, c, r * 0.8, rng);
      pen.body(ring, QColor(0xe04040), 2);
      // The corners go around as two opposite pairs, giving a straight bar from upper left to
      // lower right. At 0.66 r they lie inside the ring's band of 0.6 r to 0.8 r, so the ends of
      // the bar merge with the ring.
      pen.body(ArtPen::poly({polar(c, r * 0.66, -130), polar(c, r * 0.66, -140),
                             polar(c, r * 0.66, 40), polar(c, r * 0.66, 50)}),
               QColor(0xe04040), 2);
      break;
    }
    case Motif::RITUAL: {
      // A chalice with a tall blue flame.
      pen.glow(c + QPointF(0, -r * 0.5), r * 0.7, QColor(120, 170, 255, 200));
      pen.body(ArtPen::poly({c + QPointF(-r * 0.18, -r * 0.2), c + QPointF(0, -r * 1.0),
                             c + QPointF(r * 0.18, -r * 0.2)}),
               QColor(0x80b0ff), 1.5);
      QPainterPath cup;
      // Traced from the left rim down to the foot and up the right side with mirrored x values;
      // closing the path draws the straight rim.
      cup.moveTo(c + QPointF(-r * 0.5, -r * 0.2));
      cup.quadTo(c + QPointF(-r * 0.45, r * 0.3), c + QPointF(-r * 0.08, r * 0.32));
      cup.lineTo(c + QPointF(-r * 0.08, r * 0.6));
      cup.lineTo(c + QPointF(-r * 0.35, r * 0.75));
      cup.lineTo(c + QPointF(r * 0.35, r * 0.75));
      cup.lineTo(c + QPointF(r * 0.08, r * 0.6));
      cup.lineTo(c + QPointF(r * 0.08, r * 0.32));
      cup.quadTo(c + QPointF(r * 0.45, r * 0.3), c + QPointF(r * 0.5, -r * 0.2));
      cup.closeSubpath();
      pen.body(cup, QColor(0xd4af37));
      break;
    }
    case Motif::FUSION:
      // Two orbs spiralling into one.
      for (int i = 0; i < 2; ++i) {
        // Each arm has 21 points that wind inward from 0.9 r to 0.1 r while turning through 280
        // degrees. The term i * 180 starts the second arm opposite the first.
        std::vector<QPointF> arm;
        for (int k = 0; k <= 20; ++k)
          arm.push_back(polar(c, r * (0.9 - k * 0.04), i * 180 + k * 14));
        // One width for each point of the arm, so both loops must keep the same count; it tapers
        // from 0.36 r to 0.08 r.
        std::vector<double> w;
        for (int k = 0; k <= 20; ++k) w.push_back(r * (0.36 - k * 0.014));
        pen.tube(arm, w, i ? QColor(0xc070ff) : QColor(0x70a0ff));
      }
      // Drawn last to cover the inner ends of both arms, which stop 0.1 r from the centre.
      pen.glow(c, r * 0.4, QColor(255, 240, 255, 230));
      break;
    case Motif::CHANCE: {
      // A die tumbling beside a coin.
      p.save();
      p.translate(c + QPointF(-r * 0.2, 0));
      p.rotate(rng.real_range(-25, 25));
      QPainterPath die;
      die.addRoundedRect(QRectF(-r * 0.42, -r * 0.42, r * 0.84, r * 0.84), r * 0.12, r * 0.12);
      pen.body(die, QColor(0xf4f0e8));
      const int face = 1 + static_cast<int>(rng.below(6));
      const std::array<std::pair<int, int>, 9> spots = {
          {{-1, -1}, {1, 1}, {1, -1}, {-1, 1}, {0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
      const std::array<int, 7> use = {0, 1, 2, 3, 4, 5, 7};
      for (int i = 0; i < face; ++i) {
        const auto [sx, sy] = spots[use[i]];
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x202020));
        p.drawEllipse(QPointF(sx * r * 0.22, sy * r * 0.22), r * 0.07, r * 0.07);
      }
      // The coin below uses absolute positions around c, so the die's shift and turn must be
      // undone first.
      p.restore();
      pen.blob(c + QPointF(r * 0.55, r * 0.35), r * 0.3, r * 0.3, QColor(0xe0b040));
      pen.sparkle(c + QPointF(r * 0.55, r * 0.35), r * 0.14, QColor(0xfff0b0));
      break;
    }
    case Motif::CONTROL: {
      // A puppet bar with strings.
      pen.limb(c + QPointF(-r * 0.7, -r * 0.6), c + QPointF(r * 0.7, -r * 0.6), r * 0.12, r * 0.12,
               QColor(0x8a5a2a));
      p.setPen(QPen(ArtPalette::alpha(QColor(0xf0f0ff), 220), 2));
      // Five strings leave the bar up to 0.6 r from the middle and draw together to at most 0.36
      // r. They come before the puppet, so the head hides the end of the middle one.
      for (int i = -2; i <= 2; ++i)
        p.drawLine(c + QPointF(i * r * 0.3, -r * 0.6), c + QPointF(i * r * 0.18, r * 0.2));
      pen.blob(c + QPointF(0, r * 0.05), r * 0.2, r * 0.2, col);
      pen.blob(c + QPointF(0, r * 0.5), r * 0.26, r * 0.34, col.darker(120));
      break;
    }
    case Motif::GUARD: {
      QPainterPath sh;
      // The third curve ends exactly at the starting point, so the outline is closed without an
      // extra call.
      sh.moveTo(c + QPointF(-r * 0.7, -r * 0.7));
      sh.quadTo(c + QPointF(0, -r * 0.9), c + QPointF(r * 0.7, -r * 0.7));
      sh.quadTo(c + QPointF(r * 0.7, r * 0.4), c + QPointF(0, r * 0.95));
      sh.quadTo(c + QPointF(-r * 0.7, r * 0.4), c + QPointF(-r * 0.7, -r * 0.7));
      pen.body(sh, QColor(0x6a8ad0));
      pen.body(ArtPen::poly({c + QPointF(-r * 0.08, -r * 0.6), c + QPointF(r * 0.08, -r * 0.6),
                             c + QPointF(r * 0.08, r * 0.6), c + QPointF(-r * 0.08, r * 0.6)}),
               QColor(0xd4af37), 1.5);
      // Drawn after the upright band so that it lies across it, completing the cross.
      pen.body(ArtPen::poly({c + QPointF(-r * 0.45, -r * 0.2), c + QPointF(r * 0.45, -r * 0.2),
                             c + QPointF(r * 0.45, -r * 0.04), c + QPointF(-r * 0.45, -r * 0.04)}),
               QColor(0xd4af37), 1.5);
      break;
    }
    case Motif::REVIVE: {
      // A soul rising on wings of light from a slab.
      pen.body(ArtPen::poly({c + QPointF(-r * 0.7, r * 0.9), c + QPointF(-r * 0.6, r * 0.6),
                             c + QPointF(r * 0.6, r * 0.6), c + QPointF(r * 0.7, r * 0.9)}),
               QColor(0x7a7a88), 2);
      pen.feather_wing(c + QPointF(-r * 0.05, -r * 0.1), r * 0.9, -200, -110, 6, QColor(0xfff4d0));
      // Mirrors the left wing: reflecting an angle about the vertical means 180 minus it, so -200
      // becomes 380, the same as 20, and -110 becomes 290, the same as -70.
      pen.feather_wing(c + QPointF(r * 0.05, -r * 0.1), r * 0.9, 20, -70, 6, QColor(0xfff4d0));
      // Comes after the wings to hide their roots, which sit only 0.05 r to each side of the
      // centre.
      pen.glow(c + QPointF(0, -r * 0.1), r * 0.45, QColor(255, 250, 220, 240));
      break;
    }
    case Motif::POWER: {
      // A sword rising with arrows of strength.
      for (int i = -1; i <= 1; i += 2)
        pen.body(ArtPen::poly({c + QPointF(i * r * 0.6, -r * 0.2),
                               c + QPointF(i * r * 0.6 + r * 0.22, r * 0.05),
                               c + QPointF(i * r * 0.6 + r * 0.08, r * 0.05),
                               c + QPointF(i * r * 0.6 + r * 0.08, r * 0.5),
                               c + QPointF(i * r * 0.6 - r * 0.08, r * 0.5),
                               c + QPointF(i * r * 0.6 - r * 0.08, r * 0.05),
                               c + QPointF(i * r * 0.6 - r * 0.22, r * 0.05)}),
                 QColor(0x80f090), 1.5);
      // The blade fills the gap between the two arrows, which stand at -0.6 r and 0.6 r. Guard and
      // grip follow, so they overlap its lower end at 0.4 r.
      pen.body(ArtPen::poly({c + QPointF(0, -r * 1.0), c + QPointF(r * 0.12, -r * 0.8),
                             c + QPointF(r * 0.12, r * 0.4), c + QPointF(-r * 0.12, r * 0.4),
                             c + QPointF(-r * 0.12, -r * 0.8)}),
               QColor(0xe0e4ec), 2);
      pen.limb(c + QPointF(-r * 0.36, r * 0.42), c + QPointF(r * 0.36, r * 0.42), r * 0.12,
               r * 0.12, QColor(0xd4af37));
      pen.limb(c + QPointF(0, r * 0.45), c + QPointF(0, r * 0.8), r * 0.12, r * 0.1,
               QColor(0x6a4a2a));
      break;
    }
    case Motif::BIND: {
      // Links of chain crossing over a lock ring.
      for (int k = 0; k < 2; ++k)
        for (int i = -3; i <= 3; ++i) {
          // With k = 0 the links climb from lower left to upper right, with k = 1 they descend.
          // Both chains have a link at c, and the second chain lies on top there.
          const QPointF q =
              c + (k ? QPointF(i * r * 0.26, i * r * 0.26) : QPointF(i * r * 0.26, -i * r * 0.26));
          QPainterPath link;
          link.addEllipse(q, r * 0.17, r * 0.1);
          link.addEllipse(q, r * 0.1, r * 0.04);
          QTransform t;
          // Moving to q, turning and moving back spins the link around its own centre and leaves
          // its place in the chain alone.
          t.translate(q.x(), q.y());
          // Even links lie along their chain and odd ones across it. In C++ i % 2 is -1 for
          // negative odd i, so with k = 0 the odd links get -135 or 45 degrees, which look the
          // same on an ellipse.
          t.rotate(k ? 45 + (i % 2) * 90 : -45 + (i % 2) * 90);
          t.translate(-q.x(), -q.y());
          pen.body(t.map(link), QColor(0xb0b8c8), 1.5);
        }
      // The lock body covers c, where the chains cross, so it must be drawn after them.
      QPainterPath lock;
      lock.addRoundedRect(QRectF(c.x() - r * 0.28, c.y() - r * 0.1, r * 0.56, r * 0.46), 6, 6);
      pen.body(lock, QColor(0xd4af37));
      p.setPen(QPen(QColor(0xd4af37).darker(150), r * 0.08));
      p.setBrush(Qt::NoBrush);
      // Qt measures arcs in sixteenths of a degree, hence 180 * 16 for the upper half of the
      // ellipse. Its ends fall at -0.1 r, exactly the top edge of the lock body.
      p.drawArc(QRectF(c.x() - r * 0.18, c.y() - r * 0.4, r * 0.36, r * 0.6), 0, 180 * 16);
      break;
    }
    case Motif::DISCARD:
      for (int i = 0; i < 3; ++i) {
        // The middle card sits 0.3 r lower than its neighbours. The random shift of up to 8 is in
        // drawing units, so unlike the rest it does not scale with r.
        const QPointF q =
            c + QPointF((i - 1) * r * 0.5, (i % 2) * r * 0.3 - r * 0.1 + rng.real_range(-8, 8));
        card_shape(pen, q, r * 0.45, rng.real_range(-40, 40), QColor(0x5a4a7a));
      }
      // The dashed lines stand above the cards at the same x steps of 0.5 r, hinting at their
      // fall.
      p.setPen(QPen(ArtPalette::alpha(col.lighter(140), 180), 3, Qt::DashLine));
      for (int i = 0; i < 3; ++i)
        p.drawLine(c + QPointF((i - 1) * r * 0.5, -r * 0.9),
                   c + QPointF((i - 1) * r * 0.5, -r * 0.5));
      break;
    case Motif::CONCEAL: {
      // A mask half in shadow.
      QPainterPath mask;
      mask.moveTo(c + QPointF(-r * 0.7, -r * 0.3));
      mask.quadTo(c + QPointF(0, -r * 0.8), c + QPointF(r * 0.7, -r * 0.3));
      mask.quadTo(c + QPointF(r * 0.6, r * 0.7), c + QPointF(0, r * 0.8));
      mask.quadTo(c + QPointF(-r * 0.6, r * 0.7), c + QPointF(-r * 0.7, -r * 0.3));
      pen.body(mask, QColor(0xe8e0f0));
      p.setPen(Qt::NoPen);
      p.setBrush(ArtPalette::alpha(QColor(0x201830), 200));
      // The shadow is the mask cut with a rectangle that starts at c.x(), so it follows the mask's
      // curve on the right half and never spills outside it.
      p.drawPath(mask.intersected([&] {
        QPainterPath h;
        h.addRect(QRectF(c.x(), c.y() - r, r, 2 * r));
        return h;
      }()));
      // The eyes come after the shadow so that both stay equally dark; the NoPen set for the
      // shadow still applies.
      p.setBrush(QColor(0x101018));
      p.drawEllipse(c + QPointF(-r * 0.28, -r * 0.1), r * 0.14, r * 0.08);
      p.drawEllipse(c + QPointF(r * 0.28, -r * 0.1), r * 0.14, r * 0.08);
      break;
    }
    case Motif::VOID:
      // A portal swallowing the light.
      for (int i = 0; i < 6; ++i) {
        // Going inward the arcs shrink from 0.9 r to 0.25 r, lighten and fade from alpha 220 to
        // 95.
        p.setPen(QPen(ArtPalette::alpha(col.lighter(100 + i * 15), 220 - i * 25), 4));
        p.setBrush(Qt::NoBrush);
        // Each arc spans 250 degrees and starts 40 degrees further round than the last, so the
        // gaps wind into a spiral. Angles are in sixteenths of a degree.
        p.drawArc(QRectF(c.x() - r * (0.9 - i * 0.13), c.y() - r * (0.9 - i * 0.13),
                         r * (1.8 - i * 0.26), r * (1.8 - i * 0.26)),
                  i * 40 * 16, 250 * 16);
      }
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0x05020a));
      // At 0.22 r the dark core just fits inside the innermost arc of 0.25 r.
      p.drawEllipse(c, r * 0.22, r * 0.22);
      break;
    case Motif::ARCANE:
      for (int i = 0; i < 3; ++i) {
        // Saved and restored on every pass; otherwise the shift to c and the turns would add up.
        // An ellipse repeats after 180 degrees, so turns of 0, 60 and 120 degrees spread the three
        // evenly.
        p.save();
        p.translate(c);
        p.rotate(i * 60);
        p.setPen(QPen(ArtPalette::alpha(col, 220), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), r * 0.85, r * 0.3);
        p.restore();
      }
      pen.sparkle(c, r * 0.5, col.lighter(140));
      break;
  }
}

void SpellIcon::target(ArtPen& pen, Target t, QPointF c, double r, Rng& rng) {
  QPainter& p = pen.painter();
  // Taken before the switch, so rng is asked once for every target, even NONE, and what the caller
  // draws from it later does not depend on the target.
  const double turn = rng.real_range(-25, 25);
  switch (t) {
    case Target::ATTACK: {
      // A blade crossing behind the icon.
      const QPointF a = polar(c, r * 1.0, -140 + turn), b = polar(c, r * 0.9, 40 + turn);
      // The blade points along 40 + turn, so -50 + turn is at a right angle to it: n is half the
      // blade's width. The outline starts at the tip a and reaches full width 12 percent of the
      // way to b.
      const QPointF n = polar({0, 0}, r * 0.07, -50 + turn);
      pen.body(ArtPen::poly({a, a + (b - a) * 0.12 + n, b + n, b - n, a + (b - a) * 0.12 - n}),
               QColor(0xe0e4ec), 2);
      // Three times the half width to each side makes the guard stand out beyond the blade at its
      // lower end.
      pen.limb(b + n * 3, b - n * 3, r * 0.08, r * 0.08, QColor(0xd4af37));
      break;
    }
    case Target::SPELL:
    case Target::TRAP:
    case Target::SPELL_TRAP: {
      // SPELL draws only the left card, TRAP only the right one and SPELL_TRAP both, the left one
      // then a little nearer the centre. A turn of 25 adds just 7.5 degrees to their tilt.
      const bool both = t == Target::SPELL_TRAP;
      if (t != Target::TRAP || both)
        card_shape(pen, c + QPointF(both ? -r * 0.5 : -r * 0.62, -r * 0.1), r * 0.55,
                   -18 + turn * 0.3, ArtPalette::spell());
      if (t != Target::SPELL || both)
        card_shape(pen, c + QPointF(r * 0.62, r * 0.05), r * 0.55, 16 + turn * 0.3,
                   ArtPalette::trap());
      break;
    }
    case Target::MONSTER:
      // Three claw marks raking across.
      p.setBrush(Qt::NoBrush);
      for (int i = -1; i <= 1; ++i) {
        QPainterPath claw;
        claw.moveTo(c + QPointF(-r * 0.95 + i * r * 0.2, -r * 0.7));
        claw.quadTo(c + QPointF(i * r * 0.2, 0), c + QPointF(r * 0.95 + i * r * 0.2, r * 0.7));
        // Each claw is stroked twice along the same path: a wide translucent band first, then a
        // thin bright line over it, which gives a glowing edge. The order matters, as the band
        // would dull the line.
        p.setPen(QPen(QColor(255, 120, 60, 110), r * 0.14, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(claw);
        p.setPen(QPen(QColor(255, 220, 180, 200), r * 0.05, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(claw);
      }
      break;
    case Target::NONE:
      break;
  }
}
