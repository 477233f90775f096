/*
 * Assembles the dialog completely, then makes it transparent and starts the fade, so it is not
 * shown opaque first.
 */
#include "menus/menu_modal.h"

#include "engine/ui/box_container.h"
#include "engine/ui/tween.h"
#include "kit/shell_modal.h"

ShellModal* MenuModal::open(Node* parent, const std::string& title, Control* body) {
  auto* modal = new ShellModal(title, ShellModal::Look::Menu, parent);
  modal->column()->add_child(body);
  modal->set_alpha(0);
  auto fade = Tween::create(modal);
  fade->alpha(modal, 1.0, FADE_IN);
  return modal;
}
