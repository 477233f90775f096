/*
 * Sends one administration command over a web socket and turns the answer into printed text and an
 * exit code. options reads the arguments into a map, message converts that map into a typed
 * record, and run sends it and waits in a local event loop. Session judges each incoming record
 * and says when the answer is complete, while the timers in run handle silence. They meet in three
 * fields of Session: code stays at -1 until a result is known, and data_seen and downloading
 * choose which timer applies.
 */
#include "server/admin_client.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <cstdlib>
#include <ostream>

#include "engine/base/atomic_file.h"
#include "engine/base/base64.h"
#include "engine/base/files.h"

namespace {

constexpr const char* BACKUP_CMD = "backup_get";
constexpr size_t MAX_DOWNLOAD_PARTS = 1000;  // 24,000 characters each: well above the server's 12 MiB

// The name arrives from the server and is joined to the output folder. Without separators it
// cannot point into another folder, and the ban on a leading dot rules out ".." and hidden files.
bool is_safe_name(const std::string& name) {
  if (name.empty() || name[0] == '.') return false;
  for (char ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_' && ch != '-' && ch != '.') return false;
  return true;
}

std::optional<int64_t> whole_number(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  // Text left over after the number, NaN and infinities are refused. The bound of 9e15 is below
  // 2^53, where a double still holds every integer exactly, so the cast is well defined. "1e3"
  // gives 1000, and a fraction is cut: "2.9" gives 2.
  if (!end || *end != '\0' || v != v || v > 9e15 || v < -9e15) return std::nullopt;
  return static_cast<int64_t>(v);
}

// The match is exact, so "TRUE" gives no value and message reports it.
std::optional<bool> flag_of(const std::string& text) {
  for (const char* yes : {"1", "true", "si", "sí", "yes"})
    if (text == yes) return true;
  for (const char* no : {"0", "false", "no"})
    if (text == no) return false;
  return std::nullopt;
}

// One run: the connection's answers until the command is answered.
struct Session {
  Session(std::ostream& o, std::ostream& e, std::string command, std::string folder)
      : out(o), err(e), cmd(std::move(command)), out_dir(std::move(folder)) {}
  std::ostream& out;
  std::ostream& err;
  std::string cmd, out_dir;
  int code = -1;            // set once the answer is complete
  bool data_seen = false;   // a data record arrived; the answer ends after a quiet moment
  bool downloading = false; // an accepted backup download: its parts are awaited
  std::vector<std::string> parts;
  std::string file_name;

  // Handles one message; true when the run is over.
  bool take(const Record& r) {
    const std::string t = get_str(r, "t");
    // During a download only file parts count; other records are ignored and do not end the run.
    if (downloading) return t == "admin_file" && take_part(r);
    if (t == "admin_result") {
      out << get_str(r, "text", "", 1u << 20) << std::endl;
      code = get_bool(r, "ok", false) ? 0 : 1;
      // An accepted backup_get sets code to 0 but is not finished yet. downloading keeps the run
      // open until save or fail clears it.
      downloading = code == 0 && cmd == BACKUP_CMD;
      return !downloading;
    }
    if (t == "error") {
      out << get_str(r, "text", get_str(r, "code"), 1u << 20) << std::endl;
      code = 1;
      return true;
    }
    // rfind with position 0 tests only for the prefix. A file part outside a download is ignored,
    // and what remains is printed as one data line.
    if (t.rfind("admin_", 0) != 0 || t == "admin_file") return false;
    out << dump_record(r) << std::endl;
    data_seen = true;
    return false;
  }
  bool take_part(const Record& r) {
    const auto total = static_cast<size_t>(get_int(r, "total", 0, 0, MAX_DOWNLOAD_PARTS));
    // A record without a part number gives -1, which becomes a huge value as size_t and matches no
    // position.
    const auto part = static_cast<size_t>(get_int(r, "part", -1, -1, MAX_DOWNLOAD_PARTS));
    // Parts must come in order from 0, without gaps or repeats: after parts 0 and 1, only 2 is
    // accepted.
    if (total == 0 || part != parts.size()) return fail("La descarga llegó incompleta.");
    parts.push_back(get_str(r, "data", "", 1u << 20));
    file_name = get_str(r, "name", "", 200);
    return parts.size() == total ? save() : false;
  }
  bool save() {
    std::string text;
    // The text is joined before decoding, so a part may end in the middle of a Base64 group of
    // four characters.
    for (const std::string& p : parts) text += p;
    std::optional<std::string> bytes = Base64::decode(text);
    if (!bytes) return fail("La descarga llegó dañada.");
    const std::string name = is_safe_name(file_name) ? file_name : "copia.zip";
    const std::string path = Files::join(out_dir, name);
    std::string why = AtomicFile::write(path, *bytes);
    if (!why.empty()) return fail("No se pudo guardar " + path + ": " + why);
    out << "Guardado en " << path << std::endl;
    downloading = false;
    code = 0;
    return true;
  }
  // Returns true so that take_part and save can return it directly as the end of the run. Clearing
  // downloading keeps run from adding its own message about an unfinished download.
  bool fail(const std::string& text) {
    err << text << std::endl;
    downloading = false;
    code = 2;
    return true;
  }
};

}  // namespace

// Both options and message read this table: the first to recognise a name, the second to convert
// its value. Table order also decides which bad value is reported when there are several.
const std::vector<AdminClient::Field>& AdminClient::FIELDS() {
  static const std::vector<Field> fields{
      {"text", Kind::TEXT}, {"title", Kind::TEXT}, {"body", Kind::TEXT}, {"q", Kind::TEXT},
      {"b", Kind::TEXT},    {"bc", Kind::TEXT},    {"nc", Kind::TEXT},   {"cards", Kind::CARDS},
      {"dp", Kind::INT},    {"n", Kind::INT},      {"id", Kind::INT},    {"days", Kind::INT},
      {"fee", Kind::INT},   {"min", Kind::INT},    {"max", Kind::INT},   {"per", Kind::INT},
      {"total", Kind::INT}, {"force", Kind::FLAG}};
  return fields;
}

bool AdminClient::wants_help(const std::vector<std::string>& args) {
  for (const std::string& a : args)
    if (a == "--help" || a == "-h") return true;
  return false;
}

std::string AdminClient::usage() {
  return "Uso: admin --cmd ORDEN [--url ws://host:puerto] [opciones]\n"
         "Envía una orden de administración al servidor y muestra su respuesta.\n"
         "La clave va en la variable ADMIN_KEY (--key CLAVE también vale, pero se ve en la lista de procesos).\n"
         "\n"
         "Opciones (cada una seguida de su valor):\n"
         "  --url      dirección del servidor (por defecto ws://127.0.0.1:8910)\n"
         "  --cmd      orden (por defecto flags)\n"
         "  --who      jugador: usuario, nombre o inicio del id; \"*\" en mail_send es a todos\n"
         "  --mins     minutos de la suspensión (ban; 0 = sin fin)\n"
         "  --why      motivo de la suspensión\n"
         "  --text     texto del aviso (announce)\n"
         "  --title    título del mensaje (mail_send)\n"
         "  --body     cuerpo del mensaje (mail_send)\n"
         "  --cards    cartas del mensaje: id[:copias],… o un objeto JSON {\"id\": copias}\n"
         "  --dp       DP del mensaje (mail_send)\n"
         "  --q        búsqueda (search, card_find)\n"
         "  --n        número (set_min_build, set_ip_limit)\n"
         "  --id       oferta o reporte (market_remove, report_done)\n"
         "  --days     días de estadísticas (stats, report_done), o de vida de las ofertas (set_market)\n"
         "  --fee --min --max --per --total\n"
         "             ajustes del mercado (set_market); los que no se den no cambian\n"
         "  --force    1 para reiniciar aunque haya duelos en curso (restart)\n"
         "  --b --bc --nc\n"
         "             insignia: texto, su color y el del nombre en hexadecimal (badge)\n"
         "  --out      carpeta donde se guarda la copia de backup_get (por defecto la actual)\n"
         "\n"
         "Órdenes: flags stats search badges announce set_min_build restart backup_get\n"
         "  report_done backup set_ip_limit market set_market market_remove card_find\n"
         "  mail_send info player badge ban unban\n"
         "\n"
         "Salida: 0 hecho (el texto de la respuesta, o cada dato como una línea JSON),\n"
         "1 rechazado, 2 dirección no válida o sin respuesta en 15 s.\n";
}

std::map<std::string, std::string> AdminClient::options(const std::vector<std::string>& args,
                                                        const std::string& env_key) {
  // These names always have a value, and message relies on that by reading them with at(). The
  // names in FIELDS get no default, so an option that was not given is not sent at all.
  std::map<std::string, std::string> o{{"url", DEFAULT_URL}, {"cmd", "flags"}, {"who", ""},
                                       {"mins", "0"},       {"why", ""},       {"key", env_key},
                                       {"out", "."}};
  auto known = [&](const std::string& name) {
    if (o.count(name)) return true;
    for (const Field& f : FIELDS())
      if (name == f.name) return true;
    return false;
  };
  // The loop stops one short because each option needs a value after it; an option at the very end
  // is ignored. If one is repeated, the last value wins.
  for (size_t i = 0; i + 1 < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.size() < 2 || a.compare(0, 2, "--") != 0) continue;
    // The value is not skipped: "--a --b x" sets both.
    if (known(a.substr(2))) o[a.substr(2)] = args[i + 1];
  }
  return o;
}

// Accepts a JSON object or a comma list. "5:2,5,9" becomes {"5": 3, "9": 1}: an id without a colon
// counts as one copy, and repeats add up.
std::optional<Record> AdminClient::cards_of(const std::string& text) {
  Record out = Record::object();
  std::optional<Record> json = parse_record(text);
  if (json && json->is_object()) {
    for (auto it = json->begin(); it != json->end(); ++it) {
      if (!it->is_number_integer()) return std::nullopt;
      out[it.key()] = *it;
    }
    return out;
  }
  // Valid JSON of another kind, such as an array or a quoted string, is refused instead of being
  // split as a list.
  if (json && !json->is_number()) return std::nullopt;  // a bare id reads as a number
  size_t start = 0;
  // The test is <= so that a trailing comma is noticed: "5," leaves start at 2, equal to the size,
  // and the empty item found there refuses the text. With < it would pass unseen.
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    std::string item = text.substr(start, end - start);
    size_t colon = item.find(':');
    std::string id = item.substr(0, colon);
    std::optional<int64_t> n = colon == std::string::npos ? std::optional<int64_t>(1)
                                                          : whole_number(item.substr(colon + 1));
    if (id.empty() || !n) return std::nullopt;
    out[id] = get_int(out, id, 0, 0, INT32_MAX) + *n;
    start = end + 1;
  }
  return out;
}

Record AdminClient::message(const std::map<std::string, std::string>& o, std::string* err) {
  std::optional<int64_t> mins = whole_number(o.at("mins"));
  Record m{{"t", "admin"}, {"key", o.at("key")}, {"cmd", o.at("cmd")}, {"who", o.at("who")},
           {"mins", mins.value_or(0)}, {"why", o.at("why")}};
  // Only the first bad value is written to err, and a bad value is left out of the record. The err
  // pointer may be null for a caller that does not need the reason.
  for (const Field& f : FIELDS()) {
    auto it = o.find(f.name);
    if (it == o.end()) continue;
    const std::string& v = it->second;
    std::optional<Record> value;
    switch (f.kind) {
      case Kind::TEXT: value = Record(v); break;
      case Kind::INT:
        if (auto n = whole_number(v)) value = Record(*n);
        break;
      case Kind::FLAG:
        if (auto b = flag_of(v)) value = Record(*b);
        break;
      case Kind::CARDS: value = cards_of(v); break;
    }
    if (!value) {
      if (err && err->empty()) *err = "Valor no válido para --" + std::string(f.name) + ": " + v;
      continue;
    }
    m[f.name] = *value;
  }
  return m;
}

// Needs a QCoreApplication to exist already, as the socket and the event loop depend on it. A bad
// option or address returns 2 before any connection is opened.
int AdminClient::run(const std::map<std::string, std::string>& opts, std::ostream& out, std::ostream& err) {
  std::string bad;
  Record msg = message(opts, &bad);
  if (!bad.empty()) {
    err << bad << std::endl;
    return 2;
  }
  QUrl url(QString::fromStdString(opts.at("url")), QUrl::StrictMode);
  if (!url.isValid() || (url.scheme() != "ws" && url.scheme() != "wss") || url.host().isEmpty()) {
    err << "Dirección no válida." << std::endl;
    return 2;
  }
  Session session(out, err, opts.at("cmd"), opts.count("out") ? opts.at("out") : ".");
  QWebSocket ws;
  // The loop is the context of every connection below and is declared after the socket, so it is
  // destroyed first. Its connections go with it, and the socket's own destruction cannot call
  // lambdas whose variables are gone.
  QEventLoop loop;
  bool sent = false, over = false;
  auto finish = [&] {
    over = true;
    loop.quit();
  };
  const std::string payload = dump_record(msg);
  // Data answers carry no end mark, so each further record restarts this timer and the answer ends
  // after SETTLE_MS of quiet.
  QTimer settle;  // a data answer ends once its command has said everything
  settle.setSingleShot(true);
  QObject::connect(&settle, &QTimer::timeout, &loop, [&] {
    if (session.code < 0) session.code = 0;
    finish();
  });
  QTimer limit;  // no answer at all, or a download that stopped coming
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, finish);
  QObject::connect(&ws, &QWebSocket::connected, &loop, [&] {
    if (sent) return;
    sent = true;
    ws.sendTextMessage(QString::fromStdString(payload));
  });
  QObject::connect(&ws, &QWebSocket::textMessageReceived, &loop, [&](const QString& text) {
    // Messages that arrive after the run has ended must not change the result or print more.
    if (over) return;
    auto r = parse_object(text.toStdString());
    if (!r) return;
    if (session.take(*r)) return finish();
    // Each record during a download starts the full wait again, so the limit applies to the gap
    // between parts and not to the whole transfer.
    if (session.downloading) limit.start(WAIT_MS);
    else if (session.data_seen) settle.start(SETTLE_MS);
  });
  QObject::connect(&ws, &QWebSocket::disconnected, &loop, [&] {
    finish();
  });
  // A refused or failed connection never reaches "disconnected".
  QObject::connect(&ws, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &loop, [&] {
    // An error on a socket that is still connected does not end the run; the answer may yet
    // arrive.
    if (ws.state() == QAbstractSocket::UnconnectedState) finish();
  });
  // Started before the socket opens, so the time spent connecting counts towards the limit too.
  limit.start(WAIT_MS);
  ws.open(url);
  loop.exec();
  ws.abort();
  // Here code may already be 0 from the accepted command, so this test has to come before code is
  // returned; otherwise an interrupted download would look like a success.
  if (session.downloading && session.code <= 0) {
    err << "La descarga no terminó." << std::endl;
    return 2;
  }
  // The connection can close, or the limit run out, before the quiet period ends. Data already
  // printed still counts as an answer.
  if (session.code < 0 && session.data_seen) session.code = 0;
  if (session.code >= 0) return session.code;
  err << "Sin respuesta del servidor." << std::endl;
  return 2;
}
