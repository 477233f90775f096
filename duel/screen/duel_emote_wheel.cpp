/*
 * Builds the whole wheel in its constructor: a title, a column of phrase buttons and, for a
 * non-empty loadout, a grid of sticker buttons. A press only forwards an index or id through the
 * matching callback; sending, the cooldown and closing are left to the owner. The button lists are
 * filled in the same order as the phrases and the ids passed in.
 */
#include "duel/screen/duel_emote_wheel.h"

#include "kit/ui_style.h"
#include "duel/screen/duel_emote_lines.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "fx/sticker.h"

namespace {

constexpr Color WHEEL_FILL = Color(0.06f, 0.05f, 0.14f, 0.97f);

struct CellStyle {
  // The style override name this look is set under; every sticker button gets all three.
  const char* state;
  Color fill;
  Color border;
  float width;
};
const CellStyle CELL_STYLES[] = {
    {"normal", Color(0.1f, 0.08f, 0.22f), UI::GOLD_DIM, 1},
    {"hover", Color(0.2f, 0.16f, 0.4f), UI::GOLD_LIGHT, 2},
    {"pressed", Color(0.3f, 0.24f, 0.5f), UI::GOLD_LIGHT, 2},
};

}  // namespace

DuelEmoteWheel::DuelEmoteWheel(const std::vector<std::string>& stickers, Node* parent)
    : PanelContainer(parent) {
  set_name("EmoteWheel");
  set_mouse_filter(MouseFilter::Stop);
  set_style_override("panel", UI::box(WHEEL_FILL, UI::GOLD, 2, 8, 8));
  auto* col = new BoxContainer(true, this);
  col->set_separation(SPACING);
  auto* title = UI::label(::tr("EMOTES"), 15, UI::GOLD_LIGHT, true);
  col->add_child(title);
  auto* phrases = new BoxContainer(true, col);
  phrases->set_separation(SPACING);
  for (int i = 0; i < DuelEmoteLines::PHRASE_COUNT; ++i) {
    // The label counts from 1 to match the digit keys, while the callback gets the index from 0:
    // the button reading "3" reports 2.
    const std::string text = std::to_string(i + 1) + "  " + ::tr(DuelEmoteLines::phrase(i));
    Button* b = UI::menu_button(text, 14, 4);
    b->set_custom_minimum_size(QSizeF(PHRASE_W, PHRASE_H));
    b->set_focus_mode(FocusMode::None);
    phrases->add_child(b);
    connect(b, &BaseButton::pressed, this, [this, i] {
      // Tested at press time, so the owner can assign the callback after construction; a press
      // without one does nothing.
      if (on_phrase) on_phrase(i);
    });
    _phrases.push_back(b);
  }
  // Leaves _grid null and the sticker list empty, so the wheel's minimum size covers the phrases
  // alone.
  if (stickers.empty()) return;
  _grid = new GridContainer(COLUMNS, col);
  _grid->set_constant_override("h_separation", SPACING);
  _grid->set_constant_override("v_separation", SPACING);
  for (const std::string& id : stickers) {
    auto* b = new Button("", _grid);
    b->set_custom_minimum_size(QSizeF(STICKER_W, STICKER_H));
    b->set_focus_mode(FocusMode::None);
    for (const CellStyle& s : CELL_STYLES)
      b->set_style_override(s.state, UI::box(s.fill, s.border, s.width, 6, 2));
    auto* face = new Sticker(id, b);
    face->set_anchors_preset(Preset::FullRect, STICKER_INSET);
    // The id is captured by value because the vector passed in may be a temporary that is gone
    // before any press.
    connect(b, &BaseButton::pressed, this, [this, id] {
      if (on_sticker) on_sticker(id);
    });
    _stickers.push_back(b);
  }
}
