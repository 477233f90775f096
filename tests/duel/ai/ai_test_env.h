#pragma once
// Shared set-up of the computer-player tests: a temporary resource and user root with a
// small card file (vanilla, effect and scripted cards), a database over it installed for
// the whole program, and helpers that build a board directly.
#include <string>

#include <gtest/gtest.h>

#include "cards/deck_data.h"
#include "duel/rules/duel_state.h"
#include "engine/base/record.h"
#include "tests/duel/kit/board_builder.h"
#include "tests/duel/kit/task_now.h"

/// Card ids of the test card file.
namespace ac {
inline const std::string KNIGHT = "11000001";   // L4 1800/1000 (value 2130)
inline const std::string SOLDIER = "11000002";  // L4 1500/1200
inline const std::string GUARD = "11000003";    // L3 1000/2000
inline const std::string SPRITE = "11000004";   // L2 500/500
inline const std::string BRUTE = "11000005";    // L4 2000/800
inline const std::string LORD5 = "11000006";    // L5 2400/1500
inline const std::string LORD6 = "11000007";    // L6 2000/1000
inline const std::string TITAN = "11000008";    // L7 2800/2400
inline const std::string FLIPPER = "11000009";  // L3 1700/1000 flip_destroy_monster
inline const std::string HERALD = "11000010";   // L4 1500/1000 summon_burn_500
inline const std::string BIG5 = "11000011";     // L5 2800/1000
inline const std::string EQUIP = "21000001";    // equip spell equip_atk_500
inline const std::string DRAW2 = "21000002";    // normal spell draw_2
inline const std::string FIELD = "21000003";    // field spell field_fire_up
inline const std::string HEAL = "21000004";     // normal spell gain_lp_1000
inline const std::string NEG_ATK = "31000001";  // trap negate_attack
inline const std::string NEG_SPELL = "31000002";  // trap negate_spell
inline const std::string HEAL_Q = "31000003";   // trap gain_lp_1000_quick
inline const std::string SCRIPT = "41000001";   // scripted spell, script set per test
}  // namespace ac

class AiTestEnv : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;
  static std::string root;
};

/// A 40-card deck of vanilla monsters.
DeckData plain_deck();
/// A mixed deck of the test cards (monsters, spells, traps).
DeckData mixed_deck();

/// Builds boards by hand; decks are filled with ac::SOLDIER.
class Board : public BoardBuilder {
 public:
  using BoardBuilder::BoardBuilder;
  /// n vanilla cards in each deck.
  void decks(int n) { fill_decks(n, ac::SOLDIER); }
};

/// A scripted card (the card ac::SCRIPT with this script) of the given kind, in no pile.
/// Every call makes a new definition, kept alive for the rest of the program.
CardRef scripted(DuelState& d, int side, const Record& script, const std::string& kind = "spell",
                 int zone = Zone::HAND);
