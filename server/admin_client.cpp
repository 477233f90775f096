#include "server/admin_client.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <cstdlib>
#include <ostream>

std::map<std::string, std::string> AdminClient::options(const std::vector<std::string>& args,
                                                        const std::string& env_key) {
  std::map<std::string, std::string> o{{"url", DEFAULT_URL}, {"cmd", "flags"}, {"who", ""},
                                       {"mins", "0"},       {"why", ""},       {"key", env_key}};
  for (size_t i = 0; i + 1 < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.size() < 2 || a.compare(0, 2, "--") != 0) continue;
    auto it = o.find(a.substr(2));
    if (it != o.end()) it->second = args[i + 1];  // the value is not skipped: "--a --b x" sets both
  }
  return o;
}

Record AdminClient::message(const std::map<std::string, std::string>& o) {
  char* end = nullptr;
  const std::string& m = o.at("mins");
  double mins = std::strtod(m.c_str(), &end);
  if (!end || *end != '\0' || mins != mins) mins = 0;
  return Record{{"t", "admin"}, {"key", o.at("key")}, {"cmd", o.at("cmd")}, {"who", o.at("who")},
                {"mins", static_cast<int64_t>(mins)}, {"why", o.at("why")}};
}

int AdminClient::run(const std::map<std::string, std::string>& opts, std::ostream& out, std::ostream& err) {
  QUrl url(QString::fromStdString(opts.at("url")), QUrl::StrictMode);
  if (!url.isValid() || (url.scheme() != "ws" && url.scheme() != "wss") || url.host().isEmpty()) {
    err << "Dirección no válida." << std::endl;
    return 2;
  }
  QWebSocket ws;
  QEventLoop loop;
  int code = -1;
  bool sent = false;
  std::string payload = dump_record(message(opts));
  QObject::connect(&ws, &QWebSocket::connected, &loop, [&] {
    if (sent) return;
    sent = true;
    ws.sendTextMessage(QString::fromStdString(payload));
  });
  QObject::connect(&ws, &QWebSocket::textMessageReceived, &loop, [&](const QString& text) {
    if (code >= 0) return;
    auto r = parse_object(text.toStdString());
    if (!r || get_str(*r, "t") != "admin_result") return;
    out << get_str(*r, "text", "", 1u << 20) << std::endl;
    code = get_bool(*r, "ok", false) ? 0 : 1;
    loop.quit();
  });
  QObject::connect(&ws, &QWebSocket::disconnected, &loop, [&] { loop.quit(); });
  // A refused or failed connection never reaches "disconnected".
  QObject::connect(&ws, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &loop, [&] {
    if (ws.state() == QAbstractSocket::UnconnectedState) loop.quit();
  });
  QTimer::singleShot(WAIT_MS, &loop, [&] { loop.quit(); });
  ws.open(url);
  loop.exec();
  ws.abort();
  if (code >= 0) return code;
  err << "Sin respuesta del servidor." << std::endl;
  return 2;
}
