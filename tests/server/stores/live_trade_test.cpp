// Black-box tests of the mailbox and the market against the real servidor, and of the
// market expiry on an in-process server driven by the fake clock.
#include "live_kit.h"

#include "server/server_stores.h"

namespace {

using kit::LiveServer;
using kit::WsClient;
using live::ask;

std::string blob(int64_t dp, const Record& col = Record::object()) {
  return ProfileCheck::encode(Record{{"duel_points", dp}, {"collection", col}, {"wins", 0}, {"losses", 0},
                                     {"decks", Record::array()}});
}

// A signed-in player with an uploaded profile.
struct Player {
  WsClient c;
  std::string pid;
  int64_t rev = 0;
  Player(int port, const std::string& user, int64_t dp, const Record& col) {
    EXPECT_TRUE(c.open(port));
    pid = get_str(live::sign_in(c, user), "pid");
    rev = get_int(live::upload(c, blob(dp, col), 0), "rev", 0, 0, 1000);
    EXPECT_EQ(rev, 1);
  }
  Record profile() { return ProfileCheck::decode(get_str(live::download(c), "data", "", 1 << 22)); }
  // A market request; sell, cancel and buy keep clear of the 0.15 s request gap, counted from
  // the last answer (the server handled that request before answering it), so a slow machine
  // never brings two requests closer than the gap.
  Record market(const Record& m, const std::string& type = "market_res") {
    const bool gapped = type == "market_res" && get_str(m, "t") != "market_list";
    if (gapped) kit::WsClient::wait([&] { return !gap.isValid() || gap.elapsed() > 160; }, 1000);
    Record r = ask(c, m, type);
    if (gapped) gap.start();
    return r;
  }
  QElapsedTimer gap;
};

// A mailbox full of unclaimed gifts still stores a new message: the cap never drops the
// item being delivered, so what the administrator is told and the player's notice match
// what the list holds.
TEST(LiveMailbox, FullBoxOfPendingGiftsStillStoresANewMessage) {
  LiveServer s;
  WsClient dani;
  ASSERT_TRUE(dani.open(s.port));
  ASSERT_TRUE(get_bool(live::sign_in(dani, "dani"), "ok", false));
  for (int i = 0; i < 50; ++i)
    ASSERT_EQ(live::of_type(live::admin(s.port, Record{{"cmd", "mail_send"}, {"who", "dani"},
                                                       {"title", "Regalo " + std::to_string(i)}, {"dp", 5}}),
                            "admin_result")["ok"], true);
  ASSERT_TRUE(WsClient::wait([&] { return dani.got.size() >= 50; }, 6000));
  dani.got.clear();
  EXPECT_EQ(live::of_type(live::admin(s.port, Record{{"cmd", "mail_send"}, {"who", "dani"}, {"title", "Aviso"}}),
                          "admin_result"),
            (Record{{"t", "admin_result"}, {"ok", true}, {"text", "Enviado a 1 jugador(es)."}}));
  EXPECT_EQ(dani.next("mail_new")["n"], 51);
  const Record list = ask(dani, Record{{"t", "mail_list"}}, "mail");
  ASSERT_EQ(list["list"].size(), 51u);
  EXPECT_EQ(list["list"][0]["title"], "Aviso");
  EXPECT_EQ(list["list"][50]["title"], "Regalo 0");
  EXPECT_EQ(list["unread"], 51);
}

TEST(LiveMailbox, SendListClaimDeleteAndPush) {
  LiveServer s;
  Player bea(s.port, "bea", 100, Record{{"10000001", 97}});
  Record a = live::of_type(live::admin(s.port, Record{{"cmd", "mail_send"}, {"who", "bea"}, {"title", "Regalo [x]"},
                                                      {"body", "Hola"}, {"dp", 300},
                                                      {"cards", Record{{"10000001", 5}, {"99999999", 1}}}}),
                           "admin_result");
  EXPECT_EQ(a, (Record{{"t", "admin_result"}, {"ok", true}, {"text", "Enviado a 1 jugador(es)."}}));
  EXPECT_EQ(bea.c.next("mail_new")["n"], 1);
  Record list = ask(bea.c, Record{{"t", "mail_list"}}, "mail");
  ASSERT_EQ(list["list"].size(), 1u);
  Record item = list["list"][0];
  EXPECT_EQ(item["title"], "Regalo x");
  EXPECT_EQ(item["cards"], (Record{{"10000001", 5}}));
  EXPECT_EQ(list["unread"], 1);
  // 97 + 5 passes 99: the gift stays claimable instead of losing copies.
  EXPECT_EQ(ask(bea.c, Record{{"t", "mail_claim"}, {"id", item["id"]}}, "mail_claimed")["err"], "nocap");
  ASSERT_TRUE(get_bool(live::upload(bea.c, blob(100, Record{{"10000001", 90}}), 1), "ok", false));
  Record claimed = ask(bea.c, Record{{"t", "mail_claim"}, {"id", item["id"]}}, "mail_claimed");
  EXPECT_EQ(claimed, (Record{{"t", "mail_claimed"}, {"ok", true}, {"id", item["id"]}, {"rev", 3}}));
  EXPECT_EQ(bea.c.next("mail")["unread"], 0);
  EXPECT_TRUE(s.wait_log("Buzón: bea reclamó «Regalo x»"));
  EXPECT_EQ(ask(bea.c, Record{{"t", "mail_claim"}, {"id", item["id"]}}, "mail_claimed")["err"], "none");
  Record p = bea.profile();
  EXPECT_EQ(p["duel_points"], 400);
  EXPECT_EQ(p["collection"]["10000001"], 95);
  bea.c.send(Record{{"t", "mail_read"}, {"id", item["id"]}});
  EXPECT_TRUE(ask(bea.c, Record{{"t", "mail_del"}, {"id", item["id"]}}, "mail")["list"].empty());

  // Every account, the empty title, a name that is no account, and a guest that asks.
  WsClient other;
  ASSERT_TRUE(other.open(s.port));
  std::string cid = get_str(live::sign_in(other, "cris"), "pid");
  EXPECT_EQ(live::of_type(live::admin(s.port, Record{{"cmd", "mail_send"}, {"who", " * "}, {"title", "Aviso"}}),
                          "admin_result")["text"], "Enviado a 2 jugador(es).");
  EXPECT_EQ(other.next("mail_new")["n"], 1);
  Record none = ask(other, Record{{"t", "mail_claim"}, {"id", 1}}, "mail_claimed");
  EXPECT_EQ(none["err"], "none");
  EXPECT_EQ(live::of_type(live::admin(s.port, Record{{"cmd", "mail_send"}, {"who", "cris"}, {"title", "[]"}}),
                          "admin_result")["text"], "Escribe un título para el mensaje.");
  EXPECT_EQ(live::of_type(live::admin(s.port, Record{{"cmd", "mail_send"}, {"who", "zzz"}, {"title", "Hola"}}),
                          "admin_result")["text"], "Solo se puede escribir a jugadores con cuenta (usuario exacto).");
  live::admin(s.port, Record{{"cmd", "mail_send"}, {"who", "cris"}, {"title", "DP"}, {"dp", 5}});
  other.next("mail_new");
  Record pending = ask(other, Record{{"t", "mail_list"}}, "mail")["list"][0];
  EXPECT_EQ(ask(other, Record{{"t", "mail_claim"}, {"id", pending["id"]}}, "mail_claimed")["err"], "no_profile");
  EXPECT_EQ(ask(other, Record{{"t", "mail_list"}}, "mail")["unread"], 2);
  WsClient guest;
  ASSERT_TRUE(guest.open(s.port));
  guest.send(Record{{"t", "mail_list"}});
  EXPECT_TRUE(guest.next("mail", 400).empty());
  auto box = live::read_json(s.path("cuentas/buzon/" + cid + ".json"));
  ASSERT_TRUE(box);
  EXPECT_EQ((*box)["next"], 3);
}

TEST(LiveMarket, SellListBuyProceedsCancelAndAdmin) {
  LiveServer s;
  Player sela(s.port, "sela", 100, Record{{"10000001", 30}, {"10000002", 30}});
  Player bruno(s.port, "bruno", 5000, Record::object());
  // Two requests in one burst: the server handles both in one go, the second inside the gap.
  sela.c.send(Record{{"t", "market_sell"}, {"card", "10000002"}, {"price", 1000}});
  Record sold = sela.market(Record{{"t", "market_sell"}, {"card", "10000002"}, {"price", 1000}});
  EXPECT_EQ(sold, (Record{{"t", "market_res"}, {"op", "sell"}, {"ok", true}, {"err", ""}, {"rev", 2}}));
  EXPECT_EQ(sela.c.next("market_res")["err"], "slow");
  EXPECT_EQ(sela.market(Record{{"t", "market_sell"}, {"card", "10000002"}, {"price", 49}})["err"], "price");
  EXPECT_EQ(sela.market(Record{{"t", "market_sell"}, {"card", "10000003"}, {"price", 100}})["err"], "nocard");
  EXPECT_EQ(sela.market(Record{{"t", "market_sell"}, {"card", "55555555"}, {"price", 100}})["err"], "bad_card");
  Record page = sela.market(Record{{"t", "market_list"}}, "market");
  ASSERT_EQ(page["list"].size(), 1u);
  int64_t id = page["list"][0]["id"];
  EXPECT_TRUE(page["list"][0]["mine"].get<bool>());
  EXPECT_EQ(page["used"], 1);
  EXPECT_EQ(page["cfg"]["fee"], 5);

  EXPECT_EQ(sela.market(Record{{"t", "market_buy"}, {"id", id}})["err"], "own");
  Record bought = bruno.market(Record{{"t", "market_buy"}, {"id", id}});
  EXPECT_EQ(bought, (Record{{"t", "market_res"}, {"op", "buy"}, {"ok", true}, {"err", ""}, {"rev", 2}}));
  EXPECT_EQ(sela.c.next("mail_new")["n"], 1);
  EXPECT_EQ(bruno.market(Record{{"t", "market_buy"}, {"id", id}})["err"], "gone");
  Record p = bruno.profile();
  EXPECT_EQ(p["duel_points"], 4000);
  EXPECT_EQ(p["collection"]["10000002"], 1);
  Record mail = ask(sela.c, Record{{"t", "mail_list"}}, "mail")["list"][0];
  EXPECT_EQ(mail["dp"], 950);
  EXPECT_EQ(mail["title"], "Vendiste: Bestia de prueba 2");
  ASSERT_TRUE(get_bool(ask(sela.c, Record{{"t", "mail_claim"}, {"id", mail["id"]}}, "mail_claimed"), "ok", false));
  EXPECT_EQ(sela.profile()["duel_points"], 1050);

  // Cancel: the copy comes straight back.
  sela.market(Record{{"t", "market_sell"}, {"card", "10000001"}, {"price", 300}});
  int64_t cid = sela.market(Record{{"t", "market_list"}, {"mine", true}}, "market")["list"][0]["id"];
  EXPECT_EQ(bruno.market(Record{{"t", "market_cancel"}, {"id", cid}})["err"], "notyours");
  EXPECT_TRUE(get_bool(sela.market(Record{{"t", "market_cancel"}, {"id", cid}}), "ok", false));
  EXPECT_EQ(sela.profile()["collection"]["10000001"], 30);
  EXPECT_EQ(sela.market(Record{{"t", "market_cancel"}, {"id", cid}})["err"], "gone");

  // Twenty-one offers: pages of 20, the cheapest first, and a search by Spanish name.
  live::admin(s.port, Record{{"cmd", "set_market"}, {"per", 30}});
  for (int i = 0; i < 21; ++i)
    ASSERT_TRUE(get_bool(sela.market(Record{{"t", "market_sell"}, {"card", i % 2 ? "10000001" : "10000002"},
                                            {"price", 100 + i}}), "ok", false)) << i;
  Record last = bruno.market(Record{{"t", "market_list"}, {"page", 99}, {"sort", "cheap"}}, "market");
  EXPECT_EQ(last["page"], 1);
  EXPECT_EQ(last["pages"], 2);
  EXPECT_EQ(last["list"].size(), 1u);
  EXPECT_EQ(last["list"][0]["price"], 120);
  EXPECT_FALSE(last["list"][0]["mine"].get<bool>());
  EXPECT_EQ(bruno.market(Record{{"t", "market_list"}, {"sort", "dear"}}, "market")["list"][0]["price"], 120);
  Record found = bruno.market(Record{{"t", "market_list"}, {"q", "PRUEBA 1"}}, "market");
  EXPECT_EQ(found["total"], 10);

  // The administrator's view and removal mail the card back.
  std::vector<Record> got = live::admin(s.port, Record{{"cmd", "market"}}, "admin_market");
  Record view = live::of_type(got, "admin_market")["data"];
  EXPECT_EQ(view["total"], 21);
  EXPECT_EQ(view["sales"][0]["card"], "Bestia de prueba 2");
  int64_t rid = view["listings"][0]["id"];
  got = live::admin(s.port, Record{{"cmd", "market_remove"}, {"id", rid}});
  EXPECT_EQ(live::of_type(got, "admin_result")["text"], "Oferta retirada; la carta vuelve al buzón del vendedor.");
  EXPECT_EQ(live::of_type(got, "admin_market")["data"]["total"], 20);
  EXPECT_EQ(live::of_type(live::admin(s.port, Record{{"cmd", "market_remove"}, {"id", rid}}), "admin_result")["text"],
            "Esa oferta ya no existe.");
  EXPECT_TRUE(sela.c.next("mail_new").contains("n"));
  Record back = ask(sela.c, Record{{"t", "mail_list"}}, "mail")["list"][0];
  EXPECT_EQ(back["title"].get<std::string>().rfind("Oferta retirada: ", 0), 0u);
  EXPECT_EQ(back["cards"].size(), 1u);

  WsClient guest;
  ASSERT_TRUE(guest.open(s.port));
  EXPECT_EQ(ask(guest, Record{{"t", "market_list"}}, "market_res"),
            (Record{{"t", "market_res"}, {"op", "list"}, {"ok", false}, {"err", "login"}, {"rev", 0}}));
  auto file = live::read_json(s.path("cuentas/mercado.json"));
  ASSERT_TRUE(file);
  EXPECT_EQ((*file)["listings"].size(), 20u);
  EXPECT_EQ((*file)["cfg"]["per"], 30);
}

TEST(MemMarket, ExpiredOffersReturnByMailAtTheMinuteSweep) {
  QTemporaryDir dir;
  std::string accounts = dir.path().toStdString() + "/cuentas";
  kit::MemServer m([&](OnlineServer& s) { s.accounts_dir = accounts; });
  int c = m.join();
  m.send(c, Record{{"t", "register"}, {"user", "eli"}, {"pass", "secreto1"}});
  std::string pid = get_str(m.last(c, "account"), "pid");
  ASSERT_FALSE(pid.empty());
  m.send(c, Record{{"t", "save_part"}, {"i", 0}, {"n", 1}, {"base", 0}, {"data", blob(0, Record{{"10000001", 2}})}});
  m.send(c, Record{{"t", "market_sell"}, {"card", "10000001"}, {"price", 100}});
  ASSERT_TRUE(get_bool(m.last(c, "market_res"), "ok", false));
  ServerStores& st = m.s->stores();
  EXPECT_EQ(st.market().live_count(), 1);
  m.step(61);
  EXPECT_EQ(st.market().live_count(), 1);  // not yet due
  Clock::advance_fake(7LL * 86400 * 1000);
  m.step(61);
  EXPECT_EQ(st.market().live_count(), 0);
  Record items = st.mailbox().list(pid);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]["title"], "Oferta caducada: Bestia 1");
  EXPECT_EQ(items[0]["cards"], (Record{{"10000001", 1}}));
  EXPECT_TRUE(m.logged("Mercado: 1 ofertas caducadas"));
}

}  // namespace

namespace {

TEST(MemAccounts, MemoryOnlyServerAndProfilePartCounts) {
  QTemporaryDir root;
  qputenv("ORVANDE_USER_DIR", root.path().toUtf8());
  kit::MemServer m;  // no accounts folder: everything in memory
  int c = m.join();
  m.send(c, Record{{"t", "register"}, {"user", "memo"}, {"pass", "secreto1"}});
  std::string pid = get_str(m.last(c, "account"), "pid");
  ASSERT_EQ(pid.size(), 16u);
  m.send(c, Record{{"t", "save_part"}, {"i", 0}, {"n", 1}, {"base", 0}, {"data", blob(10)}});
  EXPECT_TRUE(get_bool(m.last(c, "saved"), "ok", false));
  ServerStores& st = m.s->stores();
  for (auto [len, parts] : {std::pair<size_t, int>{80000, 2}, {80001, 3}, {0, 1}}) {
    ASSERT_EQ(st.accounts().profiles().write(pid, Record{{"data", std::string(len, 'A')}, {"rev", 4}}), "");
    m.send(c, Record{{"t", "load"}});
    std::vector<Record> got = m.take(c);
    ASSERT_EQ(got.size(), static_cast<size_t>(parts)) << len;
    EXPECT_EQ(got.back()["i"], parts - 1);
    EXPECT_EQ(got.back()["n"], parts);
    EXPECT_EQ(got.back()["rev"], 4);
  }
  EXPECT_TRUE(st.desk().mail_to(pid, "Hola", "", Record::object(), 0, 1)["ok"].get<bool>());
  EXPECT_EQ(st.mailbox().list(pid).size(), 1u);
  EXPECT_FALSE(Files::exists(root.path().toStdString() + "/cuentas"));
}

}  // namespace
