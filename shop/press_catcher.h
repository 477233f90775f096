#pragma once
// PressCatcher: a control that catches pointer presses over its rectangle and reports them
// with their button — the shop's card holders, its dimmers and the faces of revealed cards. A
// touch counts as the left button; releases and motion are reported too, for drags.
#include <QPointF>

#include "engine/ui/control.h"

class PressCatcher : public Control {
  Q_OBJECT
 public:
  explicit PressCatcher(Node* parent = nullptr);
  bool gui_input(const InputEvent& ev) override;

 signals:
  /// A button (Qt::MouseButton value; touch = left) went down at a stage point.
  void pressed(int button, QPointF at);
  /// A button went up at a stage point.
  void released(int button, QPointF at);
  /// The pointer moved to a stage point.
  void moved(QPointF at);
};
