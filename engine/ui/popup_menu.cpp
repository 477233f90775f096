/*
 * Stacks rows of text, pictures and separators, and turns mouse and key input into one chosen id.
 * popup() moves the menu to the stage's popup layer, sizes and places it, then makes it modal and
 * focused; hide_popup() undoes the modal state and focus. Input moves the highlight or goes
 * through activate(), which closes the menu before it reports the id. Measuring, hit testing and
 * drawing each walk the rows from the top, so their row heights must agree.
 */
#include "engine/ui/popup_menu.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/input_event.h"
#include "engine/ui/stage.h"

PopupMenu::PopupMenu(Node* parent) : Control(parent) {
  set_focus_mode(FocusMode::All);
  set_visible(false);
}

void PopupMenu::add_item(const std::string& text, int id, bool disabled) {
  _items.push_back({text, id < 0 ? static_cast<int>(_items.size()) : id, disabled, false, QImage()});
  update_minimum_size();
}

void PopupMenu::add_separator() {
  // Separators are stored as disabled, so key steps, the initial highlight and activate() pass
  // over them without a test of their own.
  _items.push_back({"", -1, true, true, QImage()});
  update_minimum_size();
}

void PopupMenu::clear() {
  _items.clear();
  _hl = -1;
  update_minimum_size();
}

std::string PopupMenu::item_text(int i) const { return i >= 0 && i < item_count() ? _items[i].text : ""; }
int PopupMenu::item_id(int i) const { return i >= 0 && i < item_count() ? _items[i].id : -1; }

void PopupMenu::set_item_disabled(int i, bool on) {
  if (i >= 0 && i < item_count()) _items[i].disabled = on;
  queue_redraw();
}

void PopupMenu::set_item_icon(int i, const QImage& icon) {
  if (i < 0 || i >= item_count()) return;
  _items[i].icon = icon;
  update_minimum_size();
  queue_redraw();
}

QImage PopupMenu::item_icon(int i) const { return i >= 0 && i < item_count() ? _items[i].icon : QImage(); }

double PopupMenu::_icon_room(const Item& it) const {
  if (it.icon.isNull()) return 0;
  // Pictures taller than the text are scaled down to it, and smaller ones keep their size.
  const double h = std::min(static_cast<double>(it.icon.height()), std::ceil(QFontMetricsF(font()).height()));
  return it.icon.width() * h / std::max(1, it.icon.height()) + constant("icon_separation", 6);
}

double PopupMenu::row_height() const { return std::ceil(QFontMetricsF(font()).height()) + 10; }

QSizeF PopupMenu::content_minimum_size() const {
  const QFontMetricsF fm(font());
  const StyleBox s = style("panel");
  double w = 0, h = 0;
  for (const auto& it : _items) {
    w = std::max(w, fm.horizontalAdvance(QString::fromStdString(it.text)) + _icon_room(it));
    h += it.separator ? 9 : row_height();
  }
  return QSizeF(std::ceil(w) + 24 + s.margin_left + s.margin_right, h + s.margin_top + s.margin_bottom);
}

void PopupMenu::popup(QPointF at, double min_width) {
  Stage* s = Stage::instance();
  if (!s) return;
  Node* layer = s->layer(Stage::LAYER_POPUP);
  if (parent_node() != layer) layer->add_child(this);
  const QSizeF m = minimum_size().expandedTo(QSizeF(min_width, 0));
  // A menu 200 wide asked for at x 1200 moves to 1080 on the 1280 wide stage. The inner max keeps
  // the upper bound from going below 0 when the menu is larger than the stage.
  const double x = std::clamp(at.x(), 0.0, std::max(0.0, Stage::WIDTH - m.width()));
  const double y = std::clamp(at.y(), 0.0, std::max(0.0, Stage::HEIGHT - m.height()));
  set_rect(QRectF(QPointF(x, y), m));
  set_visible(true);
  _hl = -1;
  for (int i = 0; i < item_count(); ++i) {
    if (!_items[i].disabled) {
      _hl = i;
      break;
    }
  }
  s->set_modal_popup(this);
  grab_focus();
}

void PopupMenu::hide_popup() {
  // A second call does nothing, so closed is emitted once per opening.
  if (!is_visible()) return;
  set_visible(false);
  if (Stage* s = stage()) {
    if (s->modal_popup() == this) s->set_modal_popup(nullptr);
    if (has_focus()) s->set_focus(nullptr);
  }
  emit closed();
}

void PopupMenu::set_highlighted(int i) {
  // An index past the end lands on the last row, and an empty list always gives -1. Disabled rows
  // are accepted here; activate() is what refuses them.
  _hl = std::clamp(i, -1, item_count() - 1);
  queue_redraw();
}

void PopupMenu::activate(int i) {
  if (i < 0 || i >= item_count() || _items[i].disabled) return;
  // The id is copied first because a handler of closed may change the items. Listeners get closed
  // before id_pressed.
  const int id = _items[i].id;
  hide_popup();
  emit id_pressed(id);
}

// Returns -1 for separators and for points outside the rows. With a top margin of 4 and rows of
// 28, a separator in second place covers 32 to 41, and the third item starts at 41.
int PopupMenu::_row_at(QPointF local) const {
  double y = style("panel").margin_top;
  for (int i = 0; i < item_count(); ++i) {
    const double h = _items[i].separator ? 9 : row_height();
    if (local.y() >= y && local.y() < y + h) return _items[i].separator ? -1 : i;
    y += h;
  }
  return -1;
}

bool PopupMenu::gui_input(const InputEvent& ev) {
  Stage* s = stage();
  if (ev.is_motion()) {
    const int r = _row_at(from_stage(ev.pos));
    // Over a separator or the margins the last highlight stays.
    if (r >= 0 && r != _hl) set_highlighted(r);
    return true;
  }
  if (ev.is_mouse_button()) {
    // The choice falls on release of the left button; a release off the rows gives -1, which
    // activate() ignores.
    if (!ev.pressed && ev.button == Qt::LeftButton) activate(_row_at(from_stage(ev.pos)));
    return true;
  }
  if (!s || !ev.pressed) return ev.is_key();
  const InputMap& m = s->input_map();
  auto step = [&](int dir) {
    for (int k = 1; k <= item_count(); ++k) {
      // With no highlight, down starts at -1 and reaches row 0, while up starts at 0 and wraps to
      // the last row. Adding four times the count keeps the sum from going negative: with 5 items,
      // up from row 0 is (0 - 1 + 20) % 5 = 4.
      const int i = ((_hl < 0 ? (dir > 0 ? -1 : 0) : _hl) + dir * k + item_count() * 4) % std::max(1, item_count());
      if (!_items[i].disabled) {
        set_highlighted(i);
        return;
      }
    }
  };
  if (m.is_action(ev, "ui_down", true)) step(1);
  else if (m.is_action(ev, "ui_up", true)) step(-1);
  else if (m.is_action(ev, "ui_accept")) activate(_hl);
  else if (m.is_action(ev, "ui_cancel")) hide_popup();
  return true;
}

void PopupMenu::draw(Canvas& c) {
  const StyleBox panel = style("panel");
  panel.draw(c, rect());
  Canvas::TextStyle ts;
  ts.font = font();
  ts.align = Qt::AlignLeft | Qt::AlignVCenter;
  double y = panel.margin_top;
  for (int i = 0; i < item_count(); ++i) {
    const auto& it = _items[i];
    if (it.separator) {
      c.line(QPointF(panel.margin_left + 4, y + 4.5), QPointF(size().width() - panel.margin_right - 4, y + 4.5),
             color("font_disabled_color"), 1);
      y += 9;
      continue;
    }
    const QRectF row(panel.margin_left, y, size().width() - panel.margin_left - panel.margin_right, row_height());
    if (i == _hl) style("hover").draw(c, row);
    ts.color = it.disabled ? color("font_disabled_color") : (i == _hl ? color("font_hover_color") : color("font_color"));
    // The 12 pixels on each side are the 24 added to the width in content_minimum_size().
    QRectF text_r = row.adjusted(12, 0, -12, 0);
    if (!it.icon.isNull()) {
      const double ih = std::min(static_cast<double>(it.icon.height()), std::ceil(QFontMetricsF(font()).height()));
      const double iw = it.icon.width() * ih / std::max(1, it.icon.height());
      c.texture(it.icon, QRectF(text_r.left(), row.center().y() - ih / 2, iw, ih));
      text_r.setLeft(text_r.left() + _icon_room(it));
    }
    c.text(text_r, it.text, ts);
    y += row_height();
  }
}
