#pragma once
// OptionsTabs: the builders of the options dialog's tabs and the tables their switches and
// cycles walk. Each builder fills the dialog's content column; every switch and cycle is one
// dialog button whose caption comes from a caption function, and a press runs its action,
// sets the caption again and plays "move". The pure next_* and *_caption functions are the
// cycles' tables (stored values outside a table are shown as they are and step to the
// table's first entry, or are clamped where the game clamps them).
#include <functional>
#include <string>
#include <vector>

#include "engine/base/record.h"

class BoxContainer;
class Button;
class Control;
class Label;
class OptionsDialog;

class OptionsTabs {
 public:
  /// The 18 credit rows: menu entry, its drawn scene, who made it.
  struct CreditRow {
    const char* entry;
    const char* scene;
  };
  static const std::vector<CreditRow>& ICON_CREDITS();

  explicit OptionsTabs(OptionsDialog& dialog) : _d(dialog) {}
  /// Fills the content column with a tab's controls.
  void build(int tab);

  /// A dialog button (at least 46 px high, title font, gold frame when active).
  static Button* dialog_button(const std::string& text, int font_size = 22);
  /// "SÍ" or "NO", translated.
  static std::string yes_no(bool on);
  static std::string fullscreen_text(bool on);

  // The cycles' tables.
  static int next_quality(int stored);
  static std::string quality_caption(const Record& s);
  static std::string quality_note(int quality);
  static int next_fps(int stored);
  static std::string fps_caption(const Record& s);
  static double next_text_scale(double stored);
  static std::string text_scale_caption(const Record& s);
  static int next_colorblind(int stored);
  static std::string colorblind_caption(const Record& s);

 private:
  Button* _opt_button(std::function<std::string()> caption, std::function<void()> action);
  Label* _note(const std::string& text);
  void _switch(const std::string& caption_fmt, const std::string& key, bool def,
               std::function<void()> after = {});
  void _volume_row(const std::string& caption, const std::string& key);
  void _add(Control* c);

  void _sound();
  void _screen();
  void _game();
  void _access();
  void _data();
  void _credits();

  OptionsDialog& _d;
};
