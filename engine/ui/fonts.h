#pragma once
// Fonts: system fonts looked up by a list of family names at a weight, and packaged font
// files registered with the application (a fallback font is appended to the default
// font's family list, so glyphs missing there still show).
#include <QFont>
#include <string>
#include <vector>

class Fonts {
 public:
  /// The first installed family of the list at the weight (100..900) and pixel size;
  /// when none is installed, the platform's serif font (or sans-serif when asked).
  static QFont system_font(const std::vector<std::string>& families, int weight, int px = 16,
                           bool serif = true);
  /// The family of the list that system_font settles on ("" = platform default).
  static std::string pick_family(const std::vector<std::string>& families);
  /// Registers a font file; returns its family name, "" when it could not be loaded.
  /// The same path registered twice returns the same family.
  static std::string load_file(const std::string& path);
  /// Registers the font file and appends its family to the default theme's fallbacks;
  /// returns "" or the reason.
  static std::string add_fallback(const std::string& path);
  /// A copy of f at another pixel size.
  static QFont sized(const QFont& f, int px);
};
