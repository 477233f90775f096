#pragma once
// AuraPreview: the aura preview, a card back in the "classic" sleeve (150 × 218, centred) on
// a dark panel with the aura layer (AuraLayer) drawing the selected aura around it.
#include "customize/cosmetic_preview.h"

class AuraLayer;
class CardBack;

class AuraPreview : public CosmeticPreview {
  Q_OBJECT
 public:
  static constexpr double CARD_W = 150, CARD_H = 218;
  explicit AuraPreview(Node* parent = nullptr);
  void set_item(const std::string& id) override;
  AuraLayer* layer() const { return _layer; }
  CardBack* back() const { return _back; }
  void draw(Canvas& c) override;

 protected:
  void size_changed() override;

 private:
  QRectF _card_rect() const;
  CardBack* _back = nullptr;
  AuraLayer* _layer = nullptr;
};
