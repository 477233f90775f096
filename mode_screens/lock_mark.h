#pragma once
// LockMark: the drawn lock sign (Canvas::lock_icon) that stands in for the "🔒" glyph in
// captions where the font has none. has_lock_glyph() says whether a font draws it itself.
#include <QFont>
#include <string>

#include "engine/ui/control.h"

class Button;

class LockMark : public Control {
  Q_OBJECT
 public:
  /// True when the font holds U+1F512.
  static bool has_lock_glyph(const QFont& f);
  /// The caption of a locked button: where the title font has no lock glyph, a caption
  /// ending in "   🔒" drops it and a drawn lock stands at the button's right end.
  static std::string place(Button* b, const std::string& caption);

  explicit LockMark(Color color, Node* parent = nullptr);
  void draw(Canvas& c) override;

 private:
  Color _color;
};
