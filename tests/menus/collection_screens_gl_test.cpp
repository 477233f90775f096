// The collection, album, statistics and profile screens on the GL viewport (xvfb-run): the
// same drawings as on the raster stage, grabbed for a person to look at, with the variant and
// foil overlays running over their faces.
#include <gtest/gtest.h>

#include "cards/variants_data.h"
#include "engine/ui/shader_rect.h"
#include "menus/album.h"
#include "render/card_view.h"
#include "tests/core/game_kit/gl_world.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"
#include "tests/menus/collection_test_kit.h"

namespace {

class CollGlTest : public GlWorld<CollTest> {
 protected:
  void shot(const std::string& name) { save_settled(gallery_path(name)); }
};

TEST_F(CollGlTest, ScreensOnTheGlViewport) {
  game->settings.values["fx_shine"] = true;
  own("91000003", 3);
  own("91000006", 2);
  game->foils["91000006"] = 1;
  Variants::grant("91000003", "crimson");
  Variants::set_use("91000003", "crimson");
  game->record_duel("Ana", "story", "Mazo", 0, 7, 3100);
  CollectionScreen* c = open_collection();
  c->set_search("coloso");
  ASSERT_NE(c->card_view()->variant_overlay(), nullptr);
  EXPECT_TRUE(c->card_view()->variant_overlay()->is_visible()) << "the variant runs live on GL";
  shot("gl_collection.png");
  c->open_album();
  shot("gl_album_foils.png");
  open_stats();
  shot("gl_stats.png");
  open_profile();
  shot("gl_profile.png");
}

}  // namespace
