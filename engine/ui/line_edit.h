#pragma once
// LineEdit: a single-line text field that behaves as a desktop field does. While focused
// it takes typed characters at the caret (replacing the selection), Backspace/Delete
// (with Ctrl a word), Left/Right/Home/End (with Ctrl by words, with Shift extending the
// selection), Ctrl+A, copy, cut and paste through the system clipboard (Ctrl+C/X/V and
// Ctrl+Insert, Shift+Delete, Shift+Insert; a secret field copies nothing), undo and redo
// of the player's edits (Ctrl+Z, Ctrl+Y or Ctrl+Shift+Z; typing in a row is one step; a
// set_text() forgets them); Enter emits text_submitted. A press places the caret, a drag or Shift+press selects, a double press
// selects a word. Text wider than the field scrolls so the caret stays in view. It may cap
// the length (in characters), hide the text (secret) and show a placeholder when empty.
// Keys it does not use (navigation, Ctrl/Alt shortcuts, function keys) go on to the
// stage's focus moves and the screen's own shortcuts.
#include <algorithm>
#include <vector>

#include "engine/ui/control.h"

class LineEdit : public Control {
  Q_OBJECT
 public:
  explicit LineEdit(const std::string& text = "", Node* parent = nullptr);
  /// Replaces the text (caret at its end, nothing selected).
  void set_text(const std::string& t);
  const std::string& text() const { return _text; }
  void set_placeholder(const std::string& t);
  void set_max_length(int chars);
  void set_secret(bool on);
  void set_editable(bool on) { _editable = on; }
  bool is_editable() const { return _editable; }
  /// Caret position in characters.
  int caret() const { return _caret; }
  /// Moves the caret (clamped) and drops the selection.
  void set_caret(int pos);
  /// Selects from `from` (the anchor) to `to` (the caret), in characters, clamped.
  void select(int from, int to);
  void select_all();
  void deselect();
  bool has_selection() const { return _anchor != _caret; }
  /// First and past-the-last selected character (equal when nothing is selected).
  int selection_start() const { return std::min(_anchor, _caret); }
  int selection_end() const { return std::max(_anchor, _caret); }
  std::string selected_text() const;
  /// Pixels the text is scrolled to the left to keep the caret inside the field.
  double scroll() const { return _scroll; }
  /// The caret position nearest to a local x coordinate.
  int position_at(double local_x) const;
  QSizeF content_minimum_size() const override;
  bool gui_input(const InputEvent& ev) override;
  void draw(Canvas& c) override;
  std::string theme_class() const override { return "LineEdit"; }

 signals:
  void text_changed(const QString& text);
  void text_submitted(const QString& text);

 protected:
  void theme_refresh() override;
  void size_changed() override { _follow_caret(); }

 private:
  enum class Op { None, Left, Right, WordLeft, WordRight, Home, End, SelectAll, Copy, Cut, Paste,
                  Backspace, WordBackspace, Delete, WordDelete, Undo, Redo, Submit, Pass };
  struct Snapshot {
    std::string text;
    int anchor, caret;
  };
  static constexpr size_t UNDO_STEPS = 100;
  struct Binding {
    int key;
    int mods;       // Ctrl, Alt, Meta and Shift as they must be held
    bool extends;   // a movement: Shift is free and extends the selection
    Op op;
  };
  static const Binding BINDINGS[];
  static Op op_of(const InputEvent& ev);
  static bool is_typed(const InputEvent& ev);
  bool _key(const InputEvent& ev);
  bool _pointer(const InputEvent& ev);
  void _run(Op op, bool extend);
  void _move(int to, bool extend);
  void _erase(int from, int to);
  void _insert(const std::string& s, bool typing = false);
  void _remember(bool typing);
  void _step_back(std::vector<Snapshot>& from, std::vector<Snapshot>& to);
  void _changed();
  void _follow_caret();
  int _word_left(int from) const;
  int _word_right(int from) const;
  void _select_word(int at);
  std::string _shown() const;
  double _x_of(int pos) const;
  QRectF _inner() const;
  std::string _text, _placeholder;
  int _max = 0;
  int _caret = 0;
  int _anchor = 0;
  double _scroll = 0;
  std::vector<Snapshot> _undo, _redo;
  bool _typing = false;  // the last edit was typing: the next typed character joins its step
  bool _dragging = false;
  bool _secret = false;
  bool _editable = true;
};
