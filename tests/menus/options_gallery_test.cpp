// Gallery of the options and the drawn menu art, written as PNGs into the build folder
// (gallery/menus/): every tab and the quit dialog, the touch layout, text scale 1.2 and a
// colour filter; the sixteen scene cards, the pattern, a fixture pair and a player picture.
#include <gtest/gtest.h>

#include <QPainter>

#include "engine/ui/canvas.h"
#include "menus/avatar.h"
#include "menus/card_art.h"
#include "menus/coin.h"
#include "menus/menu_icon.h"
#include "menus/menu_scene.h"
#include "menus/quit_dialog.h"
#include "tests/menus/options_test_kit.h"
#include "tests/core/game_kit/english_pass.h"

namespace {

// save_sheet takes these in turn, by card number modulo 6. Its literal 6 has to change along with
// the length of this list.
const Color ENTRY_COLOURS[] = {Color::hex(0xc9702a), Color::hex(0x1e9c6a), Color::hex(0x9b3fb8),
                               Color::hex(0x2e86de), Color::hex(0xc0392b), Color::hex(0xd4af37)};

// Our own two-layer fixture: a dusk sky behind, a dark hill with a tower in front.
void write_fixture_pair(const std::string& dir, const std::string& id) {
  QImage bg(412, 340, QImage::Format_ARGB32), fg(412, 340, QImage::Format_ARGB32);
  QPainter p(&bg);
  QLinearGradient g(0, 0, 0, 340);
  g.setColorAt(0, QColor(40, 30, 90));
  g.setColorAt(1, QColor(230, 120, 60));
  p.fillRect(bg.rect(), g);
  p.end();
  // Needed because a new QImage starts with undefined pixels, and only a transparent layer lets
  // the sky show through. The background needs no fill, as its gradient covers all of it.
  fg.fill(Qt::transparent);
  QPainter q(&fg);
  q.setRenderHint(QPainter::Antialiasing);
  q.setBrush(QColor(25, 15, 35));
  q.setPen(Qt::NoPen);
  // The centre lies below the 340 px image, so only the top of the ellipse shows, from y = 260
  // down. The tower ends at y = 270 and so stands in the hill without a gap.
  q.drawEllipse(QPointF(206, 420), 300, 160);
  q.drawRect(QRectF(180, 120, 40, 150));
  q.setBrush(QColor(255, 210, 120));
  q.drawRect(QRectF(194, 150, 12, 18));
  q.end();
  // Both files are needed, since half a pair counts as none.
  bg.save(QString::fromStdString(dir + "/menu_" + id + "_bg.png"));
  fg.save(QString::fromStdString(dir + "/menu_" + id + "_fg.png"));
}

}  // namespace

using OptionsGalleryTest = OptionsTest;

TEST_F(OptionsGalleryTest, EveryTabAndTheQuitDialog) {
  game->settings.values["gfx_quality"] = 1;
  open(0);
  for (int tab = 0; tab < OptionsDialog::TAB_COUNT; ++tab) {
    dialog->select_tab(tab, false);
    dialog->tab_buttons()[tab]->grab_focus();
    grab("options_tab_" + std::to_string(tab));
  }
  dialog->select_tab(OptionsDialog::KEYS_TAB, false);
  // Starts a capture without a click, so the waiting state can be pictured before a key ends it.
  dialog->keys()->start_capture("ui_up");
  grab("options_keys_capturing");
  frames(20);
  key(Qt::Key_B);
  grab("options_keys_swapped");
  close();
  auto* quit = new QuitDialog();
  auto* qp = new PanelContainer();
  qp->set_style_override("panel", UI::glow_box(UI::PANEL_BG, UI::GOLD, UI::GOLD.with_alpha(0.35f)));
  qp->add_child(quit);
  host->add_child(qp);
  // The layout is flushed before the minimum size is read, so that the size takes in the dialog
  // just added. The panel is then centred by hand from that size.
  Control::flush_layout();
  const QSizeF s = qp->minimum_size();
  qp->set_rect(QRectF((Stage::WIDTH - s.width()) / 2, (Stage::HEIGHT - s.height()) / 2, s.width(),
                      s.height()));
  quit->first_focus()->grab_focus();
  grab("quit_dialog");
}

TEST_F(OptionsGalleryTest, TextScaleAndColourFilterApplyToTheOpenDialog) {
  open(3);
  // Two presses from the default: 1.0 to 1.1 to 1.2. The caption is looked up in the language of
  // the current pass.
  for (int i = 0; i < 2; ++i) button_starting(english_pass() ? "TEXT SIZE" : "TAMAÑO DEL TEXTO")->press();
  EXPECT_DOUBLE_EQ(Access::text_scale(), 1.2);
  settle();
  grab("options_text_scale_120");
  const QRectF row = dialog->tab_buttons().back()->stage_rect();
  // Larger text widens the tab buttons, so the last one shows whether the row still fits.
  EXPECT_LE(row.right(), panel->stage_rect().right()) << "the tab row stays inside the panel";
  // A point 1 px inside the panel's left edge, clear of the tab's content. The caption changed by
  // the press therefore cannot cause the difference; only the filter can.
  const QPoint edge(int(panel->stage_rect().left()) + 1, int(panel->stage_rect().center().y()));
  const QRgb before = stage->grab_image().pixel(edge);
  button_starting(english_pass() ? "COLOUR BLINDNESS" : "DALTONISMO")->press();
  EXPECT_EQ(game->settings.values["colorblind"], 1);
  grab("options_colour_filter_protan");
  EXPECT_NE(stage->grab_image().pixel(edge), before) << "the filter covers the open dialog";
}

class OptionsTouchGalleryTest : public OptionsTest {
 protected:
  void SetUp() override {
    mobile = true;
    OptionsTest::SetUp();
  }
};

TEST_F(OptionsTouchGalleryTest, TouchLayout) {
  open(1);
  grab("options_touch_screen_tab");
  dialog->select_tab(5, false);
  grab("options_touch_data_tab");
}

namespace {

// The id selects the picture and the title is the caption on the card.
struct Entry {
  std::string id, title;
};

// Cards of five to a row, two rows to a sheet.
void save_sheet(const std::vector<Entry>& cards, int first, const std::string& path) {
  const int per_row = 5, cw = 250, ch = 360;
  QImage img(per_row * (cw + 10) + 10, 2 * (ch + 10) + 10, QImage::Format_ARGB32);
  img.fill(QColor(12, 8, 26));
  QPainter p(&img);
  Canvas c(p);
  for (int k = 0; k < 10 && first + k < int(cards.size()); ++k) {
    CardArt art;
    art.set_entry(cards[first + k].id, cards[first + k].title);
    art.set_accent(ENTRY_COLOURS[(first + k) % 6]);
    art.set_title_font(UI::title_font());
    // Each card gets its own fixed time, so the sheet shows different moments of the motion and
    // comes out the same on every run.
    art.set_time(1.3 + 0.4 * k);
    // Saved and restored around each card, otherwise the offsets would add up.
    p.save();
    p.translate(10 + (k % per_row) * (cw + 10), 10 + (k / per_row) * (ch + 10));
    art.draw(c);
    p.restore();
  }
  p.end();
  EXPECT_TRUE(img.save(QString::fromStdString(path)));
}

}  // namespace

TEST_F(OptionsGalleryTest, IllustrationsPatternFixturePairAndPlayerPicture) {
  // Without the environment variable the gallery goes under the test's user folder.
  const std::string dir =
      Files::join(Files::env("ORVANDE_BUILD_DIR", user_path()), "gallery/menus");
  Files::make_dirs(dir);
  CardArt::clear_cache();
  std::vector<Entry> scenes;
  for (const std::string& id : MenuScene::SCENES()) scenes.push_back({id, id});
  scenes.push_back({"back", "Volver"});
  scenes.push_back({"online", "Online"});
  // With "back" and "online" there are 18 cards: 0 to 9 on this sheet, 10 to 17 on the next. Both
  // are drawn before any picture is written, so "story" and "shop" still show their scenes here.
  save_sheet(scenes, 0, dir + "/menu_cards_0.png");
  save_sheet(scenes, 10, dir + "/menu_cards_1.png");

  Files::make_dirs(res_path() + "/menu_art");
  write_fixture_pair(res_path() + "/menu_art", "story");
  QImage own(436, 340, QImage::Format_ARGB32);
  QPainter p(&own);
  QRadialGradient g(218, 170, 260);
  g.setColorAt(0, QColor(250, 220, 120));
  g.setColorAt(1, QColor(60, 20, 90));
  p.fillRect(own.rect(), g);
  p.setPen(QPen(QColor(20, 10, 40), 10));
  p.drawLine(60, 280, 376, 60);
  p.end();
  ASSERT_EQ(CustomImg::save("menu_shop", own), "");
  CustomImg::invalidate();
  // The first sheets left "no pair" cached for "story", so without this the new files would not be
  // used.
  CardArt::clear_cache();
  save_sheet({{"story", "Historia"}, {"shop", "Tienda"}}, 0, dir + "/menu_cards_pictures.png");
  // Keeps these pictures out of later tests, as the cache outlives the card.
  CardArt::clear_cache();
}

TEST_F(OptionsGalleryTest, IconsCoinAndAvatars) {
  QImage img(19 * 40 + 200, 60, QImage::Format_ARGB32);
  img.fill(QColor(12, 8, 26));
  QPainter p(&img);
  Canvas c(p);
  p.setRenderHint(QPainter::Antialiasing);
  std::vector<std::string> kinds = MenuIcon::KINDS();
  kinds.push_back("online");
  for (size_t i = 0; i < kinds.size(); ++i)
    MenuIcon::draw_shape(c, kinds[i], QPointF(20 + 40 * i, 30),
                         i % 3 ? MenuIcon::DIM : Color::hex(0xe8a0ff));
  p.save();
  p.translate(19 * 40 + 10, 17);
  Coin coin;
  coin.draw(c);
  // Adds to the earlier shift and puts the avatar at (810, 14). The 26 px coin from y = 17 and the
  // 32 px avatar from y = 14 are then both centred on y = 30, level with the icons.
  p.translate(40, -3);
  Avatar a("Orvande");
  a.draw(c);
  p.restore();
  p.end();
  const std::string dir =
      Files::join(Files::env("ORVANDE_BUILD_DIR", user_path()), "gallery/menus");
  Files::make_dirs(dir);
  // The default scaling does no smoothing, so each pixel becomes a clean 2 x 2 block.
  EXPECT_TRUE(img.scaled(img.size() * 2).save(QString::fromStdString(dir + "/menu_icons.png")));
}
