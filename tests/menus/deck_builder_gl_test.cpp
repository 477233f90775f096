// The deck builder and its advanced search on the GL viewport (xvfb-run): the same drawing as
// on the raster stage, grabbed for a person to look at.
#include <gtest/gtest.h>

#include "menus/card_pool_filter.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"
#include "tests/menus/deck_test_kit.h"

namespace {

class DeckGlTest : public DeckTest {
 protected:
  void SetUp() override {
    GlTestApp::start("menus_gl_test");
    if (Stage::is_headless()) GTEST_SKIP() << "no display";
    gl = true;
    DeckTest::SetUp();
    ASSERT_TRUE(stage->is_gl());
    stage->resize(Stage::WIDTH, Stage::HEIGHT);
    stage->show();
  }
  void shot(const std::string& name) {
    frames(30);
    Control::flush_layout();
    frames(3);
    GlTestApp::wait_gl(*stage);
    const QImage img = stage->grab_viewport();
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(img.save(QString::fromStdString(gallery_path(name))));
  }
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
