#pragma once
// EffectCatalog: the fixed vocabulary of the built-in card effects. For each effect id it
// holds the Spanish display name, the Spanish rules text ("{n}" stands for the parameter),
// the parameter's default and range, and which card classes may carry it. No state: static
// operations over constant tables. The card database checks edited cards with check(), the
// card definition fills its display text with text_for()/text_for_display(), the import tool
// looks effects up by id or name, and the rules engine implements each built-in id.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card_enums.h"

class CardData;

/// One catalogue entry. has_value is true for the 20 adjustable ids, which also carry
/// def/min/max/step/label.
struct EffectInfo {
  std::string_view id;
  std::string_view name;
  std::string_view text;
  bool has_value = false;
  int def = 0;
  int min = 0;
  int max = 0;
  int step = 0;
  std::string_view label;
};

class EffectCatalog {
 public:
  /// Number of entries: "", "script" and the 70 built-in ids.
  static constexpr size_t COUNT = 72;
  /// Every entry in catalogue order (the import tool lists them so).
  static const std::array<EffectInfo, COUNT> INFO;
  /// The 23 ids allowed on monsters of any frame, "" first.
  static const std::array<std::string_view, 23> MONSTER_GROUP;

  /// The entry of an id; for an unknown id an entry named after the id with no text.
  static EffectInfo info(std::string_view id);
  /// True when the id is in the catalogue.
  static bool known(std::string_view id);
  /// True for the 20 adjustable ids.
  static bool has_value(std::string_view id);
  /// The default parameter, 0 for ids without one.
  static int default_value(std::string_view id);
  /// A card's effective parameter: its own value when above 0, else the default.
  static int value_of(const CardData& card);
  /// Spanish rules text with the parameter filled in (value <= 0 means the default).
  static std::string text_for(std::string_view id, int value);
  /// The same text through the translation lookup, then filled.
  static std::string text_for_display(std::string_view id, int value);
  /// The ids this card may carry, given its packaged effect and whether its class is kept.
  static std::vector<std::string> options(const CardData& card, std::string_view base_effect,
                                          bool same_class = true);
  /// "" when the card's effect and parameter are allowed, else the translated reason.
  static std::string check(const CardData& card, std::string_view base_effect,
                           bool same_class = true);
  /// "" for a monster; for a spell or trap the first id of its group ("" for an empty group).
  static std::string default_for(const CardData& card);
  /// True exactly when no base card is given (a class change is then refused).
  static bool locked(const CardData* base);
  /// The ids a spell or trap of this kind and type may carry (empty for other classes).
  static std::vector<std::string_view> group(Kind kind, SpellTrapType type);
  /// The id whose id or display name matches a search key normalised the import tool's
  /// way (trimmed, lower case, accents folded, blanks and hyphens as "_"); "" when none.
  /// The second value tells whether a match was found (the id "" is itself a match).
  static std::pair<std::string, bool> find(std::string_view key);
  /// The normalised form find() compares.
  static std::string normalize(std::string_view s);
};
