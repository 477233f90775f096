#pragma once
// Runs a duel step that must not suspend (no hook of the test waits) and gives its value;
// a step that suspends fails the test and gives the default value.
#include <utility>

#include <gtest/gtest.h>

#include "engine/base/task.h"

/// Runs a task that must not suspend and gives its value.
template <typename T>
T now(Task<T> t) {
  EXPECT_TRUE(t.done()) << "the step suspended";
  return t.done() ? std::move(t.result()) : T{};
}
inline void now(Task<void> t) { EXPECT_TRUE(t.done()) << "the step suspended"; }
