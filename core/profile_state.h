#pragma once
// ProfileState: everything the player owns and has done, as the members the game service
// holds and profile.json stores: name, DP, collection, decks, cosmetics, sticker slots,
// counters, achievements, the mode sections, variants, foils and the duel records. Plain
// data plus the named operations screens read and edit it through (the deck list, deck
// problems, owned counts, the won and lost duels); ProfileFile reads and writes it, Economy,
// DuelRecords and PlayerIdentity work on it, and Game is one.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cards/deck_data.h"
#include "engine/base/record.h"
#include "modes/mode_sections.h"

/// Owned copies per card id, read once from the collection.
using OwnedCounts = std::unordered_map<std::string, int64_t>;

class ProfileState {
 public:
  static constexpr int MAX_DECKS = 10;
  static constexpr int EMOJI_SLOTS = 8;
  static constexpr const char* DEFAULT_NAME = "DUELISTA";
  static constexpr int64_t START_DP = 3000;

  std::string player_name = DEFAULT_NAME;
  int64_t duel_points = START_DP;
  int64_t wins = 0;
  int64_t losses = 0;
  CardCounts collection = Record::object();
  std::vector<DeckData> decks;
  int active_index = 0;
  std::vector<std::string> owned_cosmetics;
  std::string sleeve_id = "classic";
  std::string mat_id = "classic";
  std::string frame_id = "classic";
  std::string fx_id = "classic";
  std::string theme_id = "classic";
  std::string aura_id = "classic";
  std::string emoji_id = "classic";
  std::vector<std::string> emoji_slots;
  Record stats = Record::object();
  std::vector<std::string> achievements;
  Record story = Record::object();
  Record survival = Record::object();
  Record league = Record::object();
  Record tournament = Record::object();
  Record draft = Record::object();
  Record bosses = Record::object();
  Record daily = Record::object();
  Record expedition = Record::object();
  Record missions = Record::object();
  /// The variant holdings (card id → {"have", "n", "use"}), stored under "variants".
  Record variant_holdings = Record::object();
  Record foils = Record::object();
  Record history = Record::array();
  Record deck_stats = Record::object();
  Record rival_stats = Record::object();
  Record profile_ext = Record::object();
  /// The online rating and record by server address (OnlineStanding).
  Record online_servers = Record::object();

  // --- the deck list ---
  int deck_count() const { return static_cast<int>(decks.size()); }
  const std::vector<DeckData>& deck_list() const { return decks; }
  /// MAX_DECKS decks are stored: no deck can be added.
  bool decks_full() const { return deck_count() >= MAX_DECKS; }
  /// The stored deck at an index, or nullptr out of range.
  const DeckData* deck_at(int index) const;
  /// The index of the deck the duels use (it may be out of range on an empty list).
  int active_deck_index() const { return active_index; }
  /// Replaces the stored deck at an index in range (saves nothing); false out of range.
  bool set_deck(int index, const DeckData& deck);
  /// The deck at the active index, or nullptr when the index is out of range.
  const DeckData* active_deck() const;
  DeckData* active_deck();
  /// Replaces the active deck (index limited into range), or appends it to an empty list.
  void replace_active_deck(const DeckData& deck);
  /// Appends a deck unless there are already MAX_DECKS; its index, or -1.
  int add_deck(const DeckData& deck);
  /// Removes a deck, keeping the active index on a valid deck; "" or the reason.
  std::string delete_deck(int index);
  /// Sets the active index when it is in range.
  void set_active_deck(int index);
  /// The first "Mazo %d" no deck has, counting up from the number of decks plus 1.
  std::string new_deck_name() const;
  /// What keeps a deck out of a duel with the cards owned (empty: it can be played).
  std::vector<std::string> deck_problems(const DeckData& deck) const;
  /// The first problem of the active deck, "" when it can be played.
  std::string active_deck_problem() const;

  // --- the collection ---
  /// The stored collection {id: copies}, as deck checks take it.
  const CardCounts& owned_cards() const { return collection; }
  /// Owned copies per card id, read once (a look-up in the stored collection walks it).
  OwnedCounts owned_counts() const;
  /// How many different cards the collection holds.
  int64_t distinct_cards() const;

  /// The achievement is unlocked.
  bool has_achievement(const std::string& id) const;

  // --- the duel record ---
  int64_t won_duels() const { return wins; }
  int64_t lost_duels() const { return losses; }

  /// The equipped id of a kind, or nullptr for a kind outside the seven.
  std::string* equipped_slot(std::string_view kind);
  const std::string* equipped_slot(std::string_view kind) const;

  /// The member holding a mode's section.
  Record& mode_record(ModeSection s);
  const Record& mode_record(ModeSection s) const;
};
