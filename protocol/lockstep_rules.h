#pragma once
// LockstepRules: what both games and the server's referee must compute alike for one
// lockstep duel: the table of replayable actions with their argument kinds, the limits on
// what one player may send, the engine set-up from the match info, the encoding of action
// arguments, the checks of a replayed action and of a decision answer, and the per-turn
// state digest (StateHash). Plain C++ over the rules engine, shared by OnlineLink (the
// client) and ServerReferee (the server).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cards/deck_data.h"
#include "duel/rules/duel_state.h"
#include "engine/base/record.h"
#include "engine/base/task.h"

class LockstepRules {
 public:
  LockstepRules() = delete;

  static constexpr int MAX_ACTS_PER_TURN = 300;
  static constexpr int MAX_BAD_MOVES = 4;
  static constexpr size_t MAX_CHOICE = 60;
  /// Decisions of both sides in one turn past which a duel is taken to loop without end
  /// (no honest turn comes near it); the clients and the referee then end it void.
  static constexpr int MAX_ANSWERS_PER_TURN = 5000;

  /// One replayable engine operation and the kinds of its arguments ("c", "c?", "b", "n").
  struct Action {
    std::string_view name;
    std::array<std::string_view, 2> kinds;
    int argc;
  };
  static const std::array<Action, 12> ACTIONS;

  /// The four arguments of the engine's `setup` from a match info (own deck first).
  struct SetupArgs {
    DeckData own;
    DeckData opp;
    int64_t seed = 0;
    int first = 0;
  };
  /// Own deck from decks[you], the rival's from decks[1 - you], the seed, first (0 = own).
  static SetupArgs setup_args(const Record& match_info);
  /// The same for the given seat (0 or 1) whatever "you" says.
  static SetupArgs seat_args(const Record& match_info, int seat);

  /// The action of a name, or null when the table has none.
  static const Action* action(std::string_view name);
  /// The wire form of the engine hook's arguments (cards as {"c": net id} or {"nil": true}).
  static Record encode_args(const DuelState& d, const std::vector<NetArg>& args);
  /// Checks an "act" payload of side `side` and decodes its arguments; "" when it may run,
  /// else the impossible-move reason (`foe_target_reason` names an attack on one's own card).
  static std::string decode_act(const DuelState& d, const Record& payload, int side,
                                const std::string& foe_target_reason, std::vector<NetArg>& out);
  /// The check the action runs first ("" when it would start, else its refusal): a move
  /// whose check refuses is never sent, so only a broken or hostile peer sends one.
  static std::string check_action(const DuelState& d, std::string_view name, const std::vector<NetArg>& args);
  /// Runs a decoded action on the engine; "" when done, else the rules' refusal.
  static Task<std::string> run_action(DuelState& d, std::string name, std::vector<NetArg> args);
  /// Checks a "choose" payload against a request; "" with the cards in out, else the reason.
  static std::string decode_choice(const DuelState& d, const Record& payload, const ChooserRequest& req,
                                   ChooserAnswer& out);
  /// The net ids of an answer's cards, in order (anything that is no card is left out).
  static Record choice_ids(const DuelState& d, const ChooserAnswer& answer);

  /// The digest text of the engine now (the list the hash is taken over).
  static std::string state_text(const DuelState& d);
  /// The StateHash: 32-bit djb2 of the digest text over its code points.
  static uint32_t state_hash(const DuelState& d);
};
