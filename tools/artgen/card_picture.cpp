/*
 * Paints one card into a fixed-size image and encodes that image to bytes. A card that is not a
 * monster is handed to SpellEmblem, while a monster is built here in layers: backdrop, effects
 * behind it, floor, the creature, then gems, motes and vignette. The creature is first drawn on a
 * transparent image of its own, because its glow, rim and shading are made from that shape. One
 * Rng seeded from the card runs through the steps in turn, so adding, dropping or moving a draw
 * changes what is drawn from it afterwards.
 */
#include "tools/artgen/card_picture.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "cards/card_data.h"
#include "engine/base/rng.h"
#include "engine/base/text_hash.h"
#include "tools/artgen/art_backdrop.h"
#include "tools/artgen/art_palette.h"
#include "tools/artgen/art_pen.h"
#include "tools/artgen/body_plan.h"
#include "tools/artgen/spell_emblem.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// Eye colours a creature may draw, by how it reads against dark and light bodies.
const std::array<QRgb, 6> EYES = {0xffd040, 0xff4030, 0x60f0ff, 0xa0ff60, 0xff70f0, 0xffffff};

// Angles are in degrees and, as y grows downwards, turn clockwise on screen: -90 points straight
// up, so polar(c, 10, -90) is c + (0, -10).
QPointF polar(QPointF c, double r, double deg) {
  return c + QPointF(std::cos(deg * PI / 180.0), std::sin(deg * PI / 180.0)) * r;
}

// Behind the creature: what its level and frame add.
void behind(QPainter& p, const CardData& card, const Palette& pal, QPointF centre, double s,
            int ornament, Rng& rng) {
  ArtPen pen(p);
  if (card.frame == Frame::FUSION) {
    // A vortex of violet arms.
    const QColor v = ArtPalette::fusion();
    for (int arm = 0; arm < 5; ++arm) {
      std::vector<QPointF> pts;
      std::vector<double> w;
      for (int k = 0; k <= 24; ++k) {
        // Each arm winds inwards: over k = 0..24 the radius falls from 230 to 26 while the angle
        // advances 264 degrees, and the width tapers from 30 to 6.
        pts.push_back(polar(centre, 230 - k * 8.5, arm * 72 + k * 11));
        w.push_back(30 - k);
      }
      QPainterPath path = ArtPen::tube_path(pts, w);
      p.setPen(Qt::NoPen);
      p.setBrush(ArtPalette::alpha(arm % 2 ? v.lighter(150) : v, 120));
      p.drawPath(path);
    }
    pen.glow(centre, 150, ArtPalette::alpha(v.lighter(160), 170));
  }
  if (card.frame == Frame::RITUAL) {
    // Pillars of blue light and a rune circle on the ground.
    const QColor b = ArtPalette::ritual();
    for (int i = 0; i < 4; ++i) {
      const double x = 40 + i * 133 + rng.real_range(-10, 10);
      QLinearGradient g(x, 0, x + 30, 0);
      g.setColorAt(0, ArtPalette::alpha(b.lighter(170), 0));
      g.setColorAt(0.5, ArtPalette::alpha(b.lighter(170), 120));
      g.setColorAt(1, ArtPalette::alpha(b.lighter(170), 0));
      p.fillRect(QRectF(x, 0, 30, 392), g);
    }
  }
  if (ornament >= 2) {
    // Rays from behind the creature.
    const int rays = 8 + ornament * 4;
    for (int i = 0; i < rays; ++i) {
      const double a = i * 360.0 / rays + rng.real_range(-4, 4);
      QPainterPath ray;
      ray.moveTo(centre);
      ray.lineTo(polar(centre, 420, a - 3));
      ray.lineTo(polar(centre, 420, a + 3));
      ray.closeSubpath();
      QRadialGradient g(centre, 330);
      g.setColorAt(0, ArtPalette::alpha(pal.light, 120));
      g.setColorAt(1, ArtPalette::alpha(pal.light, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(g);
      p.drawPath(ray);
    }
  }
  if (ornament >= 1)
    pen.glow(centre, 150 * s + 40, ArtPalette::alpha(pal.light, 110 + ornament * 25));
  if (ornament >= 3 || card.frame == Frame::RITUAL) {
    // A halo ring with its runes.
    const QColor ring =
        card.frame == Frame::RITUAL ? ArtPalette::ritual().lighter(170) : ArtPalette::gold();
    const double r = 170 * s;
    p.setPen(QPen(ArtPalette::alpha(ring, 200), 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, r, r);
    p.setPen(QPen(ArtPalette::alpha(ring, 140), 2));
    p.drawEllipse(centre, r - 12, r - 12);
    for (int i = 0; i < 24; ++i) {
      const QPointF q = polar(centre, r - 6, i * 15);
      p.drawLine(q, polar(q, 6, i * 15 + 90 * (i % 3)));
    }
  }
}

// The floor under the creature: a contact shadow and, from the second ornament step (and
// for rituals), a circle of light.
void floor(QPainter& p, const CardData& card, const Palette& pal, QPointF feet, double s,
           int ornament) {
  ArtPen pen(p);
  if (ornament >= 2 || card.frame == Frame::RITUAL) {
    const QColor c = card.frame == Frame::RITUAL ? ArtPalette::ritual().lighter(150) : pal.light;
    p.setPen(QPen(ArtPalette::alpha(c, 200), 3));
    p.setBrush(ArtPalette::alpha(c, 50));
    p.drawEllipse(feet, 190 * s, 34 * s);
    p.setPen(QPen(ArtPalette::alpha(c, 140), 1.5));
    p.drawEllipse(feet, 160 * s, 26 * s);
  }
  QRadialGradient g(feet, 150 * s);
  g.setColorAt(0, QColor(0, 0, 0, 150));
  g.setColorAt(1, QColor(0, 0, 0, 0));
  // The shadow is drawn as a circle and squashed to a fifth of its height about the feet, so its
  // gradient flattens with it; at s = 1 the radii become 150 and 30. restore() drops the squash
  // for later painting.
  p.save();
  p.translate(feet);
  p.scale(1.0, 0.2);
  p.translate(-feet);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(feet, 150 * s, 150 * s);
  p.restore();
}

// Gems circling the highest levels.
void gems(QPainter& p, QPointF centre, double s, int level, Rng& rng, const QColor& colour) {
  // Returning before the first draw leaves the Rng untouched below level 9, and the motes are
  // drawn from it next. Level 9 gets 3 gems and level 12 gets 6, spaced evenly from a random
  // start.
  if (level < 9) return;
  ArtPen pen(p);
  const int n = level - 6;
  const double turn = rng.real_range(0, 360);
  for (int i = 0; i < n; ++i) {
    const QPointF q = polar(centre, 175 * s, turn + i * 360.0 / n);
    pen.glow(q, 16, ArtPalette::alpha(colour, 200));
    pen.body(ArtPen::poly(
                 {q + QPointF(0, -10), q + QPointF(7, 0), q + QPointF(0, 10), q + QPointF(-7, 0)}),
             colour, 1.5);
  }
}

}  // namespace

uint64_t CardPicture::seed_of(const CardData& card) {
  // The id's hash is moved up 32 bits and the name's hash is mixed in, so a change to either one
  // gives the card new draws.
  return (static_cast<uint64_t>(TextHash::of(card.id)) << 32) ^ TextHash::of(card.name_raw);
}

double CardPicture::scale_for(int level) {
  // Levels outside 0..12 are clamped, so the factor stays between 0.72 and 1.104; level 7 gives
  // 0.944.
  return 0.72 + 0.032 * std::clamp(level, 0, 12);
}

int CardPicture::ornament_for(int level) {
  if (level <= 3) return 0;
  if (level <= 5) return 1;
  if (level <= 7) return 2;
  return 3;
}

void CardPicture::monster(QImage& img, const CardData& card) {
  Rng rng(seed_of(card));
  const Palette& pal = ArtPalette::of(card.attribute);
  const Skin& skin = ArtPalette::skin(card.race);
  const int ornament = ornament_for(card.level);
  const double s = scale_for(card.level);
  const bool flip = rng.chance(0.35);
  // The feet move down in step with the size, from 334 at level 0 to 356 at level 12, so a larger
  // creature also stands further forward.
  const double feet_y = 334 + 22 * (s - scale_for(0)) / (scale_for(12) - scale_for(0));
  const QPointF feet(240 + rng.real_range(-22, 22), feet_y);
  const QPointF centre(feet.x(), feet_y - 140 * s);

  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  ArtBackdrop::draw(p, card.attribute, pal, rng);
  behind(p, card, pal, centre, s, ornament, rng);
  floor(p, card, pal, feet, s, ornament);

  // The creature on a layer of its own, so its glow and shadow follow its shape.
  Rng looks(rng.next_u64());
  Look look;
  // The creature has its own stream, seeded by a single draw from rng. A body plan may then draw
  // as often as it likes without shifting the gems and motes that follow.
  look.rng = &looks;
  const double hue = looks.real_range(-28, 28), value = looks.real_range(0.82, 1.15);
  const double tilt = looks.real_range(-5, 5);
  look.body = ArtPalette::turn(ArtPalette::mix(skin.body, pal.tint, 0.38), hue, value);
  look.belly = ArtPalette::turn(ArtPalette::mix(skin.belly, pal.tint, 0.18), hue * 0.5);
  look.accent =
      ArtPalette::turn(ArtPalette::mix(skin.accent, pal.light, 0.3), looks.real_range(-40, 40));
  look.eye = QColor(EYES[looks.below(static_cast<uint32_t>(EYES.size()))]);
  look.metal = ornament >= 2 ? ArtPalette::gold() : QColor(0xc8ccd8);
  look.ornament = ornament;
  QImage layer(img.size(), QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter lp(&layer);
    lp.setRenderHint(QPainter::Antialiasing);
    // Read the transforms from last to first: the figure is scaled and perhaps mirrored about its
    // own origin, set at centre, then tilted about the feet so that they stay planted. The point
    // (0, 140) of the body plan's space lands exactly on feet, because centre lies 140 * s above
    // it.
    lp.translate(feet);
    lp.rotate(tilt);
    lp.translate(centre - feet);
    lp.scale(flip ? -s : s, s);
    ArtPen pen(lp);
    BodyPlan::of(card.race)(pen, look);
  }
  const QColor halo = card.frame == Frame::FUSION   ? ArtPalette::fusion().lighter(150)
                      : card.frame == Frame::RITUAL ? ArtPalette::ritual().lighter(160)
                                                    : pal.light;
  // A wide glow and a tight rim of the scene's light lift the silhouette off any backdrop.
  p.drawImage(0, 0, ArtPen::soft_shape(layer, ArtPalette::alpha(halo, 160 + ornament * 25), 8));
  p.drawImage(0, 0, ArtPen::soft_shape(layer, ArtPalette::alpha(halo.lighter(130), 200), 3));
  p.drawImage(0, 0, layer);
  // Light from the upper left over the creature, then a shade towards its feet.
  {
    QImage light(img.size(), QImage::Format_ARGB32_Premultiplied);
    light.fill(Qt::transparent);
    QPainter lp(&light);
    lp.drawImage(0, 0, layer);
    // SourceAtop keeps the alpha already in the image, so the gradient colours the creature's
    // shape alone; in the default mode fillRect would spread it over the whole scene.
    lp.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    QLinearGradient g(centre + QPointF(-150 * s, -150 * s), centre + QPointF(120 * s, 150 * s));
    g.setColorAt(0, ArtPalette::alpha(pal.light, 70));
    g.setColorAt(0.5, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, 90));
    lp.fillRect(light.rect(), g);
    lp.end();
    p.drawImage(0, 0, light);
  }
  gems(p, centre, s, card.level, rng,
       card.frame == Frame::FUSION ? ArtPalette::fusion().lighter(140) : pal.light);
  ArtBackdrop::motes(p, card.attribute, pal, rng, 14 + ornament * 6);
  ArtBackdrop::vignette(p);
}

QImage CardPicture::picture(const CardData& card) {
  QImage img(W, H, QImage::Format_RGB32);
  img.fill(Qt::black);
  if (card.is_monster()) {
    monster(img, card);
  } else {
    Rng rng(seed_of(card));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    SpellEmblem::draw(p, card, rng);
  }
  return img;
}

std::string CardPicture::encode(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return "";
  QImageWriter writer(&buffer, EXT);
  writer.setQuality(QUALITY);
  if (!writer.write(picture)) return "";
  // The length is passed because encoded bytes may contain zeros, at which a plain C string would
  // stop.
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}
