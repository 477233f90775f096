#pragma once
// The game program's start-up as app/orvande_main.cpp runs it (stage, card database over the
// packaged cards, game service, touch adaptation, the badge start hook, the game's screens
// from ScreenRegistry, the title screen through the scene change), on a temporary user root whose
// profile equips a theme, a live frame and a live sleeve, owns foil copies of a rare monster and
// a variant of a spell, and carries a name badge. `to_hub` presses Enter on the title.
#include <memory>

#include "app/screen_registry.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/record.h"
#include "engine/ui/button.h"
#include "render/rarity_badge.h"
#include "tests/core/game_kit/game_test_root.h"

struct StartUp : GameWorld {
  static constexpr const char* THEME = "emerald";
  static constexpr const char* FRAME = "live_gold";
  static constexpr const char* SLEEVE = "live_galaxy";
  static constexpr const char* VARIANT = "frost";

  explicit StartUp(bool on_gl) {
    gl = on_gl;
    enter_user_root();
    use_packaged_cards();
    for (const CardData* c : db->all()) {
      if (monster.empty() && c->is_monster() && c->rarity >= Rarity::ULTRA) monster = c->id;
      if (spell.empty() && c->is_spell()) spell = c->id;
    }
    write_profile();
    make_stage();
    stage->resize(Stage::WIDTH, Stage::HEIGHT);
    static bool hooked = false;
    if (!hooked) Game::add_start_hook([](Game& g) { RarityBadge::ensure(&g); });
    hooked = true;
    add_game();
    game->set_my_badge({{"b", "Fundadora"}, {"bc", "4ae0ff"}, {"nc", "ffb060"}});
    ScreenRegistry::register_screens(*stage);
    game->start(game->goto_scene(Game::TITLE));
  }
  ~StartUp() {
    leave();
    RarityBadge::reset();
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
    AtomicFile::write(Files::join(user_path(), "profile.json"), dump_record(p));
  }
  Node* screen() const { return stage->current_screen(); }
  /// Enter on the title, then the hub after its transition.
  void to_hub() {
    press(*stage, Qt::Key_Return, Qt::NoModifier, false, 60);
  }

  std::string monster, spell;
};
