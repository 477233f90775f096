// The human's controls on a real duel: a scripted human playing a whole duel through clicks
// (menus, picks, modals, the phase and end-turn buttons), the end-turn question, the pause
// menu with its surrender question and the token of a replaced modal, the pile viewers and
// the pick rules.
#include <cstdio>
#include <set>

#include "duel/presentation/duel_card_node.h"
#include "duel/presentation/duel_pile.h"
#include "duel/screen/duel_input.h"
#include "duel/screen/duel_modal.h"
#include "duel/screen/duel_turn_controls.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/input_event.h"
#include "engine/ui/label.h"
#include "tests/duel/screen/screen_test_kit.h"

// Drives the live duel screen with clicks, keys and direct calls, then reads the outcome from the
// screen and its duel state. Tests enter a duel, wait with dealt() until it is running, and only
// then touch hands, piles or modals. The helpers look the visible buttons up afresh on each call,
// because every answer can replace the modal or menu. Prompts awaited by a coroutine are held as a
// Task beside a result variable, so a test can check both that the prompt is still waiting and
// what it finally returned.
class HumanPlayTest : public ScreenTest {
 protected:
  /// The buttons of the open modal, in order.
  std::vector<Button*> modal_buttons() {
    std::vector<Button*> out;
    if (!scr->_modal) return out;
    // Depth-first, parents before children, so nested buttons come out in tree order; the tests
    // rely on this when they index the first or second button. It is a std::function because the
    // lambda calls itself.
    std::function<void(Node*)> walk = [&](Node* n) {
      for (Node* c : n->children()) {
        if (auto* b = dynamic_cast<Button*>(c); b && b->is_visible_in_tree()) out.push_back(b);
        walk(c);
      }
    };
    walk(scr->_modal);
    return out;
  }
  std::vector<Button*> menu_buttons() {
    std::vector<Button*> out;
    for (Node* c : scr->menu_rows->children())
      if (auto* b = dynamic_cast<Button*>(c); b && b->is_visible_in_tree()) out.push_back(b);
    return out;
  }
  // Accepts "over" too, so a duel that has already ended does not keep the wait going until it
  // times out.
  bool dealt() {
    return until([&] { return scr->stage_reached == "running" || scr->stage_reached == "over"; });
  }
  bool my_main() {
    return until([&] { return scr->may_act() && scr->state->phase == Phase::MAIN1; }, 120);
  }
};

// Each pass of the loop handles one situation, in order of who holds the input: modal, board pick,
// waiting, open menu, then a fresh card or the turn buttons. The turn limit bounds the duel and
// the step count bounds the loop should the screen stop advancing.
TEST_F(HumanPlayTest, ScriptedHumanPlaysAWholeDuelByClicks) {
  enter(rival(), [](DuelScreen& s) { s.turn_limit = 16; });
  ASSERT_TRUE(dealt());
  std::set<CardRef> tried;
  int turn_seen = -1, steps = 0, actions = 0, attacks = 0;
  while (scr->final_winner < 0 && steps++ < 20000) {
    DuelState& d = *scr->state;
    // A card is tried once per turn; a new turn makes the cards left in hand and on the field
    // candidates again.
    if (d.turn != turn_seen) {
      turn_seen = d.turn;
      tried.clear();
    }
    if (scr->_modal) {
      auto b = modal_buttons();
      if (!b.empty()) click(b.front());
      frames(1);
      continue;
    }
    // The node may be missing, in which case a frame passes and the pick is looked at again.
    if (scr->mode == "pick") {
      DuelCardNode* n = scr->node_of(scr->_pick_req.options.front());
      if (n) click(n);
      frames(1);
      continue;
    }
    if (!scr->may_act()) {
      frames(1);
      continue;
    }
    // Takes the first enabled entry. When all are disabled, Escape must be used up by closing the
    // menu; if it also opened the pause, the next pass would be answering that modal instead of
    // playing.
    if (scr->menu_box->is_visible()) {
      Button* on = nullptr;
      for (Button* b : menu_buttons())
        if (!b->is_disabled() && !on) on = b;
      if (on) {
        if (on->text() == "ATACAR") ++attacks;
        ++actions;
        click(on);
      } else {
        key(Qt::Key_Escape);  // closes the menu, no pause
        EXPECT_EQ(scr->_modal, nullptr);
      }
      continue;
    }
    DuelCardNode* next = nullptr;
    for (const auto& [uid, node] : scr->nodes) {
      const DuelCard& c = d.card(uid);
      if (node && c.owner == 0 && (c.zone == Zone::HAND || c.zone == Zone::MONSTER) &&
          !tried.count(uid)) {
        next = node;
        break;
      }
    }
    if (next) {
      // Marked before the click, so a card whose menu offers nothing usable is not opened again
      // and again in the same phase.
      tried.insert(next->duel_card().uid);
      click(next);
      continue;
    }
    // From turn 2 the script moves on from the main phase. Clearing the set there lets monsters
    // already tried in MAIN1 be clicked again, now to attack. On turn 1, or in any other phase, it
    // ends the turn.
    if (d.phase == Phase::MAIN1 && d.turn > 1) {
      ASSERT_TRUE(scr->btn_phase->is_visible());
      click(scr->btn_phase);
      tried.clear();
    } else {
      // If this raises a question, the modal branch answers it on the next pass with its first
      // button.
      click(scr->btn_end);
    }
  }
  ASSERT_TRUE(until([&] { return scr->final_winner >= 0; }, 10));
  // Without these floors the test would also pass on a duel that ran out while the script did
  // nothing.
  EXPECT_GT(actions, 3);
  EXPECT_GT(attacks, 0);
  EXPECT_GE(scr->state->turn, 2);
  std::printf("whole duel: %d actions, %d attacks, %d turns, winner %d (%s)\n", actions, attacks,
              scr->state->turn, scr->final_winner, scr->state->win_reason.c_str());
}

TEST_F(HumanPlayTest, EndTurnQuestionAndItsForms) {
  // Noun and verb both change with the count: "monstruo que podría" for one, "monstruos que
  // podrían" for two.
  EXPECT_EQ(DuelTurnControls::end_question(1),
            "Tienes 1 monstruo que podría atacar y todavía no pasaste por la Fase de Batalla.");
  EXPECT_EQ(DuelTurnControls::end_question(2),
            "Tienes 2 monstruos que podrían atacar y todavía no pasaste por la Fase de Batalla.");
}

TEST_F(HumanPlayTest, ModalSizesFollowTheCardCount) {
  // Seven cards are 378 wider and 170 taller than three, so the grid grows in both directions.
  EXPECT_EQ(DuelModal::grid_size(7), std::make_pair(780.0, 360.0));
  EXPECT_EQ(DuelModal::grid_size(3), std::make_pair(402.0, 190.0));
}

TEST_F(HumanPlayTest, PauseSurrenderAndAReplacedQuestionCannotSurrender) {
  enter(rival());
  ASSERT_TRUE(dealt());
  ASSERT_TRUE(until([&] { return scr->may_act(); }, 120));
  key(Qt::Key_Escape);
  ASSERT_NE(scr->_modal, nullptr);
  auto b = modal_buttons();
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0]->text(), "CONTINUAR");
  click(b[1]);  // RENDIRSE: the question
  b = modal_buttons();
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0]->text(), "SÍ, RENDIRME");
  // Another modal replaces the question; its answer 0 must not surrender.
  CardRef got = 1;
  // The screen and the result go in as parameters, not captures: the lambda object is gone after
  // this statement, while the coroutine frame keeps its parameters and the local strings alive
  // until the modal is answered.
  Task<void> other = [](DuelScreen* s, CardRef* out) -> Task<void> {
    std::string title = "X", none, close = "CERRAR";
    std::vector<CardRef> cards;
    *out = co_await DuelModal::modal_cards(*s, title, none, cards, close, false);
  }(scr, &got);
  frames(2);
  b = modal_buttons();
  ASSERT_EQ(b.size(), 1u);
  // Answer 0 was "SÍ, RENDIRME" in the replaced question. Here it must end only the card list,
  // which returns NO_CARD, and leave the duel without a winner.
  DuelModal::answer(*scr, 0, NO_CARD);
  frames(3);
  EXPECT_TRUE(other.done());
  EXPECT_EQ(got, NO_CARD);
  EXPECT_LT(scr->state->winner, 0);
  EXPECT_FALSE(scr->state->surrendered);
  EXPECT_EQ(scr->_modal, nullptr);
  // A real surrender ends the duel.
  key(Qt::Key_Escape);
  click(modal_buttons()[1]);
  grab("human_surrender");
  click(modal_buttons()[0]);
  ASSERT_TRUE(until([&] { return scr->final_winner >= 0; }, 20));
  // The human is side 0, so surrendering makes side 1 the winner.
  EXPECT_EQ(scr->final_winner, 1);
}

TEST_F(HumanPlayTest, CardModalCancelOnlyWithACancelText) {
  enter(rival());
  ASSERT_TRUE(dealt());
  const std::vector<CardRef> hand = scr->state->sides[0].hand;
  CardRef got = 1;
  Task<void> t = [](DuelScreen* s, std::vector<CardRef> h, CardRef* out) -> Task<void> {
    std::string title = "ELIGE", none;
    *out = co_await DuelModal::modal_cards(*s, title, none, h, none, true);
  }(scr, hand, &got);
  frames(2);
  // No cancel text was given, so Escape must leave both the modal and the waiting task in place.
  key(Qt::Key_Escape);
  EXPECT_FALSE(t.done());
  EXPECT_NE(scr->_modal, nullptr);
  grab("human_card_modal");
  // The buttons follow the order of the cards passed in, so the second one returns hand[1].
  click(modal_buttons()[1]);
  EXPECT_TRUE(t.done());
  EXPECT_EQ(got, hand[1]);
}

TEST_F(HumanPlayTest, PileViewersAndTheEmptyToast) {
  enter(rival());
  ASSERT_TRUE(dealt());
  DuelState& d = *scr->state;
  // Fills the pile directly on the state; the viewer only needs the list, so no card has to be
  // played for it.
  d.sides[1].banished = {d.sides[1].deck[0], d.sides[1].deck[1], d.sides[1].deck[2]};
  auto [title, cards] = DuelModal::pile_view(*scr, 1, "banished");
  EXPECT_EQ(title, "DESTERRADAS DE KAEL");
  // The viewer lists the pile from its end: the last card banished comes first.
  EXPECT_EQ(cards.front(), d.sides[1].banished.back());
  // An empty title marks a pile that may not be viewed, here the rival's extra deck and the
  // human's own deck.
  EXPECT_EQ(DuelModal::pile_view(*scr, 1, "extra").first, "");
  EXPECT_EQ(DuelModal::pile_view(*scr, 0, "deck").first, "");
  click(scr->pile(0, "grave"));
  EXPECT_EQ(scr->_modal, nullptr);
  EXPECT_EQ(scr->toast->text(), "Está vacío");
}

TEST_F(HumanPlayTest, PickRulesToggleCompletionAndCancel) {
  enter(rival());
  ASSERT_TRUE(dealt());
  const std::vector<CardRef> hand = scr->state->sides[0].hand;
  ChooserRequest r;
  r.purpose = "discard";
  r.options = {hand[0], hand[1]};
  r.count = 3;  // more than the options: finishes once both are chosen
  r.optional = false;
  std::vector<CardRef> got{99};
  Task<void> t = [](DuelScreen* s, ChooserRequest q, std::vector<CardRef>* out) -> Task<void> {
    *out = co_await DuelInput::pick_on_board(*s, q);
  }(scr, r, &got);
  frames(2);
  EXPECT_FALSE(scr->btn_cancel->is_visible());
  key(Qt::Key_Escape);  // mandatory: not cancelled
  EXPECT_FALSE(t.done());
  // Highlight 2 is a chosen card and 1 one that is still on offer.
  DuelInput::toggle_pick(*scr, hand[0]);
  EXPECT_EQ(scr->node_of(hand[0])->highlight(), 2);
  EXPECT_EQ(scr->node_of(hand[1])->highlight(), 1);
  // Taking the choice back leaves nothing chosen, so the single pick of hand[1] below does not yet
  // complete the request.
  DuelInput::toggle_pick(*scr, hand[0]);  // off again
  EXPECT_EQ(scr->node_of(hand[0])->highlight(), 1);
  DuelInput::toggle_pick(*scr, hand[2]);  // not an option
  EXPECT_EQ(sounds().back(), "deny");
  grab("human_pick");
  DuelInput::toggle_pick(*scr, hand[1]);
  DuelInput::toggle_pick(*scr, hand[0]);
  frames(1);
  ASSERT_TRUE(t.done());
  // The result keeps the order of the clicks, not the order of the options.
  EXPECT_EQ(got, (std::vector<CardRef>{hand[1], hand[0]}));
  EXPECT_EQ(scr->mode, "");
}
