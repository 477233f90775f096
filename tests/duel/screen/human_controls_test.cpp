// The human's controls in the human's own turn of a live duel: the action menu as a table
// over zones and cards, attacks with and without targets, the chain modal and its text, modal
// rounds, confirm texts, playable marks by phase, the phase box and its keys, the end-turn
// question and the order of the screen's unhandled input. Gallery grabs of each state.
#include <set>

#include "kit/mobile.h"
#include "duel/presentation/duel_card_node.h"
#include "duel/presentation/duel_log.h"
#include "duel/presentation/duel_pile.h"
#include "duel/presentation/duel_visuals.h"
#include "duel/screen/duel_emotes.h"
#include "duel/screen/duel_end_state.h"
#include "duel/screen/duel_focus_grid.h"
#include "duel/screen/duel_input.h"
#include "duel/screen/duel_modal.h"
#include "duel/screen/duel_turn_controls.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/input_event.h"
#include "engine/ui/label.h"
#include "tests/duel/kit/board_builder.h"
#include "tests/duel/screen/screen_test_kit.h"

// Plays the human's side with synthetic key and mouse events, or by calling the input and turn
// helpers directly, and checks the menus, picks, modals, phases and focus that follow. Most tests
// take a live duel from my_turn(), write cards or flags into its state, and call resync() so that
// the nodes and marks match before they are read. Operations that wait for an answer are
// coroutines: some run through the screen's _run and are awaited by watching busy, others are held
// as a local Task whose done() tells whether the answer ended them.
class HumanControlsTest : public ScreenTest {
 protected:
  // Sends press and release at a fixed point near the middle of the stage, then lets two frames
  // pass so the effect can be checked at once.
  void right_click() {
    stage->feed(InputEvent::mouse_button(QPointF(640, 300), Qt::RightButton, true));
    stage->feed(InputEvent::mouse_button(QPointF(640, 300), Qt::RightButton, false));
    frames(2);
  }
  // Walks the tree depth first in child order, so indexes into the result follow the order of the
  // buttons in the tree. Hidden buttons are left out, and a null root gives an empty list, which
  // lets callers pass a modal that may be closed.
  std::vector<Button*> buttons_in(Node* root) {
    std::vector<Button*> out;
    std::function<void(Node*)> walk = [&](Node* n) {
      for (Node* c : n->children()) {
        if (auto* b = dynamic_cast<Button*>(c); b && b->is_visible_in_tree()) out.push_back(b);
        walk(c);
      }
    };
    if (root) walk(root);
    return out;
  }
  // Joins label and reason with a bar, so one string checks both: "Invocar|" is an allowed action,
  // while text after the bar tells why it is refused.
  std::vector<std::string> labels(CardRef c) {
    std::vector<std::string> out;
    for (const auto& e : DuelInput::actions_for(*scr, c)) out.push_back(e.label + "|" + e.reason);
    return out;
  }
};

TEST_F(HumanControlsTest, ActionMenuByZoneAndCard) {
  DuelState& d = my_turn();
  BoardBuilder bb(d);
  const CardRef h = bb.hand(0, M1500), sp = bb.hand(0, SPELL);
  const CardRef up = bb.monster(0, M1800), down = bb.monster(0, M1500, false, true);
  const CardRef foe = bb.monster(1, M1500);
  // With the normal summon already spent, the hand monster's entries would carry a reason and the
  // table below would not match.
  d.sides[0].normal_summoned = false;
  struct Case {
    CardRef card;
    std::vector<std::string> want;
  } cases[] = {
      {h, {"Invocar|", "Colocar boca abajo|"}},
      {sp, {"Activar|", "Colocar|"}},
      {down, {"Invocar de Volteo|"}},
      {foe, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(labels(c.card), c.want) << c.card;
  const auto u = labels(up);
  ASSERT_EQ(u.size(), 2u);
  // Only the part up to the bar is compared for the face-up monster, so the test requires both
  // entries and their order but leaves their reasons open.
  EXPECT_EQ(u[0].substr(0, 7), "Atacar|");
  EXPECT_EQ(u[1].substr(0, 16), "Pasar a defensa|");
  // Outside the Main Phases the summons carry the engine's reason.
  d.phase = Phase::BATTLE;
  EXPECT_EQ(labels(h)[0], "Invocar|Solo en tus Fases Principales");
  d.phase = Phase::MAIN1;
  // The hand card was added to the state only, so it needs a node before the menu can be opened on
  // it.
  resync();
  DuelInput::open_menu(*scr, scr->node_of(h));
  frames(2);
  auto b = buttons_in(scr->menu_rows);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0]->text(), "INVOCAR");
  EXPECT_FALSE(b[0]->is_disabled());
  EXPECT_TRUE(b[0]->has_focus());
  grab("human_menu_enabled");
  d.phase = Phase::BATTLE;
  // The menu is opened again because its rows are built for the phase at that moment. A refused
  // action keeps its row as a disabled button, so the count stays at 2.
  DuelInput::open_menu(*scr, scr->node_of(h));
  frames(2);
  b = buttons_in(scr->menu_rows);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_TRUE(b[0]->is_disabled());
  grab("human_menu_refused");
  DuelInput::open_menu(*scr, scr->node_of(foe));
  frames(1);
  EXPECT_TRUE(buttons_in(scr->menu_rows).empty());
  d.phase = Phase::MAIN1;
}

TEST_F(HumanControlsTest, AttacksDirectAndWithACancelledTargetPick) {
  DuelState& d = my_turn();
  BoardBuilder bb(d);
  const CardRef a = bb.monster(0, M1800);
  // An empty rival field makes the attack direct, so the whole 1800 comes off the rival's life
  // points and no target is asked for.
  for (auto& m : d.sides[1].monsters) m = NO_CARD;
  d.phase = Phase::BATTLE;
  resync();
  EXPECT_EQ(scr->node_of(a)->highlight(), 3);  // ready to attack
  const int lp = d.sides[1].lp;
  // The action runs as a coroutine under _run, and busy falls when it has ended. The lambda holds
  // a by reference, so the test waits here before going on.
  scr->spawn(scr->_run([&] { return DuelInput::begin_attack(*scr, a); }));
  ASSERT_TRUE(until([&] { return !scr->busy; }, 20));
  EXPECT_EQ(d.sides[1].lp, lp - 1800);
  // With a target the pick opens; cancelling it is silent.
  const CardRef a2 = bb.monster(0, M1800);
  const CardRef t = bb.monster(1, M1500);
  resync();
  // Earlier sounds are dropped so that the loop at the end judges the cancelled pick alone.
  game->audio().clear_sfx_played();
  scr->spawn(scr->_run([&] { return DuelInput::begin_attack(*scr, a2); }));
  frames(2);
  ASSERT_EQ(scr->mode, "pick");
  EXPECT_EQ(scr->_pick_req.purpose, "attack_target");
  EXPECT_EQ(scr->node_of(t)->highlight(), 1);
  EXPECT_TRUE(scr->btn_cancel->is_visible());
  // One target completes this pick, so there is nothing to confirm; only the way out is shown.
  EXPECT_FALSE(scr->btn_confirm->is_visible());
  grab("human_pick_attack");
  key(Qt::Key_Escape);
  ASSERT_TRUE(until([&] { return !scr->busy; }, 5));
  EXPECT_EQ(scr->mode, "");
  EXPECT_EQ(scr->_modal, nullptr);  // the cancel key ended the pick, not opened the pause
  for (const std::string& s : sounds()) EXPECT_NE(s, "deny");
}

TEST_F(HumanControlsTest, ChainModalTextAndModalRounds) {
  DuelState& d = my_turn();
  BoardBuilder bb(d);
  const CardRef set = bb.spell(0, SPELL);
  const CardRef att = bb.monster(1, M1800);
  resync();
  ChooserRequest r;
  r.purpose = "chain";
  r.options = {set};
  r.optional = true;
  r.trigger = "attack";
  r.ctx.attacker = att;
  // With no chain in the request the text is built from the trigger and the attacker's name.
  EXPECT_EQ(DuelInput::trap_text(d, r), "Lancero ataca. Puedes responder con una de tus cartas.");
  // Once the request carries a chain, its links replace the attack line even though the trigger is
  // still set. Links are numbered from 1 in the order given, player 1 reads as the rival and
  // player 0 as the human, and a negated link is marked.
  ChooserRequest link = r;
  ChainLink l1;
  l1.card = att;
  l1.player = 1;
  ChainLink l2;
  l2.card = set;
  l2.player = 0;
  l2.negated = true;
  link.chain = {l1, l2};
  EXPECT_EQ(DuelInput::trap_text(d, link),
            "Eslabón 1: El rival activa Lancero \nEslabón 2: Tú activas Destello (anulado)\n"
            "Puedes responder con velocidad de hechizo igual o mayor. Lo último que añadas se "
            "resuelve primero.");
  // The answer starts with a dummy value, so finding it empty proves that the cancel was delivered
  // and not that nothing was written.
  ChooserAnswer got{99};
  // The request is taken by value so that the coroutine keeps its own copy while it waits. The
  // lambda itself must also outlive the task, since its captures are reached through it.
  auto ask = [&](ChooserRequest q) -> Task<void> {
    got = co_await DuelInput::human_choose(*scr, d, q);
  };
  Task<void> t = ask(r);
  frames(2);
  ASSERT_NE(scr->_modal, nullptr);
  grab("human_chain_modal");
  key(Qt::Key_Escape);
  ASSERT_TRUE(t.done());
  EXPECT_TRUE(got.empty());
  // An option in the deck: modal rounds; cancelling the second drops the first.
  const CardRef in_deck = bb.deck(0, M1500);
  ChooserRequest s;
  s.purpose = "script";
  s.prompt = "Elige dos";
  s.options = {d.sides[0].hand[0], in_deck, d.sides[0].hand[1]};
  s.count = 2;
  s.optional = true;
  got = {99};
  Task<void> t2 = ask(s);
  frames(2);
  auto b = buttons_in(scr->_modal);
  ASSERT_EQ(b.size(), 4u);  // three cards and CANCELAR
  EXPECT_EQ(b.back()->text(), "CANCELAR");
  grab("human_modal_round");
  // Index 1 is the deck card, because the buttons follow the order of the options. Two cards and
  // the cancel button are then left, which makes 3.
  b[1]->press();
  frames(2);
  EXPECT_EQ(buttons_in(scr->_modal).size(), 3u);  // the picked card is gone
  key(Qt::Key_Escape);
  ASSERT_TRUE(t2.done());
  EXPECT_TRUE(got.empty());
}

TEST_F(HumanControlsTest, ConfirmTextsForRitualAndAnyNumber) {
  my_turn();
  const std::vector<CardRef> hand = scr->state->sides[0].hand;
  ChooserRequest r;
  r.purpose = "ritual";
  // The ritual pick is measured in levels, not in cards: the confirm button stays disabled until
  // the chosen levels reach 6. A single level 4 card would read "Nivel 4/6" and leave it disabled.
  r.min_level = 6;
  r.options = {hand[0], hand[1]};
  r.optional = true;
  std::vector<CardRef> got{99};
  auto pick = [&](ChooserRequest q) -> Task<void> {
    got = co_await DuelInput::pick_on_board(*scr, q);
  };
  Task<void> t = pick(r);
  frames(2);
  DuelInput::toggle_pick(*scr, hand[0]);
  const int lv = scr->state->card(hand[0]).data->level;
  EXPECT_EQ(scr->btn_confirm->text(), trf("CONFIRMAR  (Nivel %d/%d)", lv, 6));
  EXPECT_EQ(scr->btn_confirm->is_disabled(), lv < 6);
  grab("human_pick_ritual");
  DuelInput::toggle_pick(*scr, hand[1]);
  EXPECT_FALSE(t.done());  // only the confirm ends it
  DuelInput::on_pick_confirm(*scr);
  ASSERT_TRUE(t.done());
  EXPECT_EQ(got.size(), 2u);
  // The same request is reused with another purpose, so its options and its optional flag still
  // apply. The button now shows the number of cards chosen.
  r.purpose = "anynum";
  r.count = 2;
  Task<void> t2 = pick(r);
  frames(1);
  DuelInput::toggle_pick(*scr, hand[0]);
  EXPECT_EQ(scr->btn_confirm->text(), "CONFIRMAR  (1)");
  EXPECT_TRUE(scr->btn_confirm->is_disabled());
  // Calls the handler directly, past the disabled button: the handler has to refuse an incomplete
  // pick by itself, or the task would end with one card.
  DuelInput::on_pick_confirm(*scr);
  EXPECT_FALSE(t2.done());
  right_click();  // cancels an optional pick
  ASSERT_TRUE(t2.done());
  EXPECT_TRUE(got.empty());
}

TEST_F(HumanControlsTest, PlayableMarksAndDimmingByPhase) {
  DuelState& d = my_turn();
  BoardBuilder bb(d);
  const CardRef h = bb.hand(0, M1500);
  d.sides[0].normal_summoned = false;
  // Marks are worked out when the screen refreshes, not when the state changes, so each edit in
  // this test is followed by a resync or a status update before the marks are read.
  resync();
  EXPECT_EQ(scr->node_of(h)->highlight(), 4);
  EXPECT_FALSE(scr->node_of(h)->dim_state());
  d.sides[0].normal_summoned = true;  // no summon left: the monster is dimmed
  scr->_update_status();
  EXPECT_EQ(scr->node_of(h)->highlight(), 0);
  EXPECT_TRUE(scr->node_of(h)->dim_state());
  // The summon is still spent here, yet the card is no longer dimmed: the dimming seen in Main
  // Phase 1 does not carry over to the Battle Phase.
  d.phase = Phase::BATTLE;
  scr->_update_status();
  EXPECT_FALSE(scr->node_of(h)->dim_state());
  d.phase = Phase::MAIN1;
}

TEST_F(HumanControlsTest, PhaseBoxKeysAndTheEndTurnQuestion) {
  DuelState& d = my_turn();
  BoardBuilder bb(d);
  bb.monster(0, M1800);
  resync();
  EXPECT_TRUE(scr->phase_box->is_visible());
  EXPECT_EQ(scr->btn_phase->text(), "A LA BATALLA   [B]");
  EXPECT_EQ(scr->btn_end->text(), "FIN DEL TURNO   [E]");
  // This one monster that could still attack is what makes the end key ask first. Further down, in
  // Main Phase 2, the same key ends the turn with no question.
  EXPECT_EQ(DuelTurnControls::attackers_count(*scr), 1);
  key(Qt::Key_E);  // asks first
  ASSERT_NE(scr->_modal, nullptr);
  EXPECT_TRUE(scr->busy);
  EXPECT_FALSE(scr->phase_box->is_visible());
  grab("human_end_question");
  key(Qt::Key_Escape);  // keeps the turn
  EXPECT_EQ(scr->_modal, nullptr);
  EXPECT_TRUE(scr->my_turn);
  EXPECT_FALSE(scr->busy);
  key(Qt::Key_B);
  // Waits for may_act as well as for the phase, so that the next key arrives when the human has
  // the controls back.
  ASSERT_TRUE(until([&] { return d.phase == Phase::BATTLE && scr->may_act(); }, 10));
  EXPECT_EQ(scr->btn_phase->text(), "A PRINCIPAL 2   [B]");
  key(Qt::Key_B);
  ASSERT_TRUE(until([&] { return d.phase == Phase::MAIN2 && scr->may_act(); }, 10));
  EXPECT_FALSE(scr->btn_phase->is_visible());
  key(Qt::Key_B);  // nothing in Main Phase 2
  EXPECT_EQ(d.phase, Phase::MAIN2);
  // The turn number is read before the key, since the turn passes during the wait and only a
  // comparison shows it.
  const int turn = d.turn;
  key(Qt::Key_E);
  ASSERT_TRUE(until([&] { return d.turn > turn; }, 60));
  EXPECT_FALSE(scr->phase_box->is_visible());
}

// Calls the chip handler directly, starting in Main Phase 1. An earlier phase and the current one
// are ignored, Main Phase 2 is reached without stopping in the Battle Phase, and from there the
// Battle Phase is refused.
TEST_F(HumanControlsTest, ChipsGoOnlyForwardFromTheBattlePhase) {
  DuelState& d = my_turn();
  DuelTurnControls::on_chip_pressed(*scr, Phase::STANDBY);
  DuelTurnControls::on_chip_pressed(*scr, Phase::MAIN1);
  frames(2);
  EXPECT_EQ(d.phase, Phase::MAIN1);
  DuelTurnControls::on_chip_pressed(*scr, Phase::MAIN2);
  ASSERT_TRUE(until([&] { return d.phase == Phase::MAIN2 && scr->may_act(); }, 10));
  DuelTurnControls::on_chip_pressed(*scr, Phase::BATTLE);  // backwards: nothing
  frames(2);
  EXPECT_EQ(d.phase, Phase::MAIN2);
}

TEST_F(HumanControlsTest, CancelAndRightClickByWhatIsOpen) {
  DuelState& d = my_turn();
  right_click();  // idle: a right click does nothing
  EXPECT_EQ(scr->_modal, nullptr);
  // An open menu takes the cancel key before the pause does, so the first Escape closes the menu
  // and only the second opens the pause.
  DuelInput::open_menu(*scr, scr->node_of(d.sides[0].hand[0]));
  frames(1);
  key(Qt::Key_Escape);  // closes the menu only
  EXPECT_FALSE(scr->menu_box->is_visible());
  EXPECT_EQ(scr->_modal, nullptr);
  key(Qt::Key_Escape);  // idle: the pause menu
  ASSERT_NE(scr->_modal, nullptr);
  grab("human_pause");
  right_click();  // answers the pause as cancelled
  EXPECT_EQ(scr->_modal, nullptr);
  // A negative winner means the duel is undecided: dismissing the pause must not count as a
  // surrender.
  EXPECT_LT(d.winner, 0);
}

// A pointer player's way out: the pause button at the column's foot opens the pause menu,
// whose surrender ends the duel; over the result panel neither the button nor the cancel
// key nor a right click opens anything.
TEST_F(HumanControlsTest, PauseButtonOpensThePauseMenuAndSurrenders) {
  DuelState& d = my_turn();
  ASSERT_NE(scr->btn_pause, nullptr);
  // Compared in stage coordinates, since the button, the column and the phase box may have
  // different parents.
  const QRectF r = scr->btn_pause->stage_rect();
  EXPECT_TRUE(scr->right_panel->stage_rect().contains(r));
  EXPECT_LE(r.bottom(), scr->phase_box->stage_rect().top()) << "above the turn controls";
  EXPECT_EQ(scr->btn_pause->text(), ::tr("PAUSA / RENDIRSE"));
  // The assertion inside returns from this lambda only. A missing button is therefore reported and
  // not clicked, but the test goes on.
  auto click = [&](Control* c) {
    ASSERT_NE(c, nullptr);
    const QPointF at = c->stage_rect().center();
    stage->feed(InputEvent::mouse_button(at, Qt::LeftButton, true));
    stage->feed(InputEvent::mouse_button(at, Qt::LeftButton, false));
    frames(2);
  };
  // Searches the modal open at the time of the call, because the surrender button replaces the
  // pause with a second question that has its own buttons. Gives null when no visible button has
  // the text.
  auto modal_button = [&](const std::string& text) -> Control* {
    for (Button* b : buttons_in(scr->_modal))
      if (b->text() == ::tr(text)) return b;
    return nullptr;
  };
  click(scr->btn_pause);
  ASSERT_NE(scr->_modal, nullptr);
  click(modal_button("CONTINUAR"));
  EXPECT_EQ(scr->_modal, nullptr);
  click(scr->btn_pause);
  click(modal_button("RENDIRSE"));
  click(modal_button("SÍ, RENDIRME"));
  ASSERT_TRUE(until([&] { return DuelEndState::of(*scr).panel != nullptr; }, 30));
  EXPECT_EQ(d.winner, 1);
  // Each lambda has a type of its own, so they are wrapped in std::function to share one list.
  for (auto poke : {std::function<void()>([&] { click(scr->btn_pause); }),
                    std::function<void()>([&] { key(Qt::Key_Escape); }),
                    std::function<void()>([&] { right_click(); })}) {
    poke();
    EXPECT_EQ(scr->_modal, nullptr);
    EXPECT_NE(DuelEndState::of(*scr).panel, nullptr);
  }
}

TEST_F(HumanControlsTest, FacturesOfTheFirstTurnAndTheRivalsTurn) {
  enter(rival());
  ASSERT_TRUE(until([&] { return scr->stage_reached == "running"; }));
  DuelState& d = *scr->state;
  // The first turn is written straight into the state. No resync is needed because facts_text
  // reads the state when called; its flag decides whether there is any text, and with false the
  // result is empty.
  d.turn = 1;
  d.turn_player = 0;
  d.phase = Phase::MAIN1;
  d.sides[0].normal_summoned = false;
  EXPECT_EQ(DuelTurnControls::facts_text(*scr, true),
            "Invocación Normal: disponible\nPrimer turno: no se puede atacar.");
  // The summon line belongs to the Main Phase text and goes away in battle, while the first-turn
  // warning stays.
  d.phase = Phase::BATTLE;
  EXPECT_EQ(DuelTurnControls::facts_text(*scr, true), "Primer turno: no se puede atacar.");
  EXPECT_EQ(DuelTurnControls::facts_text(*scr, false), "");
}

TEST_F(HumanControlsTest, ArrowNeighboursReachEveryBoardItem) {
  DuelState& d = my_turn();
  BoardBuilder bb(d);
  bb.monster(0, M1800);
  bb.monster(1, M1500);
  resync();
  const std::vector<Control*> items = DuelFocusGrid::items(*scr);
  ASSERT_GT(items.size(), d.sides[0].hand.size() + 20);
  // Flood fill over the focus links from the first item. An item that no link leads to would make
  // the count too small, and a link to a control outside the list would make it too large.
  std::set<Control*> seen{items.front()};
  std::vector<Control*> todo{items.front()};
  while (!todo.empty()) {
    Control* c = todo.back();
    todo.pop_back();
    for (auto side : {Control::LEFT, Control::TOP, Control::RIGHT, Control::BOTTOM}) {
      Control* n = c->focus_neighbor(side);
      // insert reports whether the control is new, so each one is queued once and links that point
      // back at each other cannot loop forever.
      if (n && seen.insert(n).second) todo.push_back(n);
    }
  }
  EXPECT_EQ(seen.size(), items.size());
  // From the leftmost hand card, up leaves the hand and right walks along it.
  DuelInput::focus_default(*scr);
  frames(2);
  DuelCardNode* first = nullptr;
  // The leftmost card is found by its position on screen, not by its index in the hand, because
  // the arrow keys are checked against what is seen.
  for (CardRef c : d.sides[0].hand)
    if (!first || scr->node_of(c)->position().x() < first->position().x()) first = scr->node_of(c);
  ASSERT_TRUE(first->has_focus());
  key(Qt::Key_Right);
  EXPECT_FALSE(first->has_focus());
  key(Qt::Key_Left);
  EXPECT_TRUE(first->has_focus());
  key(Qt::Key_Up);
  EXPECT_FALSE(first->has_focus());
}

TEST_F(HumanControlsTest, ChipClicksHoverAndPointer) {
  DuelState& d = my_turn();
  Control* bt = nullptr;
  Control* es = nullptr;
  for (auto& [phase, chip] : scr->phase_chips) {
    if (phase == Phase::BATTLE) bt = chip;
    if (phase == Phase::STANDBY) es = chip;
  }
  ASSERT_TRUE(bt && es);
  EXPECT_EQ(bt->cursor(), Qt::PointingHandCursor);
  EXPECT_EQ(es->cursor(), Qt::ArrowCursor);
  // Moves the pointer before pressing, as a real click would, and converts the chip's centre to
  // stage coordinates, which is what the stage is fed.
  auto press = [&](Control* c) {
    const QPointF p = c->to_stage(c->rect().center());
    stage->feed(InputEvent::mouse_motion(p));
    stage->feed(InputEvent::mouse_button(p, Qt::LeftButton, true));
    stage->feed(InputEvent::mouse_button(p, Qt::LeftButton, false));
    frames(2);
  };
  press(es);
  EXPECT_EQ(d.phase, Phase::MAIN1);
  // Motion without a press sets the hovered phase and must leave the current phase alone.
  stage->feed(InputEvent::mouse_motion(bt->to_stage(bt->rect().center())));
  frames(1);
  EXPECT_EQ(scr->_chip_hover, Phase::BATTLE);
  grab("human_chip_hover");
  press(bt);
  ASSERT_TRUE(until([&] { return d.phase == Phase::BATTLE && scr->may_act(); }, 10));
  EXPECT_EQ(bt->cursor(), Qt::ArrowCursor);  // the current phase is not clickable
}

TEST_F(HumanControlsTest, TouchLayoutAndLargestTextKeepTheControlsOnScreen) {
  const QRectF screen(0, 0, 1280, 720);
  // Two separate layouts are checked: the touch layout at normal text size, and the pointer layout
  // at the largest. Both settings are applied before my_turn() enters the duel.
  for (bool touch : {false, true}) {
    SCOPED_TRACE(touch);
    Mobile::force(touch);
    game->settings.values["text_scale"] = touch ? 1.0 : Access::TEXT_SCALES().back();
    static_cast<Access*>(game->access)->apply();
    DuelState& d = my_turn();
    DuelInput::open_menu(*scr, scr->node_of(d.sides[0].hand[0]));
    frames(3);
    // The key hint is dropped from the label in the touch layout.
    EXPECT_EQ(scr->btn_end->text(), touch ? "FIN DEL TURNO" : "FIN DEL TURNO   [E]");
    for (Control* c : {scr->phase_box, scr->menu_box, static_cast<Control*>(scr->btn_end)})
      EXPECT_TRUE(screen.contains(c->stage_rect())) << c->stage_rect().bottom();
    // The open menu leaves the emote and pause buttons uncovered.
    for (Control* c : {static_cast<Control*>(scr->emotes->button()), static_cast<Control*>(scr->btn_pause)})
      EXPECT_FALSE(scr->menu_box->stage_rect().intersects(c->stage_rect()))
          << scr->menu_box->stage_rect().bottom() << " over " << c->stage_rect().top();
    grab(touch ? "human_touch" : "human_largest_text");
    DuelInput::close_menu(*scr);
    // A long optional multiple pick: the box and both its buttons stay on the screen.
    ChooserRequest r;
    r.purpose = "discard";
    r.prompt = "Elige las cartas de tu mano que enviarás al Cementerio para pagar el coste";
    r.options = {d.sides[0].hand[0], d.sides[0].hand[1]};
    r.optional = true;
    r.count = 2;
    // The pick is held and not awaited, so it stays open while its box is measured. Cancelling it
    // further down ends the task before the next round enters a new duel.
    Task<std::vector<CardRef>> pick = DuelInput::pick_on_board(*scr, r);
    frames(3);
    const QRectF box = scr->pick_box->stage_rect();
    EXPECT_TRUE(screen.contains(box)) << box.bottom();
    for (Control* b : {static_cast<Control*>(scr->btn_confirm), static_cast<Control*>(scr->btn_cancel)})
      EXPECT_TRUE(box.contains(b->stage_rect())) << b->stage_rect().bottom();
    EXPECT_EQ(scr->pick_prompt->text_overflow(), "");
    grab(touch ? "human_pick_touch" : "human_pick_largest_text");
    DuelInput::on_pick_cancel(*scr);
    frames(1);
    EXPECT_TRUE(pick.done());
  }
  Mobile::force(std::nullopt);
  game->settings.values["text_scale"] = 1.0;
}

// The pile's tip shows while the pointer rests on it; once a click opens its viewer over the
// still pointer, no tip shows over the viewer, and it comes back after the viewer closes.
TEST_F(HumanControlsTest, PileTipNeverShowsOverItsViewer) {
  DuelState& d = my_turn();
  BoardBuilder(d).grave(0, M1500);
  resync();
  // The key joins side and pile name. Indexing a map with a missing key inserts an empty entry, so
  // the check that follows catches a wrong name.
  DuelPile* pile = scr->piles["0:grave"];
  ASSERT_NE(pile, nullptr);
  const QPointF p = pile->to_stage(pile->rect().center());
  stage->feed(InputEvent::mouse_motion(p));
  // The tip needs the pointer to rest for a while, so this wait comes before the check.
  frames(45);
  EXPECT_EQ(stage->tooltip_text(), pile->tooltip());
  stage->feed(InputEvent::mouse_button(p, Qt::LeftButton, true));
  stage->feed(InputEvent::mouse_button(p, Qt::LeftButton, false));
  ASSERT_TRUE(until([&] { return scr->_modal != nullptr; }, 5));
  // Twice the wait that brought the tip up, so one that was merely late would show by now.
  frames(90);
  EXPECT_EQ(stage->tooltip_text(), "");
  grab("human_pile_viewer_still_pointer");
  key(Qt::Key_Escape);
  ASSERT_TRUE(until([&] { return scr->_modal == nullptr; }, 5));
  // A small motion after closing tells the stage again what lies under the pointer, which starts
  // the wait for the tip anew.
  stage->feed(InputEvent::mouse_motion(p + QPointF(1, 0)));
  frames(45);
  EXPECT_EQ(stage->tooltip_text(), pile->tooltip());
}

// Board picks and menus of every height stay on the screen: the box keeps its foot and grows
// upward, its texts fit, and the log above shows no row cut by the box's edge. The first
// pick of the duel is the longest (its prompt is measured before any layout gave it a width).
TEST_F(HumanControlsTest, PickBoxAndMenuStayOnScreenAtAnyHeight) {
  DuelState& d = my_turn();
  // Enough lines to fill the log, so that a box growing over it really has rows to cover.
  for (int i = 0; i < 40; ++i) DuelVisuals::log_add(*scr, "Línea " + std::to_string(i) + " del duelo.");
  const std::vector<CardRef> hand = d.sides[0].hand;
  struct Case {
    const char* name;
    std::string prompt;
    bool optional;
    int count;
  } cases[] = {
      {"long and multiple",
       "Elige las cartas de tu mano que enviarás al Cementerio para pagar el coste de este "
       "efecto, una tras otra, y confirma al final",
       true, 2},
      {"bolt", trf("Elige un monstruo con ATK %d o menos", 1500), true, 1},
      {"discard", ::tr("Descarta 1 carta para robar 1"), true, 1},
      {"forced", ::tr("Elige"), false, 1},
  };
  const QRectF screen(0, 0, 1280, 720);
  for (const Case& c : cases) {
    ChooserRequest r;
    r.purpose = "discard";
    r.prompt = c.prompt;
    r.options = {hand[0], hand[1]};
    r.optional = c.optional;
    r.count = c.count;
    Task<std::vector<CardRef>> t = DuelInput::pick_on_board(*scr, r);
    frames(2);
    const QRectF box = scr->pick_box->stage_rect();
    EXPECT_TRUE(screen.contains(box)) << c.name << ": " << box.bottom();
    // The foot is fixed at 704 whatever the prompt's length, so a taller box can only grow upward.
    EXPECT_DOUBLE_EQ(box.bottom(), 704) << c.name;
    EXPECT_EQ(scr->pick_prompt->text_overflow(), "") << c.name;
    for (Control* b : {static_cast<Control*>(scr->btn_confirm), static_cast<Control*>(scr->btn_cancel)}) {
      if (b->is_visible()) {
        EXPECT_TRUE(box.contains(b->stage_rect())) << c.name;
      }
    }
    // The log's rows end whole above the box.
    const DuelLog::View v = scr->log->view();
    // Gives the lower edge of the last shown row in stage coordinates. With last at 10, rows 20
    // high and a raise of 30, it lies 10 * 20 - 30 = 170 below the log's origin.
    const double last_bottom = scr->log->to_stage(QPointF(0, v.last * scr->log->row_height() - v.raise)).y();
    // When the box reaches above the log's visible area, the top of that area is the limit
    // instead.
    EXPECT_LE(last_bottom, std::max(box.top(), scr->log_scroll->stage_rect().top()) + 0.5) << c.name;
    if (std::string(c.name) == "long and multiple") grab("human_pick_long_prompt");
    DuelInput::toggle_pick(*scr, hand[0]);
    // With a count of 1 the first toggle has already ended the pick, so this one must do no harm.
    // With a count of 2 both are needed, and then the confirm.
    DuelInput::toggle_pick(*scr, hand[1]);
    if (c.count > 1) DuelInput::on_pick_confirm(*scr);
    frames(1);
    EXPECT_TRUE(t.done()) << c.name;
  }
  EXPECT_LT(scr->log->view().raise, 0.01);  // no box: no cover
  // The action menu: its rows fit and the log above it shows whole rows only.
  d.phase = Phase::BATTLE;
  DuelInput::open_menu(*scr, scr->node_of(hand[0]));
  frames(2);
  const QRectF menu = scr->menu_box->stage_rect();
  EXPECT_TRUE(screen.contains(menu));
  const DuelLog::View v = scr->log->view();
  EXPECT_GT(v.raise, 0);
  const double last_bottom = scr->log->to_stage(QPointF(0, v.last * scr->log->row_height() - v.raise)).y();
  EXPECT_LE(last_bottom, menu.top() + 0.5);
  // Together with the check above, this keeps the newest row within one row height of the menu.
  // With the menu's top at 500 and rows 20 high, the row's foot must lie between 479.5 and 500.5.
  EXPECT_GT(last_bottom, menu.top() - scr->log->row_height() - 0.5);  // the newest just above
  grab("human_menu_over_log");
  DuelInput::close_menu(*scr);
}
