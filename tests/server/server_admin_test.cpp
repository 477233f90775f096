// Administrator commands over in-memory connections, and the connection limit over real
// loopback sockets.
#include <gtest/gtest.h>

#include "server_test_kit.h"

using kit::MemServer;
using kit::request;

namespace {

// Sends administrator commands to an in-memory server and checks the replies, the effect on
// players and rooms, and the state left behind. A command starts from default fields, which the
// extra ones can override, goes out on the fixture's own connection, and the last admin_result is
// read back. Where several replies are due, the whole queue is taken so that their order is
// checked too. The last two tests work without the fixture, on real sockets and on a folder of
// damaged files.
Record admin(const std::string& cmd, Record extra = Record::object()) {
  Record r{{"t", "admin"}, {"key", "clave"}, {"cmd", cmd}};
  r.update(extra);
  return r;
}

// m has to stay declared before a, because members are initialised in declaration order and a's
// initialiser already calls m.join(). The empty restart hook does nothing when called.
struct AdminFixture : ::testing::Test {
  MemServer m{[](OnlineServer& s) { s.restart_hook = [] {}; }};
  int a = m.join();
  Record result(const Record& msg) {
    m.send(a, msg);
    return m.last(a, "admin_result");
  }
};

}  // namespace

// The rows run in turn on one server. 300 is cut to 262, -5 becomes 0, an IP limit of 0 is raised
// to 1 and a missing number gives 2. The invented command gets the unknown-player text, so the
// player is looked up before the command name is judged.
TEST_F(AdminFixture, SettingsCommandsClampTheirValues) {
  struct Case { Record msg; bool ok; std::string text; } cases[] = {
      {admin("set_min_build", {{"n", 300}}), true,
       "Versión mínima: 262 (los que tengan una versión anterior no podrán jugar online)."},
      {admin("set_min_build", {{"n", -5}}), true, "Sin versión mínima: puede jugar cualquier versión."},
      {admin("set_ip_limit", {{"n", 0}}), true, "Máximo de cuentas por conexión (IP): 1."},
      {admin("set_ip_limit"), true, "Máximo de cuentas por conexión (IP): 2."},
      {admin("announce", {{"text", "   "}}), false, "Escribe el mensaje."},
      {admin("report_done", {{"id", 77}}), false, "Ese reporte no existe."},
      {admin("info", {{"who", "nadie"}}), false, "No encuentro a ese jugador (o hay varios con ese inicio)."},
      {admin("inventada", {{"who", "nadie"}}), false, "No encuentro a ese jugador (o hay varios con ese inicio)."},
      {Record{{"t", "admin"}, {"key", "mala"}, {"cmd", "flags"}}, false, "Clave de administrador incorrecta."},
  };
  for (auto& c : cases) {
    Record r = result(c.msg);
    EXPECT_EQ(r["ok"], c.ok) << c.msg.dump();
    EXPECT_EQ(r["text"], c.text);
  }
  // The last row that touched a setting decides what is left: -5 stored 0, and the missing number
  // stored 2.
  EXPECT_EQ(m.s->min_build, 0);
  EXPECT_EQ(m.s->max_accounts_per_ip, 2);
}

// A report is taken from a player in a duel, hence the ranked pair. Closing it answers with the
// result first and fresh statistics second.
TEST_F(AdminFixture, ReportDoneClosesAnExistingReportAndSendsStats) {
  auto [x, y] = m.ranked_pair(1, 2);
  m.send(x, Record{{"t", "report"}, {"why", "x"}});
  m.send(a, admin("report_done", {{"id", 1}, {"days", 3}}));
  auto msgs = m.take(a);
  ASSERT_EQ(msgs.size(), 2u);
  EXPECT_EQ(msgs[0]["text"], "Reporte cerrado.");
  EXPECT_TRUE(msgs[0]["ok"].get<bool>());
  EXPECT_EQ(msgs[1]["t"], "admin_stats");
  EXPECT_TRUE(m.s->reports().list[0]["done"].get<bool>());
}

// The count of 2 includes the administrator's own connection besides b.
TEST_F(AdminFixture, AnnounceReachesEveryConnectionCut) {
  int b = m.join();
  Record r = result(admin("announce", {{"text", std::string(200, 'a')}}));
  EXPECT_EQ(r["text"], "Aviso enviado a 2 jugadores conectados.");
  EXPECT_EQ(get_str(m.last(b, "notice"), "text").size(), 140u);
  EXPECT_EQ(get_str(m.s->events().front(), "text").rfind("Aviso enviado a 2 conectados: ", 0), 0u);
}

TEST_F(AdminFixture, RestartWaitsForLiveRoomsUnlessForced) {
  auto [x, y] = m.ranked_pair();
  EXPECT_EQ(result(admin("restart"))["text"],
            "Hay 1 duelos en curso. Espera a que terminen o pulsa de nuevo para forzarlo.");
  EXPECT_EQ(result(admin("restart", {{"force", true}}))["text"],
            "Reiniciando… el panel volverá a conectar solo en unos segundos.");
  EXPECT_FALSE(m.last(x, "notice").empty());
}

TEST_F(AdminFixture, PlayerCommands) {
  auto [x, y] = m.ranked_pair(1, 2);
  std::string pid = kit::hex_id(1);
  EXPECT_FALSE(result(admin("info", {{"who", pid.substr(0, 6)}}))["ok"].get<bool>());  // two ids begin so
  // Fifteen characters plus a final 1 single out player 1, while the six above also fit player 2.
  Record r = result(admin("info", {{"who", pid.substr(0, 15) + "1"}}));
  EXPECT_TRUE(r["ok"].get<bool>());
  EXPECT_EQ(get_str(r, "text").rfind("Jugador 1 · cuenta  · pid 00000000", 0), 0u);
  EXPECT_EQ(result(admin("nada", {{"who", pid}}))["text"], "Orden desconocida.");
  m.send(a, admin("badge", {{"who", pid}, {"b", " [VIP] "}, {"bc", "#FF0000"}}));
  auto msgs = m.take(a);
  ASSERT_EQ(msgs.size(), 3u);
  EXPECT_EQ(msgs[0]["data"]["badge"], (Record{{"b", "VIP"}, {"bc", "ff0000"}}));
  EXPECT_EQ(msgs[1]["list"][0]["name"], "Jugador 1");
  EXPECT_EQ(msgs[2]["text"], "Insignia guardada.");
  m.send(a, admin("player", {{"who", pid}}));
  Record card = m.last(a, "admin_player")["data"];
  EXPECT_TRUE(card["in_duel"].get<bool>());
  EXPECT_EQ(card["tier"], "Bronce");
  EXPECT_EQ(result(admin("unban", {{"who", pid}}))["text"], "No estaba suspendido.");
  // The ban also closes x's open connection, but it does not decide the duel at once: y hears of a
  // lost rival and the usual 40 seconds of grace begin.
  EXPECT_EQ(result(admin("ban", {{"who", pid}, {"mins", 5}, {"why", "x"}}))["text"].get<std::string>().rfind("Suspendido.\n", 0), 0u);
  EXPECT_EQ(m.last(x, "error")["code"], "banned");
  m.step(0.5);
  EXPECT_FALSE(m.alive(x));
  EXPECT_EQ(m.last(y, "opp_lost")["grace"], 40);
  EXPECT_EQ(result(admin("unban", {{"who", pid}}))["text"], "Readmitido.");
  // One letter gives an empty list although both names begin with it. Two characters are enough,
  // and since 00 is in neither name, those two hits come from the ids.
  m.send(a, admin("search", {{"q", "j"}}));
  EXPECT_TRUE(m.last(a, "admin_search")["list"].empty());
  m.send(a, admin("search", {{"q", "jugador"}}));
  EXPECT_EQ(m.last(a, "admin_search")["list"].size(), 2u);
  m.send(a, admin("search", {{"q", "00"}}));
  EXPECT_EQ(m.last(a, "admin_search")["list"].size(), 2u);
  m.send(a, admin("card_find", {{"q", "bestia 1"}}));
  EXPECT_EQ(m.last(a, "admin_cards")["list"].size(), 11u);
}

// The room outlives y's dropped connection, so it still counts as live. Keys are compared in
// iteration order, so a moved key fails as well as a missing one.
TEST_F(AdminFixture, StatsRecordKeysAndLiveDuels) {
  auto [x, y] = m.ranked_pair();
  m.s->_drop(*m.s->client(y));
  m.send(a, admin("stats", {{"days", 0}}));
  Record d = m.last(a, "admin_stats")["data"];
  std::vector<std::string> keys;
  for (auto it = d.begin(); it != d.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"now", "build", "min_build", "version", "uptime", "season", "days_left",
                                            "last_backup", "live", "ip", "market_n", "totals", "today", "history",
                                            "tiers", "top", "flagged", "countries", "duels", "events", "referee",
                                            "reports", "reports_open"}));
  EXPECT_EQ(d["duels"][0]["state"], "alguien desconectado");
  EXPECT_EQ(d["live"]["rooms"], 1);
  EXPECT_EQ(d["totals"]["matches_since_start"], 1);
}

TEST_F(AdminFixture, BackupWithoutFolderFails) {
  EXPECT_EQ(result(admin("backup"))["text"], "No se pudo hacer la copia (¿hay BACKUP_DIR?).");
  EXPECT_EQ(result(admin("backup_get"))["text"], "No se pudo hacer la copia (¿hay BACKUP_DIR?).");
}

TEST(ServerSockets, ConnectionLimitClosesTheNewConnectionAtOnce) {
  kit::app();
  Log::set_sink(nullptr, true);
  OnlineServer s(std::make_shared<kit::TableCatalog>());
  s.max_clients = 2;
  s.attach(5);
  ASSERT_EQ(s.start(0), 0);
  kit::WsClient a, b, c;
  ASSERT_TRUE(a.open(s.listening_port()));
  ASSERT_TRUE(b.open(s.listening_port()));
  // A client can be open before the server has counted it, and c must not find a free place.
  ASSERT_TRUE(kit::WsClient::wait([&] { return s.online_count() == 2; }, 3000));
  // Whether this open succeeds depends on how soon the server's close arrives, so its result is
  // not checked and either outcome passes below.
  c.open(s.listening_port(), 1500);
  EXPECT_TRUE(c.wait_closed(3000) || c.ws.state() != QAbstractSocket::ConnectedState);
  EXPECT_EQ(s.online_count(), 2);
  a.send(Record{{"t", "ping"}});
  EXPECT_EQ(a.next("pong")["online"], 2);
  s.stop();
  Log::set_sink(nullptr);
}

// The text {{{ is not valid JSON, so none of the three stores can be read. The setup names two
// paths, yet three files are moved: the reports file is found without being named.
TEST(ServerFiles, DamagedStoresAreMovedAsideAndTheSaltIsKept) {
  QTemporaryDir dir;
  std::string root = dir.path().toStdString();
  for (const char* f : {"/ranking.json", "/reportes.json", "/ajustes.json"}) AtomicFile::write(root + f, "{{{");
  auto setup = [&](OnlineServer& s) {
    s.ranking_path = root + "/ranking.json";
    s.settings_path = root + "/ajustes.json";
  };
  std::string salt;
  {
    // The block ends the first server before the second one starts on the same files.
    MemServer m(setup);
    salt = m.s->ip_salt;
    EXPECT_EQ(salt.size(), 16u);
  }
  int moved = 0;
  for (auto& n : Files::list(root)) moved += n.find(".unreadable-") != std::string::npos;
  EXPECT_EQ(moved, 3);
  MemServer again(setup);
  EXPECT_EQ(again.s->ip_salt, salt);  // read back from the settings file written at the first start
  MemServer memory_only;
  MemServer other;
  EXPECT_NE(memory_only.s->ip_salt, other.s->ip_salt);
}
