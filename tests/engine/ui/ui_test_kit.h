#pragma once
// Shared set-up of the client tests: one QApplication per test program (offscreen), a
// temporary user data root, a fresh stage per test, and helpers that drive it with
// events and the virtual clock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "engine/ui/control.h"
#include "engine/ui/input_event.h"
#include "engine/ui/stage.h"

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

class StageTest : public ::testing::Test {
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
  void frames(int n = 1, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) stage->loop().step(dt);
  }
  void layout() { Control::flush_layout(); }
  void move_to(QPointF p) {
    stage->feed(InputEvent::mouse_motion(p));
    frames();
  }
  void click(QPointF p, int button = Qt::LeftButton) {
    stage->feed(InputEvent::mouse_motion(p));
    stage->feed(InputEvent::mouse_button(p, button, true));
    stage->feed(InputEvent::mouse_button(p, button, false));
    frames();
  }
  void key(int k, const std::string& text = "") {
    stage->feed(InputEvent::key_event(k, true, text));
    stage->feed(InputEvent::key_event(k, false));
    frames();
  }
  static QPointF centre(Control* c) { return c->stage_rect().center(); }

  QTemporaryDir _user;
  std::unique_ptr<Stage> stage;
};
