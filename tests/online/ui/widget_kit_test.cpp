// The online widget kit: the rank badge's tier by rating (pixel checks of the tint), the
// builders' styles and the gallery of every piece for a person to look at.
#include <gtest/gtest.h>

#include "kit/ui_style.h"
#include "engine/base/files.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel_container.h"
#include "online/ui/icon.h"
#include "online/ui/online_ui.h"
#include "online/ui/orn.h"
#include "online/ui/rank_badge.h"
#include "protocol/online_rank.h"
#include "tests/kit/kit_test_kit.h"

namespace {

// Builds the online widgets on a dark test stage and checks them in two ways: by asking them for
// texts, colours and style values, and by reading pixels from a grabbed image. The pixel tests
// give the widgets or their container a fixed rectangle and step frames before grabbing, so that
// the sampled coordinates hold. Widgets placed under the backdrop join that screen's tree, while
// those built loose are deleted by the test or live on its stack. Two of the tests also save a
// picture.
class WidgetKit : public KitTest {
 protected:
  // Saves the stage as name.png under the build directory, or under /tmp when the variable is
  // unset. grab() returns an empty text on success, so a failed save fails the test, though the
  // path is still returned.
  std::string gallery(const std::string& name) {
    const std::string dir =
        Files::join(Files::env("ORVANDE_BUILD_DIR", "/tmp"), "gallery/online_ui");
    Files::make_dirs(dir);
    const std::string path = Files::join(dir, name + ".png");
    EXPECT_EQ(stage->grab(path), "");
    return path;
  }
  // Compares channel by channel and ignores alpha. With the default tolerance a red of 100 matches
  // 106 but not 107, which leaves room for rounding in the drawing.
  static bool near(QColor a, QColor b, int tol = 6) {
    return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
           std::abs(a.blue() - b.blue()) <= tol;
  }
  // The fill is a known colour, which the ornament test repeats to recognise a bare pixel.
  Control* backdrop() {
    Control* s = screen("kit");
    auto* bg = new ColorRect(Color(0.03f, 0.02f, 0.07f), s);
    bg->set_anchors_preset(Control::Preset::FullRect);
    return s;
  }
};

TEST_F(WidgetKit, RankBadgeTakesTheTierOfItsRating) {
  struct Case {
    int rating;
    const char* tier;
    uint32_t tint;
  };
  // The pairs 0 and 1, 899 and 900, 1199 and 1200 sit on both sides of a tier's edge. -40 shows
  // that a negative rating reads like 0, and 4000 that a very high one stays in the top tier.
  const std::vector<Case> cases{
      {0, "—", 0x9d96c0},           {-40, "—", 0x9d96c0},        {1, "Novato", 0x8a8a96},
      {899, "Novato", 0x8a8a96},    {900, "Bronce", 0xc27c4a},   {1050, "Plata", 0xc4ccd6},
      {1199, "Plata", 0xc4ccd6},    {1200, "Oro", 0xf0c53c},     {1350, "Platino", 0x5fd6d0},
      {1500, "Diamante", 0x6aa8ff}, {1700, "Maestro", 0xd56bff}, {4000, "Maestro", 0xd56bff},
  };
  Control* s = backdrop();
  // Six columns put the twelve badges in two rows, added in the order of the cases, so badges[i]
  // belongs to cases[i].
  auto* row = new GridContainer(6, s);
  row->set_rect(QRectF(20, 20, 1240, 300));
  std::vector<RankBadge*> badges;
  for (const Case& c : cases) {
    auto* b = new RankBadge(row);
    b->set_rating(c.rating);
    badges.push_back(b);
  }
  // The badges need a layout and a drawn frame before stage_rect() and the grabbed image agree.
  frames(2);
  const QImage img = stage->grab_image();
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(badges[i]->tier_text(), c.tier) << c.rating;
    EXPECT_EQ(badges[i]->tint(), Color::hex(c.tint)) << c.rating;
    // The inner shield, low in the badge under the texts, is the tint darkened by 20 %.
    const QRectF r = badges[i]->stage_rect();
    // The point is 72 % down the middle: a badge with its top at 20 and a height of 124 is sampled
    // at 20 + 89.28, cut to y = 109.
    const QPoint p(static_cast<int>(r.center().x()), static_cast<int>(r.top() + r.height() * 0.72));
    const QColor want = Color::hex(c.tint).darkened(0.2f).to_q();
    EXPECT_TRUE(near(img.pixelColor(p), want))
        << c.rating << " got " << img.pixelColor(p).name().toStdString() << " want "
        << want.name().toStdString();
  }
  gallery("rank_badges");
}

TEST_F(WidgetKit, ABadgeNeverSetShowsNoTier) {
  // Never set differs from set to 0: the text is empty here, while set_rating(0) gives the dash.
  RankBadge b;
  EXPECT_EQ(b.rating(), 0);
  EXPECT_EQ(b.tier_text(), "");
  EXPECT_EQ(b.tint(), RankBadge::NO_TIER);
  EXPECT_GE(b.custom_minimum_size().width(), 110);
  EXPECT_GE(b.custom_minimum_size().height(), 124);
}

TEST_F(WidgetKit, OrnamentFadesAwayFromTheTitle) {
  Control* s = backdrop();
  auto* left = new Orn(false, s);
  left->set_rect(QRectF(100, 100, 240, 20));
  auto* right = new Orn(true, s);
  right->set_rect(QRectF(400, 200, 240, 20));
  frames(2);
  const QImage img = stage->grab_image();
  const QColor bg = Color(0.03f, 0.02f, 0.07f).to_q();
  // Unflipped: bright next to the title (right end), faint far from it; the diamond left.
  const QColor inner = img.pixelColor(336, 110), outer = img.pixelColor(130, 110);
  EXPECT_GT(inner.red(), outer.red() + 60);
  EXPECT_TRUE(near(img.pixelColor(106, 110), UI::GOLD_LIGHT.to_q(), 20));
  // Flipped: the mirror image.
  EXPECT_GT(img.pixelColor(404, 210).red(), img.pixelColor(610, 210).red() + 60);
  // This one spans x 400 to 640: 404, 610 and 634 lie 4, 30 and 6 px from its ends, the same
  // distances as 336, 130 and 106 above.
  EXPECT_TRUE(near(img.pixelColor(634, 210), UI::GOLD_LIGHT.to_q(), 20));
  // 30 px past the unflipped ornament's right end, nothing may be drawn over the background.
  EXPECT_TRUE(near(img.pixelColor(370, 110), bg));
}

TEST_F(WidgetKit, BuildersFollowThePalette) {
  const StyleBox card = OnlineUI::card_style(UI::GOLD);
  EXPECT_EQ(card.bg, OnlineUI::CARD_BG);
  EXPECT_EQ(card.border, UI::GOLD.with_alpha(0.75f));
  EXPECT_EQ(card.border_top, 4);
  EXPECT_EQ(card.border_left, 2);
  EXPECT_EQ(card.radius_tl, 14);
  EXPECT_EQ(card.margin_left, 22);
  EXPECT_EQ(card.shadow_size, 22);
  EXPECT_EQ(OnlineUI::GOLD_DEEP, Color::hex(0xa8801c));
  // 1250 falls between 1200 and 1350, so it takes the Oro colour from the badge test's table.
  EXPECT_EQ(OnlineUI::tier_color(1250), Color::hex(0xf0c53c));
  EXPECT_EQ(OnlineUI::hex_text("#12ab34"), Color::hex(0x12ab34));
  // Text that is empty, too short or not hexadecimal gives the caller's fallback colour.
  for (const char* bad : {"", "zzzzzz", "12ab3", "<b>"})
    EXPECT_EQ(OnlineUI::hex_text(bad, Color::white()), Color::white()) << bad;
  // Built without a parent, so the test owns the button and has to delete it.
  Button* gold = OnlineUI::gold_button("JUGAR");
  EXPECT_EQ(gold->font_size(), 26);
  delete gold;
  OnlineUI::Field f = OnlineUI::field("lock", "Clave", true);
  // The edit sits two levels below the panel, so the whole field is added or deleted through the
  // panel.
  EXPECT_EQ(f.edit->parent_node()->parent_node(), f.panel);
  delete f.panel;
}

// No look is asserted here; the one expectation is the save inside gallery().
TEST_F(WidgetKit, GalleryOfEveryPiece) {
  Control* s = backdrop();
  auto* col = new BoxContainer(true, s);
  col->set_rect(QRectF(30, 20, 1220, 680));
  col->set_separation(14);
  col->add_child(OnlineUI::banner("DUELO ONLINE", "Un rival de tu nivel te espera", 44));
  auto* icons = new BoxContainer(false, col);
  icons->set_separation(18);
  // Runs over the list that Icon itself gives, so a new kind appears in the picture without a
  // change here.
  for (const std::string& k : Icon::KINDS()) {
    auto* cell = new BoxContainer(true, icons);
    auto* ic = new Icon(k, UI::GOLD_LIGHT, cell);
    ic->set_custom_minimum_size(QSizeF(48, 48));
    cell->add_child(UI::label(k, 13, UI::TEXT_DIM));
  }
  auto* chips = new BoxContainer(false, col);
  chips->set_separation(10);
  chips->add_child(OnlineUI::chip("Amistoso", Color::hex(0x6fb8ff)));
  chips->add_child(OnlineUI::chip("Online: 12V 4D"));
  chips->add_child(OnlineUI::chip("Racha", Color::hex(0xffb86b)));
  auto* row = new BoxContainer(false, col);
  row->set_separation(24);
  PanelContainer* card = OnlineUI::card(UI::GOLD);
  row->add_child(card);
  auto* inner = new BoxContainer(true, card);
  inner->set_separation(10);
  inner->add_child(OnlineUI::caption("USUARIO"));
  OnlineUI::Field user = OnlineUI::field("user", "Tu nombre", false);
  user.panel->set_custom_minimum_size(QSizeF(320, 0));
  inner->add_child(user.panel);
  OnlineUI::Field pass = OnlineUI::field("lock", "Contraseña", true);
  inner->add_child(pass.panel);
  Button* gold = OnlineUI::gold_button("BUSCAR RIVAL", 24, 10);
  Button* gold_hover = OnlineUI::gold_button("REVANCHA", 24, 10);
  Button* gold_off = OnlineUI::gold_button("ESPERANDO…", 24, 10);
  gold_off->set_disabled(true);
  auto* buttons = new BoxContainer(true, row);
  buttons->set_separation(10);
  for (Button* b : {gold, gold_hover, gold_off}) buttons->add_child(b);
  Button* glass = OnlineUI::glass_button("OTRO DUELO ONLINE");
  Button* glass_focus = OnlineUI::glass_button("MENÚ PRINCIPAL");
  Button* glass_red = OnlineUI::glass_button("REPORTAR AL RIVAL", 18, Color::hex(0xe05a5a));
  for (Button* b : {glass, glass_focus, glass_red}) buttons->add_child(b);
  PanelContainer* deep = OnlineUI::card(OnlineUI::GOLD_DEEP);
  row->add_child(deep);
  auto* badges = new BoxContainer(false, deep);
  // One badge without a tier, then Bronce, Oro and Maestro.
  for (int r : {0, 950, 1260, 1720}) {
    auto* b = new RankBadge(badges);
    b->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    b->set_rating(r);
  }
  frames(2);
  // Hover is set on the button itself, so no pointer has to rest on it. The states come after the
  // first layout, and the further 20 frames let them show before the picture is taken.
  gold_hover->set_hovered(true);
  glass_focus->grab_focus();
  user.edit->grab_focus();
  frames(20);
  gallery("widget_kit");
}

}  // namespace
