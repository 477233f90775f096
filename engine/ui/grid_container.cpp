/*
 * Places the visible children row by row into columns and rows sized by their largest minimum.
 * Measuring and placing repeat the same index arithmetic, child i going to column i % _columns and
 * row i / _columns, so a change to one must be made in the other. Hidden children take no cell;
 * those after them move up.
 */
#include "engine/ui/grid_container.h"

#include <algorithm>

// At least one column is kept here and in set_columns, since the index arithmetic divides by
// _columns.
GridContainer::GridContainer(int columns, Node* parent) : Container(parent), _columns(std::max(1, columns)) {}

void GridContainer::set_columns(int n) {
  _columns = std::max(1, n);
  queue_layout();
  update_minimum_size();
}

QSizeF GridContainer::content_minimum_size() const {
  const auto kids = visible_controls();
  if (kids.empty()) return {};
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. With fewer children than columns
  // only the used columns count, so empty ones add neither width nor gaps.
  const int rows = (static_cast<int>(kids.size()) + _columns - 1) / _columns;
  const int cols = std::min(_columns, static_cast<int>(kids.size()));
  std::vector<double> cw(cols, 0), rh(rows, 0);
  for (size_t i = 0; i < kids.size(); ++i) {
    const QSizeF m = kids[i]->minimum_size();
    cw[i % _columns] = std::max(cw[i % _columns], m.width());
    rh[i / _columns] = std::max(rh[i / _columns], m.height());
  }
  double w = constant("h_separation", 4) * (cols - 1), h = constant("v_separation", 4) * (rows - 1);
  for (double v : cw) w += v;
  for (double v : rh) h += v;
  return QSizeF(w, h);
}

void GridContainer::sort_children() {
  const auto kids = visible_controls();
  if (kids.empty()) return;
  const int rows = (static_cast<int>(kids.size()) + _columns - 1) / _columns;
  const int cols = std::min(_columns, static_cast<int>(kids.size()));
  const int hs = constant("h_separation", 4), vs = constant("v_separation", 4);
  std::vector<double> cw(cols, 0), rh(rows, 0);
  std::vector<bool> cexp(cols, false), rexp(rows, false);
  for (size_t i = 0; i < kids.size(); ++i) {
    const QSizeF m = kids[i]->minimum_size();
    const int c = static_cast<int>(i) % _columns, r = static_cast<int>(i) / _columns;
    cw[c] = std::max(cw[c], m.width());
    rh[r] = std::max(rh[r], m.height());
    if (kids[i]->h_size_flags() & SIZE_EXPAND) cexp[c] = true;
    if (kids[i]->v_size_flags() & SIZE_EXPAND) rexp[r] = true;
  }
  // Widens the expanding lines to fill total, which excludes the gaps. With no expanding line, or
  // no space to spare, all lines keep their minimum, even if the grid then overflows its size.
  auto share = [](std::vector<double>& len, const std::vector<bool>& exp, double total) {
    double used = 0;
    int n = 0;
    for (size_t i = 0; i < len.size(); ++i) {
      used += len[i];
      if (exp[i]) ++n;
    }
    if (n == 0 || total <= used) return;
    // Expanding lines become equal where they can; none shrinks below its need.
    double avail = total;
    std::vector<bool> fixed(len.size());
    for (size_t i = 0; i < len.size(); ++i) if (!exp[i]) { fixed[i] = true; avail -= len[i]; }
    // Lines needing more than the equal share keep their need and leave the sharing, which lowers
    // the share for the rest, so it is worked out again. For expanding needs 100, 20, 30 and total
    // 210 the share is 70; 100 is fixed, 110 remains, and the other two get 55 each. Each repeat
    // fixes at least one line, so the loop ends.
    for (bool again = true; again;) {
      again = false;
      int m = 0;
      for (size_t i = 0; i < len.size(); ++i) if (!fixed[i]) ++m;
      if (m == 0) break;
      const double each = avail / m;
      for (size_t i = 0; i < len.size(); ++i) {
        if (!fixed[i] && len[i] > each) { fixed[i] = true; avail -= len[i]; again = true; }
      }
      if (!again) for (size_t i = 0; i < len.size(); ++i) if (!fixed[i]) len[i] = each;
    }
  };
  share(cw, cexp, size().width() - hs * (cols - 1));
  share(rh, rexp, size().height() - vs * (rows - 1));
  double y = 0;
  for (int r = 0; r < rows; ++r) {
    double x = 0;
    for (int c = 0; c < cols; ++c) {
      const size_t i = static_cast<size_t>(r * _columns + c);
      // The last row may be short, leaving cells without a child. cols is below _columns only when
      // there is a single row, so the index holds there too.
      if (i < kids.size()) fit_child(kids[i], QRectF(x, y, cw[c], rh[r]));
      x += cw[c] + hs;
    }
    y += rh[r] + vs;
  }
}
