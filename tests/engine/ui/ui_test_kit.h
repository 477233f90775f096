#pragma once
// Shared set-up of the client tests: one QApplication per test program (offscreen), a
// temporary user data root, and a fresh stage per test driven by the stage driver.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "engine/ui/control.h"
#include "engine/ui/input_event.h"
#include "engine/ui/stage.h"
#include "tests/engine/ui/stage_driver.h"

inline QApplication& ui_test_app() {
  static int argc = 1;
  static char name[] = "orvande_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ALSOFT_DRIVERS", "null");
    return new QApplication(argc, argv);
  }();
  return *app;
}

class StageTest : public ::testing::Test, public StageDriver {
 protected:
  void SetUp() override {
    ui_test_app();
    ASSERT_TRUE(_user.isValid());
    qputenv("ORVANDE_USER_DIR", _user.path().toUtf8());
    stage = std::make_unique<Stage>();
  }
  void TearDown() override { stage.reset(); }

  /// A screen control filling the stage.
  Control* screen(const std::string& name = "test") {
    auto* root = new Control();
    root->set_anchors_preset(Control::Preset::FullRect);
    root->set_mouse_filter(Control::MouseFilter::Ignore);
    stage->set_screen(root, name);
    return root;
  }
  void layout() { Control::flush_layout(); }

  QTemporaryDir _user;
};
