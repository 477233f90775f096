#pragma once
// The duel screen tests' world: a temporary resource and user root with a small card set,
// the card database and a real Game on a raster stage. `enter` puts a DuelScreen on the
// stage with a rival record; `seat_computer` puts a rule-based computer player (skill 0.7,
// "equilibrado") in the human's seat; `until` steps the frame loop on virtual time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "cards/card_db.h"
#include "cards/game_access.h"
#include "cards/media/art_store.h"
#include "cards/media/custom_img.h"
#include "kit/access.h"
#include "core/game.h"
#include "duel/ai/duel_ai.h"
#include "duel/ai/duel_ai_search.h"
#include "duel/presentation/duel_log.h"
#include "duel/screen/duel_modal.h"
#include "duel/screen/duel_screen.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/base/translation.h"
#include "engine/ui/stage.h"
#include "tests/engine/ui/stage_driver.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/core/game_kit/text_fit_audit.h"

class ScreenTest : public ::testing::Test, public StageDriver {
 protected:
  ScreenTest() { settle = 2; }  // the board settles two frames after an input
  static constexpr const char* M1500 = "11000001";
  static constexpr const char* M1800 = "11000002";
  static constexpr const char* M2600 = "11000005";
  static constexpr const char* SPELL = "21000001";

  void SetUp() override {
    if (!QApplication::instance()) ui_test_app();
    char tmpl[] = "/tmp/orvande_screen_XXXXXX";
    root = mkdtemp(tmpl);
    res = use_packaged ? std::string(std::getenv("ORVANDE_SOURCE_DIR")) : root + "/res";
    user = root + "/user";
    Files::make_dirs(user);
    if (!use_packaged) {
      Files::make_dirs(res + "/data");
      AtomicFile::write(res + "/data/cards.json", cards_json());
      AtomicFile::write(res + "/data/packs.json", R"({"packs": []})");
      if (!opponents_json.empty()) AtomicFile::write(res + "/data/opponents.json", opponents_json);
    }
    setenv("ORVANDE_USER_DIR", user.c_str(), 1);
    Paths::set_user_root(user);
    db = std::make_shared<CardDB>(res, user);
    db->set_custom_enabled(false);
    db->start();
    CardDB::install(db);
    ArtStore::reset();
    CustomImg::invalidate();
    stage = std::make_unique<Stage>(gl);
    game = new Game(stage.get(), db, res, user);
    stage->root()->add_child(game);
    Game::install(game);
    game->start_up();
    EnglishPass::apply(*game);
    Access::set_state(1.0, false);
    game->audio().clear_sfx_played();
  }
  void TearDown() override {
    Translation::set_locale("es");
    Access::set_state(1.0, false);
    stage.reset();
    Game::install(nullptr);
    GameAccess::install(nullptr);
    CardDB::install(nullptr);
    ArtStore::reset();
    CustomImg::invalidate();
    Paths::set_user_root("");
    Files::remove_tree(root);
  }

  /// A rival of the small set: 40 monsters.
  static Record rival(const std::string& name = "Kael") {
    return Record{
        {"id", "kael"}, {"name", name}, {"skill", 0.1}, {"main", Record{{M1500, 20}, {M1800, 20}}}};
  }
  /// Puts a duel screen on the stage against a record; `prep` runs before it enters.
  DuelScreen* enter(const Record& record, std::function<void(DuelScreen&)> prep = nullptr) {
    game->duel_opponent = record;
    auto* s = new DuelScreen();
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

  bool gl = false;
  bool use_packaged = false;
  std::string opponents_json;
  std::string root, res, user;
  std::shared_ptr<CardDB> db;
  Game* game = nullptr;
  DuelScreen* scr = nullptr;
};
