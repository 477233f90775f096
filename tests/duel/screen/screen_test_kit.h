#pragma once
// The duel screen tests' world: the game tests' root over a small card set (or the packaged
// cards when `use_packaged` is set before SetUp), drawn without Mobile, on a raster stage.
// `enter` puts a DuelScreen on the stage with a rival record; `seat_computer` puts a rule-based
// computer player (skill 0.7, "equilibrado") in the human's seat; `until` steps the frame loop on
// virtual time.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/game.h"
#include "duel/ai/duel_ai.h"
#include "duel/ai/duel_ai_search.h"
#include "duel/presentation/duel_log.h"
#include "duel/screen/duel_modal.h"
#include "duel/screen/duel_screen.h"
#include "engine/base/files.h"
#include "engine/ui/stage.h"
#include "tests/core/game_kit/game_test_root.h"
#include "tests/core/game_kit/text_fit_audit.h"
#include "tests/engine/ui/ui_test_kit.h"

class ScreenTest : public GameTestRoot {
 protected:
  static constexpr const char* M1500 = "11000001";
  static constexpr const char* M1800 = "11000002";
  static constexpr const char* M2600 = "11000005";
  static constexpr const char* SPELL = "21000001";

  ScreenTest() {
    settle = 2;  // the board settles two frames after an input
    with_mobile = false;
  }
  void SetUp() override {
    if (!QApplication::instance()) ui_test_app();
    enter_user_root();
    if (use_packaged) {
      use_packaged_cards();
      forget_pictures();
    } else {
      if (!opponents_json.empty()) write_res("data/opponents.json", opponents_json);
      use_fixture_cards(cards_json());
    }
    start_stage_and_game();
    game->audio().clear_sfx_played();
  }
  void TearDown() override {
    leave();
    forget_pictures();
  }

  /// A rival of the small set: 40 monsters.
  static Record rival(const std::string& name = "Kael") {
    return Record{
        {"id", "kael"}, {"name", name}, {"skill", 0.1}, {"main", Record{{M1500, 20}, {M1800, 20}}}};
  }
  /// Puts a duel screen on the stage against a record; `prep` runs before it enters.
  DuelScreen* enter(const Record& record, std::function<void(DuelScreen&)> prep = nullptr) {
    auto* s = new DuelScreen();
    s->receive(SceneRequest::duel(record));
    s->seed = 1234;
    if (prep) prep(*s);
    stage->set_screen(s, DuelScreen::SCENE);
    scr = s;
    return s;
  }
  /// The test seat: a rule-based computer player on side 0's hooks.
  static void seat_computer(DuelScreen& s) {
    s.seat_hook = [](DuelScreen& sc, DuelState& d) {
      std::unique_ptr<DuelAI> ai = DuelAISearch::make_for_level(0, 0.7, 0, "equilibrado");
      ai->install(d);
      sc.ai_keep.push_back(std::move(ai));
    };
  }
  /// A live duel waiting in the human's Main Phase 1 of turn 2 or later.
  DuelState& my_turn() {
    enter(rival());
    EXPECT_TRUE(until(
        [&] {
          if (scr->may_act() && scr->state->turn < 2) scr->end_turn_event.fire();
          if (scr->_modal) DuelModal::answer(*scr, -1, NO_CARD);
          return scr->may_act() && scr->state->turn >= 2 && scr->state->turn_player == 0;
        },
        200));
    return *scr->state;
  }
  /// Redraws the board from the duel state, as after an action, and lets it settle.
  void resync() {
    bool done = false;
    auto t = [&]() -> Task<> {
      co_await scr->_sync_board();
      done = true;
    };
    scr->start(t());
    for (int i = 0; i < 600 && !done; ++i) frames(1, 1.0 / 120);
    scr->_update_status();
    frames(2);
  }
  std::string grab(const std::string& name) {
    const char* b = std::getenv("ORVANDE_BUILD_DIR");
    const std::string dir = std::string(b ? b : "/tmp") + "/gallery/duel_screen";
    Files::make_dirs(dir);
    const std::string path = dir + "/" + name + ".png";
    EXPECT_EQ(TextFitAudit::grab(*stage, path), "");
    return path;
  }
  std::vector<std::string> sounds() const {
    const auto& q = game->audio().sfx_played();
    return {q.begin(), q.end()};
  }

  static std::string monster(const std::string& id, const std::string& name, int lv, int atk) {
    return R"({"id": ")" + id + R"(", "name": ")" + name +
           R"(", "kind": "monster", "frame": "normal", "attribute": "fire", "race": "dragon", "level": )" +
           std::to_string(lv) + R"(, "atk": )" + std::to_string(atk) +
           R"(, "def": 1000, "text": "Un monstruo.", "rarity": "common"})";
  }
  static std::string cards_json() {
    return R"({"cards": [)" + std::string(R"({"id": ")") + SPELL +
           R"(", "name": "Destello", "kind": "spell", "type": "normal", "text": "Una carta.", "rarity": "common"},)" +
           monster(M1500, "Vigía", 4, 1500) + "," + monster(M1800, "Lancero", 4, 1800) + "," +
           monster(M2600, "Dragón Áureo", 6, 2600) + "]}";
  }

  bool use_packaged = false;
  std::string opponents_json;  // the rivals file written beside the small set, when given
  DuelScreen* scr = nullptr;
};
