// Gallery pictures of the card faces (every layout, dimmed, the full-card strip, the still
// variant ring, still frames), the thumbnail marks and the name chips, for a person to look at.
#include <gtest/gtest.h>

#include "kit/ui_style.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "render/card_view.h"
#include "render/name_tag_chip.h"
#include "render/rarity_badge.h"
#include "tests/render/card_game_kit.h"
#include "tests/render/rarity_badge_kit.h"
#include "tests/render/render_test_kit.h"

namespace {

// Lays out card faces, thumbnails and chips on a stage screen and writes each screen to a PNG. The
// tests check only that saving returns an empty error text; how the pictures look is left to the
// viewer. Each test builds its nodes, applies the setters, runs two frames and grabs last, so a
// change made after the grab would not be in the file.
class CardGalleryTest : public CardGameTest {
 protected:
  CardView* face(Control* parent, const std::string& id, QRectF r) {
    auto* v = new CardView(parent);
    // Set before the rectangle, so that even the 46 by 67 face stays above the minimum.
    v->set_custom_minimum_size(QSizeF(10, 10));
    v->set_rect(r);
    v->set_card(card(id));
    return v;
  }
};

TEST_F(CardGalleryTest, EveryFaceLayout) {
  // SetUp turns shine on. With it off, the variants below show as the still ring and "live_fire"
  // as its still drawing.
  set_shine(false);
  Control* s = screen();
  const std::vector<std::string> ids = {rarity_id(0), LEVEL0, LEVEL12, FUSION,
                                        LIGHT,        SPELL,  TRAP,    LONG_TEXT};
  // Eight faces 158 apart leave gaps of 8; the last spans 1114 to 1264.
  double x = 8;
  for (const std::string& id : ids) {
    face(s, id, QRectF(x, 8, 150, 218));
    x += 158;
  }
  // Second row: dimmed, raised and lowered stats, the still ring, still frames, a big face.
  face(s, rarity_id(3), QRectF(8, 236, 150, 218))->set_dimmed(true);
  CardView* stats = face(s, rarity_id(4), QRectF(166, 236, 150, 218));
  // The fixture card has ATK 1800 and DEF 1200, so one value is raised and the other lowered.
  stats->set_atk_now(2400);
  stats->set_def_now(600);
  CardView* ring = face(s, rarity_id(5), QRectF(324, 236, 150, 218));
  ring->set_variant_id("frost");
  CardView* ring_dim = face(s, rarity_id(6), QRectF(482, 236, 150, 218));
  ring_dim->set_variant_id("solar");
  ring_dim->set_dimmed(true);
  CardView* gold = face(s, rarity_id(2), QRectF(640, 236, 150, 218));
  gold->set_frame_override("gold");
  CardView* live = face(s, rarity_id(1), QRectF(798, 236, 150, 218));
  live->set_frame_override("live_fire");
  face(s, rarity_id(3), QRectF(960, 236, 312, 476));
  // Small and letterboxed sizes.
  face(s, SPELL, QRectF(8, 464, 75, 109));
  // The height limits this face: 120 * 300 / 436 gives a width of about 83, centred in 200.
  face(s, TRAP, QRectF(90, 464, 200, 120));
  face(s, rarity_id(0), QRectF(300, 464, 46, 67));
  frames(2);
  EXPECT_EQ(stage->grab(gallery_path("render_faces.png")), "");
}

TEST_F(CardGalleryTest, FullCardPictureWithItsStrip) {
  QImage full(600, 872, QImage::Format_RGBA8888);
  // The colour changes along both axes, so a shifted or cropped picture can be told by eye.
  for (int y = 0; y < 872; ++y)
    for (int x = 0; x < 600; ++x) full.setPixelColor(x, y, QColor(40 + x / 6, 60 + y / 8, 140));
  // A failed save ends the test here, before any gallery file is written.
  ASSERT_EQ(ArtStore::save(rarity_id(0), full, true), "");
  ArtStore::reset();
  Control* s = screen();
  face(s, rarity_id(0), QRectF(20, 20, 300, 436));
  CardView* changed = face(s, rarity_id(0), QRectF(340, 20, 300, 436));
  changed->set_def_now(900);
  CardView* dim = face(s, rarity_id(0), QRectF(660, 20, 300, 436));
  dim->set_dimmed(true);
  frames(2);
  EXPECT_EQ(stage->grab(gallery_path("render_faces_full.png")), "");
}

TEST_F(CardGalleryTest, ThumbnailMarksAndChips) {
  Control* s = screen();
  // Thumbnails of each rarity with the pixel stamp (no badge images headless), then with
  // stand-in badge images.
  for (int pass = 0; pass < 2; ++pass) {
    for (int r = 0; r < 7; ++r) {
      if (pass == 1) render_rarity_badge(r);
      QImage thumb(92, 92, QImage::Format_RGBA8888);
      thumb.fill(QColor(30, 26, 60));
      // Stamped at 92 pixels and enlarged afterwards, so the mark grows with the thumbnail.
      RarityBadge::stamp(thumb, r);
      auto* t = new TextureRect(thumb.scaled(168, 168), s);
      t->set_rect(QRectF(20 + r * 180, 20 + pass * 190, 168, 168));
    }
  }
  auto* column = new BoxContainer(true, s);
  column->set_rect(QRectF(20, 440, 800, 260));
  const Record badges[] = {{{"b", "Fundadora"}, {"bc", "ffd24a"}},
                           {{"b", "Campeón de liga"}, {"bc", "4ae0ff"}, {"nc", "ff9a3a"}},
                           {{"nc", "7fe08a"}},
                           {{"b", "<b>sin marcas</b>"}, {"bc", "d94fb5"}}};
  int size = 13;
  for (const Record& b : badges) {
    auto* row = new BoxContainer(false, column);
    row->set_separation(10);
    Label* name = UI::label("Duelista " + std::to_string(size), size + 8, UI::TEXT, true);
    row->add_child(name);
    // The call gets only the label, which therefore already sits in its row.
    NameTagChip::apply(name, b, size);
    size += 1;
  }
  frames(2);
  EXPECT_EQ(stage->grab(gallery_path("render_badges_chips.png")), "");
  // Reached even when the grab fails, since EXPECT_EQ does not stop the test.
  RarityBadge::reset();
}

}  // namespace
