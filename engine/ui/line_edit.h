#pragma once
// LineEdit: a single-line text field. While focused it takes typed characters at the
// caret, Backspace/Delete, Left/Right/Home/End; Enter emits text_submitted. It may cap
// the length (in characters), hide the text (secret) and show a placeholder when empty.
// It keeps "ui_cancel" and arrow keys up/down for navigation.
#include "engine/ui/control.h"

class LineEdit : public Control {
  Q_OBJECT
 public:
  explicit LineEdit(const std::string& text = "", Node* parent = nullptr);
  void set_text(const std::string& t);
  const std::string& text() const { return _text; }
  void set_placeholder(const std::string& t);
  void set_max_length(int chars);
  void set_secret(bool on);
  void set_editable(bool on) { _editable = on; }
  bool is_editable() const { return _editable; }
  /// Caret position in characters.
  int caret() const { return _caret; }
  void set_caret(int pos);
  QSizeF content_minimum_size() const override;
  bool gui_input(const InputEvent& ev) override;
  void draw(Canvas& c) override;
  std::string theme_class() const override { return "LineEdit"; }

 signals:
  void text_changed(const QString& text);
  void text_submitted(const QString& text);

 protected:
  void theme_refresh() override { update_minimum_size(); queue_redraw(); }

 private:
  void _insert(const std::string& s);
  std::string _text, _placeholder;
  int _max = 0;
  int _caret = 0;
  bool _secret = false;
  bool _editable = true;
};
