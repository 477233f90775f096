// The starter-deck reveal: the fan's step and the order of the cards, the calm form's two
// presses, a press during the flight, a deck of 40 cards in 20 ids, no deck at all, and the
// closing that sets "starter_seen" on disk; gallery pictures closed, at the burst, open and
// hovered.
#include "shop/starter_reveal.h"

#include <fstream>
#include <sstream>

#include "cards/deck_data.h"
#include "kit/juice.h"
#include "engine/base/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "tests/shop/shop_test_kit.h"

class StarterTest : public ShopTest {
 protected:
  StarterReveal* show() {
    game->start(game->goto_scene(Game::MAIN_MENU));
    frames(40);
    auto* r = new StarterReveal();
    QObject::connect(r, &StarterReveal::finished, [this] { ++finished; });
    stage->current_screen()->add_child(r);
    frames(2);
    sounds();
    return r;
  }
  /// A deck of 20 distinct monsters and spells, two copies each.
  void forty_in_twenty() {
    // Twenty ids with two copies each make 40 cards, which separates the number of fan entries
    // from the total; extra deck cards are passed over.
    Record counts = Record::object();
    int n = 0;
    for (const CardData* c : db->all()) {
      if (c->is_extra_deck()) continue;
      counts[c->id] = 2;
      if (++n == 20) break;
    }
    game->decks = {DeckData::from_counts("prueba", counts)};
    game->active_index = 0;
  }
  // Counts the finished signals; the fixture is new for each test, so it starts at 0.
  int finished = 0;
};

TEST(StarterFan, StepNarrowsForManyCardsAndTiltsTheEnds) {
  EXPECT_DOUBLE_EQ(StarterReveal::fan_step(5, 1280), 88);
  EXPECT_DOUBLE_EQ(StarterReveal::fan_step(1, 1280), 88);
  // Sixteen cards at a step of 88 would span 15 × 88 = 1320, wider than the 1280 stage; at 76 they
  // span 1140.
  EXPECT_DOUBLE_EQ(StarterReveal::fan_step(16, 1280), 76);
  double tilt = 0;
  const QPointF mid = StarterReveal::fan_target(2, 5, 1280, 250, &tilt);
  EXPECT_EQ(mid, QPointF(640, 250));
  EXPECT_DOUBLE_EQ(tilt, 0);
  // Card 4 of 5 lies two steps right of the middle, at 640 + 176 = 816, and 12 lower than the
  // centre card. The tilt is written through the pointer, so each call replaces the last value.
  const QPointF end = StarterReveal::fan_target(4, 5, 1280, 250, &tilt);
  EXPECT_EQ(end, QPointF(640 + 2 * 88, 262));
  EXPECT_DOUBLE_EQ(tilt, 0.05);
  const QPointF first = StarterReveal::fan_target(0, 16, 1280, 440, &tilt);
  EXPECT_DOUBLE_EQ(first.x(), 640 - 7.5 * 76);
  EXPECT_DOUBLE_EQ(tilt, -0.05);
}

TEST_F(StarterTest, CardsComeMonstersFirstByAttackThenName) {
  forty_in_twenty();
  StarterReveal* r = show();
  const auto& cards = r->cards();
  ASSERT_EQ(cards.size(), 20u);
  for (size_t i = 1; i < cards.size(); ++i) {
    const CardData* a = db->get_card(cards[i - 1].id);
    const CardData* b = db->get_card(cards[i].id);
    // Once a spell has appeared no monster may follow; attack is compared only between two
    // monsters.
    ASSERT_FALSE(!a->is_monster() && b->is_monster());
    if (a->is_monster() && b->is_monster()) {
      EXPECT_GE(a->atk, b->atk);
    }
  }
  for (const auto& c : cards) {
    ASSERT_NE(c.tag, nullptr);
    EXPECT_EQ(c.tag->text(), "x2");
  }
  EXPECT_EQ(r->total(), 40);
  r->press();
  seconds(6);
  ASSERT_EQ(r->stage_index(), 2);
  EXPECT_EQ(r->count_label()->text(), "40 cartas añadidas a tu colección");
}

TEST_F(StarterTest, CalmFormShowsThenClosesWithoutMoving) {
  // Both the saved setting and the live Access state are set before the reveal exists, and the
  // assertion below confirms that effects are off.
  game->settings.values["reduce_motion"] = true;
  Access::set_state(1.0, true);
  ASSERT_FALSE(Juice::on());
  StarterReveal* r = show();
  EXPECT_TRUE(r->calm());
  const QPointF world = r->world()->position();
  // One press goes straight to stage 2, with no flight to wait for; the next one closes.
  key(Qt::Key_Space);
  EXPECT_EQ(r->stage_index(), 2);
  EXPECT_EQ(r->world()->position(), world);
  for (const auto& c : r->cards()) EXPECT_TRUE(c.holder->is_visible());
  key(Qt::Key_Return);
  frames(2);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(get_bool(game->profile_ext, "starter_seen", false));
}

TEST_F(StarterTest, APressDuringTheFlightLandsEveryCardWithTheFinalCount) {
  StarterReveal* r = show();
  click(QPointF(640, 400));
  EXPECT_EQ(r->stage_index(), 1);
  seconds(1.6);  // the tremble is over, the cards are flying
  EXPECT_EQ(r->stage_index(), 1);
  key(Qt::Key_Return);
  EXPECT_EQ(r->stage_index(), 2);
  EXPECT_EQ(r->count_label()->text(), trf("%d cartas añadidas a tu colección", r->total()));
  // A target is the card's centre while a position is its top left corner, hence the half size
  // taken off.
  for (const auto& c : r->cards())
    EXPECT_EQ(c.holder->position(),
              c.target - QPointF(StarterReveal::CW / 2, StarterReveal::CH / 2));
  // Cutting the flight short must neither lose the closing sound nor play it twice.
  EXPECT_EQ(count(sounds(), "win"), 1);
}

TEST_F(StarterTest, NoActiveDeckGivesEmptyRowsAndZero) {
  // Cleared before show(), so the reveal finds no active deck and must still run through to the
  // open stage.
  game->decks.clear();
  StarterReveal* r = show();
  EXPECT_TRUE(r->cards().empty());
  r->press();
  seconds(4);
  EXPECT_EQ(r->stage_index(), 2);
  EXPECT_EQ(r->count_label()->text(), "0 cartas añadidas a tu colección");
}

TEST_F(StarterTest, ClosingSavesStarterSeenAndEmitsFinishedOnce) {
  StarterReveal* r = show();
  r->press();
  seconds(6);
  ASSERT_EQ(r->stage_index(), 2);
  click(QPointF(30, 30));  // a click elsewhere does nothing
  EXPECT_EQ(finished, 0);
  frames(2);
  click(centre(r->start_button()));
  seconds(0.6);
  EXPECT_EQ(finished, 1);
  // Reads the file itself, since the value in memory would not prove that it was saved; the search
  // depends on the exact spacing after the colon.
  std::ifstream in(game->profile_path());
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_NE(ss.str().find("\"starter_seen\": true"), std::string::npos);
}

TEST_F(StarterTest, GalleryClosedBurstOpenHovered) {
  StarterReveal* r = show();
  seconds(3);
  grab("starter_closed.png");
  r->press();
  seconds(1.05);
  grab("starter_burst.png");
  seconds(5);
  grab("starter_open.png");
  ASSERT_FALSE(r->cards().empty());
  // Only moves the pointer onto the first card, without a press, so the last picture shows the
  // hover alone.
  stage->feed(InputEvent::mouse_motion(r->cards()[0].target));
  seconds(0.3);
  grab("starter_hovered.png");
}
