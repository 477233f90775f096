/*
 * Sets up what previews share: filling their box and passing mouse events.
 */
#include "customize/cosmetic_preview.h"

CosmeticPreview::CosmeticPreview(Node* parent) : Control(parent) {
  set_mouse_filter(MouseFilter::Pass);
}

void CosmeticPreview::entered() {
  Control::entered();
  set_anchors_preset(Preset::FullRect);
}
