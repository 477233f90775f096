// Card thumbnails: the placeholder's pixels, the square crop on wide, tall and square
// pictures, and the building queue on the frame loop (never queued without a picture, at most
// eight a frame, a run ended by leaving the tree or by a new generation, the badge wait and
// its cap).
#include "menus/card_thumbs.h"

#include <cmath>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "engine/base/atomic_file.h"
#include "engine/base/paths.h"
#include "menus/deck_builder_cats.h"
#include "render/rarity_badge.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/menus/deck_cards_kit.h"

namespace {

class CardThumbsTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    Paths::set_user_root(_user.path().toStdString());
    ArtStore::invalidate();
    RarityBadge::reset();
    db = deck_kit::load(_user.path().toStdString());
    ASSERT_TRUE(db);
    root = screen();
  }
  void TearDown() override {
    StageTest::TearDown();
    CardDB::install(nullptr);
    ArtStore::invalidate();
    RarityBadge::reset();
    Paths::set_user_root("");
  }
  const CardData& card(const std::string& id) { return *db->get_card(id); }
  /// A thumbnail node under the screen that counts what it hands out.
  CardThumbs* thumbs() {
    auto* t = new CardThumbs([this](const std::string& id, const QImage&) { built.push_back(id); });
    t->set_frame_budget(0);
    root->add_child(t);
    return t;
  }

  std::shared_ptr<CardDB> db;
  Control* root = nullptr;
  std::vector<std::string> built;
};

TEST_F(CardThumbsTest, PlaceholderBodyBorderAndDiamond) {
  for (const auto& cat : DeckBuilderCats::CATS) {
    // A COMMON stamp draws a 1-px frame over the image edge only: the body stays visible.
    const QImage img = CardThumbs::placeholder(cat.key, 0);
    ASSERT_EQ(img.size(), QSize(46, 46));
    const Color base = Color::hex(cat.rgb);
    const QRgb body = base.darkened(0.62f).to_q().rgba(),
               border = base.darkened(0.30f).to_q().rgba(),
               diamond = base.lightened(0.10f).to_q().rgba();
    EXPECT_EQ(img.pixel(10, 8), body) << cat.key;
    EXPECT_EQ(img.pixel(6, 20), border) << cat.key;
    EXPECT_EQ(img.pixel(39, 20), border) << cat.key;
    EXPECT_EQ(img.pixel(20, 2), border) << cat.key;
    EXPECT_EQ(img.pixel(23, 23), diamond) << cat.key;
    EXPECT_EQ(img.pixel(14, 23), diamond) << "|x-23| = 9 is inside";
    EXPECT_EQ(img.pixel(13, 23), body) << "|x-23| = 10 is outside";
    EXPECT_EQ(img.pixel(23, 32), diamond);
    EXPECT_EQ(img.pixel(23, 33), body);
    EXPECT_EQ(img.pixelColor(3, 23).alpha(), 0) << "left of the body is transparent";
  }
}

TEST_F(CardThumbsTest, SquareCropTable) {
  struct Case {
    QSize size;
    QRect crop;
  } cases[] = {
      {{200, 100}, {50, 0, 100, 100}},  // wide: centred horizontally
      {{100, 300}, {0, 0, 100, 100}},   // tall: the top square
      {{80, 80}, {0, 0, 80, 80}},       // square: the whole picture
      {{101, 300}, {0, 0, 101, 101}},  {{1, 1}, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(CardThumbs::square_crop(c.size), c.crop) << c.size.width();
}

TEST_F(CardThumbsTest, TheCutTakesTheTopOfATallPictureAndTheMiddleOfAWideOne) {
  // Tall: red top square over a blue rest.
  ASSERT_TRUE(deck_kit::picture("90000001", QSize(120, 360), Qt::red, Qt::blue));
  QImage tall = CardThumbs::cut(ArtStore::load_source(ArtStore::file_for("90000001")));
  ASSERT_EQ(tall.size(), QSize(46, 46));
  EXPECT_GT(tall.pixelColor(23, 40).red(), 240);
  EXPECT_LT(tall.pixelColor(23, 40).blue(), 15);
  // Wide: red middle square with blue sides.
  ASSERT_TRUE(deck_kit::picture("90000002", QSize(300, 100), Qt::red, Qt::blue));
  QImage wide = CardThumbs::cut(ArtStore::load_source(ArtStore::file_for("90000002")));
  EXPECT_GT(wide.pixelColor(2, 23).red(), 240);
  EXPECT_GT(wide.pixelColor(43, 23).red(), 240);
  EXPECT_TRUE(CardThumbs::cut(QImage()).isNull());
}

TEST_F(CardThumbsTest, ACardWithoutAPictureKeepsItsPlaceholderAndIsNeverQueued) {
  CardThumbs* t = thumbs();
  const QImage a = t->icon(card("90000003"));
  EXPECT_EQ(t->queued(), 0u);
  EXPECT_FALSE(t->busy());
  ASSERT_TRUE(t->thumb("90000003").has_value());
  EXPECT_TRUE(t->thumb("90000003")->isNull());
  EXPECT_EQ(a, CardThumbs::placeholder("effect", 2));
  frames(3);
  EXPECT_TRUE(built.empty());
}

TEST_F(CardThumbsTest, EightAFrameInQueueOrderEachOnce) {
  std::vector<std::string> ids;
  for (int i = 0; i < 12; ++i) {
    char id[16];
    std::snprintf(id, sizeof id, "900001%02d", i);
    ids.push_back(id);
    ASSERT_TRUE(deck_kit::picture(id, QSize(64, 64), Qt::green));
  }
  CardThumbs* t = thumbs();
  for (const auto& id : ids) t->icon(card(id));
  for (const auto& id : ids) t->icon(card(id));  // asked twice: queued once
  EXPECT_EQ(t->queued(), 12u);
  EXPECT_TRUE(t->busy());
  EXPECT_TRUE(built.empty()) << "nothing is built before the next frame";
  frames(1);
  EXPECT_EQ(built.size(), 8u);
  frames(1);
  EXPECT_EQ(built, ids);
  frames(2);
  EXPECT_FALSE(t->busy());
  EXPECT_EQ(t->icon(card(ids[0])), *t->thumb(ids[0]));
  EXPECT_NE(t->icon(card(ids[0])), CardThumbs::placeholder("normal", 0));
}

TEST_F(CardThumbsTest, ASpentFrameBudgetLeavesTheRestForTheNextFrame) {
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(deck_kit::picture(deck_kit::soldier(i), QSize(64, 64), Qt::green));
  CardThumbs* t = thumbs();
  t->set_frame_budget(1e-9);  // spent by the first thumbnail
  for (int i = 0; i < 3; ++i) t->icon(card(deck_kit::soldier(i)));
  for (size_t n = 1; n <= 3; ++n) {
    frames(1);
    EXPECT_EQ(built.size(), n) << "one a frame at least";
  }
}

TEST_F(CardThumbsTest, LeavingTheTreeEndsTheRunAndANewGenerationStartsAfresh) {
  for (const char* id : {"90000001", "90000002", "90000003"})
    ASSERT_TRUE(deck_kit::picture(id, QSize(64, 64), Qt::green));
  CardThumbs* t = thumbs();
  t->icon(card("90000001"));
  root->remove_child(t);
  frames(3);
  EXPECT_TRUE(built.empty());
  EXPECT_FALSE(t->busy());
  delete t;

  CardThumbs* u = thumbs();
  u->icon(card("90000002"));
  u->clear();  // a new generation: the old queue is dropped, the running batch stops
  u->icon(card("90000003"));
  frames(4);
  EXPECT_EQ(built, std::vector<std::string>{"90000003"});
  EXPECT_EQ(u->generation(), 1);
}

TEST_F(CardThumbsTest, BadgeWaitRebuildsWhenReadyOrAfterItsCap) {
  struct Case {
    int ready_after;  // frames until the badges are ready (-1 never)
    int expect_frames;
  } cases[] = {{5, 5}, {-1, CardThumbs::BADGE_WAIT}};
  for (const Case& c : cases) {
    CardThumbs* t = thumbs();
    int frame = 0;
    t->set_ready_test([&] { return c.ready_after >= 0 && frame >= c.ready_after; });
    ASSERT_TRUE(deck_kit::picture("90000001", QSize(64, 64), Qt::green));
    t->icon(card("90000001"));
    frames(2);
    ASSERT_TRUE(t->thumb("90000001").has_value());
    int rebuilt = 0;
    t->start_badge_wait([&] { ++rebuilt; });
    for (int i = 0; i < 200 && t->waiting_for_badges(); ++i) {
      ++frame;
      frames(1);
    }
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(t->badge_frames(), c.expect_frames);
    EXPECT_FALSE(t->thumb("90000001").has_value()) << "every thumbnail is asked for again";
    EXPECT_EQ(t->generation(), 1);
    root->remove_child(t);
    delete t;
  }
}

}  // namespace
