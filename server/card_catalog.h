#pragma once
// CardCatalog: what the server needs of the card database. The server checks every card id
// of a match request, runs the deck rules and searches cards for the administration. The
// process-wide card database supplies the real catalogue; tests install a small table.
#include <string>
#include <vector>

class CardCatalog {
 public:
  struct Entry {
    std::string id;
    std::string raw_name;      // the name as stored in the card data
    std::string spanish_name;  // the Spanish display name ("" when the table has none)
  };
  virtual ~CardCatalog() = default;
  /// True exactly when the database holds a card under this id (no migration).
  virtual bool has_card(const std::string& id) const = 0;
  /// The broken deck rules as display texts, empty when the deck is playable.
  virtual std::vector<std::string> validate_deck(const std::vector<std::string>& main,
                                                 const std::vector<std::string>& extra) const = 0;
  /// Every card in database order.
  virtual std::vector<Entry> all() const = 0;
  /// The Spanish name of a card, else its raw name, else the id itself.
  virtual std::string spanish_name(const std::string& id) const = 0;
  /// The current id of a legacy card id (the id itself when no migration is known).
  virtual std::string migrate_id(const std::string& id) const { return id; }
};
