/*
 * Redraws a theme landscape from a clock that process advances while Juice::on() holds; changing
 * the item keeps the clock running on, and set_time can place it anywhere.
 */
#include "customize/theme_preview.h"

#include "kit/juice.h"
#include "render/mat_art.h"

ThemePreview::ThemePreview(Node* parent) : CosmeticPreview(parent) {
  _item = "classic";
  set_process(true);
}

void ThemePreview::set_item(const std::string& id) {
  _item = id;
  queue_redraw();
}

void ThemePreview::set_time(double t) {
  _t = t;
  queue_redraw();
}

void ThemePreview::process(double dt) {
  if (!Juice::on()) return;
  _t += dt;
  queue_redraw();
}

void ThemePreview::draw(Canvas& c) {
  MatArt::draw_theme_preview(c, _item, rect(), _t);
}
