// The card finishes and the rarity badges on the GL viewport (xvfb-run): foil, variant and
// live-frame overlays run over their faces, the frame's still drawing steps aside, the
// pictures grabbed for a person to look at; the seven badge pictures built over frames, also
// after a host left the tree halfway.
#include <gtest/gtest.h>

#include "cards/variants_data.h"
#include "engine/ui/shader_rect.h"
#include "render/card_view.h"
#include "render/rarity_badge.h"
#include "tests/core/game_kit/gl_world.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"
#include "tests/render/card_game_kit.h"
#include "tests/render/render_test_kit.h"

namespace {


class CardGlTest : public GlWorld<CardGameTest> {
 protected:
  CardView* face(Control* parent, const std::string& id, QRectF r) {
    auto* v = new CardView(parent);
    v->set_custom_minimum_size(QSizeF(10, 10));
    v->set_rect(r);
    v->set_card(card(id));
    return v;
  }
};

TEST_F(CardGlTest, FoilVariantAndLiveFrameOverlaysRunOverTheirFaces) {
  Control* s = screen();
  std::vector<CardView*> foils;
  for (int r = 3; r <= 6; ++r) {
    CardView* v = face(s, rarity_id(r), QRectF(10 + (r - 3) * 160, 10, 150, 218));
    v->set_foil(true);
    v->set_card(card(rarity_id(r)));
    foils.push_back(v);
  }
  std::vector<CardView*> variants;
  for (size_t i = 0; i < Variants::LIST.size(); ++i) {
    CardView* v = face(s, rarity_id(0), QRectF(10 + i * 158, 240, 150, 218));
    v->set_variant_id(std::string(Variants::LIST[i].id));
    variants.push_back(v);
  }
  CardView* live = face(s, rarity_id(2), QRectF(660, 10, 150, 218));
  live->set_frame_override("live_plasma");
  CardView* dimmed = face(s, rarity_id(6), QRectF(820, 10, 150, 218));
  dimmed->set_foil(true);
  dimmed->set_variant_id("storm");
  dimmed->set_dimmed(true);
  const QImage img = shot();
  ASSERT_FALSE(img.isNull());
  for (CardView* v : foils) {
    ASSERT_NE(v->foil_overlay(), nullptr);
    EXPECT_TRUE(v->foil_overlay()->is_live()) << v->foil_overlay()->error();
  }
  for (CardView* v : variants) {
    ASSERT_NE(v->variant_overlay(), nullptr);
    EXPECT_TRUE(v->variant_overlay()->is_live()) << v->variant_overlay()->error();
    EXPECT_FALSE(v->shows_ring());
  }
  ASSERT_NE(live->frame_overlay(), nullptr);
  EXPECT_TRUE(live->frame_overlay()->is_live()) << live->frame_overlay()->error();
  EXPECT_TRUE(live->frame_live_running());
  EXPECT_TRUE(dimmed->foil_overlay() == nullptr || !dimmed->foil_overlay()->is_visible());
  EXPECT_TRUE(dimmed->variant_overlay() == nullptr || !dimmed->variant_overlay()->is_visible());
  EXPECT_NE(foils[0]->foil_phase(), foils[1]->foil_phase());
  img.save(QString::fromStdString(gallery_path("render_finishes_gl.png")));
}

TEST_F(CardGlTest, ShineOffOnGlShowsTheStillForms) {
  set_shine(false);
  Control* s = screen();
  CardView* v = face(s, rarity_id(4), QRectF(10, 10, 300, 436));
  v->set_foil(true);
  v->set_variant_id("cosmic");
  v->set_frame_override("live_comet");
  v->set_card(card(rarity_id(4)));
  shot();
  EXPECT_EQ(v->foil_overlay(), nullptr);
  EXPECT_EQ(v->variant_overlay(), nullptr);
  EXPECT_EQ(v->frame_overlay(), nullptr);
  EXPECT_TRUE(v->shows_ring());
  EXPECT_FALSE(v->frame_live_running());
}

TEST_F(CardGlTest, AProgramThatFailsToCompileTurnsTheViewStill) {
  Control* s = screen();
  CardView* v = face(s, rarity_id(3), QRectF(10, 10, 300, 436));
  v->set_variant_id("eclipse");
  v->set_frame_override("live_smoke");
  v->set_card(card(rarity_id(3)));
  shot();
  ASSERT_NE(v->variant_overlay(), nullptr);
  ASSERT_TRUE(v->variant_overlay()->is_live());
  EXPECT_FALSE(v->shows_ring());
  // A program this driver refuses: the view falls back to its still look at the next frame.
  v->variant_overlay()->set_shader("vec4 shade(vec2 uv) { return no_such_value; }");
  shot();  // the compile fails while the picture is painted
  frames(2);
  EXPECT_FALSE(v->variant_overlay()->error().empty());
  EXPECT_FALSE(v->variant_overlay()->is_visible());
  EXPECT_FALSE(v->frame_overlay()->is_visible()) << "no shader can run on this view any more";
  EXPECT_TRUE(v->shows_ring());
  EXPECT_FALSE(v->frame_live_running());
}

TEST_F(CardGlTest, SevenBadgesAreBuiltOverFramesAlsoAfterTheHostLeft) {
  RarityBadge::reset();
  ASSERT_FALSE(RarityBadge::is_ready());
  Control* s = screen();
  auto* host = new Control(s);
  frames(1);
  RarityBadge::ensure(host);
  EXPECT_TRUE(RarityBadge::rendering());
  frames(5);  // two frames a badge: two badges so far
  int made = 0;
  for (int r = 0; r < 7; ++r) made += !RarityBadge::icon(r).isNull();
  EXPECT_GE(made, 1);
  EXPECT_LT(made, 7);
  // The host leaves the tree: the rendering ends with it.
  s->remove_child(host);
  frames(2);
  EXPECT_FALSE(RarityBadge::rendering());
  const int kept = [&] {
    int n = 0;
    for (int r = 0; r < 7; ++r) n += !RarityBadge::icon(r).isNull();
    return n;
  }();
  frames(10);
  int still = 0;
  for (int r = 0; r < 7; ++r) still += !RarityBadge::icon(r).isNull();
  EXPECT_EQ(still, kept) << "nothing renders without a host";
  delete host;
  // A later ensure completes the missing ones.
  RarityBadge::ensure(game);
  EXPECT_TRUE(RarityBadge::rendering());
  RarityBadge::ensure(game);  // a second call while one runs does nothing
  frames(2 * 7 + 2);
  EXPECT_FALSE(RarityBadge::rendering());
  EXPECT_TRUE(RarityBadge::is_ready());
  for (int r = 0; r < 7; ++r) {
    const QImage i = RarityBadge::icon(r);
    EXPECT_EQ(i.size(), QSize(RarityBadge::badge_width(r), RarityBadge::BADGE_H));
    EXPECT_GT(qAlpha(i.pixel(i.width() / 2, i.height() / 2)), 200)
        << "the panel is opaque in the middle";
  }
  // The thumbnails now carry the badge pictures.
  QImage thumb(46, 46, QImage::Format_RGBA8888);
  thumb.fill(Qt::black);
  RarityBadge::stamp(thumb, 4);
  const QImage badge = RarityBadge::icon(4);
  EXPECT_EQ(thumb.pixelColor(8 + 18, 27 + 8), badge.pixelColor(18, 8));
  RarityBadge::reset();
}

}  // namespace
