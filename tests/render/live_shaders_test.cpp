// The live shader materials without a display: one program text per family, fresh phases,
// the variant record read through typed getters.
#include "render/live_shaders.h"

#include <gtest/gtest.h>

#include "engine/ui/shader_rect.h"
#include "tests/render/render_test_kit.h"

namespace {

using F = LiveShaders::Family;

TEST(LiveShaders, EachFamilyIsOneProgramTextWhateverTheMode) {
  // The addresses are compared, not the text, so two modes of a family must return the very same
  // string object; an equal copy would fail.
  EXPECT_EQ(&LiveShaders::live_sleeve_material(0).body(),
            &LiveShaders::live_sleeve_material(5).body());
  EXPECT_EQ(&LiveShaders::live_material(2).body(), &LiveShaders::live_material(8).body());
  EXPECT_EQ(&LiveShaders::foil_material(2).body(), &LiveShaders::foil_material(5).body());
  const F all[] = {F::Sleeve, F::Frame, F::Foil, F::Variant};
  for (F a : all) {
    const std::string& body = LiveShaders::body(a);
    // Searching backwards from position 0 can match only at index 0, so a prelude found further in
    // gives npos and fails.
    EXPECT_EQ(body.rfind(LiveShaders::prelude(), 0), 0u);  // the shared prelude opens it
    EXPECT_NE(body.find("vec4 shade(vec2 uv)"), std::string::npos);
    for (F b : all)
      if (a != b) {
        EXPECT_NE(body, LiveShaders::body(b));
      }
  }
}

TEST(LiveShaders, EveryMaterialHasItsOwnPhase) {
  // Both calls ask for the same mode, so nothing but the phase drawn for each call can tell them
  // apart.
  const auto a = LiveShaders::live_material(3), b = LiveShaders::live_material(3);
  EXPECT_NE(a.phase, b.phase);
  for (const auto& m :
       {a, b, LiveShaders::foil_material(4), LiveShaders::live_sleeve_material(1)}) {
    EXPECT_GE(m.phase, 0.0f);
    EXPECT_LT(m.phase, 1.0f);
  }
  EXPECT_FALSE(a.additive);
  EXPECT_TRUE(LiveShaders::foil_material(2).additive);
  EXPECT_EQ(LiveShaders::with_phase(a, 0.5f).phase, 0.5f);
}

TEST(LiveShaders, AVariantMaterialReadsItsRecordSafely) {
  Record m = Record::object();
  m["mode"] = 4;
  m["color"] = Record::array({0.2, 0.5, 1.0});
  m["phase"] = 0.75;
  const auto v = LiveShaders::variant_material(m);
  EXPECT_EQ(v.family, F::Variant);
  EXPECT_EQ(v.mode, 4);
  EXPECT_FLOAT_EQ(v.phase, 0.75f);
  EXPECT_TRUE(v.additive);
  EXPECT_FLOAT_EQ(v.tint.g, 0.5f);
  // A damaged record: a white tint, a clamped mode, a phase in range.
  Record bad = Record::object();
  // The mode is capped at 99 rather than at the highest look, so a clamped mode can still be out
  // of range for the program, which then draws its fallback.
  bad["mode"] = 5000;
  bad["color"] = "red";
  bad["phase"] = 9;
  // Text where the colour array belongs must give white, and the phase of 9 must come back as at
  // most 1; here 1 itself is allowed, unlike for fresh phases.
  const auto w = LiveShaders::variant_material(bad);
  EXPECT_EQ(w.mode, 99);
  EXPECT_TRUE(w.tint.is_white_rgb());
  EXPECT_LE(w.phase, 1.0f);
}

TEST(LiveShaders, AnOverlayTakesTheMaterialAndIgnoresThePointer) {
  ui_test_app();
  const auto m = LiveShaders::foil_material(3);
  // With no parent the overlay belongs to the test, hence the delete at the end.
  ShaderRect* r = LiveShaders::make_overlay(m, nullptr);
  EXPECT_EQ(r->shader(), m.body());
  EXPECT_EQ(r->mouse_filter(), Control::MouseFilter::Ignore);
  delete r;
}

}  // namespace
