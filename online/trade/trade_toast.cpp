/*
 * Shows a line of text at full alpha, holds it, then fades it out as `process` adds up the time.
 */
#include "online/trade/trade_toast.h"

#include "core/ui_style.h"
#include "engine/ui/stage.h"

TradeToast::TradeToast(double hold, double fade, Node* parent)
    : Label("", parent), _hold(hold), _fade(fade > 0 ? fade : 0.001) {
  set_font_override(UI::title_font());
  set_font_size_override(22);
  set_color_override("font_color", UI::GOLD_LIGHT);
  set_outline(6, Color::black());
  set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  set_mouse_filter(MouseFilter::Ignore);
  set_rect(QRectF(0, Stage::HEIGHT - TOP_FROM_BOTTOM, Stage::WIDTH,
                  TOP_FROM_BOTTOM - BOTTOM_FROM_BOTTOM));
  set_alpha(0);
  set_z(60);
  set_process(true);
}

void TradeToast::show(const std::string& text) {
  set_text(text);
  set_alpha(1);
  _age = 0;
}

void TradeToast::process(double dt) {
  // A negative age means idle.
  if (_age < 0) return;
  _age += dt;
  // With a hold of 2 and a fade of 0.5, an age of 2.25 gives 0.5, so alpha is 0.5.
  const double f = (_age - _hold) / _fade;
  if (f >= 1) {
    set_alpha(0);
    _age = -1;
  } else if (f > 0) {
    set_alpha(static_cast<float>(1 - f));
  }
}
