/*
 * Fills the control's rectangle with one stored colour; set_color() requests the redraw.
 */
#include "engine/ui/color_rect.h"

#include "engine/ui/canvas.h"

ColorRect::ColorRect(Color c, Node* parent) : Control(parent), _color(c) {}

void ColorRect::set_color(Color c) {
  _color = c;
  queue_redraw();
}

void ColorRect::draw(Canvas& c) { c.rect(rect(), _color); }
