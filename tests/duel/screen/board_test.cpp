// The board on a dealt duel: arrivals and departures of the synchronisation (flights, tokens
// that slide), a quiet sync, hand fans through the real sync, stat strips, pile faces, slot
// focus, hover and focus through Stage::feed (preview and lift), the zoom, and a refused
// set-up that leads to the title scene.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "duel/presentation/duel_card_node.h"
#include "duel/presentation/duel_pile.h"
#include "duel/presentation/duel_slot.h"
#include "duel/screen/duel_deck_choice.h"
#include "duel/screen/duel_layout.h"
#include "engine/base/log.h"
#include "engine/ui/await.h"
#include "engine/ui/input_event.h"
#include "engine/ui/label.h"
#include "render/card_back.h"
#include "render/card_view.h"
#include "tests/duel/kit/board_builder.h"
#include "tests/duel/screen/screen_test_kit.h"

class BoardTest : public ScreenTest {
 protected:
  /// A dealt duel that plays no turn: the board is the test's.
  DuelState& board() {
    enter(rival(), [](DuelScreen& s) { s.turn_limit = 0; });
    EXPECT_TRUE(until([&] { return scr->stage_reached == "over"; }));
    return *scr->state;
  }
  /// Runs a sync to its end; the virtual seconds it held.
  double sync() {
    bool done = false;
    auto t = [&]() -> Task<> {
      co_await scr->_sync_board();
      done = true;
    };
    scr->start(t());
    double time = 0;
    while (!done && time < 10) {
      frames(1, 1.0 / 120);
      time += 1.0 / 120;
    }
    EXPECT_TRUE(done);
    return time;
  }
  /// Moves a card from the field to a pile of its owner, as the rules would.
  static void to_pile(DuelState& d, CardRef c, int zone) {
    DuelCard& k = d.card(c);
    Half& h = d.sides[static_cast<size_t>(k.owner)];
    for (auto& s : h.monsters)
      if (s == c) s = NO_CARD;
    for (auto& s : h.spells)
      if (s == c) s = NO_CARD;
    h.hand.erase(std::remove(h.hand.begin(), h.hand.end(), c), h.hand.end());
    k.zone = zone;
    k.slot = -1;
    if (zone == Zone::GRAVE) h.grave.push_back(c);
    if (zone == Zone::BANISHED) h.banished.push_back(c);
  }
  static void clear_hand(DuelState& d, int p) {
    for (CardRef c : std::vector<CardRef>(d.sides[static_cast<size_t>(p)].hand))
      to_pile(d, c, Zone::GRAVE);
  }
};

TEST_F(BoardTest, ArrivalsAndDepartures) {
  DuelState& d = board();
  BoardBuilder bb(d);
  // A monster special summoned from the graveyard comes into view at its graveyard place.
  const CardRef m = bb.monster(1, M2600);
  const CardRef tok = d.make_token(0, "Ficha", 0, 0, 1, 0, 0);
  DuelCard& t = d.card(tok);
  t.zone = Zone::MONSTER;
  t.slot = 4;
  t.face_up = true;
  d.sides[0].monsters[4] = tok;
  bool saw_start = false;
  auto watch = [&]() -> Task<> {
    co_await Await::next_frame();
    if (DuelCardNode* n = scr->node_of(m))
      saw_start = n->position().x() > 300 && n->position().y() > 170;
  };
  scr->start(watch());
  sync();
  EXPECT_TRUE(saw_start);
  ASSERT_NE(scr->node_of(m), nullptr);
  EXPECT_EQ(scr->node_of(m)->position(), DuelLayout::slot_pos(1, true, d.card(m).slot));
  EXPECT_EQ(scr->node_of(m)->stat_text(), "ATK 2600");
  // The monster is banished (it flies there) and the token leaves (it slides to its graveyard
  // place and fades): both nodes are gone after the sync, the banished pile shows the card.
  QPointer<DuelCardNode> mn = scr->node_of(m), tn = scr->node_of(tok);
  to_pile(d, m, Zone::BANISHED);
  d.card(tok).zone = Zone::NONE;
  d.sides[0].monsters[4] = NO_CARD;
  QPointF token_end;
  auto follow = [&]() -> Task<> {
    for (int i = 0; i < 30 && tn; ++i) {
      token_end = tn->position();
      co_await Await::next_frame();
    }
  };
  scr->start(follow());
  sync();
  frames(2);
  EXPECT_TRUE(mn.isNull());
  EXPECT_TRUE(tn.isNull());
  EXPECT_GT(token_end.x(), 860);  // on its way from zone 4 (x 799) to the graveyard (x 897)
  EXPECT_NEAR(token_end.y(), DuelLayout::pile_pos(0, "grave").y(), 1);
  EXPECT_EQ(scr->pile(1, "banished")->count(), 1);
  EXPECT_EQ(scr->pile(1, "banished")->top(), d.card(m).data);
  EXPECT_EQ(scr->nodes.count(m), 0u);
}

TEST_F(BoardTest, QuietSyncReturnsAtOnce) {
  board();
  sync();
  EXPECT_LT(sync(), 0.02);
}

TEST_F(BoardTest, HandFansOfEverySize) {
  DuelState& d = board();
  BoardBuilder bb(d);
  for (int n : {1, 2, 5, 6, 10}) {
    clear_hand(d, 0);
    clear_hand(d, 1);
    for (int i = 0; i < n; ++i) {
      bb.hand(0, M1500);
      bb.hand(1, M1800);
    }
    sync();
    for (int p = 0; p < 2; ++p) {
      std::vector<CardRef> hand = d.sides[static_cast<size_t>(p)].hand;
      std::sort(hand.begin(), hand.end());
      ASSERT_EQ(static_cast<int>(hand.size()), n);
      for (int i = 0; i < n; ++i) {
        DuelCardNode* node = scr->node_of(hand[static_cast<size_t>(i)]);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->position(), DuelLayout::hand_pos(p, i, n))
            << "side " << p << " n " << n << " i " << i;
        EXPECT_EQ(node->size(), DuelLayout::hand_size(p));
        EXPECT_DOUBLE_EQ(node->z(), i);
        EXPECT_EQ(node->show_face(), p == 0);
      }
    }
  }
}

TEST_F(BoardTest, StatStripsAndDefence) {
  DuelState& d = board();
  BoardBuilder bb(d);
  const CardRef up = bb.monster(0, M1500);
  const CardRef def = bb.monster(0, M1800, true, true);
  const CardRef down = bb.monster(1, M1500, false, true);
  d._ply_atk = 300;  // side 0's monsters gain 300
  sync();
  EXPECT_EQ(scr->node_of(up)->stat_text(), "ATK 1800");
  EXPECT_EQ(scr->node_of(up)->stat_color(), Color::hex(0x7fd69a));
  EXPECT_EQ(scr->node_of(def)->stat_text(), "DEF 1000");
  EXPECT_DOUBLE_EQ(scr->node_of(def)->rot(), std::numbers::pi / 2);
  EXPECT_EQ(scr->node_of(down)->stat_text(), "");
  EXPECT_FALSE(scr->node_of(down)->show_face());
  d._ply_atk = 0;
  d.card(up).temp_atk = -500;
  scr->_refresh_stat_texts();
  EXPECT_EQ(scr->node_of(up)->stat_text(), "ATK 1000");
  EXPECT_EQ(scr->node_of(up)->stat_color(), Color::hex(0xff9a7a));
  EXPECT_EQ(DuelScreen::stat_text(1000, 1500), "1000 (-500)");
  EXPECT_EQ(DuelScreen::stat_text(1800, 1500), "1800 (+300)");
  EXPECT_EQ(DuelScreen::stat_text(1500, 1500), "1500");
}

TEST_F(BoardTest, SlotFocusFollowsTheZonesAndModals) {
  DuelState& d = board();
  BoardBuilder bb(d);
  const CardRef m = bb.monster(0, M1500);
  const int slot = d.card(m).slot;
  sync();
  for (DuelSlot* s : scr->zone_slots) {
    const bool taken = s->owner_id() == 0 && s->zone() == Zone::MONSTER && s->slot() == slot;
    EXPECT_EQ(s->focus_mode() == Control::FocusMode::None, taken) << s->zone() << ":" << s->slot();
  }
  scr->modal_open = true;
  d.card(m).defense = true;  // something moves, so the sync runs whole
  sync();
  for (DuelSlot* s : scr->zone_slots) EXPECT_EQ(s->focus_mode(), Control::FocusMode::None);
  scr->modal_open = false;
  d.card(m).defense = false;
  sync();
  int free_slots = 0;
  for (DuelSlot* s : scr->zone_slots) free_slots += s->focus_mode() == Control::FocusMode::All;
  EXPECT_EQ(free_slots, 2 * (2 * SLOTS + 1) - 1);
  // A focused free zone that a card takes hands the focus to that card's node.
  DuelSlot* target = nullptr;
  for (DuelSlot* s : scr->zone_slots) {
    if (s->owner_id() == 0 && s->zone() == Zone::SPELL && s->slot() == 0) target = s;
  }
  ASSERT_NE(target, nullptr);
  target->grab_focus();
  frames(1);
  ASSERT_TRUE(target->has_focus());
  const CardRef st = bb.spell(0, SPELL, false);
  d.sides[0].spells[static_cast<size_t>(d.card(st).slot)] =
      NO_CARD;  // into zone 0, the focused one
  d.sides[0].spells[0] = st;
  d.card(st).slot = 0;
  sync();
  frames(2);
  EXPECT_TRUE(scr->node_of(st)->has_focus());
}

TEST_F(BoardTest, HoverAndFocusPreviewAndLift) {
  DuelState& d = board();
  BoardBuilder bb(d);
  const CardRef foe = bb.monster(1, M2600, false, true);
  sync();
  std::vector<CardRef> hand = d.sides[0].hand;
  std::sort(hand.begin(), hand.end());
  DuelCardNode* second = scr->node_of(hand[1]);
  const QPointF over = second->position() + QPointF(60, 100);  // right of the first card
  stage->feed(InputEvent::mouse_motion(over));
  frames(2);
  EXPECT_EQ(scr->preview_c, hand[1]);
  EXPECT_TRUE(scr->preview->is_visible());
  EXPECT_DOUBLE_EQ(second->raise(), DuelScreen::HAND_LIFT);
  EXPECT_DOUBLE_EQ(scr->node_of(hand[0])->raise(), 0);
  EXPECT_NE(scr->preview_type->text().find("Nivel 4  ·  ATK 1500  ·  DEF 1000"), std::string::npos);
  grab("hover_hand");
  // The pointer leaves: the card lowers itself.
  stage->feed(InputEvent::mouse_motion(QPointF(640, 200)));
  frames(2);
  EXPECT_DOUBLE_EQ(second->raise(), 0);
  // A face-down card of the rival, reached by focus: the back and "Carta boca abajo".
  scr->node_of(foe)->grab_focus();
  frames(1);
  EXPECT_EQ(scr->preview_c, foe);
  EXPECT_FALSE(scr->preview->is_visible());
  EXPECT_TRUE(scr->preview_back->is_visible());
  EXPECT_EQ(scr->preview_type->text(), "Carta boca abajo");
  EXPECT_EQ(scr->preview_text->text(), "");
  // The zoom does nothing for it; for an own card it opens at 400 and a press closes it.
  scr->_zoom_card();
  EXPECT_EQ(scr->zoom_ov, nullptr);
  scr->_show_preview(hand[0]);
  scr->_zoom_card();
  ASSERT_NE(scr->zoom_ov, nullptr);
  EXPECT_DOUBLE_EQ(scr->zoom_ov->z(), 400);
  frames(2);
  grab("zoom");
  stage->feed(InputEvent::mouse_button(QPointF(640, 360), Qt::LeftButton, true));
  frames(2);
  EXPECT_EQ(scr->zoom_ov, nullptr);
}

TEST_F(BoardTest, RefusedSetupLeadsToTheTitle) {
  stage->register_screen(Game::TITLE, [] { return new Control(); });
  std::vector<std::string> lines;
  Log::set_sink([&](const std::string& l) { lines.push_back(l); }, true);
  DeckData broken;
  broken.deck_name = "Roto";
  broken.main.assign(40, "no_such_card");
  DuelDeckChoice::sources().draft_deck = [broken] { return std::optional<DeckData>(broken); };
  Record r = rival();
  r["draft"] = true;
  enter(r);
  const bool left = until([&] { return stage->current_screen_name() == Game::TITLE; }, 5);
  DuelDeckChoice::sources().draft_deck = nullptr;
  Log::set_sink(nullptr);
  EXPECT_TRUE(left);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().rfind("Game: ", 0), 0u) << lines.back();
}

TEST_F(BoardTest, DrawTweensRunTheirStepsInTurn) {
  DuelState& d = board();
  BoardBuilder bb(d);
  // One card: rise 0.22, narrow 0.09, widen 0.13, land 0.2 one after another.
  const CardRef a = bb.hand(0, M1800);
  // Where it should pause: 120 px above its hand place (one card: x 592).
  const QPointF up = DuelLayout::hand_pos(0, static_cast<int>(d.sides[0].hand.size()) - 1,
                                          static_cast<int>(d.sides[0].hand.size())) -
                     QPointF(0, 120);
  double nearest = 1e9;
  bool face_on_top = true;
  auto watch = [&]() -> Task<> {
    for (int i = 0; i < 200; ++i) {
      if (DuelCardNode* n = scr->node_of(a)) {
        const QPointF dv = n->position() - up;
        const double dist = std::hypot(dv.x(), dv.y());
        if (dist < nearest) {
          nearest = dist;
          face_on_top = n->show_face();
        }
      }
      co_await Await::next_frame();
    }
  };
  scr->start(watch());
  EXPECT_NEAR(sync(), 0.22 + 0.09 + 0.13 + 0.2, 0.03);
  EXPECT_LT(nearest, 1.0);  // it rose above its place, still face down there
  EXPECT_FALSE(face_on_top);
  EXPECT_TRUE(scr->node_of(a)->show_face());
  // Two cards: the second waits 0.13 s more.
  bb.hand(0, M1500);
  bb.hand(0, M1500);
  EXPECT_NEAR(sync(), 0.13 + 0.64, 0.03);
  // With duel animations off the cards are simply there.
  game->settings.values["fx_duel"] = false;
  const CardRef c = bb.hand(0, M2600);
  EXPECT_LT(sync(), 0.02);
  std::vector<CardRef> hand = d.sides[0].hand;
  std::sort(hand.begin(), hand.end());
  const auto i = static_cast<int>(std::find(hand.begin(), hand.end(), c) - hand.begin());
  EXPECT_EQ(scr->node_of(c)->position(), DuelLayout::hand_pos(0, i, static_cast<int>(hand.size())));
}
