#pragma once
// Icon: a small drawn icon of the online screens, in one colour, centred on its widget and
// sized by r = 0.4 x its smaller side: "user" (head and shoulders), "lock" (body and
// shackle), "link" (two rings), "key" (ring, shaft and tooth), "eye" (lids and pupil),
// "cloud" (three discs on a base), "trophy" (cup, bowl, stem and foot), "shield" (five
// points), "sword" (two crossed swords); any other kind, "gem" included, is a diamond.
// Ignores the mouse.
#include <string>
#include <vector>

#include "engine/ui/color.h"
#include "engine/ui/control.h"

class Icon : public Control {
  Q_OBJECT
 public:
  static constexpr Color DEFAULT_COLOR = Color(0.6f, 0.56f, 0.85f, 1);

  /// The kinds with a shape of their own ("gem" stands for every other kind).
  static const std::vector<std::string>& KINDS();

  explicit Icon(const std::string& kind = "gem", Color color = DEFAULT_COLOR,
                Node* parent = nullptr);
  const std::string& kind() const { return _kind; }
  void set_kind(const std::string& kind);
  void set_color(Color c);
  Color color() const { return _color; }
  void draw(Canvas& c) override;

 private:
  void _sword(Canvas& c, QPointF o, double r, double dir) const;

  std::string _kind;
  Color _color;
};
