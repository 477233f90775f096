#pragma once
// Stage: the window of the client. A QGraphicsView showing one 1280×720 scene, scaled to
// the window with its aspect kept (letterbox bars in the clear colour). The viewport is
// a QOpenGLWidget when asked for and available, else the raster engine (headless tests).
//
// The tree: root → layers by depth (0 = screens; 100 transition and notices; 110 popups;
// 120 colour filter and frame counter; 130 tooltips). Screens are registered by name
// with a factory; change_screen() swaps the current one. The stage routes input, in
// order: observers (see every event first and may eat it), the top capture node (an
// intro that eats every key), then pointer events to the control under the pointer
// (bubbling through Pass filters) or key events to the focused control, then arrow and
// Tab focus navigation, then unhandled_input() of nodes that asked for it, topmost
// first. It owns the frame loop and the input map, shows tooltips after 0.5 s of hover,
// applies the post-process pass and can grab the picture as a PNG.
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/color.h"
#include "engine/ui/control.h"
#include "engine/ui/frame_loop.h"
#include "engine/ui/input_event.h"
#include "engine/ui/input_map.h"
#include "engine/ui/panel_container.h"

class Label;
class PostProcess;

class Stage : public QGraphicsView {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 1280;
  static constexpr int HEIGHT = 720;
  static constexpr int LAYER_SCREEN = 0;
  static constexpr int LAYER_OVERLAY = 100;
  static constexpr int LAYER_POPUP = 110;
  static constexpr int LAYER_FILTER = 120;
  static constexpr int LAYER_TOOLTIP = 130;
  static constexpr double TOOLTIP_DELAY = 0.5;

  using Factory = std::function<Node*()>;
  using Observer = std::function<bool(const InputEvent&)>;
  using ControlHook = std::function<void(Control*)>;

  /// A stage; use_gl asks for the OpenGL viewport (falls back to raster without GL).
  explicit Stage(bool use_gl = false, QWidget* parent = nullptr);
  ~Stage() override;
  /// The most recently made stage that still exists.
  static Stage* instance();

  /// True when the viewport is the OpenGL one.
  bool is_gl() const { return _gl; }
  /// True on a platform without a display ("offscreen", "minimal").
  static bool is_headless();
  FrameLoop& loop() { return *_loop; }
  InputMap& input_map() { return _input_map; }
  Node* root() const { return _root; }
  /// The layer node at a depth (made on first use).
  Node* layer(int depth);

  // --- screens ---
  void register_screen(const std::string& name, Factory f);
  bool has_screen(const std::string& name) const { return _factories.count(name) > 0; }
  /// Frees the current screen and shows a new one made by the factory; false when the
  /// name is not registered.
  bool change_screen(const std::string& name);
  /// A new screen made by the factory of that name, not yet shown (nullptr for none).
  Node* make_screen(const std::string& name) const;
  /// Shows a screen node made elsewhere under the given name (the old one is freed).
  void set_screen(Node* screen, const std::string& name = "");
  Node* current_screen() const;
  const std::string& current_screen_name() const { return _screen_name; }

  // --- input ---
  /// Queues an event for the next frame's input step (synthetic input).
  void feed(const InputEvent& ev);
  /// Routes an event now.
  void dispatch(const InputEvent& ev);
  /// Adds an observer; returns its id.
  int add_observer(Observer o);
  void remove_observer(int id);
  /// A node that gets every event first through its input() (exclusive: nothing else
  /// sees the event even when input() returns false).
  void push_capture(Node* n, bool exclusive = true);
  void remove_capture(Node* n);
  /// The top capture node when it is exclusive and in the tree (nullptr = none).
  Node* exclusive_capture() const;
  /// The control that has the keyboard focus.
  Control* focused() const { return _focus; }
  void set_focus(Control* c);
  /// Moves the focus to the neighbour on a side (Control::Side) or by Tab order (dir 4 =
  /// next, 5 = previous); true when it moved.
  bool move_focus(int side);
  /// The topmost control under a stage point that takes the mouse.
  Control* control_at(QPointF stage_pt) const;
  Control* hovered() const { return _hover; }
  /// Last pointer position on the stage.
  QPointF pointer() const { return _pointer; }
  /// A popup that closes on a click outside it (PopupMenu registers itself).
  void set_modal_popup(Control* popup);
  Control* modal_popup() const { return _popup; }
  /// The tooltip text showing now ("" = none).
  std::string tooltip_text() const;

  // --- hooks ---
  /// Called (at once) for every control that enters the tree; returns an id.
  int add_control_hook(ControlHook h);
  void remove_control_hook(int id);
  /// Engine use: a control entered the tree.
  void notify_control_entered(Control* c);

  // --- picture ---
  /// The colour of the bars and of the empty stage.
  void set_clear_color(Color c);
  Color clear_color() const { return _clear; }
  /// Installs the pass over the finished picture (nullptr = none); not owned.
  void set_post_process(const PostProcess* p);
  const PostProcess* post_process() const { return _post; }
  /// Draws the stage at 1280×720 into an image (layout flushed, post-process applied).
  QImage grab_image();
  /// Paints the window now and reads back what the viewport shows (letterbox included,
  /// through GL on the GL viewport; waits, bounded, for a shown window's GL surface).
  QImage grab_viewport();
  /// grab_image() saved as PNG at path; "" or the reason.
  std::string grab(const std::string& path);
  /// Renders a detached node into an image of the given size (offscreen target).
  static QImage render_node(Node* n, QSize size, Color clear = Color::transparent());
  /// The window's stage-to-widget transform factor and offset (letterbox).
  double fit_scale() const;
  QPointF fit_offset() const;
  /// Stage point of a widget point.
  QPointF to_stage(QPointF widget_pt) const;
  /// Window mode.
  void set_fullscreen(bool on);
  /// Vertical sync for the GL viewport, in force at once (a shown window is made again).
  void set_vsync(bool on);
  bool vsync() const { return _vsync; }
  /// The swap interval the shown GL window really uses (-1 without a GL window).
  int swap_interval() const;

  /// Engine use: routes the queued input (first step of a frame).
  void frame_input();
  /// Engine use: stage bookkeeping per frame (tooltips).
  void frame_update(double dt);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  bool viewportEvent(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void drawBackground(QPainter* p, const QRectF& r) override;
  void drawForeground(QPainter* p, const QRectF& r) override;
  void focusOutEvent(QFocusEvent* e) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void _fit();
  void _route_pointer(const InputEvent& ev);
  bool _route_key(const InputEvent& ev);
  bool _unhandled(Node* n, const InputEvent& ev);
  void _set_hover(Control* c);
  void _draw_gl_post(QPainter* p);
  void _queue_qt(InputEvent ev);
  void _show_tip(bool on);
  Control* _control_at(Node* n, QPointF pt) const;

  QGraphicsScene _scene;
  std::unique_ptr<FrameLoop> _loop;
  InputMap _input_map;
  Node* _root = nullptr;
  std::map<int, Node*> _layers;
  std::map<std::string, Factory> _factories;
  QPointer<Node> _screen;
  std::string _screen_name;
  std::vector<InputEvent> _queue;
  std::vector<std::pair<int, Observer>> _observers;
  std::vector<std::pair<int, ControlHook>> _hooks;
  int _next_id = 1;
  std::vector<std::pair<QPointer<Node>, bool>> _captures;
  QPointer<Control> _focus, _hover, _grab, _popup, _tip_owner;
  QPointF _pointer;
  double _hover_time = 0;
  QPointer<PanelContainer> _tip;
  Color _clear = Color(0, 0, 0, 1);
  const PostProcess* _post = nullptr;
  bool _gl = false;
  bool _vsync = true;
};
