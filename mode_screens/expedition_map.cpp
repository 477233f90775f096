/*
 * Turns an expedition run record into buttons joined by drawn lines. The constructor copies the
 * record, asks look() how each node stands and has _node_button() style it accordingly; draw()
 * later recomputes links() from the same copy. Both get their positions from node_pos(), which
 * works in screen coordinates, and subtract the map's origin so that lines and buttons meet. The
 * buttons keep the looks they were built with, so a changed run needs a new map.
 */
#include "expedition_map.h"

#include <QColor>
#include <algorithm>

#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "modes/expedition.h"

namespace {
constexpr float RADIUS = 8;

// The result indexes TYPE_COLORS() and TYPE_NAMES() as well, so those lists must keep the order of
// TYPES(). Callers must test for -1 before indexing.
int type_index(const std::string& type) {
  const Record& types = Expedition::TYPES();
  for (size_t i = 0; i < types.size(); ++i)
    if (types[i] == type) return static_cast<int>(i);
  return -1;
}

// -1 covers both a floor the path has not reached and an entry that is not an integer. Node
// indices start at 0, so it matches no node.
int64_t path_at(const Record& path, size_t floor) {
  if (floor >= path.size() || !path[floor].is_number_integer()) return -1;
  return path[floor].get<int64_t>();
}

StyleBox node_box(Color fill, Color border, float width) {
  return UI::box(fill, border, width, RADIUS, 6);
}
}  // namespace

// Floors spread evenly between 70 px margins: floor 0 lies at x = 110, the last at x = 1170. Each
// node sits in the middle of an equal share of the height: two nodes get y = 250 and 450, a single
// one gets 350.
QPointF ExpeditionMap::node_pos(int floor, int idx, int count) {
  // A count of 0 would divide by zero below.
  count = std::max(1, count);
  const double x = MAP_X + 70 + floor * (MAP_W - 140) / (Expedition::FLOORS - 1);
  const double y = MAP_Y + MAP_H * (idx + 0.5) / count;
  return QPointF(x, y);
}

std::vector<ExpeditionMap::Link> ExpeditionMap::links(const Record& run) {
  std::vector<Link> out;
  const Record map = get_arr(run, "map", Expedition::FLOORS);
  const Record path = get_arr(run, "path", Expedition::FLOORS);
  // Adding 1 to f, not subtracting 1 from the unsigned size, keeps an empty map from wrapping
  // round to a huge bound.
  for (size_t f = 0; f + 1 < map.size() && f + 1 < Expedition::FLOORS; ++f) {
    if (!map[f].is_array()) continue;
    const int64_t here = path_at(path, f), next = path_at(path, f + 1);
    const bool reached = path.size() > f + 1;
    for (size_t i = 0; i < map[f].size(); ++i)
      for (const Record& l : get_arr(map[f][i], "l", 16)) {
        if (!l.is_number_integer()) continue;
        Link k;
        k.floor = static_cast<int>(f);
        k.from = static_cast<int>(i);
        k.to = static_cast<int>(l.get<int64_t>());
        // With path [0], both links 0→0 and 0→1 of floor 0 count as on the path; once it is [0,
        // 1], only 0→1 does. On floors beyond the path, here is -1 and no link qualifies.
        k.path = here == static_cast<int64_t>(i) && (!reached || next == k.to);
        out.push_back(k);
      }
  }
  return out;
}

ExpeditionMap::Look ExpeditionMap::look(const Record& run, int floor, int idx,
                                        const std::vector<int64_t>& open_now) {
  // The current node is tested before the path, so a node found in both is Open and stays
  // pressable.
  const Record cur = get_obj(run, "cur");
  if (!cur.empty() && get_int(cur, "floor", -1, -1, 99) == floor &&
      get_int(cur, "idx", -1, -1, 99) == idx)
    return Look::Open;
  if (path_at(get_arr(run, "path", Expedition::FLOORS), static_cast<size_t>(floor)) == idx)
    return Look::Visited;
  // An index in open_now means nothing without its floor: the same index exists on other floors
  // too.
  if (get_int(run, "floor", 0, 0, 99) == floor &&
      std::find(open_now.begin(), open_now.end(), idx) != open_now.end())
    return Look::Enterable;
  return Look::Other;
}

Color ExpeditionMap::type_color(const std::string& type) {
  const int i = type_index(type);
  if (i < 0) return Color(0.5f, 0.5f, 0.55f);
  const QColor q(QString::fromStdString(Expedition::TYPE_COLORS()[static_cast<size_t>(i)]));
  // A colour string Qt cannot parse gets the same grey as an unknown type.
  return q.isValid() ? Color::from_q(q) : Color(0.5f, 0.5f, 0.55f);
}

std::string ExpeditionMap::type_name(const std::string& type) {
  const int i = type_index(type);
  return i < 0 ? "?" : Expedition::TYPE_NAMES()[static_cast<size_t>(i)].get<std::string>();
}

ExpeditionMap::ExpeditionMap(const Record& run, const std::vector<int64_t>& open_now, Node* parent)
    : Control(parent), _run(run) {
  set_rect(QRectF(MAP_X, MAP_Y, MAP_W, MAP_H));
  set_mouse_filter(MouseFilter::Ignore);
  const Record map = get_arr(run, "map", Expedition::FLOORS);
  for (size_t f = 0; f < map.size(); ++f) {
    if (!map[f].is_array()) continue;
    const int n = static_cast<int>(map[f].size());
    for (int i = 0; i < n; ++i) {
      const int fl = static_cast<int>(f);
      const Look lk = look(run, fl, i, open_now);
      Button* b = _node_button(get_str(map[f][static_cast<size_t>(i)], "t", "duel", 16), lk);
      // Children are placed relative to the map, so its screen origin comes off.
      const QPointF c = node_pos(fl, i, n) - QPointF(MAP_X, MAP_Y);
      add_child(b);
      // Larger text widens a button past 96 × 44: it stays centred on its node.
      auto place = [b, c] {
        const QSizeF m = b->minimum_size().expandedTo(QSizeF(NODE_W, NODE_H));
        b->set_rect(QRectF(c.x() - m.width() / 2, c.y() - m.height() / 2, m.width(), m.height()));
      };
      place();
      // The lambda holds the button and centre by value because it runs again long after this loop
      // has ended.
      connect(b, &Control::minimum_size_changed, this, place);
      _buttons[{fl, i}] = {b, lk};
      // Nodes are visited by floor, then index, so this keeps the lowest enterable one.
      if (lk == Look::Enterable && !_first) _first = b;
      if (lk == Look::Open) _open = b;
      if (lk == Look::Enterable || lk == Look::Open)
        connect(b, &Button::pressed, this, [this, fl, i] {
          // on_press is read at press time, so the owner may set it after construction.
          if (on_press) on_press(fl, i);
        });
    }
  }
}

Button* ExpeditionMap::_node_button(const std::string& type, Look lk) {
  const Color col = type_color(type);
  auto* b = new Button(::tr(type_name(type)));
  b->set_font_size_override(15);
  b->set_custom_minimum_size(QSizeF(NODE_W, NODE_H));
  StyleBox rest;
  Color text = Color::white();
  switch (lk) {
    case Look::Enterable:
      rest = node_box(col.with_alpha(0.3f), col, 3);
      break;
    case Look::Open:
      rest = node_box(col.with_alpha(0.3f), col, 1);
      break;
    case Look::Visited:
      rest = node_box(UI::GOLD.with_alpha(0.2f), VISITED, 1);
      text = VISITED;
      break;
    case Look::Other:
      rest = node_box(col.with_alpha(0.16f), col.with_alpha(0.35f), 1);
      text = OTHER_TEXT;
      break;
  }
  const StyleBox focus = node_box(col.with_alpha(0.55f), Color::white(), 3);
  b->set_style_override("normal", rest);
  // Visited and other nodes are disabled, so without this override their own look would not show.
  b->set_style_override("disabled", rest);
  b->set_style_override("hover", focus);
  b->set_style_override("pressed", focus);
  b->set_style_override("focus", focus);
  for (const char* k : {"font_color", "font_hover_color", "font_pressed_color", "font_focus_color",
                        "font_disabled_color"})
    b->set_color_override(k, text);
  const bool live = lk == Look::Enterable || lk == Look::Open;
  b->set_disabled(!live);
  // Keyboard movement should stop only at nodes that can be pressed.
  if (!live) b->set_focus_mode(FocusMode::None);
  return b;
}

Button* ExpeditionMap::button(int floor, int idx) const {
  auto it = _buttons.find({floor, idx});
  return it == _buttons.end() ? nullptr : it->second.first;
}

// A position without a button reads as Other, so callers need no separate check that the node
// exists.
ExpeditionMap::Look ExpeditionMap::look_of(int floor, int idx) const {
  auto it = _buttons.find({floor, idx});
  return it == _buttons.end() ? Look::Other : it->second.second;
}

void ExpeditionMap::draw(Canvas& c) {
  const Record map = get_arr(_run, "map", Expedition::FLOORS);
  // A missing or malformed floor counts as one node, which puts a link's end at mid-height.
  auto count = [&map](int f) {
    return f < static_cast<int>(map.size()) && map[static_cast<size_t>(f)].is_array()
               ? static_cast<int>(map[static_cast<size_t>(f)].size())
               : 1;
  };
  const QPointF origin(MAP_X, MAP_Y);
  // The links off the path first, so that the path lies over every crossing.
  for (int pass = 0; pass < 2; ++pass)
    for (const Link& l : links(_run)) {
      if (l.path != (pass == 1)) continue;
      const QPointF a = node_pos(l.floor, l.from, count(l.floor)) - origin;
      const QPointF b = node_pos(l.floor + 1, l.to, count(l.floor + 1)) - origin;
      c.line(a, b, l.path ? PATH : LINK, l.path ? PATH_WIDTH : LINK_WIDTH);
    }
}
