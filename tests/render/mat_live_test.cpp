// The live mat on the raster viewport: it never shows (its program cannot run there), so the
// mat preview draws the fallback pattern.
#include "render/mat_live.h"

#include <gtest/gtest.h>

#include "engine/ui/shader_rect.h"
#include "tests/kit/kit_test_kit.h"

namespace {

class MatLiveRaster : public KitTest {};

TEST_F(MatLiveRaster, StaysHiddenWhereItCannotRun) {
  settings.values["fx_shine"] = true;
  Control* root = screen("mat");
  auto* m = new MatLive(root);
  m->set_rect(QRectF(268, 292, 744, 428));
  frames();
  bool changed = false;
  QObject::connect(m, &MatLive::running_changed, [&](bool) { changed = true; });
  m->set_mat("live_lava");
  EXPECT_FALSE(m->is_visible());
  EXPECT_FALSE(m->live_running());
  EXPECT_EQ(m->shown_id(), "");
  EXPECT_FALSE(changed);
}

}  // namespace
