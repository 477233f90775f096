#pragma once
// PackData: one card pack the shop sells: name, description, price, look, cards per pack,
// its pool (filters over the card database), the relative weight of each rarity and the
// rarity guaranteed for its last card. The card database reads every pack from the pack
// list at start; the shop lists the packs that are not hidden and a purchase rolls one with
// roll(). Pool queries take the database explicitly or use the installed one.
#include <map>
#include <string>
#include <vector>

#include "cards/card_enums.h"
#include "engine/base/record.h"
#include "engine/base/rng.h"

class CardData;
class CardDB;

class PackData {
 public:
  std::string id;
  std::string pack_name;
  std::string description;
  int price = 0;
  int card_count = 5;
  std::string color = "#c9a54a";
  std::map<Rarity, double> weights;
  std::string art;
  bool hidden = false;
  Rarity guarantee = Rarity::COMMON;
  std::vector<std::string> pool_ids;
  std::vector<Kind> pool_kinds;
  std::vector<Attribute> pool_attributes;
  Rarity pool_min_rarity = Rarity::COMMON;

  /// The default pack colour.
  static constexpr const char* DEFAULT_COLOR = "#c9a54a";

  /// A pack from a pack record; reading errors are appended, never fatal.
  static PackData from_dict(const Record& r, std::vector<std::string>& errors);
  /// The pack's problems (untranslated), checked against a database.
  std::vector<std::string> validate(const CardDB& db) const;
  /// The same against the installed database.
  std::vector<std::string> validate() const;
  /// Whether a card passes the pool filters.
  bool matches(const CardData& card) const;
  /// Every card of the database, in file order, that matches.
  std::vector<const CardData*> pool(const CardDB& db) const;
  std::vector<const CardData*> pool() const;
  /// Percentage per rarity present in the pool with a weight above 0 (ascending).
  std::map<Rarity, double> rarity_odds(const CardDB& db) const;
  std::map<Rarity, double> rarity_odds() const;
  /// The pool cards a purchase can really give (database order): those of a weighted
  /// rarity, and those the last card's guarantee falls back to when no weighted rarity
  /// reaches it.
  std::vector<const CardData*> obtainable(const CardDB& db) const;
  std::vector<const CardData*> obtainable() const;
  /// Card ids of one pack, drawn from rng; the last card is at least max(guarantee, floor).
  std::vector<std::string> roll(Rng& rng, const CardDB& db, Rarity floor = Rarity::COMMON) const;
  std::vector<std::string> roll(Rng& rng, Rarity floor = Rarity::COMMON) const;
  /// Some pool card has this rarity or better and its rarity has a weight above 0.
  bool has_rarity(const CardDB& db, Rarity r) const;
  bool has_rarity(Rarity r) const;
  /// The colour as a validated "#rrggbb" / "#rrggbbaa" text (the default when invalid).
  static std::string clean_color(const std::string& c);
};
