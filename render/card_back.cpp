#include "render/card_back.h"

#include "engine/ui/canvas.h"
#include "engine/ui/shader_rect.h"
#include "render/sleeve_art.h"

CardBack::CardBack(Node* parent) : Control(parent) { set_mouse_filter(MouseFilter::Ignore); }
void CardBack::set_sleeve_id(const std::string& id) {
  _sleeve = id;
  queue_redraw();
}
bool CardBack::live_running() const { return false; }
QRectF CardBack::back_rect() const { return SleeveArt::fit_rect(rect()); }
void CardBack::draw(Canvas& c) { SleeveArt::draw(c, rect(), _sleeve, false); }
void CardBack::process(double) {}
void CardBack::size_changed() {}
void CardBack::_refresh_overlay() {}
void CardBack::_fit_overlay() {}
