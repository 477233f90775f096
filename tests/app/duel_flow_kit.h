#pragma once
// The whole-flow world of the duel flows: a fresh user root (no profile file, so the game
// makes a new profile with the starter deck), the packaged cards, a raster stage with a real
// Game, the game's own screen registry and the title screen, the fake clock at a chosen
// moment in UTC and no first-visit steps on the hub. Helpers walk the hub, find the duel
// screen, the versus intro and the result panel, seat a computer player in the human's seat
// of a running duel (the duel still counts: the screen's own hooks are merely replaced),
// press buttons by their caption with the mouse and read profile.json from disk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "app/screen_registry.h"
#include "core/achievements.h"
#include "duel/ai/duel_ai.h"
#include "duel/ai/duel_ai_search.h"
#include "duel/screen/duel_end_state.h"
#include "duel/screen/duel_result_panel.h"
#include "duel/screen/duel_screen.h"
#include "duel/screen/duel_vs.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/main_menu.h"
#include "menus/menu_items.h"
#include "tests/core/game_kit/game_test_root.h"
#include "tests/engine/ui/ui_test_kit.h"

class DuelFlowTest : public GameTestRoot {
 protected:
  void SetUp() override {
    ui_test_app();
    fix_clock(clock_ms);
    MainMenu::force_display(false);
    enter_user_root();
    use_packaged_cards();
    start_stage_and_game();
    ScreenRegistry::register_screens(*stage);
    // The duel scene as registered, with a fixed seed so the duels repeat.
    stage->register_screen(DuelScreen::SCENE, [this] {
      auto* s = new DuelScreen();
      s->seed = seed;
      return s;
    });
    game->start(game->goto_scene(Game::TITLE));
    frames(60);
  }
  void TearDown() override {
    leave();
    MainMenu::force_display(std::nullopt);
    Achievements::set_shipped_list(true);
  }

  /// Enter on the title, then the hub after its transition.
  void to_hub() {
    key(Qt::Key_Return);
    frames(60);
  }
  MainMenu* hub() const { return dynamic_cast<MainMenu*>(stage->current_screen()); }
  /// JUGAR, then Down until the entry, then Enter on it (false when the play list lacks it).
  bool play_entry(const std::string& id) {
    MainMenu* h = hub();
    if (!h) return false;
    if (!h->in_play()) key(Qt::Key_Return);
    for (int i = 0; i < 16 && h->shown()[static_cast<size_t>(h->selected())].id != id; ++i)
      key(Qt::Key_Down);
    if (h->shown()[static_cast<size_t>(h->selected())].id != id) return false;
    key(Qt::Key_Return);
    frames(60);
    Control::flush_layout();
    frames(2);
    return true;
  }

  DuelScreen* duel() const { return dynamic_cast<DuelScreen*>(stage->current_screen()); }
  static DuelVS* intro_of(Node* screen) {
    if (!screen) return nullptr;
    for (Node* n : screen->children())
      if (auto* v = dynamic_cast<DuelVS*>(n)) return v;
    return nullptr;
  }
  /// Waits for a duel screen's versus intro (the decks already set up); with `previous`,
  /// for a new screen once that one is gone.
  DuelScreen* wait_intro(const QPointer<DuelScreen>& previous = nullptr) {
    const bool had = !previous.isNull();
    if (!until([&] { return (!had || !previous) && duel() && intro_of(duel()); }, 10, 1.0 / 60))
      return nullptr;
    return duel();
  }
  /// Replaces the human's chooser and turn controller of a set-up duel with a rule-based
  /// computer player. The screen is not told (nothing like `seat_hook`), so the duel counts,
  /// pays and saves as the human's own.
  void seat_player(DuelScreen* s) {
    ASSERT_TRUE(s->state);
    std::unique_ptr<DuelAI> ai = DuelAISearch::make_for_level(0, 0.7, 0, "equilibrado");
    ai->install(*s->state);
    s->ai_keep.push_back(std::move(ai));
  }
  /// The result panel of a duel screen (null until it shows).
  static DuelResultPanel* panel_of(DuelScreen* s) {
    return s ? dynamic_cast<DuelResultPanel*>(DuelEndState::of(*s).panel.data()) : nullptr;
  }
  /// Steps until the duel's result panel shows (long duels: coarse steps of 0.1 s).
  DuelResultPanel* play_out(DuelScreen* s, double limit = 4000) {
    QPointer<DuelScreen> guard(s);
    until([&] { return !guard || panel_of(guard); }, limit, 1.0 / 10);
    if (!guard) return nullptr;
    frames(120);  // the count-up
    Control::flush_layout();
    return panel_of(guard);
  }
  static Button* button_of(DuelResultPanel* p, const std::string& caption) {
    if (!p) return nullptr;
    for (Button* b : p->buttons)
      if (b->text() == caption) return b;
    return nullptr;
  }

  int64_t clock_ms = NOON_MS;  // a test sets it before SetUp
  int64_t seed = 4242;
};
