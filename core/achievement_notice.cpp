#include "core/achievement_notice.h"

#include "core/ui_style.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"

Control* AchievementNotice::panel(const Record& row) {
  auto* panel = new PanelContainer();
  panel->set_style_override("panel", UI::glow_box(Color(0.08f, 0.06f, 0.16f, 0.97f), UI::GOLD,
                                                  UI::GOLD.with_alpha(0.35f)));
  panel->set_mouse_filter(Control::MouseFilter::Ignore);
  auto* lines = new BoxContainer(true);
  auto line = [&](const std::string& text, int size, Color colour, bool title) {
    Label* l = UI::label(text, size, colour, title);
    l->set_mouse_filter(Control::MouseFilter::Ignore);
    l->set_wrap(true);
    lines->add_child(l);
  };
  line("★ " + tr("LOGRO DESBLOQUEADO"), 16, UI::GOLD, true);
  line(tr(get_str(row, "name", "", 200)), 24, UI::GOLD_LIGHT, true);
  line(tr(get_str(row, "desc", "", 400)), 15, UI::TEXT_DIM, false);
  panel->add_child(lines);
  return panel;
}
