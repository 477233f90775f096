#pragma once
// ItemList: a vertical list of rows (text, optional icon, disabled) that scrolls inside
// its rectangle. A click or up/down selects (item_selected), a double click or accept
// activates (item_activated). Its scroll position can be set from outside (touch drag).
#include <QImage>

#include "engine/ui/control.h"

class ItemList : public Control {
  Q_OBJECT
 public:
  explicit ItemList(Node* parent = nullptr);
  int add_item(const std::string& text, const QImage& icon = {}, bool selectable = true);
  void clear();
  int item_count() const { return static_cast<int>(_items.size()); }
  std::string item_text(int i) const;
  void set_item_text(int i, const std::string& t);
  void set_item_disabled(int i, bool on);
  /// A colour of its own for row i's text (an invalid colour: the theme's).
  void set_item_color(int i, Color c);
  /// Replaces row i's icon.
  void set_item_icon(int i, const QImage& icon);
  QImage item_icon(int i) const;
  void set_item_meta(int i, Record v);
  Record item_meta(int i) const;
  /// Selects row i (-1 = none) and scrolls it into view; no signal.
  void select(int i);
  int selected() const { return _selected; }
  /// The row at a local point, -1 for none.
  int item_at(QPointF local) const;
  double row_height() const;
  /// Vertical scroll offset in pixels (clamped).
  void set_scroll(double v);
  double scroll() const { return _scroll; }
  double max_scroll() const;
  void ensure_visible(int i);
  QSizeF content_minimum_size() const override;
  bool gui_input(const InputEvent& ev) override;
  void draw(Canvas& c) override;
  std::string theme_class() const override { return "ItemList"; }

 protected:
  void size_changed() override;

 signals:
  void item_selected(int index);
  void item_activated(int index);

 private:
  struct Item {
    std::string text;
    QImage icon;
    bool disabled = false;
    bool selectable = true;
    Record meta;
    Color color = Color(0, 0, 0, -1);
  };
  std::vector<Item> _items;
  int _selected = -1;
  double _scroll = 0;
};
