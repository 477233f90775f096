// The hub on virtual time: focus wrap and sounds, the cancel chain, the shortcut keys off
// while a dialog shows, the toast timing, the mailbox relabel, the first visit once, and the
// gallery pictures (lists, touch layout, text scale, colour filter).
#include <gtest/gtest.h>

#include "core/achievements.h"
#include "kit/ui_style.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/card_art.h"
#include "menus/how_to_play.h"
#include "menus/key_rebind.h"
#include "menus/menu_icon.h"
#include "menus/options_dialog.h"
#include "tests/menus/hub_test_kit.h"

namespace {

// Runs the hub with fed keys and virtual time. Each test enters through hub, which starts from an
// empty sound list, then presses keys and checks the selection, the dialog, the toast and the
// sounds heard since the last reading.
class MainMenuTest : public HubTest {
 protected:
  MainMenu* hub() {
    go(Game::MAIN_MENU);
    auto* m = screen<MainMenu>();
    EXPECT_NE(m, nullptr);
    // Reading the sounds also empties the list, so this drops what entering the hub played and
    // later counts start at zero.
    sounds();
    return m;
  }
  // Takes a list already read, so a test that needs two counts from the same moment must keep the
  // result of sounds in a variable. Calling it twice would count the second time in an empty list.
  int count(const std::vector<std::string>& v, const char* key) {
    return static_cast<int>(std::count(v.begin(), v.end(), key));
  }
};

TEST_F(MainMenuTest, StartsOnRootItemZeroAndWrapsFocusBothWays) {
  MainMenu* m = hub();
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->in_play());
  EXPECT_EQ(m->selected(), 0);
  ASSERT_EQ(m->buttons().size(), 7u);
  EXPECT_TRUE(m->buttons()[0]->has_focus());
  EXPECT_EQ(m->info_title()->text(), "JUGAR");
  EXPECT_EQ(m->art()->art_id(), "play");
  key(Qt::Key_Up);
  EXPECT_EQ(m->selected(), 6) << "up on the first entry selects the last";
  EXPECT_EQ(count(sounds(), "move"), 1);
  key(Qt::Key_Down);
  EXPECT_EQ(m->selected(), 0) << "down on the last selects the first";
  key(Qt::Key_Down);
  EXPECT_EQ(m->selected(), 1);
  EXPECT_EQ(m->info_title()->text(), "EDITAR MAZO");
  // Two moves since the last reading: from 6 round to 0, and from 0 to 1.
  EXPECT_EQ(count(sounds(), "move"), 2);
  m->select(1);
  EXPECT_TRUE(sounds().empty()) << "selecting the selected entry is silent";
  // The cursors: the selected icon lit in its colour, the rest dim.
  EXPECT_EQ(m->icons()[1]->col(), m->shown()[1].color.lightened(0.35f));
  EXPECT_EQ(m->icons()[0]->col(), UI::TEXT_DIM);
  // The accent tween reaches the entry colour in 0.3 s.
  seconds(0.4);
  EXPECT_NEAR(m->art()->accent().r, m->shown()[1].color.r, 1e-4);
  EXPECT_NEAR(m->art()->accent().b, m->shown()[1].color.b, 1e-4);
}

// Follows cancel one level at a time: the dialog, then the play list, then the hub itself. Each
// press undoes just one level and plays one back sound.
TEST_F(MainMenuTest, PlayListThenTheCancelChainBackToTheTitle) {
  MainMenu* m = hub();
  key(Qt::Key_Return);
  EXPECT_TRUE(m->in_play());
  // ONLINE, DUELO LIBRE and VOLVER, since the other modes are on the disabled list.
  EXPECT_EQ(m->shown().size(), 3u);
  EXPECT_EQ(m->selected(), 0);
  auto s = sounds();
  EXPECT_EQ(count(s, "accept"), 1);
  EXPECT_EQ(count(s, "move"), 0) << "the first selection of a new list is silent";
  // A dialog first: cancel only closes it.
  key(Qt::Key_L);
  ASSERT_NE(m->dialog(), nullptr);
  key(Qt::Key_Escape);
  EXPECT_EQ(m->dialog(), nullptr);
  EXPECT_TRUE(m->in_play());
  EXPECT_EQ(count(sounds(), "back"), 1);
  // The focus returns to the selected button a little after the dialog closes, so some frames must
  // pass before it is checked.
  frames(2);
  EXPECT_TRUE(m->buttons()[0]->has_focus()) << "the selection is refocused";
  key(Qt::Key_Escape);
  EXPECT_FALSE(m->in_play());
  EXPECT_EQ(m->selected(), 0);
  key(Qt::Key_Escape);
  frames(60);
  EXPECT_EQ(stage->current_screen_name(), "title");
  // Counts from the reading above: one back for leaving the play list and one for leaving the hub.
  EXPECT_EQ(count(sounds(), "back"), 2);
}

TEST_F(MainMenuTest, MissingTargetsAnswerDenyAndAToast) {
  MainMenu* m = hub();
  key(Qt::Key_Down);
  // Drops the move sound of the Down key, so that the next reading holds only the answer to Enter.
  sounds();
  // The test stage registers only the title, the hub and the sign-in screen, so any other target
  // counts as absent and the hub has to stay where it is.
  key(Qt::Key_Return);  // EDITAR MAZO: no deck builder in this build
  EXPECT_EQ(stage->current_screen_name(), "main_menu");
  EXPECT_EQ(count(sounds(), "deny"), 1);
  EXPECT_EQ(m->toast_label()->text(), "Editar Mazo: próximamente (aún no existe deck_builder)");
  // A shortcut key to an unregistered screen answers the same way.
  key(Qt::Key_M);
  EXPECT_EQ(m->toast_label()->text(), "Misiones: próximamente (aún no existe misiones)");
  EXPECT_EQ(count(sounds(), "deny"), 1);
  key(Qt::Key_E);
  EXPECT_EQ(m->toast_label()->text(), "Estadísticas: próximamente (aún no existe estadisticas)");
  key(Qt::Key_P);
  EXPECT_EQ(m->toast_label()->text(), "Perfil: próximamente (aún no existe profile)");
}

TEST_F(MainMenuTest, ToastHoldsThenFadesAndANewOneRestarts) {
  MainMenu* m = hub();
  m->show_toast("uno");
  seconds(1.5);
  EXPECT_FLOAT_EQ(m->toast_label()->alpha(), 1.0f);
  m->show_toast("dos");
  EXPECT_EQ(m->toast_label()->text(), "dos");
  // By now 3.2 s have passed since the first toast, well beyond its own hold. Full alpha shows
  // that the second one restarted the clock instead of sharing it.
  seconds(1.7);
  EXPECT_FLOAT_EQ(m->toast_label()->alpha(), 1.0f) << "the second toast holds its own 1.8 s";
  // At 2.1 s the second toast is past its 1.8 s hold and partly faded. At 2.5 s, after the next
  // step, it has to be gone.
  seconds(0.4);
  EXPECT_LT(m->toast_label()->alpha(), 1.0f);
  EXPECT_GT(m->toast_label()->alpha(), 0.0f);
  seconds(0.4);
  EXPECT_FLOAT_EQ(m->toast_label()->alpha(), 0.0f);
}

TEST_F(MainMenuTest, ShortcutKeysAreOffWhileADialogShows) {
  MainMenu* m = hub();
  key(Qt::Key_L);
  ASSERT_NE(m->dialog(), nullptr);
  // Kept to compare pointers below: the same dialog must still be there, not a new one put in its
  // place.
  Control* list = m->dialog();
  key(Qt::Key_H);
  EXPECT_EQ(m->dialog(), list) << "H does nothing while the achievements list shows";
  key(Qt::Key_M);
  // M would answer with a toast here, as its screen is not registered. An age of -1 means no toast
  // has been shown, so the key was ignored.
  EXPECT_EQ(m->toast_age(), -1) << "nor M";
  // Hover does not move the list focus under a dialog.
  const QRectF r = m->buttons()[3]->mapRectToScene(m->buttons()[3]->rect());
  stage->feed(InputEvent::mouse_motion(r.center()));
  frames();
  EXPECT_EQ(m->selected(), 0);
  m->close_dialog();
  frames(2);
  // One unit to the side, so the pointer really moves again. It already rested on the centre of
  // the button from the event under the dialog.
  stage->feed(InputEvent::mouse_motion(r.center() + QPointF(1, 0)));
  frames();
  EXPECT_EQ(m->selected(), 3) << "without a dialog, hover focuses";
}

TEST_F(MainMenuTest, ClosingAModalSavesTheSettings) {
  MainMenu* m = hub();
  key(Qt::Key_H);
  ASSERT_NE(m->dialog(), nullptr);
  // Changes the value in memory only. Nothing here saves it, so finding it on disk shows that
  // closing the dialog wrote the settings.
  game->settings.values["shake"] = false;
  key(Qt::Key_Escape);
  EXPECT_EQ(m->dialog(), nullptr);
  EXPECT_EQ(disk().value("shake", true), false);
}

TEST_F(MainMenuTest, TheMailboxIsAbsentWithoutSignInAndRelabelsOnMail) {
  {
    MainMenu* m = hub();
    EXPECT_EQ(m->mail_button(), nullptr);
    EXPECT_EQ(m->shortcut_buttons().size(), 5u);
  }
  account.saved = true;
  account.unread = 0;
  // The hub is entered again because the sign-in state has changed. The new hub has two more
  // shortcut buttons than the first, seven instead of five, and it alone asked for the mail, hence
  // one refresh.
  MainMenu* m = hub();
  ASSERT_NE(m->mail_button(), nullptr);
  EXPECT_EQ(account.refreshes, 1);
  EXPECT_EQ(m->mail_button()->text(), "BUZÓN");
  EXPECT_EQ(m->shortcut_buttons().size(), 7u);
  // set_unread emits mail_changed, and the button is relabelled within that call, so no frames are
  // needed before the check.
  account.set_unread(3);
  EXPECT_EQ(m->mail_button()->text(), "BUZÓN (3)");
  EXPECT_EQ(m->mail_button()->color("font_color"), MainMenu::BADGE_GREEN);
  account.set_unread(0);
  EXPECT_EQ(m->mail_button()->color("font_color"), UI::GOLD_LIGHT);
}

TEST_F(MainMenuTest, OptionsOpenFromTheListAndACaptureComesFirstInTheCancelChain) {
  MainMenu* m = hub();
  for (int i = 0; i < 5; ++i) key(Qt::Key_Down);
  ASSERT_EQ(m->shown()[m->selected()].id, "options");
  key(Qt::Key_Return);
  ASSERT_NE(m->options(), nullptr);
  // The key tab is asked for only after it has been selected and a frame step has run.
  m->options()->select_tab(OptionsDialog::KEYS_TAB, false);
  frames();
  ASSERT_NE(m->options()->keys(), nullptr);
  m->options()->keys()->start_capture("ui_up");
  ASSERT_TRUE(m->capturing());
  key(Qt::Key_H);
  EXPECT_NE(m->options(), nullptr) << "H does nothing during a capture";
  // No wait past the 250 ms guard was made, so this Escape ends the capture. After the guard it
  // would have been bound to ui_up instead.
  key(Qt::Key_Escape);
  EXPECT_FALSE(m->capturing()) << "cancel stops the capture first";
  EXPECT_NE(m->dialog(), nullptr);
  key(Qt::Key_Escape);
  EXPECT_EQ(m->dialog(), nullptr);
  EXPECT_EQ(m->options(), nullptr);
  EXPECT_EQ(m->selected(), 5);
  // The quit entry opens its confirmation, and cancel closes it.
  key(Qt::Key_Down);
  key(Qt::Key_Return);
  ASSERT_NE(m->dialog(), nullptr);
  key(Qt::Key_Escape);
  EXPECT_EQ(m->dialog(), nullptr);
}

class MainMenuFirstVisit : public MainMenuTest {
 protected:
  // Both values have to be set before the base SetUp, which passes display to the menu and writes
  // the profile before the game starts. With starter_seen false the reveal is still due.
  void SetUp() override {
    display = true;
    profile = R"({"version": 1, "player_name": "Nadia", "profile_ext": {"starter_seen": false}})";
    MainMenuTest::SetUp();
  }
};

TEST_F(MainMenuFirstVisit, StarterHookThenThePagesOncePerSettingsFile) {
  int reveals = 0;
  std::function<void()> finish;
  // The hook stores the callback instead of calling it, which holds the reveal open until the test
  // decides. It refers to locals of this test, so it must not run after the test body has ended;
  // TearDown removes it.
  MainMenu::set_starter_hook([&](MainMenu&, std::function<void()> done) {
    ++reveals;
    finish = done;
  });
  MainMenu* m = hub();
  EXPECT_EQ(reveals, 1);
  EXPECT_EQ(m->dialog(), nullptr) << "the pages wait for the reveal";
  finish();
  frames(2);
  ASSERT_NE(m->dialog(), nullptr);
  // The flag is on disk while the pages are still open, so a player who quits in the middle of
  // them does not get them again.
  EXPECT_EQ(disk().value("tutorial_seen", false), true);
  key(Qt::Key_Escape);
  EXPECT_EQ(m->dialog(), nullptr);
  // The hook here does not mark the starter as seen, so the test does. On the second visit only
  // tutorial_seen is then left to keep the pages away.
  game->profile_ext["starter_seen"] = true;
  m = hub();
  frames(2);
  EXPECT_EQ(m->dialog(), nullptr) << "once per settings file";
}

class MainMenuTouch : public MainMenuTest {
 protected:
  // The touch flag must be set before the base SetUp, which forces it on Mobile before the game
  // and its screens exist.
  void SetUp() override {
    mobile = true;
    MainMenuTest::SetUp();
  }
};

TEST_F(MainMenuTouch, NoQuitEntryAndNoKeyTags) {
  MainMenu* m = hub();
  EXPECT_EQ(m->shown().size(), 6u);
  // The key tags are written in square brackets, so a caption without "[" has none.
  for (Button* b : m->shortcut_buttons())
    EXPECT_EQ(b->text().find('['), std::string::npos) << b->text();
  seconds(1);
  grab("hub_touch");
}

TEST_F(MainMenuTest, Gallery) {
  hub();
  seconds(1);
  grab("hub_root");
  key(Qt::Key_Return);
  seconds(1);
  grab("hub_play");
  // Leaves the play list first, so the how-to-play picture has the root list behind it.
  key(Qt::Key_Escape);
  key(Qt::Key_H);
  seconds(0.5);
  grab("hub_how_to_play");
  key(Qt::Key_Escape);
  key(Qt::Key_L);
  seconds(0.5);
  grab("hub_achievements");
  key(Qt::Key_Escape);
  game->settings.values["text_scale"] = 1.2;
  game->settings.values["colorblind"] = 1;
  // The two values were written straight into the settings map, so they take effect only through
  // this apply. The hub is then entered again to be laid out at the larger text scale.
  static_cast<Access*>(game->access)->apply();
  hub();
  seconds(1);
  grab("hub_text_scale_filter");
}

}  // namespace
