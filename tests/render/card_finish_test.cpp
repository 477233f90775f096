// The finishes of the card face as tables: which views shine (and in which mode), which show
// a variant overlay or the still ring, which run the live frame or its still drawing; the
// materials kept on repeats and made again on a changed id; phases per overlay. The raster
// stage cannot run shaders, so "shader able" is forced where a row needs it.
#include <gtest/gtest.h>

#include "cards/variants_data.h"
#include "engine/ui/shader_rect.h"
#include "render/card_view.h"
#include "tests/render/card_game_kit.h"

namespace {

class CardFinishTest : public CardGameTest {
 protected:
  CardView* view() {
    auto* v = new CardView(screen());
    v->set_rect(QRectF(40, 40, 150, 218));
    return v;
  }
  static bool shown(ShaderRect* fx) { return fx && fx->is_visible(); }
  void own_variant(const std::string& id, const std::string& variant, int copies) {
    game->variant_holdings[id] = {
        {"have", {variant}}, {"n", {{variant, copies}}}, {"use", variant}};
  }
};

TEST_F(CardFinishTest, FoilTable) {
  struct Row {
    bool foil, foil_ok;
    int owned, copy;
    Record cos;
    int rarity;
    bool dimmed, shine, able;
    bool shows;
    int mode;
  };
  const Record none = Record::object();
  const Row rows[] = {
      {true, true, 0, 0, none, 3, false, true, true, true, 2},           // foil flag, ULTRA
      {true, true, 0, 0, none, 4, false, true, true, true, 3},           // SECRET
      {true, true, 0, 0, none, 5, false, true, true, true, 4},           // GOLD
      {true, true, 0, 0, none, 6, false, true, true, true, 5},           // STAR
      {true, true, 0, 0, none, 2, false, true, true, false, 0},          // SUPER never shines
      {true, true, 0, 0, none, 0, false, true, true, false, 0},          // COMMON
      {false, true, 2, 1, none, 3, false, true, true, true, 2},          // owned foils cover copy 1
      {false, true, 2, 2, none, 3, false, true, true, false, 0},         // but not copy 2
      {false, false, 2, 0, none, 3, false, true, true, false, 0},        // holdings ignored
      {false, true, 0, 1, {{"f", 2}}, 3, false, true, true, true, 2},    // override: copy 1 of 2
      {false, true, 0, 2, {{"f", 2}}, 3, false, true, true, false, 0},   // copy 2 not
      {false, false, 0, 0, {{"f", 1}}, 3, false, true, true, true, 2},   // foil_ok plays no part
      {false, true, 5, 0, {{"f", 0}}, 3, false, true, true, false, 0},   // override replaces
                                                                         // holdings
      {false, true, 0, 0, {{"f", 500}}, 3, false, true, true, true, 2},  // "f" clamped, still on
      {false, true, 0, 0, {{"f", "3"}}, 3, false, true, true, false, 0},  // text is no number
      {true, true, 0, 0, none, 3, true, true, true, false, 0},            // dimmed
      {true, true, 0, 0, none, 3, false, false, true, false, 0},          // shine off
      {true, true, 0, 0, none, 3, false, true, false, false, 0},          // no shader can run
  };
  int i = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE("row " + std::to_string(i++));
    const std::string id = rarity_id(r.rarity);
    game->foils = Record::object();
    if (r.owned) game->foils[id] = r.owned;
    set_shine(r.shine);
    CardView::force_shader_able(r.able ? 1 : 0);
    CardView* v = view();
    v->set_foil(r.foil);
    v->set_foil_ok(r.foil_ok);
    v->set_dimmed(r.dimmed);
    v->set_cos_override(r.cos);
    v->set_copy_idx(r.copy);
    v->set_card(card(id));
    EXPECT_EQ(shown(v->foil_overlay()), r.shows);
    if (r.shows) {
      EXPECT_EQ(QRectF(v->foil_overlay()->position(), v->foil_overlay()->size()), v->face_rect())
          << "lies exactly over the scaled face";
      EXPECT_EQ(
          v->foil_overlay()->is_visible() ? CardView::foil_mode(static_cast<Rarity>(r.rarity)) : 0,
          r.mode);
      EXPECT_EQ(v->foil_overlay()->mouse_filter(), Control::MouseFilter::Ignore);
    }
  }
}

TEST_F(CardFinishTest, VariantTable) {
  struct Row {
    std::string variant_id;
    Record cos;
    bool automatic;
    int owned, copy;
    bool dimmed, shine, able;
    std::string current;
    bool overlay, ring;
  };
  const Record none = Record::object();
  const Row rows[] = {
      {"frost", none, false, 0, 0, false, true, true, "frost", true, false},
      {"frost", none, false, 0, 0, true, true, true, "frost", false, false},   // dimmed: nothing
      {"frost", none, false, 0, 0, false, false, true, "frost", false, true},  // shine off: ring
      {"frost", none, false, 0, 0, true, false, true, "frost", false,
       true},  // ring on a dimmed view too
      {"frost", none, false, 0, 0, false, true, false, "frost", false, true},  // raster: ring
      {"", none, true, 1, 0, false, true, true, "solar", true, false},  // chosen variant, copy 0
      {"", none, true, 1, 1, false, true, true, "", false, false},      // copy 1 has none
      {"", none, false, 1, 0, false, true, true, "", false, false},     // variant_auto off
      {"", {{"v", "storm"}, {"vn", 1}}, true, 1, 0, false, true, true, "storm", true, false},
      {"", {{"v", "storm"}, {"vn", 1}}, true, 1, 1, false, true, true, "", false, false},
      {"",
       {{"v", "nonsense"}, {"vn", 3}},
       true,
       1,
       0,
       false,
       true,
       true,
       "",
       false,
       false},  // unknown
                // id
      {"",
       {{"v", "storm"}, {"vn", -4}},
       false,
       0,
       0,
       false,
       true,
       true,
       "",
       false,
       false},                                                            // clamped
                                                                          // to 0
      {"", {{"x", 1}}, true, 1, 0, false, true, true, "", false, false},  // override without "v"
      {"ghost", {{"v", "storm"}, {"vn", 1}}, false, 0, 0, false, true, true, "ghost", true, false},
  };
  int i = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE("row " + std::to_string(i++));
    const std::string id = rarity_id(3);
    game->variant_holdings = Record::object();
    if (r.owned) own_variant(id, "solar", r.owned);
    set_shine(r.shine);
    CardView::force_shader_able(r.able ? 1 : 0);
    CardView* v = view();
    v->set_cos_override(r.cos);
    v->set_copy_idx(r.copy);
    v->set_variant_auto(r.automatic);
    v->set_variant_id(r.variant_id);
    v->set_dimmed(r.dimmed);
    v->set_card(card(id));
    EXPECT_EQ(v->current_variant(), r.current);
    EXPECT_EQ(shown(v->variant_overlay()), r.overlay);
    EXPECT_EQ(v->shows_ring(), r.ring);
  }
}

TEST_F(CardFinishTest, FrameTable) {
  struct Row {
    std::string equipped, override_id;
    bool shine, able;
    std::string in_use;
    bool overlay;
  };
  const Row rows[] = {
      {"live_plasma", "", true, true, "live_plasma", true},
      {"live_plasma", "", false, true, "live_plasma", false},     // shine off: still drawing
      {"live_plasma", "", true, false, "live_plasma", false},     // raster: still drawing
      {"live_plasma", "classic", true, true, "classic", false},   // an opponent offline
      {"classic", "live_comet", true, true, "live_comet", true},  // customisation sample
      {"gold", "", true, true, "gold", false},                    // a still skin
      {"classic", "no_such_frame", true, true, "no_such_frame", false},
  };
  int i = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE("row " + std::to_string(i++));
    game->frame_id = r.equipped;
    set_shine(r.shine);
    CardView::force_shader_able(r.able ? 1 : 0);
    CardView* v = view();
    v->set_frame_override(r.override_id);
    v->set_card(card(rarity_id(0)));
    EXPECT_EQ(v->frame_in_use(), r.in_use);
    EXPECT_EQ(shown(v->frame_overlay()), r.overlay);
    EXPECT_EQ(v->frame_live_running(), r.overlay);
  }
}

// A face given a look of its own reads the frame and the foils from it, never from the
// player's profile; without one it follows the installed look, and with no game installed
// the look is the classic frame without foils.
TEST_F(CardFinishTest, AGivenLookReplacesThePlayersLook) {
  struct OwnLook : PlayerLook {
    std::string look_frame() const override { return "gold"; }
    std::string look_theme() const override { return "classic"; }
    int64_t look_foils(const std::string&) const override { return 1; }
  } own;
  const std::string id = rarity_id(3);
  game->frame_id = "live_plasma";
  game->foils = Record::object();
  set_shine(true);
  CardView::force_shader_able(1);
  CardView* v = view();
  v->set_card(card(id));
  EXPECT_EQ(v->frame_in_use(), "live_plasma");
  EXPECT_FALSE(v->has_foil());
  v->set_look(&own);
  EXPECT_EQ(v->frame_in_use(), "gold");
  EXPECT_TRUE(v->has_foil());
  EXPECT_TRUE(shown(v->foil_overlay())) << "the finishes follow the given look at once";
  EXPECT_FALSE(shown(v->frame_overlay()));
  v->set_look(nullptr);
  EXPECT_EQ(v->frame_in_use(), "live_plasma");
  EXPECT_FALSE(v->has_foil());
  Game::install(nullptr);
  EXPECT_EQ(v->frame_in_use(), "classic");
  EXPECT_FALSE(v->has_foil());
  Game::install(game);
}

TEST_F(CardFinishTest, MaterialsKeptOnRepeatsAndMadeOnAChangedId) {
  CardView::force_shader_able(1);
  CardView* v = view();
  v->set_variant_id("frost");
  v->set_card(card(rarity_id(3)));
  const int after_first = v->materials_made();
  EXPECT_EQ(after_first, 1);
  v->set_variant_id("frost");
  v->set_copy_idx(0);
  v->set_card(card(rarity_id(3)));
  v->refresh();
  EXPECT_EQ(v->materials_made(), 1) << "repeats keep the material";
  v->set_variant_id("ghost");
  EXPECT_EQ(v->materials_made(), 2);
  v->set_frame_override("live_gold");
  EXPECT_EQ(v->materials_made(), 3);
  v->set_frame_override("live_gold");
  v->refresh();
  EXPECT_EQ(v->materials_made(), 3);
  v->set_frame_override("live_fire");
  EXPECT_EQ(v->materials_made(), 4);
  // Overlays are made once and only shown or hidden afterwards.
  ShaderRect* first = v->variant_overlay();
  v->set_dimmed(true);
  v->set_dimmed(false);
  EXPECT_EQ(v->variant_overlay(), first);
}

TEST_F(CardFinishTest, TwoFoilViewsShineOutOfStepAndOverlaysFollowResizes) {
  CardView::force_shader_able(1);
  CardView* a = view();
  CardView* b = view();
  for (CardView* v : {a, b}) {
    v->set_foil(true);
    v->set_card(card(rarity_id(6)));
  }
  ASSERT_TRUE(shown(a->foil_overlay()) && shown(b->foil_overlay()));
  EXPECT_NE(a->foil_phase(), b->foil_phase());
  a->set_custom_minimum_size(QSizeF(10, 10));
  a->set_rect(QRectF(0, 0, 400, 300));  // letterboxed
  EXPECT_EQ(QRectF(a->foil_overlay()->position(), a->foil_overlay()->size()), a->face_rect());
  EXPECT_NEAR(a->face_rect().height(), 300, 1e-9);
  EXPECT_NEAR(a->face_rect().x(), (400 - 300 * 300 / 436.0) / 2, 1e-9);
}

TEST_F(CardFinishTest, TheStillRingLiesUnderTheDimLayerAndShineCountsAtReEvaluation) {
  set_shine(false);
  auto ring_pixel = [&](bool dimmed) {
    CardView v;
    v.set_variant_id("crimson");
    v.set_dimmed(dimmed);
    v.set_card(card(rarity_id(0)));
    v.set_size(QSizeF(300, 436));
    EXPECT_TRUE(v.shows_ring());
    return Stage::render_node(&v, QSize(300, 436)).pixelColor(6, 150);
  };
  const QColor plain = ring_pixel(false), dim = ring_pixel(true);
  const QColor crimson(0xff, 0x3b, 0x4a);
  EXPECT_NEAR(plain.red(), 0.85 * crimson.red() + 0.15 * 0xc0, 6)
      << "85% of the variant colour over the frame";
  EXPECT_NEAR(dim.red(), plain.red() * 0.38 + 0.02 * 255 * 0.62, 6)
      << "the dim layer covers the ring";
  // A view on screen changes its finish when one of its properties changes.
  game->frame_id = "live_fire";
  CardView* v = view();
  v->set_card(card(rarity_id(0)));
  EXPECT_FALSE(v->frame_live_running());
  set_shine(true);
  CardView::force_shader_able(1);
  EXPECT_FALSE(shown(v->frame_overlay()));
  v->set_copy_idx(0);
  EXPECT_FALSE(shown(v->frame_overlay()))
      << "copy_idx re-evaluates shine and variant, not the frame";
  v->set_card(card(rarity_id(0)));
  EXPECT_TRUE(shown(v->frame_overlay()));
}

}  // namespace
