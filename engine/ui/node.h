#pragma once
// Node: the element of the scene tree, a QGraphicsObject with the engine's vocabulary —
// position, pivot (the centre of rotation and scaling), rotation in radians, non-uniform
// scale, z among siblings, visibility, and `modulate`, a colour that multiplies the node
// and its children (channels above 1 brighten; its alpha is the node's opacity);
// `self_modulate` tints this node only. A node is "in the tree" while it hangs under the
// stage's root; it gets entered() on every entry, ready() once after its first entry
// (children first) and exiting() before it leaves. Per-frame process(dt) runs when
// enabled; paused trees skip nodes whose pause mode is Stop. Coroutines started with
// start() die with the node. Children are deleted with their parent.
#include <QGraphicsObject>
#include <QPointF>
#include <QPointer>
#include <map>
#include <string>
#include <vector>

#include "engine/base/record.h"
#include "engine/base/task.h"
#include "engine/ui/color.h"

class Canvas;
class Stage;
struct InputEvent;

class Node : public QGraphicsObject {
  Q_OBJECT
 public:
  enum class PauseMode { Inherit, Always, Stop };

  explicit Node(Node* parent = nullptr);
  ~Node() override;

  // --- tree ---
  /// Appends child (taking it from its old parent); it enters the tree when this is in it.
  void add_child(Node* child);
  /// Detaches child without deleting it (it leaves the tree).
  void remove_child(Node* child);
  /// Moves child to position index among this node's children (drawing order).
  void move_child(Node* child, int index);
  /// The parent node (nullptr for the root or a detached node).
  Node* parent_node() const;
  /// Children in their order.
  std::vector<Node*> children() const;
  /// Number of children.
  int child_count() const;
  /// Child number i, or nullptr.
  Node* child(int i) const;
  /// This node's index among its parent's children (-1 when it has no parent).
  int index_in_parent() const;
  /// Deletes the node at the end of the current frame (at once when there is no loop).
  void queue_free();
  /// True while the node hangs under the stage's root.
  bool is_inside_tree() const { return _in_tree; }
  /// True when n is this node or one of its ancestors.
  bool is_descendant_of(const Node* n) const;
  /// The stage this node is shown on (nullptr outside the tree).
  Stage* stage() const;
  /// Name for lookups and debugging.
  void set_name(const std::string& name) { _name = name; }
  const std::string& name() const { return _name; }
  /// The first descendant with that name (depth first), or nullptr.
  Node* find(const std::string& name) const;

  // --- transform ---
  virtual void set_position(QPointF p);
  QPointF position() const { return pos(); }
  /// Centre of rotation and scale in local coordinates.
  void set_pivot(QPointF p);
  QPointF pivot() const { return _pivot; }
  /// Rotation in radians, clockwise on screen.
  void set_rotation(double radians);
  double rotation_rad() const { return _rotation; }
  /// Non-uniform scale about the pivot.
  void set_scale(QPointF s);
  QPointF scale_xy() const { return _scale; }
  /// Stacking order among siblings (higher draws above).
  void set_z(int z) { setZValue(z); }
  int z() const { return static_cast<int>(zValue()); }
  /// Shows or hides the node and its children.
  void set_visible(bool v) { setVisible(v); }
  bool is_visible() const { return isVisible(); }
  /// True when this node and every ancestor are visible.
  bool is_visible_in_tree() const;
  /// Position of a local point on the stage (1280×720 design space).
  QPointF to_stage(QPointF local) const { return mapToScene(local); }
  /// Local position of a stage point.
  QPointF from_stage(QPointF stage_pt) const { return mapFromScene(stage_pt); }

  // --- tint ---
  /// Tint of this node and its children; alpha is the opacity.
  void set_modulate(Color c);
  Color modulate() const { return _modulate; }
  /// Tint of this node's own drawing only.
  void set_self_modulate(Color c);
  Color self_modulate() const { return _self_modulate; }
  /// Shorthand for the modulate's alpha.
  void set_alpha(float a);
  float alpha() const { return _modulate.a; }
  /// The product of the rgb modulates from the root down to this node and its
  /// self_modulate (alpha: the product of the alphas), as drawing uses it.
  Color effective_modulate() const;

  // --- per frame ---
  /// Enables process(dt) every frame.
  void set_process(bool on);
  bool is_processing() const { return _processing; }
  void set_pause_mode(PauseMode m) { _pause_mode = m; }
  /// True when the node runs while the tree is paused (Always, or inherited).
  bool runs_when_paused() const;
  /// Enables unhandled_input() for this node.
  void set_process_unhandled_input(bool on) { _unhandled = on; }
  bool wants_unhandled_input() const { return _unhandled; }

  // --- drawing ---
  /// The area draw() paints in, local coordinates (empty: the node draws nothing).
  void set_draw_rect(const QRectF& r);
  QRectF draw_rect() const { return _draw_rect; }
  /// Asks for a redraw of this node. A cached node asked (or scaled or turned) on BUSY_FRAMES
  /// frames in a row is drawn without its picture (it would be painted into it and then
  /// blended again every frame) until a frame passes without a request; raster viewport only.
  void queue_redraw();
  static constexpr int BUSY_FRAMES = 3;
  /// Clips children to draw_rect().
  void set_clip_children(bool on);

  // --- coroutines ---
  /// Keeps t running; it is destroyed with the node (wherever it is suspended).
  void start(Task<> t);
  /// Number of coroutines still running.
  int running_tasks() const;

  // --- marks ---
  /// Attaches a named value (marks like "no_touch_size", remembered sizes).
  void set_meta(const std::string& key, Record v);
  bool has_meta(const std::string& key) const { return _meta.count(key) > 0; }
  /// The value, or null.
  Record meta(const std::string& key) const;
  void remove_meta(const std::string& key) { _meta.erase(key); }

  // --- callbacks, for subclasses ---
  virtual void entered() {}
  virtual void ready() {}
  virtual void exiting() {}
  virtual void process(double dt) { (void)dt; }
  virtual void draw(Canvas& c) { (void)c; }
  /// Input while this node holds a capture (Stage::push_capture); true = handled.
  virtual bool input(const InputEvent& ev) { (void)ev; return false; }
  /// Input nobody handled; true = handled.
  virtual bool unhandled_input(const InputEvent& ev) { (void)ev; return false; }

  // QGraphicsItem
  QRectF boundingRect() const override;
  void paint(QPainter* p, const QStyleOptionGraphicsItem* o, QWidget* w) override;
  QPainterPath shape() const override;

  /// Engine use: marks the subtree as entered/left (called by the stage and add_child).
  void propagate_enter(Stage* s);
  void propagate_exit();
  /// Engine use (the stage, before it paints): a control whose last picture was blank is
  /// drawn without a cached picture from then on (a cached blank picture is still blended
  /// over the screen every frame), and gets its cache back once it draws something again.
  static void review_caches();
  /// True while the node is drawn uncached because its picture was blank.
  bool blank_uncached() const { return _auto_uncached; }
  /// True while the node is drawn uncached because it asks for a redraw every frame.
  bool busy_uncached() const { return _busy_uncached; }
  /// Delivers the entry callbacks of nodes that were made with a parent already in the
  /// tree. Such a node is in the tree from its constructor on, but its entered(),
  /// ready() and the stage's control hooks wait for the next frame step, layout pass,
  /// routed event or grab, when the whole object exists (a constructor cannot call the
  /// overrides of the class being built).
  static void flush_entries();

 signals:
  void tree_entered();
  void tree_exiting();

 protected:
  /// Called when the node's draw rectangle must change size.
  void change_draw_rect(const QRectF& r);
  /// Called after a child was added or removed.
  virtual void children_changed() {}
  /// Called by queue_redraw (a node that keeps pictures of its own forgets them here).
  virtual void redraw_queued() {}

 private:
  void _update_transform();
  void _count_redraw();
  void _enter_structure(Stage* s);
  void _enter_notify();
  void _enter_ready();
  QPointF _pivot;
  QPointF _scale{1, 1};
  double _rotation = 0;
  Color _modulate;
  Color _self_modulate;
  QRectF _draw_rect;
  bool _in_tree = false;
  bool _was_ready = false;
  bool _processing = false;
  bool _unhandled = false;
  bool _freeing = false;
  bool _entry_pending = false;
  bool _blank = false;           // the last paint drew nothing
  bool _auto_uncached = false;   // the cache was turned off because of that
  bool _review_pending = false;  // queued for review_caches()
  bool _busy_uncached = false;   // the cache was turned off for redraws on every frame
  int _redraw_run = 0;           // frames in a row with a redraw request
  uint64_t _redraw_frame = 0;    // the frame of the last request
  PauseMode _pause_mode = PauseMode::Inherit;
  std::string _name;
  std::map<std::string, Record> _meta;
  std::vector<Task<>> _tasks;
  std::vector<Node*> _children;
  QPointer<Stage> _stage;
  void _children_erase(Node* c);
};
