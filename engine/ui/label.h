#pragma once
// Label: a text in the control's font, size and "font_color", aligned in its rectangle,
// optionally word-wrapped (then cut after max_lines), clipped, outlined ("outline_size"
// pixels in "font_outline_color") and shadowed ("font_shadow_color" at shadow offset).
// visible_characters reveals the text character by character without re-wrapping it
// (the layout of the whole text is kept and only the first characters are painted).
// An outlined or shadowed text is stroked once into a picture kept with everything it
// depends on (text, shown characters, font, outline, tinted colours, shadow, alignment,
// wrap, size and the device scale rounded up to a quarter power of two) and blitted while
// only the node's transform or opacity changes.
#include <QImage>
#include <QPainterPath>
#include <QRgba64>
#include <QString>
#include <cstdint>
#include <vector>

#include "engine/ui/control.h"

class Label : public Control {
  Q_OBJECT
 public:
  explicit Label(const std::string& text = "", Node* parent = nullptr);
  void set_text(const std::string& t);
  const std::string& text() const { return _text; }
  /// Qt::Alignment flags for the text inside the rectangle.
  void set_alignment(int align);
  int alignment() const { return _align; }
  void set_wrap(bool on);
  bool wrap() const { return _wrap; }
  /// With wrap: at most this many lines are shown (0 = all).
  void set_max_lines(int n);
  /// Characters shown (-1 = all).
  void set_visible_characters(int n);
  int visible_characters() const { return _visible_chars; }
  /// Number of characters (code points) of the text.
  int character_count() const;
  /// Outline thickness in pixels (0 = none).
  void set_outline(int px, Color c = Color::black());
  void set_shadow(QPointF offset, Color c = Color(0, 0, 0, 0.5f));
  /// Cuts the drawing at the rectangle's edges.
  void set_clip_text(bool on);
  /// Number of lines the text takes at the current width.
  int line_count() const;
  /// "" when the laid-out text fits the rectangle, else how it does not: cut after
  /// max_lines, wider than the rectangle, or (wrapped or clipped) taller than it.
  std::string text_overflow() const;
  QSizeF content_minimum_size() const override;
  void draw(Canvas& c) override;
  std::string theme_class() const override { return "Label"; }
  /// Test hook: how many outlined pictures all labels have made so far.
  static std::uint64_t outline_renders();

 protected:
  void size_changed() override;
  void theme_refresh() override;
  float overdraw() const override;

 private:
  struct Line {
    QString text;
    double width = 0;
    double y = 0;  // top of the line
    double ascent = 0;
  };
  // Everything an outlined picture depends on.
  struct OutlineKey {
    std::string text;
    int visible = -1;
    QString font;
    int outline = 0;
    QRgba64 fill{}, outline_color{}, shadow_color{};
    QPointF shadow;
    int align = 0;
    bool wrap = false;
    int max_lines = 0;
    QSizeF size;
    double scale = 0;
    bool operator==(const OutlineKey&) const = default;
  };
  std::vector<Line> _layout(double width, double* total_height, bool cap = true) const;
  void _dirty();
  double _text_top(double total) const;
  double _line_left(const Line& l) const;
  void _draw_plain(Canvas& c, QPainter& p);
  QPainterPath _outline_path(const QFont& f) const;
  void _paint_outlined(QPainter& p, const QPainterPath& path, const OutlineKey& k) const;
  void _make_outline_picture(const QFont& f, const OutlineKey& k);
  static std::uint64_t& outline_render_count();
  OutlineKey _outline_key;
  QImage _outline_picture;
  QRectF _outline_rect;  // where the picture goes, in local coordinates
  std::string _text;
  bool _clip_text = false;
  int _align = Qt::AlignLeft | Qt::AlignVCenter;
  bool _wrap = false;
  int _max_lines = 0;
  int _visible_chars = -1;
  QPointF _shadow_offset;
};
