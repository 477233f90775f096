#pragma once
// Helpers of the card-rendering tests: drawing into a plain image through Canvas (no stage),
// the settings fixture with the shine switch, and the folder for gallery pictures.
#include <QImage>
#include <QPainter>
#include <functional>
#include <string>

#include "engine/base/files.h"
#include "engine/ui/canvas.h"
#include "tests/core/game_kit/english_pass.h"
#include "tests/kit/kit_test_kit.h"

/// An image of size filled with bg, then drawn by fn through a Canvas (antialiased).
inline QImage draw_image(const std::function<void(Canvas&)>& fn, QSize size = QSize(300, 436),
                         QColor bg = QColor(0, 0, 0, 0)) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(bg);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Canvas c(p);
  fn(c);
  p.end();
  return img;
}

/// Where gallery pictures go (the build folder).
inline std::string gallery_path(const std::string& name) {
  return EnglishPass::picture_path(Files::join(Files::env("ORVANDE_BUILD_DIR", "."), name));
}

/// The kit fixture with the shine switch set for the test.
class RenderTest : public KitTest {
 protected:
  void set_shine(bool on) { settings.values["fx_shine"] = on; }
};
