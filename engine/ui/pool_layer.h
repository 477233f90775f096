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

 private:
  QImage _picture;  // kept between frames: only cleared, not made again
};
