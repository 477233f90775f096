#pragma once
// HubModes: the one interface through which the hub reads the player's progress: the chips
// (caption and value pairs) and the status line of an entry, and the number of claimable
// missions. It reads Game (wins, decks, collection, cosmetics, language) and the modes'
// data classes of modes/ (through the ModeHost Game installs), so every mode's chips follow
// that mode's own rules; missing counters read as 0.
#include <string>
#include <utility>
#include <vector>

class Game;

class HubModes {
 public:
  struct Chips {
    std::vector<std::pair<std::string, std::string>> chips;  // translated caption, value
    std::string status;                                      // "" = no line
  };
  /// The chips of an entry id (none for an id without chips).
  static Chips chips(const std::string& id, Game& game);
  /// Missions whose goal is reached and not yet claimed.
  static int64_t missions_claimable();
};
