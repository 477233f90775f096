// The deck builder and its advanced search on the GL viewport (xvfb-run): the same drawing as
// on the raster stage, grabbed for a person to look at.
#include <gtest/gtest.h>

#include "menus/card_pool_filter.h"
#include "tests/core/game_kit/gl_world.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"
#include "tests/menus/deck_test_kit.h"

namespace {

class DeckGlTest : public GlWorld<DeckTest> {
 protected:
  void shot(const std::string& name) { save_settled(gallery_path(name)); }
};

TEST_F(DeckGlTest, TheScreenAndTheSearchOnTheGlViewport) {
  own_all();
  ASSERT_TRUE(deck_kit::picture("90000002", QSize(120, 200), Qt::darkCyan));
  game->decks[0].main = {"90000001", "90000002", "90000003", "90000007", "90000009"};
  game->decks[0].extra = {"90000006"};
  DeckBuilder* s = open();
  ASSERT_NE(s, nullptr);
  shot("gl_deck_builder.png");
  s->open_search();
  shot("gl_deck_builder_search.png");
}

}  // namespace
