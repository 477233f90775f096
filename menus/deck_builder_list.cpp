/*
 * Draws and drives a scrolling list of equally tall rows kept in _rows, where an empty id marks a
 * header. gui_input turns pointer positions into row indexes with row_at, and a new selection
 * passes through select before row_selected is emitted, so listeners find the list up to date.
 * _selected is -1 or the index of a card row; select and clear keep it so, which lets selected_id
 * index _rows without a check. The scroll offset is in pixels and, apart from the reset in clear,
 * changes through set_scroll, which holds it within the content.
 */
#include "menus/deck_builder_list.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "kit/ui_style.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_event.h"
#include "engine/ui/stage.h"
#include "menus/deck_builder_rows.h"

namespace {
constexpr double WHEEL_STEP = 48;
constexpr double PAD = 4;
}  // namespace

DeckBuilderList::DeckBuilderList(Node* parent) : Control(parent) {
  set_focus_mode(FocusMode::All);
  set_clip_contents(true);
  set_meta(Game::MARK_RIGHT_CLICK, true);
}

int DeckBuilderList::add_card_row(const std::string& id, const std::string& text,
                                  const QImage& icon, Color color, const std::string& tooltip) {
  _rows.push_back({id, text, icon, color, tooltip});
  queue_redraw();
  return row_count() - 1;
}

int DeckBuilderList::add_header(const std::string& text, Color color) {
  _rows.push_back({"", text, QImage(), color, ""});
  queue_redraw();
  return row_count() - 1;
}

void DeckBuilderList::clear() {
  _rows.clear();
  _selected = -1;
  _scroll = 0;
  set_tooltip("");
  queue_redraw();
}

// Headers store an empty id, so an empty id is refused here rather than matching the first header.
int DeckBuilderList::row_of(const std::string& id) const {
  for (int i = 0; i < row_count(); ++i)
    if (!id.empty() && _rows[i].id == id) return i;
  return -1;
}

// Id and icon stay as they are, so the selection and scroll survive a relabel. An index out of
// range is ignored.
void DeckBuilderList::set_row_text(int i, const std::string& text, Color color,
                                   const std::string& tooltip) {
  if (i < 0 || i >= row_count()) return;
  _rows[i].text = text;
  _rows[i].color = color;
  _rows[i].tooltip = tooltip;
  if (i == _selected) set_tooltip(tooltip);
  queue_redraw();
}

int DeckBuilderList::set_icon(const std::string& id, const QImage& icon) {
  int n = 0;
  for (Row& r : _rows)
    if (!id.empty() && r.id == id) {
      r.icon = icon;
      ++n;
    }
  if (n) queue_redraw();
  return n;
}

// Anything but a card row becomes -1. Callers that want listeners told emit row_selected
// themselves, as _move and gui_input do.
void DeckBuilderList::select(int i) {
  _selected = (i >= 0 && i < row_count() && !is_header(i)) ? i : -1;
  set_tooltip(_selected >= 0 ? _rows[_selected].tooltip : "");
  _ensure_visible(_selected);
  queue_redraw();
}

std::string DeckBuilderList::selected_id() const {
  return _selected >= 0 ? _rows[_selected].id : "";
}

int DeckBuilderList::nearest_card_row(int r) const {
  std::vector<bool> cards(_rows.size());
  for (size_t i = 0; i < _rows.size(); ++i) cards[i] = !_rows[i].id.empty();
  return DeckBuilderRows::nearest(cards, r);
}

int DeckBuilderList::row_at(QPointF local) const {
  if (!rect().contains(local)) return -1;
  // floor matters in the top padding: at y 2 with no scroll, (2 - 4) / 50 floors to -1, no row,
  // where a plain cast would give row 0. With y 34 and scroll 120 the result is row 3.
  const int i = static_cast<int>(std::floor((local.y() - PAD + _scroll) / ROW_H));
  return i >= 0 && i < row_count() ? i : -1;
}

void DeckBuilderList::set_scroll(double v) {
  // Ten rows in a view of 300 allow offsets from 0 to 200. The inner max keeps the upper bound at
  // 0 when the rows are shorter than the view, as clamp needs ordered bounds.
  v = std::clamp(v, 0.0, std::max(0.0, row_count() * ROW_H - _view_h()));
  if (v == _scroll) return;
  _scroll = v;
  queue_redraw();
}

void DeckBuilderList::size_changed() {
  set_scroll(_scroll);
  _ensure_visible(_selected);
}

// Scrolls by the least amount that shows the whole row: with a view of 300 at offset 0, row 7 ends
// at 400, so the offset becomes 100. A view lower than one row is left alone, since no offset
// could fit the row.
void DeckBuilderList::_ensure_visible(int i) {
  if (i < 0 || _view_h() < ROW_H) return;
  const double top = i * ROW_H, bottom = top + ROW_H;
  if (top < _scroll)
    set_scroll(top);
  else if (bottom > _scroll + _view_h())
    set_scroll(bottom - _view_h());
}

bool DeckBuilderList::_move(int dir) {
  // Headers are stepped over. With nothing selected, down starts at row 0, while up starts at -2
  // and finds nothing.
  for (int i = _selected + dir; i >= 0 && i < row_count(); i += dir)
    if (!is_header(i)) {
      select(i);
      emit row_selected(i);
      return true;
    }
  return _selected >= 0 || row_count() == 0;  // keep the focus at either end
}

bool DeckBuilderList::gui_input(const InputEvent& ev) {
  if (ev.type == InputEvent::Type::Wheel) {
    set_scroll(_scroll - ev.delta.y() * WHEEL_STEP);
    return true;
  }
  if (ev.is_motion()) {
    // The tooltip is the limit text of the row under the pointer.
    const int i = row_at(from_stage(ev.pos));
    set_tooltip(i >= 0 ? _rows[i].tooltip : "");
    return false;
  }
  if (ev.is_mouse_button() && ev.pressed &&
      (ev.button == Qt::LeftButton || ev.button == Qt::RightButton)) {
    grab_focus();
    const int i = row_at(from_stage(ev.pos));
    if (i < 0 || is_header(i)) return true;
    if (ev.button == Qt::RightButton) {
      // A right click reports the row without selecting it.
      emit row_removed(i);
      return true;
    }
    if (i != _selected) {
      select(i);
      emit row_selected(i);
    }
    // The emit comes last: _rows is not read after it, so a listener may refill the list.
    if (ev.double_click) emit row_activated(i);
    return true;
  }
  if (ev.is_mouse_button()) return true;
  Stage* s = stage();
  if (!s || !has_focus() || !ev.pressed || !ev.is_key()) return false;
  const InputMap& m = s->input_map();
  if (m.is_action(ev, "ui_down", true)) return _move(1);
  if (m.is_action(ev, "ui_up", true)) return _move(-1);
  if (m.is_action(ev, "ui_accept") && _selected >= 0 && !ev.echo) {
    emit row_activated(_selected);
    return true;
  }
  return false;
}

void DeckBuilderList::draw(Canvas& c) {
  c.style_box(UI::box(Color(0.03f, 0.03f, 0.08f, 0.6f), UI::GOLD_DIM.with_alpha(0.35f), 1, 4, 4),
              rect());
  const QRectF inner = rect().adjusted(PAD, PAD, -PAD, -PAD);
  c.save();
  c.painter().setClipRect(inner, Qt::IntersectClip);
  Canvas::TextStyle ts;
  ts.font = font();
  ts.align = Qt::AlignLeft | Qt::AlignVCenter;
  // Painting starts at the row cut by the top edge and stops below the bottom one. At scroll 120
  // that is row 2, drawn 20 pixels above the inner area and clipped.
  const int first = std::max(0, static_cast<int>(_scroll / ROW_H));
  for (int i = first; i < row_count(); ++i) {
    const QRectF row(inner.left(), inner.top() + i * ROW_H - _scroll, inner.width(), ROW_H);
    if (row.top() > inner.bottom()) break;
    const Row& r = _rows[i];
    if (r.id.empty()) {
      c.rect(row.adjusted(0, 6, 0, -6), r.color.with_alpha(0.1f));
    } else if (i == _selected) {
      const bool bright = has_focus();
      c.style_box(UI::box(UI::GOLD.with_alpha(bright ? 0.22f : 0.08f),
                          bright ? UI::GOLD : UI::GOLD_DIM.with_alpha(0.6f), bright ? 2 : 1, 5, 0),
                  row.adjusted(1, 1, -1, -1));
    }
    QRectF text_r = row.adjusted(8, 0, -6, 0);
    if (!r.icon.isNull()) {
      c.texture(r.icon, QRectF(text_r.left(), row.top() + 2, 46, 46));
      // 46 pixels of icon plus a gap of 8. Rows without an icon, headers included, start their
      // text at the left.
      text_r.setLeft(text_r.left() + 54);
    }
    ts.color = r.color;
    c.text(text_r, r.text, ts);
  }
  c.restore();
}
