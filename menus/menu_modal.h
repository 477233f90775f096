#pragma once
// MenuModal: the frame of the front end's dialogs — a full-screen layer (z 20) with a dim
// that stops the mouse and, centred, a gold-rimmed glowing panel holding the heading over
// the dialog's body. It fades in within 0.15 s while the panel pops in. The hub's dialogs
// and the title's quit question are built in it; the caller owns the returned layer.
#include <string>

#include "engine/ui/control.h"

class MenuModal {
 public:
  /// The layer under `parent` with `title` over `body` (the body is moved into the panel).
  static Control* open(Node* parent, const std::string& title, Control* body);
};
