// The frame-rate counter over a full duel board: visible with the setting on, clear of the
// right column and of every pile, zone, card and text of the board (grabbed as board_fps.png).
#include "tests/core/game_kit/fps_clearance.h"
#include "tests/duel/screen/gallery_board.h"
#include "tests/duel/screen/screen_test_kit.h"

class BoardFpsCounter : public ScreenTest {};

TEST_F(BoardFpsCounter, TheFrameCounterCoversNothingOfAFullBoard) {
  ASSERT_TRUE(game->settings.values.value("show_fps", true));
  game->apply_fps_counter();
  enter(rival(), [](DuelScreen& s) { s.turn_limit = 0; });
  ASSERT_TRUE(until([&] { return scr->stage_reached == "over"; }));
  DuelState& d = *scr->state;
  fill_board(d, M1500, M1800, M2600, SPELL);
  bool done = false;
  auto t = [&]() -> Task<> {
    co_await scr->_sync_board();
    done = true;
  };
  scr->start(t());
  ASSERT_TRUE(until([&] { return done; }, 10));
  frames(3);
  const Label* fps = FpsClearance::counter(*stage);
  ASSERT_NE(fps, nullptr);
  ASSERT_TRUE(fps->is_visible_in_tree());
  EXPECT_FALSE(fps->stage_rect().intersects(scr->right_panel->stage_rect()));
  for (const std::string& hit : FpsClearance::overlaps(*stage, scr)) ADD_FAILURE() << hit;
  grab("board_fps");
}
