#pragma once
// OpponentDeckView: the full-screen look at a rival's main deck over the free-duel screen.
// A near-black veil that takes every pointer event, the heading "MAZO DE — NAME  (total)"
// in the rival's colour, a scrolling grid of card faces (10 columns, a "×n" count on cards
// held more than once) and the closing hint. Any click closes it; the screen closes it on
// cancel, accept and V. Ids the card database lacks are left out of the grid and the total.
#include <string>
#include <utility>
#include <vector>

#include "engine/base/record.h"
#include "engine/ui/color.h"
#include "engine/ui/control.h"

class CardDB;

class OpponentDeckView : public Control {
  Q_OBJECT
 public:
  static constexpr int COLUMNS = 10;
  static constexpr double CARD_W = 104, CARD_H = 151;

  /// The (id, copies) entries of `main` the database holds, monsters first by ATK (highest
  /// first), equal ATK and non-monsters by card name.
  static std::vector<std::pair<std::string, int>> ordered(const CardDB& db, const Record& main);
  /// The sum of the copies of `entries`.
  static int total(const std::vector<std::pair<std::string, int>>& entries);

  OpponentDeckView(const std::string& name, Color col, const Record& main, Node* parent = nullptr);
  const std::vector<std::pair<std::string, int>>& entries() const { return _entries; }
  const std::string& heading() const { return _heading; }

  bool gui_input(const InputEvent& ev) override;
  void draw(Canvas& c) override;

 signals:
  void close_requested();

 private:
  std::vector<std::pair<std::string, int>> _entries;
  std::string _heading;
};
