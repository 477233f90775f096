// The aura layer offscreen on the virtual clock: when it is active, how fast it spawns over a
// seeded run, the particle cap with many cards, each style's direction of travel, particles
// that outlive their card, and a picture of every aura.
#include "render/aura_layer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "kit/access.h"
#include "engine/ui/canvas.h"
#include "catalog/cosmetics.h"
#include "tests/kit/kit_test_kit.h"
#include "tests/render/render_test_kit.h"

namespace {

class AuraTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    settings.values["fx_shine"] = true;
    root = screen("aura");
    layer = new AuraLayer(root);
    layer->seed(77);
    layer->set_rects([this] { return cards; });
    layout();
  }
  void run(double seconds, double dt = 1.0 / 60) {
    for (int n = static_cast<int>(std::lround(seconds / dt)); n > 0; --n) frames(1, dt);
  }
  Control* root = nullptr;
  AuraLayer* layer = nullptr;
  std::vector<QRectF> cards{QRectF(400, 250, 150, 218)};
};

TEST_F(AuraTest, ActiveOnlyForADrawnAuraWithShineOnWhileShown) {
  struct Case {
    const char* kind;
    bool shine, reduce, visible, active;
  } cases[] = {
      {"stars", true, false, true, true},        {"classic", true, false, true, false},
      {"nonexistent", true, false, true, false}, {"stars", false, false, true, false},
      {"stars", true, true, true, false},        {"stars", true, false, false, false},
      {"prism", true, false, true, true},
  };
  for (const Case& c : cases) {
    settings.values["fx_shine"] = c.shine;
    Access::set_state(1.0, c.reduce);
    layer->set_visible(c.visible);
    layer->set_kind(c.kind);
    run(1.0);
    EXPECT_EQ(layer->is_active(), c.active) << c.kind;
    EXPECT_EQ(layer->count() > 0, c.active) << c.kind;
  }
  // An unknown id reads as the free aura: it spawns nothing at all, not invisible particles.
  layer->set_visible(true);
  settings.values["fx_shine"] = true;
  Access::set_state(1.0, false);
  layer->set_kind("nonexistent");
  EXPECT_EQ(layer->style(), "none");
}

TEST_F(AuraTest, SwitchingOffEmptiesAtTheNextFrameAndKindDiscards) {
  layer->set_kind("embers");
  run(1.0);
  ASSERT_GT(layer->count(), 0);
  Access::set_state(1.0, true);
  frames();
  EXPECT_EQ(layer->count(), 0);
  const int redraws = layer->redraw_requests();
  run(0.5);
  EXPECT_EQ(layer->redraw_requests(), redraws) << "an idle layer asks for no redraw";
  Access::set_state(1.0, false);
  run(1.0);
  ASSERT_GT(layer->count(), 0);
  layer->set_kind("embers");
  EXPECT_EQ(layer->count(), 0) << "setting the kind, even the same one, discards";
}

TEST_F(AuraTest, SpawnsAboutSevenPerSecondPerRectangle) {
  cards = {QRectF(100, 100, 150, 218), QRectF(600, 300, 150, 218)};
  layer->set_kind("runes");  // lifetimes of 1.8 s or more: nothing dies in the first second
  int spawned = 0;
  size_t before = 0;
  for (int i = 0; i < 60; ++i) {
    frames();
    spawned += static_cast<int>(layer->particles().size() - before);
    before = layer->particles().size();
  }
  EXPECT_NEAR(spawned, 14, 7) << "two rectangles for one second";
  // Over a long run at two frame rates the rate holds (particles live 1.8–3 s).
  for (double dt : {1.0 / 30, 1.0 / 144}) {
    layer->set_kind("runes");
    layer->seed(5);
    run(12, dt);
    // In the steady state: rate × rectangles × mean lifetime (2.4 s).
    EXPECT_NEAR(layer->count(), 7 * 2 * 2.4, 12) << dt;
  }
}

TEST_F(AuraTest, NeverMoreThanTheCapWithManyCards) {
  cards.clear();
  for (int i = 0; i < 40; ++i)
    cards.emplace_back(20 + (i % 10) * 120, 20 + (i / 10) * 170, 100, 150);
  layer->set_kind("petals");
  int most = 0;
  for (int i = 0; i < 600; ++i) {
    frames();
    most = std::max(most, layer->count());
  }
  EXPECT_EQ(most, AuraLayer::MAX_P);
}

TEST_F(AuraTest, EachStyleTravelsItsWay) {
  struct Case {
    const char* kind;
    int dy;  // sign of the mean vertical speed: -1 up, +1 down, 0 either
    bool right;
  } cases[] = {{"stars", -1, false},    {"embers", -1, false},  {"snow", 1, false},
               {"petals", 1, true},     {"bubbles", -1, false}, {"runes", -1, false},
               {"fireflies", 0, false}, {"prism", -1, false}};
  for (const Case& c : cases) {
    layer->set_kind(c.kind);
    run(1.5);
    ASSERT_GT(layer->count(), 3) << c.kind;
    double vy = 0, vx = 0, speed = 0;
    for (const auto& p : layer->particles()) {
      vy += p.vel.y();
      vx += p.vel.x();
      speed += std::hypot(p.vel.x(), p.vel.y());
    }
    const double n = layer->count();
    if (c.dy < 0) {
      EXPECT_LT(vy / n, -8) << c.kind;
    }
    if (c.dy > 0) {
      EXPECT_GT(vy / n, 8) << c.kind;
    }
    if (c.right) {
      EXPECT_GT(vx / n, 8) << c.kind;
    }
    if (c.dy == 0) {
      // Steered towards a fresh random direction every frame: no drift, a slow jitter.
      EXPECT_LT(std::abs(vy / n), 6) << c.kind;
      EXPECT_LT(speed / n, 22) << c.kind;
    }
    for (const auto& p : layer->particles()) {
      EXPECT_LT(p.life, p.max) << c.kind;
      // Born on the edge of the card grown by 10 px, and not far from it since.
      const QRectF grown = cards[0].adjusted(-80, -80, 80, 80);
      EXPECT_TRUE(grown.contains(p.pos)) << c.kind;
    }
  }
}

TEST_F(AuraTest, ParticlesOutliveTheirCard) {
  layer->set_kind("stars");
  run(1.0);
  const int alive = layer->count();
  ASSERT_GT(alive, 2);
  const auto before = layer->particles();
  cards.clear();
  frames();
  EXPECT_LE(layer->count(), alive);
  EXPECT_GT(layer->count(), 0) << "no rectangles: the existing particles live on";
  EXPECT_NE(layer->particles()[0].pos, before[0].pos) << "and keep moving";
  run(2.4);
  EXPECT_EQ(layer->count(), 0) << "they end with their lifetimes and no new ones come";
}

TEST_F(AuraTest, GalleryOfEveryAura) {
  // Each aura around one card back-sized rectangle after two seconds, side by side.
  const auto& auras = Cosmetics::list("aura");
  QImage sheet(240 * static_cast<int>(auras.size()), 320, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(QColor(13, 13, 30));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  cards = {QRectF(45, 60, 150, 218)};
  int i = 0;
  for (const Record& a : auras) {
    const std::string id = get_str(a, "id", "classic");
    layer->set_kind(id);
    layer->seed(3);
    run(2.0);
    if (id != "classic") {
      EXPECT_GT(layer->count(), 0) << id;
    }
    p.save();
    p.translate(240 * i, 0);
    Canvas c(p);
    c.rect_outline(cards[0], Color::hex(0x8a7020), 2);
    layer->draw(c);
    c.text_at(QPointF(10, 310), id, QFont("DejaVu Sans", 12), Color::white());
    p.restore();
    ++i;
  }
  p.end();
  EXPECT_TRUE(sheet.save(QString::fromStdString(gallery_path("render_auras.png"))));
}

}  // namespace
