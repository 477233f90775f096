// Hooks that suspend: the duel waits at the exact step and, resumed, reaches the same end
// as a duel whose hooks return at once.
#include <gtest/gtest.h>

#include "duel/rules/simple_player.h"
#include "engine/base/event.h"
#include "duel/rules/one_place_check.h"
#include "tests/duel/rules/duel_test_env.h"

namespace {

Task<void> wait_frame(Event* frame, int* shown) {
  co_await *frame;
  ++*shown;
}

Task<ChooserAnswer> wait_answer(Event* frame, ChooserRequest r) {
  co_await *frame;
  co_return ChooserAnswer(r.options.begin(), r.options.begin() + std::min<size_t>(r.options.size(), 1));
}

TEST(DuelAsync, SuspendingHooksGiveTheSameDuel) {
  DuelState quick;
  quick.setup(vanilla_deck(), vanilla_deck(), 321, 0);
  SimplePlayer::install(quick);
  now(quick.run(30));

  DuelState slow;
  slow.setup(vanilla_deck(), vanilla_deck(), 321, 0);
  SimplePlayer::install(slow);
  Event frame;
  int shown = 0;
  slow.fx = [&](const DuelState&, FxEvent) { return wait_frame(&frame, &shown); };
  slow.chooser[0] = slow.chooser[1] = [&](DuelState&, ChooserRequest r) { return wait_answer(&frame, std::move(r)); };
  OnePlaceCheck check;
  check.install(slow);  // audits each event, then waits with the hook it wraps
  Task<int> t = slow.run(30);
  int frames = 0;
  while (!t.done() && frames < 100000) {
    EXPECT_EQ(frame.waiting(), 1u);  // one event or decision outstanding at a time
    frame.fire();
    ++frames;
  }
  ASSERT_TRUE(t.done());
  EXPECT_EQ(t.result(), quick.winner);
  EXPECT_EQ(slow.log_lines, quick.log_lines);
  EXPECT_EQ(shown, slow.event_count);
  EXPECT_EQ(check.events(), slow.event_count);
  EXPECT_EQ(check.first(), "");
  EXPECT_GT(frames, 100);
}

TEST(DuelAsync, DestroyingASuspendedDuelIsSafe) {
  Event frame;
  int shown = 0;
  {
    DuelState d;
    d.setup(vanilla_deck(), vanilla_deck(), 8, 0);
    d.fx = [&](const DuelState&, FxEvent) { return wait_frame(&frame, &shown); };
    Task<int> t = d.run();
    EXPECT_FALSE(t.done());
    EXPECT_EQ(frame.waiting(), 1u);
  }  // the task dies before the duel: its frames unregister from the event
  EXPECT_EQ(frame.waiting(), 0u);
  EXPECT_EQ(frame.fire(), 0u);
}

TEST(DuelAsync, TurnHookIsCalledAfterEveryTurn) {
  DuelState d;
  d.setup(vanilla_deck(), vanilla_deck(), 8, 0);
  int turns = 0;
  d.net_turn_hook = [&turns] { ++turns; };
  now(d.run(6));
  EXPECT_EQ(turns, 6);
}

}  // namespace
