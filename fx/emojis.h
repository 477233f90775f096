#pragma once
// Emojis: the sticker drawing kit, static functions with no state. `draw` paints one
// sticker id into a rectangle at a time t from discs, ovals, arcs, lines, polygons and
// text, every frame from scratch, so a sticker is sharp at any size (the 32 px cells of
// the emote wheel, the 76 px speech bubbles). Every drawing works in the common frame:
// the unit u = min(width, height) × 0.46, the centre of the rectangle bobbing by
// sin(3t) × 0.03u, and the blink flag (the first 0.12 s of every 3.2 s). Forty-two ids
// have drawings (faces on the shared face, eyes and grin, and objects); `empty` is the
// ring with a plus of an empty slot and any other id a grey disc. Drawings are not
// clipped: a few reach beyond the rectangle (the Sticker widget grows its drawing area).
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/color.h"

class Canvas;

class Emojis {
 public:
  static constexpr Color YELLOW = Color::hex(0xffcf3a);
  static constexpr Color YELLOW_D = Color::hex(0xd08a10);
  static constexpr Color INK = Color::hex(0x2a1a10);
  static constexpr Color GREY = Color::hex(0x888888);
  static constexpr double BLINK_PERIOD = 3.2, BLINK_TIME = 0.12;

  /// The common frame of one drawing.
  struct Frame {
    QPointF c;           // the bobbing centre
    double u = 1;        // the unit
    double t = 0;        // seconds
    bool blink = false;  // the eyes are shut
  };
  using Drawing = std::function<void(Canvas&, const Frame&)>;

  /// The 42 sticker ids in the packs' order (six per pack).
  static const std::vector<std::string>& IDS();
  /// True when id has a drawing of its own (not `empty`, not the fallback).
  static bool has_drawing(std::string_view id);
  /// min(width, height) × 0.5 × 0.92.
  static double unit(const QRectF& r);
  /// The centre of r moved down by sin(3t) × 0.03u.
  static QPointF centre(const QRectF& r, double t);
  /// True during the first 0.12 s of every 3.2 s.
  static bool blinking(double t);
  /// The frame of a drawing into r at t.
  static Frame frame(const QRectF& r, double t);
  /// Draws sticker id into r at time t (the same arguments always give the same picture).
  static void draw(Canvas& c, const std::string& id, const QRectF& r, double t = 0);

  /// Pixel size of the "GG" text at unit u: int(0.8u).
  static int gg_text_size(double u);
  /// Pixel size of the sleeping sticker's letter i (0..2): int(u × (0.28 + 0.1i)).
  static int z_text_size(double u, int i);

  // --- primitives ---
  /// Fills the polygon, then draws its closed outline of width max(width, 1).
  static void poly(Canvas& c, const std::vector<QPointF>& pts, Color fill, Color line,
                   double width);
  /// The 20 points of an oval about p.
  static std::vector<QPointF> oval_points(QPointF p, double rx, double ry);
  /// A filled oval of 20 points.
  static void oval(Canvas& c, QPointF p, double rx, double ry, Color color);
  /// Shadow, rim, face and highlight discs.
  static void face(Canvas& c, QPointF centre, double u, Color color, Color rim);
  /// The two eyes, open with a glint or shut as lines.
  static void eyes(Canvas& c, QPointF centre, double u, bool blink);
  /// The 15 points of the open smiling mouth, and of its band of teeth.
  static std::vector<QPointF> grin_points(QPointF centre, double u);
  static std::vector<QPointF> teeth_points(QPointF centre, double u);
  /// The open smiling mouth with its teeth and outline.
  static void grin(Canvas& c, QPointF centre, double u);
  /// The 28 points of a rounded rectangle.
  static std::vector<QPointF> rrect(QPointF centre, QSizeF size, double radius);
  /// The 41 points of a heart (lobes up, point down).
  static std::vector<QPointF> heart(QPointF centre, double size);
  /// The 10 points of a five-pointed star, rocked by 0.08·sin(rot).
  static std::vector<QPointF> star(QPointF centre, double outer, double inner, double rot);
  /// n points of an arc about p from angle a0 to a1 (radians, clockwise on screen).
  static std::vector<QPointF> arc_points(QPointF p, double r, double a0, double a1, int n);
  /// Text in the title font at a pixel size, centred on x with its baseline at y.
  static void title_text(Canvas& c, const std::string& text, int px, QPointF baseline_centre,
                         Color color);

 private:
  using Table = std::map<std::string, Drawing, std::less<>>;
  static const Table& _table();
  static void _add_faces(Table& t);
  static void _add_creatures(Table& t);
  static void _add_objects(Table& t);
};
