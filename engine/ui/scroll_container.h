#pragma once
// ScrollContainer: shows one child control through a clipped window that scrolls. Along a
// disabled axis the child is as long as the window (and the container's minimum size
// includes the child's); along an enabled axis the child keeps at least its minimum size
// and the container can be shorter than it. The wheel and drag scroll it; a thin bar
// shows the position; with follow_focus it scrolls a focused descendant into view.
#include "engine/ui/container.h"

class ScrollContainer : public Container {
  Q_OBJECT
 public:
  enum class Mode { Disabled, Auto, AlwaysShow, NeverShow };
  explicit ScrollContainer(Node* parent = nullptr);
  void set_horizontal_mode(Mode m);
  void set_vertical_mode(Mode m);
  Mode horizontal_mode() const { return _hmode; }
  Mode vertical_mode() const { return _vmode; }
  /// Scroll offsets in pixels (clamped to the content).
  void set_scroll_v(double v);
  void set_scroll_h(double h);
  double scroll_v() const { return _sv; }
  double scroll_h() const { return _sh; }
  /// Largest vertical scroll offset.
  double max_scroll_v() const;
  double max_scroll_h() const;
  /// Scrolls so that c (a descendant) is inside the window.
  void ensure_visible(Control* c);
  void set_follow_focus(bool on) { _follow_focus = on; }
  bool follow_focus() const { return _follow_focus; }
  QSizeF content_minimum_size() const override;
  bool gui_input(const InputEvent& ev) override;
  /// Draws the scroll bars (on a layer above the content).
  void draw_bars(Canvas& c);
  std::string theme_class() const override { return "ScrollContainer"; }

 signals:
  void scrolled();

 protected:
  void sort_children() override;

 private:
  Control* _content() const;
  void _refresh_bars();
  Node* _bars = nullptr;
  Mode _hmode = Mode::Auto;
  Mode _vmode = Mode::Auto;
  double _sv = 0, _sh = 0;
  bool _follow_focus = false;
};
