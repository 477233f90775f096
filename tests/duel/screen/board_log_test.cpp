// The duel log on the raster viewport: a long duel's lines through the window.
#include "tests/duel/screen/board_log_kit.h"

namespace {

class BoardLogTest : public BoardLogKit {};

TEST_F(BoardLogTest, LongDuelShowsTheNewestLinesWhole) {
  play_long_log("log_long_duel");
}

}  // namespace
