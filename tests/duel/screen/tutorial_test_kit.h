#pragma once
// The tutorial tests' world. `TutorialHuman` is a scripted human on a duel screen that plays
// through the screen's own widgets (clicks on cards, menu rows, pick options, modal buttons,
// the phase and end-turn buttons and the coach's buttons) and can take the coached duel from
// its first step to its last. `TutorialTest` is the duel screen kit over the packaged cards
// (starter deck, opponents file) with a stand-in main menu for the coach's way out.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "duel/presentation/duel_card_node.h"
#include "duel/screen/duel_screen.h"
#include "duel/screen/tutorial_coach.h"
#include "engine/base/files.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/input_event.h"
#include "engine/ui/stage.h"
#include "tests/duel/screen/screen_test_kit.h"
#include "tests/engine/ui/stage_driver.h"

struct TutorialHuman {
  Stage* stage = nullptr;
  DuelScreen* scr = nullptr;

  void frames(int n = 1, double dt = StageDriver::FRAME) { StageDriver::step(*stage, n, dt); }
  bool until(const std::function<bool()>& cond, double limit = 60, double dt = 1.0 / 30) {
    return StageDriver::step_until(*stage, cond, limit, dt);
  }
  TutorialCoach* coach() const {
    if (!scr) return nullptr;
    for (Node* n : scr->children())
      if (auto* c = dynamic_cast<TutorialCoach*>(n)) return c;
    return nullptr;
  }
  void click(Control* c) {
    ASSERT_NE(c, nullptr);
    StageDriver::click_at(*stage, c->to_stage(c->rect().center()), Qt::LeftButton, false, 2);
  }
  void key(int k) { StageDriver::press(*stage, k, Qt::NoModifier, false, 2); }
  static std::vector<Button*> buttons_under(Node* root) {
    std::vector<Button*> out;
    if (!root) return out;
    std::function<void(Node*)> walk = [&](Node* n) {
      for (Node* c : n->children()) {
        if (auto* b = dynamic_cast<Button*>(c); b && b->is_visible_in_tree()) out.push_back(b);
        walk(c);
      }
    };
    walk(root);
    return out;
  }
  /// The enabled menu row with this text, or null.
  Button* menu_row(const std::string& text) {
    for (Button* b : buttons_under(scr->menu_rows))
      if (b->text() == text && !b->is_disabled()) return b;
    return nullptr;
  }
  bool my_main() {
    return until([&] { return scr->may_act() && scr->state->phase == Phase::MAIN1; }, 240);
  }
  /// Answers whatever the duel asks meanwhile: a modal's first button, a pick's first option.
  bool answer_pending() {
    if (scr->_modal) {
      auto b = buttons_under(scr->_modal);
      if (!b.empty()) click(b.front());
      return true;
    }
    if (scr->mode == "pick" && !scr->_pick_req.options.empty()) {
      if (DuelCardNode* n = scr->node_of(scr->_pick_req.options.front())) click(n);
      if (scr->mode == "pick" && scr->btn_confirm && scr->btn_confirm->is_visible_in_tree() &&
          !scr->btn_confirm->is_disabled())
        click(scr->btn_confirm);
      return true;
    }
    return false;
  }
  /// Steps until cond holds, answering the duel's questions; true when it held.
  bool play_until(const std::function<bool()>& cond, int limit = 6000) {
    for (int i = 0; i < limit; ++i) {
      if (cond()) return true;
      if (!answer_pending()) frames(1, 1.0 / 30);
    }
    return cond();
  }
  /// Plays the first card of side 0's hand that offers this menu row; true when one did.
  bool play_from_hand(const std::string& row, const std::function<bool(const DuelCard&)>& which) {
    for (CardRef c : std::vector<CardRef>(scr->state->sides[0].hand)) {
      if (!which(scr->state->card(c))) continue;
      DuelCardNode* n = scr->node_of(c);
      if (!n) continue;
      click(n);
      if (Button* b = menu_row(row)) {
        click(b);
        return true;
      }
    }
    return false;
  }
  /// Attacks with the first monster of side 0 that offers "ATACAR"; true when one did.
  bool attack() {
    for (CardRef m : scr->state->sides[0].monsters) {
      if (!m) continue;
      click(scr->node_of(m));
      if (Button* b = menu_row("ATACAR")) {
        click(b);
        return true;
      }
    }
    return false;
  }
  /// Takes the coached duel from its first step to its last, the way a new player would:
  /// next, next, next, a summon, a set card, the end of the turn, the rival's turn, the Battle
  /// Phase and an attack. `at_step(i)` runs as each step i (0-based) is reached. Stops on the
  /// last step without pressing its button; true when it got there.
  bool take_every_step(const std::function<void(int)>& at_step = nullptr) {
    auto lost = [&](int where) {
      ADD_FAILURE() << "the scripted human got stuck at point " << where << ", step "
                    << (coach() ? coach()->step() : -1) << ", turn " << scr->state->turn
                    << ", phase " << scr->state->phase;
      return false;
    };
    TutorialCoach* c = coach();
    if (!c) return lost(1);
    auto reached = [&](int i) {
      EXPECT_EQ(c->step(), i);
      if (at_step) at_step(i);
    };
    for (int i = 0; i < 3; ++i) {
      if (!my_main()) return lost(2);
      reached(i);
      click(c->next_button());
    }
    if (!my_main()) return lost(3);
    reached(3);
    if (!play_from_hand("INVOCAR", [](const DuelCard& d) { return d.data->is_monster(); }))
      return lost(4);
    if (!play_until([&] { return c->step() >= 4; }, 600) || !my_main()) return lost(5);
    reached(4);
    if (!play_from_hand("COLOCAR", [](const DuelCard& d) { return !d.data->is_monster(); }))
      return lost(6);
    if (!play_until([&] { return c->step() >= 5; }, 600) || !my_main()) return lost(7);
    reached(5);
    click(scr->btn_end);
    if (!play_until([&] { return c->step() >= 6; }, 600)) return lost(8);
    reached(6);
    if (!play_until([&] { return c->step() >= 7; }, 20000) || !my_main()) return lost(9);
    if (c->step() == 7) {
      reached(7);
      // A monster to attack with: the first one may have fallen in the Instructor's turn.
      const auto& mine = scr->state->sides[0].monsters;
      if (std::all_of(mine.begin(), mine.end(), [](CardRef m) { return m == NO_CARD; })) {
        play_from_hand("INVOCAR", [](const DuelCard& d) { return d.data->is_monster(); });
        if (!play_until([&] { return scr->may_act(); }, 600)) return lost(13);
      }
      click(scr->btn_phase);
      if (!play_until([&] { return c->step() >= 8; }, 600)) return lost(10);
      reached(8);
      if (!play_until([&] { return scr->may_act(); }, 600) || !attack()) return lost(11);
      if (!play_until([&] { return c->step() >= 9; }, 2000)) return lost(12);
    }
    reached(9);
    return c->step() == 9;
  }
};

class TutorialTest : public ScreenTest {
 protected:
  void SetUp() override {
    use_packaged = packaged;
    ScreenTest::SetUp();
    stage->register_screen(Game::MAIN_MENU, [] { return new Control(); });
    human.stage = stage.get();
  }

  /// Enters the tutorial duel and waits until the coach is on the board.
  TutorialCoach* start() {
    enter(TutorialCoach::opponent(), [](DuelScreen& s) { s.seed = 77; });
    human.scr = scr;
    EXPECT_TRUE(until([&] { return coach() != nullptr; }, 30)) << scr->stage_reached;
    frames(2);
    return coach();
  }
  TutorialCoach* coach() const { return human.coach(); }
  std::vector<Button*> buttons_under(Node* root) { return TutorialHuman::buttons_under(root); }
  Button* menu_row(const std::string& text) { return human.menu_row(text); }
  bool my_main() { return human.my_main(); }
  bool play_until(const std::function<bool()>& cond, int limit = 6000) {
    return human.play_until(cond, limit);
  }
  Record profile_on_disk() const {
    std::string text;
    EXPECT_EQ(Files::read(user_path() + "/profile.json", text), "");
    return parse_object(text).value_or(Record::object());
  }

  bool packaged = true;
  TutorialHuman human;
};
