#include "kit/toast.h"

#include "kit/ui_style.h"
#include "engine/ui/stage.h"

Toast::Toast(double top_from_bottom, double bottom_from_bottom, int z, Node* parent)
    : Label("", parent) {
  set_font_override(UI::title_font());
  set_font_size_override(22);
  set_color_override("font_color", UI::GOLD_LIGHT);
  set_outline(6, Color::black());
  set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  set_mouse_filter(MouseFilter::Ignore);
  set_rect(QRectF(0, Stage::HEIGHT - top_from_bottom, Stage::WIDTH,
                  top_from_bottom - bottom_from_bottom));
  set_alpha(0);
  set_z(z);
  set_process(true);
}

void Toast::show_for(const std::string& text, double hold, double fade) {
  set_text(text);
  set_alpha(1);
  _hold = hold;
  _fade = fade > 0 ? fade : 0.001;
  _age = 0;
}

void Toast::process(double dt) {
  if (_age < 0) return;
  _age += dt;
  const double f = (_age - _hold) / _fade;
  if (f >= 1) {
    set_alpha(0);
    _age = -1;
  } else if (f > 0) {
    set_alpha(static_cast<float>(1 - f));
  }
}
