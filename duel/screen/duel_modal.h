#pragma once
// DuelModal: the duel screen's modal dialogs, as static operations over the screen: a card
// list to look at or pick from, a set of buttons, the pause menu with its surrender question
// and the pile viewers. One modal is open at a time; opening one replaces the open one. Each
// modal carries a token: an operation whose modal was replaced wakes at once and returns as
// cancelled (index -1, no card) without touching the modal that replaced it, so no other
// modal's answer can surrender or end a turn.
#include <string>
#include <vector>

#include "duel/rules/duel_constants.h"
#include "engine/base/task.h"

class BoxContainer;
class DuelPile;
class DuelScreen;

class DuelModal {
 public:
  static constexpr float DIM = 0.68f;
  static constexpr double CARD_W = 118, CARD_H = 172, CELL = 126;
  static constexpr int COLUMNS = 6;

  /// Replaces any open modal with a new dim layer and glowing panel; returns its column.
  static BoxContainer* make_modal(DuelScreen& s, const std::string& title,
                                  const std::string& subtitle);
  /// Removes the open modal, if any.
  static void close_modal(DuelScreen& s);
  /// Answers the open modal (index, card) and wakes its operation.
  static void answer(DuelScreen& s, int index, CardRef card);
  /// Answers the open modal with nothing when its cancel is allowed; true when it did.
  static bool cancel(DuelScreen& s);
  /// The size of a card modal's scroll area for a number of cards.
  static std::pair<double, double> grid_size(int cards);
  /// A card list; picks a card when `pick` is on; NO_CARD on cancel or replacement.
  static Task<CardRef> modal_cards(DuelScreen& s, std::string title, std::string subtitle,
                                   std::vector<CardRef> cards, std::string cancel_text, bool pick);
  /// A set of buttons; the pressed index, or -1 when cancelled or replaced.
  static Task<int> modal_buttons(DuelScreen& s, std::string title, std::string text,
                                 std::vector<std::string> labels, bool cancel_ok = true);
  /// The pause menu and its surrender question.
  static Task<void> open_pause(DuelScreen& s);
  /// The viewer of a pressed pile.
  static Task<void> on_pile_pressed(DuelScreen& s, DuelPile* pile);
  /// The cards and title a pile viewer shows ("" title: the pile shows nothing).
  static std::pair<std::string, std::vector<CardRef>> pile_view(const DuelScreen& s, int side,
                                                                const std::string& kind);

 private:
  /// Waits for the answer of the modal opened with `token`; false when it was replaced.
  static Task<bool> wait(DuelScreen& s, int token);
};
