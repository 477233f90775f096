#pragma once
// The kit tests' context: a settings dictionary the test edits, installed as the
// KitContext for the test's length, on top of the stage fixture.
#include "kit/access.h"
#include "kit/kit_context.h"
#include "tests/engine/ui/ui_test_kit.h"

class TestSettings : public KitContext {
 public:
  Record values = Record::object();
  const Record& kit_settings() const override { return values; }
};

class KitTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    KitContext::install(&settings);
    Access::set_state(1.0, false);
  }
  void TearDown() override {
    KitContext::install(nullptr);
    Access::set_state(1.0, false);
    StageTest::TearDown();
  }
  TestSettings settings;
};
