#pragma once
// The card-face tests' world: the game tests' root over a small card set (one monster per
// rarity, a level-0 and a level-12 monster, spells, a trap, a fusion and a ritual), drawn
// without Mobile, on a raster stage (on the GL viewport when `gl` is set first). The shine
// switch, foils, variants and cosmetics are set through the game's own profile and settings.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "render/card_view.h"
#include "tests/core/game_kit/game_test_root.h"
#include "tests/engine/ui/ui_test_kit.h"

class CardGameTest : public GameTestRoot {
 protected:
  // Ids of the set: rarities by their number, then the other shapes.
  static std::string rarity_id(int r) { return "2000000" + std::to_string(r); }
  static constexpr const char* LEVEL0 = "20000010";
  static constexpr const char* LEVEL12 = "20000011";
  static constexpr const char* SPELL = "20000020";
  static constexpr const char* TRAP = "20000021";
  static constexpr const char* FUSION = "20000022";
  static constexpr const char* LONG_TEXT = "20000023";
  static constexpr const char* LIGHT = "20000024";

  CardGameTest() { with_mobile = false; }
  void SetUp() override {
    if (!QApplication::instance()) ui_test_app();
    enter_user_root();
    use_fixture_cards(cards_json());
    start_stage_and_game();
    set_shine(true);
  }
  void TearDown() override {
    CardView::force_shader_able(-1);
    leave();
  }

  void set_shine(bool on) { game->settings.values["fx_shine"] = on; }
  void set_quality(int q) { game->settings.values["gfx_quality"] = q; }
  const CardData* card(const std::string& id) const { return db->get_card(id); }
  /// A screen filling the stage.
  Control* screen() {
    auto* s = new Control();
    s->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
    s->set_mouse_filter(Control::MouseFilter::Ignore);
    stage->set_screen(s, "test");
    return s;
  }

  static std::string cards_json() {
    const char* rarities[] = {"common", "rare", "super", "ultra", "secret", "gold", "star"};
    std::string s = R"({"cards": [)";
    for (int r = 0; r < 7; ++r)
      s +=
          std::string(r ? "," : "") + R"({"id": ")" + rarity_id(r) + R"(", "name": "Sierpe )" +
          std::to_string(r) +
          R"(", "kind": "monster", "frame": "effect", "attribute": "dark", "race": "dragon", "level": 4,
              "atk": 1800, "def": 1200, "text": "Un efecto corto.", "rarity": ")" +
          rarities[r] + R"("})";
    s += R"(,
      {"id": "20000010", "name": "Cero", "kind": "monster", "frame": "normal", "attribute": "earth", "race": "rock",
       "level": 0, "atk": 0, "def": 0, "text": "Sin nivel.", "rarity": "common"},
      {"id": "20000011", "name": "Doce", "kind": "monster", "frame": "ritual", "attribute": "water", "race": "aqua",
       "level": 12, "atk": 4000, "def": 4000, "text": "Doce estrellas.", "rarity": "rare"},
      {"id": "20000020", "name": "Hechizo", "kind": "spell", "type": "quick_play", "text": "Roba una carta.", "rarity": "common"},
      {"id": "20000021", "name": "Trampa", "kind": "trap", "type": "counter", "text": "Niega una activación.", "rarity": "rare"},
      {"id": "20000022", "name": "Fundido", "kind": "monster", "frame": "fusion", "attribute": "fire", "race": "pyro",
       "level": 7, "atk": 2500, "def": 2100, "text": "Dos monstruos.", "rarity": "super",
       "materials": ["20000000", "20000001"]},
      {"id": "20000023", "name": "Prolijo", "kind": "spell", "type": "normal", "rarity": "common",
       "text": ")" +
         std::string(60, 'x') + " " + long_words() + R"("},
      {"id": "20000024", "name": "Claro", "kind": "monster", "frame": "normal", "attribute": "light", "race": "fairy",
       "level": 3, "atk": 900, "def": 900, "text": "Luz.", "rarity": "common"}
    ]})";
    return s;
  }
  static std::string long_words() {
    std::string w;
    for (int i = 0; i < 80; ++i) w += "palabra ";
    return w;
  }
};
