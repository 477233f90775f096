/*
 * Turns a side, a zone and an index into top-left corners from the column step and fixed row
 * heights, keeping no state. The rival takes the opposite columns, so moving a zone of one side
 * means moving its mirror too.
 */
#include "duel/screen/duel_layout.h"

#include <algorithm>

QPointF DuelLayout::slot_pos(int side, bool monster, int k) {
  if (side == 0) return {col_x(1 + k), monster ? ROW_PL_MON : ROW_PL_SPELL};
  return {col_x(5 - k), monster ? ROW_OPP_MON : ROW_OPP_SPELL};
}

QPointF DuelLayout::field_pos(int side) {
  return side == 0 ? QPointF(col_x(0), ROW_PL_SPELL) : QPointF(col_x(6), ROW_OPP_SPELL);
}

QPointF DuelLayout::pile_pos(int side, const std::string& kind) {
  const bool me = side == 0;
  if (kind == "extra") return me ? QPointF(col_x(0), ROW_PL_MON) : QPointF(col_x(6), ROW_OPP_MON);
  if (kind == "grave") return me ? QPointF(col_x(6), ROW_PL_MON) : QPointF(col_x(0), ROW_OPP_MON);
  if (kind == "banished") {
    // Here inset is (309 - 268 - 36) / 2 = 2.5, so the human's pile starts at x 973.5, just right
    // of the last column's edge at 971.
    const double inset = (COL0 - BOARD_LEFT - BAN_W) / 2, dy = (CH - BAN_H) / 2;
    return me ? QPointF(BOARD_RIGHT - inset - BAN_W, ROW_PL_MON + dy)
              : QPointF(BOARD_LEFT + inset, ROW_OPP_MON + dy);
  }
  return me ? QPointF(col_x(6), ROW_PL_SPELL) : QPointF(col_x(0), ROW_OPP_SPELL);
}

QSizeF DuelLayout::pile_size(const std::string& kind) {
  return kind == "banished" ? QSizeF(BAN_W, BAN_H) : QSizeF(CW, CH);
}

double DuelLayout::hand_spacing(int side, int count) {
  // At least one step, so 0 or 1 cards never divide by zero. Six human cards sit 464 / 5 = 92.8
  // apart; five would get 116 and are held to 104.
  const double steps = std::max(count - 1, 1);
  return side == 0 ? std::min(104.0, 464.0 / steps) : std::min(46.0, 360.0 / steps);
}

QPointF DuelLayout::hand_pos(int side, int index, int count) {
  const double s = hand_spacing(side, count);
  const QSizeF size = hand_size(side);
  const double w = size.width() + s * std::max(count - 1, 0);
  return {BOARD_CX - w / 2 + s * index, side == 0 ? HAND_Y : ROW_OPP_HAND};
}
