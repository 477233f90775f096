// The options in the whole flow, with the game's real screen registration on a fresh user
// root: title, Enter, the hub; OPCIONES; the music volume, the quality and ui_up rebound
// through real key presses; Esc ends an early capture first and then closes the dialog;
// the rebound key moves the hub's selection; the next run on the same files keeps all three.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/screen_registry.h"
#include "kit/gfx.h"
#include "kit/mobile.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "menus/key_rebind.h"
#include "menus/main_menu.h"
#include "menus/options_dialog.h"
#include "tests/core/game_kit/game_test_root.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

// One run of the program on a user root that outlives it, as far as the hub.
struct HubRun : GameWorld {
  explicit HubRun(const QString& user_root) {
    Mobile::force(false);  // the desktop layout, in both runs (leave() lifts it)
    enter_user_root(user_root);
    use_packaged_cards();
    make_stage();
    stage->resize(Stage::WIDTH, Stage::HEIGHT);
    add_game();
    // This flow is about the options: the first visit's starter reveal is taken as seen.
    game->profile_ext["starter_seen"] = true;
    ScreenRegistry::register_screens(*stage);
    game->start(game->goto_scene(Game::TITLE));
    frames(60);
    key(Qt::Key_Return);
    frames(60);
  }
  ~HubRun() { leave(); }
  MainMenu* hub() const { return dynamic_cast<MainMenu*>(stage->current_screen()); }
  int index_of(const std::string& id) const {
    for (size_t i = 0; i < hub()->shown().size(); ++i)
      if (hub()->shown()[i].id == id) return static_cast<int>(i);
    return -1;
  }
};

TEST(OptionsHubFlow, MusicQualityAndUpKeyChangedInTheHubSurviveTheNextRun) {
  ui_test_app();
  MainMenu::force_display(true);
  QTemporaryDir user;
  {
    HubRun run(user.path());
    MainMenu* m = run.hub();
    ASSERT_NE(m, nullptr);
    if (m->dialog()) run.key(Qt::Key_Escape);  // the first visit's pages
    run.frames(2);
    const int options = run.index_of("options");
    ASSERT_GE(options, 0);
    m->select(options);
    m->activate(options);
    run.frames(1);
    OptionsDialog* d = m->options();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->tab(), 0);

    auto* music = dynamic_cast<Slider*>(d->find("volume_music"));
    ASSERT_NE(music, nullptr);
    music->set_value(0.4);
    d->tab_buttons()[1]->press();
    auto* quality = dynamic_cast<Button*>(d->find("quality"));
    ASSERT_NE(quality, nullptr);
    quality->press();  // Alta → Baja
    d->tab_buttons()[OptionsDialog::KEYS_TAB]->press();
    d->keys()->button("ui_up")->press();
    run.key(Qt::Key_Escape);  // before the capture is ready: ends it, keeps the dialog
    EXPECT_FALSE(d->keys()->capturing());
    ASSERT_EQ(m->options(), d);
    d->keys()->button("ui_up")->press();
    run.frames(20);
    run.key(Qt::Key_I);
    EXPECT_EQ(run.game->settings.binding("ui_up"), int(Qt::Key_I));
    run.key(Qt::Key_Escape);  // closes the dialog, storing the slider too
    run.frames(2);
    EXPECT_EQ(m->options(), nullptr);
    EXPECT_EQ(m->dialog(), nullptr);
    const int before = m->selected();
    run.key(Qt::Key_I);
    EXPECT_NE(m->selected(), before) << "the rebound key moves the selection";
  }
  {
    HubRun again(user.path());
    EXPECT_DOUBLE_EQ(again.game->settings.volume("music"), 0.4);
    EXPECT_EQ(Gfx::quality(again.game->settings.values), 0);
    EXPECT_EQ(again.game->settings.binding("ui_up"), int(Qt::Key_I));
  }
  MainMenu::force_display(std::nullopt);
}

}  // namespace
