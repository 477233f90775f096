/*
 * Holds a drawing id and a clock and hands both to Emojis::draw. Changes that need a new picture
 * go through _redraw(), which queues the drawing and counts the request.
 */
#include "fx/sticker.h"

#include <QRandomGenerator>

#include "engine/ui/canvas.h"
#include "fx/emojis.h"

Sticker::Sticker(const std::string& id, Node* parent) : Control(parent), _id(id) {
  set_mouse_filter(MouseFilter::Ignore);
  _t = QRandomGenerator::global()->bounded(3.0);
  set_process(true);
}

Sticker::~Sticker() = default;

void Sticker::set_id(const std::string& id) {
  if (id == _id) return;
  _id = id;
  _redraw();
}

void Sticker::set_animated(bool on) {
  if (on == _animated) return;
  _animated = on;
  _redraw();
}

void Sticker::set_time(double t) {
  _t = t;
  _redraw();
}

void Sticker::process(double dt) {
  if (!_animated) return;
  _t += dt;
  _redraw();
}

void Sticker::draw(Canvas& c) {
  Emojis::draw(c, _id, rect(), _t);
}

float Sticker::overdraw() const {
  return static_cast<float>(OVERDRAW * Emojis::unit(rect()));
}

// Counts the resize without queuing a drawing here, so redraw_requests() also rises when only the
// size changes.
void Sticker::size_changed() {
  ++_redraws;
}

void Sticker::_redraw() {
  queue_redraw();
  ++_redraws;
}
