/*
 * Places the first visible child control in a clipped window and scrolls by moving it to negative
 * offsets. Layout sizes the child first, then clamps the offsets to what now overflows and
 * positions it. The setters, the wheel and ensure_visible share one path that clamps, moves the
 * child, emits scrolled and refreshes the bar layer. The bars are painted by a separate child
 * node, which calls back into draw_bars.
 */
#include "engine/ui/scroll_container.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/input_event.h"
#include "engine/ui/stage.h"

namespace {
constexpr double WHEEL_STEP = 48;
constexpr double BAR = 6;
}  // namespace

namespace {

// The bar sits above the content (children draw over their parent): a plain node, so
// the container neither lays it out nor counts it as its content.
class ScrollBarLayer : public Node {
 public:
  explicit ScrollBarLayer(ScrollContainer* owner) : Node(owner), _owner(owner) { set_z(1000); }
  void draw(Canvas& c) override { _owner->draw_bars(c); }

 private:
  ScrollContainer* _owner;
};

}  // namespace

ScrollContainer::ScrollContainer(Node* parent) : Container(parent) {
  set_clip_contents(true);
  set_mouse_filter(MouseFilter::Pass);
  _bars = new ScrollBarLayer(this);
}

// Hidden children are skipped, so hiding the first control makes the next visible one the content.
// Callers must handle null when none is visible.
Control* ScrollContainer::_content() const {
  const auto kids = visible_controls();
  return kids.empty() ? nullptr : kids.front();
}

void ScrollContainer::set_horizontal_mode(Mode m) {
  _hmode = m;
  update_minimum_size();
  queue_layout();
}

void ScrollContainer::set_vertical_mode(Mode m) {
  _vmode = m;
  update_minimum_size();
  queue_layout();
}

// Only a disabled axis passes on the content's minimum. An axis that scrolls reports 0, which lets
// the window be smaller than its content.
QSizeF ScrollContainer::content_minimum_size() const {
  QSizeF m(0, 0);
  if (Control* c = _content()) {
    const QSizeF cm = c->minimum_size();
    if (_hmode == Mode::Disabled) m.setWidth(cm.width());
    if (_vmode == Mode::Disabled) m.setHeight(cm.height());
  }
  return m;
}

double ScrollContainer::max_scroll_v() const {
  Control* c = _content();
  return c ? std::max(0.0, c->size().height() - size().height()) : 0;
}

double ScrollContainer::max_scroll_h() const {
  Control* c = _content();
  return c ? std::max(0.0, c->size().width() - size().width()) : 0;
}

void ScrollContainer::set_scroll_v(double v) {
  v = std::clamp(v, 0.0, max_scroll_v());
  // Comparing after the clamp means a request beyond the end, made when already at the end, emits
  // no signal and repaints nothing.
  if (v == _sv) return;
  _sv = v;
  if (Control* c = _content()) c->Node::set_position(QPointF(-_sh, -_sv));
  emit scrolled();
  _refresh_bars();
}

void ScrollContainer::set_scroll_h(double h) {
  h = std::clamp(h, 0.0, max_scroll_h());
  if (h == _sh) return;
  _sh = h;
  if (Control* c = _content()) c->Node::set_position(QPointF(-_sh, -_sv));
  emit scrolled();
  _refresh_bars();
}

void ScrollContainer::sort_children() {
  Control* c = _content();
  if (!c) return;
  const QSizeF m = c->minimum_size();
  double w = size().width(), h = size().height();
  if (_hmode != Mode::Disabled && (c->h_size_flags() & SIZE_FILL) == 0) w = m.width();
  else if (_hmode != Mode::Disabled) w = std::max(w, m.width());
  // Without the fill flag the content gets exactly its minimum; with it, the larger of window and
  // minimum. In a window 300 high, a filling child with minimum 500 becomes 500 high and can
  // scroll by 200.
  if (_vmode != Mode::Disabled && (c->v_size_flags() & SIZE_FILL) == 0) h = m.height();
  else if (_vmode != Mode::Disabled) h = std::max(h, m.height());
  c->layout_set_size(QSizeF(w, h));
  // The limits depend on the content's new size, so the clamp must follow layout_set_size. A
  // shrunken content pulls the offset back here without emitting scrolled.
  _sv = std::clamp(_sv, 0.0, max_scroll_v());
  _sh = std::clamp(_sh, 0.0, max_scroll_h());
  c->Node::set_position(QPointF(-_sh, -_sv));
  for (Control* other : visible_controls()) {
    if (other != c) other->layout_set_size(size());
  }
  _refresh_bars();
}

void ScrollContainer::ensure_visible(Control* c) {
  if (!c || !c->is_descendant_of(this)) return;
  const QRectF r = QRectF(from_stage(c->to_stage(QPointF(0, 0))), c->size());
  // Taking the smaller distance keeps the top of an oversized control in view. In a window 200
  // high, a control from 180 to 230 scrolls by min(180, 30) = 30, but one from 50 to 400 by
  // min(50, 200) = 50, which stops at its top.
  if (r.top() < 0) set_scroll_v(_sv + r.top());
  else if (r.bottom() > size().height()) set_scroll_v(_sv + std::min(r.top(), r.bottom() - size().height()));
  if (r.left() < 0) set_scroll_h(_sh + r.left());
  else if (r.right() > size().width()) set_scroll_h(_sh + std::min(r.left(), r.right() - size().width()));
}

bool ScrollContainer::gui_input(const InputEvent& ev) {
  if (ev.type != InputEvent::Type::Wheel) return false;
  const double before_v = _sv, before_h = _sh;
  // When the content has no vertical overflow, the same wheel movement scrolls sideways.
  if (_vmode != Mode::Disabled && max_scroll_v() > 0) set_scroll_v(_sv - ev.delta.y() * WHEEL_STEP);
  else if (_hmode != Mode::Disabled) set_scroll_h(_sh - ev.delta.y() * WHEEL_STEP);
  // An unchanged offset reports the event as unused, so at the end of its travel the stage can
  // offer the wheel to an outer container.
  return before_v != _sv || before_h != _sh;
}

void ScrollContainer::_refresh_bars() {
  if (_bars) {
    _bars->set_draw_rect(rect());
    _bars->queue_redraw();
  }
}

void ScrollContainer::draw_bars(Canvas& c) {
  const StyleBox grab = style("grabber");
  Control* content = _content();
  if (!content) return;
  const bool show_v = _vmode == Mode::AlwaysShow || (_vmode == Mode::Auto && max_scroll_v() > 0);
  const bool show_h = _hmode == Mode::AlwaysShow || (_hmode == Mode::Auto && max_scroll_h() > 0);
  // The bar is drawn by the container beneath the content; keep it visible at the edge.
  if (show_v && content->size().height() > 0) {
    // The factor maps content lengths to window lengths. A window of 300 over content of 600 gives
    // 0.5: the bar is 150 long, and an offset of 100 puts it at 50.
    const double k = size().height() / content->size().height();
    grab.draw(c, QRectF(size().width() - BAR, _sv * k, BAR, std::max(16.0, size().height() * k)));
  }
  if (show_h && content->size().width() > 0) {
    const double k = size().width() / content->size().width();
    grab.draw(c, QRectF(_sh * k, size().height() - BAR, std::max(16.0, size().width() * k), BAR));
  }
}
