#include "duel/presentation/label_fit.h"

#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <cmath>

#include "core/access.h"
#include "engine/ui/label.h"

namespace {

double widest(const QFont& font, const std::string& text) {
  const QFontMetricsF fm(font);
  double w = 0;
  for (const QString& line : QString::fromStdString(text).split('\n'))
    w = std::max(w, fm.horizontalAdvance(line));
  return w;
}

}  // namespace

double LabelFit::text_width(const Label& label) { return widest(label.font(), label.text()); }

double LabelFit::box_width(const Label& label) {
  const Node* parent = label.parent_node();
  const auto* pc = dynamic_cast<const Control*>(parent);
  const double pw = pc ? pc->size().width() : 0;
  return (label.anchor(Control::RIGHT) - label.anchor(Control::LEFT)) * pw +
         label.offset(Control::RIGHT) - label.offset(Control::LEFT);
}

int LabelFit::scaled(const Label& label, int px) {
  return std::max(1, static_cast<int>(std::lround(px * Access::factor_for(&label))));
}

int LabelFit::shrink(Label& label, int top_px, int min_px, double width) {
  const int top = std::max(1, top_px);
  const int floor = std::clamp(min_px, 1, top);
  QFont f = label.font();
  int px = top;
  for (; px > floor; --px) {
    f.setPixelSize(px);
    if (widest(f, label.text()) <= width) break;
  }
  if (!label.has_font_size_override() || label.font_size() != px) label.set_font_size_override(px);
  // A larger text stretched the rectangle; the smaller one takes the rectangle it was given.
  label.apply_anchors();
  return px;
}
