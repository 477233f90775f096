/*
 * Starts the server program: loads the card database, turns command line and environment values
 * into OnlineServer fields, then runs the Qt event loop until a restart request or a stop signal
 * ends it. Settings are applied before start(), which takes the port separately. Signals pass
 * through an atomic flag that a timer polls, so the shutdown itself runs in the event loop.
 */
#include "server/server_entry.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>

#include "cards/card_db.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/base/sha256.h"
#include "engine/base/translation.h"
#include "server/card_db_catalog.h"
#include "server/online_server.h"
#include "server/server_referee.h"

namespace {

std::atomic<bool> g_stop{false};

// Very little is allowed inside a signal handler, so this just sets the flag and stop_watch in
// run() does the rest.
void on_signal(int) { g_stop = true; }

// A number of the whole text, or 0 when it is not one.
double number_of(const std::string& s) {
  if (s.empty()) return 0;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // The parse must reach the end of the text, so 12abc gives 0; v == v turns away NaN.
  return end && *end == '\0' && v == v ? v : 0;
}

bool has_arg(const std::vector<std::string>& args, const char* a) {
  return std::find(args.begin(), args.end(), a) != args.end();
}

}  // namespace

std::string ServerEntry::process_env(const char* name) { return Files::env(name); }

int ServerEntry::port_from(const std::vector<std::string>& args, const Env& env) {
  int port = 8910;
  for (size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--port") port = static_cast<int>(number_of(args[i + 1]));
  std::string p = env("PORT");
  // A final --port without a value leaves 8910 in place, and PORT is still ignored because
  // has_arg() sees the option.
  if (!p.empty() && !has_arg(args, "--port")) port = static_cast<int>(number_of(p));
  return port;
}

void ServerEntry::apply(OnlineServer& s, const std::vector<std::string>& args, const Env& env) {
  std::string ranking = env("RANKING_FILE");
  s.ranking_path = ranking.empty() ? Paths::user("ranking.json") : ranking;
  std::string accounts = env("ACCOUNTS_DIR");
  s.accounts_dir = accounts.empty() ? Paths::user("cuentas") : accounts;
  s.require_login = env("REQUIRE_LOGIN") == "1" || has_arg(args, "--require-login");
  std::string key = env("ADMIN_KEY");
  // The server receives the key's SHA-256 hex, not the key.
  s.admin_hash = key.empty() ? "" : Sha256::hex(key);
  std::string mb = env("MIN_BUILD");
  s.min_build = static_cast<int>(number_of(mb));
  // Tells a MIN_BUILD of 0 apart from an absent one, which also yields 0.
  s.min_build_from_env = !mb.empty();
  s.backup_dir = env("BACKUP_DIR");
  std::string every = env("BACKUP_EVERY_HOURS");
  // Hours to seconds with a floor: 6 gives 21600, while 0 or unreadable text gives 0.05 hours,
  // which is 180 seconds.
  if (!every.empty()) s.backup_every = std::max(0.05, number_of(every)) * 3600.0;
  std::string keep = env("BACKUP_KEEP");
  if (!keep.empty()) s.backup_keep = std::max(1, static_cast<int>(number_of(keep)));
  std::string dir = ranking.empty() ? Paths::user_root() : Files::dir_of(s.ranking_path);
  auto in_dir = [&dir](const char* name) { return dir.empty() ? std::string(name) : Files::join(dir, name); };
  std::string stats = env("STATS_FILE");
  s.stats_path = !stats.empty() ? stats : in_dir("estadisticas.json");
  s.settings_path = in_dir("ajustes.json");
  s.reports_path = in_dir("reportes.json");
  s.proxy_protocol = env("PROXY_PROTOCOL") == "1";
  s.ip_limits = env("IP_LIMITS") == "1";
  s.countries_file = env("COUNTRIES_FILE");
}

int ServerEntry::run(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("orvande");
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  auto db = std::make_shared<CardDB>();
  db->set_custom_enabled(false);  // the server plays the packaged cards only
  db->start();
  CardDB::install(db);
  // One line says which packaged data this server plays with, so a server started from the
  // wrong folder shows it at once.
  OnlineServer::_log(Translation::format("Recursos en %s: %d cartas cargadas",
                                         {Paths::resource_root(), std::to_string(db->count())}));
  // Without card data every deck is refused; say so rather than serve silently.
  if (!db->has_data())
    OnlineServer::_log("Sin datos de cartas en " + Paths::resource(CardDB::DATA_PATH) +
                       " (ORVANDE_RESOURCES señala la carpeta de recursos)");
  // Declared after app, so it is destroyed before the application object.
  OnlineServer server(std::make_shared<CardDbCatalog>(db));
  server.referee_factory = [] { return std::make_unique<ServerReferee>(); };
  ServerEntry::apply(server, args, &ServerEntry::process_env);
  server.attach(20);
  if (server.start(port_from(args, &ServerEntry::process_env)) != 0) return 1;
  int code = 0;
  QObject::connect(&server, &OnlineServer::restart_now, &app, [&] { app.exit(0); });
  std::signal(SIGINT, on_signal);
  std::signal(SIGTERM, on_signal);
  QTimer stop_watch;
  QObject::connect(&stop_watch, &QTimer::timeout, &app, [&] {
    if (!g_stop) return;
    server.stop();
    app.exit(0);
  });
  stop_watch.start(200);
  code = app.exec();
  // A restart request leaves the loop without calling stop() in its handler, so a server still
  // running is stopped here; after a signal, stop_watch has already called it.
  if (server.running()) server.stop();
  return code;
}
