#pragma once
// DuelLayout: where everything sits on the duel board's 1280 × 720 design space. The human
// (side 0) sits at the bottom, the rival (side 1) at the top with its zones mirrored left to
// right. Places are top-left corners; the hand fans spread by their card count. The banished
// piles sit centred in the strips between the outer columns and the board's edges.
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <string>

struct DuelLayout {
  static constexpr double CW = 74, CH = 108, GAPX = 24;
  static constexpr double HW = 96, HH = 140, OW = 40, OH = 58;
  static constexpr double COL0 = 309;
  static constexpr double ROW_OPP_HAND = 4, ROW_OPP_SPELL = 66, ROW_OPP_MON = 178;
  static constexpr double ROW_PL_MON = 294, ROW_PL_SPELL = 406, HAND_Y = 566;
  static constexpr double BAN_W = 36, BAN_H = 52;
  static constexpr double BOARD_CX = 640, BOARD_LEFT = 268, BOARD_RIGHT = 1012;

  /// x of column i (0..6).
  static double col_x(int column) { return COL0 + (CW + GAPX) * column; }
  /// A monster (zone "mon") or spell/trap (zone "st") zone k of a side.
  static QPointF slot_pos(int side, bool monster, int k);
  /// The field zone of a side.
  static QPointF field_pos(int side);
  /// A pile ("deck", "extra", "grave", "banished") of a side.
  static QPointF pile_pos(int side, const std::string& kind);
  /// The size of a pile.
  static QSizeF pile_size(const std::string& kind);
  /// Card i of n in a side's hand.
  static QPointF hand_pos(int side, int index, int count);
  /// The spacing of a hand fan of n cards.
  static double hand_spacing(int side, int count);
  /// The size of a hand card of a side.
  static QSizeF hand_size(int side) { return side == 0 ? QSizeF(HW, HH) : QSizeF(OW, OH); }
};
