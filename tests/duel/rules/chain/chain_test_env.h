#pragma once
// Shared set-up of the chain tests: a temporary resource and user root holding a card file
// with one card per built-in effect id (and a few vanilla monsters), installed process-wide,
// and a duel fixture that builds boards by hand, records every event and answers requests
// from per-side queues.
#include <array>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "duel/rules/duel_state.h"
#include "tests/duel/kit/board_builder.h"

/// Card ids of the vanilla monsters of the test card file.
namespace cc {
inline const std::string WARRIOR = "11000001";  // L4 1500/1200 EARTH
inline const std::string WEAK = "11000002";     // L3 1000/800 WATER
inline const std::string BIG = "11000003";      // L6 2400/2000 FIRE
inline const std::string SMALL = "11000004";    // L2 500/500 WIND
inline const std::string TITAN = "11000005";    // L7 2800/2500 DARK
inline const std::string WALL = "11000006";     // L4 800/2000 LIGHT
inline const std::string LORD = "11000007";     // L6 Ritual 2600/2000 (summoned by "ritual_summon")
inline const std::string FUSED = "11000008";    // L7 Fusion 3000/2500 of WARRIOR + WEAK
inline const std::string ARM_L = "11000011";    // the four pieces that "zorvath" needs
inline const std::string ARM_R = "11000012";
inline const std::string LEG_L = "11000013";
inline const std::string LEG_R = "11000014";
// Scripted cards whose lasting entries react to activations and to the graveyard.
inline const std::string STOPPER_A = "13000001";  // monster, passive "negspell"
inline const std::string STOPPER_B = "13000002";  // monster, passive "negspell"
inline const std::string COUNTER = "13000003";    // monster, passive "spellcounter"
inline const std::string QUOTA = "13000004";      // continuous spell, cont spellquota 2
inline const std::string ECHO = "13000005";       // continuous spell, cont on_spell [me, gain, 300]
inline const std::string NOTRAPS = "13000006";    // continuous spell, cont notraps
inline const std::string NOQUICK = "13000007";    // continuous spell, cont noquick
inline const std::string TOMB = "13000008";       // continuous spell, cont on_grave [all, 200]
inline const std::string EMBER = "13000009";      // continuous spell, cont backfire 300
inline const std::string RUNE = "13000010";       // monster, passive [spellatk, 400]
inline const std::string YOKE = "13000011";      // equip spell, equip {side: foe, flags: [control]}
inline const std::string PLATE = "13000012";     // equip spell, equip {atk: 300}
inline const std::string SPURNER = "13000013";   // monster, passive "equipdestroy"
/// The id of the test card that carries a built-in effect id.
std::string of(const std::string& effect);
/// Every built-in effect id that has a test card, in catalogue order.
const std::vector<std::string>& effects();
}  // namespace cc

class ChainTestEnv : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;
  static std::string root;
};

/// A duel on turn 3 of side 0 in Main Phase 1, ten vanilla cards in each deck, recording
/// hooks installed; boards are built with the helpers below.
class ChainDuel {
 public:
  ChainDuel();
  ChainDuel(const ChainDuel&) = delete;
  ChainDuel& operator=(const ChainDuel&) = delete;

  DuelState d;
  std::vector<FxEvent> events;
  std::array<std::vector<ChooserRequest>, 2> asked;
  std::array<std::deque<ChooserAnswer>, 2> answers;

  CardRef hand(int p, const std::string& id);
  CardRef deck_top(int p, const std::string& id);
  CardRef grave(int p, const std::string& id);
  CardRef extra(int p, const std::string& id);
  /// A monster placed on an earlier turn in the side's next free slot.
  CardRef mon(int p, const std::string& id, bool face_up = true, bool defense = false);
  /// A spell/trap placed on an earlier turn (face-down by default; field spells in the field place).
  CardRef st(int p, const std::string& id, bool face_up = false);
  /// Queues an answer for the next request of side p.
  void answer(int p, ChooserAnswer a) { answers[static_cast<size_t>(p)].push_back(std::move(a)); }
  /// Runs a task that must not suspend and gives its value.
  std::string run(Task<std::string> t);
  void run(Task<void> t);
  /// True when some log line contains the text.
  bool logged(const std::string& text) const;
  /// The kinds of the events other than "log", in order.
  std::vector<std::string> kinds() const;
  /// True when the kinds appear in this order (other events may come between).
  bool in_order(const std::vector<std::string>& want) const;
  /// The events of one kind.
  std::vector<FxEvent> of(const std::string& kind) const;
  /// The requests of side p with the purpose.
  std::vector<ChooserRequest> requests(int p, const std::string& purpose) const;
  /// Ends side 0's turn and starts side 1's (the next turn in Main Phase 1).
  void pass_turn();
  int lp(int p) const { return d.sides[static_cast<size_t>(p)].lp; }
  const Half& side(int p) const { return d.sides[static_cast<size_t>(p)]; }

 private:
  BoardBuilder _board{d};
};
