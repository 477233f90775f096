#pragma once
// AiWish: the computer player's wish test for scripted cards: whether activating one card
// now is worth it for a side. It honours the script's "ai" hint, weighs equip and aura
// cards by their bonuses, runs the gamble test a hint names, and otherwise adds a fixed
// score per operation and subtracts a price for the costs. It changes nothing in the duel
// (selections it evaluates may set the interpreter's selection source). Whether the card
// may be activated at all is the engine's business; this is asked only about allowed cards.
#include <string_view>

#include "duel/rules/duel_state.h"

class AiWish {
 public:
  AiWish() = delete;
  /// True when side p should activate the card now; ctx is the context it would resolve with.
  static bool ai_wants(DuelState& d, int p, CardRef c, const TriggerContext& ctx = {});
  /// The gamble test of a hint mode ("gamble_board", "gambler", ...).
  static bool _ai_gamble(DuelState& d, int p, CardRef c, std::string_view mode);
  /// A card's worth: a monster's current ATK + printed DEF × 0.25 + level × 20, else 800.
  static double _worth(const DuelState& d, CardRef c);
  /// The summed good of the script's operations (the costs are priced apart).
  static double _ops_good(DuelState& d, int p, CardRef c, const Record& script, const TriggerContext& ctx);
  /// The price of the script's costs; false when a cost rules the activation out.
  static bool _cost_price(DuelState& d, int p, CardRef c, const Record& script, double& price);

 private:
  static bool _aura_wanted(DuelState& d, int p, CardRef c, const Record& auras);
  static double _removal_good(DuelState& d, int p, CardRef c, const Record& op, const TriggerContext& ctx);
};
