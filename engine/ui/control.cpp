/*
 * Turns anchors, minimum sizes and theme overrides into a control's rectangle. Setters either move
 * the rectangle at once or put the control in a shared queue, which flush_layout works through
 * with parents before children. A changed minimum climbs through container parents to the first
 * control outside a container, which grows if it has become too small. Offsets are rewritten when
 * a caller sets position or size, but left alone when layout does it, so the anchors still hold
 * after the parent resizes.
 */
#include "engine/ui/control.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "engine/ui/container.h"
#include "engine/ui/frame_loop.h"
#include "engine/ui/input_event.h"
#include "engine/ui/stage.h"
#include "engine/ui/theme.h"

namespace {

// Weak pointers: a control destroyed while queued turns null and is skipped by flush_layout.
std::vector<QPointer<Control>>& layout_queue() {
  static std::vector<QPointer<Control>> q;
  return q;
}

// Controls outside a container whose minimum changed inside a MinimumBatch, checked when
// the last batch ends.
std::vector<QPointer<Control>>& held_min_checks() {
  static std::vector<QPointer<Control>> q;
  return q;
}
// Number of MinimumBatch objects alive; batches may nest, and only the end of the outermost one
// runs the held checks.
int min_batch_depth = 0;

// Counts n and its ancestors, so a root gives 1 and null gives 0.
int depth_of(const Node* n) {
  int d = 0;
  for (; n; n = n->parent_node()) ++d;
  return d;
}

}  // namespace

Control::Control(Node* parent) : Node(parent) {
  // Qt does not call paint() on an item that has this flag set.
  setFlag(QGraphicsItem::ItemHasNoContents, false);
  // A control's picture is kept until it asks for a redraw (queue_redraw), so a screen of
  // still widgets costs one blit each per frame.
  setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

Control::~Control() = default;

// Sets the size without checking the minimum or touching the offsets. An unchanged size returns
// early, so layout passes that settle on the same size emit nothing and queue no further work.
void Control::layout_set_size(QSizeF s) {
  s = s.expandedTo(QSizeF(0, 0));
  if (s == _size) return;
  // Qt needs this call before the bounding rectangle changes, or its scene index goes stale.
  prepareGeometryChange();
  _size = s;
  const float od = overdraw();
  change_draw_rect(QRectF(-od, -od, s.width() + 2 * od, s.height() + 2 * od));
  size_changed();
  emit resized();
  queue_layout();
  queue_redraw();
}

void Control::set_size(QSizeF s) {
  layout_set_size(s.expandedTo(minimum_size()));
  _anchors_from_rect();
}

// Layout calls Node::set_position instead, because this override would rewrite the offsets it has
// just used.
void Control::set_position(QPointF p) {
  if (p == position()) return;
  Node::set_position(p);
  _anchors_from_rect();
}

void Control::set_rect(const QRectF& r) {
  set_position(r.topLeft());
  set_size(r.size());
}

QRectF Control::stage_rect() const { return QRectF(to_stage(QPointF(0, 0)), _size); }

namespace {
// A control whose parent is not a Control is anchored against the whole stage.
QSizeF parent_size(const Control* c) {
  if (auto* p = dynamic_cast<Control*>(c->parent_node())) return p->size();
  return QSizeF(Stage::WIDTH, Stage::HEIGHT);
}
}  // namespace

// Solves the offsets for the current rectangle with the anchors fixed. With a parent 400 wide, a
// right anchor of 1, x 300 and width 80, the right offset becomes 380 - 400 = -20.
void Control::_anchors_from_rect() {
  const QSizeF ps = parent_size(this);
  const QPointF p = position();
  _offset[LEFT] = p.x() - _anchor[LEFT] * ps.width();
  _offset[TOP] = p.y() - _anchor[TOP] * ps.height();
  _offset[RIGHT] = p.x() + _size.width() - _anchor[RIGHT] * ps.width();
  _offset[BOTTOM] = p.y() + _size.height() - _anchor[BOTTOM] * ps.height();
}

void Control::set_anchor(Side side, double value) {
  _anchor[side] = value;
  apply_anchors();
}

void Control::set_offset(Side side, double value) {
  _offset[side] = value;
  apply_anchors();
}

void Control::set_anchors_preset(Preset p, double m) {
  // The larger of minimum and current size, so a preset does not shrink a control on an axis it
  // leaves unstretched.
  const QSizeF min = minimum_size().expandedTo(_size);
  double l = 0, t = 0, r = 0, b = 0;
  // The starting values are the top-left layout; each lambda replaces one axis only, so presets
  // combine one horizontal and one vertical choice. For a 100 x 40 control with margin 10,
  // BottomRight gives left and right offsets of -110 and -10, and top and bottom offsets of -50
  // and -10. The centring lambdas ignore the margin.
  double ol = m, ot = m, orr = min.width() + m, ob = min.height() + m;
  auto centre_h = [&] { l = r = 0.5; ol = -min.width() / 2; orr = min.width() / 2; };
  auto centre_v = [&] { t = b = 0.5; ot = -min.height() / 2; ob = min.height() / 2; };
  auto right = [&] { l = r = 1; ol = -min.width() - m; orr = -m; };
  auto bottom = [&] { t = b = 1; ot = -min.height() - m; ob = -m; };
  auto wide_h = [&] { l = 0; r = 1; ol = m; orr = -m; };
  auto wide_v = [&] { t = 0; b = 1; ot = m; ob = -m; };
  switch (p) {
    case Preset::TopLeft: break;
    case Preset::TopRight: right(); break;
    case Preset::BottomLeft: bottom(); break;
    case Preset::BottomRight: right(); bottom(); break;
    case Preset::Center: centre_h(); centre_v(); break;
    case Preset::FullRect: wide_h(); wide_v(); break;
    case Preset::TopWide: wide_h(); break;
    case Preset::BottomWide: wide_h(); bottom(); break;
    case Preset::LeftWide: wide_v(); break;
    case Preset::RightWide: right(); wide_v(); break;
    case Preset::CenterTop: centre_h(); break;
    case Preset::CenterBottom: centre_h(); bottom(); break;
  }
  _anchor[LEFT] = l, _anchor[TOP] = t, _anchor[RIGHT] = r, _anchor[BOTTOM] = b;
  _offset[LEFT] = ol, _offset[TOP] = ot, _offset[RIGHT] = orr, _offset[BOTTOM] = ob;
  apply_anchors();
}

void Control::apply_anchors() {
  // The container owns this rectangle; applying anchors here would fight its sort.
  if (dynamic_cast<Container*>(parent_node())) return;
  const QSizeF ps = parent_size(this);
  const double l = _anchor[LEFT] * ps.width() + _offset[LEFT];
  const double t = _anchor[TOP] * ps.height() + _offset[TOP];
  const double r = _anchor[RIGHT] * ps.width() + _offset[RIGHT];
  const double b = _anchor[BOTTOM] * ps.height() + _offset[BOTTOM];
  QSizeF s(r - l, b - t);
  const QSizeF min = minimum_size();
  // Too small for its minimum: grow towards the side the anchors favour (centre grows both).
  double x = l, y = t;
  // With a width of 50 and a minimum of 80, grow is 30: x moves left by 15 when centred, by 30
  // when both anchors are 1, and otherwise stays, so the right edge moves out.
  if (s.width() < min.width()) {
    const double grow = min.width() - s.width();
    if (_anchor[LEFT] == _anchor[RIGHT] && _anchor[LEFT] == 0.5) x -= grow / 2;
    else if (_anchor[LEFT] == 1 && _anchor[RIGHT] == 1) x -= grow;
    s.setWidth(min.width());
  }
  if (s.height() < min.height()) {
    const double grow = min.height() - s.height();
    if (_anchor[TOP] == _anchor[BOTTOM] && _anchor[TOP] == 0.5) y -= grow / 2;
    else if (_anchor[TOP] == 1 && _anchor[BOTTOM] == 1) y -= grow;
    s.setHeight(min.height());
  }
  Node::set_position(QPointF(x, y));
  layout_set_size(s);
}

void Control::set_custom_minimum_size(QSizeF s) {
  if (s == _custom_min) return;
  _custom_min = s;
  update_minimum_size();
}

QSizeF Control::minimum_size() const {
  return _custom_min.expandedTo(content_minimum_size()).expandedTo(QSizeF(0, 0));
}

// Inside a container the call repeats on the parent, so the climb ends at the first control that
// has no container parent. That control only grows here; a smaller minimum does not shrink it.
void Control::update_minimum_size() {
  emit minimum_size_changed();
  if (auto* c = dynamic_cast<Container*>(parent_node())) {
    c->queue_layout();
    c->update_minimum_size();
  } else if (min_batch_depth > 0) {
    // One entry per control is enough, since the check reads the minimum afresh when the batch
    // ends.
    if (_min_check_held) return;
    _min_check_held = true;
    held_min_checks().push_back(this);
  } else {
    const QSizeF min = minimum_size();
    if (_size.width() < min.width() || _size.height() < min.height()) apply_anchors();
  }
}

Control::MinimumBatch::MinimumBatch() { ++min_batch_depth; }

Control::MinimumBatch::~MinimumBatch() {
  if (--min_batch_depth > 0) return;
  std::vector<QPointer<Control>> held;
  // Taking the list first lets handlers that open another batch add entries without disturbing
  // this loop.
  held.swap(held_min_checks());
  for (auto& c : held) {
    if (!c) continue;
    // Cleared before the call so that the control can be held again by a later batch.
    c->_min_check_held = false;
    c->update_minimum_size();
  }
}

void Control::set_h_size_flags(int f) {
  _hflags = f;
  if (auto* c = dynamic_cast<Container*>(parent_node())) c->queue_layout();
}

void Control::set_v_size_flags(int f) {
  _vflags = f;
  if (auto* c = dynamic_cast<Container*>(parent_node())) c->queue_layout();
}

void Control::set_stretch_ratio(double r) {
  _stretch = r;
  if (auto* c = dynamic_cast<Container*>(parent_node())) c->queue_layout();
}

bool Control::gui_input(const InputEvent&) { return false; }

// The ancestor walk is needed because a child may reach beyond a clipping parent, and the part cut
// off there must not react to the pointer.
bool Control::has_stage_point(QPointF pt) const {
  if (!rect().contains(from_stage(pt))) return false;
  for (const Node* n = parent_node(); n; n = n->parent_node()) {
    auto* c = dynamic_cast<const Control*>(n);
    if (c && c->_clip && !c->rect().contains(c->from_stage(pt))) return false;
  }
  return true;
}

void Control::grab_focus() {
  if (_focus_mode == FocusMode::None || !stage()) return;
  stage()->set_focus(this);
}

void Control::grab_focus_deferred() {
  // Passing this as the guard drops the call if the control is destroyed before it runs. Without a
  // frame loop the focus is taken at once.
  if (FrameLoop* loop = FrameLoop::instance()) loop->call_deferred([this] { grab_focus(); }, this);
  else grab_focus();
}

void Control::release_focus() {
  if (has_focus()) stage()->set_focus(nullptr);
}

bool Control::has_focus() const { return stage() && stage()->focused() == this; }

// The two settings serve different users: _clip is read by has_stage_point, while the Qt flag
// clips the drawing to shape().
void Control::set_clip_contents(bool on) {
  _clip = on;
  setFlag(QGraphicsItem::ItemClipsChildrenToShape, on);
}

int Control::font_size() const { return _font_size ? *_font_size : Theme::get().default_font_size(); }

void Control::set_font_size_override(int px) {
  if (_font_size && *_font_size == px) return;
  _font_size = std::max(1, px);
  notify_theme();
}

void Control::remove_font_size_override() {
  if (!_font_size) return;
  _font_size.reset();
  notify_theme();
}

QFont Control::font() const {
  QFont f = _font ? *_font : Theme::get().default_font();
  // Set last, so a pixel size carried by an override font has no effect.
  f.setPixelSize(font_size());
  return f;
}

void Control::set_font_override(const QFont& f) {
  _font = f;
  notify_theme();
}

Color Control::color(const std::string& name) const {
  auto it = _colors.find(name);
  return it != _colors.end() ? it->second : Theme::get().color(theme_class(), name);
}

void Control::set_color_override(const std::string& name, Color c) {
  _colors[name] = c;
  notify_theme();
}

void Control::remove_color_override(const std::string& name) {
  if (_colors.erase(name)) notify_theme();
}

StyleBox Control::style(const std::string& name) const {
  auto it = _styles.find(name);
  return it != _styles.end() ? it->second : Theme::get().style(theme_class(), name);
}

void Control::set_style_override(const std::string& name, const StyleBox& s) {
  _styles[name] = s;
  notify_theme();
}

void Control::remove_style_override(const std::string& name) {
  if (_styles.erase(name)) notify_theme();
}

int Control::constant(const std::string& name, int def) const {
  auto it = _constants.find(name);
  return it != _constants.end() ? it->second : Theme::get().constant(theme_class(), name, def);
}

void Control::set_constant_override(const std::string& name, int v) {
  _constants[name] = v;
  notify_theme();
}

// Shared tail of the override setters. theme_refresh runs before update_minimum_size so that a
// control has re-measured itself by the time its minimum is read.
void Control::notify_theme() {
  const float od = overdraw();
  change_draw_rect(QRectF(-od, -od, _size.width() + 2 * od, _size.height() + 2 * od));
  theme_refresh();
  emit theme_changed();
  update_minimum_size();
  queue_layout();
  queue_redraw();
}

// The flag keeps a control in the queue once, however many changes arrive before the flush.
void Control::queue_layout() {
  if (_layout_queued) return;
  _layout_queued = true;
  layout_queue().push_back(this);
}

void Control::flush_layout() {
  Node::flush_entries();
  auto& q = layout_queue();
  // Layout may queue more layout, which lands in the emptied queue and runs in the next round. The
  // bound stops controls that keep re-queuing each other; what is left after 64 rounds waits for
  // the next call.
  for (int round = 0; round < 64 && !q.empty(); ++round) {
    std::vector<QPointer<Control>> batch;
    batch.swap(q);
    // Parents first, so a child is sorted once with its final size.
    std::stable_sort(batch.begin(), batch.end(), [](const QPointer<Control>& a, const QPointer<Control>& b) {
      return depth_of(a.data()) < depth_of(b.data());
    });
    for (auto& c : batch) {
      if (!c || !c->_layout_queued) continue;
      // Cleared before the layout, so a change made during it can queue the control again.
      c->_layout_queued = false;
      c->layout_children();
    }
  }
}

void Control::layout_children() {
  for (Node* n : children()) {
    if (auto* c = dynamic_cast<Control*>(n)) c->apply_anchors();
  }
}

// A control under another Control gets its anchors applied by that parent's layout_children; one
// without such a parent has to do it on entering.
void Control::entered() {
  if (!dynamic_cast<Control*>(parent_node())) apply_anchors();
}

void Control::children_changed() { queue_layout(); }

QRectF Control::boundingRect() const { return draw_rect(); }

// Leaves out the overdraw that boundingRect includes, so shadows and outlines are not part of the
// item's shape.
QPainterPath Control::shape() const {
  QPainterPath p;
  p.addRect(rect());
  return p;
}

void Control::set_hovered(bool on) {
  if (_hovered == on) return;
  _hovered = on;
  if (on) emit mouse_entered();
  else emit mouse_exited();
  queue_redraw();
}
