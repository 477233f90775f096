/*
 * Reads the server address file under the resource root and hands its text to check_text, which
 * touches neither disk nor database and so works on any text. A read error or text that is not a
 * JSON object ends the check with one line; after that, problems add up.
 */
#include "tools/checkdata/server_config_checks.h"

#include "cards/card_db.h"
#include "engine/base/files.h"
#include "engine/base/record.h"

namespace {
constexpr const char* PATH = "data/online_server.json";
}

std::vector<std::string> ServerConfigChecks::check_text(const std::string& text) {
  auto cfg = parse_object(text);
  if (!cfg) return {std::string(PATH) + ": no es un objeto JSON"};
  std::vector<std::string> out;
  for (auto& [key, value] : cfg->items())
    if (key != "url" && key != "required")
      out.push_back(std::string(PATH) + ": clave desconocida \"" + key + "\"");
  const Record* url = find_key(*cfg, "url");
  const Record* req = find_key(*cfg, "required");
  if (!url || !url->is_string()) out.push_back(std::string(PATH) + ": \"url\" debe ser un texto");
  if (!req || !req->is_boolean())
    out.push_back(std::string(PATH) + ": \"required\" debe ser true o false");
  // Wrong types were reported above; this guard keeps the value checks from reading them as text.
  if (url && url->is_string()) {
    const std::string u = url->get<std::string>();
    // Searching back from position 0 matches only at the start. An empty address passes here and
    // fails below only when it is required.
    if (!u.empty() && u.rfind("ws://", 0) != 0 && u.rfind("wss://", 0) != 0)
      out.push_back(std::string(PATH) + ": \"url\" debe empezar por ws:// o wss://");
    if (u.empty() && req && req->is_boolean() && req->get<bool>())
      out.push_back(std::string(PATH) + ": \"required\" sin \"url\"");
  }
  return out;
}

std::vector<std::string> ServerConfigChecks::server_config(const CardDB& db) {
  std::string text;
  const std::string err = Files::read(Files::join(db.resource_root(), PATH), text);
  if (!err.empty()) return {std::string(PATH) + ": " + err};
  return check_text(text);
}
