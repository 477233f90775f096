// The turned card face and back keep their still picture: drawn once while nothing changes,
// drawn again for every change the picture shows (a table of changes), and the same picture,
// within antialiasing, as drawing the face turned directly. A flip (the face narrowed on one
// axis) shows the face's picture at rest: drawn once for the whole flip, again for a change
// in the middle of it, dropped at rest, and close to the face drawn narrowed.
#include "render/card_view_cache.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/ui/canvas.h"
#include "render/card_back.h"
#include "tests/engine/ui/image_compare.h"
#include "tests/render/card_game_kit.h"
#include "tests/render/render_test_kit.h"

namespace {

// The largest channel difference of two pictures of one size, and the share of pixels that
// differ by more than a few levels.
struct Diff {
  int max = 0;
  double share = 0;
};
Diff diff(const QImage& a, const QImage& b) {
  Diff d;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      const int m = std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                              std::abs(p.blue() - q.blue()), std::abs(p.alpha() - q.alpha())});
      d.max = std::max(d.max, m);
      if (m > 8) ++n;
    }
  d.share = static_cast<double>(n) / (a.width() * a.height());
  return d;
}

class TurnedFace : public CardGameTest {
 protected:
  // A defence-position card: the face inside a turned holder, as the board turns its body.
  void SetUp() override {
    CardGameTest::SetUp();
    holder = new Control(screen());
    holder->set_rect(QRectF(300, 200, 74, 108));
    holder->set_pivot(QPointF(37, 54));
    holder->set_rotation(M_PI / 2);
    view = new CardView(holder);
    view->set_custom_minimum_size(QSizeF(1, 1));
    view->set_rect(QRectF(0, 0, 74, 108));
    view->set_card(card(rarity_id(0)));
  }
  QImage shot() { return stage->grab_image().copy(QRect(260, 200, 160, 120)); }
  Control* holder = nullptr;
  CardView* view = nullptr;
};

TEST_F(TurnedFace, DrawnOnceWhileStillAndAgainForEveryChange) {
  QImage before = shot();
  ASSERT_TRUE(view->still_cache().holds());
  const int first = view->still_cache().renders();
  shot();
  shot();
  EXPECT_EQ(view->still_cache().renders(), first);
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"dimmed", [&] { view->set_dimmed(true); }},
      {"undimmed", [&] { view->set_dimmed(false); }},
      {"current ATK", [&] { view->set_atk_now(2500); }},
      {"current DEF", [&] { view->set_def_now(100); }},
      {"another card", [&] { view->set_card(card(LEVEL12)); }},
      {"language", [&] { Translation::set_locale("en"); }},
      {"frame skin", [&] { view->set_frame_override("gold"); }},
      {"variant ring", [&] { view->set_variant_id("frost"); }},
      {"size", [&] { view->set_rect(QRectF(0, 0, 60, 88)); }},
      {"tint", [&] { holder->set_modulate(Color(1, 0.5f, 0.5f)); }},
  };
  for (const Change& k : changes) {
    SCOPED_TRACE(k.what);
    const int n = view->still_cache().renders();
    const std::string key = view->still_cache().key();
    k.apply();
    view->queue_redraw();  // a change made elsewhere (language) is followed by a refresh
    const QImage now = shot();
    EXPECT_EQ(view->still_cache().renders(), n + 1);
    EXPECT_NE(view->still_cache().key(), key);
    EXPECT_GT(diff(before, now).max, 40) << "the picture did not change";
    before = now;
  }
}

TEST_F(TurnedFace, CachedPictureMatchesTheDirectDrawing) {
  for (double turn : {M_PI / 2, -M_PI / 2, M_PI, 0.3}) {
    SCOPED_TRACE(turn);
    const QSize size(200, 200);
    auto scene = [&](Canvas& c) {
      c.transform(QPointF(100, 100), static_cast<float>(turn), QPointF(1.5, 1.5));
      c.transform(QPointF(-37, -54));
    };
    const QRectF r = view->face_rect();
    const double s = view->face_scale();
    auto face = [&](Canvas& k) {
      k.save();
      k.transform(r.topLeft(), 0, QPointF(s, s));
      view->draw_face(k);
      k.restore();
    };
    QImage direct(size, QImage::Format_ARGB32_Premultiplied), cached = direct;
    direct.fill(Qt::transparent);
    cached.fill(Qt::transparent);
    {
      QPainter p(&direct);
      p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
      Canvas c(p);
      scene(c);
      face(c);
    }
    {
      QPainter p(&cached);
      p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
      Canvas c(p);
      scene(c);
      CardViewCache cache;
      cache.draw(c, r, "k", face);
      // Any other angle than a quarter turn is drawn directly.
      EXPECT_EQ(cache.renders(), turn == 0.3 ? 0 : 1);
    }
    // Upright glyphs turned differ from glyphs drawn turned at their antialiased edges only.
    const Diff d = diff(direct, cached);
    EXPECT_LT(d.share, 0.03) << "max " << d.max;
  }
}

TEST_F(TurnedFace, UnturnedFaceDrawsDirectly) {
  holder->set_rotation(0);
  shot();
  EXPECT_FALSE(view->still_cache().holds());
  EXPECT_EQ(view->still_cache().renders(), 0);
}

TEST_F(TurnedFace, TurnedBackDrawnOnceAndAgainForANewSleeve) {
  view->set_visible(false);
  auto* back = new CardBack(holder);
  back->set_rect(QRectF(0, 0, 74, 108));
  QImage before = shot();
  shot();
  EXPECT_EQ(back->still_cache().renders(), 1);
  back->set_sleeve_id("duelista");
  const QImage now = shot();
  EXPECT_EQ(back->still_cache().renders(), 2);
  EXPECT_GT(diff(before, now).max, 40);
}

TEST_F(TurnedFace, GalleryTurnedFaceBackAndUpright) {
  auto* back_holder = new Control(holder->parent_node());
  back_holder->set_rect(QRectF(460, 200, 74, 108));
  back_holder->set_pivot(QPointF(37, 54));
  back_holder->set_rotation(M_PI / 2);
  auto* back = new CardBack(back_holder);
  back->set_rect(QRectF(0, 0, 74, 108));
  auto* upright = new CardView(holder->parent_node());
  upright->set_custom_minimum_size(QSizeF(1, 1));
  upright->set_rect(QRectF(620, 200, 74, 108));
  upright->set_card(card(rarity_id(0)));
  const QImage img = stage->grab_image().copy(QRect(250, 180, 480, 150));
  EXPECT_TRUE(view->still_cache().holds());
  EXPECT_TRUE(back->still_cache().holds());
  EXPECT_FALSE(upright->still_cache().holds());
  EXPECT_TRUE(img.scaled(img.size() * 2)
                  .save(QString::fromStdString(gallery_path("render_turned_faces.png"))));
}

// A face in the middle of a flip: its holder narrows on x about its centre, as the shop's
// reveal and the starter's flip turn a card over.
class FlippedFace : public CardGameTest {
 protected:
  void SetUp() override {
    CardGameTest::SetUp();
    holder = new Control(screen());
    holder->set_rect(QRectF(300, 200, 150, 218));
    holder->set_pivot(QPointF(75, 109));
    view = new CardView(holder);
    view->set_custom_minimum_size(QSizeF(1, 1));
    view->set_rect(QRectF(0, 0, 150, 218));
    view->set_card(card(rarity_id(2)));
    back = new CardBack(holder);
    back->set_rect(QRectF(0, 0, 150, 218));
    back->set_visible(false);
  }
  QImage shot() { return stage->grab_image().copy(QRect(280, 180, 190, 260)); }
  void narrow(double sx) { holder->set_scale(QPointF(sx, 1)); }
  Control* holder = nullptr;
  CardView* view = nullptr;
  CardBack* back = nullptr;
};

TEST_F(FlippedFace, AFlipDrawsTheFaceOnceAndAgainOnlyForAChange) {
  const QImage rest = shot();
  EXPECT_FALSE(view->still_cache().holds());
  for (double sx : {0.9, 0.6, 0.3, 0.05}) {
    narrow(sx);
    shot();
  }
  EXPECT_EQ(view->still_cache().renders(), 1);
  ASSERT_TRUE(view->still_cache().holds());
  // A change in the middle of the flip is seen on the next frame, not the picture before it.
  narrow(0.7);
  const QImage before = shot();
  view->set_card(card(LEVEL12));
  const QImage after = shot();
  EXPECT_EQ(view->still_cache().renders(), 2);
  EXPECT_GT(max_channel_difference(before, after), 40);
  // Back at rest: drawn directly (the exact pixels of a face never flipped) and the picture let go.
  narrow(1);
  const QImage end = shot();
  EXPECT_FALSE(view->still_cache().holds());
  view->set_card(card(rarity_id(2)));
  EXPECT_EQ(max_channel_difference(shot(), rest), 0);
  (void)end;
}

TEST_F(FlippedFace, TheBackAndTheFaceNarrowedLookAsDrawnNarrowed) {
  view->set_visible(false);
  back->set_visible(true);
  shot();
  narrow(0.5);
  shot();
  shot();
  EXPECT_EQ(back->still_cache().renders(), 1);
  // Upright and on a tilted card (the starter's fan).
  const std::pair<double, double> flips[] = {{0.8, 0}, {0.45, 0}, {0.15, 0}, {0.6, 0.2}, {0.3, -0.25}};
  for (const auto& [sx, tilt] : flips) {
    SCOPED_TRACE(std::to_string(sx) + " tilt " + std::to_string(tilt));
    const QRectF r = view->face_rect();
    const double s = view->face_scale();
    auto face = [&](Canvas& k) {
      k.save();
      k.transform(r.topLeft(), 0, QPointF(s, s));
      view->draw_face(k);
      k.restore();
    };
    auto paint = [&](bool cached) {
      QImage img(QSize(240, 300), QImage::Format_ARGB32_Premultiplied);
      img.fill(Qt::transparent);
      QPainter p(&img);
      p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
      Canvas c(p);
      c.transform(QPointF(120, 30), static_cast<float>(tilt), QPointF(1.25 * sx, 1.25));
      c.transform(QPointF(-75, 0));
      if (cached) {
        CardViewCache cache;
        cache.draw(c, r, "k", face);
        EXPECT_EQ(cache.renders(), 1);
      } else {
        face(c);
      }
      p.end();
      return img;
    };
    // Narrowed glyphs drawn narrowed and a narrowed picture differ at their edges only.
    const Diff d = diff(paint(false), paint(true));
    EXPECT_LT(d.share, 0.06) << "max " << d.max;
  }
}

}  // namespace
