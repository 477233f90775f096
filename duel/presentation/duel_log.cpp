/*
 * Turns the label's text into wrapped rows on demand and paints just the ones in view. The rows
 * are a cache shared by rows(), view(), content_minimum_size() and draw(), and each reaches it
 * through _refresh_rows, which compares text, width and font with those of the last layout. A
 * cover shifts the drawing upwards without touching the rows.
 */
#include "duel/presentation/duel_log.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

namespace {
// Narrower than this the width is not settled yet (a first measure before the layout).
constexpr double MIN_WRAP_WIDTH = 16;
// The window's scroll bar runs down the right edge: rows end before it.
constexpr double BAR_ROOM = 8;
}  // namespace

DuelLog::DuelLog(Node* parent) : Label("", parent) {
  set_wrap(true);
  setCacheMode(QGraphicsItem::NoCache);
}

void DuelLog::add_line(const std::string& line) {
  set_text(text().empty() ? line : text() + "\n" + line);
}

const std::vector<QString>& DuelLog::rows() const {
  _refresh_rows();
  return _rows;
}

double DuelLog::row_height() const {
  return QFontMetricsF(font()).lineSpacing();
}

// Appends to _rows without clearing them. A word wider than the row is broken inside, and a
// paragraph that yields no line still takes one empty row, so blank lines keep their height.
void DuelLog::_wrap_into(const QString& para, double width) const {
  QTextLayout layout(para, font());
  QTextOption opt;
  opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(opt);
  layout.beginLayout();
  bool any = false;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    _rows.push_back(para.mid(line.textStart(), line.textLength()));
    any = true;
  }
  layout.endLayout();
  if (!any) _rows.emplace_back();
}

void DuelLog::_refresh_rows() const {
  const double width = size().width();
  const QString font_key = font().key();
  const std::string& all = text();
  // The rows made so far stay when the text only grew by whole lines since.
  const bool grown = width == _laid_width && font_key == _laid_font &&
                     all.compare(0, _laid.size(), _laid) == 0 &&
                     (_laid.empty() || all.size() == _laid.size() || all[_laid.size()] == '\n');
  if (grown && all.size() == _laid.size()) return;
  // A new width or font, or a text that does not continue the old one at a line break, starts
  // over. After "AB", the text "AB\nC" only adds the row for "C", while "ABC" is laid out again.
  if (!grown) {
    _rows.clear();
    _laid.clear();
  }
  _laid_width = width;
  _laid_font = font_key;
  // _laid stays empty here, so the whole text is laid out once the width is usable.
  if (width < MIN_WRAP_WIDTH || all.empty()) return;
  // The extra 1 skips the line break that joins the old text to the new lines.
  const size_t from = _laid.empty() ? 0 : _laid.size() + 1;
  for (const QString& para : QString::fromStdString(all.substr(from)).split('\n'))
    _wrap_into(para, width - BAR_ROOM);
  _laid = all;
}

void DuelLog::set_cover(double stage_y) {
  if (stage_y == _cover) return;
  _cover = stage_y;
  queue_redraw();
}

// Works in the log's own coordinates. With rows 20 high, 10 rows, a window from 100 to 200 and a
// cover at 160, the raise is 40 and rows 7 to 9 are shown, drawn from 100 to 160.
DuelLog::View DuelLog::view() const {
  const int n = static_cast<int>(rows().size());
  const double h = row_height();
  double top = 0, bottom = size().height();
  if (auto* window = dynamic_cast<const Control*>(parent_node())) {
    top = -position().y();
    bottom = top + window->size().height();
  }
  View v;
  if (_cover >= 0) {
    // The rows that would show under the cover move up above it, whole.
    const double edge = from_stage(QPointF(0, _cover)).y();
    const double end = std::min(bottom, n * h);
    if (edge < end) {
      v.raise = end - edge;
      bottom = edge;
    }
  }
  const double raised_top = top + v.raise;
  v.first = std::clamp(static_cast<int>(std::floor(raised_top / h)), 0, n);
  // The small addition stops a rounding error just under a whole number from dropping the newest
  // row.
  v.last = std::clamp(static_cast<int>(std::floor((bottom + v.raise) / h + 1e-6)), v.first, n);
  // Without a raise, a row cut by the window's lower edge counts too, hence the rounding up.
  if (v.raise == 0) v.last = std::clamp(static_cast<int>(std::ceil(bottom / h)), v.first, n);
  return v;
}

QSizeF DuelLog::content_minimum_size() const {
  return QSizeF(1, rows().size() * row_height());
}

void DuelLog::draw(Canvas& c) {
  // Must come before _rows is read below: it refreshes them, which keeps the indices in range.
  const View v = view();
  if (v.first >= v.last) return;
  QPainter& p = c.painter();
  const QFontMetricsF fm(font());
  const double h = fm.lineSpacing();
  p.save();
  p.setFont(font());
  p.setPen(c.tint(color("font_color")));
  for (int i = v.first; i < v.last; ++i)
    p.drawText(QPointF(0, i * h - v.raise + fm.ascent()), _rows[size_t(i)]);
  p.restore();
}
