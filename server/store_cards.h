#pragma once
// The card facts the server's stores need: id migration, whether the database holds an
// id, a card's Spanish name and its search text, and every id in database order. The
// server fills it from the card database; store tests fill it from a small table, so the
// stores never depend on how the database is loaded.
#include <functional>
#include <map>
#include <string>
#include <vector>

class StoreCards {
 public:
  /// Maps a legacy card id to its current id (identity when none is set).
  std::function<std::string(const std::string&)> migrate;
  /// True when the database holds the (current) id.
  std::function<bool(const std::string&)> known;
  /// The stored (raw) name of a card, "" when unknown.
  std::function<std::string(const std::string&)> raw_name;
  /// The Spanish name from the name table, "" when the table has none.
  std::function<std::string(const std::string&)> spanish_name;
  /// Every card id in database order.
  std::function<std::vector<std::string>()> all_ids;

  /// A lookup over a fixed table id -> {raw name, Spanish name} (tests, tools).
  static StoreCards table(const std::map<std::string, std::pair<std::string, std::string>>& cards,
                          const std::map<std::string, std::string>& migrations = {});
  /// The current id of a card id.
  std::string current(const std::string& id) const;
  /// True when the current id of id is in the database.
  bool holds(const std::string& id) const;
  /// The name players see: the Spanish name, else the raw name, else the id itself.
  std::string name_of(const std::string& id) const;
  /// Lower-case "raw name + space + Spanish name" used by searches (the id when unknown).
  std::string search_text(const std::string& id) const;
  /// Up to max cards {"id","name"} whose name or raw name contains q (ignoring case) or
  /// whose id equals q; q is trimmed and lower-cased, under 2 characters finds nothing.
  std::vector<std::pair<std::string, std::string>> find(const std::string& q, size_t max = 12) const;
};
