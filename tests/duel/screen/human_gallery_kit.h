#pragma once
// The states of the human's controls and of the end of a duel, brought up one after another
// on a live duel for the galleries: the action menu enabled and refused, the attack target
// pick, the ritual pick, the chain modal, the pause, the surrender question, the end-turn
// question, the pile viewers, the card zoom, the versus intro at its slam and the result
// panel for a win, a loss and a draw. Each state is handed to `shot` with its name; the
// raster and GL galleries decide how a picture is taken.
#include <functional>
#include <string>
#include <vector>

#include "duel/presentation/duel_pile.h"
#include "duel/screen/duel_end.h"
#include "duel/screen/duel_end_state.h"
#include "duel/screen/duel_input.h"
#include "duel/screen/duel_modal.h"
#include "duel/screen/duel_result_panel.h"
#include "duel/screen/duel_vs.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "tests/duel/kit/board_builder.h"
#include "tests/duel/screen/screen_test_kit.h"
#include "engine/base/translation.h"

class HumanGalleryKit : public ScreenTest {
 protected:
  using Shot = std::function<void(const std::string&)>;

  std::vector<Button*> modal_buttons() {
    std::vector<Button*> out;
    std::function<void(Node*)> walk = [&](Node* n) {
      for (Node* c : n->children()) {
        if (auto* b = dynamic_cast<Button*>(c); b && b->is_visible_in_tree()) out.push_back(b);
        walk(c);
      }
    };
    if (scr->_modal) walk(scr->_modal);
    return out;
  }
  /// Cards in the graveyards and in the human's hand, so the viewers and menus show rows.
  void dress_board(DuelState& d) {
    BoardBuilder bb(d);
    for (int k = 0; k < 5; ++k) bb.grave(0, k % 2 ? M1800 : M1500);
    bb.grave(1, M2600);
    bb.monster(0, M1800);
    bb.monster(1, M1500);
    bb.spell(0, SPELL);
    bb.hand(0, M1500);
    d.sides[0].normal_summoned = false;
    resync();
  }

  /// The controls of the human's turn: menus, picks, modals, viewers and the zoom.
  void controls(const Shot& shot) {
    DuelState& d = my_turn();
    dress_board(d);
    const CardRef hand = d.sides[0].hand.back();
    DuelInput::open_menu(*scr, scr->node_of(hand));
    frames(2);
    shot("menu_enabled");
    d.phase = Phase::BATTLE;
    DuelInput::open_menu(*scr, scr->node_of(hand));
    frames(2);
    shot("menu_refused");
    DuelInput::close_menu(*scr);
    resync();
    CardRef attacker = NO_CARD;
    for (CardRef m : d.sides[0].monsters)
      if (m) attacker = m;
    scr->spawn(scr->_run([&] { return DuelInput::begin_attack(*scr, attacker); }));
    frames(2);
    shot("pick_attack");
    key(Qt::Key_Escape);
    until([&] { return !scr->busy; }, 5);
    d.phase = Phase::MAIN1;
    resync();

    ChooserRequest r;
    r.purpose = "ritual";
    r.min_level = 6;
    r.options = {d.sides[0].hand[0], d.sides[0].hand[1]};
    r.optional = true;
    auto pick = [&](ChooserRequest q) -> Task<void> { co_await DuelInput::pick_on_board(*scr, q); };
    Task<void> rit = pick(r);
    frames(2);
    DuelInput::toggle_pick(*scr, d.sides[0].hand[0]);
    frames(2);
    shot("pick_ritual");
    key(Qt::Key_Escape);

    ChooserRequest chain;
    chain.purpose = "chain";
    for (CardRef s : d.sides[0].spells)
      if (s) chain.options = {s};
    chain.optional = true;
    chain.trigger = "attack";
    for (CardRef m : d.sides[1].monsters)
      if (m) chain.ctx.attacker = m;
    auto ask = [&](ChooserRequest q) -> Task<void> { co_await DuelInput::human_choose(*scr, d, q); };
    Task<void> ch = ask(chain);
    frames(4);
    shot("chain_modal");
    key(Qt::Key_Escape);

    key(Qt::Key_Escape);  // idle: the pause
    frames(6);
    EXPECT_TRUE(scr->_modal) << "the pause";
    shot("pause");
    std::vector<Button*> b = modal_buttons();
    EXPECT_EQ(b.size(), 2u);
    if (b.size() >= 2) b[1]->press();  // RENDIRSE: the question
    frames(6);
    b = modal_buttons();
    EXPECT_EQ(b.size(), 2u);
    EXPECT_EQ(b.empty() ? "" : b[0]->text(), ::tr("SÍ, RENDIRME"));
    shot("surrender");
    if (b.size() >= 2) b[1]->press();  // NO, SEGUIR
    frames(4);
    EXPECT_FALSE(scr->_modal);

    key(Qt::Key_E);  // a monster could still attack: the end-turn question
    frames(6);
    EXPECT_TRUE(scr->_modal) << "the end-turn question";
    shot("end_question");
    key(Qt::Key_Escape);

    for (const char* kind : {"0:grave", "1:grave"}) {
      DuelPile* p = scr->piles[kind];
      if (!p) continue;
      scr->spawn(DuelModal::on_pile_pressed(*scr, p));
      frames(6);
      EXPECT_TRUE(scr->_modal) << kind << ": the viewer opens";
      shot(std::string("pile_") + (kind[0] == '0' ? "mine" : "rival"));
      key(Qt::Key_Escape);
      frames(2);
    }

    scr->_show_preview(d.sides[0].hand[0]);
    scr->_zoom_card();
    frames(4);
    shot("zoom");
    scr->_close_zoom();
    frames(2);
  }

  /// The result panel of a win, a loss and a draw (each on a fresh duel).
  void results(const Shot& shot) {
    const std::pair<int, const char*> ends[] = {{0, "result_win"}, {1, "result_loss"},
                                                {2, "result_draw"}};
    bool first = true;
    for (const auto& [winner, name] : ends) {
      if (!first) {
        TearDown();
        SetUp();
      }
      first = false;
      Record r = rival();
      r["reward_win"] = 150;
      r["reward_lose"] = 40;
      DuelScreen* s = enter(r);
      until([&] { return s->stage_reached == "running" && s->my_turn; });
      s->state->win_reason = tr(winner == 2 ? "Límite de turnos" : "LP a cero");
      game->start(s->_on_duel_over(winner));
      frames(150);
      shot(name);
    }
  }

  /// The versus intro at its slam.
  void intro(const Shot& shot) {
    Record r = rival();
    r["title"] = "Guardián de la bahía";
    r["skill"] = 0.6;
    enter(r);
    DuelVS* v = nullptr;
    until(
        [&] {
          for (Node* n : scr->children())
            if ((v = dynamic_cast<DuelVS*>(n))) return true;
          return false;
        },
        5, 1.0 / 60);
    if (!v) return;
    while (v->time() < 0.62) frames(1, 1.0 / 120);
    shot("vs_slam");
  }
};
