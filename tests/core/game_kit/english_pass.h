#pragma once
// The English pass of the screen galleries. CTest runs each gallery test a second time with
// ORVANDE_TEST_LANG=en; the kits then switch the Game to English right after start-up
// (before any screen is built, so nothing is rebuilt under a test) and write their grabs
// under <build>/gallery_en/<area>/ in place of <build>/gallery/<area>/. Text asserts that
// hold Spanish words check english_pass() and skip. english_pass.cpp, linked into the
// programs that take the pass, registers the English table. Header-only.
#include <cstdlib>
#include <string>

#include "engine/base/files.h"

namespace EnglishPass {

/// True while the English pass runs.
inline bool on() {
  const char* v = std::getenv("ORVANDE_TEST_LANG");
  return v && std::string(v) == "en";
}

/// The gallery folder of an area ("menus", "shop", …) for the pass that runs.
inline std::string gallery_dir(const std::string& area, const std::string& build_root = ".") {
  const std::string top = on() ? "gallery_en" : "gallery";
  return Files::join(Files::join(Files::env("ORVANDE_BUILD_DIR", build_root), top), area);
}

/// Where a gallery picture goes in the pass that runs: the path itself in the Spanish pass;
/// in the English one "/gallery/" becomes "/gallery_en/", or a picture outside a gallery
/// folder goes into a "gallery_en" folder beside it. The folder is made.
inline std::string picture_path(const std::string& path) {
  if (!on() || path.find("/gallery_en/") != std::string::npos) return path;
  const std::string from = "/gallery/";
  const auto at = path.rfind(from);
  std::string out;
  if (at != std::string::npos) {
    out = path.substr(0, at) + "/gallery_en/" + path.substr(at + from.size());
  } else {
    const auto slash = path.rfind('/');
    out = slash == std::string::npos ? "gallery_en/" + path
                                     : path.substr(0, slash) + "/gallery_en" + path.substr(slash);
  }
  const auto slash = out.rfind('/');
  if (slash != std::string::npos) Files::make_dirs(out.substr(0, slash));
  return out;
}

/// Switches a started Game to English during the English pass.
template <class G>
void apply(G& game) {
  if (on()) game.set_language("en");
}

}  // namespace EnglishPass

/// True while the English pass runs (text asserts on Spanish words skip then).
inline bool english_pass() {
  return EnglishPass::on();
}
