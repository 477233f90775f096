#pragma once
// Theme: the defaults every control falls back to when it has no override of its own —
// the default font (with the fallback families appended), the default font size (16),
// colours, style boxes and constants per control class ("Button", "Label", ...). One
// process-wide default theme, built on first use; its entries can be replaced.
#include <QFont>
#include <map>
#include <string>

#include "engine/ui/color.h"
#include "engine/ui/style_box.h"

class Theme {
 public:
  /// The process-wide default theme.
  static Theme& get();
  /// The default font size in pixels.
  int default_font_size() const { return _font_size; }
  /// Sets the default font size.
  void set_default_font_size(int px) { _font_size = px; }
  /// The default font (families: the platform's sans-serif, then every fallback family).
  QFont default_font() const;
  /// Appends a family that supplies glyphs missing in the default font.
  void add_fallback_family(const std::string& family);

  /// Colour of a class's item ("font_color"); looks up the class, then "" (any class).
  Color color(const std::string& cls, const std::string& name) const;
  /// Style box of a class's item ("normal", "hover", "panel"...), or an empty box.
  StyleBox style(const std::string& cls, const std::string& name) const;
  /// Whole-number constant of a class ("separation"), or def.
  int constant(const std::string& cls, const std::string& name, int def = 0) const;
  /// True when the class (or "") defines the colour.
  bool has_color(const std::string& cls, const std::string& name) const;

  /// Replaces one entry.
  void set_color(const std::string& cls, const std::string& name, Color c);
  void set_style(const std::string& cls, const std::string& name, const StyleBox& s);
  void set_constant(const std::string& cls, const std::string& name, int v);

 private:
  Theme();
  int _font_size = 16;
  std::vector<std::string> _fallbacks;
  std::map<std::string, Color> _colors;
  std::map<std::string, StyleBox> _styles;
  std::map<std::string, int> _constants;
};
