#pragma once
// Economy: what changes what the player owns, over a ProfileState: card copies, foil copies,
// duel points, cosmetic items and the sticker loadout. It keeps the profile's invariants:
// only cards the database knows enter the collection, only catalogue items are owned or
// equipped, and the eight sticker slots hold owned stickers, each at most once. Refusals
// are returned reasons (translated) or an empty list; nothing here saves the profile (the
// game service saves after the operations that say so).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/profile_state.h"
#include "engine/base/record.h"
#include "engine/base/rng.h"

class CardDB;

class Economy {
 public:
  /// Copies of the card in the collection.
  static int64_t owned_copies(const ProfileState& p, const std::string& id);
  /// Adds copies when the database knows the card (the count stops at the top of int64).
  static void add_to_collection(ProfileState& p, const CardDB& db, const std::string& id,
                                int64_t copies = 1);
  /// The foil chance of a card's rarity (0 for rarities that never give a foil).
  static double foil_chance(const CardDB& db, const std::string& id);
  /// Rolls the foil chance; a foil adds one to the card's foil count.
  static bool roll_foil(ProfileState& p, const CardDB& db, const std::string& id);
  /// The same roll drawn from the given generator.
  static bool roll_foil(ProfileState& p, const CardDB& db, const std::string& id, Rng& rng);
  /// Foil copies of the card.
  static int64_t foil_count(const ProfileState& p, const std::string& id);
  /// Adds (or, negative, takes) DP; the balance never goes below 0 and never wraps.
  static void add_dp(ProfileState& p, int64_t amount);
  /// Buys and opens one pack: the list of PackPull {"id", "new", "variant", "foil"}, empty
  /// when refused (no such pack, too few DP, empty pool). Variants are granted through the
  /// installed game service's holdings. A given generator draws every roll of the opening.
  static Record buy_pack(ProfileState& p, const CardDB& db, const std::string& pack_id,
                         Rng* rng = nullptr);

  /// True when the item is free or "kind:id" is owned.
  static bool owns_cosmetic(const ProfileState& p, const std::string& kind, const std::string& id);
  /// "" when bought (DP paid, item owned, not equipped), else the reason.
  static std::string buy_cosmetic(ProfileState& p, const std::string& kind, const std::string& id);
  /// "" when equipped (a sticker pack also fills the wheel with its stickers), else the reason.
  static std::string equip_cosmetic(ProfileState& p, const std::string& kind,
                                    const std::string& id);
  /// Equips a sticker pack and leaves the wheel's slots as they are; "" or the reason.
  static std::string equip_sticker_pack(ProfileState& p, const std::string& id);
  /// The kind's equipped id becomes "classic" (the emoji kind also resets the slots).
  static void equip_default(ProfileState& p, const std::string& kind);
  /// The equipped id of a kind; "classic" for a kind outside the seven.
  static std::string equipped_cosmetic(const ProfileState& p, const std::string& kind);

  /// The pack's stickers in catalogue order, padded with "" to eight.
  static std::vector<std::string> emoji_pack_slots(const std::string& pack_id);
  /// The sticker belongs to a pack and that pack is owned.
  static bool owns_sticker(const ProfileState& p, const std::string& sticker);
  /// Cleans and stores the slots: unowned or repeated stickers become "", eight slots.
  static void set_emoji_slots(ProfileState& p, const Record& list);
  /// Puts the pack's stickers into empty slots (those already on the wheel are skipped).
  static void emoji_fill_empty(ProfileState& p, const std::string& pack_id);
  /// The non-empty, owned stickers of the slots, in slot order.
  static std::vector<std::string> emoji_loadout(const ProfileState& p);

  /// Seeds the process-wide source of the foil rolls (tests repeat a run with it).
  static void seed_random(uint64_t seed);

 private:
  static Rng& random();
  static std::string equip_only(ProfileState& p, const std::string& kind, const std::string& id);
};
