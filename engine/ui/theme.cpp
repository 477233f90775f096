/*
 * Holds the shared table of colours, style boxes and constants that controls look up by class and
 * entry name. A lookup tries the class first, then the entry stored under the empty class name,
 * then a fixed default. The constructor fills the tables once, and the setters overwrite single
 * entries later. It also builds the default font from the system font and a list of fallback
 * families.
 */
#include "engine/ui/theme.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// The key for "Button" and "hover" is "Button/hover"; the empty class gives "/hover", which serves
// as the shared entry.
std::string key(const std::string& cls, const std::string& name) { return cls + "/" + name; }

const Color TEXT(0.88f, 0.88f, 0.92f);
const Color TEXT_HOVER(1, 1, 1);
const Color TEXT_DISABLED(0.5f, 0.5f, 0.55f);

}  // namespace

// The one instance is built on the first call, so the defaults are in place before a caller can
// read or override them.
Theme& Theme::get() {
  static Theme theme;
  return theme;
}

Theme::Theme() {
  // Neutral defaults: screens restyle everything through the UI kit.
  for (const char* cls : {"", "Label", "Button", "CheckBox", "OptionButton", "LineEdit", "ItemList",
                          "PopupMenu", "SpinBox", "RichTextLabel", "ProgressBar"}) {
    set_color(cls, "font_color", TEXT);
    set_color(cls, "font_hover_color", TEXT_HOVER);
    set_color(cls, "font_pressed_color", TEXT_HOVER);
    set_color(cls, "font_focus_color", TEXT_HOVER);
    set_color(cls, "font_disabled_color", TEXT_DISABLED);
    set_color(cls, "font_outline_color", Color::black());
    set_color(cls, "font_shadow_color", Color(0, 0, 0, 0.5f));
  }
  // These entries exist for one class only, so asking for them under another class ends in the
  // white default.
  set_color("LineEdit", "font_placeholder_color", Color(0.6f, 0.6f, 0.65f, 0.7f));
  set_color("LineEdit", "caret_color", TEXT_HOVER);
  set_color("LineEdit", "selection_color", Color(0.9f, 0.8f, 0.4f, 0.35f));
  set_color("ItemList", "font_selected_color", TEXT_HOVER);
  const Color base(0.16f, 0.16f, 0.2f, 1), line(0.35f, 0.35f, 0.42f, 1);
  // Border 1, radius 3 and margin 6 are the same in all four states, so a change of state alters
  // the colours but does not shift the content.
  set_style("Button", "normal", StyleBox::flat(base, line, 1, 3, 6));
  set_style("Button", "hover", StyleBox::flat(base.lightened(0.12f), line.lightened(0.2f), 1, 3, 6));
  set_style("Button", "pressed", StyleBox::flat(base.darkened(0.3f), line, 1, 3, 6));
  set_style("Button", "disabled", StyleBox::flat(base.with_alpha(0.5f), line.with_alpha(0.5f), 1, 3, 6));
  StyleBox focus = StyleBox::flat(Color(0, 0, 0, 0), Color(0.9f, 0.8f, 0.4f), 2, 3, 6);
  // With no centre and a transparent fill only the frame is drawn, so the box can lie over another
  // one without hiding it.
  focus.draw_center = false;
  set_style("Button", "focus", focus);
  for (const char* cls : {"CheckBox", "OptionButton"}) {
    // The Button styles must be set before this loop, since it copies their values. Changing a
    // Button style later leaves these copies as they are.
    for (const char* st : {"normal", "hover", "pressed", "disabled", "focus"}) set_style(cls, st, style("Button", st));
  }
  // Replaces four of the copied states with margins only and must therefore follow the loop. The
  // "focus" copy stays, so a CheckBox still has a focus frame.
  set_style("CheckBox", "normal", StyleBox::none(4));
  set_style("CheckBox", "hover", StyleBox::none(4));
  set_style("CheckBox", "pressed", StyleBox::none(4));
  set_style("CheckBox", "disabled", StyleBox::none(4));
  set_style("Panel", "panel", StyleBox::flat(Color(0.1f, 0.1f, 0.13f, 0.95f), line, 1, 4, 8));
  set_style("PanelContainer", "panel", StyleBox::flat(Color(0.1f, 0.1f, 0.13f, 0.95f), line, 1, 4, 8));
  set_style("LineEdit", "normal", StyleBox::flat(Color(0.06f, 0.06f, 0.08f), line, 1, 3, 6));
  set_style("LineEdit", "focus", focus);
  set_style("ItemList", "panel", StyleBox::flat(Color(0.06f, 0.06f, 0.08f), line, 1, 3, 4));
  // No border and no margin: the colour fills the whole rectangle it is drawn into.
  set_style("ItemList", "selected", StyleBox::flat(Color(0.3f, 0.3f, 0.5f), Color(0, 0, 0, 0), 0, 2, 0));
  set_style("ItemList", "hovered", StyleBox::flat(Color(1, 1, 1, 0.08f), Color(0, 0, 0, 0), 0, 2, 0));
  set_style("ItemList", "focus", focus);
  set_style("PopupMenu", "panel", StyleBox::flat(Color(0.08f, 0.08f, 0.1f, 0.98f), line, 1, 3, 4));
  set_style("PopupMenu", "hover", StyleBox::flat(Color(0.3f, 0.3f, 0.5f), Color(0, 0, 0, 0), 0, 2, 0));
  set_style("ProgressBar", "background", StyleBox::flat(Color(0.06f, 0.06f, 0.08f), line, 1, 3, 0));
  set_style("ProgressBar", "fill", StyleBox::flat(Color(0.35f, 0.55f, 0.9f), Color(0, 0, 0, 0), 0, 3, 0));
  set_style("Slider", "slider", StyleBox::flat(Color(0.06f, 0.06f, 0.08f), line, 1, 3, 0));
  set_style("Slider", "grabber_area", StyleBox::flat(Color(0.35f, 0.55f, 0.9f), Color(0, 0, 0, 0), 0, 3, 0));
  set_style("Slider", "focus", focus);
  set_style("SpinBox", "normal", StyleBox::flat(Color(0.06f, 0.06f, 0.08f), line, 1, 3, 6));
  set_style("SpinBox", "focus", focus);
  set_style("ScrollContainer", "grabber", StyleBox::flat(Color(1, 1, 1, 0.25f), Color(0, 0, 0, 0), 0, 3, 0));
  set_style("Tooltip", "panel", StyleBox::flat(Color(0.05f, 0.05f, 0.07f, 0.96f), line, 1, 3, 6));
  // BoxContainer has its own entry, so a later change to the shared separation does not reach it.
  set_constant("BoxContainer", "separation", 4);
  set_constant("", "separation", 4);
  set_constant("", "h_separation", 4);
  set_constant("", "v_separation", 4);
  set_constant("CheckBox", "check_size", 18);
  set_constant("Button", "icon_separation", 6);
}

// The font is built anew on each call, so a new fallback or size shows only in fonts requested
// afterwards.
QFont Theme::default_font() const {
  QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  QStringList fams;
  // The system family stays first; Qt turns to the later families, in order, for characters it
  // lacks.
  fams << f.family();
  for (const auto& fb : _fallbacks) fams << QString::fromStdString(fb);
  f.setFamilies(fams);
  f.setPixelSize(_font_size);
  return f;
}

// A family already in the list keeps its place, so repeated calls neither grow the list nor change
// the order.
void Theme::add_fallback_family(const std::string& family) {
  for (const auto& f : _fallbacks) {
    if (f == family) return;
  }
  _fallbacks.push_back(family);
}

// White is returned when neither entry exists, so a missing colour looks the same as a real white
// one; has_color() tells them apart.
Color Theme::color(const std::string& cls, const std::string& name) const {
  auto it = _colors.find(key(cls, name));
  if (it == _colors.end()) it = _colors.find(key("", name));
  return it == _colors.end() ? Color::white() : it->second;
}

bool Theme::has_color(const std::string& cls, const std::string& name) const {
  return _colors.count(key(cls, name)) || _colors.count(key("", name));
}

// Returns a copy, so editing the result does not change the theme. Without an entry it is an empty
// box with zero margins.
StyleBox Theme::style(const std::string& cls, const std::string& name) const {
  auto it = _styles.find(key(cls, name));
  if (it == _styles.end()) it = _styles.find(key("", name));
  return it == _styles.end() ? StyleBox::none() : it->second;
}

// The caller supplies the last resort here: constant("CheckBox", "separation", 9) still gives 4
// from the shared entry, and 9 only if that were absent.
int Theme::constant(const std::string& cls, const std::string& name, int def) const {
  auto it = _constants.find(key(cls, name));
  if (it == _constants.end()) it = _constants.find(key("", name));
  return it == _constants.end() ? def : it->second;
}

// The setters create or replace exactly one entry. Under the empty class name they change the
// value for the classes that have no entry of their own.
void Theme::set_color(const std::string& cls, const std::string& name, Color c) { _colors[key(cls, name)] = c; }
void Theme::set_style(const std::string& cls, const std::string& name, const StyleBox& s) {
  _styles[key(cls, name)] = s;
}
void Theme::set_constant(const std::string& cls, const std::string& name, int v) { _constants[key(cls, name)] = v; }
