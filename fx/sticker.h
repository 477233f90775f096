#pragma once
// Sticker: a control that shows one sticker drawing (Emojis::draw) over its own rectangle
// and takes no mouse input. Its clock starts at a random time in [0, 3) s, so stickers
// made together do not move in step. While `animated` (the default) every frame adds the
// frame time and redraws; a still sticker keeps its start time and is drawn only when it
// first shows, when its id changes or when it is resized. Parts of a drawing that reach
// beyond the rectangle (long ears, thought bubbles) are not cut: the widget's drawing
// area reaches OVERDRAW units past each side.
#include <string>

#include "engine/ui/control.h"

class Sticker : public Control {
  Q_OBJECT
 public:
  /// Reach of the drawing area beyond each side, in units of the drawing.
  static constexpr double OVERDRAW = 0.6;

  explicit Sticker(const std::string& id = "grin", Node* parent = nullptr);
  ~Sticker() override;

  /// The sticker shown; setting another id redraws.
  void set_id(const std::string& id);
  const std::string& id() const { return _id; }
  /// Whether the sticker moves (default on).
  void set_animated(bool on);
  bool animated() const { return _animated; }
  /// The sticker's own clock in seconds (random start in [0, 3)).
  double time() const { return _t; }
  /// Sets the clock (tests and galleries); redraws.
  void set_time(double t);
  /// Number of redraws the widget has asked for.
  int redraw_requests() const { return _redraws; }

  void process(double dt) override;
  void draw(Canvas& c) override;
  std::string theme_class() const override { return "Sticker"; }

 protected:
  float overdraw() const override;
  void size_changed() override;

 private:
  void _redraw();
  std::string _id;
  double _t = 0;
  bool _animated = true;
  int _redraws = 0;
};
