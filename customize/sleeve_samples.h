#pragma once
// SleeveSamples: the sleeve preview, three card backs (CardBack) of the selected sleeve in the
// centred sample row, each with its own live overlay when the sleeve is animated.
#include <vector>

#include "customize/cosmetic_preview.h"

class CardBack;

class SleeveSamples : public CosmeticPreview {
  Q_OBJECT
 public:
  explicit SleeveSamples(Node* parent = nullptr);
  void set_item(const std::string& id) override;
  const std::vector<CardBack*>& backs() const { return _backs; }

 protected:
  void size_changed() override;

 private:
  std::vector<CardBack*> _backs;
};
