// The program's start-up on the GL viewport (xvfb-run), on a profile with a theme, a live
// frame and sleeve, a foil copy and a variant: the start screen runs the live overlays.
#include <gtest/gtest.h>

#include "engine/ui/shader_rect.h"
#include "render/card_back.h"
#include "render/card_view.h"
#include "render/menu_background.h"
#include "tests/app/start_screen_kit.h"
#include "tests/engine/ui/gl_kit/gl_test_app.h"

namespace {

TEST(StartScreenGl, TheLiveOverlaysRunOnTheStartScreen) {
  GlTestApp::start("app_gl_test");
  if (Stage::is_headless()) GTEST_SKIP() << "no display";
  StartUp run(true);
  ASSERT_TRUE(run.stage->is_gl());
  run.stage->show();
  run.frames(60);
  GlTestApp::wait_gl(*run.stage);
  run.frames(2);
  const QImage img = run.stage->grab_viewport();
  StartScreen* s = run.screen();
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->faces().size(), 3u);
  const CardView* monster = s->faces()[0];
  const CardView* spell = s->faces()[1];
  ASSERT_NE(monster->foil_overlay(), nullptr);
  EXPECT_TRUE(monster->foil_overlay()->is_live()) << monster->foil_overlay()->error();
  ASSERT_NE(spell->variant_overlay(), nullptr);
  EXPECT_TRUE(spell->variant_overlay()->is_live()) << spell->variant_overlay()->error();
  EXPECT_FALSE(spell->shows_ring());
  for (const CardView* f : s->faces()) {
    ASSERT_NE(f->frame_overlay(), nullptr);
    EXPECT_TRUE(f->frame_overlay()->is_live());
  }
  EXPECT_TRUE(s->back()->live_running());
  EXPECT_TRUE(RarityBadge::is_ready()) << "the start hook built the badges";
  img.save(QString::fromStdString(
      Files::join(Files::env("ORVANDE_BUILD_DIR", "."), "start_screen_gl.png")));
}

}  // namespace
