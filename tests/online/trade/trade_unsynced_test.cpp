// A claim or a trade the server made whose reload of the cloud copy then failed: the
// screens say it was done and that the profile catches up later, never that it failed.
// A scripted server on loopback answers everything except the reload.
#include <gtest/gtest.h>

#include <QWebSocket>
#include <QWebSocketServer>

#include "trade_test_kit.h"

namespace {

// Plays the server's side of a short conversation and checks what the mailbox and market screens
// show when its last step goes missing. Each text message is parsed, matched by its "t" and
// answered with fixed data carrying the request's tag; a "load" is only counted. The fixture
// stores a session that fits those replies, points the game at the port and creates the account,
// after which the tests click through a claim or a purchase. The server has to exist before its
// address is stored and to outlive the account.
class ScriptedServer {
 public:
  QWebSocketServer server{"trade-script", QWebSocketServer::NonSecureMode};
  int loads = 0;

  ScriptedServer() {
    // Port 0 lets the system pick a free port, so url() has to ask serverPort() after listening.
    server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
      while (QWebSocket* ws = server.nextPendingConnection())
        QObject::connect(ws, &QWebSocket::textMessageReceived, [this, ws](const QString& t) {
          if (auto m = parse_object(t.toStdString())) answer(ws, *m);
        });
    });
  }
  std::string url() const { return "ws://127.0.0.1:" + std::to_string(server.serverPort()); }

 private:
  static void send(QWebSocket* ws, Record r, const Record& m) {
    // Repeats the request's tag, or null when it has none; both messages sent for a claim carry
    // the same tag.
    r["tag"] = m.value("tag", Record());
    ws->sendTextMessage(QString::fromStdString(dump_record(r)));
  }
  static Record mail_list() {
    Record item{
        {"id", 1},      {"title", "Regalo"}, {"body", "Para ti."}, {"ts", 1'800'000'000},
        {"read", true}, {"claimed", false},  {"dp", 30},           {"cards", Record::object()}};
    return Record{{"t", "mail"}, {"list", Record::array({item})}, {"unread", 1}};
  }
  void answer(QWebSocket* ws, const Record& m) {
    const std::string t = get_str(m, "t");
    if (t == "session")
      send(ws,
           Record{{"t", "account"}, {"ok", true}, {"user", "ana_01"}, {"pid", "p1"}, {"rt", "tok"}},
           m);
    if (t == "mail_list") send(ws, mail_list(), m);
    if (t == "mail_claim") {
      // Revision 9 is ahead of the 3 that sign_in_at() stores, as after a change made on the
      // server.
      send(ws, Record{{"t", "mail_claimed"}, {"ok", true}, {"id", m["id"]}, {"rev", 9}}, m);
      send(ws, mail_list(), m);
    }
    // The one offer ends 9000 after "now", so it is still open, and its price of 60 lies within
    // the configured 50 to 100000.
    if (t == "market_list")
      send(ws,
           Record{{"t", "market"},
                  {"list", Record::array({Record{{"id", 4},
                                                 {"card", "10000001"},
                                                 {"price", 60},
                                                 {"seller", "bruno"},
                                                 {"exp", 1'800'009'000},
                                                 {"mine", false}}})},
                  {"total", 1},
                  {"page", 0},
                  {"pages", 1},
                  {"used", 0},
                  {"now", 1'800'000'000},
                  {"cfg", {{"fee", 5}, {"min", 50}, {"max", 100000}, {"per", 10}, {"days", 7}}}},
           m);
    if (t == "market_buy")
      send(ws, Record{{"t", "market_res"}, {"op", "buy"}, {"ok", true}, {"err", ""}, {"rev", 9}},
           m);
    if (t == "load") ++loads;  // never answered: the reload fails
  }
};

class TradeUnsynced : public TradeTest {
 protected:
  void sign_in_at(const std::string& url) {
    // The stored session must be in the settings before new_account() builds the Account on the
    // game, since no login is called. User and pid match the session reply.
    Record& s = game->settings.values;
    s["acct_user"] = "ana_01";
    s["acct_rt"] = "tok";
    s["acct_pid"] = "p1";
    s["acct_rev"] = 3;
    s["acct_url"] = url;
    s["online_url"] = url;
    game->save_settings();
    new_account();
  }
  void SetUp() override {
    TradeTest::SetUp();  // the application first: the server needs it
    script = std::make_unique<ScriptedServer>();
  }
  // The base goes first: it drops the account while the server it talks to still exists.
  void TearDown() override {
    TradeTest::TearDown();
    script.reset();
  }
  std::unique_ptr<ScriptedServer> script;
};

TEST_F(TradeUnsynced, ClaimDoneButNotReloaded) {
  sign_in_at(script->url());
  MailboxScreen* box = open<MailboxScreen>(MailboxScreen::SCENE);
  ASSERT_TRUE(live_until([&] { return box->claim_button() != nullptr; }));
  settle(2);
  press(box->claim_button());
  // The load gets no reply, so the wait has to last until the client gives up on it; hence the
  // explicit limit of 30.
  ASSERT_TRUE(live_until([&] { return !box->busy(); }, 30));
  EXPECT_EQ(script->loads, 1);
  EXPECT_EQ(toast_text(box->toast()),
            "Hecho en el servidor; tu perfil se pondrá al día al volver a conectar.");
  grab("mailbox_not_synced.png");
}

TEST_F(TradeUnsynced, TradeDoneButNotReloaded) {
  sign_in_at(script->url());
  game->duel_points = 1000;
  MarketScreen* m = open<MarketScreen>(MarketScreen::SCENE);
  ASSERT_TRUE(market_idle());
  settle(2);
  ASSERT_EQ(m->rows().size(), 1u);
  press(m->rows()[0]);
  press(m->buy_button());
  ASSERT_TRUE(live_until([&] { return !m->busy(); }, 30));
  EXPECT_EQ(toast_text(m->toast()),
            "Hecho en el servidor; tu perfil se pondrá al día al volver a conectar.");
  EXPECT_EQ(m->sel_offer(), 0);
  // Taking the price of 60 off locally would leave 940.
  EXPECT_EQ(game->duel_points, 1000);  // the local profile waits for the next reload
}

}  // namespace
