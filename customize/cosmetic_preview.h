#pragma once
// CosmeticPreview: the common face of the customisation screen's previews. Each fills the
// preview box (anchored to its whole rectangle) and shows the item it is handed; the screen
// makes one per kind when it shows that kind and discards it with the kind.
#include <string>

#include "engine/ui/control.h"

class CosmeticPreview : public Control {
  Q_OBJECT
 public:
  explicit CosmeticPreview(Node* parent = nullptr);
  /// Shows the item with this id of the preview's kind.
  virtual void set_item(const std::string& id) = 0;
  /// The item shown ("" before the first one).
  const std::string& item() const { return _item; }

 protected:
  void entered() override;
  std::string _item;
};
