#pragma once
// Shared set-up of the rules tests: a temporary resource and user root holding a small card
// file, a database over it installed process-wide for the whole test program, helpers
// that build a board directly, and recording hooks for events, log lines and requests.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cards/card_db.h"
#include "cards/deck_data.h"
#include "duel/rules/duel_state.h"
#include "tests/duel/kit/board_builder.h"
#include "tests/duel/kit/task_now.h"

/// Card ids of the test card file.
namespace tc {
inline const std::string WARRIOR = "10000001";    // L4 1500/1200 EARTH warrior
inline const std::string TWIN = "10000002";       // L4 1500/1000 DARK
inline const std::string WALL = "10000003";       // L3 1200/1500 EARTH
inline const std::string GIANT = "10000004";      // L6 2400/2000 FIRE
inline const std::string TITAN = "10000005";      // L8 2800/2500 DARK
inline const std::string PIERCER = "10000006";    // L4 2000/0 effect piercing
inline const std::string SMALL = "10000007";      // L2 500/500
inline const std::string RITUAL = "10000008";     // L6 ritual 2600/2000
inline const std::string FUSION = "10000009";     // L7 fusion 3000/2500 (WARRIOR + WALL)
inline const std::string DOUBLE = "10000010";     // L4 1000/1000 effect double_attack
inline const std::string BURNER = "10000011";     // L4 1000/1000 effect summon_burn_500
inline const std::string DRAWER = "10000012";     // L4 1000/1000 effect summon_draw_1
inline const std::string IMMUNE = "10000013";     // L4 0/500 effect battle_immune
inline const std::string FLIPPER = "10000014";    // L3 800/1000 effect flip_destroy_monster
inline const std::string ZERO = "10000015";       // L1 0/0
inline const std::string FIRE_FIELD = "20000001"; // field spell field_fire_up
inline const std::string SPELL = "20000002";      // normal spell
inline const std::string EQUIP = "20000003";      // equip spell equip_atk_500
inline const std::string TRAP = "30000001";       // normal trap
inline const std::string ZORVATH = "10000016";    // effect zorvath (the head)
inline const std::string PIECES[4] = {"10000017", "10000018", "10000019", "10000020"};
}  // namespace tc

class DuelTestEnv : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;
  static std::string root;
};

/// A 40-card deck of vanilla monsters (four ids, ten copies each).
DeckData vanilla_deck();

/// Records every event of a duel (kind and dictionary form) and its log lines.
struct Recorder {
  std::vector<FxEvent> events;
  /// Installs the recording presentation hook.
  void attach(DuelState& d);
  /// The kinds of the events, in order.
  std::vector<std::string> kinds() const;
  /// The kinds, skipping "log".
  std::vector<std::string> kinds_no_log() const;
  /// Events of one kind.
  std::vector<FxEvent> of(const std::string& kind) const;
};

/// A chooser that records each request and answers from a queue (then the default pick).
struct ScriptedChooser {
  std::vector<ChooserRequest> asked;
  std::vector<ChooserAnswer> answers;
  /// Installs it as the chooser of side p.
  void attach(DuelState& d, int p);
};

/// Builds boards by hand; decks are filled with tc::WARRIOR.
class Board : public BoardBuilder {
 public:
  using BoardBuilder::BoardBuilder;
  /// Fills both decks with n vanilla cards each.
  void decks(int n) { fill_decks(n, tc::WARRIOR); }
};
