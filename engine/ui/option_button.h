#pragma once
// OptionButton: a button that shows the selected one of its items and opens a popup menu
// of them when clicked; item_selected reports a new choice. An item may carry a picture,
// shown before its text in the list and on the button while it is selected.
#include "engine/ui/button.h"
#include "engine/ui/popup_menu.h"

class OptionButton : public Button {
  Q_OBJECT
 public:
  explicit OptionButton(Node* parent = nullptr);
  ~OptionButton() override;
  void add_item(const std::string& text, int id = -1, const QImage& icon = QImage());
  void clear();
  int item_count() const { return static_cast<int>(_items.size()); }
  /// Selects item i (-1 = none) without emitting item_selected.
  void select(int i);
  int selected() const { return _selected; }
  int selected_id() const;
  std::string item_text(int i) const;
  QImage item_icon(int i) const;
  /// The popup (created on first use, lives on the popup layer while open).
  PopupMenu* popup_menu();
  QSizeF content_minimum_size() const override;
  std::string theme_class() const override { return "OptionButton"; }

 signals:
  void item_selected(int index);

 protected:
  void draw_content(Canvas& c, const QRectF& content) override;

 private:
  void _open();
  struct Item {
    std::string text;
    int id = 0;
    QImage icon;
  };
  std::vector<Item> _items;
  int _selected = -1;
  QPointer<PopupMenu> _popup;
};
