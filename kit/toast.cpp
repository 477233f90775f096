/*
 * Shows a text at full alpha, holds it, then fades it to nothing, timed by an age that process()
 * advances. An age of −1 means idle: show_for() sets it to 0 to start, and process() puts it back
 * to −1 when the fade ends. Both looks share this path because each change of alpha after
 * construction goes through shown(), which picks either the box or the label itself.
 */
#include "kit/toast.h"

#include "engine/ui/panel_container.h"
#include "engine/ui/stage.h"
#include "engine/ui/theme.h"
#include "kit/ui_style.h"

// A Boxed toast starts without a parent because it is added to its own box below; a Line goes
// straight under `parent`. _top turns a distance from the bottom into a stage y: on a stage 720
// high, 100 gives 620.
Toast::Toast(double top_from_bottom, double bottom_from_bottom, int z, Node* parent, Look look)
    : Label("", look == Look::Line ? parent : nullptr), _top(Stage::HEIGHT - top_from_bottom) {
  set_font_override(UI::title_font());
  set_font_size_override(22);
  set_color_override("font_color", UI::GOLD_LIGHT);
  set_mouse_filter(MouseFilter::Ignore);
  set_process(true);
  if (look == Look::Boxed) {
    _box = new PanelContainer(parent);
    _box->set_style_override("panel", UI::box(UI::PANEL_BG, UI::GOLD_DIM, 2, 8, 12));
    _box->set_mouse_filter(MouseFilter::Ignore);
    _box->set_z(z);
    _box->add_child(this);
    set_outline(4, Color::black());
    _box->set_alpha(0);
    return;
  }
  set_outline(6, Color::black());
  set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  set_rect(QRectF(0, _top, Stage::WIDTH, top_from_bottom - bottom_from_bottom));
  set_alpha(0);
  set_z(z);
}

Control* Toast::shown() const {
  return _box ? static_cast<Control*>(_box) : const_cast<Toast*>(this);
}

void Toast::_fit_box() {
  // The text has just changed, so pending layout is settled before measuring; otherwise the box
  // could take the size of the previous text.
  Control::flush_layout();
  const QSizeF size = _box->minimum_size();
  _box->set_rect(QRectF((Stage::WIDTH - size.width()) / 2, _top, size.width(), size.height()));
}

void Toast::set_plain_font() {
  set_font_override(Theme::get().default_font());
}

void Toast::show_for(const std::string& text, double hold, double fade) {
  set_text(text);
  // Must follow set_text(), since the box takes its size from the new text.
  if (_box) _fit_box();
  shown()->set_alpha(1);
  _hold = hold;
  // process() divides by _fade, so a zero or negative fade becomes a millisecond, which looks like
  // an instant cut.
  _fade = fade > 0 ? fade : 0.001;
  _age = 0;
}

void Toast::process(double dt) {
  if (_age < 0) return;
  _age += dt;
  // f is the part of the fade already done, negative during the hold. With hold 2 and fade 0.5, an
  // age of 1.9 leaves the toast opaque, 2.25 gives f = 0.5 and alpha 0.5, and 2.5 gives f = 1,
  // which hides it and stops the timer.
  const double f = (_age - _hold) / _fade;
  if (f >= 1) {
    shown()->set_alpha(0);
    _age = -1;
  } else if (f > 0) {
    shown()->set_alpha(static_cast<float>(1 - f));
  }
}
