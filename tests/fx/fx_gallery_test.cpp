/*
 * Renders contact sheets of the effects and stickers and saves them as PNG files. The three effect
 * tests share one pattern: lay out a grid of captioned cells, fire an effect in each, advance some
 * frames so that it is caught in motion, then grab the stage. The sticker sheet skips the stage
 * and paints straight into an image. The checks cover little more than that the files are written,
 * so a wrong-looking effect can pass here.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "engine/base/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "fx_test_kit.h"
#include "fx/emojis.h"
#include "fx/fx_effects.h"
#include "fx/fx_styles.h"

namespace {

// Pictures for a person to look at: every particle kind, every style's four signatures,
// the composite effects, and the 42 stickers with `empty` and an unknown id at three sizes.
class FxGallery : public FxTest {
 protected:
  // The folder comes from the environment variable, with the fixture's own user directory handed
  // in as the fallback.
  std::string out(const std::string& name) {
    return Files::join(Files::env("ORVANDE_BUILD_DIR", _user.path().toStdString()), name);
  }
  // Parents the background to whatever root is at the time of the call, so a test that switches
  // screens must do so first. The z of -1 keeps it behind the cells.
  void backdrop() {
    auto* bg = new ColorRect(Color(0.05f, 0.04f, 0.11f), root);
    bg->set_anchors_preset(Control::Preset::FullRect);
    bg->set_z(-1);
  }
  void caption(const std::string& text, QPointF at) {
    auto* l = new Label(text, root);
    l->set_font_size_override(15);
    l->set_position(at);
    l->set_z(95);
  }
  // One seeded layer filling a cell.
  DuelFX* cell_layer(const QRectF& r, const std::string& style, Color tint) {
    // The layer sits inside a holder placed at the cell, so effect positions are local to the
    // cell: callers pass (cw / 2, ...) without adding r.topLeft(). The fixed seed makes the random
    // parts repeatable from run to run.
    auto* holder = new Control(root);
    holder->set_rect(r);
    holder->set_mouse_filter(Control::MouseFilter::Ignore);
    auto* layer = new DuelFX(holder);
    layer->seed(77);
    layer->style = style;
    layer->tint = tint;
    layer->everywhere = true;
    return layer;
  }
};

// Styles are looked up with at(), which throws on a missing key, so a style added to
// FxStyles::STYLES() needs a row here too. Rainbow has a transparent tint, meaning none, and so
// keeps its own hues.
const std::map<std::string, Color>& style_tints() {
  static const std::map<std::string, Color> m = {
      {"fire", Color::hex(0xff7a2a)},   {"ice", Color::hex(0x7fd8ff)},
      {"storm", Color::hex(0xb08aff)},  {"nature", Color::hex(0x7fe08a)},
      {"gold", Color::hex(0xffd45a)},   {"rose", Color::hex(0xff7ac8)},
      {"void", Color::hex(0x5a3aff)},   {"galaxy", Color::hex(0x8a6bff)},
      {"rainbow", Color::transparent()}};
  return m;
}

TEST_F(FxGallery, EveryParticleKind) {
  backdrop();
  // Six columns by four rows give 24 cells, one for each kind handled in the switch. Index 8 lands
  // in column 2, row 1; an index of 24 would start a fifth row below the stage.
  const double cw = Stage::WIDTH / 6.0, ch = Stage::HEIGHT / 4.0;
  for (int i = 0; i < FxParticle::KINDS; ++i) {
    const QPointF c((i % 6 + 0.5) * cw, (i / 6 + 0.55) * ch);
    caption(std::string(FxParticle::name(static_cast<FxKind>(i))),
            QPointF((i % 6) * cw + 8, (i / 6) * ch + 6));
    const Color col = Color::hex(0x6fc8ff);
    switch (static_cast<FxKind>(i)) {
      case FxKind::Spark:
        fx->burst(c, col, 24, 200, 3, 0.8);
        break;
      case FxKind::Plus:
        fx->heal(c, Color::hex(0x7fe0a0), 10, 50);
        break;
      case FxKind::Confetti:
        fx->confetti(c + QPointF(0, 40), 30);
        break;
      case FxKind::Ember:
        // Kinds that are set up field by field, such as this one, are made with FxParticle::make
        // and passed to add(); the others go through the layer's own effect methods.
        for (int k = 0; k < 10; ++k) {
          FxParticle e = FxParticle::make(FxKind::Ember, c + QPointF(-40 + 8 * k, 20), col, 1.0);
          e.vel = QPointF(0, -80);
          e.size = 4;
          e.ph = k;
          fx->add(e);
        }
        break;
      case FxKind::Bubble:
        for (int k = 0; k < 6; ++k) {
          FxParticle b = FxParticle::make(FxKind::Bubble, c + QPointF(-50 + 20 * k, 10),
                                          Color::hex(0x8fd0ff), 1.0);
          b.vel = QPointF(0, -60);
          b.size = 5 + k;
          fx->add(b);
        }
        break;
      case FxKind::Flame:
        for (int k = 0; k < 3; ++k)
          fx->flame(c + QPointF(-30 + 30 * k, 30), 16, QPointF(0, -60), 0.9);
        break;
      case FxKind::Shard:
        fx->shatter(c, QSizeF(60, 80), Color::hex(0xc8a0ff), 10);
        break;
      case FxKind::Drop:
        // The sideways speeds run evenly from -150 to 150, and the negative y speed throws the
        // drops upward.
        for (int k = 0; k < 6; ++k)
          fx->drop(c, QPointF(-150 + 60 * k, -260), Color::hex(0x8fd0ff), 4, 0.9);
        break;
      case FxKind::Leaf:
        for (int k = 0; k < 6; ++k)
          fx->leaf(c + QPointF(-50 + 20 * k, 0), QPointF(-60 + 24 * k, -120));
        break;
      case FxKind::Streak:
        fx->streak(c + QPointF(-60, 0), 0, 80, 500, Color::hex(0x8be8b0), 0.6, 4);
        break;
      case FxKind::Orbit:
        fx->vortex(c, Color::hex(0xffd36b), 24, 1.2, 70);
        break;
      case FxKind::Ring:
        fx->ring(c, col, 10, 80, 0.6, 5);
        break;
      case FxKind::Disc:
        fx->disc(c, col, 70, 0.6);
        break;
      case FxKind::EllRing:
        fx->ell_ring(c, col, 8, 90, 0.35, 0.6, 5);
        break;
      case FxKind::Beam:
        fx->slash(c + QPointF(-80, 30), c + QPointF(80, -30), col, 8, 0.6);
        break;
      case FxKind::Column:
        fx->column(c + QPointF(0, 60), Color::hex(0x6fa8e8), 150, 30, 0.9);
        break;
      case FxKind::Cross:
        fx->cross(c, Color::hex(0xff5a4a), 46);
        break;
      case FxKind::Swirl: {
        FxParticle s = FxParticle::make(FxKind::Swirl, c, Color::hex(0x8be8b0), 0.8);
        s.ang = 0;
        s.spin = 4;
        s.r0 = 10;
        s.r1 = 90;
        s.size = 5;
        fx->add(s);
        break;
      }
      case FxKind::Ray:
        for (int k = 0; k < 12; ++k) {
          FxParticle r = FxParticle::make(FxKind::Ray, c, Color::hex(0xffe58a), 0.6);
          // Steps of a sixth of pi are 30 degrees, so the 12 rays go once round the circle; k = 3
          // points at 90 degrees.
          r.ang = k * 3.14159 / 6;
          r.r0 = 14;
          r.r1 = 80;
          r.size = 5;
          fx->add(r);
        }
        break;
      case FxKind::Void: {
        FxParticle v = FxParticle::make(FxKind::Void, c, Color::hex(0x9a5be0), 0.8);
        v.r1 = 70;
        fx->add(v);
        break;
      }
      case FxKind::Spike:
        for (int k = 0; k < 4; ++k) fx->spike(c + QPointF(-45 + 30 * k, 60), 60 + 10 * k, 12);
        break;
      case FxKind::Bolt:
        fx->bolt(c + QPointF(-70, -50), c + QPointF(70, 50));
        break;
      case FxKind::Flare:
        fx->flare(c, Color::hex(0xffe58a), 110, 0.6);
        break;
      case FxKind::Tendril:
        for (int k = 0; k < 3; ++k) fx->tendril(c + QPointF(-90, -40 + 40 * k), c + QPointF(60, 0));
        break;
      // Listing Count in place of a default label lets the compiler warn when a new kind has no
      // case here.
      case FxKind::Count:
        break;
    }
  }
  // At 60 frames a second this is 0.2 s, long enough for particles to spread and short enough for
  // over 100 to be alive.
  frames(12);
  EXPECT_GT(fx->count(), 100);
  EXPECT_EQ(stage->grab(out("fx_particle_kinds.png")), "");
}

TEST_F(FxGallery, EveryStyleSignature) {
  for (const std::string& trigger : FxStyles::TRIGGERS()) {
    // The helpers below attach to root, so replacing it first gives each trigger a page of its
    // own.
    root = screen("fx_" + trigger);
    backdrop();
    const double cw = Stage::WIDTH / 3.0, ch = Stage::HEIGHT / 3.0;
    int i = 0;
    std::vector<DuelFX*> layers;
    for (const std::string& style : FxStyles::STYLES()) {
      const QRectF r((i % 3) * cw, (i / 3) * ch, cw, ch);
      caption(style + " · " + trigger, r.topLeft() + QPointF(8, 6));
      DuelFX* layer = cell_layer(r, style, style_tints().at(style));
      layers.push_back(layer);
      ++i;
    }
    layout();
    // Firing starts once all the layers exist and are laid out, so the cells are equally old when
    // the picture is taken.
    for (DuelFX* layer : layers) {
      const QPointF c(cw / 2, ch * 0.55);
      const Color base = Color(0.9f, 0.9f, 1.0f);
      // A trigger whose name matches none of these lines would leave its page with captions and no
      // effects.
      if (trigger == "burst") layer->burst(c, base, 14);
      if (trigger == "ring") layer->ring(c, base, 10, 80);
      if (trigger == "slash") layer->slash(c + QPointF(-110, 40), c + QPointF(110, -40), base);
      if (trigger == "column") layer->column(c + QPointF(0, 75), base, 120, 24);
    }
    // Nine frames are 0.15 s, within even the 0.24 s life of the second bolt in storm's slash
    // signature.
    frames(9);
    EXPECT_EQ(stage->grab(out("fx_style_" + trigger + ".png")), "");
  }
}

TEST_F(FxGallery, AttributeAndSpellEffects) {
  backdrop();
  const std::vector<std::string> attrs = {"FIRE", "WATER", "WIND", "EARTH", "LIGHT", "DARK"};
  const double cw = Stage::WIDTH / 7.0, ch = Stage::HEIGHT / 2.0;
  std::vector<std::pair<DuelFX*, std::string>> cells;
  // Six attributes and eight spell kinds fill the 7 by 2 grid. Index 6 is the first spell, entry 0
  // of its list, and takes the last cell of the top row.
  for (size_t i = 0; i < attrs.size() + FxEffects::SPELL_KINDS().size(); ++i) {
    const QRectF r((i % 7) * cw, (i / 7) * ch, cw, ch);
    const std::string name =
        i < attrs.size() ? attrs[i] : FxEffects::SPELL_KINDS()[i - attrs.size()];
    caption(name, r.topLeft() + QPointF(8, 6));
    cells.emplace_back(cell_layer(r, "", Color::transparent()), name);
  }
  layout();
  for (auto& [layer, name] : cells) {
    const QPointF c(cw / 2, ch * 0.5);
    // One list feeds both calls, and the name decides: attributes are keys of ATTR_COLORS in
    // capitals, while the spell kinds are in lower case.
    if (DuelFX::ATTR_COLORS().count(name))
      layer->attr_effect(name, c, 1.0);
    else
      layer->spell_effect(name, c);
  }
  frames(10);
  EXPECT_EQ(stage->grab(out("fx_attr_spell.png")), "");
}

TEST_F(FxGallery, StickersAtThreeSizes) {
  // Copied, not referenced, because two extra ids are appended for the sheet.
  std::vector<std::string> ids = Emojis::IDS();
  ids.push_back("empty");
  ids.push_back("xyz");
  for (int size : {32, 76, 128}) {
    const int cols = 11, cell = size + 28, label = 16;
    // Rounds up so that a part-filled row still gets space: 44 ids give (44 + 10) / 11 = 4 rows,
    // and 45 would give 5.
    const int rows = static_cast<int>((ids.size() + cols - 1) / cols);
    QImage img(cols * cell, rows * (cell + label), QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(22, 18, 44));
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    Canvas c(p);
    Canvas::TextStyle style;
    style.font.setPixelSize(11);
    style.color = Color(0.8f, 0.78f, 0.95f);
    style.align = Qt::AlignHCenter | Qt::AlignTop;
    for (size_t i = 0; i < ids.size(); ++i) {
      const int x = static_cast<int>(i % cols) * cell,
                y = static_cast<int>(i / cols) * (cell + label);
      Emojis::draw(c, ids[i], QRectF(x + 14, y + 14, size, size), 0.5);
      // The sticker ends 14 above the cell's bottom and the label starts 4 above it, leaving a gap
      // of 10. The label then stops 4 short of the next row.
      c.text(QRectF(x, y + cell - 4, cell, label), ids[i], style);
    }
    // Painting has to be finished before the image is written out.
    p.end();
    EXPECT_TRUE(img.save(QString::fromStdString(out("stickers_" + std::to_string(size) + ".png"))));
  }
}

}  // namespace
