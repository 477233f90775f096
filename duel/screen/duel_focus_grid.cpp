/*
 * Collects the board's focusable controls and wires them into a grid from where they are drawn at
 * that moment. The neighbours are computed once per call, so the link has to be redone after items
 * move, appear or vanish.
 */
#include "duel/screen/duel_focus_grid.h"

#include <algorithm>
#include <cmath>

#include "duel/presentation/duel_card_node.h"
#include "duel/presentation/duel_pile.h"
#include "duel/presentation/duel_slot.h"
#include "duel/screen/duel_screen.h"

namespace {

// Stage coordinates make items with different parents comparable.
QPointF centre(const Control* c) {
  return c->to_stage(c->rect().center());
}

}  // namespace

void DuelFocusGrid::link(const std::vector<Control*>& items) {
  std::vector<Control*> sorted = items;
  std::sort(sorted.begin(), sorted.end(),
            [](const Control* a, const Control* b) { return centre(a).y() < centre(b).y(); });
  std::vector<std::vector<Control*>> rows;
  double row_y = 0;
  for (Control* c : sorted) {
    const double y = centre(c).y();
    // The distance is measured from the row's first item, not the previous one, so a row can't
    // creep downwards: with centres at 100, 130 and 145, 130 joins the first row (30) but 145
    // starts a new one (45).
    if (rows.empty() || y - row_y > ROW_SPAN) {
      rows.emplace_back();
      row_y = y;
    }
    rows.back().push_back(c);
  }
  for (auto& r : rows)
    std::sort(r.begin(), r.end(),
              [](const Control* a, const Control* b) { return centre(a).x() < centre(b).x(); });
  auto nearest = [](const std::vector<Control*>& row, double x) {
    Control* best = nullptr;
    double d = 1e9;
    for (Control* c : row) {
      const double dx = std::abs(centre(c).x() - x);
      // The strict comparison lets the leftmost item win a tie, as rows are already sorted by x.
      if (dx < d) {
        d = dx;
        best = c;
      }
    }
    return best;
  };
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t i = 0; i < rows[r].size(); ++i) {
      Control* c = rows[r][i];
      const double x = centre(c).x();
      // Passing nullptr at the edges also clears a neighbour left by an earlier link.
      c->set_focus_neighbor(Control::LEFT, i > 0 ? rows[r][i - 1] : nullptr);
      c->set_focus_neighbor(Control::RIGHT, i + 1 < rows[r].size() ? rows[r][i + 1] : nullptr);
      c->set_focus_neighbor(Control::TOP, r > 0 ? nearest(rows[r - 1], x) : nullptr);
      c->set_focus_neighbor(Control::BOTTOM,
                            r + 1 < rows.size() ? nearest(rows[r + 1], x) : nullptr);
    }
  }
}

std::vector<Control*> DuelFocusGrid::items(DuelScreen& s) {
  std::vector<Control*> out;
  if (!s.state) return out;
  for (auto& [uid, node] : s.nodes) {
    if (!node || !node->is_visible_in_tree() || node->focus_mode() == Control::FocusMode::None)
      continue;
    const DuelCard& c = s.state->card(uid);
    // The rival's hand is left out, while the rival's cards on the field stay reachable.
    if (c.zone == Zone::HAND && c.owner != 0) continue;
    out.push_back(node);
  }
  for (DuelSlot* slot : s.zone_slots)
    if (slot && slot->focus_mode() != Control::FocusMode::None && slot->is_visible_in_tree())
      out.push_back(slot);
  for (auto& [key, pile] : s.piles)
    if (pile && pile->is_visible_in_tree() && pile->focus_mode() != Control::FocusMode::None)
      out.push_back(pile);
  return out;
}

void DuelFocusGrid::link(DuelScreen& s) {
  link(items(s));
}
