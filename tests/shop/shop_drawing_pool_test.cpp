// The shop's drawings redrawn every frame (the ceremony's rays and torn packs, the starter's
// light and magic circle) are drawn on a pool thread: each looks as drawn straight (within a
// level) at a window scale, the torn edge kept between frames follows a new cut, and the
// starter's disc picture, kept as the square the discs fill, looks as a picture of the whole
// control.
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/ui/canvas.h"
#include "engine/ui/pool_layer.h"
#include "shop/magic_circle.h"
#include "shop/pack_art.h"
#include "shop/rays.h"
#include "shop/starter_glow.h"
#include "tests/engine/ui/image_compare.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {
// The node drawn at (40, 30) at a window scale of 1.25 over a dark ground, on a pool thread or
// straight.
QImage draw(Node& n, bool straight) {
  QImage img(1400, 1000, QImage::Format_ARGB32_Premultiplied);
  img.fill(QColor(12, 10, 26));
  QPainter p(&img);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  p.scale(1.25, 1.25);
  p.translate(40, 30);
  PoolLayer::set_declined(straight);
  Canvas c(p, Color(0.95f, 0.9f, 1.0f));
  n.draw(c);
  PoolLayer::set_declined(false);
  p.end();
  return img;
}

PackArt* torn_pack(int mode) {
  auto* art = new PackArt();
  art->set_frozen(true);
  art->set_floating(true);
  art->set_time(0.7);
  art->set_glare(0.4);
  PackData pack;
  pack.id = "muestra";
  pack.pack_name = "Luz y Sombra";
  pack.card_count = 5;
  pack.color = "#7a64c8";
  art->set_pack(pack);
  art->set_tear_mode(mode);
  art->set_tear_cut(PackArt::TEAR_CUT);
  art->set_size(QSizeF(235, 350));
  return art;
}
}  // namespace

TEST(ShopDrawingPool, EachDrawingThroughItsPictureLooksAsDrawnStraight) {
  ui_test_app();
  struct Case {
    const char* what;
    std::function<Node*()> make;
  };
  const Case cases[] = {
      {"rays", [] {
         auto* r = new Rays();
         r->set_color(Color(1, 0.85f, 0.4f));
         r->set_intensity(1.0);
         r->set_time(1.3);
         r->setPos(300, 300);
         return r;
       }},
      {"starter light", [] {
         auto* g = new StarterGlow();
         g->set_size(QSizeF(1000, 780));
         g->set_time(0.9);
         g->power = 1;
         g->rays = 1;
         g->ring = 240;
         g->ring_a = 0.8;
         g->pillar = 0.7;
         return g;
       }},
      {"magic circle", [] {
         auto* m = new MagicCircle();
         m->set_size(QSizeF(620, 620));
         m->set_time(2.1);
         m->power = 1;
         return m;
       }},
      {"whole pack", [] { return torn_pack(0); }},
      {"upper half", [] { return torn_pack(1); }},
      {"lower half", [] { return torn_pack(2); }},
  };
  QImage bare(1400, 1000, QImage::Format_ARGB32_Premultiplied);
  bare.fill(QColor(12, 10, 26));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::unique_ptr<Node> n(k.make());
    const QImage straight = draw(*n, true), pooled = draw(*n, false);
    EXPECT_GT(max_channel_difference(straight, bare), 15) << "nothing was drawn";
    EXPECT_LE(max_channel_difference(pooled, straight), 1);
    // Drawn a second time (kept outlines, kept layers) it looks the same again.
    EXPECT_LE(max_channel_difference(draw(*n, false), straight), 1);
  }
}

TEST(ShopDrawingPool, TheTornEdgeFollowsANewCut) {
  ui_test_app();
  std::unique_ptr<PackArt> art(torn_pack(1)), fresh(torn_pack(1));
  const QImage before = draw(*art, false);
  art->set_tear_cut(PackArt::TEAR_CUT + 30);
  fresh->set_tear_cut(PackArt::TEAR_CUT + 30);
  const QImage after = draw(*art, false);
  EXPECT_GT(max_channel_difference(before, after), 40);
  EXPECT_LE(max_channel_difference(after, draw(*fresh, false)), 0);
}

// The starter's discs are kept as the square they fill, not a picture of the whole control:
// they look as the nine discs drawn into a picture the control's size and shown at the pulse.
TEST(ShopDrawingPool, TheStarterDiscsLookAsAPictureOfTheWholeControl) {
  ui_test_app();
  for (QSize size : {QSize(1000, 780), QSize(901, 655), QSize(500, 400)}) {
    SCOPED_TRACE(size.width());
    StarterGlow glow;
    glow.set_size(QSizeF(size));
    glow.set_time(0.4);
    glow.power = 0.8;
    const QImage drawn = draw(glow, true);
    QImage whole(size, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    {
      QPainter dp(&whole);
      dp.setRenderHint(QPainter::Antialiasing, true);
      Canvas dc(dp);
      const QPointF centre(size.width() / 2.0, size.height() / 2.0);
      for (int i = 0; i < 9; ++i)
        dc.circle(centre, static_cast<float>(60 + (380 - 60) * i / 8.0),
                  Color(0.95f, 0.75f, 0.25f, static_cast<float>(0.035 * 0.8 * (1 - i / 10.0))));
    }
    QImage expected(1400, 1000, QImage::Format_ARGB32_Premultiplied);
    expected.fill(QColor(12, 10, 26));
    {
      QPainter p(&expected);
      p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
      p.scale(1.25, 1.25);
      p.translate(40, 30);
      Canvas c(p, Color(0.95f, 0.9f, 1.0f));
      p.setOpacity(0.85 + 0.15 * std::sin(2.2 * 0.4));
      c.texture(whole, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    EXPECT_LE(max_channel_difference(drawn, expected), 1);
  }
}
