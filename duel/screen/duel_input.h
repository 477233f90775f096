#pragma once
// DuelInput: the human side of a duel, as static operations over the screen. It builds the
// action menu of one of the human's cards (every action the card could take, with the
// engine's reason under a refused one), declares attacks with a target pick, answers every
// decision the engine asks of side 0 (on the board, in the chain modal or in modal rounds),
// marks the options of a pick and the cards playable now, and puts the focus on a card.
#include <functional>
#include <string>
#include <vector>

#include "duel/rules/chooser_request.h"
#include "engine/base/task.h"
#include "engine/ui/color.h"

class DuelCardNode;
class DuelScreen;
class DuelState;

class DuelInput {
 public:
  /// One row of the action menu: the Spanish label, the engine's reason ("" = allowed now)
  /// and the action (empty: never available from here).
  struct Entry {
    std::string label;
    std::string reason;
    std::function<Task<std::string>()> fn;
  };
  static constexpr Color REASON_COL = Color::hex(0xff9a7a);

  /// The menu entries of a card, by its zone (empty for a card the human does not own).
  static std::vector<Entry> actions_for(DuelScreen& s, CardRef c);
  /// A left click or accept on a node: toggles in a pick, else selects and opens the menu.
  static void on_node_chosen(DuelScreen& s, DuelCardNode* n);
  static void open_menu(DuelScreen& s, DuelCardNode* n);
  static void close_menu(DuelScreen& s);
  /// The attack of `a`: a target pick when it has targets, else a direct attack.
  static Task<std::string> begin_attack(DuelScreen& s, CardRef a);
  /// Side 0's chooser.
  static Task<ChooserAnswer> human_choose(DuelScreen& s, DuelState& d, ChooserRequest r);
  /// The chain modal's explanation.
  static std::string trap_text(const DuelState& d, const ChooserRequest& r);
  /// A pick on the board; the chosen cards (empty on cancel).
  static Task<std::vector<CardRef>> pick_on_board(DuelScreen& s, ChooserRequest r);
  static void toggle_pick(DuelScreen& s, CardRef c);
  static void update_confirm(DuelScreen& s);
  static void on_pick_confirm(DuelScreen& s);
  static void on_pick_cancel(DuelScreen& s);
  /// Pick marks: 2 selected, 1 other option, 0 otherwise (and nothing outside a pick).
  static void refresh_highlights(DuelScreen& s);
  /// Playable marks (4) and hand dimming while `on`.
  static void refresh_playable(DuelScreen& s, bool on);
  /// The focus on the first option of a pick, else the leftmost card of the hand.
  static void focus_default(DuelScreen& s);
  /// True when the card has an effect action on the field.
  static bool has_effect_action(const DuelScreen& s, CardRef c);

 private:
  static bool multiple(const ChooserRequest& r);
  static Task<ChooserAnswer> modal_rounds(DuelScreen& s, ChooserRequest r);
};
