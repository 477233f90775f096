#pragma once
// Icon: a small line icon of the online screens, drawn with vector shapes in one colour
// centred on its widget: "user" (head and shoulders), "lock" (shackle and body) and "eye"
// (lids and pupil); an unknown kind draws a dot. Ignores the mouse.
#include <string>
#include <vector>

#include "engine/ui/color.h"
#include "engine/ui/control.h"

class Icon : public Control {
  Q_OBJECT
 public:
  /// The kinds with a shape of their own.
  static const std::vector<std::string>& KINDS();

  explicit Icon(const std::string& kind, Color color, Node* parent = nullptr);
  const std::string& kind() const { return _kind; }
  void set_color(Color c);
  Color color() const { return _color; }
  void draw(Canvas& c) override;

 private:
  std::string _kind;
  Color _color;
};
