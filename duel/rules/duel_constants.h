#pragma once
// The vocabulary of a duel: zones, phases and the fixed numbers of the rules. A card
// reference is the card's uid, an index into the duel's card list; 0 names no card.
#include <array>

/// A card reference inside one duel: the card's uid (0 = none).
using CardRef = int;
/// The empty card reference.
inline constexpr CardRef NO_CARD = 0;

/// Where a card is (the value held in DuelCard::zone); NONE is off the board.
struct Zone {
  static constexpr int NONE = -1;
  static constexpr int DECK = 0;
  static constexpr int HAND = 1;
  static constexpr int MONSTER = 2;
  static constexpr int SPELL = 3;
  static constexpr int FIELD = 4;
  static constexpr int GRAVE = 5;
  static constexpr int EXTRA = 6;
  static constexpr int BANISHED = 7;
};

/// The phases of a turn (the value held in DuelState::phase), compared by order.
struct Phase {
  static constexpr int DRAW = 0;
  static constexpr int STANDBY = 1;
  static constexpr int MAIN1 = 2;
  static constexpr int BATTLE = 3;
  static constexpr int MAIN2 = 4;
  static constexpr int END = 5;
};

inline constexpr int START_LP = 8000;
inline constexpr int HAND_LIMIT = 6;
inline constexpr int SLOTS = 5;
inline constexpr int OPENING_HAND = 5;
inline constexpr int DEFAULT_TURN_LIMIT = 1000;
/// Free slots are searched centre first, then its neighbours, then the ends.
inline constexpr std::array<int, SLOTS> SLOT_ORDER = {2, 1, 3, 0, 4};
/// Net ids of a seat start at seat * NET_SEAT_STRIDE.
inline constexpr int NET_SEAT_STRIDE = 100000;
/// Winner value of a drawn duel.
inline constexpr int DRAW_GAME = 2;
