/*
 * Builds a rival's row once, in the constructor: the portrait first, then a column of text lines
 * beside it. The strings are gathered in _texts and the labels are made from them, so texts()
 * matches what is shown.
 */
#include "rival_row.h"

#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/label.h"
#include "mode_screens/mode_screen.h"
#include "modes/story.h"
#include "render/portrait.h"

std::string RivalRow::lp_text(const Record& rival) {
  return fmt("LP %d", get_int(rival, "lp", 8000, 1, 999999));
}

std::string RivalRow::prize_text(const Record& rival) {
  return ::tr("Premio:") + fmt(" +%d DP", get_int(rival, "reward_win", 0, 0, 999999));
}

RivalRow::RivalRow(const Record& rival, const std::string& slot, Node* parent)
    : BoxContainer(false, parent) {
  set_separation(16);
  set_mouse_filter(MouseFilter::Ignore);
  const std::string name = get_str(rival, "name", "?", 64);
  const Color col = ModeScreen::record_color(rival, Color::white());
  _portrait = new Portrait(col, Utf8::upper(Utf8::cut(name, 1)), slot, this);
  _portrait->set_custom_minimum_size(QSizeF(PORTRAIT_SIDE, PORTRAIT_SIDE));
  _portrait->set_v_size_flags(SIZE_SHRINK_CENTER);
  auto* col_box = new BoxContainer(true, this);
  col_box->set_separation(4);
  col_box->set_mouse_filter(MouseFilter::Ignore);
  col_box->set_h_size_flags(SIZE_EXPAND_FILL);
  col_box->set_v_size_flags(SIZE_SHRINK_CENTER);
  const std::string epithet =
      rival.is_object() && rival.contains("title") ? Story::txt(rival["title"]) : std::string();
  // Keeps five entries in fixed places, since the labels below index into it; a missing epithet
  // stays as "" at index 1. A record without a skill counts as 0.2, giving round(1.0) = 1 star.
  _texts = {name, epithet, ModeScreen::stars(get_num(rival, "skill", 0.2, 0, 1)), lp_text(rival),
            prize_text(rival)};
  auto add = [&](const std::string& t, int size, Color c, bool title) {
    Label* l = UI::label(t, size, c, title);
    l->set_clip_text(true);
    col_box->add_child(l);
  };
  add(_texts[0], 26, UI::GOLD_LIGHT, true);
  // An empty epithet gets no label, so the column leaves no gap for it.
  if (!epithet.empty()) add(epithet, 17, UI::TEXT_DIM, false);
  add(_texts[2], 20, UI::GOLD, false);
  add(_texts[3] + "     " + _texts[4], 17, UI::TEXT, false);
}
