#pragma once
// DuelEndState: what the end of a duel keeps on its screen, held by an invisible child node
// of the duel screen (made on first use): the DP paid, the mode results by mode name, the
// result panel and the tutorial coach's hand-off (when set, the end calls it with whether
// side 0 won instead of settling and showing a result).
#include <QPointer>
#include <functional>

#include "engine/base/record.h"
#include "engine/ui/node.h"

class Control;
class DuelScreen;

class DuelEndState : public Node {
  Q_OBJECT
 public:
  explicit DuelEndState(Node* parent = nullptr);
  /// The screen's state (made and attached on first use).
  static DuelEndState& of(DuelScreen& s);

  int reward = 0;
  Record results = Record::object();
  QPointer<Control> panel;
  std::function<void(bool)> tutorial_finish;
};
