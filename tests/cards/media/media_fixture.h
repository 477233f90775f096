#pragma once
// The periphery's card database fixture plus generated in-memory pictures, with the
// picture caches emptied around each test.
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>

#include "cards/media/art_store.h"
#include "cards/media/custom_img.h"
#include "modes/story.h"
#include "tests/cards/periphery/periphery_fixture.h"

namespace media {

/// A w x h picture: one colour, or two halves (left a, right b) when b is valid.
inline QImage picture(int w, int h, QColor a = Qt::red, QColor b = QColor()) {
  QImage img(w, h, QImage::Format_RGBA8888);
  img.fill(a);
  if (b.isValid()) {
    QPainter p(&img);
    p.fillRect(w / 2, 0, w - w / 2, h, b);
  }
  return img;
}

/// Encoded bytes of a picture in a format ("PNG", "JPG", "WEBP").
inline std::string encoded(const QImage& img, const char* format) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  img.save(&buffer, format);
  return std::string(data.constData(), static_cast<size_t>(data.size()));
}

class Fixture : public periphery::Fixture {
 protected:
  void SetUp() override {
    periphery::Fixture::SetUp();
    ArtStore::reset();
    CustomImg::invalidate();
    Story::reset();
  }
  void TearDown() override {
    ArtStore::reset();
    CustomImg::invalidate();
    Story::reset();
    periphery::Fixture::TearDown();
  }
  void write_file(const std::string& path, const std::string& bytes) {
    ASSERT_EQ(AtomicFile::write(path, bytes), "");
  }
};

}  // namespace media
