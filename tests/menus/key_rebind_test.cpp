// Key rebinding in the TECLAS tab on the frame loop's clock: the 250 ms guard, swaps and
// their messages, Escape, modifiers and repeats, cancelling and moving a capture, the
// ends of a capture, the reset and keypad Enter.
#include "menus/key_rebind.h"

#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "tests/menus/options_test_kit.h"

// Opens the options dialog on the keys tab for each test. The tests press action buttons and feed
// keys, then compare the live binding (bound) with the one on disk (stored). The keys pointer
// comes from the dialog and must not be used once the dialog has closed.
class KeyRebindTest : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    open(OptionsDialog::KEYS_TAB);
    keys = dialog->keys();
  }
  /// Presses an action's button and waits past the guard.
  void capture(const std::string& action) {
    keys->button(action)->press();
    // Twenty frames are about 333 ms at 60 frames a second, which clears the 250 ms guard. Without
    // this wait the next key would be ignored.
    frames(20);
  }
  int bound(const std::string& action) const { return game->settings.binding(action); }
  // Gives -1 for an action that the file does not hold. No key used here has that code, so a
  // binding that was never saved cannot pass for a saved one.
  int stored(const std::string& action) const {
    const Record k = disk("keys");
    return k.contains(action) ? k[action].get<int>() : -1;
  }
  KeyRebind* keys = nullptr;
};

TEST(KeyRebindMessage, PlainAndSwapTexts) {
  EXPECT_EQ(KeyRebind::capture_message("ui_up", "W", "", ""), "Arriba → W");
  EXPECT_EQ(KeyRebind::capture_message("ui_up", "B", "duel_phase", "Up"),
            "Arriba → B   (Siguiente fase (duelo) pasa a Up)");
}

TEST_F(KeyRebindTest, APressWithinTheGuardChangesNothing) {
  keys->button("ui_up")->press();
  EXPECT_TRUE(keys->capturing());
  EXPECT_EQ(keys->button("ui_up")->text(), "Pulsa una tecla…");
  frames(10);  // 167 ms
  // A key inside the guard is dropped without ending the capture, so the key that is still going
  // down from opening the button cannot bind itself.
  key(Qt::Key_W);
  EXPECT_EQ(bound("ui_up"), int(Qt::Key_Up));
  EXPECT_TRUE(keys->capturing());
  frames(5);  // past 250 ms
  key(Qt::Key_W);
  EXPECT_EQ(bound("ui_up"), int(Qt::Key_W));
  EXPECT_EQ(stored("ui_up"), int(Qt::Key_W)) << "stored at once";
  EXPECT_FALSE(keys->capturing());
  EXPECT_EQ(keys->button("ui_up")->text(), game->key_name("ui_up"));
}

TEST_F(KeyRebindTest, TakingAHeldKeySwapsAndNamesTheMovedAction) {
  // B belongs to duel_phase, so the two actions trade: ui_up takes B and duel_phase gets the old
  // Up key. No action is left without a key and no key serves both.
  capture("ui_up");
  key(Qt::Key_B);
  EXPECT_EQ(bound("ui_up"), int(Qt::Key_B));
  EXPECT_EQ(bound("duel_phase"), int(Qt::Key_Up));
  // The expected text is built after the swap, so key_name already gives each action's new key.
  EXPECT_EQ(keys->message()->text(),
            KeyRebind::capture_message("ui_up", game->key_name("ui_up"), "duel_phase",
                                       game->key_name("duel_phase")));
  EXPECT_NE(keys->message()->text().find("Siguiente fase (duelo) pasa a"), std::string::npos);
  EXPECT_EQ(keys->button("duel_phase")->text(), game->key_name("duel_phase"));
}

TEST_F(KeyRebindTest, TheSameKeyGivesThePlainMessage) {
  // E is already the key of duel_end. No other action loses anything, so the message has no swap
  // part.
  capture("duel_end");
  key(Qt::Key_E);
  EXPECT_EQ(bound("duel_end"), int(Qt::Key_E));
  EXPECT_EQ(keys->message()->text(), "Terminar turno (duelo) → " + game->key_name("duel_end"));
}

TEST_F(KeyRebindTest, ModifiersAndRepeatsAreIgnoredAndEscapeIsCaptured) {
  capture("duel_emote");
  key(Qt::Key_Shift);
  key(Qt::Key_Control);
  key(Qt::Key_Alt);
  repeat_key(Qt::Key_Q);
  EXPECT_TRUE(keys->capturing());
  EXPECT_EQ(bound("duel_emote"), int(Qt::Key_T));
  // During a capture past its guard, Escape is an ordinary key. It is bound, and ui_cancel, which
  // held it, takes the old T of duel_emote.
  key(Qt::Key_Escape);
  EXPECT_FALSE(keys->capturing());
  EXPECT_EQ(bound("duel_emote"), int(Qt::Key_Escape));
  EXPECT_EQ(bound("ui_cancel"), int(Qt::Key_T)) << "the swap";
  EXPECT_NE(dialog, nullptr) << "the captured Escape did not close the dialog";
}

TEST_F(KeyRebindTest, MovingCancelFreesEscapeForALaterCapture) {
  capture("ui_cancel");
  // F2 belongs to no action, so there is nothing to swap and Escape ends up free. The later
  // capture of Escape by ui_left can then leave ui_cancel on F2.
  key(Qt::Key_F2);
  EXPECT_EQ(bound("ui_cancel"), int(Qt::Key_F2));
  for (const auto& a : Settings::KEY_ACTIONS())
    EXPECT_NE(bound(a.action), int(Qt::Key_Escape)) << a.action;
  capture("ui_left");
  key(Qt::Key_Escape);
  EXPECT_EQ(bound("ui_left"), int(Qt::Key_Escape));
  EXPECT_EQ(bound("ui_cancel"), int(Qt::Key_F2));
}

TEST_F(KeyRebindTest, SecondClickCancelsAndAnotherButtonMovesTheCapture) {
  keys->button("ui_down")->press();
  keys->button("ui_down")->press();
  EXPECT_FALSE(keys->capturing());
  EXPECT_EQ(keys->button("ui_down")->text(), game->key_name("ui_down"));
  keys->button("ui_down")->press();
  // Pressing another button while a capture runs moves the capture there. The first button gets
  // its key name back and its action keeps its binding.
  keys->button("ui_right")->press();
  EXPECT_EQ(keys->capture_action(), "ui_right");
  EXPECT_EQ(keys->button("ui_down")->text(), game->key_name("ui_down"));
  frames(20);
  key(Qt::Key_D);
  EXPECT_EQ(bound("ui_right"), int(Qt::Key_D));
  EXPECT_EQ(bound("ui_down"), int(Qt::Key_Down));
}

TEST_F(KeyRebindTest, ATabChangeACloseOrAnEarlyCancelEndTheCaptureUnbound) {
  capture("ui_up");
  dialog->select_tab(0);
  EXPECT_FALSE(keys->capturing());
  dialog->select_tab(OptionsDialog::KEYS_TAB);
  keys->button("ui_up")->press();
  // The return value tells the caller whether the cancel was used up: true when it only ended a
  // capture, false when nothing was left to end and the dialog may close.
  EXPECT_TRUE(dialog->cancel()) << "an early cancel ends the capture and keeps the dialog";
  EXPECT_FALSE(keys->capturing());
  EXPECT_FALSE(dialog->cancel()) << "the second cancel closes";
  keys->button("ui_up")->press();
  close();
  // Read through the game's settings, because the dialog and its key tab are closed by now.
  EXPECT_EQ(game->settings.binding("ui_up"), int(Qt::Key_Up));
}

TEST_F(KeyRebindTest, KeypadEnterFollowsTheAcceptDefaultAndTheResetBringsItBack) {
  // Keypad Enter has a code of its own, the key joined with the keypad flag, so it is matched
  // apart from the main Enter key.
  const int keypad_enter = Qt::Key_Enter | InputEvent::KEYPAD;
  auto accepts = [&](int k) {
    const auto ks = game->settings.keys_of("ui_accept");
    return std::find(ks.begin(), ks.end(), k) != ks.end();
  };
  EXPECT_TRUE(accepts(keypad_enter));
  capture("ui_accept");
  key(Qt::Key_Space);
  // The keypad key goes with the default accept key only. Once accept is bound to Space, keys_of
  // no longer lists it, and the reset brings both back.
  EXPECT_FALSE(accepts(keypad_enter));
  find("reset_keys")->press();
  EXPECT_TRUE(accepts(keypad_enter));
  EXPECT_EQ(bound("ui_accept"), int(Qt::Key_Return));
  EXPECT_EQ(keys->message()->text(), "Teclas por defecto restauradas.");
  EXPECT_EQ(stored("ui_accept"), int(Qt::Key_Return));
}
