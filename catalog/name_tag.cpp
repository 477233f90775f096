/*
 * Reduces a badge of any shape to the keys "b", "bc" and "nc" with usable values, and turns its
 * colours into QColor. The colour readers run clean_color themselves, so they also accept a badge
 * that has not been through clean().
 */
#include "catalog/name_tag.h"

#include <cctype>

#include "engine/base/utf8.h"

std::string NameTag::clean_color(const Record& value) {
  if (!value.is_string()) return "";
  // "#FFD24A" becomes "ffd24a"; "fff" is refused for its length.
  std::string s = value.get<std::string>();
  if (!s.empty() && s[0] == '#') s.erase(0, 1);
  if (s.size() != 6) return "";
  for (char& c : s) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return "";
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return s;
}

Record NameTag::clean(const Record& value) {
  Record out = Record::object();
  if (!value.is_object()) return out;
  const Record* b = find_key(value, "b");
  std::string text;
  if (b && b->is_string())
    text = b->get<std::string>();
  else if (b && b->is_number())
    text = b->dump();
  // A numeric badge text such as 7 arrives here as "7".
  text = Utf8::cut(Utf8::trim(Utf8::valid(text)), TEXT_MAX);
  if (!text.empty()) {
    out["b"] = text;
    const Record* bc = find_key(value, "bc");
    const std::string colour = bc ? clean_color(*bc) : "";
    // "bc" is stored only beside a text.
    out["bc"] = colour.empty() ? DEFAULT_BADGE_COLOR : colour;
  }
  // The name colour does not depend on the text, so a badge may hold "nc" alone.
  const Record* nc = find_key(value, "nc");
  const std::string name_colour = nc ? clean_color(*nc) : "";
  if (!name_colour.empty()) out["nc"] = name_colour;
  return out;
}

static QColor hex_color(const std::string& hex) {
  return QColor(QString::fromStdString("#" + hex));
}

QColor NameTag::badge_color(const Record& badge) {
  const std::string c = clean_color(badge.is_object() ? badge.value("bc", Record()) : Record());
  return hex_color(c.empty() ? DEFAULT_BADGE_COLOR : c);
}

QColor NameTag::name_color(const Record& badge, const QColor& fallback) {
  const std::string c = clean_color(badge.is_object() ? badge.value("nc", Record()) : Record());
  return c.empty() ? fallback : hex_color(c);
}
