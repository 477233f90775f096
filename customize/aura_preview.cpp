/*
 * Shows a card back with the chosen aura around it; both take their place from _card_rect(), so
 * they stay aligned.
 */
#include "customize/aura_preview.h"

#include "engine/ui/canvas.h"
#include "render/aura_layer.h"
#include "render/card_back.h"
#include "kit/ui_style.h"

AuraPreview::AuraPreview(Node* parent) : CosmeticPreview(parent) {
  _back = new CardBack(this);
  _back->set_sleeve_id("classic");
  _layer = new AuraLayer(this);
  // Passed as a function, because the card's place depends on a panel size not yet settled in the
  // constructor.
  _layer->set_rects([this] { return std::vector<QRectF>{_card_rect()}; });
}

void AuraPreview::set_item(const std::string& id) {
  _item = id;
  _layer->set_kind(id);
}

QRectF AuraPreview::_card_rect() const {
  const QPointF c = rect().center();
  return QRectF(c.x() - CARD_W / 2, c.y() - CARD_H / 2, CARD_W, CARD_H);
}

void AuraPreview::size_changed() {
  _back->set_rect(_card_rect());
}

void AuraPreview::draw(Canvas& c) {
  c.rect(rect(), Color(0.05f, 0.05f, 0.12f));
  c.rect_outline(rect(), UI::GOLD_DIM, 2);
}
