#include "cards/card_names.h"

#include <memory>
#include <mutex>

#include "cards/card_db.h"
#include "engine/base/translation.h"

namespace {
std::mutex g_mutex;
bool g_read = false;
Record g_table = Record::object();
}  // namespace

const Record& CardNames::table() {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (!g_read) {
    g_read = true;
    std::shared_ptr<CardDB> db = CardDB::installed();
    // Without an installed database read from the default roots, never building one here:
    // the database itself asks for names while it loads.
    std::optional<Record> r = db ? db->read_json(PATH) : CardDB().read_json(PATH);
    g_table = (r && r->is_object()) ? std::move(*r) : Record::object();
  }
  return g_table;
}

std::string CardNames::localized(std::string_view stored_name) {
  if (Translation::locale().rfind("es", 0) != 0) return std::string(stored_name);
  const Record& t = table();
  auto it = t.find(stored_name);
  if (it != t.end() && it->is_string()) return it->get<std::string>();
  return std::string(stored_name);
}

void CardNames::reset() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_read = false;
  g_table = Record::object();
}
