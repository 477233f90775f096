#pragma once
// The effect-layer tests' fixture: the kit's settings context (quality, reduced motion),
// a stage with one screen and a seeded DuelFX filling it, and small counting helpers.
#include <map>
#include <string>

#include "fx/duel_fx.h"
#include "tests/kit/kit_test_kit.h"

class FxTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    root = screen("fx");
    fx = new DuelFX(root);
    fx->seed(1234);
    layout();
    frames();
  }
  void quality(int q) { settings.values["gfx_quality"] = q; }
  /// Live particles by kind name.
  std::map<std::string, int> kinds() const {
    std::map<std::string, int> m;
    for (const FxParticle& p : fx->particles()) ++m[std::string(FxParticle::name(p.kind))];
    return m;
  }
  int of(FxKind k) const {
    int n = 0;
    for (const FxParticle& p : fx->particles()) n += p.kind == k;
    return n;
  }
  static bool same_rgb(Color a, Color b, float eps = 1e-4f) {
    return std::abs(a.r - b.r) < eps && std::abs(a.g - b.g) < eps && std::abs(a.b - b.b) < eps;
  }

  Control* root = nullptr;
  DuelFX* fx = nullptr;
};
