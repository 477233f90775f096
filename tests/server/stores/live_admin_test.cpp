// Black-box tests of the address guard behind a PROXY-speaking balancer, the statistics
// record and its days, backups with pruning and the download in parts, and the market
// settings command.
#include "live_kit.h"

#include "engine/base/base64.h"
#include "engine/base/zip_archive.h"

namespace {

using kit::LiveServer;
using kit::WsClient;
using live::ask;

// The first setting makes the server take the client's address from the PROXY header, the second
// turns on the limits per address.
const std::vector<std::pair<std::string, std::string>> GUARDED = {{"PROXY_PROTOCOL", "1"}, {"IP_LIMITS", "1"}};

// A connection through the balancer from a given source address.
struct Via {
  // The forwarder is declared before the client, so it is built first and destroyed last, and
  // outlives the connection that runs through it. The source is set before opening so that the
  // connection is announced with it.
  live::ProxyForwarder fwd;
  WsClient c;
  Via(int port, const std::string& source) : fwd(port) {
    fwd.source = source;
    EXPECT_TRUE(c.open(fwd.port));
  }
  Record reg(const std::string& user) { return live::sign_in(c, user); }
};

TEST(LiveGuard, RegistrationsPerAddressAndIpv6Networks) {
  LiveServer s(GUARDED);
  Via a(s.port, "10.0.0.1");
  // This try and the seven below use up the eight allowed. The ninth is blocked although its name
  // is valid.
  ASSERT_EQ(a.reg("x")["err"], "bad_user") << s.out;
  for (int i = 0; i < 7; ++i) EXPECT_EQ(a.reg("x")["err"], "bad_user") << i;  // counted before the name is looked at
  Record blocked = a.reg("valido");
  EXPECT_EQ(blocked, (Record{{"t", "account"}, {"ok", false}, {"err", "blocked"}}));
  // The block belongs to the address, so a new connection from it does not help.
  Via a2(s.port, "10.0.0.1");
  EXPECT_EQ(a2.reg("valido")["err"], "blocked");
  EXPECT_EQ(live::sign_in(a2.c, "nadie", "secreto1", true)["err"], "bad_login");  // sign-ins counted apart
  Via b(s.port, "10.0.0.2");
  EXPECT_TRUE(get_bool(b.reg("valido"), "ok", false));

  // Both addresses share their first four groups, 2001:db8:1:2, and are counted as one network.
  // Four tries from each make eight, so the ninth is blocked.
  Via v1(s.port, "2001:db8:1:2:3:4:5:6");
  for (int i = 0; i < 4; ++i) v1.reg("x");
  Via v2(s.port, "2001:db8:1:2:ffff:0:0:1");
  for (int i = 0; i < 4; ++i) v2.reg("x");
  EXPECT_EQ(v2.reg("otro")["err"], "blocked");

  live::ProxyForwarder panel(s.port);
  panel.source = "10.9.9.9";
  Record stats = live::of_type(live::admin(panel.port, Record{{"cmd", "stats"}}, "admin_stats"), "admin_stats")["data"];
  EXPECT_EQ(stats["ip"]["blocked_now"], 2);
  EXPECT_TRUE(stats["ip"]["limits"].get<bool>());
  bool event = false;
  // Calling rfind with position 0 tests only the start of the text. What follows the bracket is
  // not checked.
  for (const auto& e : stats["events"])
    event |= get_str(e, "text", "", 200).rfind("Registro: conexión bloqueada 1 h por crear demasiadas cuentas (", 0) == 0;
  EXPECT_TRUE(event);
  // Raw addresses must not reach the server's output, in either format.
  EXPECT_EQ(s.out.find("10.0.0.1"), std::string::npos);
  EXPECT_EQ(s.out.find("2001:db8"), std::string::npos);
}

TEST(LiveGuard, AccountsPerAddressAndFailedSignIns) {
  LiveServer s(GUARDED);
  Via a(s.port, "10.0.0.3");
  // Two accounts per address are allowed at the start. The third gets ip_limit, a different error
  // from the block for too many tries.
  EXPECT_TRUE(get_bool(a.reg("uno"), "ok", false));
  EXPECT_TRUE(get_bool(a.reg("dos"), "ok", false));
  EXPECT_EQ(a.reg("tres"), (Record{{"t", "account"}, {"ok", false}, {"err", "ip_limit"}}));
  auto file = live::read_json(s.path("cuentas/cuentas.json"));
  ASSERT_TRUE(file);
  // The file keeps a 24-character value in place of the address, which must not appear anywhere in
  // it.
  std::string ip = get_str((*file)["uno"], "ip");
  EXPECT_EQ(ip.size(), 24u);
  EXPECT_EQ(dump_record(*file).find("10.0.0.3"), std::string::npos);
  live::ProxyForwarder panel(s.port);
  // Raising the limit to 3 takes effect at once, so the registration just refused now passes
  // without a restart.
  EXPECT_TRUE(get_bool(live::of_type(live::admin(panel.port, Record{{"cmd", "set_ip_limit"}, {"n", 3}}), "admin_result"), "ok", false));
  EXPECT_TRUE(get_bool(a.reg("tres"), "ok", false));

  // Fifteen failed sign-ins pass; the sixteenth is still its own error and blocks; then "blocked".
  int fails = 0;
  // One connection would be closed at its eleventh sign-in, so the sixteen failures are split
  // between two: nine on the first and seven on the second.
  for (int round = 0; round < 2; ++round) {
    Via l(s.port, "10.0.0.4");
    for (int i = 0; i < 9 && fails < 16; ++i, ++fails)
      EXPECT_EQ(live::sign_in(l.c, "nadie", "secreto1", true)["err"], "bad_login") << fails;
  }
  Via l(s.port, "10.0.0.4");
  // The name and password are right here, so the refusal comes from the address alone. The same
  // sign-in from another address succeeds.
  EXPECT_EQ(live::sign_in(l.c, "uno", "secreto1", true), (Record{{"t", "account"}, {"ok", false}, {"err", "blocked"}}));
  Via other(s.port, "10.0.0.5");
  EXPECT_TRUE(get_bool(live::sign_in(other.c, "uno", "secreto1", true), "ok", false));
}

TEST(LiveGuard, WrongAdministratorKeysBlockTheAddress) {
  LiveServer s(GUARDED);
  live::ProxyForwarder fwd(s.port);
  fwd.source = "10.0.0.7";
  // The sixth wrong key still gets the ordinary error, though it is the one that starts the block.
  // The next request is refused without the wrong key in it.
  for (int i = 0; i < 6; ++i) {
    Record r = live::of_type(live::admin(fwd.port, Record{{"cmd", "flags"}, {"key", "mala"}}), "admin_result");
    EXPECT_EQ(r["text"], "Clave de administrador incorrecta.") << i;
  }
  Record blocked = live::of_type(live::admin(fwd.port, Record{{"cmd", "flags"}}), "admin_result");
  EXPECT_EQ(blocked["text"], "Demasiados intentos con clave incorrecta desde tu conexión. Espera unos minutos.");
  // The statistics have to be read from a different address, because the blocked one can't use any
  // administrator command until its block ends.
  live::ProxyForwarder other(s.port);
  other.source = "10.0.0.8";
  Record stats = live::of_type(live::admin(other.port, Record{{"cmd", "stats"}}, "admin_stats"), "admin_stats")["data"];
  EXPECT_EQ(stats["ip"]["blocked_total"], 1);
  bool event = false;
  for (const auto& e : stats["events"])
    event |= get_str(e, "text", "", 200).rfind("Administración: conexión bloqueada 30 min por probar la clave (", 0) == 0;
  EXPECT_TRUE(event);
}

TEST(LiveGuard, OffWithoutAddressLimits) {
  LiveServer s;
  WsClient c;
  ASSERT_TRUE(c.open(s.port));
  // Nine tries would end in a block under GUARDED. With the default settings each one gets the
  // plain name error.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(live::sign_in(c, "x")["err"], "bad_user");
  Record stats = live::of_type(live::admin(s.port, Record{{"cmd", "stats"}, {"days", 3}}, "admin_stats"), "admin_stats")["data"];
  EXPECT_EQ(stats["ip"]["blocked_total"], 0);
  ASSERT_EQ(stats["history"].size(), 3u);
  // The last history entry is the current day, so it must equal the separate record for today.
  EXPECT_EQ(stats["history"][2], stats["today"]);
  EXPECT_EQ(stats["today"]["new"], 0);
  EXPECT_EQ(stats["totals"]["accounts"], 0);
  EXPECT_EQ(stats["market_n"], 0);
  // The server writes this file on its own schedule, so the test polls for up to three seconds.
  // The open client guarantees a peak of at least 1.
  EXPECT_TRUE(kit::WsClient::wait([&] { return Files::exists(s.path("estadisticas.json")); }, 3000));
  auto file = live::read_json(s.path("estadisticas.json"));
  ASSERT_TRUE(file && file->contains("days"));
  EXPECT_GE((*file)["days"].begin()->value("peak", 0), 1);
}

TEST(MemStats, CountersGoToTheirUtcDay) {
  kit::MemServer m;
  m.join();
  m.step(1);
  // The fake clock counts milliseconds, so this moves it exactly one day ahead and the next counts
  // go to a new day.
  Clock::advance_fake(86400LL * 1000);
  int b = m.join(), c = m.join();
  m.step(1);
  m.send(c, Record{{"t", "register"}, {"user", "nueva"}, {"pass", "secreto1"}});  // a was dropped as idle
  m.send(b, Record{{"t", "admin"}, {"key", "clave"}, {"cmd", "stats"}, {"days", 2}});
  Record data = m.last(b, "admin_stats")["data"];
  ASSERT_TRUE(data.contains("history")) << data.dump();
  ASSERT_EQ(data["history"].size(), 2u);
  // Yesterday's peak is the first client alone. Today's is 3 because that client was still counted
  // when b and c joined. The one new account belongs to today.
  EXPECT_EQ(data["history"][0]["peak"], 1);
  EXPECT_EQ(data["history"][1]["peak"], 3);
  EXPECT_EQ(data["history"][1]["new"], 1);
  EXPECT_EQ(data["history"][0]["new"], 0);
}

TEST(LiveBackup, CopiesPrunesAndDownloads) {
  QTemporaryDir copies;
  std::string dir = copies.path().toStdString();
  // Three dated copies exist already and two are kept. After the new backup the 2020-01-03 copy
  // and the new one remain, and the folder without the prefix is left alone.
  for (const char* n : {"copia_20200101_0000", "copia_20200102_0000", "copia_20200103_0000", "otra"})
    Files::make_dirs(dir + "/" + n);
  LiveServer s({{"BACKUP_DIR", dir}, {"BACKUP_KEEP", "2"}});
  WsClient c;
  ASSERT_TRUE(c.open(s.port));
  ASSERT_TRUE(get_bool(live::sign_in(c, "copia"), "ok", false));
  Record r = live::of_type(live::admin(s.port, Record{{"cmd", "backup"}}), "admin_result");
  ASSERT_TRUE(get_bool(r, "ok", false)) << r.dump();
  // The reply is the only place that gives the new folder's name, so the path is whatever follows
  // the fixed words.
  std::string folder = get_str(r, "text", "", 500).substr(std::string("Copia hecha en ").size());
  for (const char* f : {"/cuentas/cuentas.json", "/ranking.json", "/ajustes.json"})
    EXPECT_TRUE(Files::exists(folder + f)) << f;
  std::vector<std::string> names = Files::list(dir);
  int complete = 0;
  for (const auto& n : names) complete += n.rfind("copia_", 0) == 0 ? 1 : 0;
  EXPECT_EQ(complete, 2);
  EXPECT_TRUE(Files::exists(dir + "/otra"));
  EXPECT_FALSE(Files::exists(dir + "/copia_20200102_0000"));

  std::vector<Record> got = live::admin(s.port, Record{{"cmd", "backup_get"}});
  EXPECT_TRUE(get_bool(live::of_type(got, "admin_result"), "ok", false));
  kit::WsClient d;
  // A separate client asks again so that the parts can be read one by one as they arrive.
  ASSERT_TRUE(d.open(s.port));
  d.send(Record{{"t", "admin"}, {"key", "clave"}, {"cmd", "backup_get"}});
  Record part = d.next("admin_file", 8000);
  ASSERT_FALSE(part.empty());
  std::string b64 = part["data"];
  // The pieces are joined as Base64 text and decoded once at the end, so it doesn't matter where
  // the text was split.
  for (int i = 1; i < part["total"].get<int>(); ++i) b64 += get_str(d.next("admin_file", 8000), "data", "", 1 << 20);
  auto zip = Base64::decode(b64);
  ASSERT_TRUE(zip);
  std::vector<ZipArchive::Entry> entries;
  // Reading the archive checks that the joined parts form a valid ZIP. Entry names are relative to
  // the backup folder.
  ASSERT_EQ(ZipArchive::read(*zip, entries), "");
  bool accounts = false, settings = false;
  for (const auto& e : entries) {
    accounts |= e.name == "cuentas/cuentas.json";
    settings |= e.name == "ajustes.json";
  }
  EXPECT_TRUE(accounts);
  EXPECT_TRUE(settings);
}

TEST(LiveBackup, WithoutAFolderTheCommandSaysSo) {
  // No BACKUP_DIR is set here, so the command has to fail with a message that points to the
  // setting.
  LiveServer s;
  EXPECT_EQ(live::of_type(live::admin(s.port, Record{{"cmd", "backup"}}), "admin_result")["text"],
            "No se pudo hacer la copia (¿hay BACKUP_DIR?).");
}

TEST(LiveAdmin, MarketSettingsAreClampedSavedAndLogged) {
  LiveServer s;
  // The maximum may not fall below the minimum, so 300 is raised to 500, and the fee of 90 is cut
  // to its cap of 50.
  std::vector<Record> got = live::admin(s.port, Record{{"cmd", "set_market"}, {"min", 500}, {"max", 300}, {"fee", 90}});
  Record cfg = live::of_type(got, "admin_market")["data"]["cfg"];
  EXPECT_EQ(cfg["min"], 500);
  EXPECT_EQ(cfg["max"], 500);
  EXPECT_EQ(cfg["fee"], 50);
  EXPECT_EQ(live::of_type(got, "admin_result")["text"], "Ajustes del mercado guardados.");
  auto file = live::read_json(s.path("cuentas/mercado.json"));
  ASSERT_TRUE(file);
  // The file must hold the corrected fee, not the 90 that was sent; otherwise a restart would
  // bring the bad value back.
  EXPECT_EQ((*file)["cfg"]["fee"], 50);
  Record stats = live::of_type(live::admin(s.port, Record{{"cmd", "stats"}}, "admin_stats"), "admin_stats")["data"];
  // Only the start of the event is compared, since the settings themselves follow the brace.
  EXPECT_EQ(get_str(stats["events"][0], "text", "", 200).rfind("Mercado: ajustes {", 0), 0u);
  EXPECT_EQ(live::of_type(live::admin(s.port, Record{{"cmd", "card_find"}, {"q", "prueba 2"}}, "admin_cards"), "admin_cards")["list"][0]["id"],
            "10000002");
}

}  // namespace
