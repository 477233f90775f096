// The board's edges: the banished piles lie wholly inside their side of the mat, clear of
// every other pile, zone and hand card of any hand size.
#include <gtest/gtest.h>

#include <QRectF>
#include <string>
#include <vector>

#include "duel/screen/duel_layout.h"

namespace {
// The mats' outlines are 2 px wide, centred on the board's edges.
constexpr double OUTLINE = 1;
constexpr double MID_Y = 292;

QRectF place(int side, const std::string& kind) {
  return QRectF(DuelLayout::pile_pos(side, kind), DuelLayout::pile_size(kind));
}

/// Every other place of the board: piles, zones and hand cards of both sides.
std::vector<QRectF> other_places() {
  std::vector<QRectF> out;
  const QSizeF card(DuelLayout::CW, DuelLayout::CH);
  for (int side = 0; side < 2; ++side) {
    for (const char* kind : {"deck", "extra", "grave"}) out.push_back(place(side, kind));
    out.emplace_back(DuelLayout::field_pos(side), card);
    for (int k = 0; k < 5; ++k)
      for (bool mon : {true, false}) out.emplace_back(DuelLayout::slot_pos(side, mon, k), card);
    for (int n = 1; n <= 12; ++n)
      for (int i = 0; i < n; ++i)
        out.emplace_back(DuelLayout::hand_pos(side, i, n), DuelLayout::hand_size(side));
  }
  return out;
}
}  // namespace

TEST(BoardEdges, BanishedPilesLieInsideTheirHalfAndCoverNothing) {
  const std::vector<QRectF> others = other_places();
  for (int side = 0; side < 2; ++side) {
    SCOPED_TRACE(side);
    const QRectF half = side == 0
                            ? QRectF(QPointF(DuelLayout::BOARD_LEFT, MID_Y), QPointF(1012, 720))
                            : QRectF(QPointF(DuelLayout::BOARD_LEFT, 0), QPointF(1012, MID_Y));
    const QRectF inner = half.adjusted(OUTLINE, OUTLINE, -OUTLINE, -OUTLINE);
    const QRectF ban = place(side, "banished");
    EXPECT_TRUE(inner.contains(ban)) << ban.x() << "," << ban.y();
    for (const QRectF& o : others) EXPECT_FALSE(ban.intersects(o)) << o.x() << "," << o.y();
    EXPECT_FALSE(ban.intersects(place(1 - side, "banished")));
  }
}
