#pragma once
// ProfileTile: the flat focusable button of the profile editor's pickers and title list.
// Its boxes follow the current-choice mark (a GOLD border of 3, else GOLD_DIM of 1; hovered,
// pressed or focused a lighter fill with a GOLD_LIGHT border). It holds an optional picture
// child placed 4 px in (width − 8 by height − 26) and draws its caption under it, cut with an
// ellipsis; without a picture the caption fills the tile. A caption that starts with the
// lock sign is drawn with Canvas::lock_icon in its place when the font has no such glyph.
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/color.h"

class ProfileTile : public Button {
  Q_OBJECT
 public:
  static constexpr const char* LOCK = "🔒";

  /// A tile of a size; current marks the current choice.
  ProfileTile(QSizeF size, bool current, Node* parent = nullptr);
  /// Places a picture (card face or avatar picture) inside the tile; the tile owns it.
  void set_picture(Control* picture);
  Control* picture() const { return _picture; }
  void set_caption(const std::string& text, Color color, int font_size, int align);
  const std::string& caption() const { return _caption; }
  bool current() const { return _current; }
  /// True when the font draws the lock sign itself.
  static bool font_has_lock(const QFont& f);
  /// The tile's fixed size (nothing to measure: the caption is cut to fit).
  QSizeF content_minimum_size() const override;

 protected:
  void draw_content(Canvas& c, const QRectF& content) override;
  void size_changed() override;

 private:
  Control* _picture = nullptr;
  std::string _caption;
  Color _caption_color;
  int _caption_size = 13;
  int _align = Qt::AlignHCenter | Qt::AlignVCenter;
  bool _current = false;
};
