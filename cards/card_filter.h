#pragma once
// CardFilter: the deck builder's advanced search. Criteria on card definitions (text,
// attribute, race, rarity, spell/trap subtype, level/ATK/DEF bounds), an availability
// criterion relative to the deck being edited and a sort order. The screen makes one per
// visit and assigns its fields; -1 switches a criterion off. It owns no cards.
#include <array>
#include <string>
#include <string_view>
#include <utility>

class CardData;

class CardFilter {
 public:
  /// Sort keys in dialog order: {key, Spanish label}.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> SORTS{{
      {"cat", "Categoría"},
      {"name", "Nombre"},
      {"level", "Nivel"},
      {"atk", "ATK"},
      {"def", "DEF"},
      {"rarity", "Rareza"},
  }};
  /// Availability criteria in dialog order: {key, Spanish label}.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> AVAIL{{
      {"all", "Todas"},
      {"in_deck", "Las que están en el mazo"},
      {"not_in_deck", "Las que no están en el mazo"},
      {"spare", "Con copias libres para añadir"},
  }};

  std::string text;
  bool text_too = false;
  int attribute = -1;
  int race = -1;
  int rarity = -1;
  int spell_type = -1;
  int level_min = -1;
  int level_max = -1;
  int atk_min = -1;
  int atk_max = -1;
  int def_min = -1;
  int def_max = -1;
  std::string avail = "all";
  std::string sort_key = "cat";
  bool descending = false;

  /// True when the card passes every criterion; n is its number of copies in the deck.
  bool matches(const CardData& card, int n) const;
  /// True when a sorts before b by the sort key (equal values: by display name).
  bool less(const CardData& a, const CardData& b) const;
  /// Number of active criteria (text not counted).
  int active_count() const;
  /// One line listing the active criteria ("" when none).
  std::string summary() const;
  /// Every field back to its default except text.
  void reset();
  /// Text of a bound pair (-1 = unset): "a–b", "a", "≥a" or "≤b".
  static std::string _range(int low, int high);

 private:
  int _sort_value(const CardData& c) const;
  bool _monster_criteria() const;
  static bool _outside(int v, int lo, int hi);
};
