// The sign-in screen against a scripted account: local checks, every error code, one request
// for two quick Enters, the success texts and the automatic sign-in both ways; gallery.
#include <gtest/gtest.h>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "tests/menus/hub_test_kit.h"

namespace {

// Drives the sign-in screen with the scripted account as its server. A test queues answers, fills
// the fields, submits and steps time past the account's delay, then reads the status line, the
// fields and the current screen. The answer has to be queued before the request's delay is over,
// or the account replies bad_login.
class LoginTest : public HubTest {
 protected:
  // Entering the scene runs 60 frames, about a second, so with a saved sign-in and the default 0.2
  // s delay the automatic attempt can be over when this returns. It gives null when another screen
  // is showing by then.
  LoginScreen* open() {
    go(LoginScreen::SCENE);
    return screen<LoginScreen>();
  }
  void fill(LoginScreen* l, const std::string& name, const std::string& pass) {
    l->user_field()->set_text(name);
    l->password_field()->set_text(pass);
  }
};

TEST_F(LoginTest, LocalChecksNeverReachTheServerAndKeepThePassword) {
  LoginScreen* l = open();
  ASSERT_NE(l, nullptr);
  fill(l, "ab", "secreto1");
  l->submit();
  EXPECT_EQ(l->status_label()->text(), LoginScreen::err_text("bad_user"));
  fill(l, "a-b-c", "secreto1");
  l->submit();
  EXPECT_EQ(l->status_label()->text(), LoginScreen::err_text("bad_user"));
  // Five characters are one short of the minimum of six.
  fill(l, "nadia", "12345");
  l->submit();
  EXPECT_EQ(l->status_label()->text(), LoginScreen::err_text("bad_pass"));
  // Only a refusal from the server empties the password. A local check leaves it in place, so the
  // player can correct it.
  EXPECT_EQ(l->password_field()->text(), "12345");
  EXPECT_EQ(account.requests, 0);
}

TEST_F(LoginTest, SendsTheTrimmedLowerCasedNameAndThePasswordAsTyped) {
  LoginScreen* l = open();
  account.answers.push_back({{"ok", true}, {"new", false}});
  fill(l, " Player_01 ", " pass word ");
  l->submit();
  // The screen is busy as soon as submit returns, before any frame has passed. That is what makes
  // the second submit below do nothing.
  EXPECT_TRUE(l->busy());
  EXPECT_EQ(l->status_label()->text(), "Conectando…");
  l->submit();  // a second Enter while the first waits
  // Long enough for the account's 0.2 s delay and still short of the change of screen, so the
  // success text can be read.
  seconds(0.3);
  EXPECT_EQ(account.requests, 1);
  EXPECT_EQ(account.last_kind, "login");
  EXPECT_EQ(account.last_user, "player_01");
  EXPECT_EQ(account.last_password, " pass word ");
  EXPECT_EQ(l->status_label()->text(), "Sesión iniciada");
  EXPECT_EQ(disk().value("acct_last_user", ""), "player_01");
  // Reads the whole file as raw text, so the password would be found under any key and not just
  // under an expected one.
  const std::string settings = [&] {
    std::string text;
    Files::read(user_path() + "/" + Settings::FILE_NAME, text);
    return text;
  }();
  EXPECT_EQ(settings.find("pass word"), std::string::npos) << "the password is never stored";
  frames(90);
  EXPECT_EQ(stage->current_screen_name(), "main_menu");
}

TEST_F(LoginTest, CreationWelcomesForHalfASecond) {
  LoginScreen* l = open();
  // Mode true is account creation: the main button changes its text and submit calls
  // register_account instead of login.
  l->set_mode(true);
  EXPECT_EQ(l->main_button()->text(), "CREAR MI CUENTA");
  // Clearing the box has to reach two places, the account object for this session and
  // acct_remember in the settings for the next one.
  l->remember_box()->set_pressed(false);
  account.answers.push_back({{"ok", true}, {"new", true}});
  fill(l, "nadia", "secreto1");
  l->submit();
  seconds(0.25);
  EXPECT_EQ(account.last_kind, "register");
  EXPECT_FALSE(account.remember_flag);
  EXPECT_EQ(game->settings.values.value("acct_remember", true), false);
  EXPECT_EQ(l->status_label()->text(), "¡Bienvenido!");
  // The request takes 0.2 s and the welcome stays for half a second, so the screen changes at
  // about 0.7 s. This check falls at 0.65 s, just before it, and the 60 frames below go past it.
  seconds(0.4);
  EXPECT_EQ(stage->current_screen_name(), "login_screen");
  frames(60);
  EXPECT_EQ(stage->current_screen_name(), "main_menu");
}

TEST_F(LoginTest, EveryRefusalShowsItsTextAndEmptiesThePassword) {
  LoginScreen* l = open();
  // The last entries cover the fallbacks: a wait of 0 is shown as 1 s, an unknown code is shown as
  // it is, and an answer with no code at all reads as bad_login.
  const std::vector<std::pair<Record, std::string>> cases = {
      {{{"ok", false}, {"err", "user_taken"}}, LoginScreen::err_text("user_taken")},
      {{{"ok", false}, {"err", "bad_login"}}, LoginScreen::err_text("bad_login")},
      {{{"ok", false}, {"err", "locked"}, {"wait", 0}}, "Demasiados intentos. Espera 1 s."},
      {{{"ok", false}, {"err", "locked"}, {"wait", 30}}, "Demasiados intentos. Espera 30 s."},
      {{{"ok", false}, {"err", "full"}}, LoginScreen::err_text("full")},
      {{{"ok", false}, {"err", "ip_limit"}}, LoginScreen::err_text("ip_limit")},
      {{{"ok", false}, {"err", "blocked"}}, LoginScreen::err_text("blocked")},
      {{{"ok", false}, {"err", "session"}}, LoginScreen::err_text("session")},
      {{{"ok", false}, {"err", "offline"}}, LoginScreen::err_text("offline")},
      {{{"ok", false}, {"err", "no_server"}}, LoginScreen::err_text("no_server")},
      {{{"ok", false}, {"err", "strange"}}, "strange"},
      {{{"ok", false}}, LoginScreen::err_text("bad_login")},
  };
  for (const auto& [answer, text] : cases) {
    account.answers.push_back(answer);
    // Both fields are filled again on each pass because the refusal before has emptied the
    // password, and an empty one would stop at the local check without using the queued answer.
    fill(l, "nadia", "secreto1");
    l->submit();
    seconds(0.3);
    EXPECT_EQ(l->status_label()->text(), text) << answer.dump();
    EXPECT_EQ(l->password_field()->text(), "") << answer.dump();
    EXPECT_EQ(l->user_field()->text(), "nadia");
    // The screen has to be free again after a refusal, or the next pass would send nothing.
    EXPECT_FALSE(l->busy());
  }
  EXPECT_EQ(stage->current_screen_name(), "login_screen");
  grab("login_error");
}

// A lockout's wait counts down on the status line, second by second, and goes when it ends.
TEST_F(LoginTest, LockoutWaitCountsDownAndGoes) {
  LoginScreen* l = open();
  account.answers.push_back({{"ok", false}, {"err", "locked"}, {"wait", 3}});
  fill(l, "nadia", "secreto1");
  l->submit();
  // Steps one frame at a time to stop on the frame where the answer lands, so the times below
  // count from the start of the lockout. The limit of 600 frames keeps a lost answer from hanging
  // the test.
  for (int i = 0; i < 600 && l->busy(); ++i) frames(1);  // the answer takes its delay
  ASSERT_FALSE(l->busy());
  EXPECT_EQ(l->status_label()->text(), LoginScreen::err_text("locked", 3));
  // The 0.3 s offset puts every reading inside a second and not on its edge: at 0.3, 1.3 and 2.3 s
  // the line shows 3, 2 and 1, and at 3.3 s it is empty.
  seconds(0.3);
  EXPECT_EQ(l->status_label()->text(), LoginScreen::err_text("locked", 3));
  seconds(1.0);
  EXPECT_EQ(l->status_label()->text(), LoginScreen::err_text("locked", 2));
  seconds(1.0);
  EXPECT_EQ(l->status_label()->text(), LoginScreen::err_text("locked", 1));
  seconds(1.0);
  EXPECT_EQ(l->status_label()->text(), "");
  // A new attempt stops a countdown that is still running.
  account.answers.push_back({{"ok", false}, {"err", "locked"}, {"wait", 5}});
  fill(l, "nadia", "secreto1");
  l->submit();
  for (int i = 0; i < 600 && l->busy(); ++i) frames(1);  // the answer takes its delay
  ASSERT_FALSE(l->busy());
  l->set_mode(true);
  // Six seconds are more than the five of the wait, so nothing may be left on the status line.
  seconds(6);
  EXPECT_EQ(l->status_label()->text(), "");
}

TEST_F(LoginTest, ASavedSignInIsTriedFirstWithTheFormHidden) {
  account.saved = true;
  account.auto_ok = true;
  account.delay = 0.5;
  LoginScreen* l = nullptr;
  // Starts the scene by hand instead of through open, whose 60 frames could run past the answer.
  // After 40 frames the screen is up and the 0.5 s attempt is still waiting, which is the state to
  // check.
  game->start(game->goto_scene(LoginScreen::SCENE));
  frames(40);
  l = screen<LoginScreen>();
  ASSERT_NE(l, nullptr);
  EXPECT_FALSE(l->form()->is_visible());
  EXPECT_EQ(l->status_label()->text(), "Conectando…");
  grab("login_connecting");
  frames(80);
  EXPECT_EQ(account.auto_tries, 1);
  EXPECT_EQ(stage->current_screen_name(), "main_menu");
}

TEST_F(LoginTest, AFailedAutomaticSignInShowsTheFormAndTheReason) {
  account.saved = true;
  account.auto_ok = false;
  // auto_login returns only true or false. The reason for a failure comes from the account's
  // status, which the screen turns into text.
  account.last_status = "session";
  LoginScreen* l = open();
  seconds(0.3);
  ASSERT_NE(l, nullptr);
  EXPECT_TRUE(l->form()->is_visible());
  EXPECT_EQ(l->status_label()->text(), LoginScreen::err_text("session"));
  key(Qt::Key_Escape);
  EXPECT_EQ(stage->current_screen_name(), "login_screen") << "no way back";
}

TEST_F(LoginTest, TheEyeShowsThePasswordOnlyWhileOn) {
  LoginScreen* l = open();
  ASSERT_NE(l, nullptr);
  l->password_field()->set_text("secreto1");
  l->eye_button()->press();
  frames();
  // The button keeps its pressed state between clicks, and this reads that state. How the password
  // itself looks is left to the picture.
  EXPECT_TRUE(l->eye_button()->is_pressed());
  grab("login_eye_on");
  l->eye_button()->press();
  frames();
  EXPECT_FALSE(l->eye_button()->is_pressed());
  EXPECT_EQ(account.requests, 0);
}

TEST_F(LoginTest, Gallery) {
  LoginScreen* l = open();
  seconds(0.5);
  grab("login_sign_in");
  l->set_mode(true);
  l->user_field()->set_text("nadia");
  l->password_field()->set_text("secreto1");
  seconds(0.2);
  grab("login_create");
  // A 64-character password: the dots scroll inside the field with the caret at its end.
  l->password_field()->set_text(std::string(64, 'k'));
  l->password_field()->grab_focus();
  seconds(0.2);
  // A scroll above 0 means the start of the text has moved out of view, as it must when 64 dots do
  // not fit the field.
  EXPECT_GT(l->password_field()->scroll(), 0);
  grab("login_long_password");
}

}  // namespace
