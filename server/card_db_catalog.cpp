/*
 * Answers the server's card questions from a CardDB, either one handed over at construction or the
 * process-wide one. Each query goes through _db, which makes that choice, and names are looked up
 * in the CardNames table by the card's raw name, not by its id.
 */
#include "server/card_db_catalog.h"

#include "cards/card_db.h"
#include "cards/card_names.h"
#include "cards/deck_data.h"

CardDbCatalog::CardDbCatalog(std::shared_ptr<CardDB> db) : _own(std::move(db)) {}

// Chosen on each call, so without an own database the installed one is asked for anew every time.
const CardDB& CardDbCatalog::_db() const { return _own ? *_own : CardDB::get(); }

bool CardDbCatalog::has_card(const std::string& id) const { return _db().has_card(id); }

std::vector<std::string> CardDbCatalog::validate_deck(const std::vector<std::string>& main,
                                                      const std::vector<std::string>& extra) const {
  DeckData d;
  d.main = main;
  d.extra = extra;
  return d.validate_with(_db());
}

std::vector<CardCatalog::Entry> CardDbCatalog::all() const {
  std::vector<Entry> out;
  const Record& names = CardNames::table();
  for (const CardData* c : _db().all()) {
    auto it = names.find(c->name_raw);
    // A missing or non-text entry gives an empty name here; unlike spanish_name, this listing does
    // not fall back to the raw name.
    std::string es = it != names.end() && it->is_string() ? it->get<std::string>() : "";
    out.push_back({c->id, c->name_raw, es});
  }
  return out;
}

std::string CardDbCatalog::spanish_name(const std::string& id) const {
  const CardData* c = _db().get_card(id);
  if (!c) return id;
  const Record& names = CardNames::table();
  auto it = names.find(c->name_raw);
  // An empty translation counts as none, so the raw name is used, and the id if that is empty too.
  if (it != names.end() && it->is_string() && !it->get<std::string>().empty()) return it->get<std::string>();
  return c->name_raw.empty() ? id : c->name_raw;
}

std::string CardDbCatalog::migrate_id(const std::string& id) const { return _db().migrate_id(id); }
