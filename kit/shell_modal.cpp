/*
 * Builds a dialog from full-stage layers: a dimming rectangle that stops the mouse and, over it, a
 * centring container that holds the panel and its column. The constructor reads the look's numbers
 * from the table once; later calls only add buttons to the column or choose the focus. The focus
 * search walks the whole tree from the dialog down, so a button nested in a row is found as well
 * as one placed directly in the column.
 */
#include "kit/shell_modal.h"

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/stage.h"
#include "kit/juice.h"
#include "kit/ui_style.h"

namespace {
// Depth-first in child order: everything inside a row is tried before the row's next sibling. A
// button that fails the test does not end the search, which goes on into its own children and then
// past it.
Button* first_in(const Node* n) {
  for (Node* c : n->children()) {
    if (auto* b = dynamic_cast<Button*>(c))
      if (!b->is_disabled() && b->focus_mode() != Control::FocusMode::None && b->is_visible())
        return b;
    if (Button* b = first_in(c)) return b;
  }
  return nullptr;
}
}  // namespace

ShellModal::ShellModal(const std::string& title, Look look, Node* parent) : Control(parent) {
  const Style st = style(look);
  set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  set_z(st.depth);
  // The dialog and the centring layer let the mouse through, so a click beside the panel lands on
  // the shade, the one layer here set to stop it.
  set_mouse_filter(MouseFilter::Ignore);
  auto* shade = new ColorRect(Color(0, 0, 0, st.dim), this);
  shade->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  shade->set_mouse_filter(MouseFilter::Stop);
  auto* centre = new CenterContainer(this);
  centre->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  centre->set_mouse_filter(MouseFilter::Ignore);
  auto* panel = new PanelContainer(centre);
  panel->set_style_override("panel", UI::glow_box(Color(0.06f, 0.05f, 0.13f, 0.97f), UI::GOLD,
                                                  UI::GOLD.with_alpha(st.glow)));
  _panel = panel;
  _column = new BoxContainer(true, panel);
  _column->set_separation(st.spacing);
  // Only a least width: the 0 height leaves the height to the content, and the Editor look, whose
  // width is 0, leaves the width to it too.
  _column->set_custom_minimum_size(QSizeF(st.width, 0));
  // An empty title adds no label at all, so _title stays null and the screen's own items start the
  // column.
  if (!title.empty()) {
    _title = UI::label(_column, title, st.title_size, UI::GOLD, true);
    _title->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  }
  if (st.pop) Juice::pop_in(panel, 0, 0.9, 0.25);
}

Button* ShellModal::add_button(const std::string& text, Control* row) {
  // menu_button() returns a button without a parent; the add_child below is what puts it in the
  // dialog, where first_enabled() can find it.
  Button* b = UI::menu_button(text, 20, 8);
  (row ? static_cast<Node*>(row) : static_cast<Node*>(_column))->add_child(b);
  return b;
}

Button* ShellModal::first_enabled() const {
  return first_in(this);
}

bool ShellModal::focus_first() {
  // _first is a QPointer, so a control deleted since set_first() reads as null here. That case,
  // and a control whose focus mode is None, both fall back to the search.
  Control* c = _first && _first->focus_mode() != FocusMode::None ? _first.data() : nullptr;
  if (!c) c = first_enabled();
  if (c) c->grab_focus_deferred();
  return c != nullptr;
}
