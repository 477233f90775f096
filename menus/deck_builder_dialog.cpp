/*
 * Builds a dialog from a title, a body column and buttons, and keeps the stage's modal popup
 * pointing at it while it is visible: process() claims the slot whenever it is empty and exiting()
 * gives it up.
 */
#include "menus/deck_builder_dialog.h"

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/stage.h"
#include "kit/ui_style.h"

DeckBuilderDialog::DeckBuilderDialog(const std::string& title, double min_w, Node* parent)
    : ShellModal(title, Look::Editor, parent) {
  setObjectName(QStringLiteral("DeckBuilderDialog"));
  set_process(true);
  panel()->set_custom_minimum_size(QSizeF(min_w, 0));
  _body = new BoxContainer(true, column());
  _body->set_separation(8);
}

Label* DeckBuilderDialog::add_message(const std::string& text) {
  Label* l = UI::label(text, 18, UI::TEXT);
  l->set_wrap(true);
  l->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  _body->add_child(l);
  return l;
}

Button* DeckBuilderDialog::add_button(const std::string& text, std::function<void()> fn,
                                      Control* row) {
  Button* b = UI::menu_button(text, 18);
  (row ? row : _body)->add_child(b);
  connect(b, &BaseButton::pressed, this, [fn = std::move(fn)] {
    // An empty function is allowed and leaves a button that does nothing here.
    if (fn) fn();
  });
  _buttons.push_back(b);
  // Later buttons, or an earlier set_first() call, do not lose the opening focus to this one.
  if (!first()) set_first(b);
  return b;
}

Button* DeckBuilderDialog::button(const std::string& t) const {
  for (Button* b : _buttons)
    if (b->text() == t) return b;
  return nullptr;
}

void DeckBuilderDialog::process(double) {
  // A popup menu of an option takes the focus scope while open; take it back after it.
  if (Stage* s = stage(); s && !s->modal_popup() && isVisible()) s->set_modal_popup(this);
}

void DeckBuilderDialog::exiting() {
  // Released only if this dialog still holds the slot, so another popup that took it is kept and
  // the stage does not point at a dialog that has left.
  if (Stage* s = stage(); s && s->modal_popup() == this) s->set_modal_popup(nullptr);
}
