/*
 * Composes the picture of a spell or trap from a background, trimming, a seal and an icon, painted
 * back to front. draw() picks the colours and the motif, then takes one of two paths: a field card
 * gets a landscape with a small, high seal and returns early, and the others get a patterned room
 * with a large seal. Later shapes cover earlier ones, so the trimming must be painted before the
 * seal and the icon after it. The helpers share the caller's painter and Rng, so the order of
 * calls fixes both the layering and the random choices.
 */
#include "tools/artgen/spell_emblem.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "cards/card_data.h"
#include "tools/artgen/art_backdrop.h"
#include "tools/artgen/art_palette.h"
#include "tools/artgen/art_pen.h"
#include "tools/artgen/spell_icon.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// With {0, 0} as the centre the result is a bare offset, which the code below adds or subtracts as
// a direction. Angles run clockwise on screen, since y grows downwards.
QPointF polar(QPointF c, double r, double deg) {
  return c + QPointF(std::cos(deg * PI / 180.0), std::sin(deg * PI / 180.0)) * r;
}

// The colour each motif lends the picture.
const std::array<std::pair<Motif, QRgb>, 18> MOTIF_COLOURS = {{
    {Motif::NEGATE, 0xe8f0ff},
    {Motif::RITUAL, 0x5a9aff},
    {Motif::FUSION, 0xc080ff},
    {Motif::CHANCE, 0xf0d060},
    {Motif::CONTROL, 0xd070ff},
    {Motif::GUARD, 0x80c0ff},
    {Motif::DESTROY, 0xff5030},
    {Motif::DAMAGE, 0xff8020},
    {Motif::HEAL, 0x70f0a0},
    {Motif::REVIVE, 0xfff0a0},
    {Motif::DRAW, 0x80e0ff},
    {Motif::SEARCH, 0x60d0ff},
    {Motif::POWER, 0xffc040},
    {Motif::BIND, 0xa0a8b8},
    {Motif::DISCARD, 0xb0a0d0},
    {Motif::CONCEAL, 0x9080c0},
    {Motif::VOID, 0x9050e0},
    {Motif::ARCANE, 0xa0f0e0},
}};

// Words of a field spell's text that name its land.
const std::array<std::pair<std::string_view, Attribute>, 12> LAND_WORDS = {{
    {"fire", Attribute::FIRE},
    {"pyro", Attribute::FIRE},
    {"water", Attribute::WATER},
    {"aqua", Attribute::WATER},
    {"fish", Attribute::WATER},
    {"light", Attribute::LIGHT},
    {"fairy", Attribute::LIGHT},
    {"dark", Attribute::DARK},
    {"fiend", Attribute::DARK},
    {"earth", Attribute::EARTH},
    {"plant", Attribute::EARTH},
    {"wind", Attribute::WIND},
}};

QColor motif_colour(Motif m) {
  for (const auto& [key, rgb] : MOTIF_COLOURS)
    if (key == m) return QColor(rgb);
  return QColor(0xa0f0e0);
}

}  // namespace

Attribute SpellEmblem::field_land(const CardData& card) {
  // The space keeps a land word from forming across the join of the two texts.
  std::string text = card.text_en + " " + card.effect_id;
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The word found earliest in the text wins, whatever its place in the table: "dark fire" has
  // dark at 0 and fire at 5, so the land is DARK. npos is the largest size_t, so the first hit
  // always replaces it. Matches inside longer words count too.
  size_t best = std::string::npos;
  Attribute land = Attribute::NONE;
  for (const auto& [word, a] : LAND_WORDS)
    if (const size_t at = text.find(word); at != std::string::npos && at < best) {
      best = at;
      land = a;
    }
  return land;
}

void SpellEmblem::seal(ArtPen& pen, bool trap, QPointF c, double r, const QColor& colour,
                       Rng& rng) {
  QPainter& p = pen.painter();
  pen.glow(c, r * 1.7, ArtPalette::alpha(colour, 150));
  QPainterPath outer;
  if (trap) {
    // A ring of teeth: the trap's jaw.
    const int teeth = 12 + static_cast<int>(rng.below(5));
    outer.moveTo(polar(c, r, -90));
    for (int i = 0; i < teeth * 2; ++i)
      outer.lineTo(polar(c, (i % 2) ? r * 1.18 : r * 0.98, -90 + (i + 1) * 180.0 / teeth));
    outer.closeSubpath();
  } else {
    outer.addEllipse(c, r, r);
  }
  pen.body(outer, colour.darker(160), 3);
  QPainterPath inner;
  // The inner disc leaves a rim from 0.86 r to r, and the runes sit at 0.93 r, its middle.
  inner.addEllipse(c, r * 0.86, r * 0.86);
  p.setPen(QPen(ArtPalette::alpha(colour.lighter(150), 220), 3));
  p.setBrush(ArtPalette::alpha(colour.darker(260), 230));
  p.drawPath(inner);
  // Runes: small marks of our own round the rim, from the card's draws.
  const int runes = 16;
  p.setPen(QPen(ArtPalette::alpha(colour.lighter(170), 230), 2, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < runes; ++i) {
    const double a = i * 360.0 / runes;
    const QPointF m = polar(c, r * 0.93, a);
    const int k = static_cast<int>(rng.below(4));
    const QPointF t = polar({0, 0}, r * 0.04, a + 90), u = polar({0, 0}, r * 0.04, a);
    if (k == 0) p.drawLine(m - t, m + t);
    if (k == 1) p.drawEllipse(m, r * 0.025, r * 0.025);
    if (k == 2) {
      p.drawLine(m - t, m + u);
      p.drawLine(m + u, m + t);
    }
    if (k == 3) {
      p.drawLine(m - t - u, m + t + u);
      p.drawLine(m - u, m + u * 0.2);
    }
  }
  if (!trap) {
    // A faint star behind the icon.
    QPainterPath star;
    // Ten points 36 degrees apart, alternating between 0.8 r and 0.36 r from the top, give five
    // tips that stay inside the inner disc.
    for (int i = 0; i < 10; ++i) {
      const QPointF q = polar(c, (i % 2) ? r * 0.36 : r * 0.8, -90 + i * 36);
      if (i == 0)
        star.moveTo(q);
      else
        star.lineTo(q);
    }
    star.closeSubpath();
    p.setPen(QPen(ArtPalette::alpha(colour.lighter(140), 90), 2));
    p.setBrush(ArtPalette::alpha(colour, 40));
    p.drawPath(star);
  }
}

void SpellEmblem::sub_type(ArtPen& pen, SpellTrapType t, QPointF c, double r, const QColor& colour,
                           Rng& rng) {
  QPainter& p = pen.painter();
  const QColor gold = ArtPalette::gold();
  // QUICK_PLAY is the one case that draws from rng, so the others leave the stream as they found
  // it for the seal.
  switch (t) {
    case SpellTrapType::CONTINUOUS:
      // Two rings orbiting the seal without end.
      for (int i = 0; i < 2; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i ? 24 : -24);
        p.setBrush(Qt::NoBrush);
        // Each ring is stroked twice, wide and faint and then narrow and bright, for a glow. The
        // seal painted later hides the part that crosses it.
        p.setPen(QPen(ArtPalette::alpha(gold, 90), 18));
        p.drawEllipse(QPointF(0, 0), r * 1.45, r * 0.42);
        p.setPen(QPen(ArtPalette::alpha(gold.lighter(130), 240), 7));
        p.drawEllipse(QPointF(0, 0), r * 1.45, r * 0.42);
        p.restore();
      }
      pen.sparkle(polar(c, r * 1.38, -12), 12, gold.lighter(150));
      pen.sparkle(polar(c, r * 1.38, 168), 12, gold.lighter(150));
      break;
    case SpellTrapType::EQUIP: {
      // A blade and a shield crossed behind the seal.
      const QPointF a = polar(c, r * 1.6, -135), b = polar(c, r * 1.5, 45);
      const QPointF n = polar({0, 0}, 16, -45);
      pen.glow(a, 40, ArtPalette::alpha(QColor(0xffffff), 120));
      const QPointF shoulder = a + (b - a) * 0.14;
      pen.body(ArtPen::poly({a, shoulder + n, b + n, b - n, shoulder - n}), QColor(0xd8dce8), 2.5);
      pen.limb(b, b + polar({0, 0}, 40, 45), 12, 12, QColor(0x6a4a2a));
      pen.limb(b + polar({0, 0}, 40, -45), b - polar({0, 0}, 40, -45), 14, 14, gold);
      QPainterPath sh;
      const QPointF s = polar(c, r * 1.12, -40);
      sh.moveTo(s + QPointF(-48, -50));
      sh.lineTo(s + QPointF(48, -50));
      sh.quadTo(s + QPointF(48, 34), s + QPointF(0, 64));
      sh.quadTo(s + QPointF(-48, 34), s + QPointF(-48, -50));
      pen.body(sh, gold.darker(110));
      break;
    }
    case SpellTrapType::QUICK_PLAY:
      // Lightning bursting from the rim.
      for (int i = 0; i < 6; ++i) {
        const double a = -165 + i * 60 + rng.real_range(-8, 8);
        QPainterPath bolt;
        QPointF q = polar(c, r * 0.95, a);
        bolt.moveTo(q);
        for (int k = 0; k < 4; ++k) {
          // The steps lean 40 degrees to either side in turn, so their sideways parts cancel out:
          // with r = 118 a bolt runs from about 112 to 184 from the centre.
          q = polar(q, r * 0.2, a + ((k % 2) ? 40 : -40));
          bolt.lineTo(q);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ArtPalette::alpha(QColor(0xfff080), 120), 18, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.drawPath(bolt);
        p.setPen(QPen(QColor(0xfffce0), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(bolt);
      }
      break;
    case SpellTrapType::RITUAL: {
      // A circle on the ground ringed with candle flames.
      p.setPen(QPen(ArtPalette::alpha(ArtPalette::ritual().lighter(160), 230), 4));
      p.setBrush(ArtPalette::alpha(ArtPalette::ritual(), 60));
      const QPointF g(c.x(), c.y() + r * 1.2);
      p.drawEllipse(g, r * 1.7, r * 0.36);
      for (int i = 0; i < 7; ++i) {
        // The two radii differ, so polar() cannot place these points; the ellipse drawn above is
        // written out again in radians, which stands each candle on its line.
        const QPointF f =
            g + QPointF(std::cos(i * 2 * PI / 7) * r * 1.7, std::sin(i * 2 * PI / 7) * r * 0.36);
        // Candles: a wax stem, its glow and a tall flame.
        pen.body(ArtPen::poly({f + QPointF(-10, 0), f + QPointF(-10, -34), f + QPointF(10, -34),
                               f + QPointF(10, 0)}),
                 QColor(0xf0e8d0), 1.5);
        pen.glow(f + QPointF(0, -46), 28, QColor(255, 200, 90, 220));
        pen.body(ArtPen::poly({f + QPointF(-7, -36), f + QPointF(0, -62), f + QPointF(7, -36)}),
                 QColor(0xffd060), 1);
      }
      break;
    }
    case SpellTrapType::COUNTER:
      // Two arrows turning back on themselves.
      for (int i = 0; i < 2; ++i) {
        const double a0 = i * 180 - 60;
        p.setPen(QPen(ArtPalette::alpha(QColor(0xfff0f0), 90), 22, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        // drawArc counts sixteenths of a degree with positive angles anticlockwise, the reverse of
        // polar(), hence the minus signs. For i = 0 the arc runs from -60 to 60 in polar() terms,
        // for i = 1 from 120 to 240.
        p.drawArc(QRectF(c.x() - r * 1.32, c.y() - r * 1.32, r * 2.64, r * 2.64),
                  static_cast<int>(-a0 * 16), static_cast<int>(-120 * 16));
        p.setPen(QPen(ArtPalette::alpha(QColor(0xfff0f0), 240), 10, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        const QRectF box(c.x() - r * 1.32, c.y() - r * 1.32, r * 2.64, r * 2.64);
        p.drawArc(box, static_cast<int>(-a0 * 16), static_cast<int>(-120 * 16));
        const QPointF tip = polar(c, r * 1.32, a0 + 128), back = polar(c, r * 1.32, a0 + 112);
        const QPointF n = polar({0, 0}, 24, a0 + 112 + 90);
        pen.body(ArtPen::poly({tip, back + n, back - n}), QColor(0xfff0f0), 2);
      }
      break;
    // NORMAL has no trimming, and draw() returns for a FIELD card before it gets here.
    case SpellTrapType::FIELD:
    case SpellTrapType::NORMAL:
      break;
  }
  (void)colour;
}

int SpellEmblem::count_of(const CardData& card) {
  // text_en is preferred, and text serves when it is empty.
  const std::string& t = card.text_en.empty() ? card.text : card.text_en;
  for (size_t i = 0; i < t.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) continue;
    size_t j = i;
    while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) ++j;
    // A run of digits is judged as a whole: in "Pay 1000 and draw 2", 1000 is out of range and
    // skipped entirely instead of being read as 1, and the result is 2. Cutting at 6 digits keeps
    // atoi within int.
    const int n = std::atoi(t.substr(i, std::min<size_t>(j - i, 6)).c_str());
    if (n >= 1 && n <= 5) return n;
    i = j;
  }
  return 1;
}

void SpellEmblem::room(QPainter& p, QPointF c, const QColor& frame, const QColor& mc, Rng& rng) {
  const QColor wash = ArtPalette::mix(frame, mc, rng.real_range(0.15, 0.5));
  // The corners of the window lie at most about 321 from c as draw() places it, so a gradient of
  // radius 340 reaches across all of it.
  QRadialGradient g(c, 340);
  g.setColorAt(0, wash.darker(115));
  g.setColorAt(0.5, wash.darker(260));
  g.setColorAt(1, frame.darker(560));
  p.fillRect(QRectF(0, 0, 480, 392), g);
  const int pattern = static_cast<int>(rng.below(4));
  const double turn = rng.real_range(0, 360);
  // Patterns 1 to 3 rely on this: their rings, hexagons and spirals would otherwise be filled with
  // whatever brush was set before.
  p.setBrush(Qt::NoBrush);
  if (pattern == 0) {
    // Rays from the seal.
    const int rays = 10 + static_cast<int>(rng.below(8));
    for (int i = 0; i < rays; ++i) {
      const double a = turn + i * 360.0 / rays;
      QPainterPath ray;
      ray.moveTo(c);
      ray.lineTo(polar(c, 600, a - 2.5));
      ray.lineTo(polar(c, 600, a + 2.5));
      ray.closeSubpath();
      QRadialGradient rg(c, 380);
      rg.setColorAt(0, ArtPalette::alpha(mc, 100));
      rg.setColorAt(1, ArtPalette::alpha(mc, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(rg);
      p.drawPath(ray);
    }
  } else if (pattern == 1) {
    // Rings of marks turning about the seal.
    for (int k = 0; k < 4; ++k) {
      // The rings start at 150, just outside the widest seal: 124 * 1.18 is about 146.
      const double rr = 150 + k * 45;
      p.setPen(QPen(ArtPalette::alpha(mc, 70 - k * 12), 2));
      p.drawEllipse(c, rr, rr);
      const int marks = 18 + k * 6;
      for (int i = 0; i < marks; ++i) {
        const QPointF q = polar(c, rr, turn + i * 360.0 / marks);
        p.drawLine(polar(q, 6, turn + i * 360.0 / marks), polar(q, -6, turn + i * 360.0 / marks));
      }
    }
  } else if (pattern == 2) {
    // A lattice of hexagons fading out from the middle.
    const double side = 26;
    for (int row = -1; row < 12; ++row)
      for (int col = -1; col < 14; ++col) {
        // Columns are 39 apart, rows about 45, and odd columns sit half a row lower. For col = -1
        // the remainder is -1, which shifts that column up half a row instead; that is the same
        // lattice, one full row off.
        const QPointF q(col * side * 1.5, row * side * 1.732 + (col % 2) * side * 0.866);
        const double d = std::hypot(q.x() - c.x(), q.y() - c.y());
        // Opacity falls by 0.3 per unit: it is 60 at a distance of 100 and reaches nothing just
        // before 300, from where the hexagons are skipped.
        const int a = static_cast<int>(std::max(0.0, 90 - d * 0.3));
        if (a <= 0) continue;
        p.setPen(QPen(ArtPalette::alpha(mc, a), 1.5));
        std::vector<QPointF> hex;
        for (int i = 0; i < 6; ++i) hex.push_back(polar(q, side * 0.9, i * 60));
        p.drawPath(ArtPen::poly(hex));
      }
  } else {
    // Spiral arms of light.
    for (int arm = 0; arm < 3; ++arm) {
      QPainterPath s;
      // Each arm makes one full turn, 40 steps of 9 degrees, while its radius grows from 40 to
      // 320.
      for (int k = 0; k <= 40; ++k) {
        const QPointF q = polar(c, 40 + k * 7, turn + arm * 120 + k * 9);
        if (k == 0)
          s.moveTo(q);
        else
          s.lineTo(q);
      }
      p.setPen(QPen(ArtPalette::alpha(mc, 80), 10, Qt::SolidLine, Qt::RoundCap));
      p.drawPath(s);
      p.setPen(QPen(ArtPalette::alpha(mc.lighter(140), 120), 2.5, Qt::SolidLine, Qt::RoundCap));
      p.drawPath(s);
    }
  }
}

void SpellEmblem::draw(QPainter& p, const CardData& card, Rng& rng) {
  ArtPen pen(p);
  const bool trap = card.is_trap();
  const Motif motif = SpellMotif::of(card);
  const QColor frame = trap ? ArtPalette::trap() : ArtPalette::spell();
  const QColor mc = ArtPalette::turn(motif_colour(motif), rng.real_range(-10, 10));
  const bool field = card.spell_trap_type == SpellTrapType::FIELD;
  const QPointF c(240 + rng.real_range(-14, 14), field ? 140 : 196);
  if (field) {
    // A field spell shows the land it rules, its seal small in the sky.
    const Attribute land = field_land(card);
    ArtBackdrop::draw(p, land, ArtPalette::of(land), rng);
    // A standing stone on the ground below the seal marks the field as a place.
    const QColor stone = ArtPalette::mix(ArtPalette::of(land).far, QColor(0x8a8a90), 0.5);
    const double sx = c.x() + rng.real_range(-20, 20);
    pen.glow(QPointF(sx, 300), 110, ArtPalette::alpha(frame.lighter(150), 130));
    pen.body(
        ArtPen::poly({{sx - 34, 352}, {sx - 22, 236}, {sx, 212}, {sx + 22, 236}, {sx + 34, 352}}),
        stone);
    QPainter& sp = pen.painter();
    sp.setPen(QPen(ArtPalette::alpha(frame.lighter(170), 230), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
      const double y = 250 + i * 24;
      sp.drawLine(QPointF(sx - 8, y), QPointF(sx + 8, y + (i % 2 ? 6 : -6)));
    }
    ArtBackdrop::motes(p, land, ArtPalette::of(land), rng, 30);
    // The seal reaches down to 140 + 78 = 218 and so covers the tip of the stone at 212.
    seal(pen, trap, c, 78, frame.lighter(120), rng);
    SpellIcon::draw(pen, motif, c, 56, mc, count_of(card), rng);
    ArtBackdrop::vignette(p);
    return;
  }
  // An arcane room: a wash of the frame colour and the motif's light in one of four patterns.
  Palette pal{frame.darker(420),
              ArtPalette::mix(frame.darker(200), mc.darker(200), 0.4),
              frame.darker(300),
              frame.darker(380),
              mc,
              mc.lighter(130),
              frame};
  room(p, c, frame, mc, rng);
  ArtBackdrop::motes(p, Attribute::NONE, pal, rng, 26);
  const double r = 118 + rng.real_range(-6, 6);
  // Painted before the seal, which hides the inner ends of the trimming.
  sub_type(pen, card.spell_trap_type, c, r, frame, rng);
  seal(pen, trap, c, r, frame.lighter(110), rng);
  p.save();
  // Moving c to the origin and back makes the tilt turn about the seal's centre. The target and
  // the icon alone are tilted; restore() lets the vignette fall straight on the window.
  p.translate(c);
  p.rotate(rng.real_range(-10, 10));
  p.translate(-c);
  // What the card acts on: under the sign that stops it, or beside what strikes it.
  const Target target = SpellMotif::target_of(card);
  // For these two motifs the target stands apart at the lower left, beneath the icon where they
  // overlap; with r = 118 it is about 73 left of c and 54 below. NEGATE passes its target to the
  // icon instead, and other motifs leave it out.
  if (motif == Motif::DESTROY || motif == Motif::GUARD)
    SpellIcon::target(pen, target, c + QPointF(-r * 0.62, r * 0.46), r * 0.5, rng);
  SpellIcon::draw(pen, motif, c, r * 0.78, mc, count_of(card), rng,
                  motif == Motif::NEGATE ? target : Target::NONE);
  p.restore();
  ArtBackdrop::vignette(p);
}
