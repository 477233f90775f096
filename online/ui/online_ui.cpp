/*
 * Builds the styled widgets of the online screens and holds their colour and text-fitting helpers.
 * Cards, banners, buttons, fields and chips are returned without a parent, so the caller has to
 * add them to its own tree. Styles are made as `StyleBox` values and set per state, with variants
 * often copied from the resting box so that sizes agree.
 */
#include "online/ui/online_ui.h"

#include <QColor>
#include <QFontMetricsF>
#include <QString>
#include <cmath>

#include "kit/access.h"
#include "kit/juice.h"
#include "kit/ui_style.h"
#include "engine/base/utf8.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel_container.h"
#include "online/ui/icon.h"
#include "online/ui/orn.h"
#include "protocol/online_rank.h"

StyleBox OnlineUI::card_style(Color accent) {
  StyleBox b = UI::box(CARD_BG, accent.with_alpha(0.75f), 2, 14, 22);
  // Set after the box is made with a border of 2, so only the top edge is thicker.
  b.border_top = 4;
  b.set_shadow(accent.with_alpha(0.22f), 22);
  return b;
}

PanelContainer* OnlineUI::card(Color accent) {
  auto* p = new PanelContainer();
  p->set_style_override("panel", card_style(accent));
  return p;
}

BoxContainer* OnlineUI::banner(const std::string& title, const std::string& subtitle, int size) {
  auto* col = new BoxContainer(true);
  col->set_separation(4);
  // The column and the row both ignore the mouse, so the empty space around the title does not
  // catch clicks.
  col->set_mouse_filter(Control::MouseFilter::Ignore);
  auto* row = new BoxContainer(false, col);
  row->set_separation(14);
  row->set_alignment(BoxContainer::Align::Center);
  row->set_mouse_filter(Control::MouseFilter::Ignore);
  new Orn(false, row);
  Label* t = UI::label(title, size, UI::GOLD_LIGHT, true);
  t->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  t->set_outline(6, Color(0.16f, 0.09f, 0.02f, 0.95f));
  t->set_shadow(QPointF(0, 3), UI::GOLD.with_alpha(0.45f));
  row->add_child(t);
  new Orn(true, row);
  // An empty subtitle adds no label, so the column gets no extra gap below the title.
  if (!subtitle.empty()) {
    Label* s = UI::label(subtitle, 18, TEXT_PALE);
    s->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
    s->set_wrap(true);
    col->add_child(s);
  }
  return col;
}

Button* OnlineUI::glass_button(const std::string& text, int font_size, Color accent, int v_margin) {
  Button* b = UI::menu_button(text, font_size, static_cast<float>(v_margin));
  // The fill is a dark version of the accent that keeps more of its blue: a white accent gives
  // 0.18, 0.18, 0.3.
  StyleBox rest = UI::box(Color(accent.r * 0.18f, accent.g * 0.18f, accent.b * 0.3f, 0.85f),
                          accent.with_alpha(0.7f), 2, 10, 16);
  // The same vertical margin is set on each state's box, so the content does not shift when the
  // state changes.
  rest.margin_top = rest.margin_bottom = static_cast<float>(v_margin);
  StyleBox active = UI::box(Color(accent.r * 0.35f, accent.g * 0.3f, accent.b * 0.4f, 0.95f),
                            accent.lightened(0.3f), 2, 10, 16);
  active.margin_top = active.margin_bottom = static_cast<float>(v_margin);
  active.set_shadow(accent.with_alpha(0.4f), 12);
  // Copied from the resting box after its margins are set; only the alpha of the fill and border
  // drops.
  StyleBox off = rest;
  off.bg = rest.bg.with_alpha(0.35f);
  off.border = rest.border.with_alpha(0.3f);
  b->set_style_override("normal", rest);
  b->set_style_override("hover", active);
  b->set_style_override("pressed", active);
  b->set_style_override("focus", active);
  b->set_style_override("disabled", off);
  return b;
}

StyleBox OnlineUI::_btn_box(Color fill, Color border, float glow_alpha, float glow_size,
                            int v_margin) {
  StyleBox box = UI::box(fill, border, 2, 10, 18);
  // The lower edge is thicker than the other three, which gives the button a raised look.
  box.border_bottom = 5;
  box.margin_top = box.margin_bottom = static_cast<float>(v_margin);
  box.set_shadow(UI::GOLD.with_alpha(glow_alpha), glow_size);
  return box;
}

Button* OnlineUI::gold_button(const std::string& text, int font_size, int v_margin) {
  auto* b = new Button(text);
  b->set_font_override(UI::title_font());
  b->set_font_size_override(font_size);
  // The four enabled states share the dark ink, as their fills are all bright; the disabled fill
  // is dark and gets its own text colour below.
  for (const char* k : {"font_color", "font_hover_color", "font_pressed_color", "font_focus_color"})
    b->set_color_override(k, INK);
  b->set_color_override("font_disabled_color", Color::hex(0xa08a58));  // dim, still readable
  const StyleBox rest = _btn_box(Color::hex(0xe2bd4a), Color::hex(0xfff0a8), 0.3f, 10, v_margin);
  const StyleBox active = _btn_box(Color::hex(0xf6d65e), Color::white(), 0.55f, 16, v_margin);
  // A glow alpha and size of 0 leave the disabled button without a halo.
  StyleBox off = _btn_box(Color::hex(0x4a3a1a), Color::hex(0x6a5428), 0, 0, v_margin);
  b->set_style_override("normal", rest);
  b->set_style_override("hover", active);
  b->set_style_override("pressed", active);
  b->set_style_override("focus", active);
  b->set_style_override("disabled", off);
  Juice::button(b);
  return b;
}

Label* OnlineUI::caption(const std::string& text) {
  return UI::label(text, 14, ICON_DIM, true);
}

OnlineUI::Field OnlineUI::field(const std::string& icon_kind, const std::string& placeholder,
                                bool masked) {
  Field f;
  f.panel = new PanelContainer();
  // Both boxes have the same border width and margins, so gaining focus changes the colours and
  // glow but does not move the content.
  const StyleBox rest = UI::box(FIELD_BG, FIELD_EDGE, 2, 10, 10);
  StyleBox lit = UI::box(FIELD_BG, UI::GOLD, 2, 10, 10);
  lit.set_shadow(UI::GOLD.with_alpha(0.3f), 10);
  f.panel->set_style_override("panel", rest);
  auto* row = new BoxContainer(false, f.panel);
  row->set_separation(10);
  auto* icon = new Icon(icon_kind, ICON_DIM, row);
  icon->set_custom_minimum_size(QSizeF(30, 30));
  icon->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
  f.edit = new LineEdit();
  f.edit->set_placeholder(placeholder);
  f.edit->set_secret(masked);
  f.edit->set_font_size_override(22);
  f.edit->set_h_size_flags(Control::SIZE_EXPAND_FILL);
  f.edit->set_color_override("font_color", Color::white());
  f.edit->set_color_override("font_placeholder_color", ICON_DIM.with_alpha(0.6f));
  // The edit draws no frame of its own in either state; the panel around it shows the focus
  // instead.
  f.edit->set_style_override("normal", StyleBox::none(4));
  f.edit->set_style_override("focus", StyleBox::none(4));
  row->add_child(f.edit);
  PanelContainer* panel = f.panel;
  // The styles are captured by value because these locals are gone when the signal fires. The icon
  // is the context object, so Qt drops the connection when the icon is destroyed. The panel is
  // captured as a plain pointer and must live as long as the icon, which sits inside it.
  QObject::connect(f.edit, &Control::focus_entered, icon, [icon, panel, lit] {
    icon->set_color(UI::GOLD_LIGHT);
    panel->set_style_override("panel", lit);
  });
  QObject::connect(f.edit, &Control::focus_exited, icon, [icon, panel, rest] {
    icon->set_color(ICON_DIM);
    panel->set_style_override("panel", rest);
  });
  return f;
}

PanelContainer* OnlineUI::chip(const std::string& text, Color color) {
  auto* p = new PanelContainer();
  // The fill is the chip's colour at a fifth of its strength, so the pale text stays readable on
  // it.
  StyleBox box = UI::box(Color(color.r * 0.2f, color.g * 0.2f, color.b * 0.2f, 0.7f),
                         color.with_alpha(0.5f), 1, 14, 6);
  box.margin_left = box.margin_right = 12;
  p->set_style_override("panel", box);
  p->set_mouse_filter(Control::MouseFilter::Ignore);
  auto* row = new BoxContainer(false, p);
  row->set_separation(6);
  row->set_mouse_filter(Control::MouseFilter::Ignore);
  auto* gem = new Icon("gem", color, row);
  gem->set_custom_minimum_size(QSizeF(14, 14));
  gem->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
  row->add_child(UI::label(text, 15, Color::hex(0xf4f0ff)));
  return p;
}

Color OnlineUI::tier_color(int rating) {
  // A rank colour that does not parse gives the default fallback of `hex_text`.
  return hex_text(OnlineRank::color(rating));
}

Color OnlineUI::hex_text(const std::string& text, Color fallback) {
  QString s = QString::fromStdString(text);
  if (s.startsWith('#')) s.remove(0, 1);
  // Exactly six characters must remain after an optional leading "#": "#ffcc00" and "ffcc00" both
  // give 0xffcc00, while the short "#fc0" gives the fallback.
  if (s.size() != 6) return fallback;
  bool ok = false;
  const uint v = s.toUInt(&ok, 16);
  return ok ? Color::hex(v) : fallback;
}

// Shrinks the label's font one unit at a time down to `min_size`, and only if the text is still
// too wide cuts it and adds an ellipsis. The cut text replaces the label's own, so a later call
// with more width starts from the shortened text; set the full text again before refitting.
void OnlineUI::fit_line(Label* label, double width, int min_size) {
  if (!label) return;
  const std::string text = label->text();
  const double f = Access::factor_for(label);
  // The outline takes space on both sides: a width of 200 with an outline of 6 leaves 188.
  const double room = width - 2.0 * label->constant("outline_size", 0);
  QFont font = label->font();
  const int nominal = label->font_size() > 0 ? label->font_size() : 16;
  auto wide = [&](int size, const std::string& t) {
    // Measures at the scaled size while the loop counts in unscaled units: size 20 with a factor
    // of 1.25 is measured at 25 pixels. The label is given the unscaled size.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * f))));
    return QFontMetricsF(font).horizontalAdvance(QString::fromStdString(t));
  };
  // A label already at or below `min_size` keeps its size and goes straight to the width check.
  int size = nominal;
  while (size > min_size && wide(size, text) > room) --size;
  if (size != nominal) label->set_font_size_override(size);
  if (wide(size, text) <= room) return;
  // The ellipsis is included in each measurement, so the result fits with it. If not even one
  // character fits beside it, `cut` ends up empty and the label shows the ellipsis alone.
  std::string cut = text;
  while (!cut.empty() && wide(size, cut + "\u2026") > room) cut = Utf8::cut(cut, Utf8::length(cut) - 1);
  // Trimming removes a space left at the cut, so the ellipsis follows the last word directly.
  label->set_text(Utf8::trim(cut) + "\u2026");
}
