/*
 * Keeps a still sleeve drawing and a shader overlay in step. set_sleeve_id() decides whether the
 * overlay is wanted, draw() records whether it was running, and process() asks for a new drawing
 * once that record no longer holds.
 */
#include "render/card_back.h"

#include "kit/gfx.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shader_rect.h"
#include "render/live_shaders.h"
#include "render/sleeve_art.h"

CardBack::CardBack(Node* parent) : Control(parent) {
  set_mouse_filter(MouseFilter::Ignore);
}

void CardBack::set_sleeve_id(const std::string& id) {
  _sleeve = id;
  _refresh_overlay();
  queue_redraw();
}

bool CardBack::live_running() const {
  return _overlay && _overlay->isVisible() && _overlay->can_run() && _overlay->error().empty();
}

QRectF CardBack::back_rect() const {
  return SleeveArt::fit_rect(rect());
}

void CardBack::draw(Canvas& c) {
  // Read once for both the cache key and the drawing, so a picture is not stored under the wrong
  // suffix.
  _drawn_live = live_running();
  const QRectF r = rect();
  _still.draw(c, r, _sleeve + (_drawn_live ? "|L" : "|S"),
              [&](Canvas& k) { SleeveArt::draw(k, r, _sleeve, _drawn_live); });
}

void CardBack::process(double) {
  // A program that fails to compile is only known after its first frame: then the still
  // drawing shows the fallback pattern again.
  if (_drawn_live != live_running()) queue_redraw();
}

void CardBack::size_changed() {
  _fit_overlay();
}

void CardBack::_refresh_overlay() {
  if (SleeveArt::is_live(_sleeve) && Gfx::shine_ok()) {
    if (!_overlay || _material_id != _sleeve) {
      _material = LiveShaders::live_sleeve_material(SleeveArt::live_mode(_sleeve));
      if (_overlay)
        LiveShaders::apply(*_overlay, _material);
      else
        _overlay = LiveShaders::make_overlay(_material, this);
      _material_id = _sleeve;
    }
    _overlay->set_visible(true);
    _fit_overlay();
    set_process(true);
  } else {
    if (_overlay) _overlay->set_visible(false);
    // Forgetting the id makes the next animated sleeve build its material again, even if it is the
    // same one.
    _material_id.clear();
    // process() only watches the overlay's state, so a still sleeve needs no frame calls.
    set_process(false);
  }
}

void CardBack::_fit_overlay() {
  if (_overlay) _overlay->set_rect(back_rect());
}
