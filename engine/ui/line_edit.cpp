/*
 * Edits one line of UTF-8 text, with caret, selection, undo and mouse and keyboard control.
 * Positions are counted in code points, from 0 to the text's length, and the selection lies
 * between _anchor and _caret. Keys go from gui_input() through _key() and op_of() to _run(), or
 * straight to _insert() as typed text. _erase() and _insert() call _remember() before they touch
 * the text and _changed() after; movements end in select(), which clamps. _changed() and select()
 * call _follow_caret(), so the scroll offset fits the caret before the next draw.
 */
#include "engine/ui/line_edit.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <cctype>
#include <cmath>

#include "engine/base/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_event.h"
#include "engine/ui/stage.h"

namespace {

constexpr int CTRL = Qt::ControlModifier;
constexpr int SHIFT = Qt::ShiftModifier;
constexpr int HELD = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier;
// Room kept right of the caret when the text scrolls, so the caret line shows whole.
constexpr double CARET_ROOM = 3;

// ispunct() is not defined for large values, hence the check for ASCII; beyond it, all but spaces
// count as word characters. An underscore is punctuation here, so "foo_bar" is two words.
bool is_word(char32_t c) { return !Utf8::is_space(c) && !(c < 128 && std::ispunct(static_cast<int>(c))); }

// Clipboard text as one line: the line breaks around it go, those inside and tabs become
// spaces, other control characters are dropped.
std::string one_line(const std::string& raw) {
  std::vector<char32_t> cps = Utf8::decode(Utf8::valid(raw));
  auto is_break = [](char32_t c) { return c == '\n' || c == '\r'; };
  size_t a = 0, b = cps.size();
  while (a < b && is_break(cps[a])) ++a;
  while (b > a && is_break(cps[b - 1])) --b;
  std::string out;
  for (size_t i = a; i < b; ++i) {
    char32_t c = cps[i];
    if (c == '\r' && i + 1 < b && cps[i + 1] == '\n') continue;
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    // Comes after the replacement above, or line breaks and tabs would be dropped instead of
    // turned into spaces.
    if (c < 0x20 || c == 0x7f) continue;
    Utf8::append(out, c);
  }
  return out;
}

}  // namespace

// Editing keys: the key, the modifiers that must be held (movements leave Shift free to
// extend the selection) and what it does. Keys under Pass belong to focus navigation.
const LineEdit::Binding LineEdit::BINDINGS[] = {
    {Qt::Key_Left, 0, true, Op::Left},
    {Qt::Key_Right, 0, true, Op::Right},
    {Qt::Key_Left, CTRL, true, Op::WordLeft},
    {Qt::Key_Right, CTRL, true, Op::WordRight},
    {Qt::Key_Home, 0, true, Op::Home},
    {Qt::Key_End, 0, true, Op::End},
    {Qt::Key_Home, CTRL, true, Op::Home},
    {Qt::Key_End, CTRL, true, Op::End},
    {Qt::Key_A, CTRL, false, Op::SelectAll},
    {Qt::Key_C, CTRL, false, Op::Copy},
    {Qt::Key_Insert, CTRL, false, Op::Copy},
    {Qt::Key_X, CTRL, false, Op::Cut},
    {Qt::Key_Delete, SHIFT, false, Op::Cut},
    {Qt::Key_V, CTRL, false, Op::Paste},
    {Qt::Key_V, CTRL | SHIFT, false, Op::Paste},
    {Qt::Key_Insert, SHIFT, false, Op::Paste},
    {Qt::Key_Backspace, 0, false, Op::Backspace},
    {Qt::Key_Backspace, SHIFT, false, Op::Backspace},
    {Qt::Key_Backspace, CTRL, false, Op::WordBackspace},
    {Qt::Key_Delete, 0, false, Op::Delete},
    {Qt::Key_Delete, CTRL, false, Op::WordDelete},
    {Qt::Key_Z, CTRL, false, Op::Undo},
    {Qt::Key_Y, CTRL, false, Op::Redo},
    {Qt::Key_Z, CTRL | SHIFT, false, Op::Redo},
    {Qt::Key_Return, 0, true, Op::Submit},
    {Qt::Key_Enter, 0, true, Op::Submit},
    {Qt::Key_Escape, 0, true, Op::Pass},
    {Qt::Key_Up, 0, true, Op::Pass},
    {Qt::Key_Down, 0, true, Op::Pass},
    {Qt::Key_Tab, 0, true, Op::Pass},
    {Qt::Key_Backtab, 0, true, Op::Pass},
};

LineEdit::LineEdit(const std::string& text, Node* parent) : Control(parent) {
  set_focus_mode(FocusMode::All);
  set_cursor(Qt::IBeamCursor);
  set_text(text);
}

void LineEdit::set_text(const std::string& t) {
  std::string v = Utf8::valid(t);
  if (_max > 0) v = Utf8::cut(v, static_cast<size_t>(_max));
  // Equal text leaves caret, selection and undo history alone and emits nothing. A real change
  // drops the history, as its snapshots belong to the earlier text, and puts the caret at the end.
  if (v == _text) return;
  _undo.clear();
  _redo.clear();
  _typing = false;
  _text = v;
  _caret = _anchor = static_cast<int>(Utf8::length(_text));
  _changed();
}

void LineEdit::set_placeholder(const std::string& t) {
  _placeholder = t;
  queue_redraw();
}

void LineEdit::set_max_length(int chars) {
  _max = std::max(0, chars);
  // Shortening goes through set_text(), so it also clears the undo history and emits text_changed.
  if (_max > 0 && static_cast<int>(Utf8::length(_text)) > _max) set_text(Utf8::cut(_text, static_cast<size_t>(_max)));
}

void LineEdit::set_secret(bool on) {
  _secret = on;
  _follow_caret();
  queue_redraw();
}

void LineEdit::set_caret(int pos) { select(pos, pos); }

// from becomes the anchor and to the caret, in either order. Clamping here lets callers pass
// _caret - 1 at the start or _caret + 1 at the end. Ending the typing run makes text typed after a
// caret move its own undo step.
void LineEdit::select(int from, int to) {
  _typing = false;
  const int len = static_cast<int>(Utf8::length(_text));
  _anchor = std::clamp(from, 0, len);
  _caret = std::clamp(to, 0, len);
  _follow_caret();
  queue_redraw();
}

void LineEdit::select_all() { select(0, static_cast<int>(Utf8::length(_text))); }

void LineEdit::deselect() { set_caret(_caret); }

std::string LineEdit::selected_text() const {
  return Utf8::sub(_text, static_cast<size_t>(selection_start()),
                   static_cast<size_t>(selection_end() - selection_start()));
}

void LineEdit::theme_refresh() {
  update_minimum_size();
  _follow_caret();
  queue_redraw();
}

void LineEdit::_changed() {
  _follow_caret();
  emit text_changed(QString::fromStdString(_text));
  queue_redraw();
}

// Must be called before the text changes, as it stores the state to return to. Typing "abc" in a
// row stores one snapshot, taken before the "a", so one undo removes all three letters. Past
// UNDO_STEPS the oldest is dropped, and a new edit makes the redo steps void.
void LineEdit::_remember(bool typing) {
  // Typing in a row is one step; any other edit starts its own.
  if (!(typing && _typing)) {
    _undo.push_back({_text, _anchor, _caret});
    if (_undo.size() > UNDO_STEPS) _undo.erase(_undo.begin());
  }
  _redo.clear();
  _typing = typing;
}

// Serves undo and redo alike, with the stacks swapped: the present state goes onto the other
// stack, so the step can be taken back.
void LineEdit::_step_back(std::vector<Snapshot>& from, std::vector<Snapshot>& to) {
  if (from.empty()) return;
  to.push_back({_text, _anchor, _caret});
  const Snapshot s = from.back();
  from.pop_back();
  _text = s.text;
  _anchor = s.anchor;
  _caret = s.caret;
  _typing = false;
  _changed();
}

void LineEdit::_erase(int from, int to) {
  const int n = static_cast<int>(Utf8::length(_text));
  from = std::clamp(from, 0, n);
  to = std::clamp(to, 0, n);
  // Backspace at the start asks for -1 to 0, which clamps to nothing and leaves no undo step.
  if (from >= to) return;
  _remember(false);
  const size_t len = Utf8::length(_text);
  _text = Utf8::sub(_text, 0, static_cast<size_t>(from)) + Utf8::sub(_text, static_cast<size_t>(to), len);
  _caret = _anchor = from;
  _changed();
}

void LineEdit::_insert(const std::string& s, bool typing) {
  std::string add = Utf8::valid(s);
  const int from = selection_start(), to = selection_end();
  // The selected text is about to go, so its room counts as free: with a limit of 10, nine
  // characters and two of them selected, 7 are kept and 3 can be added.
  const size_t kept = Utf8::length(_text) - static_cast<size_t>(to - from);
  if (_max > 0) add = Utf8::cut(add, kept >= static_cast<size_t>(_max) ? 0 : static_cast<size_t>(_max) - kept);
  if (add.empty() && from == to) return;
  // A letter that replaces a selection is its own undo step; the letters after it start another
  // run.
  _remember(typing && from == to);
  const size_t len = Utf8::length(_text);
  _text = Utf8::sub(_text, 0, static_cast<size_t>(from)) + add + Utf8::sub(_text, static_cast<size_t>(to), len);
  // Set directly, since select() would end the typing run and make each letter an undo step.
  _caret = _anchor = from + static_cast<int>(Utf8::length(add));
  _changed();
}

int LineEdit::_word_left(int from) const {
  if (_secret) return 0;  // a hidden text is one word: its gaps stay unknown
  const std::vector<char32_t> cps = Utf8::decode(_text);
  // Skips separators, then the word: in "foo bar", 7 goes to 4 and 4 goes to 0.
  int i = std::min(from, static_cast<int>(cps.size()));
  while (i > 0 && !is_word(cps[i - 1])) --i;
  while (i > 0 && is_word(cps[i - 1])) --i;
  return i;
}

int LineEdit::_word_right(int from) const {
  const std::vector<char32_t> cps = Utf8::decode(_text);
  const int n = static_cast<int>(cps.size());
  if (_secret) return n;
  // Word first, then the gap, so it stops at the next word's start: in "foo bar", 0 goes to 4.
  int i = std::max(from, 0);
  while (i < n && is_word(cps[i])) ++i;
  while (i < n && !is_word(cps[i])) ++i;
  return i;
}

void LineEdit::_select_word(int at) {
  if (_secret) {
    select_all();
    return;
  }
  const std::vector<char32_t> cps = Utf8::decode(_text);
  const int n = static_cast<int>(cps.size());
  if (n == 0) return;
  at = std::clamp(at, 0, n - 1);
  // The run of word characters (or of separators) under the press.
  const bool word = is_word(cps[at]);
  int a = at, b = at;
  while (a > 0 && is_word(cps[a - 1]) == word) --a;
  while (b < n && is_word(cps[b]) == word) ++b;
  select(a, b);
}

void LineEdit::_move(int to, bool extend) { select(extend ? _anchor : to, to); }

void LineEdit::_run(Op op, bool extend) {
  const int len = static_cast<int>(Utf8::length(_text));
  const bool sel = has_selection();
  QClipboard* clip = QGuiApplication::clipboard();
  switch (op) {
    // Without Shift, Left and Right first collapse a selection to its side.
    case Op::Left: _move(sel && !extend ? selection_start() : _caret - 1, extend); break;
    case Op::Right: _move(sel && !extend ? selection_end() : _caret + 1, extend); break;
    case Op::WordLeft: _move(_word_left(_caret), extend); break;
    case Op::WordRight: _move(_word_right(_caret), extend); break;
    case Op::Home: _move(0, extend); break;
    case Op::End: _move(len, extend); break;
    case Op::SelectAll: select_all(); break;
    case Op::Copy:
    case Op::Cut:
      // A secret text does not reach the clipboard, whether by copy or by cut.
      if (!sel || _secret || !clip) break;
      clip->setText(QString::fromStdString(selected_text()));
      // Read-only text is still copied by a cut, but not removed.
      if (op == Op::Cut && _editable) _erase(selection_start(), selection_end());
      break;
    case Op::Paste:
      if (_editable && clip) _insert(one_line(clip->text().toStdString()));
      break;
    case Op::Backspace:
    case Op::WordBackspace:
      if (!_editable) break;
      if (sel) _erase(selection_start(), selection_end());
      else _erase(op == Op::Backspace ? _caret - 1 : _word_left(_caret), _caret);
      break;
    case Op::Delete:
    case Op::WordDelete:
      if (!_editable) break;
      if (sel) _erase(selection_start(), selection_end());
      else _erase(_caret, op == Op::Delete ? std::min(_caret + 1, len) : _word_right(_caret));
      break;
    case Op::Undo:
      if (_editable) _step_back(_undo, _redo);
      break;
    case Op::Redo:
      if (_editable) _step_back(_redo, _undo);
      break;
    case Op::Submit: emit text_submitted(QString::fromStdString(_text)); break;
    case Op::None:
    case Op::Pass: break;
  }
}

LineEdit::Op LineEdit::op_of(const InputEvent& ev) {
  const int key = ev.key & ~InputEvent::KEYPAD;
  const int held = static_cast<int>(ev.mods) & HELD;
  for (const Binding& b : BINDINGS) {
    if (b.key != key) continue;
    // Rows with extends ignore Shift: Ctrl+Shift+Left fails the plain Left row and matches the
    // Ctrl one as WordLeft, with Shift handled later in _run(). The others need an exact match, so
    // Shift+Delete is Cut and not Delete.
    if ((b.extends ? held & ~SHIFT : held) == b.mods) return b.op;
  }
  return Op::None;
}

bool LineEdit::is_typed(const InputEvent& ev) {
  if (ev.text.empty()) return false;
  // Unsigned, since the first byte of a non-ASCII character could be negative as a plain char and
  // be taken for a control character.
  const unsigned char first = static_cast<unsigned char>(ev.text[0]);
  if (first < 0x20 || first == 0x7f) return false;  // control characters are not text
  // Ctrl with Alt is AltGr on some systems and types; Ctrl or Meta alone is a shortcut.
  const bool ctrl = ev.mods & Qt::ControlModifier, alt = ev.mods & Qt::AltModifier;
  return !(ev.mods & Qt::MetaModifier) && (!ctrl || alt);
}

bool LineEdit::_key(const InputEvent& ev) {
  const Op op = op_of(ev);
  if (op == Op::Pass) return false;
  if (!ev.pressed) {
    // A release belongs to whoever took its press: editing keys and plain typing keys.
    const bool shortcut = ev.mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Printable keys have codes below Key_Escape, where Qt's codes for special keys begin.
    return op != Op::None || (!shortcut && (ev.key & ~InputEvent::KEYPAD) < Qt::Key_Escape);
  }
  if (op != Op::None) {
    _run(op, (ev.mods & Qt::ShiftModifier) != 0);
    return true;
  }
  if (!is_typed(ev)) return false;
  // A read-only field takes the key without inserting it.
  if (_editable) _insert(ev.text, true);
  return true;
}

bool LineEdit::_pointer(const InputEvent& ev) {
  const double x = from_stage(ev.pos).x();
  if (ev.is_mouse_button() && ev.button == Qt::LeftButton) {
    // Set before the return below, so a release ends the drag. A double click does not start one,
    // or a small motion would overwrite the word just selected.
    _dragging = ev.pressed && !ev.double_click;
    if (!ev.pressed) return true;
    grab_focus();
    if (ev.double_click) _select_word(position_at(x));
    else _move(position_at(x), (ev.mods & Qt::ShiftModifier) != 0);
    return true;
  }
  if (ev.is_mouse_button()) {
    if (ev.pressed) grab_focus();
    return true;
  }
  if (ev.is_motion() && _dragging) _move(position_at(x), true);
  return ev.is_motion();
}

bool LineEdit::gui_input(const InputEvent& ev) {
  if (ev.is_mouse_button() || ev.is_motion()) return _pointer(ev);
  if (!ev.is_key() || !has_focus()) return false;
  return _key(ev);
}

std::string LineEdit::_shown() const {
  if (!_secret) return _text;
  std::string dots;
  // One dot per code point keeps positions valid for both the text and its dots.
  for (size_t i = 0; i < Utf8::length(_text); ++i) dots += "\u2022";
  return dots;
}

QRectF LineEdit::_inner() const { return rect().marginsRemoved(style("normal").margins()); }

double LineEdit::_x_of(int pos) const {
  const std::string shown = _shown();
  return QFontMetricsF(font()).horizontalAdvance(QString::fromStdString(Utf8::cut(shown, static_cast<size_t>(pos))));
}

int LineEdit::position_at(double local_x) const {
  const double x = local_x - _inner().left() + _scroll;
  const int len = static_cast<int>(Utf8::length(_text));
  int best = 0;
  double best_d = std::abs(x);
  // Takes the nearest gap between characters: with gaps at 0, 10 and 20, x = 14 gives 1. On a tie
  // the strict comparison keeps the left one.
  for (int i = 1; i <= len; ++i) {
    const double d = std::abs(_x_of(i) - x);
    if (d < best_d) {
      best = i;
      best_d = d;
    }
  }
  return best;
}

void LineEdit::_follow_caret() {
  const double width = std::max(0.0, _inner().width() - CARET_ROOM);
  const double caret_x = _x_of(_caret), full = _x_of(static_cast<int>(Utf8::length(_text)));
  // With 100 px of room, a caret at 130 and offset 0, the offset becomes 30. If deleting then
  // leaves 110 px of text, the clamp below brings it to 10.
  if (caret_x - _scroll > width) _scroll = caret_x - width;
  if (caret_x < _scroll) _scroll = caret_x;
  // No empty room right of the text while it is scrolled.
  _scroll = std::clamp(_scroll, 0.0, std::max(0.0, full - width));
}

QSizeF LineEdit::content_minimum_size() const {
  const StyleBox s = style("normal");
  return QSizeF(60 + s.margin_left + s.margin_right,
                std::ceil(QFontMetricsF(font()).height()) + s.margin_top + s.margin_bottom);
}

void LineEdit::draw(Canvas& c) {
  style("normal").draw(c, rect());
  const bool focused = has_focus();
  if (focused) style("focus").draw(c, rect());
  const QRectF inner = _inner();
  const std::string shown = _shown();
  Canvas::TextStyle ts;
  ts.font = font();
  ts.align = Qt::AlignLeft | Qt::AlignVCenter;
  c.save();
  c.painter().setClipRect(inner, Qt::IntersectClip);
  if (shown.empty()) {
    ts.color = color("font_placeholder_color");
    c.text(inner, _placeholder, ts);
  } else {
    // Painted before the text so the letters stay on top; without focus the selection is kept but
    // not shown.
    if (focused && has_selection()) {
      const double a = inner.left() + _x_of(selection_start()) - _scroll;
      const double b = inner.left() + _x_of(selection_end()) - _scroll;
      c.rect(QRectF(a, inner.top() + 1, b - a, inner.height() - 2), color("selection_color"));
    }
    ts.color = color("font_color");
    // The text is laid out from its own left edge, wide enough never to be elided.
    const double width = _x_of(static_cast<int>(Utf8::length(_text))) + inner.width();
    c.text(QRectF(inner.left() - _scroll, inner.top(), width, inner.height()), shown, ts);
  }
  if (focused) {
    const double x = inner.left() + _x_of(_caret) - _scroll;
    // The line covers about x + 0.25 to x + 1.75, which fits in CARET_ROOM.
    c.line(QPointF(x + 1, inner.top() + 2), QPointF(x + 1, inner.bottom() - 2), color("caret_color"), 1.5f);
  }
  c.restore();
}
