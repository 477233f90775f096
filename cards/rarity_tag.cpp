/*
 * Finds a tag by its position in TAGS, so the array's order must follow the numeric values of
 * Rarity.
 */
#include "cards/rarity_tag.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 7> TAGS{"N", "R", "SR", "UR", "SCR", "GR", "STR"};
}

std::string_view RarityTag::tag(Rarity r) {
  return tag(static_cast<int>(r));
}

std::string_view RarityTag::tag(int value) {
  if (value < 0 || value >= static_cast<int>(TAGS.size())) return TAGS[0];
  return TAGS[static_cast<size_t>(value)];
}
