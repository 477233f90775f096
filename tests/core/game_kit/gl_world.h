#pragma once
// The GL form of a screen-test fixture on GameWorld (`Kit`, a GameTestRoot whose SetUp makes
// the stage): the display's application made first (the GL tests run under xvfb-run), the
// test skipped without a display, the kit's own set-up on a GL stage shown at full size, and
// the viewport read back once the GL paint is done. Header-only; link gl_test_kit.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <string>

#include "engine/ui/control.h"
#include "engine/ui/stage.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"

template <class Kit>
class GlWorld : public Kit {
 protected:
  void SetUp() override {
    GlTestApp::start("orvande_gl_test");
    if (Stage::is_headless()) GTEST_SKIP() << "no display";
    this->gl = true;
    Kit::SetUp();
    if (::testing::Test::HasFatalFailure() || ::testing::Test::IsSkipped()) return;
    ASSERT_TRUE(this->stage->is_gl());
    this->stage->resize(Stage::WIDTH, Stage::HEIGHT);
    this->stage->show();
  }
  /// Three frames, then the viewport once its GL paint is done.
  QImage shot() {
    this->frames(3);
    GlTestApp::wait_gl(*this->stage);
    return this->stage->grab_viewport();
  }
  /// Half a second of frames and a layout pass, then the viewport written to `path`.
  void save_settled(const std::string& path) {
    this->frames(30);
    Control::flush_layout();
    const QImage img = shot();
    ASSERT_FALSE(img.isNull()) << path;
    EXPECT_TRUE(img.save(QString::fromStdString(path))) << path;
  }
};
