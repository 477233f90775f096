#pragma once
// LockMark: the drawn lock sign (Canvas::lock_icon) that stands in for the "🔒" glyph in
// captions where the font has none. has_lock_glyph() says whether a font draws it itself.
#include <QFont>

#include "engine/ui/control.h"

class LockMark : public Control {
  Q_OBJECT
 public:
  /// True when the font holds U+1F512.
  static bool has_lock_glyph(const QFont& f);

  explicit LockMark(Color color, Node* parent = nullptr);
  void draw(Canvas& c) override;

 private:
  Color _color;
};
