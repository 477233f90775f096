#pragma once
// Canvas: the drawing surface a node's draw() receives. It wraps the QPainter of the
// frame and multiplies every colour by the node's effective modulate (the product of the
// modulates of the node and its ancestors, channels above 1 brighten), so tinting a
// subtree is exact and costs nothing extra. Images are tinted through a small cache.
// Coordinates are the node's local ones.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <string>
#include <vector>

#include "engine/ui/color.h"

struct StyleBox;

class Canvas {
 public:
  /// Text alignment flags (Qt::Alignment) and wrapping for text().
  struct TextStyle {
    QFont font;
    Color color = Color::white();
    int align = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = false;
    float outline_size = 0;  // pixels of outline around each glyph
    Color outline_color = Color::black();
    QPointF shadow_offset;  // (0,0) = no shadow
    Color shadow_color = Color(0, 0, 0, 0.5f);
  };

  /// A canvas over painter whose colours are multiplied by modulate (rgb only; the
  /// alpha of the node is the painter's opacity).
  Canvas(QPainter& painter, Color modulate = Color::white());

  /// The painter (for anything not covered here); its colours are not modulated. Asking
  /// for it counts as drawing.
  QPainter& painter() {
    _used = true;
    return _p;
  }
  /// True once anything was drawn through this canvas (a clear fill does not count). A
  /// control whose picture stays blank is drawn without a cached picture (see Node::paint).
  bool used() const { return _used; }
  /// The modulate applied to colours.
  Color modulate() const { return _mod; }
  /// c multiplied by the modulate, as the QColor the painter uses.
  QColor tint(Color c) const;

  /// Filled rectangle.
  void rect(const QRectF& r, Color fill);
  /// Rectangle outline of the given line width.
  void rect_outline(const QRectF& r, Color color, float width = 1);
  /// Rounded filled rectangle.
  void round_rect(const QRectF& r, float radius, Color fill);
  /// A line segment.
  void line(QPointF a, QPointF b, Color color, float width = 1);
  /// A polyline (closed joins the last point to the first).
  void polyline(const std::vector<QPointF>& pts, Color color, float width = 1, bool closed = false);
  /// A filled polygon.
  void polygon(const std::vector<QPointF>& pts, Color fill);
  /// A polygon with one colour per vertex, shaded as a fan from the centroid (each
  /// triangle takes the mean of its corners).
  void polygon_colors(const std::vector<QPointF>& pts, const std::vector<Color>& colors);
  /// A polygon textured by uv coordinates in 0..1 of img (triangles, affine per triangle).
  void polygon_uv(const std::vector<QPointF>& pts, const std::vector<QPointF>& uvs, const QImage& img,
                  Color tint = Color::white());
  /// A filled circle.
  void circle(QPointF center, float radius, Color fill);
  /// A circle outline.
  void circle_outline(QPointF center, float radius, Color color, float width = 1);
  /// An arc from start to end angle (radians, clockwise from +x on screen).
  void arc(QPointF center, float radius, float start, float end, Color color, float width = 1);
  /// Draws img into dst (src = part of the image; empty = all), tinted.
  void texture(const QImage& img, const QRectF& dst, const QRectF& src = {}, Color tint = Color::white());
  /// Draws img scaled to cover dst completely (cropped, centred), tinted.
  void texture_cover(const QImage& img, const QRectF& dst, Color tint = Color::white());
  /// Text inside rect with the style (outline, shadow, wrap, alignment).
  void text(const QRectF& rect, const std::string& text, const TextStyle& style);
  /// A single line of text at a baseline origin.
  void text_at(QPointF baseline, const std::string& text, const QFont& font, Color color);
  /// A style box into rect.
  void style_box(const StyleBox& box, const QRectF& rect);
  /// A linear gradient over r from a to b (vertical = top to bottom, else left to right).
  void gradient(const QRectF& r, Color a, Color b, bool vertical = true);
  /// A radial gradient disc: inner colour at the centre fading to outer at radius.
  void radial(QPointF center, float radius, Color inner, Color outer);
  /// Saves the painter state (transform, clip, opacity).
  void save() { _p.save(); }
  /// Restores the last saved state.
  void restore() { _p.restore(); }
  /// Moves, turns (radians) and scales the drawing transform.
  void transform(QPointF offset, float rotation = 0, QPointF scale = QPointF(1, 1));

  /// A padlock drawn in rect (for fonts that lack the emoji).
  void lock_icon(const QRectF& rect, Color color);
  /// The image scaled to size with a high-quality filter: halved by box averaging while
  /// more than twice too large, then a smooth final step (close to Lanczos for icons).
  static QImage resized(const QImage& img, QSize size);
  /// The image tinted by t (channels above 1 brighten); cached by image and tint.
  static QImage tinted(const QImage& img, Color t);
  /// The convex hull of a point set, counter-clockwise.
  static std::vector<QPointF> convex_hull(std::vector<QPointF> pts);

 private:
  QPainter& _p;
  Color _mod;
  bool _used = false;
};
