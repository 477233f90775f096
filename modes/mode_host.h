#pragma once
// ModeHost: the narrow part of the game service the single-player modes use: the mode
// sections of the profile, the DP balance, the collection, the statistics counters, the
// cosmetics (with the catalogue's existence check and item names, so the modes stay below
// the catalogue), the player's name and the profile save. It is also the modes' one door
// from the end of a duel: `after_duel` takes the duel's plain outcome, each mode records its
// own duel, and the results wait in the after-duel records until the mode's screen takes
// them. The game service implements it and installs itself; until then (tools, tests) a
// MemoryModeHost keeps everything in memory.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/record.h"
#include "modes/duel_outcome.h"
#include "modes/mode_sections.h"

class ModeHost {
 public:
  virtual ~ModeHost() = default;

  /// A mode's profile section, edited in place (always an object). The key is typed, so
  /// there is no unknown section to write to.
  virtual Record& section(ModeSection s) = 0;
  /// The player's DP.
  virtual int64_t dp() const = 0;
  /// Adds DP (a negative amount takes them; the balance never falls below 0); saves nothing.
  virtual void add_dp(int64_t amount) = 0;
  /// Copies of a card in the collection.
  virtual int64_t owned_copies(const std::string& id) const = 0;
  /// Adds copies of a card the database holds to the collection; saves nothing.
  virtual void add_to_collection(const std::string& id, int64_t copies = 1) = 0;
  /// The value of a statistics counter (0 when absent).
  virtual int64_t stat(const std::string& name) const = 0;
  /// Adds amount to a statistics counter; saves nothing.
  virtual void stat_add(const std::string& name, int amount = 1) = 0;
  /// Raises a statistics counter to value when it is lower; saves nothing.
  virtual void stat_max(const std::string& name, int value) = 0;
  /// The cosmetics catalogue holds that item.
  virtual bool cosmetic_exists(const std::string& kind, const std::string& id) const = 0;
  /// The name of a cosmetic "kind:id" as the catalogue holds it (untranslated; the id when
  /// the item has none), "" when the text names no item.
  virtual std::string cosmetic_name(const std::string& kind_id) const = 0;
  /// The player owns that cosmetic (free items count as owned).
  virtual bool owns_cosmetic(const std::string& kind, const std::string& id) const = 0;
  /// Appends "kind:id" to the owned cosmetics; saves nothing.
  virtual void grant_cosmetic(const std::string& kind_id) = 0;
  /// The player's name as the screens show it.
  virtual std::string display_name() const = 0;
  /// Writes the profile.
  virtual void save_profile() = 0;

  /// Hands a finished offline duel to the modes its rival record marks: each records it
  /// (see ModeDuels::record) and leaves its result below; saves nothing the mode does not.
  /// The results by mode name, for the duel's summary.
  Record after_duel(const DuelOutcome& outcome);

  /// What the last duel left for each mode's screen (the screen empties its own on entry):
  /// the story's {"id", "won"} and the other modes' record results.
  Record story_after = Record::object(), survival_after = Record::object(),
         league_after = Record::object(), tournament_after = Record::object(),
         draft_after = Record::object(), bosses_after = Record::object(),
         daily_after = Record::object();

  /// The installed host, or the process-wide in-memory one.
  static ModeHost& get();
  /// Installs a host (nullptr returns to the in-memory one); not owned.
  static void install(ModeHost* host);
};
