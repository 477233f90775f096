// The rival portrait: the drawn bust pixel by pixel, no initial for an empty letter, and a
// slot picture covering the square without distortion once present.
#include "render/portrait.h"

#include "cards/media/custom_img.h"
#include "engine/base/files.h"
#include "tests/render/card_game_kit.h"

class PortraitTest : public CardGameTest {
 protected:
  void SetUp() override {
    CardGameTest::SetUp();
    scr = screen();
  }
  static QRgb rgb(Color c) { return c.to_q().rgb() & 0xffffff; }
  QImage shot() {
    frames(1);
    return stage->grab_image();
  }
  static QRgb px(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xffffff; }

  Control* scr = nullptr;
};

TEST_F(PortraitTest, BustPixelExact) {
  const Color col(0.8f, 0.4f, 0.2f);
  auto* p = new Portrait(col, "K", "", scr);
  p->set_rect(QRectF(100, 100, 150, 150));
  const QImage img = shot();
  EXPECT_EQ(px(img, 101, 101), rgb(col));                        // the border
  EXPECT_EQ(px(img, 110, 110), rgb(col.darkened(0.7f)));         // the ground
  EXPECT_EQ(px(img, 175, 240), rgb(col.darkened(0.35f)));        // the shoulders
  EXPECT_EQ(px(img, 153, 154), rgb(col.lightened(0.1f)));        // the head
  EXPECT_EQ(px(img, 175, 159 - 34), rgb(col.lightened(0.45f)));  // the ring's top
  EXPECT_EQ(p->minimum_size(), QSizeF(150, 150));
  EXPECT_FALSE(p->shows_picture());
}

TEST_F(PortraitTest, EmptyLetterDrawsNoInitial) {
  auto* a = new Portrait(Color(0.3f, 0.6f, 0.9f), "", "", scr);
  a->set_rect(QRectF(100, 100, 150, 150));
  auto* b = new Portrait(Color(0.3f, 0.6f, 0.9f), "W", "", scr);
  b->set_rect(QRectF(400, 100, 150, 150));
  const QImage img = shot();
  int differ = 0;
  for (int y = 140; y < 195; ++y)
    for (int x = 150; x < 200; ++x) differ += px(img, x, y) != px(img, x + 300, y);
  EXPECT_GT(differ, 40);  // the "W" darkens its pixels
  EXPECT_EQ(px(img, 175, 170),
            rgb(Color(0.3f, 0.6f, 0.9f).lightened(0.1f)));  // the head's bottom, bare
}

TEST_F(PortraitTest, SlotPictureCoversTheSquareCroppedInTheMiddle) {
  const std::string slot = "portrait_kael";
  auto* p = new Portrait(Color(0.2f, 0.9f, 0.3f), "K", slot, scr);
  p->set_rect(QRectF(100, 100, 150, 150));
  QImage none = shot();
  EXPECT_FALSE(p->shows_picture());
  // A 200 × 100 picture: red left half, blue right half.
  QImage pic(200, 100, QImage::Format_RGB32);
  pic.fill(Qt::red);
  for (int y = 0; y < 100; ++y)
    for (int x = 100; x < 200; ++x) pic.setPixel(x, y, qRgb(0, 0, 255));
  Files::make_dirs(CustomImg::dir());
  ASSERT_TRUE(pic.save(QString::fromStdString(CustomImg::path_for(slot)), "PNG"));
  CustomImg::invalidate(slot);
  p->queue_redraw();
  const QImage img = shot();
  EXPECT_TRUE(p->shows_picture());
  EXPECT_EQ(px(img, 101, 175), rgb(Color(0.2f, 0.9f, 0.3f)));  // the border
  EXPECT_EQ(px(img, 130, 175), 0xff0000U);
  EXPECT_EQ(px(img, 220, 175), 0x0000ffU);
  EXPECT_EQ(px(img, 130, 110), 0xff0000U);  // no distortion: the whole height is covered
}
