#pragma once
// MenuItems: the hub's vocabulary — the sixteen entries and the two group entries ("play",
// "back") with their captions, colours, target screens and descriptions, the root and play
// id lists, and the shown list as a pure function of the list, the disabled modes and the
// touch flag. Also the "coming soon" text for a target that is not there.
#include <string>
#include <vector>

#include "engine/ui/color.h"

struct MenuItem {
  std::string id, name;
  Color color;
  std::string scene, desc;
};

class MenuItems {
 public:
  static const std::vector<MenuItem>& ITEMS();
  static const std::vector<MenuItem>& GROUP_ITEMS();
  static const std::vector<std::string>& ROOT_IDS();
  static const std::vector<std::string>& PLAY_IDS();
  /// The entry of an id, group entries first; nullptr when unknown.
  static const MenuItem* find(const std::string& id);
  /// The shown list: the play ids not disabled then "back", or the root ids (without "quit"
  /// on a touch layout); an id on the disabled list never shows.
  static std::vector<MenuItem> shown(bool play, const std::vector<std::string>& disabled,
                                     bool touch);
  /// "Each Word Capitalised" (the rest lower case), over UTF-8.
  static std::string title_case(const std::string& text);
  /// The toast for a target that does not exist ("%s: próximamente (aún no existe %s)").
  static std::string soon_text(const std::string& name, const std::string& scene);
};
