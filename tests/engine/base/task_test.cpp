/*
 * Checks coroutine tasks together with the event and latch that suspend them. A task starts
 * running when it is called and goes on until a wait has to suspend it; firing the event runs the
 * waiting chain before fire() returns. The log passed to the coroutines shows how far a body got.
 */
#include "engine/base/task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/event.h"

namespace {

Task<int> leaf(int v) { co_return v + 1; }

Task<int> nested(int depth) {
  // nested(5) goes down to depth 0, where leaf(0) gives 1, and the five levels above add 1 apiece:
  // 6.
  if (depth == 0) co_return co_await leaf(0);
  int below = co_await nested(depth - 1);
  co_return below + 1;
}

Task<int> waits_on(Event& e, int v, std::vector<std::string>& log) {
  log.push_back("wait");
  co_await e;
  log.push_back("woke");
  co_return v * 2;
}

Task<int> outer(Event& e, std::vector<std::string>& log) {
  int a = co_await waits_on(e, 3, log);
  int b = co_await leaf(a);
  co_return b;
}

}  // namespace

TEST(Task, FiveDeepCompletesSynchronously) {
  Task<int> t = nested(5);
  ASSERT_TRUE(t.done());
  EXPECT_EQ(t.result(), 6);
}

TEST(Task, SuspendedChainResumesWhenItsEventFires) {
  Event e;
  std::vector<std::string> log;
  Task<int> t = outer(e, log);
  EXPECT_FALSE(t.done());
  EXPECT_EQ(e.waiting(), 1u);
  bool finished = false;
  t.on_done([&] { finished = true; });
  EXPECT_EQ(e.fire(), 1u);
  ASSERT_TRUE(t.done());
  EXPECT_TRUE(finished);
  // waits_on gives 3 * 2 = 6 and leaf adds 1.
  EXPECT_EQ(t.result(), 7);
  EXPECT_EQ(log, (std::vector<std::string>{"wait", "woke"}));
  EXPECT_EQ(e.fire(), 0u);
}

TEST(Task, DestroyedWhileSuspendedNeverResumes) {
  Event e;
  std::vector<std::string> log;
  {
    Task<int> t = outer(e, log);
    EXPECT_EQ(e.waiting(), 1u);
  }
  // Destroying the outer task also ends the inner coroutine it awaits, which takes the waiter off
  // the event.
  EXPECT_EQ(e.waiting(), 0u);
  EXPECT_EQ(e.fire(), 0u);
  EXPECT_EQ(log, std::vector<std::string>{"wait"});
}

TEST(Task, EventDestroyedFirstLeavesWaitersAsleep) {
  std::vector<std::string> log;
  Task<int> t;
  {
    Event e;
    t = outer(e, log);
  }
  EXPECT_FALSE(t.done());
}

TEST(Task, WaitersAddedDuringFireWaitForTheNextOne) {
  Event e;
  int rounds = 0;
  // The closure must outlive the task: the coroutine reaches e and rounds through it after
  // resuming.
  auto loop = [&]() -> Task<> {
    for (;;) {
      co_await e;
      ++rounds;
    }
  };
  Task<> t = loop();
  // The loop awaits e again while fire() is still running; joining the same round would never let
  // it end.
  e.fire();
  EXPECT_EQ(rounds, 1);
  e.fire();
  EXPECT_EQ(rounds, 2);
}

TEST(Task, LatchDeliversItsValue) {
  Latch<std::string> answer;
  auto ask = [&]() -> Task<std::string> { co_return "respuesta: " + co_await answer; };
  Task<std::string> t = ask();
  EXPECT_FALSE(t.done());
  answer.set("sí");
  ASSERT_TRUE(t.done());
  EXPECT_EQ(t.result(), "respuesta: sí");
  Task<std::string> again = ask();  // already set: no suspension
  EXPECT_TRUE(again.done());
}
