/*
 * Checks easing curves, tweens, awaitable tasks and timers by stepping the stage's frame loop by
 * hand and reading node properties at chosen moments. Tweens and tasks are bound to a node, and
 * several tests delete that node midway to show that the pending work ends with it. Times add up
 * across successive run calls within a test, so inserting or changing one shifts every later
 * expectation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/await.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/tween.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

using Trans = Tween::Trans;
using Ease = Tween::Ease;

class TweenTest : public StageTest {
 protected:
  // Each call sets a new screen and puts the node on it, so two nodes of one test do not share a
  // parent.
  ColorRect* node() { return new ColorRect(Color::white(), screen()); }
  // Steps of 0.01 s are fine enough for the tests to stop just before or just after a deadline.
  void run(double seconds) { stage->loop().advance(seconds, 0.01); }
};

TEST(Easing, CurvesAtFixedPoints) {
  struct Case {
    Trans t;
    Ease e;
    double at, want;
  } cases[] = {
      {Trans::Linear, Ease::InOut, 0.25, 0.25},
      {Trans::Quad, Ease::In, 0.5, 0.25},
      {Trans::Quad, Ease::Out, 0.5, 0.75},
      {Trans::Cubic, Ease::Out, 0.5, 0.875},
      {Trans::Sine, Ease::InOut, 0.5, 0.5},
      {Trans::Back, Ease::Out, 0.0, 0.0},
      {Trans::Back, Ease::Out, 1.0, 1.0},
      {Trans::Expo, Ease::In, 0.0, 0.0},
  };
  // The tolerance also admits the usual exponential curve, which starts at 2^-10, about 0.00098,
  // and not at exactly 0.
  for (const auto& c : cases) {
    EXPECT_NEAR(Tween::ease_value(c.t, c.e, c.at), c.want, 1e-3) << static_cast<int>(c.t) << " at " << c.at;
  }
  // Back overshoots past the end before settling.
  double peak = 0;
  // The table pins Back only at its two ends, so the curve is sampled at 101 points to find the
  // peak between them.
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, Tween::ease_value(Trans::Back, Ease::Out, i / 100.0));
  EXPECT_GT(peak, 1.05);
}

TEST_F(TweenTest, PropertyValuesAtGivenTimes) {
  ColorRect* n = node();
  auto t = Tween::create(n);
  t->position(n, QPointF(100, 0), 1.0);
  // Steps follow one another by default: this one occupies 1.0 s to 1.5 s.
  t->scale(n, QPointF(2, 2), 0.5).trans(Trans::Quad).ease(Ease::Out);
  run(0.5);
  EXPECT_NEAR(n->position().x(), 50, 1e-6);
  EXPECT_DOUBLE_EQ(n->scale_xy().x(), 1);  // runs after the first step
  run(0.5);
  EXPECT_DOUBLE_EQ(n->position().x(), 100);
  // Halfway through the scale step, quadratic ease-out gives 1 - 0.5² = 0.75, so the scale is 1 +
  // 0.75 × (2 - 1) = 1.75.
  run(0.25);
  EXPECT_NEAR(n->scale_xy().x(), 1.75, 1e-6);
  run(0.25);
  EXPECT_DOUBLE_EQ(n->scale_xy().x(), 2);
  EXPECT_TRUE(t->is_finished());
}

TEST_F(TweenTest, ParallelDelayLoopsAndCallbacks) {
  ColorRect* n = node();
  int calls = 0;
  auto t = Tween::create(n);
  t->set_parallel();
  t->alpha(n, 0.0, 0.4);
  t->rotation(n, 1.0, 0.2).delay(0.2);
  // Back to sequence, so the callback waits for the whole parallel group. Both members end at 0.4
  // s: the fade lasts 0.4, the rotation 0.2 after a delay of 0.2.
  t->set_parallel(false);
  t->callback([&] { ++calls; });
  run(0.1);
  EXPECT_NEAR(n->alpha(), 0.75, 1e-6);
  EXPECT_DOUBLE_EQ(n->rotation_rad(), 0);
  // At 0.3 s the rotation has run 0.1 of its 0.2 s, hence 0.5.
  run(0.2);
  EXPECT_NEAR(n->rotation_rad(), 0.5, 1e-6);
  EXPECT_EQ(calls, 0);
  run(0.1);
  EXPECT_EQ(calls, 1);

  int ticks = 0;
  auto loop = Tween::create(n);
  // The count is the total number of passes, not repeats after the first. total_duration covers a
  // single pass: 0.1, not 0.3.
  loop->interval(0.1).callback([&] { ++ticks; }).loops(3);
  EXPECT_DOUBLE_EQ(loop->total_duration(), 0.1);
  run(1.0);
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(loop->is_finished());
}

TEST_F(TweenTest, ModulateAndMethodStepsInterpolate) {
  ColorRect* n = node();
  // Starts outside the 10 to 20 range, so a method step that never ran cannot pass for a value.
  double seen = -1;
  auto t = Tween::create(n);
  t->set_parallel();
  t->modulate(n, Color(2, 0, 1, 1), 1.0);
  t->method([&](double v) { seen = v; }, 10, 20, 1.0);
  run(0.5);
  EXPECT_NEAR(n->modulate().r, 1.5, 1e-5);
  EXPECT_NEAR(n->modulate().g, 0.5, 1e-5);
  EXPECT_NEAR(seen, 15, 1e-6);
}

TEST_F(TweenTest, TweenDiesWithItsNodeAndKillStopsIt) {
  ColorRect* n = node();
  auto t = Tween::create(n);
  t->position(n, QPointF(100, 0), 1.0);
  run(0.1);
  delete n;
  run(0.1);
  EXPECT_FALSE(t->is_running());
  // Losing its node ends a tween without completing it, so a caller can tell the two apart.
  EXPECT_FALSE(t->is_finished());
  ColorRect* m = node();
  auto k = Tween::create(m);
  k->position(m, QPointF(100, 0), 1.0);
  run(0.5);
  k->kill();
  run(0.5);
  // kill leaves the property where it stood, at half of 100, neither reset nor moved to its end.
  // The loop then holds neither this tween nor the one whose node was deleted.
  EXPECT_NEAR(m->position().x(), 50, 1e-6);
  EXPECT_EQ(stage->loop().tween_count(), 0u);
}

TEST_F(TweenTest, PausedTreeHoldsTweensUnlessTheyRunAlways) {
  ColorRect* n = node();
  auto held = Tween::create(n);
  held->position(n, QPointF(100, 0), 1.0);
  ColorRect* m = node();
  auto free_run = Tween::create(m);
  free_run->position(m, QPointF(100, 0), 1.0).set_process_always();
  stage->loop().set_paused(true);
  run(0.5);
  EXPECT_DOUBLE_EQ(n->position().x(), 0);
  EXPECT_NEAR(m->position().x(), 50, 1e-6);
}

// The log is a reference and must outlive the task; the tween pointer is taken by value, so the
// suspended coroutine keeps its own share of it.
Task<> waits(std::vector<std::string>& log, Button* b, std::shared_ptr<Tween> t) {
  log.push_back("start");
  co_await Await::next_frame();
  log.push_back("frame");
  co_await Await::seconds(0.5);
  log.push_back("seconds");
  co_await Await::signal(b, &BaseButton::pressed);
  log.push_back("signal");
  co_await Await::tween(t);
  log.push_back("tween");
  co_await Await::end_of_frame();
  log.push_back("end");
}

TEST_F(TweenTest, AwaitablesResumeOnTheFrameLoop) {
  Control* root = screen();
  auto* b = new Button("x", root);
  std::vector<std::string> log;
  auto t = Tween::create(b);
  // Long enough to be still running when the button is pressed, so the wait on the tween really
  // suspends.
  t->interval(2.0);
  // The body runs at once up to its first co_await, so "start" is logged before any frame.
  root->start(waits(log, b, t));
  EXPECT_EQ(log, std::vector<std::string>({"start"}));
  frames();
  EXPECT_EQ(log.back(), "frame");
  run(0.45);
  EXPECT_EQ(log.back(), "frame");
  run(0.1);
  EXPECT_EQ(log.back(), "seconds");
  // The press resumes the task inside the call, with no frame in between.
  b->press();
  EXPECT_EQ(log.back(), "signal");
  run(1.0);
  EXPECT_EQ(log.back(), "signal");
  // The tween passes its 2.0 s here, and the end-of-frame wait after it completes in the same run.
  run(1.0);
  EXPECT_EQ(log.back(), "end");
  EXPECT_EQ(root->running_tasks(), 0);
}

Task<> long_wait(bool& done) {
  co_await Await::seconds(1.0);
  done = true;
}

TEST_F(TweenTest, CoroutineDiesWithItsNodeAndItsTimerGoes) {
  Control* root = screen();
  auto* holder = new Control(root);
  bool done = false;
  holder->start(long_wait(done));
  run(0.5);
  delete holder;
  // Goes past the 1.0 s at which the wait would have ended. A timer still alive would resume a
  // destroyed coroutine.
  run(1.0);
  EXPECT_FALSE(done);
}

// Of the three timers only the plain one may fire: one is cancelled by id, and the last loses its
// guard node before it is due. The deferred call runs because its guard is still alive at that
// frame.
TEST_F(TweenTest, TimersAndDeferredCallsRespectTheirGuards) {
  auto* n = new Control(screen());
  int fired = 0, deferred = 0;
  stage->loop().after(0.2, [&] { ++fired; });
  const uint64_t id = stage->loop().after(0.2, [&] { ++fired; });
  stage->loop().cancel(id);
  stage->loop().call_deferred([&] { ++deferred; }, n);
  frames();
  EXPECT_EQ(deferred, 1);
  stage->loop().after(0.2, [&] { ++fired; }, n);
  delete n;
  run(0.5);
  EXPECT_EQ(fired, 1);
}

}  // namespace
