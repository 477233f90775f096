/*
 * Builds the shared widgets of the trading screens from the `UI` and `OnlineUI` styles and looks
 * up the account client and card names. The functions are independent of each other and hold
 * nothing between calls; callers keep the returned pointers if they want to change a widget later.
 */
#include "online/trade/trade_kit.h"

#include "cards/card_db.h"
#include "core/account_link.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "kit/ui_style.h"
#include "online/account/account.h"
#include "online/ui/online_ui.h"

Account* TradeKit::account() {
  // The cast yields null for any installed link that is not an `Account`, so callers must test the
  // result.
  return dynamic_cast<Account*>(AccountLink::get());
}

std::string TradeKit::card_name(const std::string& id) {
  const CardDB& db = CardDB::get();
  // The id is migrated before the lookup so that a renamed card is still found. If that fails, the
  // id as passed in is returned, not the migrated one.
  const CardData* card = db.get_card(db.migrate_id(id));
  return card ? card->card_name() : id;
}

BoxContainer* TradeKit::header(const std::string& title, Node* parent) {
  BoxContainer* col = UI::column(parent, 4);
  Label* t = UI::label(col, title, 34, UI::GOLD, true);
  t->set_outline(4, Color(0.1f, 0.05f, 0, 0.9f));
  auto* rule = new ColorRect(UI::GOLD_DIM, col);
  // Only the height is fixed, at 2; a minimum width of 0 leaves the width to the column.
  rule->set_custom_minimum_size(QSizeF(0, 2));
  rule->set_mouse_filter(Control::MouseFilter::Ignore);
  return col;
}

PanelContainer* TradeKit::panel(Node* parent) {
  // The online card style, with the tighter inner margin a list needs.
  StyleBox b = OnlineUI::card_style(UI::GOLD);
  b.margin_left = b.margin_right = b.margin_bottom = 14;
  b.margin_top = 16;
  PanelContainer* p = UI::boxed(b, parent);
  return p;
}

Button* TradeKit::row(const std::string& text, Color color, bool selected) {
  auto* b = new Button(text);
  b->set_text_alignment(Qt::AlignLeft | Qt::AlignVCenter);
  b->set_clip_contents(true);
  b->set_font_size_override(19);
  // Every listed state gets the same colour, so the text does not change colour on hover, press or
  // focus.
  for (const char* k : {"font_color", "font_hover_color", "font_pressed_color", "font_focus_color"})
    b->set_color_override(k, color);
  const Color edge = selected ? UI::GOLD : UI::GOLD_DIM.with_alpha(0.7f);
  const float width = selected ? 2.f : 1.f;
  StyleBox rest = UI::box(Color(1, 1, 1, selected ? 0.08f : 0.03f), edge, width, 4, 10);
  rest.margin_top = rest.margin_bottom = 6;
  // Copied after the margins are set, so hover keeps the frame and spacing of the row, selected or
  // not, and changes only the fill.
  StyleBox hover = rest;
  hover.bg = Color(1, 1, 1, 0.1f);
  // The clear fill leaves just a frame, and the vertical margins match the resting box.
  StyleBox focus = UI::box(Color(0, 0, 0, 0), UI::GOLD_LIGHT, 2, 4, 10);
  focus.margin_top = focus.margin_bottom = 6;
  b->set_style_override("normal", rest);
  b->set_style_override("hover", hover);
  b->set_style_override("pressed", hover);
  // A disabled row keeps the frame and fill of a resting one.
  b->set_style_override("disabled", rest);
  b->set_style_override("focus", focus);
  b->set_h_size_flags(Control::SIZE_EXPAND_FILL);
  return b;
}
