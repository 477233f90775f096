// The deck builder end to end on a new profile: build and save a legal 40-card deck through
// the screen's keys, NUEVO, DUPLICAR, make the copy the duel deck; a new Game on the same
// user root keeps it all and the duel deck validates. Also the badge wait on the screen:
// every icon rebuilt with the pool's selection kept, whether the badges arrive or the wait
// reaches its cap.
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/card_pool_filter.h"
#include "menus/card_thumbs.h"
#include "menus/deck_builder_dialog.h"
#include "menus/deck_builder_list.h"
#include "menus/deck_manager.h"
#include "tests/menus/deck_test_kit.h"

namespace {

using Strings = std::vector<std::string>;

class DeckFlowTest : public DeckTest {
 protected:
  void press(const std::string& caption) {
    ASSERT_NE(screen()->dialog(), nullptr) << caption;
    Button* b = screen()->dialog()->button(caption);
    ASSERT_NE(b, nullptr) << caption;
    b->press();
    frames();
  }
};

TEST_F(DeckFlowTest, ANewProfileBuildsSavesCopiesAndChoosesTheDuelDeck) {
  game->new_profile();
  game->collection = Record::object();
  for (int i = 0; i < 20; ++i) game->collection[deck_kit::soldier(i)] = 2;
  game->collection["90000006"] = 1;
  game->save_profile();
  const size_t first_decks = game->decks.size();
  ASSERT_GE(first_decks, 1u);
  DeckBuilder* s = open();
  ASSERT_NE(s, nullptr);
  s->empty_deck();
  // Every soldier twice from the pool by key: down the rows, accept twice each.
  DeckBuilderList* pool = s->list(DeckBuilder::POOL);
  s->filter()->set_category("normal");
  pool->select(0);
  for (int i = 0; i < 20; ++i) {
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    key(Qt::Key_Down);
  }
  s->add_card("90000006");
  ASSERT_EQ(s->deck().main.size(), 40u);
  EXPECT_EQ(s->badge_label()->text(), "  VÁLIDO  ");
  key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(s->dirty());
  const int built = s->index();
  // NUEVO, then back to the built deck, DUPLICAR and USAR ESTE MAZO EN DUELO on the copy.
  key(Qt::Key_M, Qt::ControlModifier);
  press("NUEVO");
  EXPECT_EQ(game->decks.size(), first_decks + 1);
  key(Qt::Key_M, Qt::ControlModifier);
  screen()->dialog()->buttons()[built]->press();
  frames();
  EXPECT_EQ(s->index(), built);
  key(Qt::Key_M, Qt::ControlModifier);
  press("DUPLICAR");
  const int copy = s->index();
  EXPECT_EQ(copy, static_cast<int>(first_decks) + 1);
  key(Qt::Key_M, Qt::ControlModifier);
  press("USAR ESTE MAZO EN DUELO");
  EXPECT_EQ(game->active_index, copy);

  Game again(stage.get(), db, "", user.path().toStdString());
  again.load_profile();
  ASSERT_EQ(again.decks.size(), first_decks + 2);
  EXPECT_EQ(again.active_index, copy);
  const DeckData* duel = again.active_deck();
  ASSERT_NE(duel, nullptr);
  EXPECT_EQ(duel->deck_name, DeckManager::copy_name(again.decks[built].deck_name));
  EXPECT_EQ(duel->main.size(), 40u);
  EXPECT_EQ(duel->extra, Strings{"90000006"});
  EXPECT_TRUE(duel->validate(again.collection).empty());
  EXPECT_TRUE(again.decks[first_decks].main.empty()) << "the new deck stays empty";
}

TEST_F(DeckFlowTest, TheBadgeWaitRebuildsEveryIconAndKeepsThePoolSelection) {
  own_all();
  ASSERT_TRUE(deck_kit::picture("90000002", QSize(64, 64), Qt::yellow));
  DeckBuilder* s = open();
  for (int cap : {0, 1}) {
    CardThumbs* t = s->thumbs();
    t->set_ready_test([t, cap] { return cap == 0 && t->badge_frames() >= 10; });
    DeckBuilderList* pool = s->list(DeckBuilder::POOL);
    pool->select(pool->row_of("90000009"));
    const int gen = s->thumbs()->generation();
    s->wait_for_badges();
    for (int i = 0; i < 200 && s->thumbs()->waiting_for_badges(); ++i) frames();
    EXPECT_EQ(s->thumbs()->badge_frames(), cap ? CardThumbs::BADGE_WAIT : 10);
    EXPECT_EQ(s->thumbs()->generation(), gen + 1);
    EXPECT_EQ(pool->selected_id(), "90000009") << "the pool keeps its card";
    frames(2);
    const auto built = t->thumb("90000002");
    ASSERT_TRUE(built.has_value());
    EXPECT_EQ(pool->row(pool->row_of("90000002")).icon, *built) << "asked for and built again";
  }
}

}  // namespace
