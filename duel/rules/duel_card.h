#pragma once
// DuelCard: one card instance inside a duel. It shares its definition (CardData) with the
// card database, or owns a token definition through the duel; everything else is plain
// per-duel data. Every link to another card is a CardRef (the other card's uid), so copying
// a duel copies its cards by value. Only DuelState creates instances (_new_card, make_token).
#include <memory>
#include <string>
#include <vector>

#include "duel/rules/duel_constants.h"
#include "engine/base/record.h"

class CardData;

class DuelCard {
 public:
  int uid = 0;
  int net_id = 0;
  // Cosmetics of an opponent's card online ("frame", "f", "v", "vn"); null for none. Shared
  // between copies of a duel: replace the pointer to change them, never the record behind it.
  std::shared_ptr<const Record> cos;
  int copy_idx = 0;
  const CardData* data = nullptr;
  int owner = 0;  // the controlling side
  int zone = Zone::DECK;
  int slot = -1;
  bool face_up = false;
  bool defense = false;
  bool attacked = false;
  int attacks = 0;
  int cant_attack_turn = -1;
  int temp_atk = 0;
  int temp_def = 0;
  int perm_atk = 0;
  int perm_def = 0;
  CardRef ctrl_src = NO_CARD;
  int doom_turn = -1;
  bool doom_banish = false;
  bool pos_changed = false;
  int turn_placed = -1;
  int orig_owner = -1;
  int used_effect_turn = -1;
  bool token = false;
  int leave_dmg = 0;
  int leave_foe_dmg = 0;
  int spirit_turn = -1;
  std::vector<int> hit_uids;
  std::string ss_how;
  std::string helix_race;
  bool parasite = false;
  bool direct_now = false;
  bool lv_chain = false;
  int killed_turn = -1;
  bool direct_hit = false;
  CardRef link_target = NO_CARD;
  int banished_turn = -1;
  int pos_lock_until = -1;
  bool once_used = false;
  int extra_atk_turn = -1;
  bool special = false;
  bool was_set = false;
  int grave_turn = -1;
  int battle_flip_turn = -1;
  std::string grave_reason;
  bool revive_pending = false;
  CardRef trib_mat = NO_CARD;
  CardRef slain_target = NO_CARD;
  int slain_turn = -1;
  int counters = 0;
  int attr_override = -1;
  bool no_tribute = false;
  CardRef host = NO_CARD;
  std::vector<CardRef> equips;

  /// The attribute set by an effect, else the printed one.
  int attribute() const;
  /// The display name of the card.
  std::string title() const;
  /// The stored (raw) name, as rules compare it.
  const std::string& name_raw() const;
  /// The built-in effect id ("script" for a scripted card, "" for none).
  const std::string& effect() const;
  /// True when the effect id is `id`.
  bool has_effect(const char* id) const;
  /// True for a scripted card.
  bool scripted() const;
  /// The definition's effect value when above 0, else def.
  int value(int def) const;
  bool is_monster() const;
  bool is_spell() const;
  bool is_trap() const;
  /// True for a fusion (extra-deck) monster.
  bool is_extra_deck() const;
  /// "" for side 0's cards; else the cosmetic frame when the catalogue knows it, else "classic".
  std::string frame_name() const;
  /// The cosmetics catalogue's frame test, installed by the game (none: every frame is unknown).
  static inline bool (*frame_known)(const std::string& id) = nullptr;
  /// True when on the field: a monster slot, a spell/trap slot or the field place.
  bool on_field() const { return zone == Zone::MONSTER || zone == Zone::SPELL || zone == Zone::FIELD; }
  /// True when in a spell/trap slot or the field place.
  bool in_spell_zone() const { return zone == Zone::SPELL || zone == Zone::FIELD; }
};
