// Black-box tests against the real `servidor` program on a loopback port with a temporary
// data folder, and the real `admin` client against it.
#include <QTcpSocket>
#include <gtest/gtest.h>

#include "engine/base/zip_archive.h"
#include "server_test_kit.h"

using kit::LiveServer;
using kit::WsClient;

namespace {

// Drives the real server and admin programs from outside and checks what comes back over the
// socket, in the log, in exit codes and on disk. A typical test starts a LiveServer, connects
// WsClient players, sends a Record and waits with next() for a reply of one kind. The PROXY header
// and unfinished handshake cases need bytes that a WebSocket library would not send, so they write
// to a raw QTcpSocket, using handshake(), proxy() and text_frame() to build them. The card hash is
// computed on first use and then shared, because a match request carrying a different one is
// refused.
const std::string& H() {
  static std::string h = kit::fixture_hash();
  return h;
}

// A fixed key is enough here: proxied_ping() checks the 101 status line and does not verify the
// accept value computed from the key.
std::string handshake(int port) {
  return "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
         "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
         "Sec-WebSocket-Version: 13\r\n\r\n";
}

// One masked client text frame (payload under 126 bytes).
std::string text_frame(const std::string& payload) {
  // 0x81 is a final text frame. The second byte is the mask bit plus the length, so the 12-byte
  // ping payload gives 0x8C; from 126 on, the length would need extra bytes. Client frames must be
  // masked, so the four mask bytes follow and the payload is XORed with them in turn.
  std::string f;
  f += static_cast<char>(0x81);
  f += static_cast<char>(0x80 | payload.size());
  const char mask[4] = {1, 2, 3, 4};
  f.append(mask, 4);
  for (size_t i = 0; i < payload.size(); ++i) f += static_cast<char>(payload[i] ^ mask[i % 4]);
  return f;
}

// Builds a version 2 PROXY header: 12 signature bytes, version and command, address family and
// transport, then the block length with its high byte first. The signature contains a zero byte,
// so its length is given explicitly; a plain literal would stop after four bytes.
std::string proxy(unsigned char ver_cmd, unsigned char fam, const std::string& block) {
  std::string h("\x0D\x0A\x0D\x0A\x00\x0D\x0A\x51\x55\x49\x54\x0A", 12);
  h += static_cast<char>(ver_cmd);
  h += static_cast<char>(fam);
  h += static_cast<char>(block.size() >> 8);
  h += static_cast<char>(block.size() & 0xff);
  return h + block;
}

std::string v4() { return std::string("\xC0\x00\x02\x07\x0A\x00\x00\x01\x1F\x90\x22\xCE", 12); }
// 16 source bytes, 16 destination bytes and two ports of 2 bytes make 36. The port bytes hold no
// zero, so that last literal can be appended without a length.
std::string v6() {
  return std::string("\x20\x01\x0d\xb8", 4) + std::string(12, '\0') + std::string(16, '\0') + "\x1F\x90\x22\xCE";
}

// Sends the pieces (pausing between them) and reports whether a ping got its pong.
bool proxied_ping(int port, const std::vector<std::string>& pieces) {
  QTcpSocket s;
  s.connectToHost("127.0.0.1", static_cast<quint16>(port));
  if (!s.waitForConnected(3000)) return false;
  for (auto& p : pieces) {
    s.write(p.data(), static_cast<qint64>(p.size()));
    s.flush();
    // The condition is never true, so this is a plain 80 ms pause that gives the server a chance
    // to read one piece before the next is written.
    WsClient::wait([] { return false; }, 80);
  }
  std::string got;
  bool upgraded = WsClient::wait([&] {
    s.waitForReadyRead(20);
    got += s.readAll().toStdString();
    // Stopping on a lost connection too lets a refused header end the wait early. The wait then
    // succeeds without a reply, which is why the status line is checked separately below.
    return got.find("\r\n\r\n") != std::string::npos || s.state() != QAbstractSocket::ConnectedState;
  }, 3000);
  if (!upgraded || got.rfind("HTTP/1.1 101", 0) != 0) return false;
  std::string f = text_frame("{\"t\":\"ping\"}");
  s.write(f.data(), static_cast<qint64>(f.size()));
  got.clear();
  return WsClient::wait([&] {
    s.waitForReadyRead(20);
    got += s.readAll().toStdString();
    return got.find("pong") != std::string::npos;
  }, 3000);
}

}  // namespace

TEST(LiveServer, PingIgnoredFramesAndFrameLimits) {
  LiveServer srv;
  WsClient c;
  ASSERT_TRUE(c.open(srv.port));
  c.ws.sendTextMessage("[1,2,3]");
  c.ws.sendBinaryMessage("{\"t\":\"ping\"}");  // any frame kind is read as text
  EXPECT_EQ(c.next("pong"), (Record{{"t", "pong"}, {"online", 1}, {"queued", 0}}));
  c.send(Record{{"t", "ping"}, {"pad", std::string(70000, 'x')}});  // discarded, connection kept
  c.send(Record{{"t", "ping"}});
  EXPECT_FALSE(c.next("pong").empty());
  // Neither the array nor the oversized ping may have left a reply of its own behind the two
  // expected pongs.
  EXPECT_TRUE(c.got.empty());
  WsClient big;
  ASSERT_TRUE(big.open(srv.port));
  big.ws.sendTextMessage(QString(140000, 'y'));
  EXPECT_TRUE(big.wait_closed());
  // 1009 is the WebSocket close code for a message that is too big. The 70000 character ping above
  // was dropped with the connection kept, so the closing limit lies between these two sizes.
  EXPECT_EQ(big.close_code, 1009);
}

TEST(LiveServer, MatchRequestsPairingAndRooms) {
  LiveServer srv;
  WsClient a, b, h, g;
  for (WsClient* c : {&a, &b, &h, &g}) ASSERT_TRUE(c->open(srv.port));
  Record bad = kit::request("queue", 1, H());
  // The refusals up to the "cards" one go to the same client, which must still be able to queue
  // afterwards: a rejected request leaves it neither queued nor disconnected.
  bad["deck"]["main"][0] = "99999999";
  a.send(bad);
  EXPECT_EQ(a.next("error")["text"], "El mazo no es válido.");
  Record short_deck = kit::request("queue", 1, H());
  // The fixture deck has exactly 40 main cards, so removing one gives the 39 quoted in the reply.
  short_deck["deck"]["main"].erase(short_deck["deck"]["main"].begin());
  a.send(short_deck);
  EXPECT_EQ(a.next("error")["text"], "El Deck principal necesita al menos 40 cartas (tiene 39).");
  Record wrong_extra = kit::request("queue", 1, H());
  wrong_extra["deck"]["extra"] = Record::array({"10000003"});
  a.send(wrong_extra);
  EXPECT_EQ(get_str(a.next("error"), "code"), "deck");
  a.send(kit::request("queue", 1, "0000"));
  EXPECT_EQ(get_str(a.next("error"), "code"), "cards");
  a.send(kit::request("queue", 1, H()));
  EXPECT_EQ(a.next("queued")["rating"], 1000);
  b.send(kit::request("queue", 2, H()));
  Record ma = a.next("matched"), mb = b.next("matched");
  EXPECT_EQ(ma["seed"], mb["seed"]);
  // The player who was waiting gets seat 0, here and in the room below, where the host holds it.
  // Both sides receive the same seed.
  EXPECT_EQ(ma["you"], 0);
  a.send(Record{{"t", "act"}, {"d", {{"m", "x"}}}});
  // The sender's ack and the opponent's copy of the action carry the same number, counted from 1
  // within the match.
  EXPECT_EQ(a.next("ack")["n"], 1);
  EXPECT_EQ(b.next("act")["n"], 1);
  h.send(kit::request("room_create", 3, H()));
  std::string code = get_str(h.next("room"), "code");
  g.send(kit::request("room_join", 4, H(), {{"code", code}}));
  EXPECT_TRUE(g.next("matched")["friendly"].get<bool>());
  EXPECT_EQ(h.next("matched")["you"], 0);
  // A guest id is bound to its first secret across connections.
  WsClient thief;
  ASSERT_TRUE(thief.open(srv.port));
  // The id of player 1 with another secret. The first connection is still open and holds the id.
  thief.send(kit::request("queue", 1, H(), {{"secret", kit::hex_id(5, 32)}}));
  EXPECT_EQ(thief.next("error")["text"], "Ese identificador ya pertenece a otro jugador.");
}

TEST(LiveServer, ProxyHeaderVectors) {
  LiveServer srv(kit::Env{{"PROXY_PROTOCOL", "1"}});
  std::string hs = handshake(srv.port);
  EXPECT_TRUE(proxied_ping(srv.port, {proxy(0x21, 0x11, v4()) + hs}));
  EXPECT_TRUE(proxied_ping(srv.port, {proxy(0x21, 0x21, v6()) + hs}));
  EXPECT_TRUE(proxied_ping(srv.port, {proxy(0x20, 0x11, v4()) + hs}));  // LOCAL
  std::string whole = proxy(0x21, 0x11, v4());
  // The 28 header bytes are cut at 7, inside the signature, and at 19, three bytes into the
  // address block. The handshake comes as a fourth piece, so the server has to keep partial input
  // between reads.
  EXPECT_TRUE(proxied_ping(srv.port, {whole.substr(0, 7), whole.substr(7, 12), whole.substr(19), hs}));
  std::string bad_sig = whole;
  bad_sig[3] = 'X';
  EXPECT_FALSE(proxied_ping(srv.port, {bad_sig + hs}));
  std::string bad_ver = whole;
  // The high half of byte 12 is the version, so 0x11 is version 1 with an otherwise correct
  // header.
  bad_ver[12] = 0x11;
  EXPECT_FALSE(proxied_ping(srv.port, {bad_ver + hs}));
  EXPECT_FALSE(proxied_ping(srv.port, {hs}));  // no header at all
  EXPECT_TRUE(srv.wait_log("Conexión sin cabecera PROXY: cortada"));
  // A partial header is closed 5 s after acceptance.
  QTcpSocket part;
  part.connectToHost("127.0.0.1", static_cast<quint16>(srv.port));
  ASSERT_TRUE(part.waitForConnected(3000));
  part.write(whole.substr(0, 10).data(), 10);
  part.flush();
  // Two waits bracket the five seconds: still connected after 4, gone within 3 more. A server that
  // cut at once, or not at all, fails one of them.
  EXPECT_FALSE(WsClient::wait([&] { return part.state() != QAbstractSocket::ConnectedState; }, 4000));
  EXPECT_TRUE(WsClient::wait([&] {
    part.waitForReadyRead(20);
    return part.state() != QAbstractSocket::ConnectedState;
  }, 3000));
}

TEST(LiveServer, EntryExitCodesAndSettings) {
  LiveServer first;
  // A port in use ends the program with code 1 after its log line.
  LiveServer second(kit::Env{{"PORT", std::to_string(first.port)}}, {}, false);
  // Wait for the exit before reading the rest of the output, since the log line may not have been
  // collected while the process was running.
  ASSERT_TRUE(second.proc.waitForFinished(8000));
  EXPECT_EQ(second.proc.exitCode(), 1);
  second.out += second.proc.readAll().toStdString();
  EXPECT_NE(second.out.find("No se pudo abrir el puerto " + std::to_string(first.port)), std::string::npos);
  // --port wins over PORT.
  int p = kit::free_port();
  LiveServer third({}, {"--port", QString::number(p)});
  EXPECT_NE(third.out.find("puerto " + std::to_string(p)), std::string::npos);
  // The settings file was written at the first start; MIN_BUILD then changes nothing.
  EXPECT_TRUE(Files::exists(first.path("ajustes.json")));
}

TEST(LiveServer, MinBuildInTheSettingsFileWinsAndIsLogged) {
  // Declared before the server so that it is destroyed after it; the folder must outlive the
  // process that writes there.
  QTemporaryDir dir;
  std::string rank = dir.path().toStdString() + "/sub/ranking.json";
  Files::make_dirs(dir.path().toStdString() + "/sub");
  // Written before the start, next to the ranking file, because the server looks for its settings
  // in that folder.
  AtomicFile::write(dir.path().toStdString() + "/sub/ajustes.json", R"({"min_build": 200, "ip_salt": "abc"})");
  LiveServer srv(kit::Env{{"RANKING_FILE", rank}, {"MIN_BUILD", "50"}});
  EXPECT_TRUE(srv.wait_log("MIN_BUILD=50 no se aplica"));
  WsClient c;
  ASSERT_TRUE(c.open(srv.port));
  // Build 150 lies between the 50 of the environment and the 200 of the file, so a refusal shows
  // which of the two limits is in force.
  c.send(kit::request("queue", 1, H(), {{"build", 150}}));
  EXPECT_EQ(get_str(c.next("error"), "code"), "old_build");
}

TEST(LiveServer, AdminClientOutputAndExitCodes) {
  LiveServer srv;
  QString url = QString("ws://127.0.0.1:%1").arg(srv.port);
  std::string out, err;
  // Exit codes checked here: 0 when the command succeeds, 1 when the server answers with a
  // refusal, 2 when the address is bad or nobody answers. Messages for code 2 go to the error
  // output, the others to standard output.
  EXPECT_EQ(kit::run_admin({"--url", url}, out, err), 0);
  EXPECT_EQ(out, "Nadie con avisos ni sospechas.\n");
  EXPECT_EQ(kit::run_admin({"--url", url}, out, err, "otra"), 1);
  EXPECT_EQ(out, "Clave de administrador incorrecta.\n");
  EXPECT_EQ(kit::run_admin({"--url", "no es una url"}, out, err), 2);
  EXPECT_EQ(err, "Dirección no válida.\n");
  EXPECT_EQ(kit::run_admin({"--url", QString("ws://127.0.0.1:%1").arg(kit::free_port())}, out, err), 2);
  EXPECT_EQ(err, "Sin respuesta del servidor.\n");
  // A value that is not a number clears the minimum build instead of being refused.
  EXPECT_EQ(kit::run_admin({"--url", url, "--cmd", "set_min_build", "--who", "x"}, out, err), 0);
  EXPECT_EQ(out, "Sin versión mínima: puede jugar cualquier versión.\n");
  EXPECT_EQ(kit::run_admin({"--url", url, "--cmd", "info", "--who", "nadie"}, out, err), 1);
  EXPECT_EQ(out, "No encuentro a ese jugador (o hay varios con ese inicio).\n");
  // A suspension reaches the connected player, who is dropped shortly after.
  WsClient p;
  ASSERT_TRUE(p.open(srv.port));
  p.send(kit::request("room_create", 9, H()));
  ASSERT_FALSE(p.next("room").empty());
  EXPECT_EQ(kit::run_admin({"--url", url, "--cmd", "ban", "--who", QString::fromStdString(kit::hex_id(9)),
                            "--mins", "0", "--why", "trampas"}, out, err), 0);
  // Compares the beginning of the text alone. The two spaces after "cuenta" surround an empty
  // account name, as player 9 is a guest, and the pid is shortened to eight characters.
  EXPECT_EQ(out.rfind("Suspendido.\nJugador 9 · cuenta  · pid 00000000", 0), 0u);
  EXPECT_EQ(p.next("error")["code"], "banned");
  EXPECT_TRUE(p.wait_closed());
  // The player is disconnected by now; the id is still found, so lifting a ban does not need a
  // live connection.
  EXPECT_EQ(kit::run_admin({"--url", url, "--cmd", "unban", "--who", QString::fromStdString(kit::hex_id(9))}, out, err), 0);
  EXPECT_EQ(out, "Readmitido.\n");
  EXPECT_EQ(kit::run_admin({"--url", url, "--cmd", "nada", "--who", QString::fromStdString(kit::hex_id(9))}, out, err), 1);
  EXPECT_EQ(out, "Orden desconocida.\n");
}

// Every command can be given its fields from the command line, and an answer of any kind
// counts: data records print as JSON lines with exit 0. The usage never contacts a server.
TEST(LiveServer, AdminClientSendsEveryCommandsFieldsAndTakesDataAnswers) {
  // A listener that accepts and never answers: the usage must come back without it.
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  std::string out, err;
  EXPECT_EQ(kit::run_admin({"--url", QString("ws://127.0.0.1:%1").arg(silent.serverPort()), "--help"}, out, err), 0);
  EXPECT_EQ(out.rfind("Uso: admin", 0), 0u) << out;
  EXPECT_NE(out.find("--title"), std::string::npos);

  LiveServer srv;
  QString url = QString("ws://127.0.0.1:%1").arg(srv.port);
  WsClient p;
  ASSERT_TRUE(p.open(srv.port));
  EXPECT_EQ(kit::run_admin({"--url", url, "--cmd", "announce", "--text", "Mantenimiento a las 20:00"}, out, err), 0)
      << err;
  // One player is connected, yet the count is 2: the admin client's own connection is included.
  EXPECT_EQ(out, "Aviso enviado a 2 jugadores conectados.\n");
  EXPECT_EQ(p.next("notice")["text"], "Mantenimiento a las 20:00");
  EXPECT_EQ(kit::run_admin({"--url", url, "--cmd", "announce"}, out, err), 1);
  EXPECT_EQ(out, "Escribe el mensaje.\n");

  // A data answer alone: one JSON line each, done.
  for (const char* cmd : {"stats", "market", "badges"}) {
    // --days goes to commands that may have no use for it, and they still succeed.
    EXPECT_EQ(kit::run_admin({"--url", url, "--cmd", cmd, "--days", "2"}, out, err), 0) << cmd << ": " << err;
    std::optional<Record> line = parse_record(out.substr(0, out.find('\n')));
    ASSERT_TRUE(line && line->is_object()) << cmd << ": " << out;
    EXPECT_EQ(get_str(*line, "t").rfind("admin_", 0), 0u) << out;
    EXPECT_EQ(err, "") << cmd;
  }
  // Reads the output left by the last pass of the loop, so "badges" has to stay last in that list.
  EXPECT_EQ(parse_record(out.substr(0, out.find('\n'))).value_or(Record())["t"], "admin_badges");
  EXPECT_EQ(kit::run_admin({"--url", url, "--cmd", "stats", "--days", "2"}, out, err), 0);
  // Two days requested, two history entries returned, even on a server that has just started.
  EXPECT_EQ((*parse_record(out.substr(0, out.find('\n'))))["data"]["history"].size(), 2u);
  // Data followed by a result: both print, the result decides.
  EXPECT_EQ(kit::run_admin({"--url", url, "--cmd", "set_market", "--per", "30"}, out, err), 0) << err;
  EXPECT_NE(out.find("\"per\":30"), std::string::npos) << out;
  EXPECT_NE(out.find("Ajustes del mercado guardados.\n"), std::string::npos) << out;
  // A gift with its title, cards and DP reaches an account's mailbox.
  WsClient acct;
  ASSERT_TRUE(acct.open(srv.port));
  acct.send(Record{{"t", "register"}, {"user", "dora"}, {"pass", "secreto1"}});
  ASSERT_FALSE(acct.next("account", 10000).empty());
  EXPECT_EQ(kit::run_admin({"--url", url, "--cmd", "mail_send", "--who", "dora", "--title", "Regalo", "--body",
                            "Para ti", "--dp", "250", "--cards", "10000001:2"}, out, err), 0) << out << err;
  EXPECT_EQ(out, "Enviado a 1 jugador(es).\n");
  acct.send(Record{{"t", "mail_list"}});
  Record box = acct.next("mail", 10000);
  ASSERT_EQ(box["list"].size(), 1u) << box.dump();
  EXPECT_EQ(box["list"][0]["title"], "Regalo");
  EXPECT_EQ(box["list"][0]["dp"], 250);
  EXPECT_EQ(box["list"][0]["cards"], (Record{{"10000001", 2}}));
  // An unreadable number ends with code 2, not the 1 of a server refusal, and the message names
  // the option at fault.
  EXPECT_EQ(kit::run_admin({"--url", url, "--cmd", "mail_send", "--who", "dora", "--dp", "lots"}, out, err), 2);
  EXPECT_NE(err.find("--dp"), std::string::npos);
}

// A backup download is received whole and saved in the given folder.
TEST(LiveServer, AdminClientSavesTheBackupDownload) {
  QTemporaryDir backups, saved;
  LiveServer srv(kit::Env{{"BACKUP_DIR", backups.path().toStdString()}});
  std::string out, err;
  ASSERT_EQ(kit::run_admin({"--url", QString("ws://127.0.0.1:%1").arg(srv.port), "--cmd", "backup_get", "--out",
                            saved.path()}, out, err), 0) << out << err;
  EXPECT_EQ(out.rfind("Preparando la descarga (", 0), 0u) << out;
  const size_t at = out.find("Guardado en ");
  ASSERT_NE(at, std::string::npos) << out;
  // "Guardado en " is 12 characters long, so the path starts right after it and runs to the end of
  // that line.
  std::string path = out.substr(at + 12);
  path = path.substr(0, path.find('\n'));
  EXPECT_EQ(Files::dir_of(path), saved.path().toStdString());
  std::string bytes;
  // Files::read and ZipArchive::read return an error text, and an empty one means success.
  ASSERT_EQ(Files::read(path, bytes), "");
  std::vector<ZipArchive::Entry> entries;
  ASSERT_EQ(ZipArchive::read(bytes, entries), "");
  bool settings = false;
  for (const auto& e : entries) settings |= e.name == "ajustes.json";
  EXPECT_TRUE(settings);
}

TEST(LiveServer, WithoutAdminKeyEveryCommandIsRefused) {
  LiveServer srv(kit::Env{{"ADMIN_KEY", ""}});
  std::string out, err;
  // With an empty ADMIN_KEY a given key is refused with the same text as a wrong one, so the reply
  // does not tell that administration is off.
  EXPECT_EQ(kit::run_admin({"--url", QString("ws://127.0.0.1:%1").arg(srv.port)}, out, err, "clave"), 1);
  EXPECT_EQ(out, "Clave de administrador incorrecta.\n");
}

TEST(LiveServer, SixthWrongKeyDropsTheConnection) {
  LiveServer srv;
  WsClient c;
  ASSERT_TRUE(c.open(srv.port));
  for (int i = 0; i < 6; ++i) {
    c.send(Record{{"t", "admin"}, {"key", "mal"}, {"cmd", "flags"}});
    // The sixth wrong key still gets its answer; the connection closes after that reply, not in
    // place of it.
    EXPECT_EQ(c.next("admin_result")["text"], "Clave de administrador incorrecta.");
  }
  EXPECT_TRUE(c.wait_closed());
}

TEST(LiveServer, RestartEndsWithCodeZeroAndKeepsTheRanking) {
  LiveServer srv;
  WsClient c;
  ASSERT_TRUE(c.open(srv.port));
  c.send(kit::request("room_create", 3, H()));
  ASSERT_FALSE(c.next("room").empty());
  std::string out, err;
  EXPECT_EQ(kit::run_admin({"--url", QString("ws://127.0.0.1:%1").arg(srv.port), "--cmd", "restart"}, out, err), 0);
  EXPECT_EQ(out, "Reiniciando… el panel volverá a conectar solo en unos segundos.\n");
  EXPECT_EQ(c.next("notice")["text"], "El servidor se reinicia en unos segundos. Vuelve a entrar en un minuto.");
  ASSERT_TRUE(srv.proc.waitForFinished(8000));
  // Checked before the code, because an exit code means something only when the process ended
  // normally and did not crash.
  EXPECT_EQ(srv.proc.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(srv.proc.exitCode(), 0);
  std::string text;
  Files::read(srv.path("ranking.json"), text);
  // Creating a room was enough to put player 3 in the ranking, and the restart must write that
  // entry to disk before the process ends.
  EXPECT_NE(text.find(kit::hex_id(3)), std::string::npos);
}

TEST(LiveServer, UnfinishedHandshakeIsDroppedAfterTenSeconds) {
  LiveServer srv;
  QTcpSocket s;
  s.connectToHost("127.0.0.1", static_cast<quint16>(srv.port));
  ASSERT_TRUE(s.waitForConnected(3000));
  s.write("GET / HTTP/1.1\r\n");  // never finished
  s.flush();
  QElapsedTimer t;
  t.start();
  ASSERT_TRUE(WsClient::wait([&] {
    s.waitForReadyRead(20);
    s.readAll();
    return s.state() != QAbstractSocket::ConnectedState;
  }, 14000));
  // The clock starts after the connection was made, so a drop at ten seconds may measure slightly
  // less; 9000 ms leaves room for that.
  EXPECT_GE(t.elapsed(), 9000);
  WsClient c;  // the server still answers
  ASSERT_TRUE(c.open(srv.port));
  c.send(Record{{"t", "ping"}});
  // The dropped socket never became a player, so the new client is the only one counted.
  EXPECT_EQ(c.next("pong")["online"], 1);
}
