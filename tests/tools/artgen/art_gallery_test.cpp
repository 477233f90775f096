// The packaged pictures as players see them: card faces at zoom and hand size with their
// thumbnails, the deck builder's rows and the collection page over the packaged cards, all
// read through the art store. A player's own picture of a packaged card comes first.
#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <string>
#include <vector>

#include "cards/card_data.h"
#include "cards/media/art_store.h"
#include "engine/ui/texture_rect.h"
#include "menus/card_thumbs.h"
#include "menus/collection_screen.h"
#include "menus/deck_builder.h"
#include "render/card_view.h"
#include "tests/core/game_kit/game_test_root.h"
#include "tests/core/game_kit/text_fit_audit.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/render/render_test_kit.h"

namespace {

class ArtGalleryTest : public GameTestRoot {
 protected:
  void SetUp() override {
    ui_test_app();
    enter_user_root();
    ArtStore::reset();
    use_packaged_cards();
    start_stage_and_game();
  }
  void TearDown() override {
    leave();
    ArtStore::reset();
  }
  Control* screen() {
    auto* s = new Control();
    s->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
    s->set_mouse_filter(Control::MouseFilter::Ignore);
    stage->set_screen(s, "test");
    return s;
  }
  CardView* face(Control* parent, const CardData* card, QRectF r) {
    auto* v = new CardView(parent);
    v->set_custom_minimum_size(QSizeF(10, 10));
    v->set_rect(r);
    v->set_card(card);
    return v;
  }
  // One card of each race, then one of each spell and trap sub-type, Fusion and Ritual.
  std::vector<const CardData*> sample() {
    std::vector<const CardData*> out;
    std::set<std::string> seen;
    for (const CardData* c : db->all()) {
      std::string key = c->is_monster() ? std::string(CardData::key_of(c->race))
                                        : std::string(CardData::key_of(c->kind)) + "/" +
                                              std::string(CardData::key_of(c->spell_trap_type));
      if (c->is_monster() && c->frame != Frame::NORMAL && c->frame != Frame::EFFECT)
        key = std::string(CardData::key_of(c->frame));
      if (seen.insert(key).second) out.push_back(c);
    }
    return out;
  }
  void grab(const std::string& name) {
    frames(30);
    Control::flush_layout();
    frames(2);
    const std::string path = gallery_path(name);
    Files::make_dirs(Files::dir_of(path));
    EXPECT_EQ(TextFitAudit::grab(*stage, path), "");
  }
};

TEST_F(ArtGalleryTest, GalleryFacesAtZoomAndHandSizeWithTheirThumbnails) {
  const std::vector<const CardData*> cards = sample();
  ASSERT_GE(cards.size(), 30u);  // 20 races, 9 spell and trap sub-types, Fusion, Ritual
  Control* s = screen();
  // Zoom size: five faces across the top (clear of the frame counter's corner).
  for (int i = 0; i < 5; ++i)
    face(s, cards[static_cast<size_t>(i * 6)], QRectF(8 + i * 196, 32, 190, 276));
  // Hand size, then the deck builder's icons of every sampled card.
  for (size_t i = 0; i < 14; ++i)
    face(s, cards[i + 1], QRectF(8 + static_cast<double>(i) * 90, 312, 86, 125));
  for (size_t i = 0; i < cards.size(); ++i) {
    const QImage thumb = CardThumbs::build(*cards[i]);
    ASSERT_FALSE(thumb.isNull()) << cards[i]->id;
    EXPECT_EQ(thumb.size(), QSize(CardThumbs::THUMB, CardThumbs::THUMB));
    auto* t = new TextureRect(thumb, s);
    t->set_rect(QRectF(8 + static_cast<double>(i % 24) * 52, 448 + static_cast<double>(i / 24) * 52,
                       46, 46));
    // The first twelve again at twice their size, to judge them.
    if (i < 12) {
      auto* big = new TextureRect(thumb.scaled(92, 92), s);
      big->set_rect(QRectF(8 + static_cast<double>(i) * 97, 554, 92, 92));
    }
  }
  grab("gallery/art/art_faces_thumbs.png");
  // Every face found its picture in the packaged folder, through the cache.
  for (const CardData* c : cards) {
    EXPECT_EQ(ArtStore::file_for(c->id), Files::join(ArtStore::pub_dir(), c->id + ".webp"))
        << c->id;
    EXPECT_TRUE(CardThumbs::has_picture(*c));
  }
}

TEST_F(ArtGalleryTest, APlayersOwnPictureComesBeforeThePackagedOne) {
  const CardData* c = db->all().front();
  const QImage packaged = ArtStore::texture_for(c);
  ASSERT_EQ(packaged.size(), QSize(ArtStore::OUT_W, ArtStore::OUT_H));
  QImage own(ArtStore::OUT_W, ArtStore::OUT_H, QImage::Format_RGBA8888);
  own.fill(QColor(10, 200, 30));
  ASSERT_EQ(ArtStore::save(c->id, own), "");
  EXPECT_EQ(ArtStore::texture_for(c).pixelColor(240, 196), QColor(10, 200, 30));
  ArtStore::remove(c->id);
  EXPECT_EQ(ArtStore::texture_for(c), packaged);
}

TEST_F(ArtGalleryTest, GalleryDeckBuilderRowsAndCollectionPage) {
  for (const CardData* c : db->all()) game->collection[c->id] = 2;
  game->decks = {DeckData()};
  game->decks[0].deck_name = "Mazo 1";
  for (size_t i = 0; i < 40; ++i) game->decks[0].main.push_back(db->all()[i * 7 % 300]->id);
  game->set_active_deck(0);
  stage->register_screen(DeckBuilder::SCENE, [] { return new DeckBuilder(); });
  stage->register_screen(CollectionScreen::SCENE, [] { return new CollectionScreen(); });
  stand_in(Game::MAIN_MENU);
  game->start(game->goto_scene(DeckBuilder::SCENE));
  frames(120);
  grab("gallery/art/art_deck_builder.png");
  game->start(game->goto_scene(CollectionScreen::SCENE));
  frames(60);
  grab("gallery/art/art_collection.png");
}

}  // namespace
