/*
 * Builds a column of sample labels, swatches, boxes and buttons, runs frames so the button states
 * show, and saves the stage as a PNG. The automatic checks cover one swatch pixel and the success
 * of the save.
 */
#include <gtest/gtest.h>

#include "kit/juice.h"
#include "kit/ui_style.h"
#include "engine/base/files.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "tests/kit/kit_test_kit.h"

namespace {

class KitGallery : public KitTest {};

// The style kit in one picture: title, palette, boxes and menu buttons in their states,
// each colour filter mode over the same swatches. Written next to the gallery of the
// platform layer for a person to look at.
TEST_F(KitGallery, RendersTheStyleKitToPng) {
  Control* s = screen("kit");
  auto* bg = new ColorRect(Color(0.03f, 0.02f, 0.07f), s);
  bg->set_anchors_preset(Control::Preset::FullRect);
  auto* col = new BoxContainer(true, s);
  // The column's fixed origin decides where the swatches land, and the pixel check at the end
  // relies on that.
  col->set_rect(QRectF(40, 30, 1200, 660));
  col->set_separation(16);
  col->add_child(UI::label("ORVANDE — Kit de estilo", 40, UI::GOLD, true));
  auto* swatches = new BoxContainer(false, col);
  const Color palette[] = {UI::GOLD, UI::GOLD_DIM, UI::GOLD_LIGHT, UI::PANEL_BG, UI::TEXT, UI::TEXT_DIM};
  for (Color c : palette) {
    auto* r = new ColorRect(c, swatches);
    // A plain colour rectangle has no content to give it a size, so the row needs this minimum to
    // show it.
    r->set_custom_minimum_size(QSizeF(80, 30));
  }
  auto* row = new BoxContainer(false, col);
  row->set_separation(24);
  auto* panel = new PanelContainer(row);
  panel->set_style_override("panel", UI::box(UI::PANEL_BG, UI::GOLD_DIM));
  auto* inner = new BoxContainer(true, panel);
  inner->add_child(UI::label("Panel con caja", 22, UI::TEXT, true));
  inner->add_child(UI::label("Flechas: mover     Enter: elegir     Esc: volver", 18, UI::TEXT_DIM));
  auto* glow = new PanelContainer(row);
  glow->set_style_override("panel", UI::glow_box(UI::PANEL_BG, UI::GOLD, UI::GOLD.with_alpha(0.6f)));
  glow->add_child(UI::label("DP  12 500", 24, UI::GOLD_LIGHT, true));
  auto* buttons = new BoxContainer(true, col);
  Button* rest = UI::menu_button("JUGAR");
  Button* hover = UI::menu_button("COLECCIÓN");
  Button* focus = UI::menu_button("TIENDA");
  Button* off = UI::menu_button("DESACTIVADO");
  off->set_disabled(true);
  for (Button* b : {rest, hover, focus, off}) {
    b->set_custom_minimum_size(QSizeF(320, 0));
    // Keeps each button at its own width, aligned left, where it would otherwise stretch across
    // the 1200-pixel column.
    b->set_h_size_flags(Control::SIZE_SHRINK_BEGIN);
    buttons->add_child(b);
  }
  // Two frames settle the layout before hover and focus are set; the 20 after them give the
  // changed looks time to appear in the picture.
  frames(2);
  hover->set_hovered(true);
  focus->grab_focus();
  frames(20);
  const QImage img = stage->grab_image();
  // The first swatch spans x 40 to 120, and y 100 falls in the row under the title. Gold must
  // therefore stay first in the palette, and a change to the column's origin, the title's height
  // or the separation can move this sample off it.
  EXPECT_EQ(img.pixelColor(80, 100).rgb(), UI::GOLD.to_q().rgb() & 0xffffffff);
  // Without the environment variable the picture goes to the test's own user directory.
  const std::string dir = Files::env("ORVANDE_BUILD_DIR", _user.path().toStdString());
  // The save returns an error text, so an empty string means success.
  EXPECT_EQ(stage->grab(Files::join(dir, "kit_gallery.png")), "");
}

}  // namespace
