#pragma once
// The six enumerations of a card definition. The numbers are the values held in a
// definition and compared across the system (ranges, >= tests, statistics keys), so they
// never change. Their data keys (used in card and pack records) and Spanish display names
// are the tables of CardData (KIND_KEYS, KIND_NAMES, ...).
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

/// Card kind.
enum class Kind : int { MONSTER = 0, SPELL = 1, TRAP = 2 };

/// Monster frame (monsters only).
enum class Frame : int { NORMAL = 0, EFFECT = 1, RITUAL = 2, FUSION = 3 };

/// Subtype of a spell or trap (record key "type").
enum class SpellTrapType : int {
  NORMAL = 0,
  CONTINUOUS = 1,
  EQUIP = 2,
  QUICK_PLAY = 3,
  FIELD = 4,
  RITUAL = 5,
  COUNTER = 6
};

/// Monster attribute.
enum class Attribute : int {
  NONE = 0,
  DARK = 1,
  LIGHT = 2,
  EARTH = 3,
  WATER = 4,
  FIRE = 5,
  WIND = 6
};

/// Monster type.
enum class Race : int {
  NONE = 0,
  DRAGON = 1,
  SPELLCASTER = 2,
  WARRIOR = 3,
  BEAST = 4,
  WINGED_BEAST = 5,
  FIEND = 6,
  ZOMBIE = 7,
  MACHINE = 8,
  AQUA = 9,
  PYRO = 10,
  PLANT = 11,
  ROCK = 12,
  FAIRY = 13,
  REPTILE = 14,
  INSECT = 15,
  THUNDER = 16,
  DINOSAUR = 17,
  FISH = 18,
  SEA_SERPENT = 19,
  BEAST_WARRIOR = 20
};

/// Rarity; ordered, every rule compares by value (COMMON < RARE < ... < STAR).
enum class Rarity : int {
  COMMON = 0,
  RARE = 1,
  SUPER = 2,
  ULTRA = 3,
  SECRET = 4,
  GOLD = 5,
  STAR = 6
};

/// Data key → value, in table order.
template <typename E, size_t N>
using KeyMap = std::array<std::pair<std::string_view, E>, N>;
/// Value → Spanish display name (untranslated source text), in table order.
template <typename E, size_t N>
using NameMap = std::array<std::pair<E, std::string_view>, N>;

/// The whole number of an enumeration value.
template <typename E>
constexpr int enum_value(E e) {
  return static_cast<int>(e);
}
