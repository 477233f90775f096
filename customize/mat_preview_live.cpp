#include "customize/mat_preview_live.h"

#include "render/mat_live.h"

MatPreviewLive::MatPreviewLive(Node* parent) : MatPreview(parent) {
  _live = new MatLive(this);
  _live->set_anchors_preset(Preset::FullRect);
  connect(_live, &MatLive::running_changed, this, [this](bool) { queue_redraw(); });
}

void MatPreviewLive::entered() {
  MatPreview::entered();
  // The layer can tell whether it runs only once it is on a stage.
  _live->set_mat(_item);
  queue_redraw();
}

void MatPreviewLive::set_item(const std::string& id) {
  MatPreview::set_item(id);
  _live->set_mat(id);
}

bool MatPreviewLive::pattern_live() const {
  return _live->live_running();
}
