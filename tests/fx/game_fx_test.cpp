/*
 * Runs the duel effect layer and the sound record on a started game service. The fixture prepares
 * the user root and cards, starts the stage and game, then puts a seeded effect layer on a
 * full-size screen. The tests reach settings and audio through the shared game pointer, so a
 * changed setting is the one the layer itself reads.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "fx/duel_fx.h"
#include "tests/core/game_kit/game_test_root.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

// The effect layer on a real game service over a temporary user root: the graphics
// settings the layer obeys are the game's own, and the sounds a screen plays are on record.
class GameFxTest : public GameTestRoot {
 protected:
  void SetUp() override {
    ui_test_app();
    enter_user_root();
    use_fixture_cards(R"({"cards": [{"id": "10000001", "name": "Card 1", "kind": "monster",
      "frame": "normal", "attribute": "dark", "race": "dragon", "level": 4, "atk": 1100,
      "def": 1000, "text": "Sin efecto.", "rarity": "common"}]})");
    with_mobile = false;
    start_stage_and_game();
    auto* screen = new Control();
    screen->set_anchors_preset(Control::Preset::FullRect);
    stage->set_screen(screen, "fx");
    fx = new DuelFX(screen);
    fx->seed(5);
    stage->loop().step(1.0 / 60);
  }
  DuelFX* fx = nullptr;
};

TEST_F(GameFxTest, TheLayerFollowsTheGamesQualitySetting) {
  fx->burst(QPointF(100, 100), Color::white(), 20);
  EXPECT_EQ(fx->count(), 20) << "the default quality is high";
  game->settings.values["gfx_quality"] = 0;
  // Removes the 20 particles of the first burst, so the count of 0 below shows that the new burst
  // added none.
  fx->clear_all();
  fx->burst(QPointF(100, 100), Color::white(), 20);
  fx->screen_flash(Color::white());
  EXPECT_EQ(fx->count(), 0);
  EXPECT_FALSE(fx->flash_active());
}

TEST_F(GameFxTest, TheSoundsPlayedAreKeptOnRecord) {
  game->audio().clear_sfx_played();
  game->play_sfx("accept");
  game->play_sfx("not_a_sound");
  game->play_sfx("deny");
  const auto& played = game->audio().sfx_played();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0], "accept");
  EXPECT_EQ(played[1], "deny");
  // Odd i plays "move", so the 40 calls end on it at i = 39. The record drops its oldest entries
  // at the cap; the sounds alternate, so "back" at the front requires an even cap.
  for (int i = 0; i < 40; ++i) game->play_sfx(i % 2 ? "move" : "back");
  EXPECT_EQ(played.size(), GameAudio::SFX_RECORD);
  EXPECT_EQ(played.back(), "move");
  EXPECT_EQ(played.front(), "back");
}

}  // namespace
