/*
 * Lays pictures out row by row under a title line on one image whose size is worked out beforehand
 * from the item count.
 */
#include "tools/artgen/art_sheet.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

QImage ArtSheet::make(const std::vector<Item>& items, int columns, int cell_w,
                      const std::string& title) {
  // Guards the divisions and remainders by columns below.
  columns = std::max(1, columns);
  // Cells keep a 480 to 392 ratio, so a width of 240 gives 196; pictures of another shape are
  // stretched to fit.
  const int cell_h = cell_w * 392 / 480;
  // Cells narrower than 160 get no caption and no room for one.
  const int caption = cell_w >= 160 ? 18 : 0, gap = 6, head = 34;
  // Rounds up: 7 items in 3 columns need 3 rows, and no items leave just the title.
  const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
  QImage sheet(gap + columns * (cell_w + gap), head + rows * (cell_h + caption + gap) + gap,
               QImage::Format_RGB32);
  sheet.fill(QColor(0x14100c));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QFont f = p.font();
  f.setPixelSize(18);
  p.setFont(f);
  p.setPen(QColor(0xf3e9c8));
  p.drawText(QRect(gap, 0, sheet.width(), head), Qt::AlignVCenter, QString::fromStdString(title));
  f.setPixelSize(12);
  p.setFont(f);
  for (size_t i = 0; i < items.size(); ++i) {
    const int x = gap + static_cast<int>(i % columns) * (cell_w + gap);
    const int y = head + static_cast<int>(i / columns) * (cell_h + caption + gap);
    p.drawImage(
        QRect(x, y, cell_w, cell_h),
        items[i].picture.scaled(cell_w, cell_h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (caption > 0)
      p.drawText(QRect(x, y + cell_h, cell_w, caption), Qt::AlignLeft | Qt::AlignVCenter,
                 QString::fromStdString(items[i].caption));
  }
  return sheet;
}
