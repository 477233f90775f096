/*
 * Extends QGraphicsObject into a scene tree with an ordered child list, entry and exit callbacks,
 * tint, coroutines and a per-node choice of cached or direct drawing. Entering marks a whole
 * subtree as in the tree, then calls entered() from the top down and ready() from the bottom up.
 * Static queues hold postponed work: entry callbacks of nodes constructed under a parent in the
 * tree run in flush_entries(), and cache changes run in review_caches(). The queues hold
 * QPointers, so a node deleted meanwhile reads as null.
 */
#include "engine/ui/node.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/frame_loop.h"
#include "engine/ui/stage.h"

namespace {
std::vector<QPointer<Node>>& pending_entries() {
  static std::vector<QPointer<Node>> v;
  return v;
}
}  // namespace

Node::Node(Node* parent) : QGraphicsObject(nullptr) {
  setFlag(QGraphicsItem::ItemHasNoContents, true);
  if (!parent) return;
  // Only the structure now: this object is still being built.
  setParentItem(parent);
  parent->_children.push_back(this);
  parent->children_changed();
  if (parent->_in_tree) {
    _enter_structure(parent->_stage);
    _entry_pending = true;
    pending_entries().push_back(this);
  }
}

// Callbacks may construct more nodes, so each round takes the queue away and the loop ends once a
// round adds none. A parent is constructed before its children, so queue order gives entered() to
// parents first and the reverse walk gives ready() to children first.
void Node::flush_entries() {
  auto& q = pending_entries();
  while (!q.empty()) {
    auto batch = std::move(q);
    q.clear();
    std::vector<Node*> live;
    for (auto& n : batch) {
      // Skips a node that left the tree, and one taken out and added again before this flush,
      // because propagate_enter() already notified it and cleared the flag.
      if (n && n->_in_tree && n->_entry_pending) live.push_back(n);
    }
    for (Node* n : live) n->_enter_notify();
    for (auto it = live.rbegin(); it != live.rend(); ++it) (*it)->_enter_ready();
  }
}

Node::~Node() {
  // Coroutines first: their frames may point at this node's members.
  _tasks.clear();
  _in_tree = false;
  // Children go now, while this node is still whole (QGraphicsItem would delete them
  // after our members are gone).
  const auto kids = children();
  for (Node* c : kids) delete c;
  if (Node* p = parent_node()) p->_children_erase(this);
}

void Node::_children_erase(Node* c) {
  auto it = std::find(_children.begin(), _children.end(), c);
  if (it != _children.end()) _children.erase(it);
}

void Node::add_child(Node* child) {
  if (!child || child == this || child->parent_node() == this) return;
  if (Node* old = child->parent_node()) old->remove_child(child);
  else if (child->_in_tree) child->propagate_exit();
  child->setParentItem(this);
  _children.push_back(child);
  children_changed();
  if (_in_tree) child->propagate_enter(_stage);
}

void Node::remove_child(Node* child) {
  if (!child || child->parent_node() != this) return;
  // Exit callbacks run while the child still hangs here, so they can reach its parent and stage.
  if (child->_in_tree) child->propagate_exit();
  _children_erase(child);
  child->setParentItem(nullptr);
  // Clearing the parent item alone would leave the child in the scene as a top-level item.
  if (child->scene()) child->scene()->removeItem(child);
  children_changed();
}

void Node::move_child(Node* child, int index) {
  auto it = std::find(_children.begin(), _children.end(), child);
  if (it == _children.end()) return;
  _children.erase(it);
  // The index counts positions after the removal: with A, B, C, moving A to 1 gives B, A, C, and
  // 99 is clamped to the end.
  index = std::clamp(index, 0, static_cast<int>(_children.size()));
  _children.insert(_children.begin() + index, child);
  // Re-stack so drawing follows the new order (z still ranks first).
  for (int i = static_cast<int>(_children.size()) - 2; i >= 0; --i) _children[i]->stackBefore(_children[i + 1]);
  children_changed();
}

Node* Node::parent_node() const { return dynamic_cast<Node*>(parentItem()); }

std::vector<Node*> Node::children() const { return _children; }

int Node::child_count() const { return static_cast<int>(_children.size()); }

Node* Node::child(int i) const { return i >= 0 && i < child_count() ? _children[i] : nullptr; }

int Node::index_in_parent() const {
  Node* p = parent_node();
  if (!p) return -1;
  auto it = std::find(p->_children.begin(), p->_children.end(), this);
  return it == p->_children.end() ? -1 : static_cast<int>(it - p->_children.begin());
}

void Node::queue_free() {
  if (_freeing) return;
  _freeing = true;
  if (FrameLoop* loop = FrameLoop::instance()) loop->add_free(this);
  else delete this;
}

bool Node::is_descendant_of(const Node* n) const {
  for (const Node* p = this; p; p = p->parent_node()) {
    if (p == n) return true;
  }
  return false;
}

Stage* Node::stage() const { return _in_tree ? _stage.data() : nullptr; }

Node* Node::find(const std::string& name) const {
  for (Node* c : _children) {
    if (c->_name == name) return c;
    if (Node* f = c->find(name)) return f;
  }
  return nullptr;
}

void Node::set_position(QPointF p) { setPos(p); }

void Node::set_pivot(QPointF p) {
  if (_pivot == p) return;
  _pivot = p;
  _update_transform();
}

void Node::set_rotation(double radians) {
  if (_rotation == radians) return;
  _rotation = radians;
  _update_transform();
}

void Node::set_scale(QPointF s) {
  if (_scale == s) return;
  _scale = s;
  _update_transform();
}

void Node::_update_transform() {
  QTransform t;
  // Points pass through these steps last to first. With pivot (10,10), no rotation and scale 2,
  // the point (20,10) becomes (10,0), then (20,0), then (30,10), while the pivot stays put.
  t.translate(_pivot.x(), _pivot.y());
  t.rotateRadians(_rotation);
  // A zero scale makes the transform singular, which Qt refuses to draw or map.
  t.scale(_scale.x() == 0 ? 1e-6 : _scale.x(), _scale.y() == 0 ? 1e-6 : _scale.y());
  t.translate(-_pivot.x(), -_pivot.y());
  setTransform(t);
  // A new scale or turn paints a cached picture again, as a redraw does.
  _count_redraw();
}

bool Node::is_visible_in_tree() const { return isVisible() && (!parentItem() || parentItem()->isVisible()) && isVisibleTo(nullptr); }

static void update_tree(QGraphicsItem* it) {
  it->update();
  for (QGraphicsItem* c : it->childItems()) update_tree(c);
}

// Alpha goes to the item opacity, which Qt applies to the subtree, while rgb is multiplied in when
// each node paints. Only an rgb change therefore has to repaint the descendants; a fade from 1 to
// 0.5 skips that walk.
void Node::set_modulate(Color c) {
  if (c == _modulate) return;
  const bool rgb_changed = c.r != _modulate.r || c.g != _modulate.g || c.b != _modulate.b;
  _modulate = c;
  setOpacity(std::clamp(c.a, 0.0f, 1.0f));
  if (rgb_changed) update_tree(this);
}

void Node::set_self_modulate(Color c) {
  if (c == _self_modulate) return;
  _self_modulate = c;
  update();
}

void Node::set_alpha(float a) { set_modulate(_modulate.with_alpha(a)); }

// The alpha returned is self_modulate's alone: the modulate alphas already act through the item
// opacity, and multiplying them in here would fade twice. Channels are not clamped, so a parent
// red of 0.5 and an own red of 2 give 1.
Color Node::effective_modulate() const {
  Color m(_self_modulate.r, _self_modulate.g, _self_modulate.b, _self_modulate.a);
  for (const Node* n = this; n; n = n->parent_node()) {
    m.r *= n->_modulate.r;
    m.g *= n->_modulate.g;
    m.b *= n->_modulate.b;
  }
  return m;
}

void Node::set_process(bool on) {
  if (_processing == on) return;
  _processing = on;
  if (!_in_tree || !_stage) return;
  if (on) _stage->loop().add_processing(this);
  else _stage->loop().remove_processing(this);
}

// The nearest node, starting here, with a mode other than Inherit decides; Inherit all the way up
// means the node pauses.
bool Node::runs_when_paused() const {
  for (const Node* n = this; n; n = n->parent_node()) {
    if (n->_pause_mode == PauseMode::Always) return true;
    if (n->_pause_mode == PauseMode::Stop) return false;
  }
  return false;
}

void Node::set_draw_rect(const QRectF& r) { change_draw_rect(r); }

void Node::change_draw_rect(const QRectF& r) {
  if (r == _draw_rect) return;
  // Qt requires this call before boundingRect() changes, or the scene's index goes out of date.
  prepareGeometryChange();
  _draw_rect = r;
  setFlag(QGraphicsItem::ItemHasNoContents, r.isEmpty());
}

void Node::set_clip_children(bool on) { setFlag(QGraphicsItem::ItemClipsChildrenToShape, on); }

void Node::start(Task<> t) {
  if (t.done()) return;
  // Drop finished tasks now and then so long-lived nodes do not accumulate frames.
  std::erase_if(_tasks, [](const Task<>& x) { return x.done(); });
  _tasks.push_back(std::move(t));
}

int Node::running_tasks() const {
  return static_cast<int>(std::count_if(_tasks.begin(), _tasks.end(), [](const Task<>& t) { return !t.done(); }));
}

void Node::set_meta(const std::string& key, Record v) { _meta[key] = std::move(v); }

Record Node::meta(const std::string& key) const {
  auto it = _meta.find(key);
  return it == _meta.end() ? Record() : it->second;
}

QRectF Node::boundingRect() const { return _draw_rect; }

QPainterPath Node::shape() const {
  QPainterPath p;
  p.addRect(_draw_rect);
  return p;
}

namespace {
std::vector<QPointer<Node>>& cache_reviews() {
  static std::vector<QPointer<Node>> list;
  return list;
}
// Nodes drawn uncached because they redraw every frame, looked at again at each review.
std::vector<QPointer<Node>>& busy_nodes() {
  static std::vector<QPointer<Node>> list;
  return list;
}
}  // namespace

void Node::queue_redraw() {
  redraw_queued();
  update();
  _count_redraw();
}

void Node::_count_redraw() {
  // On GL a picture is drawn by the raster engine and shown as a texture, while a node drawn
  // straight would be antialiased by GL: only the raster viewport trades pictures for speed.
  if (!_stage || _stage->is_gl()) return;
  const uint64_t frame = _stage->loop().frame();
  // Several requests in one frame count once. The run check lets a first request in frame 0
  // through, since _redraw_frame also starts at 0.
  if (frame == _redraw_frame && _redraw_run > 0) return;
  // Requests in frames 10, 11 and 12 make the run 1, 2 and 3, which reaches BUSY_FRAMES; after a
  // gap, frame 14 starts again at 1.
  _redraw_run = frame == _redraw_frame + 1 ? _redraw_run + 1 : 1;
  _redraw_frame = frame;
  if (_redraw_run >= BUSY_FRAMES && !_busy_uncached && !_review_pending && cacheMode() == DeviceCoordinateCache) {
    _review_pending = true;
    cache_reviews().push_back(this);
  }
}

void Node::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  Canvas c(*p, effective_modulate());
  draw(c);
  // The cache mode cannot change while the scene draws this item's cache: the change waits
  // for the stage's next paint.
  _blank = !c.used();
  const bool change = _blank ? !_auto_uncached && cacheMode() == DeviceCoordinateCache
                             : _auto_uncached;
  if (change && !_review_pending) {
    _review_pending = true;
    cache_reviews().push_back(this);
  }
}

void Node::review_caches() {
  const std::vector<QPointer<Node>> list = std::move(cache_reviews());
  cache_reviews().clear();
  for (const QPointer<Node>& n : list) {
    if (!n) continue;
    n->_review_pending = false;
    if (n->_blank && !n->_auto_uncached && n->cacheMode() == DeviceCoordinateCache) {
      n->_auto_uncached = true;
      n->setCacheMode(NoCache);
    } else if (!n->_blank && n->_auto_uncached) {
      n->_auto_uncached = false;
      if (n->cacheMode() == NoCache && !n->_busy_uncached) n->setCacheMode(DeviceCoordinateCache);
    }
    // Under an opacity below 1 the picture is blended as a whole, so overlapping shapes drawn
    // straight would look different: such a node keeps its picture.
    if (!n->_busy_uncached && n->_redraw_run >= BUSY_FRAMES && n->cacheMode() == DeviceCoordinateCache &&
        n->effectiveOpacity() >= 1) {
      n->_busy_uncached = true;
      n->setCacheMode(NoCache);
      busy_nodes().push_back(n);
    }
  }
  // A busy node gets its picture back once a whole frame went by without a request.
  std::erase_if(busy_nodes(), [](const QPointer<Node>& n) {
    if (!n) return true;
    // With the last request in frame 12, frame 13 keeps the node uncached and frame 14 ends the
    // busy state. A node without a stage counts as quiet at once, and an opacity below 1 ends it
    // too.
    const uint64_t frame = n->_stage ? n->_stage->loop().frame() : n->_redraw_frame + 2;
    if (frame < n->_redraw_frame + 2 && n->effectiveOpacity() >= 1) return false;
    n->_busy_uncached = false;
    n->_redraw_run = 0;
    if (n->cacheMode() == NoCache && !n->_auto_uncached) n->setCacheMode(DeviceCoordinateCache);
    return true;
  });
}

void Node::_enter_structure(Stage* s) {
  _stage = s;
  _in_tree = true;
  for (Node* c : _children) c->_enter_structure(s);
}

void Node::_enter_notify() {
  _entry_pending = false;
  Stage* s = _stage;
  if (_processing && s) s->loop().add_processing(this);
  entered();
  emit tree_entered();
  if (auto* ctl = dynamic_cast<Control*>(this); ctl && s) s->notify_control_entered(ctl);
}

void Node::_enter_ready() {
  // Callbacks run before this may have taken the node out again; ready() then waits for a later
  // entry.
  if (_was_ready || !_in_tree) return;
  _was_ready = true;
  ready();
}

void Node::propagate_enter(Stage* s) {
  // Marks the whole subtree before the first callback, so entered() can already use stage() on its
  // descendants; the recursive calls find the mark in place.
  if (!_in_tree) _enter_structure(s);
  _stage = s;
  _in_tree = true;
  _enter_notify();
  // Taken after entered(), so children made there are included, and copied because callbacks may
  // change the list; a child that has moved elsewhere is skipped.
  const auto kids = _children;
  for (Node* c : kids) {
    if (c->parent_node() == this) c->propagate_enter(s);
  }
  _enter_ready();
}

void Node::propagate_exit() {
  if (!_in_tree) return;
  // The node, then its children, get their exit callbacks while the flag is still set, so stage()
  // works in them. The flag falls last, on children before their parent.
  emit tree_exiting();
  exiting();
  const auto kids = _children;
  for (Node* c : kids) c->propagate_exit();
  if (_processing && _stage) _stage->loop().remove_processing(this);
  _in_tree = false;
}
