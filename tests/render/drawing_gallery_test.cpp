// Gallery pictures of the still drawings for a person to look at: the 25 sleeves (live ones
// with their fallback and as the still part under a running shader) and the 26 frame skins
// over a plain face, all at half size with their ids underneath.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "catalog/cosmetics.h"
#include "render/frame_skin.h"
#include "render/sleeve_art.h"
#include "tests/render/render_test_kit.h"

namespace {

constexpr int GAP = 10, LABEL = 22;

QImage sheet(int count, const std::function<void(Canvas&, int, const QRectF&)>& draw_one,
             const std::function<std::string(int)>& label, int CW = 150, int CH = 218,
             int COLS = 9) {
  const int rows = (count + COLS - 1) / COLS;
  const QSize size(COLS * (CW + GAP) + GAP, rows * (CH + LABEL + GAP) + GAP);
  return draw_image(
      [&](Canvas& c) {
        QFont font;
        font.setPixelSize(13);
        for (int i = 0; i < count; ++i) {
          const QRectF r(GAP + (i % COLS) * (CW + GAP), GAP + (i / COLS) * (CH + LABEL + GAP), CW,
                         CH);
          draw_one(c, i, r);
          c.text_at(QPointF(r.x() + 2, r.bottom() + 16), label(i), font, Color::hex(0xf3e9c8));
        }
      },
      size, QColor(0x1c, 0x1a, 0x24));
}

// A stand-in face: the card body with a plain type border, a name plate and an art box.
void plain_face(Canvas& c, const QRectF& r) {
  c.save();
  c.transform(r.topLeft(), 0, QPointF(r.width() / 300, r.height() / 436));
  c.rect(QRectF(0, 0, 300, 436), Color::hex(0x120e0a));
  c.rect(QRectF(5, 5, 290, 426), Color::hex(0xc0652f).darkened(0.35f));
  c.rect_outline(QRectF(5, 5, 290, 426), Color::hex(0xc0652f), 3);
  c.rect(QRectF(16, 16, 268, 40), Color::hex(0xc0652f).lightened(0.55f));
  c.gradient(QRectF(30, 88, 240, 196), Color::hex(0x2f7fc0).darkened(0.7f),
             Color::hex(0x2f7fc0).darkened(0.15f));
  c.rect(QRectF(16, 311, 268, 84), Color::hex(0xefe3c2));
  c.restore();
}

std::string row_id(const Record& list, int i) {
  return get_str(list[static_cast<size_t>(i)], "id", "");
}

TEST(DrawingGallery, SleevesAndFramesStill) {
  ui_test_app();
  const Record& sleeves = Cosmetics::list("sleeve");
  const int n = static_cast<int>(sleeves.size());
  const QImage still = sheet(
      n,
      [&](Canvas& c, int i, const QRectF& r) { SleeveArt::draw(c, r, row_id(sleeves, i), false); },
      [&](int i) { return row_id(sleeves, i); });
  EXPECT_TRUE(still.save(QString::fromStdString(gallery_path("render_sleeves_still.png"))));
  // The live sleeves as they stand under a running shader: base and emblem only.
  std::vector<std::string> live;
  for (const Record& r : sleeves)
    if (SleeveArt::is_live(get_str(r, "id", ""))) live.push_back(get_str(r, "id", ""));
  const QImage bare = sheet(
      static_cast<int>(live.size()),
      [&](Canvas& c, int i, const QRectF& r) { SleeveArt::draw(c, r, live[i], true); },
      [&](int i) { return live[i] + " (vivo)"; });
  EXPECT_TRUE(bare.save(QString::fromStdString(gallery_path("render_sleeves_live_base.png"))));

  const Record& frames = Cosmetics::list("frame");
  const QImage framed = sheet(
      static_cast<int>(frames.size()),
      [&](Canvas& c, int i, const QRectF& r) {
        plain_face(c, r);
        FrameSkin::draw(c, r, row_id(frames, i), "1000000" + std::to_string(i), false);
      },
      [&](int i) { return row_id(frames, i); });
  EXPECT_TRUE(framed.save(QString::fromStdString(gallery_path("render_frames_still.png"))));
  // The per-card styles for a few cards in a row.
  const char* cards[] = {"10000001", "10000002", "20000015", "30000042", "40000007", "50000003"};
  const QImage per_card = sheet(
      12,
      [&](Canvas& c, int i, const QRectF& r) {
        plain_face(c, r);
        FrameSkin::draw(c, r, i < 6 ? "inferno" : "rainbow", cards[i % 6], false);
      },
      [&](int i) { return std::string(i < 6 ? "inferno " : "rainbow ") + cards[i % 6]; });
  EXPECT_TRUE(per_card.save(QString::fromStdString(gallery_path("render_frames_per_card.png"))));
  // The corner work of four styles at design size.
  const char* detail[] = {"bolt", "obsidian", "gilded", "stellar"};
  const QImage big = sheet(
      4,
      [&](Canvas& c, int i, const QRectF& r) {
        plain_face(c, r);
        FrameSkin::draw(c, r, detail[i], "1", false);
      },
      [&](int i) { return detail[i]; }, 300, 436, 4);
  EXPECT_TRUE(big.save(QString::fromStdString(gallery_path("render_frames_detail.png"))));
}

}  // namespace
