#pragma once
// DeckBuilderList: one of the deck builder's three card lists. Rows are card rows (icon,
// text, colour, tooltip and the card id) or category headers (tinted band, not selectable).
// The selected row sits in a bright gold box while the list has the focus and in a dim one
// otherwise. A click or up/down selects a card row (row_selected), a double click or accept
// activates it (row_activated), a right click — a long press on touch — asks to remove one
// copy (row_removed). The list takes its right clicks: they are not the back command here.
#include <QImage>
#include <string>
#include <vector>

#include "engine/ui/color.h"
#include "engine/ui/control.h"

class DeckBuilderList : public Control {
  Q_OBJECT
 public:
  static constexpr double ROW_H = 50;

  struct Row {
    std::string id;  ///< "" for a header row
    std::string text;
    QImage icon;
    Color color;
    std::string tooltip;
  };

  explicit DeckBuilderList(Node* parent = nullptr);

  /// Adds a card row; its index.
  int add_card_row(const std::string& id, const std::string& text, const QImage& icon, Color color,
                   const std::string& tooltip = "");
  /// Adds a header row in a category colour; its index.
  int add_header(const std::string& text, Color color);
  /// Removes every row and the selection.
  void clear();
  int row_count() const { return static_cast<int>(_rows.size()); }
  const Row& row(int i) const { return _rows.at(i); }
  bool is_header(int i) const { return i >= 0 && i < row_count() && _rows[i].id.empty(); }
  /// The row of a card id, -1 when absent.
  int row_of(const std::string& id) const;
  /// Changes a row's text, colour and tooltip.
  void set_row_text(int i, const std::string& text, Color color, const std::string& tooltip);
  /// Sets the icon of every row showing a card; the number of rows changed.
  int set_icon(const std::string& id, const QImage& icon);
  /// Selects a card row (a header or -1 clears the selection) and scrolls to it; no signal.
  void select(int i);
  int selected() const { return _selected; }
  /// The selected card id, or "".
  std::string selected_id() const;
  /// The card row nearest to row r (the one below at equal distance), -1 when none.
  int nearest_card_row(int r) const;
  /// The row at a local point, -1 for none.
  int row_at(QPointF local) const;
  void set_scroll(double v);
  double scroll() const { return _scroll; }

  bool gui_input(const InputEvent& ev) override;
  void draw(Canvas& c) override;
  QSizeF content_minimum_size() const override { return QSizeF(120, ROW_H + 8); }

 signals:
  void row_selected(int index);
  void row_activated(int index);
  void row_removed(int index);

 protected:
  void size_changed() override;

 private:
  void _ensure_visible(int i);
  bool _move(int dir);
  double _view_h() const { return size().height() - 8; }

  std::vector<Row> _rows;
  int _selected = -1;
  double _scroll = 0;
};
