// The mode screens' EDITAR MAZOS button: pressed on the survival and daily screens it changes
// to the deck builder, with the screen's own sound where it has one.
#include <algorithm>

#include "engine/base/translation.h"
#include "engine/ui/button.h"
#include "tests/mode_screens/mode_screens_kit.h"

namespace {

// The shipped list of disabled modes off, so every screen opens.
class DeckButtonTest : public ModeScreensTest {
 protected:
  void SetUp() override {
    Achievements::set_shipped_list(false);
    ModeScreensTest::SetUp();
  }
  void TearDown() override {
    ModeScreensTest::TearDown();
    Achievements::set_shipped_list(true);
  }
};

TEST_F(DeckButtonTest, EachScreenOpensTheDeckBuilderWithItsSound) {
  struct Case {
    const char* scene;
    const char* sound;  // "" for a screen whose button plays none
  };
  for (const Case c : {Case{DailyScreen::SCENE, ""}, Case{SurvivalScreen::SCENE, "accept"}}) {
    SCOPED_TRACE(c.scene);
    ASSERT_NE(open<ModeScreen>(c.scene), nullptr);
    Button* decks = button_with(stage->current_screen(), ::tr("EDITAR MAZOS"));
    ASSERT_NE(decks, nullptr);
    click(decks);
    const std::vector<std::string> played = sounds();
    for (int i = 0; i < 240 && (scene() != "deck_builder" || game->changing_scene()); ++i) frames();
    EXPECT_EQ(scene(), "deck_builder");
    if (*c.sound) {
      EXPECT_NE(std::find(played.begin(), played.end(), c.sound), played.end());
    } else {
      EXPECT_EQ(std::find(played.begin(), played.end(), "accept"), played.end());
    }
  }
}

}  // namespace
