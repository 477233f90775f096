// An outlined label strokes its text once into a picture and blits it while only its
// transform or opacity changes; anything else the picture depends on makes a new one.
#include <gtest/gtest.h>

#include <QPainterPath>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/ui/label.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

const QRect AREA(100, 100, 500, 200);  // where the label is, in stage pixels
const Color FILL(1, 0.9f, 0.3f), EDGE(0.3f, 0.1f, 0.5f);

// Largest channel difference of a and b over AREA, and how many pixels differ by more than tol.
std::pair<int, int> difference(const QImage& a, const QImage& b, int tol = 8) {
  int most = 0, over = 0;
  for (int y = AREA.top(); y <= AREA.bottom(); ++y)
    for (int x = AREA.left(); x <= AREA.right(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
      most = std::max(most, d);
      over += d > tol;
    }
  return {most, over};
}

class LabelCache : public StageTest {
 protected:
  Label* label() {
    auto* l = new Label("Hola mundo", screen());
    l->set_rect(QRectF(AREA));
    l->set_alignment(Qt::AlignCenter);
    l->set_font_size_override(48);
    l->set_color_override("font_color", FILL);
    l->set_outline(6, EDGE);
    layout();
    return l;
  }
  QImage grab() {
    frames();
    return stage->grab_image().convertToFormat(QImage::Format_RGB32);
  }
};

TEST_F(LabelCache, PictureMatchesTheDirectlyStrokedText) {
  auto* l = new Label("Prueba", screen());
  l->set_rect(QRectF(AREA));
  l->set_alignment(Qt::AlignLeft | Qt::AlignTop);
  l->set_font_size_override(40);
  l->set_color_override("font_color", FILL);
  l->set_outline(5, EDGE);
  layout();
  const QImage shown = grab();
  // The same text stroked straight onto a black picture.
  QImage ref(shown.size(), QImage::Format_RGB32);
  ref.fill(Qt::black);
  QPainter p(&ref);
  p.setRenderHint(QPainter::Antialiasing);
  const QFont f = l->font();
  QPainterPath path;
  path.addText(QPointF(AREA.left(), AREA.top() + QFontMetricsF(f).ascent()), f, "Prueba");
  p.strokePath(path, QPen(EDGE.to_q(), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.fillPath(path, FILL.to_q());
  p.end();
  const auto [most, over] = difference(shown, ref);
  EXPECT_LE(most, 24);
  EXPECT_LE(over, 20);
}

TEST_F(LabelCache, EverythingThePictureDependsOnMakesANewOne) {
  struct Case {
    const char* what;
    std::function<void(Label*)> change;
  };
  const std::vector<Case> cases = {
      {"text", [](Label* l) { l->set_text("Adiós mundo"); }},
      {"font size", [](Label* l) { l->set_font_size_override(40); }},
      {"font weight",
       [](Label* l) {
         QFont f = l->font();
         f.setBold(!f.bold());
         l->set_font_override(f);
       }},
      {"outline width", [](Label* l) { l->set_outline(2, EDGE); }},
      {"outline colour", [](Label* l) { l->set_outline(6, Color(0, 0.6f, 0)); }},
      {"fill colour", [](Label* l) { l->set_color_override("font_color", Color(0.2f, 0.8f, 1)); }},
      {"shadow", [](Label* l) { l->set_shadow(QPointF(4, 5), Color(0, 0, 1)); }},
      {"alignment", [](Label* l) { l->set_alignment(Qt::AlignLeft | Qt::AlignTop); }},
      {"size", [](Label* l) { l->set_size(QSizeF(300, 200)); }},
      {"shown characters", [](Label* l) { l->set_visible_characters(4); }},
      {"modulate", [](Label* l) { l->set_modulate(Color(0.5f, 1, 1)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Label* l = label();
    const QImage before = grab();
    const auto made = Label::outline_renders();
    c.change(l);
    layout();
    const QImage after = grab();
    EXPECT_GT(Label::outline_renders(), made);
    EXPECT_GT(difference(before, after).second, 0);
  }
}

TEST_F(LabelCache, TransformAndOpacityOnlyBlitTheSamePicture) {
  Label* l = label();
  l->set_pivot(QPointF(AREA.width() / 2.0, AREA.height() / 2.0));
  const QImage start = grab();
  // A first step up in scale makes the larger picture; scaling within the step, turning,
  // moving and fading reuse it.
  l->set_scale(QPointF(1.05, 1.05));
  grab();
  const auto made = Label::outline_renders();
  for (double s : {1.08, 1.12, 1.15, 1.1}) {
    l->set_scale(QPointF(s, s));
    grab();
  }
  l->set_rotation(0.2);
  grab();
  l->set_position(QPointF(AREA.left() + 7.5, AREA.top() - 3));
  grab();
  l->set_modulate(Color(1, 1, 1, 0.4f));
  grab();
  EXPECT_EQ(Label::outline_renders(), made);
  // Written to the build folder for a person to look at: turned, scaled and faded.
  const std::string dir = Files::env("ORVANDE_BUILD_DIR", _user.path().toStdString());
  EXPECT_EQ(stage->grab(Files::join(dir, "label_cache_turned.png")), "");
  // Back at rest the picture is the one of the start.
  l->set_modulate(Color::white());
  l->set_rotation(0);
  l->set_scale(QPointF(1, 1));
  l->set_position(QPointF(AREA.topLeft()));
  EXPECT_LE(difference(start, grab()).first, 2);
}

TEST_F(LabelCache, AFewPerCentAboveAStepKeepThatStepsPicture) {
  // A screen punching in by a few per cent and wobbling back across its rest scale keeps the
  // picture made at rest; beyond the slack the next step's picture is made once.
  Label* l = label();
  l->set_pivot(QPointF(AREA.width() / 2.0, AREA.height() / 2.0));
  const QImage start = grab();
  const auto made = Label::outline_renders();
  for (double s : {1.035, 0.99, 1.02, 0.997, 1.004, 0.9995, 1.03}) {
    SCOPED_TRACE(s);
    l->set_scale(QPointF(s, s));
    grab();
    EXPECT_EQ(Label::outline_renders(), made);
  }
  l->set_scale(QPointF(1.06, 1.06));
  grab();
  EXPECT_EQ(Label::outline_renders(), made + 1);
  l->set_scale(QPointF(1, 1));
  EXPECT_LE(difference(start, grab()).first, 2);
}

}  // namespace
