/*
 * Keeps rows in a vector and shows a scrolled window onto them; painting, hit testing and input
 * share one selected index (-1 for none) and one pixel offset. gui_input() picks a row by click or
 * arrow, calls select() and then emits the signal, so handlers already see the new selection.
 * select() brings the row into view through ensure_visible(), which leaves the clamping to
 * set_scroll(). draw() and item_at() both derive rows from row_height() and the "panel" margins,
 * so a change to one needs the same change in the other.
 */
#include "engine/ui/item_list.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/input_event.h"
#include "engine/ui/stage.h"

namespace {
constexpr double WHEEL_STEP = 48;
}

ItemList::ItemList(Node* parent) : Control(parent) {
  set_focus_mode(FocusMode::All);
  set_clip_contents(true);
}

int ItemList::add_item(const std::string& text, const QImage& icon, bool selectable) {
  _items.push_back({text, icon, false, selectable, Record()});
  queue_redraw();
  return item_count() - 1;
}

void ItemList::clear() {
  _items.clear();
  _selected = -1;
  _scroll = 0;
  queue_redraw();
}

std::string ItemList::item_text(int i) const { return i >= 0 && i < item_count() ? _items[i].text : ""; }

void ItemList::set_item_text(int i, const std::string& t) {
  if (i >= 0 && i < item_count()) _items[i].text = t;
  queue_redraw();
}

void ItemList::set_item_disabled(int i, bool on) {
  if (i >= 0 && i < item_count()) _items[i].disabled = on;
  queue_redraw();
}

void ItemList::set_item_color(int i, Color c) {
  if (i >= 0 && i < item_count()) _items[i].color = c;
  queue_redraw();
}

void ItemList::set_item_icon(int i, const QImage& icon) {
  if (i >= 0 && i < item_count()) _items[i].icon = icon;
  queue_redraw();
}

QImage ItemList::item_icon(int i) const { return i >= 0 && i < item_count() ? _items[i].icon : QImage(); }

void ItemList::set_item_meta(int i, Record v) {
  if (i >= 0 && i < item_count()) _items[i].meta = std::move(v);
}

Record ItemList::item_meta(int i) const { return i >= 0 && i < item_count() ? _items[i].meta : Record(); }

double ItemList::row_height() const { return std::ceil(QFontMetricsF(font()).height()) + 8; }

// Ten rows of 24 px in a list 200 px high with margins of 4 px above and below give 240 - 192 =
// 48. Rows that all fit give 0, which also keeps the bounds valid for std::clamp.
double ItemList::max_scroll() const {
  const StyleBox s = style("panel");
  return std::max(0.0, item_count() * row_height() - (size().height() - s.margin_top - s.margin_bottom));
}

void ItemList::set_scroll(double v) {
  v = std::clamp(v, 0.0, max_scroll());
  if (v == _scroll) return;
  _scroll = v;
  queue_redraw();
}

void ItemList::size_changed() {
  // The new height changes max_scroll(), so the old offset is clamped again before the selected
  // row is brought into view.
  set_scroll(_scroll);
  ensure_visible(_selected);
}

void ItemList::ensure_visible(int i) {
  if (i < 0 || i >= item_count()) return;
  const StyleBox s = style("panel");
  const double view = size().height() - s.margin_top - s.margin_bottom;
  if (view < row_height()) return;  // not laid out yet
  // Scrolls by the least amount: with a view of 100 px, rows of 24 px and offset 0, row 5 spans
  // 120 to 144 and the offset becomes 44.
  const double top = i * row_height(), bottom = top + row_height();
  if (top < _scroll) set_scroll(top);
  else if (bottom > _scroll + view) set_scroll(bottom - view);
}

void ItemList::select(int i) {
  _selected = (i >= 0 && i < item_count()) ? i : -1;
  ensure_visible(_selected);
  queue_redraw();
}

int ItemList::item_at(QPointF local) const {
  const StyleBox s = style("panel");
  if (!rect().contains(local)) return -1;
  // floor, not a bare cast, which rounds toward zero: a point 5 px above the first of 24 px rows
  // gives -0.2 and would land on row 0 instead of -1.
  const int i = static_cast<int>(std::floor((local.y() - s.margin_top + _scroll) / row_height()));
  return i >= 0 && i < item_count() ? i : -1;
}

QSizeF ItemList::content_minimum_size() const {
  const StyleBox s = style("panel");
  return QSizeF(40 + s.margin_left + s.margin_right, row_height() + s.margin_top + s.margin_bottom);
}

bool ItemList::gui_input(const InputEvent& ev) {
  if (ev.type == InputEvent::Type::Wheel) {
    const double before = _scroll;
    set_scroll(_scroll - ev.delta.y() * WHEEL_STEP);
    // A wheel turn at the end of the range moves nothing and counts as unhandled.
    return before != _scroll;
  }
  if (ev.is_mouse_button() && ev.button == Qt::LeftButton && ev.pressed) {
    grab_focus();
    const int i = item_at(from_stage(ev.pos));
    if (i >= 0 && !_items[i].disabled && _items[i].selectable) {
      select(i);
      emit item_selected(i);
      if (ev.double_click) emit item_activated(i);
    }
    return true;
  }
  if (ev.is_mouse_button()) return true;
  Stage* s = stage();
  if (!s || !has_focus() || !ev.pressed) return false;
  const InputMap& m = s->input_map();
  auto move = [&](int dir) {
    // With nothing selected, down starts at row 0, while up starts at -2 and finds nothing.
    // Disabled and unselectable rows are stepped over.
    for (int i = _selected + dir; i >= 0 && i < item_count(); i += dir) {
      if (!_items[i].disabled && _items[i].selectable) {
        select(i);
        emit item_selected(i);
        return true;
      }
    }
    return false;
  };
  // At either end the arrow goes on to the focus neighbour.
  if (m.is_action(ev, "ui_down", true)) return move(1);
  if (m.is_action(ev, "ui_up", true)) return move(-1);
  // Echo presses are left out here, so holding the key does not activate the row again and again.
  if (m.is_action(ev, "ui_accept") && _selected >= 0) {
    emit item_activated(_selected);
    return true;
  }
  return false;
}

void ItemList::draw(Canvas& c) {
  const StyleBox panel = style("panel");
  panel.draw(c, rect());
  if (has_focus()) style("focus").draw(c, rect());
  const QRectF inner = rect().marginsRemoved(panel.margins());
  c.save();
  c.painter().setClipRect(inner, Qt::IntersectClip);
  Canvas::TextStyle ts;
  ts.font = font();
  ts.align = Qt::AlignLeft | Qt::AlignVCenter;
  const double rh = row_height();
  // An offset of 50 with 24 px rows starts at row 2, whose top lies 2 px above the inner edge and
  // is clipped.
  const int first = std::max(0, static_cast<int>(_scroll / rh));
  for (int i = first; i < item_count(); ++i) {
    const QRectF row(inner.left(), inner.top() + i * rh - _scroll, inner.width(), rh);
    if (row.top() > inner.bottom()) break;
    const auto& it = _items[i];
    if (i == _selected) style("selected").draw(c, row);
    QRectF text_r = row.adjusted(6, 0, -6, 0);
    if (!it.icon.isNull()) {
      const double ih = rh - 4, iw = it.icon.width() * ih / std::max(1, it.icon.height());
      c.texture(it.icon, QRectF(text_r.left(), row.top() + 2, iw, ih));
      text_r.setLeft(text_r.left() + iw + 6);
    }
    ts.color = it.disabled ? color("font_disabled_color") : (i == _selected ? color("font_selected_color") : color("font_color"));
    // Alpha -1 marks a row without a colour of its own; a disabled row keeps the disabled colour
    // either way.
    if (!it.disabled && it.color.a >= 0) ts.color = it.color;
    c.text(text_r, it.text, ts);
  }
  c.restore();
}
