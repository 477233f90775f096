#pragma once
// The periphery's card database fixture plus generated in-memory pictures, with the
// picture caches emptied around each test.
#include <zlib.h>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <string>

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

/// A compressed RGB PNG of w x h (left half a, right half b) built row by row, so a picture
/// too large to hold decoded (10000x5000) costs only its small file.
inline std::string big_png(int w, int h, QColor a, QColor b) {
  auto be32 = [](std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(v >> shift));
  };
  auto chunk = [&be32](std::string& out, const char* type, const std::string& data) {
    be32(out, static_cast<uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    be32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                          static_cast<uInt>(body.size()))));
  };
  std::string row(1 + 3 * static_cast<size_t>(w), '\0');
  for (int x = 0; x < w; ++x) {
    const QColor& c = x < w / 2 ? a : b;
    row[1 + 3 * x] = static_cast<char>(c.red());
    row[2 + 3 * x] = static_cast<char>(c.green());
    row[3 + 3 * x] = static_cast<char>(c.blue());
  }
  z_stream z{};
  deflateInit(&z, 1);
  std::string idat;
  char buf[1 << 16];
  for (int y = 0; y <= h; ++y) {
    const bool last = y == h;
    z.next_in = reinterpret_cast<Bytef*>(last ? nullptr : row.data());
    z.avail_in = last ? 0 : static_cast<uInt>(row.size());
    do {
      z.next_out = reinterpret_cast<Bytef*>(buf);
      z.avail_out = sizeof buf;
      deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
      idat.append(buf, sizeof buf - z.avail_out);
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  std::string ihdr;
  be32(ihdr, static_cast<uint32_t>(w));
  be32(ihdr, static_cast<uint32_t>(h));
  ihdr += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, no interlace
  std::string png("\x89PNG\r\n\x1a\n", 8);
  chunk(png, "IHDR", ihdr);
  chunk(png, "IDAT", idat);
  chunk(png, "IEND", "");
  return png;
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
