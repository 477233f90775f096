#pragma once
// PoolLayer: draws many small shapes of one node into a picture of the painter's device
// (or its clip's box) in device pixels on one thread of Qt's global thread pool, then shows the picture at once.
// Qt's raster engine hands each fill of many spans to that pool unless the painting thread
// is one of its own; hundreds of small antialiased fills per frame then cost more in
// hand-offs than in drawing. Where the picture would not look the same as drawing straight
// (a painter with opacity below 1, a composition mode other than SourceOver, a device
// that is not raster), `paint` returns false and the caller draws directly.
#include <QImage>
#include <functional>

class QPainter;

class PoolLayer {
 public:
  /// Runs `draw` (on a painter with p's transform and hints) through the picture; false
  /// when it drew nothing and the caller should draw directly.
  bool paint(QPainter& p, const std::function<void(QPainter&)>& draw);
  /// As paint, for a drawing that covers `box` (in p's coordinates) with opaque colour: the
  /// picture is the box's device pixels, never cleared, and is kept. It is drawn again when `changed`
  /// is true or the painter's transform, device size or scale changed; otherwise the kept
  /// picture is only shown (inside the painter's clip). False also when
  /// the box does not cover whole device pixels.
  bool paint_opaque(QPainter& p, const QRectF& box, bool changed,
                    const std::function<void(QPainter&)>& draw);
  /// Whether paint_opaque on p for box would only copy the kept picture (unless changed).
  bool holds(const QPainter& p, const QRectF& box) const;
  /// Every layer declines (its callers draw straight) while on; tests compare with it.
  static void set_declined(bool on);
  /// Pictures drawn (tests count them to catch a stale or a needless one).
  int renders() const { return _renders; }

 private:
  void _run(QPainter& p, QRect bounds, bool clear, const std::function<void(QPainter&)>& draw);
  void _show(QPainter& p, QRect bounds) const;
  static QRect _opaque_bounds(const QPainter& p, const QRectF& box);
  QImage _picture;
  bool _opaque_kept = false;  // the picture is paint_opaque's, drawn for:
  QTransform _kept_xf;
  QRect _kept_bounds;
  int _renders = 0;  // kept between frames: only cleared, not made again
};
