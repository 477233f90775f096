/*
 * Answers questions about cards through a set of replaceable callbacks, so the stores can work
 * from the server's catalogue or from a plain table. table() builds the callbacks from two maps,
 * and the other methods are written on top of them. Most of these methods check that a callback is
 * set before using it, so a default-made StoreCards knows no cards and returns ids unchanged.
 */
#include "server/store_cards.h"

#include <memory>

#include "engine/base/utf8.h"

StoreCards StoreCards::table(const std::map<std::string, std::pair<std::string, std::string>>& cards,
                             const std::map<std::string, std::string>& migrations) {
  // The maps are copied into shared storage, so the callbacks stay valid after the caller's maps
  // are gone.
  auto data = std::make_shared<std::map<std::string, std::pair<std::string, std::string>>>(cards);
  auto moves = std::make_shared<std::map<std::string, std::string>>(migrations);
  StoreCards c;
  c.migrate = [moves](const std::string& id) {
    auto it = moves->find(id);
    // An id with no migration is already current and comes back as it is.
    return it == moves->end() ? id : it->second;
  };
  c.known = [data](const std::string& id) { return data->count(id) > 0; };
  c.raw_name = [data](const std::string& id) {
    auto it = data->find(id);
    return it == data->end() ? std::string() : it->second.first;
  };
  c.spanish_name = [data](const std::string& id) {
    auto it = data->find(id);
    return it == data->end() ? std::string() : it->second.second;
  };
  c.all_ids = [data]() {
    std::vector<std::string> ids;
    for (const auto& [id, _] : *data) ids.push_back(id);
    return ids;
  };
  return c;
}

std::string StoreCards::current(const std::string& id) const {
  return migrate ? migrate(id) : id;
}

bool StoreCards::holds(const std::string& id) const {
  // Old ids count as held when their migrated form is known.
  return known && known(current(id));
}

std::string StoreCards::name_of(const std::string& id) const {
  std::string cur = current(id);
  // An unknown card shows its id. A known one shows its Spanish name, then its raw name, and its
  // id only if both are blank.
  if (!holds(cur)) return cur;
  std::string es = spanish_name ? spanish_name(cur) : "";
  if (!es.empty()) return es;
  std::string raw = raw_name ? raw_name(cur) : "";
  return raw.empty() ? cur : raw;
}

std::string StoreCards::search_text(const std::string& id) const {
  if (!holds(id)) return Utf8::lower(id);
  std::string raw = raw_name ? raw_name(id) : "";
  std::string es = spanish_name ? spanish_name(id) : "";
  return Utf8::lower(raw + " " + es);
}

std::vector<std::pair<std::string, std::string>> StoreCards::find(const std::string& q,
                                                                   size_t max) const {
  std::vector<std::pair<std::string, std::string>> out;
  std::string needle = Utf8::lower(Utf8::trim(q));
  // Text shorter than two characters after trimming finds nothing, since it would match too much
  // of the catalogue.
  if (Utf8::length(needle) < 2 || !all_ids) return out;
  for (const std::string& id : all_ids()) {
    std::string name = name_of(id);
    std::string raw = raw_name ? raw_name(id) : "";
    bool hit = id == needle || Utf8::lower(name).find(needle) != std::string::npos ||
               Utf8::lower(raw).find(needle) != std::string::npos;
    if (!hit) continue;
    // Hits keep the order of all_ids(), so when max cuts the list the earliest ids are the ones
    // kept.
    out.emplace_back(id, name);
    if (out.size() >= max) break;
  }
  return out;
}
