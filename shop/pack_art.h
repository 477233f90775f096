#pragma once
// PackArt: a card pack drawn in code as a foil bag in the pack's colour — shaded bands,
// crimped ends, the game's title, an art window (the pack's picture, else nested diamonds), an
// embossed name plate, the card count, stars, a moving holographic sheen, an edge light and
// twinkles — bobbing and tilting toward the pointer. It draws in a 220×330 design space scaled
// into its rectangle; everything but the sheen and the twinkles is drawn once into a picture at
// the widget's scale (again when the pack, picture, size or mode changes), which each frame
// draws through the tilt. The opening ceremony cuts two of them along a wavy tear line (tear mode
// 1 keeps what lies above the line, mode 2 what lies below), each with the white torn edge, so
// the two halves fit together. Transparent to the pointer; redrawn every frame, on one thread of
// the pool (PoolLayer) so the sheen's and the tear's fills run inline.
#include <QImage>
#include <QPainterPath>
#include <string>

#include "cards/pack_data.h"
#include "engine/ui/control.h"
#include "engine/ui/pool_layer.h"

class PackArt : public Control {
  Q_OBJECT
 public:
  static constexpr double W = 220, H = 330, TEAR_CUT = 74, POINTER_REACH = 60;

  explicit PackArt(Node* parent = nullptr);

  /// Shows a pack (a copy): drops the picture and loads the pack's own when it has one.
  void set_pack(const PackData& pack);
  /// Shows nothing.
  void clear_pack();
  bool has_pack() const { return _has_pack; }
  const PackData& pack() const { return _pack; }
  /// True when the pack's picture was found and is drawn in the art window.
  bool has_picture() const { return !_picture.isNull(); }
  /// Replaces the picture (tests and callers with an image at hand; null = the diamonds).
  void set_picture(const QImage& img);

  /// 0 whole pack, 1 the part above the tear line, 2 the part below.
  void set_tear_mode(int mode);
  int tear_mode() const { return _tear_mode; }
  /// Height of the tear line in local pixels.
  void set_tear_cut(double cut);
  double tear_cut() const { return _tear_cut; }
  /// The bob up and down.
  void set_floating(bool on);
  bool floating() const { return _floating; }
  /// −1..1: the pointer's side, driving the tilt and the sheen.
  void set_glare(double g);
  double glare() const { return _glare; }
  /// The clock (tests set it for a still frame).
  void set_time(double t);
  double time() const { return _t; }
  /// Stops following the pointer and the clock (still frames for tests and galleries).
  void set_frozen(bool on) { _frozen = on; }

  /// The tear line's height at local x for a cut height.
  static double tear_y(double x, double cut);
  /// The region kept by a tear mode in a width × height rectangle (mode 0: all of it).
  static QPainterPath tear_region(int mode, double cut, double width, double height);
  /// The glare the pointer asks for: relative position in the grown rectangle, else 0.
  static double glare_target(QPointF local, QSizeF size);

  void process(double dt) override;
  void draw(Canvas& c) override;

 private:
  void _draw_frame(Canvas& c);
  PoolLayer _layer;
  QPainterPath _edge_wide, _edge_thin;  // the torn edge's outlines, for:
  double _edge_cut = -1, _edge_width = -1;
  void _draw_bag(Canvas& c, Color col);
  void _draw_crimps(Canvas& c);
  void _draw_title(Canvas& c);
  void _draw_window(Canvas& c, Color col);
  void _draw_plate(Canvas& c);
  void _draw_count_and_stars(Canvas& c);
  void _draw_sheen(Canvas& c);
  void _draw_twinkles(Canvas& c);
  void _draw_torn_edge(Canvas& c);
  void _draw_static(Canvas& c, Color col);
  void _draw_edge_light(Canvas& c);
  const QImage& _static_layers(double s);

  PackData _pack;
  bool _has_pack = false;
  QImage _picture;
  int _tear_mode = 0;
  double _tear_cut = TEAR_CUT;
  bool _floating = true;
  bool _frozen = false;
  double _glare = 0;
  double _t = 0;
  QImage _static;
  double _static_scale = 0;
  bool _static_dirty = true;
};
