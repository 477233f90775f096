/*
 * Keeps a list of items and the index of the selected one, and mirrors that item's text and
 * picture on the button. A press refills the popup from the list and opens it under the button.
 * The popup answers with an id, which is matched against the list to find the index to select and
 * signal.
 */
#include "engine/ui/option_button.h"

#include <QFontMetricsF>
#include <cmath>

#include "engine/ui/canvas.h"

OptionButton::OptionButton(Node* parent) : Button("", parent) {
  set_text_alignment(Qt::AlignLeft | Qt::AlignVCenter);
  connect(this, &BaseButton::pressed, this, [this] { _open(); });
}

OptionButton::~OptionButton() {
  // The popup lives on the popup layer, outside this subtree.
  if (_popup) delete _popup.data();
}

void OptionButton::add_item(const std::string& text, int id, const QImage& icon) {
  // A negative id becomes the item's index: the size is read before the push, so the third item
  // gets 2.
  _items.push_back({text, id < 0 ? static_cast<int>(_items.size()) : id, icon});
  if (_selected < 0) select(0);
  update_minimum_size();
}

void OptionButton::clear() {
  _items.clear();
  select(-1);
}

void OptionButton::select(int i) {
  _selected = (i >= 0 && i < item_count()) ? i : -1;
  set_text(_selected >= 0 ? _items[_selected].text : "");
  set_icon(_selected >= 0 ? _items[_selected].icon : QImage());
}

int OptionButton::selected_id() const { return _selected >= 0 ? _items[_selected].id : -1; }

std::string OptionButton::item_text(int i) const { return i >= 0 && i < item_count() ? _items[i].text : ""; }

QImage OptionButton::item_icon(int i) const { return i >= 0 && i < item_count() ? _items[i].icon : QImage(); }

PopupMenu* OptionButton::popup_menu() {
  if (!_popup) {
    _popup = new PopupMenu();
    connect(_popup.data(), &PopupMenu::id_pressed, this, [this](int id) {
      for (int i = 0; i < item_count(); ++i) {
        if (_items[i].id == id) {
          select(i);
          emit item_selected(i);
        }
      }
      grab_focus();
    });
  }
  return _popup;
}

void OptionButton::_open() {
  PopupMenu* p = popup_menu();
  p->clear();
  for (const Item& it : _items) {
    p->add_item(it.text, it.id);
    p->set_item_icon(p->item_count() - 1, it.icon);
  }
  // popup() measures the rows to size the menu, so the font size has to be set before it.
  p->set_font_size_override(font_size());
  p->popup(to_stage(QPointF(0, size().height())), size().width());
  // popup() puts the highlight on the first enabled row, so this must follow it. Rows were added
  // in item order, so the index fits both lists.
  if (_selected >= 0) p->set_highlighted(_selected);
}

// The width fits the widest item rather than the selected one, so a new choice does not change it.
// A 32 by 64 picture at text height 16 counts as 8 wide, plus the gap.
QSizeF OptionButton::content_minimum_size() const {
  const QFontMetricsF fm(font());
  double w = 0;
  const double text_h = std::ceil(fm.height());
  for (const Item& it : _items) {
    double iw = 0;
    if (!it.icon.isNull()) {
      const double ih = std::min(text_h, static_cast<double>(it.icon.height()));
      iw = it.icon.width() * ih / std::max(1, it.icon.height()) + constant("icon_separation", 6);
    }
    w = std::max(w, fm.horizontalAdvance(QString::fromStdString(it.text)) + iw);
  }
  const StyleBox s = style("normal");
  return QSizeF(std::ceil(w) + 24 + s.margin_left + s.margin_right,
                std::ceil(fm.height()) + s.margin_top + s.margin_bottom);
}

void OptionButton::draw_content(Canvas& c, const QRectF& content) {
  Button::draw_content(c, content.adjusted(0, 0, -20, 0));
  const double cx = content.right() - 8, cy = content.center().y();
  c.polygon({QPointF(cx - 6, cy - 3), QPointF(cx + 6, cy - 3), QPointF(cx, cy + 4)}, state_font_color());
}
