#include "engine/ui/pool_layer.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <cmath>

namespace {

bool g_declined = false;

// Whether drawing into a picture and showing it gives what drawing straight on p gives.
bool poolable(QPainter& p) {
  QPaintEngine* engine = p.paintEngine();
  return !g_declined && engine && p.device() && engine->type() == QPaintEngine::Raster && p.opacity() >= 1 &&
         p.compositionMode() == QPainter::CompositionMode_SourceOver && p.worldTransform().isAffine();
}

}  // namespace

void PoolLayer::set_declined(bool on) {
  g_declined = on;
}

bool PoolLayer::paint(QPainter& p, const std::function<void(QPainter&)>& draw) {
  QPaintEngine* engine = p.paintEngine();
  if (g_declined || !engine || !p.device() || engine->type() != QPaintEngine::Raster) return false;
  _opaque_kept = false;
  ++_renders;
  QThreadPool* pool = QThreadPool::globalInstance();
  if (pool->contains(QThread::currentThread())) {
    // Already on a pool thread (inside another layer's drawing): the fills run inline here.
    draw(p);
    return true;
  }
  // The caller's own painter draws on the pool thread while this thread waits, so the
  // pixels are those of drawing straight; the raster engine keeps no state per thread.
  QSemaphore done;
  pool->start([&] {
    draw(p);
    done.release();
  });
  done.acquire();
  return true;
}

QRect PoolLayer::_opaque_bounds(const QPainter& p, const QRectF& box) {
  // Only whole pixels inside the box: a pixel the box covers in part is blended, not copied.
  const QTransform xf = p.worldTransform();
  const QRectF dev = xf.mapRect(box);
  const QRect inner(QPoint(static_cast<int>(std::ceil(dev.left() - 1e-6)),
                           static_cast<int>(std::ceil(dev.top() - 1e-6))),
                    QPoint(static_cast<int>(std::floor(dev.right() + 1e-6)) - 1,
                           static_cast<int>(std::floor(dev.bottom() + 1e-6)) - 1));
  if (xf.isRotating() || inner != dev.toAlignedRect()) return {};
  return inner & QRect(0, 0, p.device()->width(), p.device()->height());
}

bool PoolLayer::holds(const QPainter& p, const QRectF& box) const {
  return p.device() && _opaque_kept && _kept_xf == p.worldTransform() &&
         _kept_bounds == _opaque_bounds(p, box) &&
         _picture.devicePixelRatio() == p.device()->devicePixelRatioF();
}

bool PoolLayer::paint_opaque(QPainter& p, const QRectF& box, bool changed,
                             const std::function<void(QPainter&)>& draw) {
  if (!poolable(p)) return false;
  const QRect bounds = _opaque_bounds(p, box);
  if (bounds.isEmpty()) return false;  // not on whole pixels, or off the device
  if (!changed && holds(p, box)) {
    _show(p, bounds);
    return true;
  }
  _kept_xf = p.worldTransform();
  _kept_bounds = bounds;
  _opaque_kept = true;
  _run(p, bounds, false, draw);
  return true;
}

void PoolLayer::_run(QPainter& p, QRect bounds, bool clear,
                     const std::function<void(QPainter&)>& draw) {
  const QTransform xf = p.worldTransform();
  const qreal dpr = p.device()->devicePixelRatioF();
  const QSize px(static_cast<int>(std::ceil(bounds.width() * dpr)),
                 static_cast<int>(std::ceil(bounds.height() * dpr)));
  if (_picture.size() != px) _picture = QImage(px, QImage::Format_ARGB32_Premultiplied);
  _picture.setDevicePixelRatio(dpr);
  // An opaque drawing covers every pixel (and is blended over the same premultiplied format
  // as a straight drawing on a cached picture, so it rounds as that does).
  if (clear) _picture.fill(Qt::transparent);
  ++_renders;
  const QPainter::RenderHints hints = p.renderHints();
  auto run = [&] {
    QPainter ip(&_picture);
    ip.setRenderHints(hints);
    ip.setTransform(xf * QTransform::fromTranslate(-bounds.x(), -bounds.y()));
    draw(ip);
    ip.end();
  };
  QThreadPool* pool = QThreadPool::globalInstance();
  if (pool->contains(QThread::currentThread())) {
    run();
  } else {
    QSemaphore done;
    // Queued when the pool's threads are busy: they only run the engine's own short fill
    // segments, which end within the frame.
    pool->start([&] {
      run();
      done.release();
    });
    done.acquire();
  }
  _show(p, bounds);
}

void PoolLayer::_show(QPainter& p, QRect bounds) const {
  p.save();
  p.resetTransform();
  p.drawImage(bounds.topLeft(), _picture);
  p.restore();
}
