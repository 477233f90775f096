#include "engine/ui/line_edit.h"

#include <QFontMetricsF>
#include <cmath>

#include "engine/base/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_event.h"
#include "engine/ui/stage.h"

LineEdit::LineEdit(const std::string& text, Node* parent) : Control(parent) {
  set_focus_mode(FocusMode::All);
  set_cursor(Qt::IBeamCursor);
  set_text(text);
}

void LineEdit::set_text(const std::string& t) {
  std::string v = Utf8::valid(t);
  if (_max > 0) v = Utf8::cut(v, static_cast<size_t>(_max));
  if (v == _text) return;
  _text = v;
  _caret = static_cast<int>(Utf8::length(_text));
  emit text_changed(QString::fromStdString(_text));
  queue_redraw();
}

void LineEdit::set_placeholder(const std::string& t) {
  _placeholder = t;
  queue_redraw();
}

void LineEdit::set_max_length(int chars) {
  _max = std::max(0, chars);
  if (_max > 0 && static_cast<int>(Utf8::length(_text)) > _max) set_text(Utf8::cut(_text, static_cast<size_t>(_max)));
}

void LineEdit::set_secret(bool on) {
  _secret = on;
  queue_redraw();
}

void LineEdit::set_caret(int pos) {
  _caret = std::clamp(pos, 0, static_cast<int>(Utf8::length(_text)));
  queue_redraw();
}

void LineEdit::_insert(const std::string& s) {
  std::string add = Utf8::valid(s);
  const size_t len = Utf8::length(_text);
  if (_max > 0) {
    if (len >= static_cast<size_t>(_max)) return;
    add = Utf8::cut(add, static_cast<size_t>(_max) - len);
  }
  _text = Utf8::sub(_text, 0, static_cast<size_t>(_caret)) + add + Utf8::sub(_text, static_cast<size_t>(_caret), len);
  _caret += static_cast<int>(Utf8::length(add));
  emit text_changed(QString::fromStdString(_text));
  queue_redraw();
}

QSizeF LineEdit::content_minimum_size() const {
  const StyleBox s = style("normal");
  return QSizeF(60 + s.margin_left + s.margin_right,
                std::ceil(QFontMetricsF(font()).height()) + s.margin_top + s.margin_bottom);
}

bool LineEdit::gui_input(const InputEvent& ev) {
  if (ev.is_mouse_button()) {
    if (ev.pressed) grab_focus();
    return true;
  }
  if (!ev.is_key() || !has_focus()) return false;
  if (!ev.pressed) return ev.key != Qt::Key_Escape && ev.key != Qt::Key_Up && ev.key != Qt::Key_Down &&
                          ev.key != Qt::Key_Tab && ev.key != Qt::Key_Backtab;
  const size_t len = Utf8::length(_text);
  switch (ev.key & ~InputEvent::KEYPAD) {
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return false;
    case Qt::Key_Left: set_caret(_caret - 1); return true;
    case Qt::Key_Right: set_caret(_caret + 1); return true;
    case Qt::Key_Home: set_caret(0); return true;
    case Qt::Key_End: set_caret(static_cast<int>(len)); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: emit text_submitted(QString::fromStdString(_text)); return true;
    case Qt::Key_Backspace:
      if (_editable && _caret > 0) {
        _text = Utf8::sub(_text, 0, static_cast<size_t>(_caret - 1)) + Utf8::sub(_text, static_cast<size_t>(_caret), len);
        --_caret;
        emit text_changed(QString::fromStdString(_text));
        queue_redraw();
      }
      return true;
    case Qt::Key_Delete:
      if (_editable && static_cast<size_t>(_caret) < len) {
        _text = Utf8::sub(_text, 0, static_cast<size_t>(_caret)) + Utf8::sub(_text, static_cast<size_t>(_caret + 1), len);
        emit text_changed(QString::fromStdString(_text));
        queue_redraw();
      }
      return true;
    default: break;
  }
  // Control characters are not text.
  if (_editable && !ev.text.empty() && static_cast<unsigned char>(ev.text[0]) >= 0x20 && ev.text[0] != 0x7f) {
    _insert(ev.text);
  }
  return true;
}

void LineEdit::draw(Canvas& c) {
  style("normal").draw(c, rect());
  if (has_focus()) style("focus").draw(c, rect());
  const StyleBox s = style("normal");
  const QRectF inner = rect().marginsRemoved(s.margins());
  const QFont f = font();
  std::string shown = _text;
  if (_secret) {
    shown.clear();
    for (size_t i = 0; i < Utf8::length(_text); ++i) shown += "\u2022";
  }
  Canvas::TextStyle ts;
  ts.font = f;
  ts.align = Qt::AlignLeft | Qt::AlignVCenter;
  c.save();
  c.painter().setClipRect(inner, Qt::IntersectClip);
  if (shown.empty()) {
    ts.color = color("font_placeholder_color");
    c.text(inner, _placeholder, ts);
  } else {
    ts.color = color("font_color");
    c.text(inner, shown, ts);
  }
  if (has_focus()) {
    const double x = inner.left() + QFontMetricsF(f).horizontalAdvance(
                                        QString::fromStdString(Utf8::cut(shown, static_cast<size_t>(_caret))));
    c.line(QPointF(x + 1, inner.top() + 2), QPointF(x + 1, inner.bottom() - 2), color("caret_color"), 1.5f);
  }
  c.restore();
}
