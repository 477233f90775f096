#pragma once
// FxEvent: one presentation event. `kind` is one of FX_KINDS; each kind fills the fields
// its table row names and leaves the others empty:
//   log {text}  turn {turn, player}  phase {phase, player}  draw {player, cards}
//   summon {card, special, tributes, how}  set/flip/position/stats/activate/trap/ignite/
//   negate {card}  equip {card, target}  to_grave/destroy {card, reason}
//   chain_add/chain_resolve {link, index}  chain_end {}  coin {card, title, results}
//   peek {card, player}  attack {attacker=card, target}  damage {player, amount}
//   lp {player, delta, lp}  boss_phase {phase, total, name, text}  end {winner, reason}
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "duel/rules/chain_link.h"
#include "engine/base/record.h"

/// Every kind of presentation event, in table order.
inline constexpr std::array<std::string_view, 26> FX_KINDS = {
    "log",    "turn",     "phase",     "draw",      "summon", "set",      "flip",
    "position", "equip",  "stats",     "to_grave",  "destroy", "activate", "trap",
    "ignite", "negate",   "chain_add", "chain_resolve", "chain_end", "coin", "peek",
    "attack", "damage",   "lp",        "boss_phase", "end"};

struct FxEvent {
  std::string kind;
  CardRef card = NO_CARD;    // also the attacker of "attack"
  CardRef target = NO_CARD;  // "equip", "attack" (none for a direct attack)
  int player = -1;
  int turn = 0;
  int phase = 0;  // "phase": the phase; "boss_phase": the phases reached
  int total = 0;
  int amount = 0;
  int delta = 0;
  int lp = 0;
  int tributes = 0;
  int index = 0;
  int winner = -1;
  bool special = false;
  std::string how;
  std::string reason;
  std::string text;
  std::string title;
  std::string name;
  std::vector<CardRef> cards;
  std::vector<bool> results;
  ChainLink link;

  /// The dictionary form with the data keys of this kind (cards as uids).
  Record to_record() const;
};
