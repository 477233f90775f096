#pragma once
// MenuModal: the front end's dialogs — the hub's and the title's quit question — in the shell's
// dialog frame (ShellModal, its Menu look: dim 0.6, depth 20, a 32 px title over a 420 px
// column of spacing 18), the dialog's body under the title; the whole layer fades in within
// 0.15 s while the panel pops in. The caller owns the returned layer.
#include <string>

class Control;
class Node;
class ShellModal;

class MenuModal {
 public:
  static constexpr double FADE_IN = 0.15;
  /// The layer under `parent` with `title` over `body` (the body is moved into the panel).
  static ShellModal* open(Node* parent, const std::string& title, Control* body);
};
