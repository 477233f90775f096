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

void OptionButton::add_item(const std::string& text, int id) {
  _items.emplace_back(text, id < 0 ? static_cast<int>(_items.size()) : id);
  if (_selected < 0) select(0);
  update_minimum_size();
}

void OptionButton::clear() {
  _items.clear();
  select(-1);
}

void OptionButton::select(int i) {
  _selected = (i >= 0 && i < item_count()) ? i : -1;
  set_text(_selected >= 0 ? _items[_selected].first : "");
}

int OptionButton::selected_id() const { return _selected >= 0 ? _items[_selected].second : -1; }

std::string OptionButton::item_text(int i) const { return i >= 0 && i < item_count() ? _items[i].first : ""; }

PopupMenu* OptionButton::popup_menu() {
  if (!_popup) {
    _popup = new PopupMenu();
    connect(_popup.data(), &PopupMenu::id_pressed, this, [this](int id) {
      for (int i = 0; i < item_count(); ++i) {
        if (_items[i].second == id) {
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
  for (const auto& [text, id] : _items) p->add_item(text, id);
  p->set_font_size_override(font_size());
  p->popup(to_stage(QPointF(0, size().height())), size().width());
  if (_selected >= 0) p->set_highlighted(_selected);
}

QSizeF OptionButton::content_minimum_size() const {
  const QFontMetricsF fm(font());
  double w = 0;
  for (const auto& it : _items) w = std::max(w, fm.horizontalAdvance(QString::fromStdString(it.first)));
  const StyleBox s = style("normal");
  return QSizeF(std::ceil(w) + 24 + s.margin_left + s.margin_right,
                std::ceil(fm.height()) + s.margin_top + s.margin_bottom);
}

void OptionButton::draw_content(Canvas& c, const QRectF& content) {
  Button::draw_content(c, content.adjusted(0, 0, -20, 0));
  const double cx = content.right() - 8, cy = content.center().y();
  c.polygon({QPointF(cx - 6, cy - 3), QPointF(cx + 6, cy - 3), QPointF(cx, cy + 4)}, state_font_color());
}
