#pragma once
// The mailbox and market screens' test world: the packaged cards, a real Game on a temporary
// user root with the two screens registered beside a stand-in main menu, and, for the live
// tests, the real servidor on loopback (over the packaged cards too, administrator key
// "clave") with account clients signed up or in one after another on the same Game. Frames
// step on virtual time, each after a few milliseconds of the real event loop, so the
// account's waits never run ahead of the real exchange.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <string>

#include "core/account_link.h"
#include "core/game.h"
#include "engine/base/files.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "kit/mobile.h"
#include "kit/toast.h"
#include "online/account/account.h"
#include "online/trade/mailbox_screen.h"
#include "online/trade/market_screen.h"
#include "tests/core/game_kit/game_test_root.h"
#include "tests/core/game_kit/text_fit_audit.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/server/server_test_kit.h"

class TradeTest : public GameTestRoot {
 protected:
  void SetUp() override {
    ui_test_app();
    Mobile::force(false);
    enter_user_root();
    use_packaged_cards();
    start_stage_and_game();
    stage->register_screen(MailboxScreen::SCENE, [] { return new MailboxScreen(); });
    stage->register_screen(MarketScreen::SCENE, [] { return new MarketScreen(); });
    stand_in(Game::MAIN_MENU);
  }
  void TearDown() override {
    drop_account();
    srv.reset();
    GameTestRoot::TearDown();
  }

  // ---- the server and the accounts ----
  void start_server() {
    srv = std::make_unique<kit::LiveServer>(kit::Env{{"ORVANDE_RESOURCES", kit::source_dir()}});
    game->settings.values["online_url"] = "ws://127.0.0.1:" + std::to_string(srv->port);
    game->save_settings();
  }
  void drop_account() {
    if (game) game->set_account(nullptr);
    AccountLink::install(nullptr);
    account.reset();
  }
  void new_account() {
    drop_account();
    account = std::make_unique<Account>(*game);
    game->set_account(account.get());
    AccountLink::install(account.get());
  }
  /// A new account (the local profile goes up as its cloud copy).
  void sign_up(const std::string& name) {
    new_account();
    Record r = run(account->register_account(name, "secreto1"));
    ASSERT_TRUE(get_bool(r, "ok", false)) << r.dump() << srv->out;
  }
  /// Signs the current account out, then signs in as name.
  void switch_to(const std::string& name) {
    if (account && account->logged_in()) run(account->logout());
    new_account();
    Record r = run(account->login(name, "secreto1"));
    ASSERT_TRUE(get_bool(r, "ok", false)) << r.dump();
  }
  /// One administrator command over its own connection; the "admin_result" answer.
  Record admin(Record cmd) {
    kit::WsClient adm;
    if (!adm.open(srv->port, kit::LONG_WAIT_MS)) {
      ADD_FAILURE() << "admin: no connection";
      return Record::object();
    }
    cmd["t"] = "admin";
    cmd["key"] = "clave";
    adm.send(cmd);
    Record r = adm.next("admin_result", kit::LONG_WAIT_MS);
    if (r.empty()) ADD_FAILURE() << "admin: no answer to " << dump_record(cmd);
    return r;
  }
  Record gift(const std::string& who, const std::string& title, int64_t dp,
              Record cards = Record::object()) {
    Record r = admin(Record{{"cmd", "mail_send"},
                            {"who", who},
                            {"title", title},
                            {"body", "Un regalo de la casa.\nQue lo disfrutes."},
                            {"dp", dp},
                            {"cards", cards}});
    EXPECT_TRUE(get_bool(r, "ok", false)) << r.dump();
    return r;
  }

  // ---- time ----
  template <class T>
  T run(Task<T> task) {
    live_until([&] { return task.done(); });
    EXPECT_TRUE(task.done());
    return task.done() ? task.result() : T{};
  }
  void run(Task<> task) {
    live_until([&] { return task.done(); });
    EXPECT_TRUE(task.done());
  }
  /// Lets the screen settle: real events and frames until idle, then a layout pass.
  void settle(int n = 12) {
    live_seconds(n / 60.0);
    Control::flush_layout();
    frames(2);
  }

  // ---- screens ----
  template <class S>
  S* open(const char* scene) {
    game->start(game->goto_scene(scene));
    frames(60);
    Control::flush_layout();
    frames(2);
    sounds();
    return dynamic_cast<S*>(stage->current_screen());
  }
  MailboxScreen* mailbox() const { return dynamic_cast<MailboxScreen*>(stage->current_screen()); }
  MarketScreen* market() const { return dynamic_cast<MarketScreen*>(stage->current_screen()); }
  /// Waits for the market's list requests and operation to end.
  bool market_idle(int fetches_at_least = 1) {
    return live_until([&] {
      MarketScreen* m = market();
      return m && !m->loading() && !m->busy() && m->fetches() >= fetches_at_least;
    });
  }
  void press(Button* b) {
    ASSERT_NE(b, nullptr);
    Control::flush_layout();
    click(centre(b));
  }
  static std::string toast_text(Toast* t) { return t && t->age() >= 0 ? t->text() : ""; }
  static std::string gallery(const std::string& name) {
    const std::string dir =
        Files::join(Files::env("ORVANDE_BUILD_DIR", "."), "gallery/online_trade");
    Files::make_dirs(dir);
    return Files::join(dir, name);
  }
  void grab(const std::string& name) {
    Control::flush_layout();
    frames(2);
    EXPECT_EQ(TextFitAudit::grab(*stage, gallery(name)), "");
  }
  /// Sets the collection and decks and saves the profile.
  void own(Record collection, std::vector<DeckData> decks = {}) {
    game->collection = std::move(collection);
    game->decks = std::move(decks);
    game->save_profile();
  }
  static DeckData deck_of(std::initializer_list<std::pair<std::string, int>> cards) {
    DeckData d;
    for (auto& [id, n] : cards)
      for (int i = 0; i < n; ++i) d.main.push_back(id);
    return d;
  }

  std::unique_ptr<kit::LiveServer> srv;
  std::unique_ptr<Account> account;
};
