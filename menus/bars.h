#pragma once
// Bars: a labelled horizontal bar chart drawn in one control. Each row is a label, a track
// whose fill is the row's value against a full-bar value, and the value as text; rows are
// 26 px apart and the width comes from the container. The statistics screen draws the level
// curve and the attributes of a deck with it, and the draft screen its picks.
#include <string>
#include <vector>

#include "engine/ui/color.h"
#include "engine/ui/control.h"

class Bars : public Control {
  Q_OBJECT
 public:
  struct Row {
    std::string label;
    int value = 0;
    Color color;
  };
  static constexpr double ROW_H = 26, LABEL_W = 120, TRACK_X = 125, TRACK_H = 16;
  /// The part of the width that is not track: label, gaps and the value box.
  static constexpr double RESERVED_W = 175;
  static constexpr Color TRACK = Color(0.08f, 0.06f, 0.16f, 0.95f);

  /// A chart of rows whose full bar is maxv (at least 1).
  Bars(std::vector<Row> rows, int maxv, Node* parent = nullptr);
  const std::vector<Row>& rows() const { return _rows; }
  int maxv() const { return _maxv; }
  /// The track width at the current width.
  double track_width() const;
  /// The fill rectangle of row i at the current width.
  QRectF fill_rect(int i) const;
  void draw(Canvas& c) override;

 private:
  std::vector<Row> _rows;
  int _maxv = 1;
};
