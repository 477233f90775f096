#pragma once
// DuelSlot: an empty zone of the field. It exists so the keyboard focus can travel over
// empty zones; it lets the mouse through and answers the accept action with "deny".
#include "engine/ui/control.h"

class DuelSlot : public Control {
  Q_OBJECT
 public:
  DuelSlot(int zone, int owner, int slot, Node* parent = nullptr);
  /// The field zone, side and slot (−1 for the field place) it stands for.
  int zone() const { return _zone; }
  int owner_id() const { return _owner; }
  int slot() const { return _slot; }
  /// The accept action while focused plays "deny" and is consumed.
  bool gui_input(const InputEvent& ev) override;
  /// The focus ring and its fill.
  void draw(Canvas& c) override;

 protected:
  float overdraw() const override { return 8; }

 private:
  int _zone, _owner, _slot;
};
