#include "online/ui/online_ui.h"

#include "core/ui_style.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel_container.h"
#include "online/ui/icon.h"

BoxContainer* OnlineUI::banner(const std::string& title, const std::string& subtitle, int size) {
  auto* col = new BoxContainer(true);
  col->set_separation(2);
  col->set_mouse_filter(Control::MouseFilter::Ignore);
  Label* t = UI::label(title, size, UI::GOLD, true);
  t->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  t->set_outline(6, Color(0.1f, 0.05f, 0, 0.9f));
  col->add_child(t);
  if (!subtitle.empty()) {
    Label* s = UI::label(subtitle, size / 2 > 14 ? size / 2 : 14, UI::TEXT_DIM);
    s->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
    col->add_child(s);
  }
  return col;
}

PanelContainer* OnlineUI::card() {
  auto* p = new PanelContainer();
  StyleBox b = UI::box(CARD_BG, UI::GOLD_DIM, 2, 12, 24);
  b.set_shadow(UI::GOLD.with_alpha(0.2f), 12);
  p->set_style_override("panel", b);
  return p;
}

Button* OnlineUI::glass_button(const std::string& text, int font_size, Color accent, int v_margin) {
  auto* b = new Button(text);
  b->set_font_override(UI::title_font());
  b->set_font_size_override(font_size);
  b->set_color_override("font_color", UI::TEXT);
  for (const char* k : {"font_hover_color", "font_pressed_color", "font_focus_color"})
    b->set_color_override(k, Color::white());
  StyleBox rest = UI::box(Color(1, 1, 1, 0.06f), accent.with_alpha(0.55f), 1, 8, 10);
  rest.margin_top = rest.margin_bottom = static_cast<float>(v_margin);
  StyleBox active = UI::box(accent.with_alpha(0.22f), accent, 2, 8, 10);
  active.margin_top = active.margin_bottom = static_cast<float>(v_margin);
  StyleBox off = rest;
  off.bg = rest.bg.with_alpha(0.02f);
  b->set_style_override("normal", rest);
  b->set_style_override("hover", active);
  b->set_style_override("pressed", active);
  b->set_style_override("focus", active);
  b->set_style_override("disabled", off);
  return b;
}

Button* OnlineUI::gold_button(const std::string& text, int font_size, int v_margin) {
  auto* b = new Button(text);
  b->set_font_override(UI::title_font());
  b->set_font_size_override(font_size);
  b->set_color_override("font_color", Color::hex(0x1b0f00));
  for (const char* k : {"font_hover_color", "font_pressed_color", "font_focus_color"})
    b->set_color_override(k, Color::black());
  b->set_color_override("font_disabled_color", Color::hex(0x1b0f00, 0.5f));
  StyleBox rest = UI::box(UI::GOLD, GOLD_LIGHT, 2, 10, 12);
  rest.margin_top = rest.margin_bottom = static_cast<float>(v_margin);
  StyleBox active = rest;
  active.bg = GOLD_LIGHT;
  active.set_shadow(UI::GOLD.with_alpha(0.35f), 10);
  StyleBox off = rest;
  off.bg = UI::GOLD_DIM;
  b->set_style_override("normal", rest);
  b->set_style_override("hover", active);
  b->set_style_override("pressed", active);
  b->set_style_override("focus", active);
  b->set_style_override("disabled", off);
  return b;
}

Label* OnlineUI::caption(const std::string& text) {
  return UI::label(text, 15, UI::TEXT_DIM, true);
}

OnlineUI::Field OnlineUI::field(const std::string& icon_kind, const std::string& placeholder,
                                bool hidden) {
  Field f;
  f.panel = new PanelContainer();
  f.panel->set_style_override("panel", StyleBox::none(0));
  auto* row = new BoxContainer(false, f.panel);
  row->set_separation(10);
  auto* icon = new Icon(icon_kind, ICON_DIM, row);
  icon->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
  f.edit = new LineEdit();
  f.edit->set_placeholder(placeholder);
  f.edit->set_secret(hidden);
  f.edit->set_font_size_override(20);
  f.edit->set_h_size_flags(Control::SIZE_EXPAND_FILL);
  f.edit->set_color_override("font_color", UI::TEXT);
  f.edit->set_color_override("font_placeholder_color", UI::TEXT_DIM.with_alpha(0.7f));
  f.edit->set_style_override("normal", UI::box(FIELD_BG, FIELD_EDGE, 1, 8, 10));
  f.edit->set_style_override("focus", UI::box(Color(0, 0, 0, 0), UI::GOLD, 2, 8, 10));
  row->add_child(f.edit);
  QObject::connect(f.edit, &Control::focus_entered, icon, [icon] { icon->set_color(GOLD_LIGHT); });
  QObject::connect(f.edit, &Control::focus_exited, icon, [icon] { icon->set_color(ICON_DIM); });
  return f;
}

PanelContainer* OnlineUI::chip(const std::string& text, Color color) {
  auto* p = new PanelContainer();
  p->set_style_override("panel", UI::box(color.with_alpha(0.12f), color, 1, 12, 8));
  p->set_mouse_filter(Control::MouseFilter::Ignore);
  Label* l = UI::label(text, 15, color, true);
  p->add_child(l);
  return p;
}
