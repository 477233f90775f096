#pragma once
// ExpeditionMap: the drawn map of an expedition run, placed over MAP_RECT of the screen.
// One 96 × 44 button per node, centred on its node position, in one of four looks
// (enterable, open, visited, any other), and under them the links between floors, those on
// the path in their own colour: a link leaving the path entry of its floor is on the path
// when it ends at the next floor's path entry or when the path has not reached that floor
// yet (the choices ahead). The pure pieces (positions, looks, links) are static so tests and
// the screen share them. Presses go to `on_press` with the node's floor and index.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/record.h"
#include "engine/ui/control.h"

class Button;

class ExpeditionMap : public Control {
  Q_OBJECT
 public:
  static constexpr double MAP_X = 40, MAP_Y = 150, MAP_W = 1200, MAP_H = 400;
  static constexpr double NODE_W = 96, NODE_H = 44;
  static constexpr float PATH_WIDTH = 3, LINK_WIDTH = 2;
  static constexpr Color PATH = Color(0.8f, 0.7f, 0.3f, 0.9f);
  static constexpr Color LINK = Color(0.5f, 0.5f, 0.7f, 0.35f);
  static constexpr Color VISITED = Color::hex(0xf0d060);
  static constexpr Color OTHER_TEXT = Color(0.6f, 0.6f, 0.75f);

  enum class Look { Enterable, Open, Visited, Other };
  struct Link {
    int floor = 0, from = 0, to = 0;
    bool path = false;
  };

  /// The centre of node `idx` of `floor` (a floor of `count` nodes), in screen coordinates.
  static QPointF node_pos(int floor, int idx, int count);
  /// Every link of the run's map from floors 0 to 6, with its path flag.
  static std::vector<Link> links(const Record& run);
  /// The look of a node; `open_now` are the nodes the player may enter now.
  static Look look(const Record& run, int floor, int idx, const std::vector<int64_t>& open_now);
  /// The colour of a node type (TYPE_COLORS), grey for an unknown type.
  static Color type_color(const std::string& type);
  /// The untranslated display name of a node type (TYPE_NAMES), "?" for an unknown type.
  static std::string type_name(const std::string& type);

  /// The map of `run`; `open_now` as for look().
  ExpeditionMap(const Record& run, const std::vector<int64_t>& open_now, Node* parent = nullptr);

  /// The node button of a floor and index (nullptr when none).
  Button* button(int floor, int idx) const;
  /// The look a node button was built with.
  Look look_of(int floor, int idx) const;
  /// The first enterable node's button, nullptr when none.
  Button* first_enterable() const { return _first; }
  /// The open node's button, nullptr when none.
  Button* open_button() const { return _open; }
  /// Called with (floor, index) when an enabled node button is pressed.
  std::function<void(int, int)> on_press;

  void draw(Canvas& c) override;

 private:
  Button* _node_button(const std::string& type, Look lk);

  Record _run;
  std::map<std::pair<int, int>, std::pair<Button*, Look>> _buttons;
  Button* _first = nullptr;
  Button* _open = nullptr;
};
