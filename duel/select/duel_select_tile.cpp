/*
 * Builds a square button whose whole content is laid out once, in the constructor. The slot text
 * decides between a portrait and a glyph, and the name is then placed over a dark bar. The
 * children ignore the mouse, leaving pointer input to the button. Both text helpers count
 * characters with Utf8::length and must agree on the limit of 14.
 */
#include "duel/select/duel_select_tile.h"

#include "kit/ui_style.h"
#include "engine/base/utf8.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/style_box.h"
#include "render/portrait.h"

namespace {
constexpr Color NORMAL_BG(0.1f, 0.08f, 0.2f, 0.55f);
constexpr Color NORMAL_BORDER(0.25f, 0.2f, 0.4f, 0.6f);
constexpr Color LIT_BG(0.3f, 0.21f, 0.07f, 0.92f);
constexpr Color BAR_BG(0, 0, 0, 0.72f);
}  // namespace

// A 13-character name gets 9 px on one line, while one of 15 gets 8 px on the two lines name_lines
// allows.
int DuelSelectTile::name_size(const std::string& name) {
  const size_t n = Utf8::length(name);
  if (n <= 11) return 12;
  if (n <= 14) return 9;
  return 8;
}

int DuelSelectTile::name_lines(const std::string& name) {
  return Utf8::length(name) <= 14 ? 1 : 2;
}

DuelSelectTile::DuelSelectTile(const std::string& name, Color col, const std::string& slot,
                               const std::string& glyph, Node* parent)
    : Button("", parent) {
  set_custom_minimum_size(QSizeF(SIDE, SIDE));
  set_clip_contents(true);
  const StyleBox normal = UI::box(NORMAL_BG, NORMAL_BORDER, 2, 6, 0);
  const StyleBox lit = UI::box(LIT_BG, col, 4, 6, 0);
  set_style_override("normal", normal);
  set_style_override("hover", lit);
  set_style_override("pressed", lit);
  set_style_override("focus", lit);
  // Just one of _portrait and _glyph is set here; the other stays null, which users of the
  // accessors must expect.
  if (!slot.empty()) {
    _portrait = new Portrait(col, Utf8::cut(name, 1), slot, this);
    _portrait->set_custom_minimum_size(QSizeF(0, 0));
    // The inset of 4 matches the lit border's width, leaving a portrait of 114 by 114.
    _portrait->set_rect(QRectF(4, 4, SIDE - 8, SIDE - 8));
    _portrait->set_mouse_filter(MouseFilter::Ignore);
  } else {
    _glyph = UI::label(glyph, 44, col);
    add_child(_glyph);
    _glyph->set_alignment(Qt::AlignCenter);
    // The glyph is centred in the 96 px left above the bar (122 - 26).
    _glyph->set_rect(QRectF(0, 0, SIDE, SIDE - BAR));
    _glyph->set_mouse_filter(MouseFilter::Ignore);
  }
  auto* bar = new ColorRect(BAR_BG, this);
  bar->set_rect(QRectF(0, SIDE - BAR, SIDE, BAR));
  bar->set_mouse_filter(MouseFilter::Ignore);
  _name = UI::label(name, name_size(name), Color::white());
  add_child(_name);
  _name->set_alignment(Qt::AlignCenter);
  _name->set_clip_text(true);
  // A long name takes two lines of the bar, so larger text keeps it inside the tile.
  _name->set_wrap(name_lines(name) > 1);
  _name->set_max_lines(name_lines(name));
  _name->set_custom_minimum_size(QSizeF(0, 0));
  _name->set_rect(QRectF(3, SIDE - BAR, SIDE - 6, BAR));
  _name->set_mouse_filter(MouseFilter::Ignore);
}
