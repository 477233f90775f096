#pragma once
// PopupMenu: a list of items shown above everything (popup layer) at a stage position;
// arrows move the highlight, accept or a click chooses (id_pressed), cancel or a click
// outside closes it. Items may be disabled or separators, and may show a picture before
// their text.
#include <QImage>
#include <QPointer>

#include "engine/ui/control.h"

class PopupMenu : public Control {
  Q_OBJECT
 public:
  explicit PopupMenu(Node* parent = nullptr);
  /// Adds an item; id -1 = its index.
  void add_item(const std::string& text, int id = -1, bool disabled = false);
  void add_separator();
  void clear();
  int item_count() const { return static_cast<int>(_items.size()); }
  std::string item_text(int i) const;
  int item_id(int i) const;
  void set_item_disabled(int i, bool on);
  /// A picture drawn before item i's text (a null image: none), scaled to the row's text height.
  void set_item_icon(int i, const QImage& icon);
  QImage item_icon(int i) const;
  /// Shows the menu on the stage at a point (moved to stay on the 1280×720 stage).
  void popup(QPointF stage_pos, double min_width = 0);
  void hide_popup();
  bool is_open() const { return is_visible() && is_inside_tree(); }
  int highlighted() const { return _hl; }
  void set_highlighted(int i);
  /// Chooses item i (emits id_pressed and closes).
  void activate(int i);
  QSizeF content_minimum_size() const override;
  bool gui_input(const InputEvent& ev) override;
  void draw(Canvas& c) override;
  std::string theme_class() const override { return "PopupMenu"; }
  /// Height of one row.
  double row_height() const;

 signals:
  void id_pressed(int id);
  void closed();

 private:
  struct Item {
    std::string text;
    int id = 0;
    bool disabled = false;
    bool separator = false;
    QImage icon;
  };
  /// Width of an item's picture as drawn in a row (0 without one), with its gap.
  double _icon_room(const Item& it) const;
  int _row_at(QPointF local) const;
  std::vector<Item> _items;
  int _hl = -1;
};
