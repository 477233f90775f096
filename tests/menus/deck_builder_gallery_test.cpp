// Pictures of the deck builder for a person to look at (written into the build folder): a
// full deck with thumbnails from pictures and active filters, the touch layout and text at
// scale 1.2; with the checks that go with each state.
#include <QPointer>

#include "kit/ui_style.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/card_pool_filter.h"
#include "menus/card_thumbs.h"
#include "menus/deck_builder_list.h"
#include "tests/menus/deck_test_kit.h"
#include "engine/base/translation.h"

namespace {

class DeckGalleryTest : public DeckTest {};

class DeckTouchTest : public DeckTest {
 protected:
  DeckTouchTest() { touch = true; }
};

TEST_F(DeckGalleryTest, AFullDeckWithPicturesAndFilters) {
  own_all();
  const QColor colours[] = {Qt::red, Qt::darkGreen, Qt::blue, QColor(200, 120, 40)};
  for (int i = 0; i < 4; ++i)
    ASSERT_TRUE(deck_kit::picture("9000000" + std::to_string(i + 1), QSize(120, 200), colours[i]));
  for (int i = 0; i < 40; ++i) game->decks[0].main.push_back(deck_kit::soldier(i));
  game->decks[0].main[0] = "90000001";
  game->decks[0].extra = {"90000006"};
  DeckBuilder* s = open();
  frames(4);
  s->filter()->set_field("atk_min", 500);
  s->filter()->set_field("level_max", 7);
  EXPECT_EQ(s->filter()->filters_button()->text(), trf("FILTROS (%d)", 2));
  // The selected row's box is bright in the focused list and dim in the others.
  s->list(DeckBuilder::MAIN)->select(1);
  grab("deck_builder_gallery_full.png");
}

TEST_F(DeckGalleryTest, BothRowsOfACardGetItsThumbnail) {
  own_all();
  ASSERT_TRUE(deck_kit::picture("90000002", QSize(90, 90), Qt::magenta));
  game->decks[0].main = {"90000002"};
  DeckBuilder* s = open();
  DeckBuilderList* pool = s->list(DeckBuilder::POOL);
  DeckBuilderList* main = s->list(DeckBuilder::MAIN);
  const auto built = s->thumbs()->thumb("90000002");
  ASSERT_TRUE(built.has_value());
  ASSERT_FALSE(built->isNull());
  EXPECT_EQ(pool->row(pool->row_of("90000002")).icon, *built);
  EXPECT_EQ(main->row(main->row_of("90000002")).icon, *built);
  EXPECT_EQ(pool->row(pool->row_of("90000001")).icon, CardThumbs::placeholder("normal", 0));
}

TEST_F(DeckGalleryTest, LeavingMidRunEndsTheThumbnails) {
  own_all();
  DeckBuilder* s = open();
  for (int i = 0; i < 20; ++i)
    ASSERT_TRUE(deck_kit::picture(deck_kit::soldier(i), QSize(64, 64), Qt::cyan));
  s->thumbs()->clear();
  s->refresh_pool();  // every icon asked for again: the twenty pictures are queued
  QPointer<CardThumbs> t = s->thumbs();
  t->set_frame_budget(0);
  ASSERT_EQ(t->queued(), 20u);
  frames(1);
  EXPECT_EQ(t->queued(), 12u);
  // The screen leaves the tree (freed at the end of the frame): the run ends there.
  auto* other = new Control();
  stage->set_screen(other, Game::MAIN_MENU);
  ASSERT_FALSE(t.isNull() || t->is_inside_tree());
  EXPECT_EQ(t->queued(), 12u);
  frames(3);
  EXPECT_TRUE(t.isNull() || t->queued() == 12u);
}

TEST_F(DeckGalleryTest, TextAtScaleOnePointTwo) {
  own_all();
  Access::set_state(1.2, false);
  game->decks[0].main = {"90000001", "90000003", "90000007", "90000009"};
  DeckBuilder* s = open();
  EXPECT_NEAR(Access::factor(1.2, true), 1.08, 1e-9) << "this screen takes 40 % of the scale";
  s->list(DeckBuilder::POOL)->select(3);
  grab("deck_builder_text_scale.png");
}

TEST_F(DeckTouchTest, TheTouchButtonsAddAndRemoveTheShownCard) {
  own_all();
  DeckBuilder* s = open();
  ASSERT_NE(s->touch_add(), nullptr);
  ASSERT_NE(s->touch_remove(), nullptr);
  EXPECT_GE(s->touch_add()->size().height(), 64);
  EXPECT_FALSE(s->hint_label()->isVisible() && !s->hint_label()->text().empty())
      << "key hints are hidden on touch";
  const std::string id = s->shown()->id;
  click(centre(s->touch_add()));
  EXPECT_EQ(s->deck().count(id), 1);
  click(centre(s->touch_remove()));
  EXPECT_EQ(s->deck().count(id), 0);
  grab("deck_builder_touch.png");
}

}  // namespace
