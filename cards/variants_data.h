#pragma once
// Variants: rare animated looks of single card copies. A pack card comes, with a small
// chance, as one of eight variants; the player's holdings (card id → {"have", "n", "use"})
// live in the profile held by the game service (GameAccess::variants()). This module rolls
// variants, records them, chooses which owned variant a card shows, answers which copy
// shows it, cleans holdings read from a profile (following id migration) and describes the
// overlay the card face draws. Static operations; nothing here saves the profile.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/record.h"

/// card id → {"have": [variant ids], "n": {variant id: copies}, "use": variant id or ""}.
using VariantHoldings = Record;

class Variants {
 public:
  /// Chance that one pack card comes as a variant.
  static constexpr double CHANCE = 0.005;

  struct Def {
    std::string_view id;
    std::string_view name;   ///< Spanish source text
    std::string_view color;  ///< hexadecimal RGB
    int mode;                ///< overlay look
    std::string_view desc;   ///< Spanish source text for the album
  };
  /// The eight variants; the position is the roll's index.
  static const std::array<Def, 8> LIST;

  /// The LIST entry as a record {id, name, color, mode, desc}, or an empty object.
  static Record def(std::string_view variant);
  /// The translated name ("" for an unknown id).
  static std::string name_of(std::string_view variant);
  /// The colour as "rrggbb"; "ffffff" for an unknown id.
  static std::string color_of(std::string_view variant);
  /// The card's "have" list (empty when it has no entry).
  static std::vector<std::string> have(const std::string& card);
  /// Copies of the card held in that variant.
  static int count(const std::string& card, const std::string& variant);
  /// The variant the card shows ("" = the normal look).
  static std::string current(const std::string& card);
  /// The variant a given copy (0-based) of the card shows.
  static std::string current_for(const std::string& card, int copy_index);
  /// Sum of the sizes of every "have" list.
  static int total_found();
  /// Distinct variant ids owned over all cards.
  static int kinds_found();
  /// "" or a variant id for one pack card (its own random generator).
  static std::string roll();
  /// The roll from one real draw in [0, 1) and one whole draw.
  static std::string roll_from(double chance_draw, uint32_t pick_draw);
  /// Records a pulled variant; true when it is new for that card.
  static bool grant(const std::string& card, const std::string& variant);
  /// Sets the variant the card shows ("" unless it is owned); nothing without an entry.
  static void set_use(const std::string& card, const std::string& variant);
  /// Steps through "" and the owned variants; the variant now in use.
  static std::string cycle(const std::string& card, int step = 1);
  /// Cleaned holdings: keys migrated to current ids (entries merged), unknown cards and
  /// variants dropped, counts at least 1, "use" owned or "".
  static VariantHoldings sanitize(const Record& raw);
  /// The overlay description {"mode", "color": [r, g, b] in 0..1, "phase" in 0..1, "additive"}.
  static Record material(std::string_view variant);

 private:
  static const Def* _find(std::string_view variant);
  static const Record* _entry(const std::string& card);
  static Record _merge(const Record& a, const Record& b);
};
