#pragma once
// CardDbCatalog: the server's card catalogue over the process card database (CardDB), with
// the deck rules of DeckData and the Spanish names of CardNames.
#include <memory>

#include "server/card_catalog.h"

class CardDB;

class CardDbCatalog : public CardCatalog {
 public:
  /// A catalogue over a database (the installed one when db is null).
  explicit CardDbCatalog(std::shared_ptr<CardDB> db = nullptr);
  bool has_card(const std::string& id) const override;
  std::vector<std::string> validate_deck(const std::vector<std::string>& main,
                                         const std::vector<std::string>& extra) const override;
  std::vector<Entry> all() const override;
  std::string spanish_name(const std::string& id) const override;
  std::string migrate_id(const std::string& id) const override;

 private:
  const CardDB& _db() const;
  std::shared_ptr<CardDB> _own;
};
