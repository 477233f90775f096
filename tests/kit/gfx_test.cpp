/*
 * Pins down how stored graphics settings become usable values. The readers repair missing,
 * out-of-range or wrongly typed entries as they answer, sanitize writes such repairs into the
 * record, and apply carries the frame cap to the stage. Most checks pass a record in; the last
 * test uses the forms without one, which follow the installed settings context.
 */
#include <gtest/gtest.h>

#include "kit/gfx.h"
#include "tests/kit/kit_test_kit.h"

namespace {

TEST(Gfx, DerivedValuesByQuality) {
  struct Case {
    Record stored;
    int quality;
    double keep, density, interval;
    bool shake;
  } cases[] = {
      {Record::object(), 2, 1.0, 1.0, 1.0 / 40, true},
      {{{"gfx_quality", 0}}, 0, 0.0, 0.4, 0.0, false},
      {{{"gfx_quality", 1}}, 1, 0.5, 0.6, 1.0 / 30, true},
      {{{"gfx_quality", 7}}, 2, 1.0, 1.0, 1.0 / 40, true},
      {{{"gfx_quality", -3}}, 0, 0.0, 0.4, 0.0, false},
      {{{"gfx_quality", "1"}}, 1, 0.5, 0.6, 1.0 / 30, true},
      {{{"gfx_quality", 1.9}}, 1, 0.5, 0.6, 1.0 / 30, true},
  };
  // An empty record means quality 2. Numbers outside 0 to 2 are clamped (7 to 2, -3 to 0), the
  // text "1" is read as a number, and 1.9 is cut to 1, not rounded to 2.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.dump());
    EXPECT_EQ(Gfx::quality(c.stored), c.quality);
    EXPECT_DOUBLE_EQ(Gfx::particle_keep(c.stored), c.keep);
    EXPECT_DOUBLE_EQ(Gfx::bg_density(c.stored), c.density);
    EXPECT_DOUBLE_EQ(Gfx::bg_interval(c.stored), c.interval);
    EXPECT_EQ(Gfx::shake_ok(c.stored), c.shake);
  }
  EXPECT_EQ(Gfx::bg_interval({{"gfx_quality", 0}}), 0.0);  // exactly still
}

TEST(Gfx, FrameCapAndSwitches) {
  struct Case {
    Record stored;
    int fps;
  } caps[] = {{Record::object(), 0}, {{{"fps_limit", 30}}, 30}, {{{"fps_limit", 120}}, 120},
              {{{"fps_limit", 45}}, 0}, {{{"fps_limit", "60"}}, 60}, {{{"fps_limit", true}}, 0}};
  // A cap of 45 is not moved to a neighbouring value but becomes 0, the same answer as for a
  // missing key. The text "60" is accepted, while true does not count as a number.
  for (const auto& c : caps) EXPECT_EQ(Gfx::fps_limit(c.stored), c.fps) << c.stored.dump();
  const Record none = Record::object();
  EXPECT_TRUE(Gfx::attr_ok(none) && Gfx::entrance_ok(none) && Gfx::ui_anim_ok(none) && Gfx::duel_anim_ok(none) &&
              Gfx::playable_ok(none) && Gfx::shine_ok(none, false) && Gfx::vsync(none));
  const Record off = {{"fx_attr", false}, {"fx_entrance", false}, {"fx_ui", false}, {"fx_duel", false},
                      {"fx_playable", false}, {"fx_shine", false}, {"vsync", false}};
  // Joined with "or", so a single switch that ignored its stored false would fail the check.
  EXPECT_FALSE(Gfx::attr_ok(off) || Gfx::entrance_ok(off) || Gfx::ui_anim_ok(off) || Gfx::duel_anim_ok(off) ||
               Gfx::playable_ok(off) || Gfx::shine_ok(off, false) || Gfx::vsync(off));
  // Shine also follows reduced motion; the other switches do not.
  EXPECT_FALSE(Gfx::shine_ok({{"fx_shine", true}}, true));
  EXPECT_TRUE(Gfx::attr_ok({{"fx_attr", true}}));
}

TEST(Gfx, SanitizeWritesTheRepairedValuesBack) {
  // Covers each kind of repair: 0 and "false" become a real false, the unreadable "x" falls back
  // to true, the absent fx_shine is added as true, and the unrelated key must survive.
  Record s = {{"gfx_quality", 9}, {"fps_limit", 45}, {"fx_ui", 0}, {"fx_duel", "false"}, {"vsync", "x"}, {"other", 1}};
  Gfx::sanitize(s);
  EXPECT_EQ(s["gfx_quality"], 2);
  EXPECT_EQ(s["fps_limit"], 0);
  EXPECT_EQ(s["fx_ui"], false);
  EXPECT_EQ(s["fx_duel"], false);
  EXPECT_EQ(s["fx_shine"], true);
  EXPECT_EQ(s["vsync"], true);
  EXPECT_EQ(s["other"], 1);
  Gfx::sanitize(s);  // idempotent
  EXPECT_EQ(s["gfx_quality"], 2);
}

class GfxApply : public KitTest {};

TEST_F(GfxApply, AnswersFollowTheSettingsAtTheMomentOfTheQuestion) {
  settings.values["gfx_quality"] = 0;
  EXPECT_EQ(Gfx::quality(), 0);
  settings.values["gfx_quality"] = 1;
  EXPECT_EQ(Gfx::quality(), 1);
  settings.values["fx_shine"] = true;
  EXPECT_TRUE(Gfx::shine_ok());
  // The second argument is reduced motion. It turns shine off although fx_shine is still stored as
  // true.
  Access::set_state(1.0, true);
  EXPECT_FALSE(Gfx::shine_ok());
  settings.values["fps_limit"] = 60;
  settings.values["vsync"] = false;
  Gfx::apply();
  EXPECT_EQ(stage->loop().fps_limit(), 60);
  EXPECT_TRUE(stage->vsync());  // headless: vertical sync is left alone
}

}  // namespace
