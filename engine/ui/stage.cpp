/*
 * Hosts the node tree in a fixed-size scene that is scaled to fit the widget, and routes input to
 * it. Qt events are converted to stage coordinates and queued; frame_input later dispatches them
 * to observers, the top capture, then the control under the pointer or the focused one, and
 * finally to nodes that want unhandled input. Focus, hover, grab, popup and tooltip state is
 * shared between these steps, so their order matters. Painting goes through the scene, with an
 * optional colour pass applied by GL in the foreground or to an image buffer on the raster path.
 */
#include "engine/ui/stage.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QPainter>
#include <QPixmapCache>
#include <QThread>
#include <QSurfaceFormat>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "engine/ui/control.h"
#include "engine/ui/gl_quad.h"
#include "engine/ui/input_actions.h"
#include "engine/ui/label.h"
#include "engine/ui/node.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/popup_menu.h"
#include "engine/ui/post_process.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/theme.h"

namespace {

// The QPointer turns null when the stage is destroyed, so instance() gives null afterwards. A
// second stage would replace the first here.
QPointer<Stage> g_stage;

// Children from the topmost drawn to the lowest: higher z first, later siblings first.
std::vector<Node*> top_first(const Node* n) {
  std::vector<Node*> kids = n->children();
  // Sorting upwards and then reversing puts later siblings first among equal z. With A and B at 0
  // and C at 1 the result is C, B, A; a stable downward sort would give C, A, B.
  std::stable_sort(kids.begin(), kids.end(), [](Node* a, Node* b) { return a->z() < b->z(); });
  std::reverse(kids.begin(), kids.end());
  return kids;
}

bool focusable(const Control* c) {
  return c && c->focus_mode() != Control::FocusMode::None && c->is_inside_tree() && c->isVisible() &&
         c->isVisibleTo(nullptr);
}

// A hidden node cuts off its whole subtree. Parents come before their children and siblings keep
// their order, and this order is what next and previous focus follow.
void collect_focusable(Node* n, std::vector<Control*>& out) {
  if (!n->isVisible()) return;
  if (auto* c = dynamic_cast<Control*>(n); c && focusable(c)) out.push_back(c);
  for (Node* k : n->children()) collect_focusable(k, out);
}

}  // namespace

Stage::Stage(bool use_gl, QWidget* parent) : QGraphicsView(parent) {
  g_stage = this;
  // Every control keeps its picture in the pixmap cache; Qt's default of 10 MB would
  // make a full screen of widgets evict each other every frame.
  QPixmapCache::setCacheLimit(std::max(QPixmapCache::cacheLimit(), 96 * 1024));
  _loop = std::make_unique<FrameLoop>(this);
  _input_map.add_ui_defaults();
  _scene.setSceneRect(0, 0, WIDTH, HEIGHT);
  _scene.setItemIndexMethod(QGraphicsScene::NoIndex);
  setScene(&_scene);
  if (use_gl && !is_headless()) {
    auto* gl = new QOpenGLWidget();
    QSurfaceFormat fmt = QSurfaceFormat::defaultFormat();
    fmt.setSwapInterval(_vsync ? 1 : 0);
    gl->setFormat(fmt);
    // The view paints the FBO itself; reading it back must not clear it first.
    gl->setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    setViewport(gl);
    _gl = true;
  }
  setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  setAlignment(Qt::AlignCenter);
  setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
  viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
  setFocusPolicy(Qt::StrongFocus);
  resize(WIDTH, HEIGHT);
  _root = new Node();
  _root->set_name("root");
  _scene.addItem(_root);
  _root->propagate_enter(this);
  // Creates the screen layer up front; it needs _root to exist already.
  layer(LAYER_SCREEN);
  _fit();
}

Stage::~Stage() {
  _captures.clear();
  // The root is deleted while the scene and the other members still exist. Left in place, it would
  // be deleted by the scene's own destructor, in the middle of member destruction.
  delete _root;
  _root = nullptr;
}

Stage* Stage::instance() { return g_stage.data(); }

bool Stage::is_headless() {
  const QString p = QGuiApplication::platformName();
  return p == "offscreen" || p == "minimal";
}

// A layer is made on first request and reused afterwards. The depth is both its key and its z, so
// layers stack by number whatever order they were created in.
Node* Stage::layer(int depth) {
  auto it = _layers.find(depth);
  if (it != _layers.end()) return it->second;
  Node* n = new Node();
  n->set_name("layer_" + std::to_string(depth));
  n->set_z(depth);
  _root->add_child(n);
  _layers[depth] = n;
  return n;
}

void Stage::register_screen(const std::string& name, Factory f) { _factories[name] = std::move(f); }

Node* Stage::make_screen(const std::string& name) const {
  auto it = _factories.find(name);
  return it == _factories.end() ? nullptr : it->second();
}

bool Stage::change_screen(const std::string& name) {
  Node* n = make_screen(name);
  // The new screen is built before the old one is touched, so an unknown name leaves the current
  // screen in place.
  if (!n) return false;
  set_screen(n, name);
  return true;
}

void Stage::set_screen(Node* screen, const std::string& name) {
  if (_screen && _screen != screen) {
    Node* old = _screen;
    // Focus is dropped before the old screen leaves the tree, so focus_exited reaches a control
    // that is still in place and no focus remains on the outgoing screen.
    if (_focus && _focus->is_descendant_of(old)) set_focus(nullptr);
    layer(LAYER_SCREEN)->remove_child(old);
    old->queue_free();
  }
  _screen = screen;
  _screen_name = name;
  if (screen) layer(LAYER_SCREEN)->add_child(screen);
}

Node* Stage::current_screen() const { return _screen.data(); }

void Stage::feed(const InputEvent& ev) { _queue.push_back(ev); }

void Stage::frame_input() {
  // The queue is taken out before dispatching. An event fed by a handler lands in the emptied
  // queue and waits for the next call, so the loop's vector does not change under it.
  auto q = std::move(_queue);
  _queue.clear();
  for (const auto& ev : q) dispatch(ev);
}

int Stage::add_observer(Observer o) {
  _observers.emplace_back(_next_id, std::move(o));
  // Observers and control hooks draw from the same counter, so an id from one list never matches
  // an entry in the other.
  return _next_id++;
}

void Stage::remove_observer(int id) {
  std::erase_if(_observers, [id](const auto& p) { return p.first == id; });
}

void Stage::push_capture(Node* n, bool exclusive) {
  // Pushing a node that already holds a capture moves it to the top with the new exclusive flag,
  // instead of listing it twice.
  remove_capture(n);
  _captures.emplace_back(n, exclusive);
}

void Stage::remove_capture(Node* n) {
  std::erase_if(_captures, [n](const auto& p) { return !p.first || p.first == n; });
}

// The topmost living entry decides alone. If it is not exclusive or is outside the tree, the
// result is null even when an exclusive one lies beneath it.
Node* Stage::exclusive_capture() const {
  for (auto it = _captures.rbegin(); it != _captures.rend(); ++it) {
    if (!it->first) continue;
    return it->second && it->first->is_inside_tree() ? it->first.data() : nullptr;
  }
  return nullptr;
}

void Stage::dispatch(const InputEvent& ev) {
  Node::flush_entries();
  _input_map.note(ev);
  // Looping over a copy lets an observer add or remove observers while it runs. One removed during
  // the loop is still called for this event, and one added waits for the next.
  auto obs = _observers;
  for (auto& [id, o] : obs) {
    if (o(ev)) return;
  }
  std::erase_if(_captures, [](const auto& p) { return !p.first; });
  if (!_captures.empty()) {
    // Only the top entry is asked; those below it are not tried. The pair is copied, so the node
    // may remove its own capture inside input() without disturbing the exclusive check that
    // follows.
    auto [n, exclusive] = _captures.back();
    if (n && n->is_inside_tree()) {
      const bool handled = n->input(ev);
      if (handled || exclusive) return;
    }
  }
  if (ev.is_pointer()) {
    // Touch skips the controls because the first finger is also queued as mouse events; routing
    // both would make a control act twice.
    if (ev.is_touch()) {
      if (_unhandled(_root, ev)) return;
      return;
    }
    _route_pointer(ev);
    return;
  }
  if (_route_key(ev)) return;
  _unhandled(_root, ev);
}

void Stage::_route_pointer(const InputEvent& ev) {
  // The wheel leaves the remembered pointer position alone. Hover checks and tooltip placement
  // read it later.
  if (ev.type != InputEvent::Type::Wheel) _pointer = ev.pos;
  Control* target = nullptr;
  // After a press, motion and release go to the pressed control even when the pointer has left it.
  // This is what keeps a slider following a drag beyond its edges.
  if (_grab && (ev.is_motion() || (ev.is_mouse_button() && !ev.pressed))) target = _grab;
  else target = control_at(ev.pos);
  if (_popup && _popup->isVisible() && ev.is_mouse_button() && ev.pressed &&
      !(target && target->is_descendant_of(_popup))) {
    // A click outside an open popup only closes it.
    if (auto* pm = dynamic_cast<PopupMenu*>(_popup.data())) pm->hide_popup();
    _popup = nullptr;
    // The closing click is swallowed, so it does not also press what lies under the pointer.
    return;
  }
  if (ev.is_motion()) {
    // Hover follows what is really under the pointer, not the control that holds the grab.
    Control* under = control_at(ev.pos);
    _set_hover(under);
  }
  if (ev.is_mouse_button()) {
    _show_tip(false);
    _hover_time = 0;
    if (ev.pressed) {
      // Focus moves before gui_input runs, so the control already has it when it handles the
      // press. A press on nothing, or on a control that takes no focus, leaves the focus where it
      // was.
      if (target && target->focus_mode() != Control::FocusMode::None) set_focus(target);
      _grab = target;
    }
  }
  bool handled = false;
  // The event climbs from the target through its parents until one uses it or a Stop filter ends
  // it. Ignore controls are passed over, and the climb ends at the first parent that is not a
  // control. A wheel turn over a slider is refused there and can reach the ScrollContainer around
  // it.
  for (Control* c = target; c; c = dynamic_cast<Control*>(c->parent_node())) {
    if (c->mouse_filter() == Control::MouseFilter::Ignore) continue;
    if (c->gui_input(ev)) {
      handled = true;
      break;
    }
    // The wheel goes on to a scrolling ancestor when nobody under the pointer used it.
    if (c->mouse_filter() == Control::MouseFilter::Stop && ev.type != InputEvent::Type::Wheel) {
      handled = true;
      break;
    }
  }
  // Cleared after the routing, so the release itself still reaches the grabbed control.
  if (ev.is_mouse_button() && !ev.pressed) _grab = nullptr;
  if (!handled) _unhandled(_root, ev);
}

bool Stage::_route_key(const InputEvent& ev) {
  if (_focus && _focus->is_inside_tree() && _focus->isVisibleTo(nullptr)) {
    // The focused control sees the key before navigation does, which is how a slider uses left and
    // right to change its value instead of losing focus.
    if (_focus->gui_input(ev)) return true;
  }
  if (!ev.pressed) return false;
  using A = InputActions;
  // Values below 4 are Control sides; 4 and 5 mean next and previous, as move_focus reads them.
  static const std::pair<const char*, int> NAV[] = {
      {A::UI_LEFT, Control::LEFT},   {A::UI_UP, Control::TOP}, {A::UI_RIGHT, Control::RIGHT},
      {A::UI_DOWN, Control::BOTTOM}, {A::UI_FOCUS_NEXT, 4},    {A::UI_FOCUS_PREV, 5}};
  if (!_focus) return false;
  for (const auto& [action, side] : NAV) {
    // The result of the move is passed on, so an arrow key with no control in that direction is
    // still offered to the unhandled handlers.
    if (_input_map.is_action(ev, action, true)) return move_focus(side);
  }
  return false;
}

bool Stage::_unhandled(Node* n, const InputEvent& ev) {
  if (!n->is_inside_tree()) return false;
  // Children are asked before their parent, and the topmost first, so what is drawn in front gets
  // the first chance to consume the event.
  for (Node* c : top_first(n)) {
    if (_unhandled(c, ev)) return true;
  }
  if (!n->wants_unhandled_input()) return false;
  // The pause check comes after the children, so a node that runs while paused still gets input
  // below a parent that does not.
  if (_loop->paused() && !n->runs_when_paused()) return false;
  return n->unhandled_input(ev);
}

void Stage::set_focus(Control* c) {
  if (c == _focus) return;
  QPointer<Control> old = _focus;
  // The new focus is stored before either signal, so handlers that ask for the focus already see
  // the new state.
  _focus = c;
  if (old) {
    emit old->focus_exited();
    old->queue_redraw();
  }
  if (c) {
    emit c->focus_entered();
    c->queue_redraw();
    // The walk goes on to the root, so with nested scroll containers the inner one reveals the
    // control first, and the outer one then scrolls to where it ended up.
    for (Node* n = c->parent_node(); n; n = n->parent_node()) {
      if (auto* sc = dynamic_cast<ScrollContainer*>(n); sc && sc->follow_focus()) sc->ensure_visible(c);
    }
  }
}

bool Stage::move_focus(int side) {
  Control* from = _focus;
  if (!from) return false;
  Control* to = nullptr;
  if (side < 4) to = from->focus_neighbor(static_cast<Control::Side>(side));
  else to = side == 4 ? from->focus_next() : from->focus_previous();
  // An explicit neighbour that is hidden, outside the tree or takes no focus is dropped, and the
  // search below runs as if none had been set.
  if (to && !focusable(to)) to = nullptr;
  std::vector<Control*> all;
  // While a popup is set, the search stays among its controls, so it does not pick one behind it.
  Node* scope = _popup ? static_cast<Node*>(_popup.data()) : _root;
  if (!to) collect_focusable(scope, all);
  if (!to && side >= 4) {
    auto it = std::find(all.begin(), all.end(), from);
    if (it != all.end() && all.size() > 1) {
      const long i = it - all.begin(), n = static_cast<long>(all.size());
      // Wraps at both ends. Adding n - 1 steps back without going negative: with three controls,
      // previous from index 0 is (0 + 2) % 3 = 2.
      to = all[static_cast<size_t>((i + (side == 4 ? 1 : n - 1)) % n)];
    }
  } else if (!to) {
    const QRectF fr = from->stage_rect();
    double best = 1e18;
    for (Control* c : all) {
      if (c == from) continue;
      const QRectF r = c->stage_rect();
      double along = 0, across = 0;
      switch (side) {
        case Control::LEFT: along = fr.left() - r.right(); break;
        case Control::RIGHT: along = r.left() - fr.right(); break;
        case Control::TOP: along = fr.top() - r.bottom(); break;
        default: along = r.top() - fr.bottom(); break;
      }
      // Overlapping rectangles still count when the centre lies in the direction.
      const QPointF d = r.center() - fr.center();
      const bool horizontal = side == Control::LEFT || side == Control::RIGHT;
      const double dir = horizontal ? (side == Control::LEFT ? -d.x() : d.x()) : (side == Control::TOP ? -d.y() : d.y());
      // The centre must lie more than half a pixel in the wanted direction, which rules out
      // controls that are merely level with this one.
      if (dir <= 0.5) continue;
      along = std::max(0.0, along);
      across = horizontal ? std::max(0.0, std::max(r.top() - fr.bottom(), fr.top() - r.bottom()))
                          : std::max(0.0, std::max(r.left() - fr.right(), fr.left() - r.right()));
      // The lowest score wins, and a sideways gap costs double. Moving right, a control 40 away in
      // the same row with its centre 10 lower scores 40 + 0 + 1 = 41. One 10 away but 30 below the
      // row, its centre 50 lower, scores 10 + 60 + 5 = 75 and loses.
      const double score = along + across * 2 + std::abs(horizontal ? d.y() : d.x()) * 0.1;
      if (score < best) {
        best = score;
        to = c;
      }
    }
  }
  if (!to) return false;
  set_focus(to);
  return true;
}

Control* Stage::control_at(QPointF pt) const { return _control_at(_root, pt); }

Control* Stage::_control_at(Node* n, QPointF pt) const {
  if (!n->isVisible()) return nullptr;
  auto* c = dynamic_cast<Control*>(n);
  // A clipping control hides its children outside its rectangle, so they must not be hit there
  // either: a row scrolled out of view takes no clicks. Without clipping, children are found even
  // beyond their parent's edges.
  if (c && c->clips_contents() && !c->rect().contains(c->from_stage(pt))) return nullptr;
  for (Node* k : top_first(n)) {
    if (Control* hit = _control_at(k, pt)) return hit;
  }
  // Tested after the children, which are drawn above their parent. An Ignore control is not
  // returned itself, though its children can be.
  if (c && c->mouse_filter() != Control::MouseFilter::Ignore && c->rect().contains(c->from_stage(pt))) return c;
  return nullptr;
}

void Stage::_set_hover(Control* c) {
  if (c == _hover) return;
  if (_hover) _hover->set_hovered(false);
  _hover = c;
  if (c) c->set_hovered(true);
  viewport()->setCursor(c ? c->cursor() : Qt::ArrowCursor);
  // A change of hover restarts the tooltip delay and hides the old tip; staying on the same
  // control returns early and lets the time add up.
  _hover_time = 0;
  _show_tip(false);
}

void Stage::set_modal_popup(Control* popup) { _popup = popup; }

std::string Stage::tooltip_text() const {
  if (!_tip || !_tip->isVisible()) return "";
  for (Node* n : _tip->children()) {
    if (auto* l = dynamic_cast<Label*>(n)) return l->text();
  }
  return "";
}

void Stage::_show_tip(bool on) {
  if (!on) {
    if (_tip) _tip->set_visible(false);
    return;
  }
  if (!_hover || _hover->tooltip().empty()) return;
  // The tip is built on first use and then kept, with only its text and place changing. It ignores
  // the mouse, so control_at looks through it to what lies below.
  if (!_tip) {
    _tip = new PanelContainer();
    _tip->set_style_override("panel", Theme::get().style("Tooltip", "panel"));
    _tip->set_mouse_filter(Control::MouseFilter::Ignore);
    auto* l = new Label("", _tip);
    l->set_font_size_override(14);
    layer(LAYER_TOOLTIP)->add_child(_tip);
  }
  Label* l = nullptr;
  for (Node* n : _tip->children()) l = l ? l : dynamic_cast<Label*>(n);
  if (l) l->set_text(_hover->tooltip());
  // The layout must be flushed after the text changes, or the size read next could still belong to
  // the previous tip.
  Control::flush_layout();
  const QSizeF m = _tip->minimum_size();
  const double x = std::clamp(_pointer.x() + 14, 0.0, std::max(0.0, WIDTH - m.width()));
  double y = _pointer.y() + 22;
  // A tip that would cross the bottom edge goes above the pointer instead, ending 8 pixels over
  // it. Horizontally it is clamped; one wider than the stage starts at 0.
  if (y + m.height() > HEIGHT) y = _pointer.y() - m.height() - 8;
  _tip->set_rect(QRectF(QPointF(x, y), m));
  _tip->set_visible(true);
}

// Works in two phases: while a tip is visible it checks that the hovered control is still under
// the pointer; otherwise it adds up the time until the delay has passed. The hit test is left
// until then, so the tree is not searched on every update.
void Stage::frame_update(double dt) {
  if (_tip && _tip->isVisible()) {
    // A dialog opened by a key, or the control gone, under a still pointer: the shown tip
    // belongs to what no longer lies under it.
    if (control_at(_pointer) != _hover) _set_hover(control_at(_pointer));
    return;
  }
  if (_hover && !_hover->tooltip().empty()) {
    _hover_time += dt;
    // What opened under a still pointer (a viewer over the pile it came from) takes the
    // hover first, so the tip of a covered control never shows over it.
    if (_hover_time >= TOOLTIP_DELAY && control_at(_pointer) != _hover) _set_hover(control_at(_pointer));
    else if (_hover_time >= TOOLTIP_DELAY) _show_tip(true);
  }
}

int Stage::add_control_hook(ControlHook h) {
  _hooks.emplace_back(_next_id, std::move(h));
  return _next_id++;
}

void Stage::remove_control_hook(int id) {
  std::erase_if(_hooks, [id](const auto& p) { return p.first == id; });
}

void Stage::notify_control_entered(Control* c) {
  // The copy lets a hook add or remove hooks while the list is being called.
  auto hooks = _hooks;
  for (auto& [id, h] : hooks) h(c);
}

void Stage::set_clear_color(Color c) {
  _clear = c;
  viewport()->update();
}

void Stage::set_post_process(const PostProcess* p) {
  _post = p;
  viewport()->update();
}

// Renders the scene at stage size whatever the size of the window, so the picture has the same
// dimensions on every display. It does not read the viewport, and the colour pass is applied to
// the image afterwards.
QImage Stage::grab_image() {
  Control::flush_layout();
  Node::review_caches();
  QImage img(WIDTH, HEIGHT, QImage::Format_ARGB32_Premultiplied);
  img.fill(_clear.to_q());
  {
    // The inner block ends the painter before the colour pass touches the pixels.
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    _scene.render(&p, QRectF(0, 0, WIDTH, HEIGHT), QRectF(0, 0, WIDTH, HEIGHT));
  }
  if (_post && _post->active()) _post->apply(img);
  return img;
}

QImage Stage::grab_viewport() {
  Control::flush_layout();
  auto* gl = qobject_cast<QOpenGLWidget*>(viewport());
  // The GL surface exists only once the shown window was exposed; wait for it (bounded)
  // so a picture read back right after show() is a real one, even on a loaded machine.
  for (int i = 0; gl && isVisible() && !gl->isValid() && i < 400; ++i) {
    QCoreApplication::processEvents();
    QThread::msleep(5);
  }
  viewport()->repaint();
  if (gl) return gl->grabFramebuffer();
  return viewport()->grab().toImage();
}

// Returns an empty string on success and the error text on failure.
std::string Stage::grab(const std::string& path) {
  const QImage img = grab_image();
  if (!img.save(QString::fromStdString(path), "PNG")) return "could not write " + path;
  return "";
}

// Draws a node without a parent through a temporary scene. A null node, or one that has a parent,
// gives an image filled with the clear colour.
QImage Stage::render_node(Node* n, QSize size, Color clear) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(clear.to_q());
  if (!n) return img;
  Control::flush_layout();
  QGraphicsScene tmp;
  tmp.setSceneRect(0, 0, size.width(), size.height());
  QGraphicsItem* old_parent = n->parentItem();
  QGraphicsScene* old_scene = n->scene();
  if (old_parent) return img;  // only detached nodes: a subtree cannot be lent out
  if (old_scene) old_scene->removeItem(n);
  tmp.addItem(n);
  {
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    tmp.render(&p, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
  }
  // A scene deletes the items it still holds, so the node must leave the temporary one before that
  // goes out of scope; it then returns to the scene it came from, if any.
  tmp.removeItem(n);
  if (old_scene) old_scene->addItem(n);
  return img;
}

double Stage::fit_scale() const {
  // No frame and no scroll bars: the viewport is the whole widget.
  return std::min(width() / static_cast<double>(WIDTH), height() / static_cast<double>(HEIGHT));
}

QPointF Stage::fit_offset() const {
  const double k = fit_scale();
  return QPointF((width() - WIDTH * k) / 2, (height() - HEIGHT * k) / 2);
}

QPointF Stage::to_stage(QPointF widget_pt) const {
  // The lower bound prevents a division by zero while the widget has no size.
  const double k = std::max(0.01, fit_scale());
  return (widget_pt - fit_offset()) / k;
}

void Stage::set_fullscreen(bool on) {
  if (on) showFullScreen();
  else showNormal();
}

void Stage::set_vsync(bool on) {
  _vsync = on;
  auto* gl = qobject_cast<QOpenGLWidget*>(viewport());
  if (!gl) return;
  const int interval = on ? 1 : 0;
  // Before the GL surface exists its format still takes the swap interval.
  if (!gl->isValid()) {
    QSurfaceFormat fmt = gl->format();
    fmt.setSwapInterval(interval);
    gl->setFormat(fmt);
    return;
  }
  // A shown window keeps the swap interval its native window was made with (the format
  // asked later is only read when one is made), so the window is made again with the new
  // one, in the same state; the GL resources follow their context (see GlQuad).
  QWidget* top = window();
  QWindow* handle = top->windowHandle();
  // Without a native window there is nothing to remake, and a matching interval avoids hiding and
  // showing the window for no change.
  if (!handle || handle->format().swapInterval() == interval) return;
  QSurfaceFormat fmt = handle->format();
  fmt.setSwapInterval(interval);
  const bool shown = top->isVisible();
  const Qt::WindowStates state = top->windowState();
  top->hide();
  handle->destroy();
  handle->setFormat(fmt);
  top->setWindowState(state);
  if (shown) top->show();
}

// Reports what the native window's format holds, not the stored wish. The result is -1 without a
// GL viewport or before the native window exists.
int Stage::swap_interval() const {
  const QWidget* top = window();
  if (!_gl || !top->windowHandle()) return -1;
  return top->windowHandle()->format().swapInterval();
}

void Stage::_fit() {
  const double k = std::max(0.01, fit_scale());
  setTransform(QTransform::fromScale(k, k));
  centerOn(WIDTH / 2.0, HEIGHT / 2.0);
}

void Stage::resizeEvent(QResizeEvent* e) {
  QGraphicsView::resizeEvent(e);
  _fit();
}

void Stage::_queue_qt(InputEvent ev) { feed(ev); }

void Stage::keyPressEvent(QKeyEvent* e) {
  int key = e->key();
  // The extra bit separates keypad keys from the same keys on the main block.
  if (e->modifiers() & Qt::KeypadModifier) key |= InputEvent::KEYPAD;
  _queue_qt(InputEvent::key_event(key, true, e->text().toStdString(), e->modifiers(), e->isAutoRepeat()));
}

void Stage::keyReleaseEvent(QKeyEvent* e) {
  // Qt sends a release before each repeated press of a held key. Dropping those makes a held key
  // look like one long press with repeats and a single release at the end.
  if (e->isAutoRepeat()) return;
  int key = e->key();
  if (e->modifiers() & Qt::KeypadModifier) key |= InputEvent::KEYPAD;
  _queue_qt(InputEvent::key_event(key, false, "", e->modifiers()));
}

void Stage::mousePressEvent(QMouseEvent* e) {
  InputEvent ev = InputEvent::mouse_button(to_stage(e->position()), e->button(), true);
  ev.mods = e->modifiers();
  _queue_qt(ev);
}

void Stage::mouseReleaseEvent(QMouseEvent* e) {
  InputEvent ev = InputEvent::mouse_button(to_stage(e->position()), e->button(), false);
  ev.mods = e->modifiers();
  _queue_qt(ev);
}

void Stage::mouseDoubleClickEvent(QMouseEvent* e) {
  InputEvent ev = InputEvent::mouse_button(to_stage(e->position()), e->button(), true, true);
  ev.mods = e->modifiers();
  _queue_qt(ev);
}

void Stage::mouseMoveEvent(QMouseEvent* e) {
  const QPointF p = to_stage(e->position());
  _queue_qt(InputEvent::mouse_motion(p, p - _pointer));
}

void Stage::wheelEvent(QWheelEvent* e) {
  // Qt reports 120 units for one notch of a common wheel, so one notch becomes 1.0; a scroll
  // container turns that into 48 pixels.
  _queue_qt(InputEvent::wheel(to_stage(e->position()), QPointF(e->angleDelta()) / 120.0));
}

bool Stage::viewportEvent(QEvent* e) {
  if (e->type() == QEvent::TouchBegin || e->type() == QEvent::TouchUpdate || e->type() == QEvent::TouchEnd) {
    auto* te = static_cast<QTouchEvent*>(e);
    // The finger number is the point's place in this event's list. Points that did not move are
    // not queued but still counted, so the ones after them keep their number.
    int finger = 0;
    for (const auto& pt : te->points()) {
      const QPointF p = to_stage(pt.position());
      InputEvent::Type t = InputEvent::Type::TouchMove;
      if (pt.state() == QEventPoint::Pressed) t = InputEvent::Type::TouchDown;
      else if (pt.state() == QEventPoint::Released) t = InputEvent::Type::TouchUp;
      else if (pt.state() == QEventPoint::Stationary) {
        ++finger;
        continue;
      }
      _queue_qt(InputEvent::touch(t, p, finger));
      // The first finger also acts as the mouse, so every control works by touch.
      if (finger == 0) {
        if (t == InputEvent::Type::TouchDown) {
          // A finger arrives without moving there first, so a motion goes ahead of the press to
          // update the hover.
          _queue_qt(InputEvent::mouse_motion(p));
          _queue_qt(InputEvent::mouse_button(p, Qt::LeftButton, true));
        } else if (t == InputEvent::Type::TouchUp) {
          _queue_qt(InputEvent::mouse_button(p, Qt::LeftButton, false));
        } else {
          _queue_qt(InputEvent::mouse_motion(p, p - _pointer));
        }
      }
      ++finger;
    }
    // Qt makes its own mouse events from touches that nobody accepted; accepting them keeps the
    // first finger from pressing twice.
    e->accept();
    return true;
  }
  return QGraphicsView::viewportEvent(e);
}

void Stage::paintEvent(QPaintEvent* e) {
  Node::review_caches();
  // GL applies its colour pass in drawForeground, so that case and a plain raster view both use
  // the normal paint path.
  if (_gl || !_post || !_post->active()) {
    QGraphicsView::paintEvent(e);
    return;
  }
  // Raster with a colour pass: draw into a picture, filter it, show it.
  const qreal dpr = viewport()->devicePixelRatioF();
  // The buffer has device pixels but is painted in logical units: a viewport of 800 by 600 at
  // ratio 2 gets 1600 by 1200 pixels and stays sharp.
  QImage buf(viewport()->size() * dpr, QImage::Format_ARGB32_Premultiplied);
  buf.setDevicePixelRatio(dpr);
  {
    QPainter p(&buf);
    p.setRenderHints(renderHints());
    render(&p, QRectF(QPointF(0, 0), QSizeF(viewport()->size())), viewport()->rect());
  }
  _post->apply(buf);
  QPainter vp(viewport());
  vp.drawImage(QPointF(0, 0), buf);
}

void Stage::drawBackground(QPainter* p, const QRectF& r) { p->fillRect(r, _clear.to_q()); }

// The foreground is painted after the items, so the pass samples a finished picture. The raster
// path filters its buffer in paintEvent, and the _gl check keeps the two from both applying.
void Stage::drawForeground(QPainter* p, const QRectF&) {
  if (_gl && _post && _post->active()) _draw_gl_post(p);
}

void Stage::_draw_gl_post(QPainter* p) {
  GlQuad::Params params;
  // The effect's source must define post(), taking and returning a colour; the added shade() feeds
  // it the screen pixel under each fragment and makes the result opaque.
  params.body = _post->glsl() + "\nvec4 shade(vec2 uv) { return vec4(post(texture2D(u_screen, screen_uv()).rgb), 1.0); }\n";
  params.floats = _post->uniforms();
  params.screen = true;
  GlQuad::draw(p, QRectF(0, 0, WIDTH, HEIGHT), params);
}

void Stage::focusOutEvent(QFocusEvent* e) {
  // Keys let go while another window has the focus send no release here, so without this their
  // actions would stay held.
  _input_map.release_all();
  QGraphicsView::focusOutEvent(e);
}

// Returning false stops Qt from moving the widget focus on Tab, so the key arrives in
// keyPressEvent and can drive the stage's own focus.
bool Stage::focusNextPrevChild(bool) { return false; }
