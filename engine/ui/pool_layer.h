#pragma once
// PoolLayer: runs the drawing of many small shapes of one node on one thread of Qt's global
// thread pool. Qt's raster engine hands each fill of many spans to that pool unless the
// painting thread is one of its own; hundreds of small antialiased fills per frame then cost
// more in hand-offs than in drawing. `paint` lends the caller's painter to a pool thread
// while the caller waits (the pixels are those of drawing straight); `paint_opaque` draws an
// opaque box into a kept picture of its device pixels there and shows the picture. On a
// device that is not raster both return false and the caller draws directly.
#include <QImage>
#include <functional>

class QPainter;

class PoolLayer {
 public:
  /// Runs `draw` on p itself from a pool thread (inline when already on one); false when it
  /// drew nothing and the caller should draw directly.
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
