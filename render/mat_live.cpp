#include "render/mat_live.h"

#include "kit/gfx.h"
#include "catalog/cosmetics.h"
#include "render/mat_art.h"

MatLive::MatLive(Node* parent) : ShaderRect("", parent) {
  set_mouse_filter(MouseFilter::Ignore);
  set_visible(false);
  set_process(true);
}

bool MatLive::live_running() const {
  return !_shown.empty() && is_visible() && can_run() && error().empty();
}

void MatLive::set_mat(const std::string& id) {
  // An id the catalogue lacks reads as the free mat, which is still.
  const std::string known = Cosmetics::exists("mat", id) ? id : "classic";
  const bool live = MatArt::is_live(known) && Gfx::shine_ok() && can_run();
  if (!live) {
    _shown.clear();
    _set_shown(false);
    return;
  }
  if (known != _shown || !_has_material) {
    _material = LiveShaders::live_mat_material(MatArt::live_mode(known));
    LiveShaders::apply(*this, _material);
    _has_material = true;
    _shown = known;
    _push_size();
  }
  _set_shown(true);
}

void MatLive::_set_shown(bool on) {
  set_visible(on);
  const bool running = live_running();
  if (running != _was_running) {
    _was_running = running;
    emit running_changed(running);
  }
}

void MatLive::process(double dt) {
  ShaderRect::process(dt);
  // A program that does not compile is known only after its first frame: then the layer
  // hides itself and the owner draws the fallback.
  if (is_visible() && !error().empty()) {
    _shown.clear();
    _set_shown(false);
  }
}

void MatLive::size_changed() {
  ShaderRect::size_changed();
  _push_size();
}

void MatLive::_push_size() {
  if (!_has_material) return;
  _sz = size();
  set_uniform("u_sz_w", static_cast<float>(_sz.width()));
  set_uniform("u_sz_h", static_cast<float>(_sz.height()));
}
