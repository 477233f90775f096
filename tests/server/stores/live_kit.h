#pragma once
// Helpers of the black-box store tests: sign-in and upload shortcuts over kit::WsClient, a
// PROXY-speaking forwarder standing in for a load balancer, and readers of the store files
// that a running (or killed) server leaves behind.
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <string>
#include <vector>

#include "server/profile_check.h"
#include "tests/server/server_test_kit.h"

namespace live {

/// Sends a message and waits for the first answer of a type; {} and a failure on time-out.
inline Record ask(kit::WsClient& c, const Record& msg, const std::string& type, int ms = kit::LONG_WAIT_MS) {
  c.send(msg);
  Record r = c.next(type, ms);
  if (r.empty()) ADD_FAILURE() << "no " << type << " answer to " << dump_record(msg);
  return r;
}

/// Registers (or, with login, signs in) on an open connection; the "account" answer.
inline Record sign_in(kit::WsClient& c, const std::string& user, const std::string& pass = "secreto1",
                      bool login = false) {
  return ask(c, Record{{"t", login ? "login" : "register"}, {"user", user}, {"pass", pass}}, "account");
}

/// Uploads a profile in parts of part_size characters; the "saved" answer.
inline Record upload(kit::WsClient& c, const std::string& blob, int64_t base, size_t part_size = 40000) {
  size_t n = std::max<size_t>(1, (blob.size() + part_size - 1) / part_size);
  for (size_t i = 0; i + 1 < n; ++i)
    c.send(Record{{"t", "save_part"}, {"i", i}, {"n", n}, {"base", base}, {"data", blob.substr(i * part_size, part_size)}});
  return ask(c, Record{{"t", "save_part"}, {"i", n - 1}, {"n", n}, {"base", base},
                       {"data", blob.substr((n - 1) * part_size)}}, "saved");
}

/// Downloads the cloud copy: {"data", "rev", "parts"}.
inline Record download(kit::WsClient& c) {
  c.send(Record{{"t", "load"}});
  std::string data;
  Record first = c.next("profile_part", kit::LONG_WAIT_MS);
  if (first.empty()) ADD_FAILURE() << "no profile_part answer to load";
  int64_t n = get_int(first, "n", 0, 0, 100), rev = get_int(first, "rev", 0, 0, INT64_MAX);
  data += get_str(first, "data", "", 1 << 20);
  for (int64_t i = 1; i < n; ++i) data += get_str(c.next("profile_part", kit::LONG_WAIT_MS), "data", "", 1 << 20);
  return Record{{"data", data}, {"rev", rev}, {"parts", n}};
}

/// An administrator command over its own connection; every answer up to the first of type
/// until. A connection or an answer that does not come within the (generous) wait fails the
/// test here, so a command that never applied is not mistaken for one that did.
inline std::vector<Record> admin(int port, Record cmd, const std::string& until = "admin_result") {
  kit::WsClient a;
  std::vector<Record> out;
  if (!a.open(port, kit::LONG_WAIT_MS)) {
    ADD_FAILURE() << "admin: no connection to port " << port;
    return out;
  }
  cmd["t"] = "admin";
  if (!cmd.contains("key")) cmd["key"] = "clave";
  a.send(cmd);
  const bool answered = kit::WsClient::wait([&] {
    for (const auto& r : a.got)
      if (get_str(r, "t") == until) return true;
    return false;
  }, kit::LONG_WAIT_MS);
  if (!answered) ADD_FAILURE() << "admin: no " << until << " for " << dump_record(cmd);
  return a.got;
}

/// The first answer of a type among an admin reply ({} when none).
inline Record of_type(const std::vector<Record>& got, const std::string& type) {
  for (const auto& r : got)
    if (get_str(r, "t") == type) return r;
  return Record::object();
}

/// A stand-in load balancer: accepts on a loopback port, connects to the server and sends a
/// PROXY v2 header naming `source` (IPv4 dotted or 8 IPv6 groups) before piping the bytes.
class ProxyForwarder {
 public:
  int port = 0;
  std::string source = "10.0.0.1";
  explicit ProxyForwarder(int server_port) : _server_port(server_port) {
    kit::app();
    _listen.listen(QHostAddress::LocalHost, 0);
    port = _listen.serverPort();
    QObject::connect(&_listen, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* in = _listen.nextPendingConnection()) pipe(in);
    });
  }

 private:
  static std::string header(const std::string& source) {
    std::string h("\r\n\r\n\0\r\nQUIT\n", 12);
    std::string block;
    bool v6 = source.find(':') != std::string::npos;
    if (v6) {
      size_t start = 0;
      for (int g = 0; g < 8; ++g) {
        size_t end = source.find(':', start);
        unsigned v = std::stoul(source.substr(start, end - start), nullptr, 16);
        block += static_cast<char>(v >> 8);
        block += static_cast<char>(v & 255);
        start = end + 1;
      }
      block += std::string(16, '\0') + std::string(4, '\0');
    } else {
      size_t start = 0;
      for (int g = 0; g < 4; ++g) {
        size_t end = source.find('.', start);
        block += static_cast<char>(std::stoi(source.substr(start, end - start)));
        start = end + 1;
      }
      block += std::string(4, '\0') + std::string(4, '\0');
    }
    h += static_cast<char>(0x21);
    h += static_cast<char>(v6 ? 0x21 : 0x11);
    h += static_cast<char>(block.size() >> 8);
    h += static_cast<char>(block.size() & 255);
    return h + block;
  }
  void pipe(QTcpSocket* in) {
    auto* out = new QTcpSocket(in);
    std::string h = header(source);
    QObject::connect(in, &QTcpSocket::readyRead, [in, out] { out->write(in->readAll()); });
    QObject::connect(out, &QTcpSocket::readyRead, [in, out] { in->write(out->readAll()); });
    QObject::connect(out, &QTcpSocket::disconnected, [in] { in->disconnectFromHost(); });
    QObject::connect(in, &QTcpSocket::disconnected, [in, out] {
      out->disconnectFromHost();
      in->deleteLater();
    });
    out->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(_server_port));
    out->write(h.data(), static_cast<qint64>(h.size()));  // buffered until connected, ahead of the client's bytes
  }
  QTcpServer _listen;
  int _server_port;
};

/// The JSON object of a file, or nullopt when it is missing or does not parse.
inline std::optional<Record> read_json(const std::string& path) {
  std::string text;
  if (!Files::read(path, text).empty()) return std::nullopt;
  return parse_record(text);
}

}  // namespace live
