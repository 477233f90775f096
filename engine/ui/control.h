#pragma once
// Control: a node with a rectangle that takes part in layout and input. Outside a
// container its rectangle follows its anchors (fractions of the parent's rectangle) plus
// offsets; inside a container the container places it by its minimum size, size flags
// and stretch ratio. It has a mouse filter (Stop: takes the event; Pass: sees it and lets
// the parent see it too; Ignore: invisible to the mouse), a focus mode with explicit
// neighbours per side, a tooltip, and theme overrides (font, font size, colours, style
// boxes, constants) that stay distinct from the theme's defaults, so an override can be
// removed again. Layout is deferred: changes queue a pass that runs once per frame
// before drawing (or at flush_layout()). A control's picture is cached between frames:
// whatever changes its drawing must call queue_redraw().
#include <QFont>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <map>
#include <optional>
#include <string>

#include "engine/ui/node.h"
#include "engine/ui/style_box.h"

class Container;

class Control : public Node {
  Q_OBJECT
 public:
  enum SizeFlags { SIZE_SHRINK_BEGIN = 0, SIZE_FILL = 1, SIZE_EXPAND = 2, SIZE_EXPAND_FILL = 3,
                   SIZE_SHRINK_CENTER = 4, SIZE_SHRINK_END = 8 };
  enum class MouseFilter { Stop, Pass, Ignore };
  enum class FocusMode { None, Click, All };
  enum Side { LEFT = 0, TOP = 1, RIGHT = 2, BOTTOM = 3 };
  enum class Preset { TopLeft, TopRight, BottomLeft, BottomRight, Center, FullRect, TopWide,
                      BottomWide, LeftWide, RightWide, CenterTop, CenterBottom };

  explicit Control(Node* parent = nullptr);
  ~Control() override;

  // --- rectangle ---
  QSizeF size() const { return _size; }
  /// Sets the size (never below the minimum size).
  void set_size(QSizeF s);
  /// Moves the control (its offsets follow, so anchors keep the new place).
  void set_position(QPointF p) override;
  /// Position and size at once.
  void set_rect(const QRectF& r);
  /// The local rectangle (0, 0, size).
  QRectF rect() const { return QRectF(QPointF(0, 0), _size); }
  /// The rectangle on the stage (ignores rotation and scale of ancestors).
  QRectF stage_rect() const;
  /// Anchors as fractions of the parent rectangle (0..1 for each side).
  void set_anchor(Side side, double value);
  double anchor(Side side) const { return _anchor[side]; }
  /// Offsets from the anchors, in pixels.
  void set_offset(Side side, double value);
  double offset(Side side) const { return _offset[side]; }
  /// Anchors (and offsets, keeping the minimum size) for a preset layout.
  void set_anchors_preset(Preset p, double margin = 0);
  /// Recomputes the rectangle from anchors and offsets against the parent.
  void apply_anchors();

  // --- minimum size and flags ---
  void set_custom_minimum_size(QSizeF s);
  QSizeF custom_minimum_size() const { return _custom_min; }
  /// max(custom minimum size, what the content needs).
  QSizeF minimum_size() const;
  /// What the control's content needs (labels: their text; containers: their children).
  virtual QSizeF content_minimum_size() const { return QSizeF(0, 0); }
  /// Tells the parent container that the minimum size changed.
  void update_minimum_size();
  /// While one lives, a control outside a container checks its size against a changed
  /// minimum once, when the last batch ends, not at every change: a builder adding many
  /// children asks for the whole subtree's minimum once, so the build grows linearly with
  /// them. Sizes read after the batch are what they would have been without it.
  class MinimumBatch {
   public:
    MinimumBatch();
    ~MinimumBatch();
    MinimumBatch(const MinimumBatch&) = delete;
    MinimumBatch& operator=(const MinimumBatch&) = delete;
  };
  void set_h_size_flags(int f);
  void set_v_size_flags(int f);
  int h_size_flags() const { return _hflags; }
  int v_size_flags() const { return _vflags; }
  void set_stretch_ratio(double r);
  double stretch_ratio() const { return _stretch; }

  // --- input ---
  void set_mouse_filter(MouseFilter f) { _mouse_filter = f; }
  MouseFilter mouse_filter() const { return _mouse_filter; }
  /// Input aimed at this control (pointer over it, or keys while focused); true = handled.
  virtual bool gui_input(const InputEvent& ev);
  /// True while the pointer is over the control.
  bool is_hovered() const { return _hovered; }
  /// The cursor shape over the control.
  void set_cursor(Qt::CursorShape c) { _cursor = c; }
  Qt::CursorShape cursor() const { return _cursor; }
  /// True when the stage point lies inside (and inside every clipping ancestor).
  bool has_stage_point(QPointF stage_pt) const;

  // --- focus ---
  void set_focus_mode(FocusMode m) { _focus_mode = m; }
  FocusMode focus_mode() const { return _focus_mode; }
  /// Takes the keyboard focus now (only when focusable and in the tree).
  void grab_focus();
  /// Takes the focus at the end of the frame.
  void grab_focus_deferred();
  void release_focus();
  bool has_focus() const;
  /// An explicit neighbour for arrow navigation (nullptr = nearest in that direction).
  void set_focus_neighbor(Side side, Control* c) { _neighbor[side] = c; }
  Control* focus_neighbor(Side side) const { return _neighbor[side]; }
  /// Next and previous for Tab navigation.
  void set_focus_next(Control* c) { _next = c; }
  void set_focus_previous(Control* c) { _prev = c; }
  Control* focus_next() const { return _next; }
  Control* focus_previous() const { return _prev; }

  // --- tooltip ---
  void set_tooltip(const std::string& text) { _tooltip = text; }
  const std::string& tooltip() const { return _tooltip; }

  // --- clipping ---
  /// Children are drawn only inside the rectangle.
  void set_clip_contents(bool on);
  bool clips_contents() const { return _clip; }

  // --- theme ---
  /// The class name used for theme lookups ("Control", "Label", "Button", ...).
  virtual std::string theme_class() const { return "Control"; }
  /// Font size in effect: the override, else the theme's default.
  int font_size() const;
  /// Explicit font size (0 < px).
  void set_font_size_override(int px);
  void remove_font_size_override();
  bool has_font_size_override() const { return _font_size.has_value(); }
  /// The font in effect (override family or the theme font) at font_size().
  QFont font() const;
  /// Replaces the font (its family and weight; the size still comes from font_size()).
  void set_font_override(const QFont& f);
  bool has_font_override() const { return _font.has_value(); }
  /// Colour in effect: override, else the theme's entry for theme_class().
  Color color(const std::string& name) const;
  void set_color_override(const std::string& name, Color c);
  void remove_color_override(const std::string& name);
  bool has_color_override(const std::string& name) const { return _colors.count(name) > 0; }
  /// Style box in effect.
  StyleBox style(const std::string& name) const;
  void set_style_override(const std::string& name, const StyleBox& s);
  void remove_style_override(const std::string& name);
  bool has_style_override(const std::string& name) const { return _styles.count(name) > 0; }
  /// Whole-number constant in effect.
  int constant(const std::string& name, int def = 0) const;
  void set_constant_override(const std::string& name, int v);

  /// Runs every queued layout pass until nothing is left.
  static void flush_layout();
  /// Queues a layout pass for this control's children.
  void queue_layout();

  QRectF boundingRect() const override;
  QPainterPath shape() const override;

  /// Engine use: containers size their children here (keeps the anchors untouched).
  void layout_set_size(QSizeF s);
  /// Engine use: hover state set by the stage.
  void set_hovered(bool on);

 signals:
  void resized();
  void minimum_size_changed();
  void mouse_entered();
  void mouse_exited();
  void focus_entered();
  void focus_exited();
  void theme_changed();

 protected:
  /// After the size changed.
  virtual void size_changed() {}
  /// After a theme override or the theme changed (controls re-measure here).
  virtual void theme_refresh() {}
  /// Lays the children out (anchored children by default; containers sort theirs).
  virtual void layout_children();
  /// Extra drawing reach outside the rectangle (shadows, outlines).
  virtual float overdraw() const { return 0; }
  void entered() override;
  void children_changed() override;
  void notify_theme();

 private:
  friend class Container;
  void _anchors_from_rect();
  QSizeF _size{0, 0};
  QSizeF _custom_min{0, 0};
  double _anchor[4] = {0, 0, 0, 0};
  double _offset[4] = {0, 0, 0, 0};
  int _hflags = SIZE_FILL;
  int _vflags = SIZE_FILL;
  double _stretch = 1;
  MouseFilter _mouse_filter = MouseFilter::Stop;
  FocusMode _focus_mode = FocusMode::None;
  QPointer<Control> _neighbor[4];
  QPointer<Control> _next, _prev;
  std::string _tooltip;
  bool _hovered = false;
  bool _clip = false;
  bool _layout_queued = false;
  bool _min_check_held = false;
  Qt::CursorShape _cursor = Qt::ArrowCursor;
  std::optional<int> _font_size;
  std::optional<QFont> _font;
  std::map<std::string, Color> _colors;
  std::map<std::string, StyleBox> _styles;
  std::map<std::string, int> _constants;
};
