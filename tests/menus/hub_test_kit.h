#pragma once
// The front-end tests' world: a temporary resource root (one card, the packaged opponents
// file copied in, optional profile fixture), a fresh user root, a real Game on a raster (or
// GL) stage with the title, the hub and the sign-in screen registered, and ScriptedAccount,
// an account client whose answers a test lines up. Helpers step virtual time, press keys,
// read the settings back from disk and grab PNGs into the build folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <string>

#include "cards/card_db.h"
#include "cards/game_access.h"
#include "cards/media/art_store.h"
#include "cards/media/custom_img.h"
#include "kit/access.h"
#include "core/account_link.h"
#include "core/game.h"
#include "core/game_audio.h"
#include "kit/mobile.h"
#include "core/settings_file.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/base/translation.h"
#include "engine/ui/await.h"
#include "engine/ui/stage.h"
#include "menus/login_screen.h"
#include "menus/main_menu.h"
#include "menus/quit_dialog.h"
#include "menus/title_screen.h"
#include "tests/engine/ui/stage_driver.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/core/game_kit/text_fit_audit.h"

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

class HubTest : public ::testing::Test, public StageDriver {
 protected:
  void SetUp() override {
    ui_test_app();
    Mobile::force(mobile);
    MainMenu::force_display(display);
    char tmpl[] = "/tmp/orvande_hub_XXXXXX";
    root = mkdtemp(tmpl);
    res = root + "/res";
    user = root + "/user";
    Files::make_dirs(res + "/data");
    Files::make_dirs(user);
    setenv("ORVANDE_USER_DIR", user.c_str(), 1);
    Paths::set_user_root(user);
    AtomicFile::write(res + "/data/cards.json", R"({"cards": [{"id": "30000001", "name": "Vigía",
      "kind": "monster", "frame": "normal", "attribute": "light", "race": "fairy", "level": 3,
      "atk": 900, "def": 900, "text": "Luz.", "rarity": "common"}]})");
    AtomicFile::write(res + "/data/packs.json", R"({"packs": []})");
    AtomicFile::write(
        res + "/data/opponents.json",
        R"({"opponents": [{"id": "r1", "name": "Primera", "skill": 0.6, "mirror": true,
                        "main": {"30000001": 3}}, {"id": "r2", "name": "Segunda"}]})");
    if (!profile.empty()) AtomicFile::write(user + "/profile.json", profile);
    db = std::make_shared<CardDB>(res, user);
    db->set_custom_enabled(false);
    db->start();
    CardDB::install(db);
    ArtStore::reset();
    CustomImg::invalidate();
    AccountLink::install(&account);
    QuitDialog::set_exit_hook([this] { ++quits; });
    start_game();
  }
  void TearDown() override {
    stage.reset();
    Game::install(nullptr);
    GameAccess::install(nullptr);
    CardDB::install(nullptr);
    AccountLink::install(nullptr);
    QuitDialog::set_exit_hook(nullptr);
    MainMenu::force_display(std::nullopt);
    MainMenu::set_starter_hook(nullptr);
    Translation::set_locale("es");
    Access::set_state(1.0, false);
    Mobile::force(std::nullopt);
    ArtStore::reset();
    CustomImg::invalidate();
    Paths::set_user_root("");
    Files::remove_tree(root);
  }

  void start_game() {
    stage = std::make_unique<Stage>(gl);
    stage->resize(Stage::WIDTH, Stage::HEIGHT);
    game = new Game(stage.get(), db, res, user);
    stage->root()->add_child(game);
    Game::install(game);
    game->start_up();
    EnglishPass::apply(*game);
    Access::set_state(1.0, false);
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
  /// The sounds asked for since the last call.
  std::vector<std::string> sounds() {
    std::vector<std::string> out(game->audio().sfx_played().begin(),
                                 game->audio().sfx_played().end());
    game->audio().clear_sfx_played();
    return out;
  }
  /// The "settings" section as stored on disk.
  Record disk() const {
    auto r = SettingsFile::read(user + "/" + Settings::FILE_NAME);
    if (!r || !r->contains("settings")) return Record::object();
    return (*r)["settings"];
  }
  std::string grab(const std::string& name) {
    Control::flush_layout();
    frames();
    const std::string dir = Files::join(Files::env("ORVANDE_BUILD_DIR", root), "gallery/menus");
    Files::make_dirs(dir);
    const std::string path = Files::join(dir, name + ".png");
    EXPECT_EQ(TextFitAudit::grab(*stage, path), "");
    return path;
  }

  bool mobile = false, gl = false;
  std::optional<bool> display = false;  // first-visit steps off unless a test turns them on
  std::string profile;                  // profile.json text written before the game starts
  std::string root, res, user;
  ScriptedAccount account;
  int quits = 0;
  std::shared_ptr<CardDB> db;
  Game* game = nullptr;
};
