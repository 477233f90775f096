/*
 * Asks whether to leave the game and acts on the answer. Cancelling only emits close_requested, so
 * the owner does the closing. Confirming calls the static quit(), which runs the hook if one is
 * set and otherwise ends the application.
 */
#include "menus/quit_dialog.h"

#include <QCoreApplication>

#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/options_tabs.h"

namespace {
// One hook for the whole program, created empty on first use; quit() and set_exit_hook share it
// through the returned reference.
std::function<void()>& exit_hook() {
  static std::function<void()> hook;
  return hook;
}
}  // namespace

QuitDialog::QuitDialog(Node* parent) : BoxContainer(true, parent) {
  set_separation(14);
  Label* msg = UI::label(::tr("¿Seguro que quieres salir del juego?"), 20, UI::TEXT);
  msg->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  msg->set_wrap(true);
  msg->set_custom_minimum_size(QSizeF(460, 0));
  add_child(msg);
  auto* row = new BoxContainer(false);
  row->set_separation(14);
  _cancel = OptionsTabs::dialog_button(::tr("CANCELAR"));
  _quit = OptionsTabs::dialog_button(::tr("SALIR"));
  for (Button* b : {_cancel, _quit}) {
    b->set_h_size_flags(Control::SIZE_EXPAND_FILL);
    row->add_child(b);
  }
  add_child(row);
  connect(_cancel, &Button::pressed, this, [this] { emit close_requested(); });
  connect(_quit, &Button::pressed, this, [] { quit(); });
}

Control* QuitDialog::first_focus() const {
  return _cancel;
}

void QuitDialog::quit() {
  // An empty std::function tests false, so setting nullptr brings back the default.
  if (exit_hook())
    exit_hook()();
  else
    QCoreApplication::quit();
}

void QuitDialog::set_exit_hook(std::function<void()> hook) {
  exit_hook() = std::move(hook);
}
