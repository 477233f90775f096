#pragma once
// DuelLog: the duel's log, every line of the duel in one word-wrapped text that a scrolling
// box shows. It is a label (the text size and touch adaptation treat it as one) that keeps
// the wrapped rows of its lines, lays out only the lines added since, and draws only the
// rows inside its parent's window. It keeps no picture of itself: a long duel's log is many
// times taller than the screen, and a cached picture of an item that tall is only partly
// kept and refilled wrongly as it scrolls (newest lines missing or cut to their last row).
#include <QString>
#include <utility>
#include <string>
#include <vector>

#include "engine/ui/label.h"

class DuelLog : public Label {
  Q_OBJECT
 public:
  explicit DuelLog(Node* parent = nullptr);
  /// Appends one line (a text with line breaks adds several); the text holds the lines
  /// joined by line breaks.
  void add_line(const std::string& line);
  /// The wrapped rows at the current width and font, oldest first.
  const std::vector<QString>& rows() const;
  /// Height of one row.
  double row_height() const;
  /// A box over the window's lower part from this stage height down (negative = none):
  /// the rows then end whole above it, the newest just above its edge.
  void set_cover(double stage_y);
  /// Rows [first, last) that show in the parent's window (at least partly at its top, whole
  /// above a cover), and how far they are drawn raised to end above the cover.
  struct View {
    int first = 0, last = 0;
    double raise = 0;
  };
  View view() const;
  QSizeF content_minimum_size() const override;
  void draw(Canvas& c) override;

 private:
  void _refresh_rows() const;
  void _wrap_into(const QString& para, double width) const;
  // The rows, and the text, width and font they were made from.
  mutable std::vector<QString> _rows;
  mutable std::string _laid;
  mutable double _laid_width = -1;
  mutable QString _laid_font;
  double _cover = -1;
};
