#pragma once
// The front-end tests' world: the game tests' root over one card and a two-rival opponents
// file (optional profile fixture), drawn without Mobile, on a raster (or GL) stage with the
// title, the hub and the sign-in screen registered, and ScriptedAccount, an account client
// whose answers a test lines up. Helpers step virtual time, press keys,
// read the settings back from disk and grab PNGs into the build folder.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "core/account_link.h"
#include "core/game.h"
#include "core/game_audio.h"
#include "kit/mobile.h"
#include "core/settings_file.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/ui/await.h"
#include "engine/ui/stage.h"
#include "menus/login_screen.h"
#include "menus/main_menu.h"
#include "menus/quit_dialog.h"
#include "menus/title_screen.h"
#include "tests/core/game_kit/game_test_root.h"
#include "tests/core/game_kit/text_fit_audit.h"
#include "tests/engine/ui/ui_test_kit.h"

// An account client with scripted answers: each request takes `delay` seconds of frame time
// and answers the next queued record ({"ok": false, "err": "bad_login"} when none is left).
class ScriptedAccount : public AccountLink {
 public:
  bool is_required = false, is_verified = false, saved = false, auto_ok = false;
  std::string last_status;
  double delay = 0.2;
  std::deque<Record> answers;
  int requests = 0, auto_tries = 0;
  std::string last_user, last_password, last_kind;
  bool remember_flag = true;
  int64_t unread = 0;
  int refreshes = 0;

  bool logged_in() const override { return saved; }
  void mark_dirty() override {}
  bool required() const override { return is_required; }
  bool verified() const override { return is_verified; }
  std::string status() const override { return last_status; }
  bool remember() const override { return remember_flag; }
  void set_remember(bool on) override { remember_flag = on; }
  Task<bool> auto_login() override {
    ++auto_tries;
    co_await Await::seconds(delay);
    if (auto_ok) is_verified = true;
    co_return auto_ok;
  }
  Task<Record> login(std::string user, std::string password) override {
    return _answer("login", std::move(user), std::move(password));
  }
  Task<Record> register_account(std::string user, std::string password) override {
    return _answer("register", std::move(user), std::move(password));
  }
  int64_t mail_unread() const override { return unread; }
  void refresh_mail() override { ++refreshes; }
  void set_unread(int64_t n) {
    unread = n;
    emit mail_changed();
  }

 private:
  Task<Record> _answer(std::string kind, std::string user, std::string password) {
    ++requests;
    last_kind = kind;
    last_user = user;
    last_password = password;
    co_await Await::seconds(delay);
    Record r = Record{{"ok", false}, {"err", "bad_login"}, {"wait", 0}};
    if (!answers.empty()) {
      r = answers.front();
      answers.pop_front();
    }
    if (get_bool(r, "ok", false)) is_verified = true;
    co_return r;
  }
};

class HubTest : public GameTestRoot {
 protected:
  HubTest() { with_mobile = false; }
  void SetUp() override {
    ui_test_app();
    Mobile::force(mobile);
    MainMenu::force_display(display);
    enter_user_root();
    write_res("data/opponents.json",
              R"({"opponents": [{"id": "r1", "name": "Primera", "skill": 0.6, "mirror": true,
                        "main": {"30000001": 3}}, {"id": "r2", "name": "Segunda"}]})");
    if (!profile.empty()) AtomicFile::write(user_path() + "/profile.json", profile);
    use_fixture_cards(R"({"cards": [{"id": "30000001", "name": "Vigía",
      "kind": "monster", "frame": "normal", "attribute": "light", "race": "fairy", "level": 3,
      "atk": 900, "def": 900, "text": "Luz.", "rarity": "common"}]})");
    AccountLink::install(&account);
    QuitDialog::set_exit_hook([this] { ++quits; });
    start_game();
  }
  void TearDown() override {
    leave();
    AccountLink::install(nullptr);
    QuitDialog::set_exit_hook(nullptr);
    MainMenu::force_display(std::nullopt);
    MainMenu::set_starter_hook(nullptr);
  }

  void start_game() {
    stage = std::make_unique<Stage>(gl);
    stage->resize(Stage::WIDTH, Stage::HEIGHT);
    add_game();
    stage->register_screen(Game::TITLE, [] { return new TitleScreen(); });
    stage->register_screen(Game::MAIN_MENU, [] { return new MainMenu(); });
    stage->register_screen(LoginScreen::SCENE, [] { return new LoginScreen(); });
  }
  /// Changes to a scene through Game and lets the transition finish.
  void go(const std::string& scene) {
    game->start(game->goto_scene(scene));
    frames(60);
  }
  void type(const std::string& text) {
    for (QChar ch : QString::fromStdString(text)) {
      const std::string s = QString(ch).toStdString();
      stage->feed(InputEvent::key_event(0, true, s));
      stage->feed(InputEvent::key_event(0, false));
    }
    frames();
  }
  template <class T>
  T* screen() const {
    return dynamic_cast<T*>(stage->current_screen());
  }
  /// The "settings" section as stored on disk.
  Record disk() const {
    auto r = SettingsFile::read(user_path() + "/" + Settings::FILE_NAME);
    if (!r || !r->contains("settings")) return Record::object();
    return (*r)["settings"];
  }
  std::string grab(const std::string& name) {
    Control::flush_layout();
    frames();
    const std::string dir =
        Files::join(Files::env("ORVANDE_BUILD_DIR", user_path()), "gallery/menus");
    Files::make_dirs(dir);
    const std::string path = Files::join(dir, name + ".png");
    EXPECT_EQ(TextFitAudit::grab(*stage, path), "");
    return path;
  }

  bool mobile = false;
  std::optional<bool> display = false;  // first-visit steps off unless a test turns them on
  std::string profile;                  // profile.json text written before the game starts
  ScriptedAccount account;
  int quits = 0;
};
