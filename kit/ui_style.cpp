/*
 * Assembles engine widgets and style boxes with one shared look. The small builders feed the
 * larger ones: box() frames the menu button and the DP chip, and title_font() supplies the
 * lettering of both. guard() works the other way, taking a control that already exists out of its
 * parent and rewrapping it, and guard_all() does this for a container's children while keeping
 * their places. A widget built without a parent has to be added to the tree by the caller.
 */
#include "kit/ui_style.h"

#include "kit/juice.h"
#include "kit/mobile.h"
#include "engine/base/paths.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/container.h"
#include "engine/ui/fonts.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"

const std::vector<std::string>& UI::TITLE_FAMILIES() {
  static const std::vector<std::string> v = {"Cinzel",  "Trajan Pro",      "Palatino Linotype",
                                             "Georgia", "Times New Roman", "serif"};
  return v;
}

const QFont& UI::title_font() {
  // The lambda runs on the first call only, and every later call returns a reference to that same
  // font.
  static const QFont font = [] {
    // The packaged fallback must be in the family list before the font is built, even
    // when a screen asks for the title font before the touch service has started.
    Fonts::add_fallback(Paths::resource(Mobile::FALLBACK_FONT));
    return Fonts::system_font(TITLE_FAMILIES(), TITLE_WEIGHT, 20, true);
  }();
  return font;
}

StyleBox UI::box(Color fill, Color border, float border_width, float radius, float margin) {
  return StyleBox::flat(fill, border, border_width, radius, margin);
}

StyleBox UI::glow_box(Color fill, Color border, Color glow) {
  StyleBox s = box(fill, border, 2, 6, 16);
  s.set_shadow(glow, 12);
  return s;
}

Button* UI::menu_button(const std::string& text, int font_size, float margin) {
  auto* b = new Button(text);
  b->set_font_override(title_font());
  b->set_font_size_override(font_size);
  b->set_color_override("font_color", TEXT);
  // These three states turn the text white; the normal state keeps the TEXT colour set above.
  for (const char* k : {"font_hover_color", "font_pressed_color", "font_focus_color"})
    b->set_color_override(k, Color::white());
  const StyleBox rest =
      box(Color(0.1f, 0.08f, 0.2f, 0.8f), Color(0.35f, 0.28f, 0.55f), 1, 3, margin);
  // Hover, pressed and focus all use this one style, so a button reached with the keyboard looks
  // the same as one under the pointer.
  StyleBox active = box(Color(0.3f, 0.21f, 0.07f, 0.95f), GOLD, 2, 3, margin);
  active.set_shadow(GOLD.with_alpha(0.25f), 8);
  // A copy of the resting style with only the fill changed, its alpha going from 0.8 to 0.4;
  // border and margin stay equal, so disabling a button does not alter its frame.
  StyleBox disabled = rest;
  disabled.bg = rest.bg.with_alpha(0.4f);
  b->set_style_override("normal", rest);
  b->set_style_override("hover", active);
  b->set_style_override("pressed", active);
  b->set_style_override("focus", active);
  b->set_style_override("disabled", disabled);
  Juice::button(b);
  return b;
}

Label* UI::label(const std::string& text, int font_size, Color color, bool title) {
  auto* l = new Label(text);
  l->set_font_size_override(font_size);
  l->set_color_override("font_color", color);
  if (title) l->set_font_override(title_font());
  return l;
}

Label* UI::label(Node* parent, const std::string& text, int font_size, Color color, bool title) {
  // The string as first argument selects the overload without a parent. The parent is dereferenced
  // on the next line, so it must not be null here, unlike in the builders that take an optional
  // one.
  Label* l = label(text, font_size, color, title);
  parent->add_child(l);
  return l;
}

BoxContainer* UI::stack(bool vertical, int separation, Node* parent) {
  auto* b = new BoxContainer(vertical, parent);
  b->set_separation(separation);
  b->set_mouse_filter(Control::MouseFilter::Ignore);
  return b;
}

BoxContainer* UI::row(Node* parent, int separation) {
  return stack(false, separation, parent);
}

BoxContainer* UI::column(Node* parent, int separation) {
  return stack(true, separation, parent);
}

Label* UI::dp_chip(Node* parent, const std::string& text, int font_size, Control* lead) {
  PanelContainer* chip = boxed(box(PANEL_BG, GOLD_DIM, 2, 14, 8), parent);
  // Keeps the chip at its own height, centred, when the row that holds it is taller.
  chip->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
  // The label goes straight into the chip, or into an inner row when there is a lead; the lead is
  // added to that row first, so it stands before the balance.
  Node* holder = chip;
  if (lead) {
    auto* row = new BoxContainer(false, chip);
    row->set_separation(8);
    row->add_child(lead);
    holder = row;
  }
  Label* l = label(text, font_size, GOLD_LIGHT, true);
  holder->add_child(l);
  return l;
}

Control* UI::guard(Control* c) {
  // The control is about to get a new parent, the scroll container, so it has to leave the old one
  // first. The caller must then place the returned wrapper, as guard_all() does.
  if (Node* p = c->parent_node()) p->remove_child(c);
  auto* g = new Control();
  g->set_name("guard");
  g->set_clip_contents(true);
  g->set_mouse_filter(Control::MouseFilter::Pass);
  // The wrapper takes over the control's horizontal flags and stretch ratio, so it claims the same
  // share of the row. They must be read before the control's own size flags are overwritten
  // further down.
  g->set_h_size_flags(c->h_size_flags());
  g->set_stretch_ratio(c->stretch_ratio());
  g->set_v_size_flags(Control::SIZE_EXPAND_FILL);
  // Only the width is claimed. A column needing 400×900 gives a wrapper with a least size of
  // 400×0, which the layout can make shorter than the content, leaving the rest to scrolling.
  g->set_custom_minimum_size(QSizeF(c->minimum_size().width(), 0));
  auto* scroll = new ScrollContainer(g);
  scroll->set_horizontal_mode(ScrollContainer::Mode::Disabled);
  scroll->set_anchors_preset(Control::Preset::FullRect);
  // Inside the scroll container the control fills the space it is given; its former flags now live
  // on the wrapper.
  c->set_h_size_flags(Control::SIZE_EXPAND_FILL);
  c->set_v_size_flags(Control::SIZE_EXPAND_FILL);
  scroll->add_child(c);
  return g;
}

void UI::guard_all(Container* row) {
  // A copy of the list, because guard() takes children out of the row while the loop is running.
  const auto kids = row->children();
  for (int i = 0; i < static_cast<int>(kids.size()); ++i) {
    auto* c = dynamic_cast<Control*>(kids[i]);
    if (!c) continue;
    Control* g = guard(c);
    row->add_child(g);
    // Puts the wrapper back in the child's slot. With A, B, C and i = 0, guard(A) leaves B, C;
    // adding gives B, C, gA; moving gives gA, B, C, so B is still at index 1 for the next pass.
    // Children that are not controls are skipped and keep their index too.
    row->move_child(g, i);
  }
}

PanelContainer* UI::boxed(const StyleBox& box, Node* parent) {
  auto* p = new PanelContainer(parent);
  p->set_style_override("panel", box);
  return p;
}
