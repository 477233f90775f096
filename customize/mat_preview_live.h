#pragma once
// MatPreviewLive: the mat preview with the live mat layer (MatLive) over its whole area. While
// the layer runs the still mat leaves its pattern out; when it cannot (raster, shine off, a
// failed program) the layer stays hidden and the mat shows its fallback.
#include "customize/mat_preview.h"

class MatLive;

class MatPreviewLive : public MatPreview {
  Q_OBJECT
 public:
  explicit MatPreviewLive(Node* parent = nullptr);
  /// Shows the mat (set_id of the preview table) and hands it to the live layer.
  void set_id(const std::string& id) { set_item(id); }
  void set_item(const std::string& id) override;
  MatLive* live() const { return _live; }

 protected:
  bool pattern_live() const override;
  void entered() override;

 private:
  MatLive* _live = nullptr;
};
