#include "engine/ui/pool_layer.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>
#include <cmath>

bool PoolLayer::paint(QPainter& p, const std::function<void(QPainter&)>& draw) {
  QPaintEngine* engine = p.paintEngine();
  QPaintDevice* device = p.device();
  if (!engine || !device || engine->type() != QPaintEngine::Raster || p.opacity() < 1 ||
      p.compositionMode() != QPainter::CompositionMode_SourceOver)
    return false;
  const QTransform xf = p.worldTransform();
  if (!xf.isAffine()) return false;
  // Shapes may reach past the node's own box: the picture covers the device, or the box of
  // the painter's clip, which stays on while the picture is shown.
  QRect bounds(0, 0, device->width(), device->height());
  if (p.hasClipping()) bounds &= xf.mapRect(p.clipBoundingRect()).toAlignedRect();
  if (bounds.isEmpty()) return true;
  const qreal dpr = device->devicePixelRatioF();
  const QSize px(static_cast<int>(std::ceil(bounds.width() * dpr)), static_cast<int>(std::ceil(bounds.height() * dpr)));
  if (_picture.size() != px) _picture = QImage(px, QImage::Format_ARGB32_Premultiplied);
  _picture.setDevicePixelRatio(dpr);
  _picture.fill(Qt::transparent);
  const QPainter::RenderHints hints = p.renderHints();
  QSemaphore done;
  // Queued when the pool's threads are busy: they only run the engine's own short fill
  // segments, which end within the frame.
  QThreadPool::globalInstance()->start([&] {
    QPainter ip(&_picture);
    ip.setRenderHints(hints);
    ip.setTransform(xf * QTransform::fromTranslate(-bounds.x(), -bounds.y()));
    draw(ip);
    ip.end();
    done.release();
  });
  done.acquire();
  p.save();
  p.resetTransform();
  p.drawImage(bounds.topLeft(), _picture);
  p.restore();
  return true;
}
