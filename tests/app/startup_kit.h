#pragma once
// The game program's start-up as app/orvande_main.cpp runs it (stage, card database over the
// packaged cards, game service, touch adaptation, the badge start hook, the game's screens
// from ScreenRegistry, the title screen through the scene change), on a temporary user root whose
// profile equips a theme, a live frame and a live sleeve, owns foil copies of a rare monster and
// a variant of a spell, and carries a name badge. `to_hub` presses Enter on the title.
#include <QTemporaryDir>
#include <memory>

#include "app/screen_registry.h"
#include "cards/card_db.h"
#include "cards/game_access.h"
#include "core/game.h"
#include "kit/mobile.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/base/record.h"
#include "engine/ui/button.h"
#include "engine/ui/stage.h"
#include "render/rarity_badge.h"
#include "tests/engine/ui/stage_driver.h"

struct StartUp : StageDriver {
  static constexpr const char* THEME = "emerald";
  static constexpr const char* FRAME = "live_gold";
  static constexpr const char* SLEEVE = "live_galaxy";
  static constexpr const char* VARIANT = "frost";

  explicit StartUp(bool gl) {
    qputenv("ORVANDE_USER_DIR", user.path().toUtf8());
    Paths::set_user_root(user.path().toStdString());
    db = std::make_shared<CardDB>();
    db->set_custom_enabled(false);
    db->start();
    CardDB::install(db);
    for (const CardData* c : db->all()) {
      if (monster.empty() && c->is_monster() && c->rarity >= Rarity::ULTRA) monster = c->id;
      if (spell.empty() && c->is_spell()) spell = c->id;
    }
    write_profile();
    stage = std::make_unique<Stage>(gl);
    stage->resize(Stage::WIDTH, Stage::HEIGHT);
    game = new Game(stage.get(), db);
    stage->root()->add_child(game);
    Game::install(game);
    static bool hooked = false;
    if (!hooked) Game::add_start_hook([](Game& g) { RarityBadge::ensure(&g); });
    hooked = true;
    game->start_up();
    game->set_my_badge({{"b", "Fundadora"}, {"bc", "4ae0ff"}, {"nc", "ffb060"}});
    auto* mobile = new Mobile();
    stage->root()->add_child(mobile);
    ScreenRegistry::register_screens(*stage);
    game->start(game->goto_scene(Game::TITLE));
  }
  ~StartUp() {
    stage.reset();
    Game::install(nullptr);
    GameAccess::install(nullptr);
    CardDB::install(nullptr);
    RarityBadge::reset();
    Paths::set_user_root("");
  }
  void write_profile() {
    Record p = {
        {"version", 1},
        {"player_name", "Nadia"},
        {"collection", {{monster, 3}, {spell, 2}}},
        {"owned_cosmetics",
         {std::string("theme:") + THEME, std::string("frame:") + FRAME,
          std::string("sleeve:") + SLEEVE}},
        {"theme_id", THEME},
        {"frame_id", FRAME},
        {"sleeve_id", SLEEVE},
        {"foils", {{monster, 1}}},
        {"variants", {{spell, {{"have", {VARIANT}}, {"n", {{VARIANT, 1}}}, {"use", VARIANT}}}}}};
    AtomicFile::write(Files::join(user.path().toStdString(), "profile.json"), dump_record(p));
  }
  Node* screen() const { return stage->current_screen(); }
  /// Enter on the title, then the hub after its transition.
  void to_hub() {
    stage->feed(InputEvent::key_event(Qt::Key_Return, true));
    stage->feed(InputEvent::key_event(Qt::Key_Return, false));
    frames(60);
  }
  /// profile.json as it stands on disk (an empty object when missing or unreadable).
  Record disk_profile() const {
    std::string text;
    if (!Files::read(Files::join(user.path().toStdString(), "profile.json"), text).empty())
      return Record::object();
    return parse_record(text).value_or(Record::object());
  }
  /// The first visible button below `root` showing `text`, or nullptr.
  static Button* button_with(Node* root, const std::string& text) {
    if (!root) return nullptr;
    for (Node* n : root->children()) {
      if (auto* b = dynamic_cast<Button*>(n))
        if (b->text() == text && b->is_visible()) return b;
      if (Button* b = button_with(n, text)) return b;
    }
    return nullptr;
  }

  QTemporaryDir user;
  std::shared_ptr<CardDB> db;
  Game* game = nullptr;
  std::string monster, spell;
};
