#pragma once
// DeckBuilderCats: the six card categories of the deck builder and the collection (normal,
// effect, ritual, fusion, spell, trap) with their list titles, chip captions and colours, and
// the one card order of those screens: category, then level (highest first) for monsters or
// spell/trap type for the rest, then the displayed name. Also the limit tag and text shown on
// rows. Plain tables and pure functions.
#include <array>
#include <string>
#include <string_view>

#include "engine/ui/color.h"

class CardData;

class DeckBuilderCats {
 public:
  struct Cat {
    std::string_view key, title, chip;
    uint32_t rgb;
  };
  static constexpr std::array<Cat, 6> CATS{{
      {"normal", "NORMALES", "NORMALES", 0xd8b25a},
      {"effect", "EFECTO", "EFECTO", 0xe08a4a},
      {"ritual", "RITUALES", "RITUAL", 0x6fa8e8},
      {"fusion", "FUSIONES", "FUSIÓN", 0xb784e8},
      {"spell", "MÁGICAS", "MÁGICAS", 0x4fc4a0},
      {"trap", "TRAMPAS", "TRAMPAS", 0xd86a9c},
  }};
  static constexpr Color VALID = Color::hex(0x7fd69a);
  static constexpr Color INVALID = Color::hex(0xff9a7a);
  static constexpr Color SPENT = Color::hex(0x6f6a8f);

  /// The category key of a card.
  static std::string_view category(const CardData& c);
  /// The index of a key in CATS (CATS.size() for an unknown key).
  static int index_of(std::string_view key);
  /// The colour of a category (the first one's for an unknown key).
  static Color color_of(std::string_view key);
  /// True when a sorts before b in the card order.
  static bool less(const CardData& a, const CardData& b);
  /// "" for a limit of 3 or more, else "  ⚠n" (n at least 0).
  static std::string limit_tag(int limit);
  /// The limit's explanation (translated).
  static std::string limit_text(int limit);
  /// A chip caption with only its first letter in capitals ("MÁGICAS" → "Mágicas").
  static std::string capitalised(const std::string& text);
};
