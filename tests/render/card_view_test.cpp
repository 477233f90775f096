// The card face: pixel probes where a rule is exact (design size, half size, letterboxed),
// the name fitting, value colours and short names as tables, and the face's edge cases.
#include "render/card_view.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>

#include "kit/ui_style.h"
#include "engine/ui/canvas.h"
#include "engine/ui/theme.h"
#include "tests/render/card_game_kit.h"

namespace {

QColor hex(uint32_t rgb) {
  return QColor::fromRgb(rgb);
}

// Blends fg with alpha over bg, as the painter does for an opaque background.
QColor over(QColor bg, QColor fg, double a) {
  return QColor::fromRgbF(bg.redF() * (1 - a) + fg.redF() * a,
                          bg.greenF() * (1 - a) + fg.greenF() * a,
                          bg.blueF() * (1 - a) + fg.blueF() * a);
}

::testing::AssertionResult near(const QImage& img, QPointF at, QColor want, int tol = 4) {
  const QColor got = img.pixelColor(at.toPoint());
  const int d = std::max({std::abs(got.red() - want.red()), std::abs(got.green() - want.green()),
                          std::abs(got.blue() - want.blue())});
  if (d <= tol && got.alpha() >= 250) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "at (" << at.x() << ", " << at.y() << ") got " << got.name().toStdString() << " alpha "
         << got.alpha() << ", want " << want.name().toStdString();
}

QColor darkened(QColor c, double k) {
  return QColor::fromRgbF(c.redF() * (1 - k), c.greenF() * (1 - k), c.blueF() * (1 - k));
}
QColor lightened(QColor c, double k) {
  return QColor::fromRgbF(c.redF() + (1 - c.redF()) * k, c.greenF() + (1 - c.greenF()) * k,
                          c.blueF() + (1 - c.blueF()) * k);
}

class CardFaceTest : public CardGameTest {
 protected:
  /// The view rendered alone into an image of its size.
  static QImage render(CardView& v, QSize size) {
    v.set_size(QSizeF(size));
    return Stage::render_node(&v, size);
  }
  QImage face(const std::string& id, QSize size = QSize(300, 436), bool dimmed = false) {
    CardView v;
    v.set_custom_minimum_size(QSizeF(1, 1));
    v.set_dimmed(dimmed);
    v.set_card(card(id));
    return render(v, size);
  }
};

// Design points (x, y) mapped into a view of the size, as the face scales and centres.
QPointF at(QSize size, double x, double y) {
  const double s = std::min(size.width() / 300.0, size.height() / 436.0);
  return QPointF((size.width() - 300 * s) / 2 + x * s, (size.height() - 436 * s) / 2 + y * s);
}

TEST_F(CardFaceTest, DrawnMonsterProbesAtDesignHalfAndLetterboxedSizes) {
  const QColor frame = hex(0xc0652f);  // effect monster
  for (QSize size : {QSize(300, 436), QSize(150, 218), QSize(520, 436), QSize(300, 600)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    const QImage img = face(rarity_id(0), size);
    EXPECT_TRUE(near(img, at(size, 1.5, 200), hex(0x120e0a)));            // body
    EXPECT_TRUE(near(img, at(size, 5, 200), frame, 12));                  // frame ring
    EXPECT_TRUE(near(img, at(size, 15, 200), darkened(frame, 0.35)));     // frame fill
    EXPECT_TRUE(near(img, at(size, 236, 22), lightened(frame, 0.55)));    // plate
    EXPECT_TRUE(near(img, at(size, 262, 25), hex(0x6a3fa0), 6));          // DARK badge disc
    EXPECT_TRUE(near(img, at(size, 272, 71), hex(0xd4af37), 8));          // first star
    EXPECT_TRUE(near(img, at(size, 221, 71), hex(0xd4af37), 8));          // fourth star
    EXPECT_TRUE(near(img, at(size, 204, 71), darkened(frame, 0.35), 6));  // no fifth
    EXPECT_TRUE(near(img, at(size, 30, 186), hex(0xd4af37), 40));         // art box outline
    EXPECT_TRUE(near(img, at(size, 270, 385), hex(0xefe3c2)));            // text box paper
    if (size.width() > 300 * size.height() / 436.0 + 2) {
      EXPECT_EQ(qAlpha(img.pixel(1, size.height() / 2)), 0)
          << "left of a letterboxed face stays empty";
    }
  }
}

TEST_F(CardFaceTest, PlaceholderArtIsTheGradientWithNestedDiamonds) {
  const QImage img = face(rarity_id(0));
  const QColor base = hex(0x6a3fa0);  // the attribute colour
  // Near the top corner the gradient starts dark; the innermost diamond darkens the centre.
  EXPECT_TRUE(near(img, QPointF(34, 91), darkened(base, 0.7), 6));
  const QColor mid = img.pixelColor(150, 186), ring1 = img.pixelColor(150, 186 - 63);
  EXPECT_LT(mid.lightness(), ring1.lightness())
      << "fourth diamond (black 28%) under the first (white 10%)";
}

TEST_F(CardFaceTest, SpellAndTrapTextBoxesAreTallerAndBadgesInFrameColour) {
  const QImage spell = face(SPELL), trap = face(TRAP);
  EXPECT_TRUE(near(spell, QPointF(270, 414), hex(0xefe3c2)));
  EXPECT_TRUE(near(spell, QPointF(262, 25), hex(0x1f9a7c), 6));
  EXPECT_TRUE(near(trap, QPointF(262, 25), hex(0xb03a74), 6));
  const QImage monster = face(rarity_id(0));
  EXPECT_FALSE(near(monster, QPointF(270, 414), hex(0xefe3c2))) << "the monster box ends at 395";
}

TEST_F(CardFaceTest, DimLayerAndBand) {
  const QImage img = face(rarity_id(0), QSize(300, 436), true);
  const QColor dim(5, 3, 15);
  EXPECT_TRUE(near(img, QPointF(1.5, 100), over(hex(0x120e0a), dim, 0.62)));
  EXPECT_TRUE(near(img, QPointF(10, 240),
                   over(over(darkened(hex(0xc0652f), 0.35), dim, 0.62), Qt::black, 0.8)));
  EXPECT_TRUE(near(img, QPointF(150, 186), hex(0xd4af37), 50));  // band outline
}

TEST_F(CardFaceTest, LevelZeroHasNoStarsAndLevelTwelveEndsAtEightyFive) {
  const QImage zero = face(LEVEL0), twelve = face(LEVEL12);
  EXPECT_FALSE(near(zero, QPointF(272, 71), hex(0xd4af37), 8));
  EXPECT_TRUE(near(twelve, QPointF(85, 71), hex(0xd4af37), 8));
  EXPECT_FALSE(near(twelve, QPointF(68, 71), hex(0xd4af37), 8));
}

TEST_F(CardFaceTest, NoCardDrawsNothingAndShowsNoFinish) {
  CardView v;
  v.set_foil(true);
  v.set_variant_id("frost");
  v.set_card(nullptr);
  const QImage img = render(v, QSize(300, 436));
  for (int y = 0; y < img.height(); y += 7)
    for (int x = 0; x < img.width(); x += 7) ASSERT_EQ(qAlpha(img.pixel(x, y)), 0);
  EXPECT_EQ(v.foil_overlay(), nullptr);
  EXPECT_EQ(v.variant_overlay(), nullptr);
  EXPECT_FALSE(v.shows_ring());
}

TEST_F(CardFaceTest, NameFittingTable) {
  QFont f = UI::title_font();
  auto width_at = [&](const std::string& s, int px) {
    f.setPixelSize(px);
    return QFontMetricsF(f).horizontalAdvance(QString::fromStdString(s));
  };
  // Names of growing length: each size is the largest at which the name is at most 196 px.
  for (const std::string name : {"Sol", "Dragón de las Dunas", "Guardiana del Templo Sumergido",
                                 "Antiguo Coloso de Piedra del Desierto Eterno"}) {
    SCOPED_TRACE(name);
    const int px = CardView::name_font_size(name);
    EXPECT_GE(px, 11);
    EXPECT_LE(px, 22);
    if (px > 11) {
      EXPECT_LE(width_at(name, px), 196);
    }
    if (px < 22) {
      EXPECT_GT(width_at(name, px + 1), 196);
    }
  }
  EXPECT_EQ(CardView::name_font_size("Sol"), 22);
  const std::string huge(90, 'W');
  int px = 0;
  const std::string fitted = CardView::fitted_name(huge, &px);
  EXPECT_EQ(px, 11);
  EXPECT_EQ(fitted.substr(fitted.size() - 3), "…");
  EXPECT_LE(width_at(fitted, 11), 200);
  EXPECT_EQ(CardView::fitted_name("Sol"), "Sol");
}

TEST_F(CardFaceTest, NamesAndTextsAreNeverMarkup) {
  // A player's override may hold anything: tags stay characters.
  const std::string name = "<b>Negrita</b>";
  EXPECT_EQ(CardView::fitted_name(name), name);
  const auto lines = CardView::wrap_text("<i>uno</i> &amp; dos", 254, 5);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "<i>uno</i> &amp; dos");
}

TEST_F(CardFaceTest, TextIsWrappedAndCutWithAnEllipsis) {
  const auto few = CardView::wrap_text("Roba una carta.", 254, 5);
  ASSERT_EQ(few.size(), 1u);
  const auto monster = CardView::wrap_text(long_words(), 254, 5);
  const auto spell = CardView::wrap_text(long_words(), 254, 7);
  ASSERT_EQ(monster.size(), 5u);
  ASSERT_EQ(spell.size(), 7u);
  EXPECT_EQ(monster.back().substr(monster.back().size() - 3), "…");
  // A word wider than the box is broken inside the box.
  QFont body = Theme::get().default_font();
  body.setPixelSize(12);
  for (const std::string& l : CardView::wrap_text(std::string(120, 'x'), 254, 7))
    EXPECT_LE(QFontMetricsF(body).horizontalAdvance(QString::fromStdString(l)), 254);
  // Line breaks in the text start new lines; blank trailing lines are dropped.
  EXPECT_EQ(CardView::wrap_text("uno\ndos\n\n", 254, 5).size(), 2u);
}

TEST_F(CardFaceTest, ValueColourTable) {
  struct Row {
    int now, printed;
    uint32_t rgb;
  } rows[] = {{-1, 1800, 0xf3e9c8},   {1800, 1800, 0xf3e9c8}, {2000, 1800, 0x7fe08a},
              {1700, 1800, 0xff8a7a}, {0, 0, 0xf3e9c8},       {0, 100, 0xff8a7a}};
  for (const Row& r : rows)
    EXPECT_EQ(CardView::value_color(r.now, r.printed), hex(r.rgb)) << r.now << " vs " << r.printed;
}

TEST_F(CardFaceTest, AttributeShortNamesByLocale) {
  struct Row {
    Attribute a;
    const char *es, *en;
  } rows[] = {{Attribute::NONE, "", ""},        {Attribute::DARK, "OSC", "DRK"},
              {Attribute::LIGHT, "LUZ", "LGT"}, {Attribute::EARTH, "TIE", "ERT"},
              {Attribute::WATER, "AGU", "WTR"}, {Attribute::FIRE, "FUE", "FIR"},
              {Attribute::WIND, "VIE", "WND"}};
  for (const Row& r : rows) {
    EXPECT_EQ(CardView::attribute_short(r.a, "es"), r.es);
    EXPECT_EQ(CardView::attribute_short(r.a, "fr"), r.es);
    EXPECT_EQ(CardView::attribute_short(r.a, "en"), r.en);
  }
  // The drawing asks the locale in force: the badge text changes with it.
  const QImage es = face(rarity_id(0));
  Translation::set_locale("en");
  const QImage en = face(rarity_id(0));
  EXPECT_NE(es.copy(248, 30, 28, 12), en.copy(248, 30, 28, 12));
  EXPECT_EQ(es.copy(0, 100, 300, 300), en.copy(0, 100, 300, 300));
}

TEST_F(CardFaceTest, FrameColourKeys) {
  struct Row {
    std::string id, key;
  } rows[] = {{rarity_id(0), "effect"}, {LEVEL0, "normal"}, {LEVEL12, "ritual"},
              {FUSION, "fusion"},       {SPELL, "spell"},   {TRAP, "trap"}};
  CardView v;
  EXPECT_EQ(v.frame_color(), "normal");
  for (const Row& r : rows) {
    v.set_card(card(r.id));
    EXPECT_EQ(v.frame_color(), r.key) << r.id;
  }
}

TEST_F(CardFaceTest, StatsColouredByTheValueRule) {
  CardView v;
  v.set_card(card(rarity_id(0)));
  const QImage printed = render(v, QSize(300, 436));
  v.set_atk_now(2000);
  const QImage raised = render(v, QSize(300, 436));
  // Only the stats line changes.
  EXPECT_EQ(printed.copy(0, 0, 300, 400), raised.copy(0, 0, 300, 400));
  EXPECT_NE(printed.copy(0, 400, 300, 22), raised.copy(0, 400, 300, 22));
  bool green = false;
  for (int y = 404; y < 420; ++y)
    for (int x = 100; x < 200; ++x) green = green || raised.pixelColor(x, y) == hex(0x7fe08a);
  EXPECT_TRUE(green);
}

class FullCardTest : public CardFaceTest {
 protected:
  void SetUp() override {
    CardFaceTest::SetUp();
    QImage full(600, 872, QImage::Format_RGBA8888);
    full.fill(QColor(40, 120, 200));
    ASSERT_EQ(ArtStore::save(rarity_id(0), full, true), "");
    // An art-box picture beside it (written directly: saving one would drop the other).
    QImage art(480, 392, QImage::Format_RGBA8888);
    art.fill(QColor(220, 30, 30));
    ASSERT_TRUE(
        art.save(QString::fromStdString(Files::join(ArtStore::dir(), rarity_id(0) + ".png"))));
    ArtStore::reset();
    ASSERT_EQ(ArtStore::mode_of(rarity_id(0)), "full");
    ASSERT_FALSE(ArtStore::file_for(rarity_id(0)).empty());
  }
};

TEST_F(FullCardTest, PictureAloneAndTheStripOnlyWhenAValueDiffers) {
  CardView v;
  v.set_card(card(rarity_id(0)));
  const QImage same = render(v, QSize(300, 436));
  EXPECT_TRUE(near(same, QPointF(150, 186), QColor(40, 120, 200), 3))
      << "no drawn art box over the picture";
  EXPECT_TRUE(near(same, QPointF(62, 404), QColor(40, 120, 200), 3))
      << "no strip while nothing changed";
  v.set_atk_now(1800);  // equal to the printed value
  EXPECT_TRUE(near(render(v, QSize(300, 436)), QPointF(62, 404), QColor(40, 120, 200), 3));
  v.set_def_now(900);  // DEF alone changed: the strip shows both
  const QImage strip = render(v, QSize(300, 436));
  EXPECT_TRUE(near(strip, QPointF(63, 405), over(QColor(40, 120, 200), Qt::black, 0.78), 4));
  EXPECT_TRUE(near(strip, QPointF(120, 402), hex(0xd4af37), 60));
  bool red = false, light = false;
  for (int y = 406; y < 426; ++y)
    for (int x = 64; x < 236; ++x) {
      red = red || strip.pixelColor(x, y) == hex(0xff8a7a);
      light = light || strip.pixelColor(x, y) == hex(0xf3e9c8);
    }
  EXPECT_TRUE(red) << "DEF below the printed value";
  EXPECT_TRUE(light) << "unchanged ATK in the light text colour";
}

// The pictures are looked up when the face is first drawn, not when the card is set (a face
// never painted decodes nothing): a picture put in place or removed between the two shows as
// it is at the drawing, and a later set_card looks again.
TEST_F(FullCardTest, PicturesAreLookedUpAtTheFirstDrawingAfterTheCardIsSet) {
  struct Case {
    const char* what;
    bool remove_full;  // before the first drawing
    QColor at_art;     // the art box's centre at that drawing
  };
  const Case cases[] = {
      {"the whole-card picture as it stands", false, QColor(40, 120, 200)},
      {"the whole-card picture removed after set_card", true, QColor(220, 30, 30)},
  };
  for (const Case& k : cases) {  // in order: the second removes what the first shows
    SCOPED_TRACE(k.what);
    CardView v;
    v.set_card(card(rarity_id(0)));
    if (k.remove_full) {
      ASSERT_EQ(Files::remove(Files::join(ArtStore::dir(), rarity_id(0) + "_full.png")), "");
      ArtStore::invalidate(rarity_id(0));
    }
    EXPECT_TRUE(near(render(v, QSize(300, 436)), QPointF(150, 186), k.at_art, 3));
  }
  // Set again after the art-box picture is gone too: the drawn art box.
  CardView v;
  v.set_card(card(rarity_id(0)));
  render(v, QSize(300, 436));
  ArtStore::remove(rarity_id(0));
  v.set_card(card(rarity_id(0)));
  const QImage drawn = render(v, QSize(300, 436));
  EXPECT_FALSE(near(drawn, QPointF(150, 186), QColor(40, 120, 200), 20));
  EXPECT_FALSE(near(drawn, QPointF(150, 186), QColor(220, 30, 30), 20));
}

TEST_F(CardFaceTest, TheFaceIgnoresThePointerAndRedrawsOnlyOnChanges) {
  auto* v = new CardView(screen());
  v->set_rect(QRectF(100, 100, 150, 218));
  v->set_card(card(rarity_id(0)));
  frames(2);
  EXPECT_EQ(v->mouse_filter(), Control::MouseFilter::Ignore);
  EXPECT_EQ(v->cacheMode(), QGraphicsItem::DeviceCoordinateCache);
  EXPECT_EQ(stage->control_at(QPointF(150, 150)), nullptr);
}

}  // namespace
