#pragma once
// MatPreview: the still mat preview, the mat drawn over the whole preview (MatArt::draw_mat)
// with an outline in its line colour, and a board sketch on it: two rows of five zones, each a
// ninth of the width wide and 1.45 times that high, centred, the upper row at 18 % and the
// lower at 56 % of the height, and a line across the middle.
#include "customize/cosmetic_preview.h"

class MatPreview : public CosmeticPreview {
  Q_OBJECT
 public:
  explicit MatPreview(Node* parent = nullptr);
  void set_item(const std::string& id) override;
  /// The zone rectangles of the sketch (ten, upper row first).
  std::vector<QRectF> zones() const;
  void draw(Canvas& c) override;

 protected:
  /// Whether a live layer runs over the mat now (the still preview has none).
  virtual bool pattern_live() const { return false; }
};
