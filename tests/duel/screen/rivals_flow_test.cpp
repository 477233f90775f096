// Whole flow over the packaged data: a computer-seated duel against each packaged rival,
// with a fixed seed, runs to its end on the real screen; leaving while the look-ahead AI
// thinks frees the screen with nothing resumed into it.
#include "duel/presentation/duel_card_node.h"
#include "engine/ui/await.h"
#include "tests/duel/screen/screen_test_kit.h"

class RivalsFlowTest : public ScreenTest {
 protected:
  void SetUp() override {
    use_packaged = true;
    ScreenTest::SetUp();
    // Duel animations off: the duels keep every wait of the pace but skip the motion.
    game->settings.values["fx_duel"] = false;
  }
  Record rivals() const {
    std::string text;
    EXPECT_EQ(Files::read(res_path() + "/data/opponents.json", text), "");
    const std::optional<Record> file = parse_record(text);
    return file ? get_arr(*file, "opponents", 100) : Record::array();
  }
};

TEST_F(RivalsFlowTest, EveryPackagedRivalIsPlayedToTheEnd) {
  const Record list = rivals();
  ASSERT_GE(list.size(), 12u);
  const int64_t dp = game->dp();
  const size_t history = game->history.size();
  int64_t seed = 11;
  for (const Record& r : list) {
    const std::string id = get_str(r, "id");
    enter(r, [&](DuelScreen& s) {
      seat_computer(s);
      s.seed = seed;
    });
    ASSERT_TRUE(until([&] { return scr->stage_reached == "over"; }, 20000, 1.0 / 10)) << id;
    EXPECT_TRUE(scr->setup_error.empty()) << id;
    EXPECT_GE(scr->final_winner, 0) << id;
    EXPECT_EQ(scr->state->winner, scr->final_winner) << id;
    EXPECT_EQ(scr->opp.music, get_str(r, "music", "duel")) << id;
    seed += 7;
  }
  // A computer-seated duel pays and records nothing.
  EXPECT_EQ(game->dp(), dp);
  EXPECT_EQ(game->history.size(), history);
}

TEST_F(RivalsFlowTest, LeavingWhileTheRivalThinksFreesAll) {
  const Record list = rivals();
  ASSERT_FALSE(list.empty());
  const Record strong = list.back();  // the look-ahead AI plays the last rival
  bool thinking = false;
  enter(strong, [&](DuelScreen& s) {
    seat_computer(s);
    auto seat = s.seat_hook;
    s.seat_hook = [&, seat](DuelScreen& sc, DuelState& d) {
      seat(sc, d);
      // The rival's search gives the frame loop back here: note that it is thinking.
      auto* ai = dynamic_cast<DuelAISearch*>(sc.ai_keep.front().get());
      ASSERT_NE(ai, nullptr);
      EXPECT_TRUE(ai->yield_frames);
      ai->next_frame = [&thinking] {
        thinking = true;
        return Await::next_frame();
      };
    };
  });
  ASSERT_TRUE(until([&] { return thinking; }, 600, 1.0 / 30));
  QPointer<DuelScreen> gone(scr);
  stage->set_screen(new Control(), "other");
  frames(60);
  EXPECT_TRUE(gone.isNull());
}
