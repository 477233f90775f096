// The options' part of the whole flow over a fresh user root: change the music volume and
// the quality, rebind ui_up, close; the next Game on the same root keeps all three.
#include <gtest/gtest.h>

#include "kit/gfx.h"
#include "engine/ui/slider.h"
#include "tests/menus/options_test_kit.h"

using OptionsFlowTest = OptionsTest;

TEST_F(OptionsFlowTest, MusicQualityAndARebindSurviveTheNextRun) {
  EXPECT_FALSE(Files::exists(user_path() + "/" + Settings::FILE_NAME) &&
               disk().contains("gfx_quality") && disk()["gfx_quality"] != 2);
  open(0);
  find<Slider>("volume_music")->set_value(0.35);
  dialog->tab_buttons()[1]->press();
  find("quality")->press();  // Alta → Baja
  dialog->tab_buttons()[OptionsDialog::KEYS_TAB]->press();
  dialog->keys()->button("ui_up")->press();
  frames(20);
  key(Qt::Key_I);
  ASSERT_FALSE(dialog->cancel());
  close();

  restart_game();
  EXPECT_DOUBLE_EQ(game->settings.volume("music"), 0.35);
  EXPECT_EQ(Gfx::quality(game->settings.values), 0);
  EXPECT_EQ(game->settings.binding("ui_up"), int(Qt::Key_I));
  EXPECT_EQ(game->settings.binding("ui_down"), int(Qt::Key_Down));
}
