#include "cards/card_names.h"

#include <memory>
#include <mutex>
#include <unordered_map>

#include "cards/card_db.h"
#include "engine/base/translation.h"

namespace {
std::mutex g_mutex;
bool g_read = false;
Record g_table = Record::object();
// The table's object keeps file order and is searched linearly; names are looked up for
// every card at load, so they go through a hash index.
std::unordered_map<std::string, std::string> g_index;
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
    g_index.clear();
    for (auto it = g_table.begin(); it != g_table.end(); ++it)
      if (it.value().is_string()) g_index.emplace(it.key(), it.value().get<std::string>());
  }
  return g_table;
}

std::string CardNames::localized(std::string_view stored_name) {
  if (Translation::locale().rfind("es", 0) != 0) return std::string(stored_name);
  table();
  std::lock_guard<std::mutex> lock(g_mutex);
  auto it = g_index.find(std::string(stored_name));
  return it == g_index.end() ? std::string(stored_name) : it->second;
}

void CardNames::reset() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_read = false;
  g_table = Record::object();
  g_index.clear();
}
