#include "app/start_screen.h"

#include <gtest/gtest.h>

#include <set>

#include "core/access.h"
#include "engine/base/files.h"
#include "engine/ui/label.h"
#include "render/card_back.h"
#include "render/card_view.h"
#include "render/menu_background.h"
#include "tests/app/start_screen_kit.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

class StartScreenTest : public StageTest {};

TEST_F(StartScreenTest, ShowsTheNameAndItsLines) {
  stage->register_screen("title", [] { return new StartScreen(); });
  ASSERT_TRUE(stage->change_screen("title"));
  frames(2);
  const QImage img = stage->grab_image();
  // Text was drawn in several colours (gold title, light and dim lines, outlines).
  std::set<QRgb> colours;
  for (int y = 0; y < img.height(); y += 3)
    for (int x = 0; x < img.width(); x += 3) colours.insert(img.pixel(x, y));
  EXPECT_GT(colours.size(), 20u);
  const std::string dir = Files::env("ORVANDE_BUILD_DIR", _user.path().toStdString());
  EXPECT_EQ(stage->grab(Files::join(dir, "start_screen.png")), "");
}

// The program's start-up on a profile with a theme, a live frame and sleeve, a foil and a
// variant: on the raster viewport every finish shows its still form.
TEST(StartScreenFlow, TheStartScreenShowsTheEquippedCosmeticsAndTheCards) {
  ui_test_app();
  StartUp run(false);
  run.frames(60);
  StartScreen* s = run.screen();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->backdrop()->slot(), "bg_title");
  ASSERT_EQ(s->faces().size(), 3u);
  const CardView* monster = s->faces()[0];
  const CardView* spell = s->faces()[1];
  EXPECT_TRUE(monster->card()->is_monster());
  EXPECT_GE(monster->card()->rarity, Rarity::ULTRA);
  EXPECT_TRUE(spell->card()->is_spell());
  EXPECT_TRUE(s->faces()[2]->card()->is_trap());
  for (const CardView* f : s->faces()) {
    EXPECT_EQ(f->frame_in_use(), StartUp::FRAME);
    EXPECT_TRUE(f->variant_auto());
    EXPECT_FALSE(f->frame_live_running()) << "raster: the still drawing";
  }
  EXPECT_TRUE(monster->has_foil());
  EXPECT_EQ(monster->foil_overlay(), nullptr) << "no shader can run here";
  EXPECT_EQ(spell->current_variant(), StartUp::VARIANT);
  EXPECT_TRUE(spell->shows_ring());
  EXPECT_EQ(s->back()->sleeve_id(), StartUp::SLEEVE);
  EXPECT_FALSE(s->back()->live_running());
  ASSERT_NE(s->name_label(), nullptr);
  EXPECT_EQ(s->name_label()->text(), "Nadia");
  Node* chip = s->find("NameTagChip");
  ASSERT_NE(chip, nullptr);
  EXPECT_EQ(chip->index_in_parent(), s->name_label()->index_in_parent() + 1);
  // The emerald sky at the top, not the classic one.
  const QImage img = run.stage->grab_image();
  const QColor sky = img.pixelColor(640, 2);
  EXPECT_GT(sky.green(), sky.red());
  EXPECT_EQ(run.stage->grab(
                Files::join(Files::env("ORVANDE_BUILD_DIR", "."), "start_screen_profile.png")),
            "");
}

// Faces are drawings: a larger text size relayouts the labels, never the faces.
TEST(StartScreenFlow, TextSizeLeavesTheFacesAlone) {
  ui_test_app();
  StartUp run(false);
  run.frames(60);
  StartScreen* s = run.screen();
  ASSERT_NE(s, nullptr);
  const QRectF before = s->faces()[0]->face_rect();
  const QSizeF size_before = s->faces()[0]->size();
  auto* chip_text = dynamic_cast<Label*>(s->find("NameTagChip")->child(0));
  ASSERT_NE(chip_text, nullptr);
  const int chip_px = chip_text->font_size();
  auto* access = dynamic_cast<Access*>(run.game->access);
  ASSERT_NE(access, nullptr);
  run.game->settings.values["text_scale"] = 1.2;
  access->apply();
  run.frames(2);
  EXPECT_EQ(s->faces()[0]->size(), size_before);
  EXPECT_EQ(s->faces()[0]->face_rect(), before);
  EXPECT_GT(chip_text->font_size(), chip_px) << "the chip's label scales with the text size";
}

// The colour filter is a pass over the finished picture: it covers the drawn faces too.
TEST(StartScreenFlow, TheColourFilterCoversTheFaces) {
  ui_test_app();
  StartUp run(false);
  run.frames(60);
  StartScreen* s = run.screen();
  ASSERT_NE(s, nullptr);
  const QPointF in_face = s->faces()[2]->stage_rect().center();
  const QImage plain = run.stage->grab_image();
  auto* access = dynamic_cast<Access*>(run.game->access);
  ASSERT_NE(access, nullptr);
  run.game->settings.values["colorblind"] = 2;
  access->apply();
  run.frames(2);
  const QImage filtered = run.stage->grab_image();
  EXPECT_NE(plain.pixelColor(in_face.toPoint()), filtered.pixelColor(in_face.toPoint()));
}

}  // namespace
