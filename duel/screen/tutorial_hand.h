#pragma once
// TutorialHand: the opening hand of the coached practice duel. Side 0's hand and deck form one
// pool ordered by printed ATK, highest first (equal ATK keeps the dealt order); the hand becomes
// up to three different small monsters (level 4 or lower, not Extra Deck cards), the first
// simple spell, one trap (the first met, swapped for a later calm one when it is not calm
// itself), then more small monsters up to five cards. Everything else goes back to the deck,
// which the duel's own generator shuffles. A pool without enough suitable cards gives a
// shorter hand.
#include <array>
#include <string_view>

class CardData;
class DuelState;

class TutorialHand {
 public:
  static constexpr int HAND_MAX = 5;
  static constexpr int MONSTERS_MAX = 3;
  static constexpr int SMALL_LEVEL = 4;
  /// Traps that suit a first duel: they stop or soften an attack and leave the board alone.
  static constexpr std::array<std::string_view, 7> CALM_TRAPS = {
      "30000001", "30000002", "30000010", "30000009", "30000039", "30000043", "30000042"};
  /// Words in a spell's effect id that make it more than a first lesson.
  static constexpr std::array<std::string_view, 6> BUSY_SPELL_WORDS = {"equip", "ritual", "fusion",
                                                                       "field", "revive", "search"};

  /// Rearranges side 0's hand and deck as described above.
  static void stack(DuelState& d);
  /// A monster of level 4 or lower that is not an Extra Deck card.
  static bool is_small_monster(const CardData& c);
  /// A spell with an effect id that names none of BUSY_SPELL_WORDS.
  static bool is_simple_spell(const CardData& c);
  /// A trap on the calm list, or one whose effect id speaks of an attack and not of a summon.
  static bool is_calm_trap(const CardData& c);
};
