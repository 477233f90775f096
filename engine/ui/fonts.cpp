/*
 * Resolves family names against the installed fonts and registers font files with Qt. system_font
 * puts the picked family ahead of the theme's fallbacks, while add_fallback extends those
 * fallbacks, so fonts built earlier do not gain the new family.
 */
#include "engine/ui/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <map>

#include "engine/base/files.h"
#include "engine/ui/theme.h"

std::string Fonts::pick_family(const std::vector<std::string>& families) {
  const QStringList installed = QFontDatabase::families();
  for (const auto& f : families) {
    const bool generic = f == "serif" || f == "sans-serif" || f == "monospace";
    // Generic names skip the installed check, so one at the end of the list acts as a catch-all.
    if (!generic && !installed.contains(QString::fromStdString(f), Qt::CaseInsensitive)) continue;
    // Resolve to the concrete family: generic names and aliases ("Serif") only work as a
    // font's single family, not inside a family list with fallbacks.
    QFont probe;
    probe.setStyleHint(f == "serif" ? QFont::Serif : f == "monospace" ? QFont::Monospace : QFont::SansSerif);
    probe.setFamily(QString::fromStdString(f));
    const QString got = QFontInfo(probe).family();
    return got.isEmpty() ? f : got.toStdString();
  }
  return "";
}

QFont Fonts::system_font(const std::vector<std::string>& families, int weight, int px, bool serif) {
  QFont f;
  const std::string fam = pick_family(families);
  QStringList list;
  if (!fam.empty()) list << QString::fromStdString(fam);
  else {
    // The hint must come first, because defaultFamily() answers according to it.
    f.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    list << f.defaultFamily();
  }
  // Keep the theme's fallbacks behind the chosen family so missing glyphs still show.
  const QStringList fallback = Theme::get().default_font().families();
  // Starts at 1 because entry 0 is the theme's main family, not a fallback.
  for (int i = 1; i < fallback.size(); ++i) list << fallback[i];
  f.setFamilies(list);
  f.setWeight(static_cast<QFont::Weight>(weight));
  f.setPixelSize(px);
  return f;
}

std::string Fonts::load_file(const std::string& path) {
  // Failures are remembered as well: a path that gave "" keeps giving "" for the life of the
  // process, even if the file appears later.
  static std::map<std::string, std::string> loaded;
  auto it = loaded.find(path);
  if (it != loaded.end()) return it->second;
  std::string family;
  if (Files::exists(path)) {
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(path));
    if (id >= 0) {
      const QStringList fams = QFontDatabase::applicationFontFamilies(id);
      // A file may hold several families; only the first is reported.
      if (!fams.isEmpty()) family = fams.first().toStdString();
    }
  }
  loaded[path] = family;
  return family;
}

std::string Fonts::add_fallback(const std::string& path) {
  const std::string family = load_file(path);
  if (family.empty()) return "font not loaded: " + path;
  Theme::get().add_fallback_family(family);
  return "";
}

QFont Fonts::sized(const QFont& f, int px) {
  QFont out = f;
  // Qt requires a pixel size above zero.
  out.setPixelSize(std::max(1, px));
  return out;
}
