#pragma once
// MenuIcon: the line icon in front of a main-menu entry, drawn with vector shapes in one
// colour (2 px lines unless a shape says otherwise) centred on its widget. The kind is the
// entry's id; an id without a shape of its own (the "online" entry) shows a filled dot. It
// ignores the mouse, so clicks reach the entry button under it. The hub recolours it when
// the selection changes.
#include <string>
#include <vector>

#include "engine/ui/color.h"
#include "engine/ui/control.h"
#include "kit/ui_style.h"

class Canvas;

class MenuIcon : public Control {
  Q_OBJECT
 public:
  static constexpr Color DIM = UI::TEXT_DIM;
  static constexpr double MIN_SIDE = 28;

  /// The 17 kinds with a shape of their own.
  static const std::vector<std::string>& KINDS();
  /// True when the kind has a shape of its own (else it draws the dot).
  static bool has_shape(const std::string& kind);

  explicit MenuIcon(const std::string& kind, Node* parent = nullptr);
  const std::string& kind() const { return _kind; }
  /// The line colour (default the dim text colour); redraws when it changes.
  void set_col(Color c);
  Color col() const { return _col; }
  /// Draws a kind's shape centred on a point (the widget's painter; tests use it too).
  static void draw_shape(Canvas& c, const std::string& kind, QPointF centre, Color col);
  void draw(Canvas& c) override;

 private:
  std::string _kind;
  Color _col = DIM;
};
