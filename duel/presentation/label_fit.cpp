/*
 * Fits text to a width by measuring candidate pixel sizes on a copy of the label's font, so the
 * label itself stays untouched during the search. Both set_text and shrink take their size from
 * the same search and write it only once it is settled. The width is supplied by the caller, who
 * can take it from box_width, and the size limits can first go through scaled.
 */
#include "duel/presentation/label_fit.h"

#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <cmath>

#include "kit/access.h"
#include "engine/ui/label.h"

namespace {

double widest(const QFont& font, const std::string& text) {
  const QFontMetricsF fm(font);
  double w = 0;
  for (const QString& line : QString::fromStdString(text).split('\n'))
    w = std::max(w, fm.horizontalAdvance(line));
  return w;
}

int fitting_size(const Label& label, const std::string& text, int top_px, int min_px,
                 double width) {
  // Top is raised to 1 before it bounds the clamp below, which needs its upper limit to be no less
  // than 1. A min_px above top_px becomes top, so nothing is measured and top is returned.
  const int top = std::max(1, top_px);
  const int floor = std::clamp(min_px, 1, top);
  QFont f = label.font();
  int px = top;
  // The floor is returned without being measured: with top 20 and floor 12, sizes 20 to 13 are
  // tried, and 12 is the answer if none fits.
  for (; px > floor; --px) {
    f.setPixelSize(px);
    if (widest(f, text) <= width) break;
  }
  return px;
}

void set_size(Label& label, int px) {
  // A label that already shows px without an override still gets one, which fixes the size
  // explicitly.
  if (!label.has_font_size_override() || label.font_size() != px) label.set_font_size_override(px);
}

}  // namespace

double LabelFit::text_width(const Label& label) { return widest(label.font(), label.text()); }

double LabelFit::box_width(const Label& label) {
  const auto* parent = dynamic_cast<const Control*>(label.parent_node());
  // A parent that is not a Control counts as width 0, leaving only the offsets. With anchors 0 and
  // 1, offsets 10 and -10 and a parent 400 wide, the result is 400 - 10 - 10 = 380.
  const double pw = parent ? parent->size().width() : 0;
  return (label.anchor(Control::RIGHT) - label.anchor(Control::LEFT)) * pw +
         label.offset(Control::RIGHT) - label.offset(Control::LEFT);
}

int LabelFit::scaled(const Label& label, int px) {
  return std::max(1, static_cast<int>(std::lround(px * Access::factor_for(&label))));
}

int LabelFit::set_text(Label& label, const std::string& text, int top_px, int min_px,
                       double width) {
  const int px = fitting_size(label, text, top_px, min_px, width);
  // Neither the old text at the new size nor the new text at the old size is ever measured.
  if (label.text() != text) label.set_text("");
  set_size(label, px);
  label.set_text(text);
  return px;
}

int LabelFit::shrink(Label& label, int top_px, int min_px, double width) {
  const int px = fitting_size(label, label.text(), top_px, min_px, width);
  set_size(label, px);
  // A larger text stretched the rectangle; the smaller one takes the rectangle it was given.
  label.apply_anchors();
  return px;
}
