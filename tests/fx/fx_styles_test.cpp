/*
 * Fires effects on a particle layer and compares what was added, by kind, count and field values,
 * with written-out recipes. A style adds a signature to the basic triggers burst, ring, slash and
 * column; attribute and spell effects are built from those triggers, so under a style they collect
 * signatures as well. Several tests index particles by position, which makes the order of adding
 * part of what is checked. The layer keeps its particles, style and tint between calls, hence the
 * clear_all() and the assignments between cases.
 */
#include "fx/fx_styles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fx_test_kit.h"
#include "fx/fx_effects.h"

namespace {

using Kinds = std::map<std::string, int>;
const Color BASE = Color(0.5f, 0.5f, 0.5f);
const QPointF P(600, 400), Q(800, 300);

class FxStylesTest : public FxTest {
 protected:
  // The particles one trigger's signature adds (the trigger's own particle removed).
  Kinds signature(const std::string& style, const std::string& trigger) {
    fx->clear_all();
    fx->style = style;
    // A burst of 0 adds no sparks of its own, so nothing has to be taken off for it below.
    if (trigger == "burst") fx->burst(P, BASE, 0);
    if (trigger == "ring") fx->ring(P, BASE, 10, 100);
    if (trigger == "slash") fx->slash(P, Q, BASE);
    if (trigger == "column") fx->column(P, BASE, 300);
    Kinds k = kinds();
    const char* own = trigger == "ring"     ? "ring"
                      : trigger == "slash"  ? "beam"
                      : trigger == "column" ? "column"
                                            : "";
    // A count that falls to 0 is erased, because the expected maps hold no zero entries. Rainbow's
    // ring goes from 5 to 4 and stays. If the trigger's own particle were absent, k[own] would
    // start at 0 and become -1, which shows up as a mismatch.
    if (*own && --k[own] == 0) k.erase(own);
    return k;
  }
  // The small addend protects exact products: 0.6 * 25 must count as 15 even if rounding leaves it
  // a hair below.
  static int whole(double x) { return static_cast<int>(std::floor(x + 1e-9)); }
};

TEST_F(FxStylesTest, EachStyleAddsItsSignatureByKindAndCount) {
  // Maps are compared whole, so an extra kind fails just as a missing one does. Counts leave out
  // the trigger's own particle: 5 beams for rainbow's slash means 6 in the layer.
  const std::map<std::string, std::map<std::string, Kinds>> expected = {
      {"fire",
       {{"burst", {{"flame", 5}, {"ember", 8}}},
        {"ring", {{"ellring", 1}, {"flame", 6}}},
        {"slash", {{"ember", 7}, {"flame", 1}}},
        {"column", {{"flame", 9}}}}},
      {"ice",
       {{"burst", {{"shard", 9}, {"flare", 1}}},
        {"ring", {{"ring", 1}, {"flare", 6}}},
        {"slash", {{"flare", 7}}},
        {"column", {{"spike", 5}}}}},
      {"storm",
       {{"burst", {{"bolt", 3}, {"flare", 1}}},
        {"ring", {{"bolt", 5}}},
        {"slash", {{"bolt", 2}, {"flare", 1}}},
        {"column", {{"bolt", 2}}}}},
      {"nature",
       {{"burst", {{"leaf", 9}}},
        {"ring", {{"leaf", 8}}},
        {"slash", {{"leaf", 7}}},
        {"column", {{"leaf", 10}}}}},
      {"gold",
       {{"burst", {{"flare", 4}, {"plus", 8}}},
        {"ring", {{"ray", 12}}},
        {"slash", {{"flare", 2}}},
        {"column", {{"flare", 6}}}}},
      {"rose",
       {{"burst", {{"leaf", 11}}},
        {"ring", {{"bubble", 7}}},
        {"slash", {{"leaf", 8}}},
        {"column", {{"leaf", 9}}}}},
      {"void",
       {{"burst", {{"tendril", 4}}},
        {"ring", {{"void", 1}}},
        {"slash", {{"tendril", 3}, {"void", 1}}},
        {"column", {{"tendril", 4}}}}},
      {"galaxy",
       {{"burst", {{"orbit", 10}, {"flare", 1}}},
        {"ring", {{"ring", 2}}},
        {"slash", {{"flare", 6}}},
        {"column", {{"flare", 8}}}}},
      {"rainbow",
       {{"burst", {{"spark", 16}}},
        {"ring", {{"ring", 4}}},
        {"slash", {{"beam", 5}}},
        {"column", {{"ray", 6}}}}}};
  // Catches a style that was added without a row in the table.
  ASSERT_EQ(expected.size(), FxStyles::STYLES().size());
  for (const auto& [style, rows] : expected)
    for (const auto& [trigger, kinds_expected] : rows)
      EXPECT_EQ(signature(style, trigger), kinds_expected) << style << " " << trigger;
}

TEST_F(FxStylesTest, FireBurstAndStormSlashFollowTheirRecipe) {
  fx->style = "fire";
  fx->tint = Color::hex(0xff7a2a);
  fx->burst(P, BASE, 0);
  int flames = 0;
  for (const FxParticle& p : fx->particles()) {
    if (p.kind == FxKind::Flame) {
      ++flames;
      EXPECT_LE(std::abs(p.pos.x() - P.x()), 26);
      EXPECT_GE(p.pos.y(), P.y());
      EXPECT_LE(p.pos.y(), P.y() + 10);
      EXPECT_GE(p.size, 9);
      EXPECT_LE(p.size, 15);
      // Negative y speeds point up, so the flames start at or just below P and rise.
      EXPECT_GE(p.vel.y(), -170);
      EXPECT_LE(p.vel.y(), -100);
      EXPECT_GE(p.life, 0.6);
      EXPECT_LE(p.life, 0.95);
    }
    if (p.kind == FxKind::Ember) {
      EXPECT_EQ(p.pos, P);
      EXPECT_TRUE(same_rgb(p.color, Color::hex(0xff7a2a))) << "colour c is the visible tint";
      EXPECT_DOUBLE_EQ(p.drag, 0.97);
      EXPECT_GE(p.wob, 5);
      EXPECT_LE(p.wob, 11);
      EXPECT_LE(std::abs(p.vel.x()), 110);
      EXPECT_GE(p.size, 2);
      EXPECT_LE(p.size, 4);
    }
  }
  EXPECT_EQ(flames, 5);
  fx->clear_all();
  fx->style = "storm";
  fx->tint = Color::transparent();
  fx->slash(P, Q, BASE);
  // Slot 0 holds the slash's own beam, followed by the signature's two bolts and flare. The count
  // is asserted first because the lines below index up to 3.
  ASSERT_EQ(fx->count(), 4);
  const FxParticle &b1 = fx->particles()[1], &b2 = fx->particles()[2], &fl = fx->particles()[3];
  EXPECT_TRUE(same_rgb(b1.color, Color::hex(0xe8dcff)));
  EXPECT_DOUBLE_EQ(b1.width, 4);
  EXPECT_DOUBLE_EQ(b1.life, 0.3);
  EXPECT_TRUE(same_rgb(b2.color, Color::hex(0xb08aff)));
  EXPECT_DOUBLE_EQ(b2.width, 3);
  EXPECT_DOUBLE_EQ(b2.life, 0.24);
  EXPECT_EQ(fl.pos, Q);
  EXPECT_DOUBLE_EQ(fl.size, 90);
  EXPECT_DOUBLE_EQ(fl.life, 0.35);
  // Without a tint the embers of fire are white.
  fx->clear_all();
  fx->style = "fire";
  // The tint is still transparent from the storm case. back() reads an ember, which relies on the
  // embers being added after the flames.
  fx->burst(P, BASE, 0);
  EXPECT_TRUE(same_rgb(fx->particles().back().color, Color::white()));
}

TEST_F(FxStylesTest, TintedStylesPullTheirTintedKindsAndRainbowKeepsItsHues) {
  fx->style = "galaxy";
  fx->tint = Color::hex(0x8a6bff);
  fx->ring(P, BASE, 10, 100);
  const Color t = Color::hex(0x8a6bff);
  // A ring's signature comes before the ring itself, so slots 0 and 1 are the two signature rings.
  // In the first, red goes from 95 toward 138: 95 + 0.85 * 43 = 131.6.
  EXPECT_TRUE(same_rgb(fx->particles()[0].color, Color::hex(0x5fd8ff).lerp(t, 0.85f)));
  EXPECT_TRUE(same_rgb(fx->particles()[1].color, Color::hex(0xff7ad0).lerp(t, 0.85f)));
  fx->clear_all();
  fx->style = "ice";
  fx->tint = Color::hex(0x7fd8ff);
  fx->burst(P, BASE, 0);
  for (const FxParticle& p : fx->particles())
    if (p.kind == FxKind::Shard) {
      // pale blue blended up to halfway toward c, then 85 % toward the tint by admission
      const Color lo = Color::hex(0xbfeaff).lerp(fx->tint, 0.85f);
      const Color hi = Color::hex(0xbfeaff).lerp(fx->tint, 0.5f).lerp(fx->tint, 0.85f);
      // Either blend may have the larger red, hence min and max. Here red starts at 191 and the
      // tint has 127, so lo is about 136.6 and hi about 131.8 on a 0 to 255 scale.
      EXPECT_LE(p.color.r, std::max(lo.r, hi.r) + 1e-4f);
      EXPECT_GE(p.color.r, std::min(lo.r, hi.r) - 1e-4f);
    }
  fx->clear_all();
  fx->style = "rainbow";
  fx->tint = Color::transparent();
  fx->slash(P, Q, BASE);
  // Slot 0 is the slash's own beam, so the signature starts at slot 1; in the ring case below it
  // starts at slot 0.
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(same_rgb(fx->particles()[1 + i].color, FxStyles::hue(0.17 * i))) << "beam " << i;
  fx->clear_all();
  fx->ring(P, BASE, 10, 100);
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(same_rgb(fx->particles()[i].color, FxStyles::hue(0.17 * i)));
}

TEST_F(FxStylesTest, UnknownStylesAttributesAndSpellKindsAddNothing) {
  for (const char* style : {"lava", "FIRE", "classic"})
    EXPECT_TRUE(signature(style, "burst").empty()) << style;
  fx->clear_all();
  // A working style is set here, so a stray burst or ring would also show up through its
  // signature. Names are case-sensitive: "fire" is a style and "FIRE" an attribute, and neither
  // works as the other.
  fx->style = "fire";
  for (const char* attr : {"", "fire", "SHADOW"}) fx->attr_effect(attr, P);
  for (const char* kind : {"", "Normal", "mystery"}) fx->spell_effect(kind, P);
  EXPECT_EQ(fx->count(), 0);
  EXPECT_FALSE(fx->flash_active());
}

// Counts are the whole part of their product: n = int(14P) and int(1.2n), int(7P) ...
TEST_F(FxStylesTest, AttributeEffectsAddTheirKindsWithTruncatedCounts) {
  for (double power : {0.5, 1.0, 1.2, 1.8, 2.4}) {
    // Truncation happens twice. At power 1.2, 14 * 1.2 = 16.8 becomes 16, then 1.2 * 16 = 19.2
    // gives 19 embers; multiplying straight through would give 20.
    const int n = whole(14 * power);
    // DARK's two groups of orbits are cut separately: at 1.2 they are 31 + 16 = 47, whereas 40 *
    // 1.2 would give 48.
    const std::map<std::string, Kinds> expected = {
        {"FIRE",
         {{"disc", 1},
          {"flare", 1},
          {"flame", whole(7 * power)},
          {"ember", whole(1.2 * n)},
          {"ring", 1},
          {"ellring", 1},
          {"spark", whole(10 * power)}}},
        {"WATER",
         {{"disc", 1},
          {"ellring", 2},
          {"ring", 1},
          {"drop", whole(1.1 * n)},
          {"bubble", whole(0.6 * n)}}},
        {"WIND",
         {{"ring", 1},
          {"streak", whole(6 * power)},
          {"swirl", whole(0.7 * n)},
          {"leaf", whole(6 * power)},
          {"spark", whole(8 * power)}}},
        {"EARTH",
         {{"ellring", 1},
          {"disc", 1},
          {"spike", whole(5 * power)},
          {"shard", whole(0.8 * n)},
          {"spark", whole(8 * power)}}},
        {"LIGHT",
         {{"flare", 1},
          {"disc", 1},
          {"bolt", whole(3 * power)},
          {"ray", 12},
          {"ring", 1},
          {"spark", whole(12 * power)},
          {"plus", 6}}},
        {"DARK",
         {{"void", 1},
          {"tendril", whole(9 * power)},
          {"orbit", whole(26 * power) + whole(14 * power)},
          {"bolt", whole(2 * power)},
          {"ring", 1}}}};
    for (const auto& [attr, want] : expected) {
      fx->clear_all();
      fx->attr_effect(attr, P, power);
      Kinds got = kinds();
      Kinds w = want;
      // A kind with no particles has no entry in kinds(), so zero rows must go; a power of 0.4
      // would leave DARK with int(0.8) = 0 bolts.
      std::erase_if(w, [](const auto& kv) { return kv.second == 0; });
      EXPECT_EQ(got, w) << attr << " at power " << power;
    }
  }
  // The worked example: at power 1.2 fire adds 8 flames and 19 embers; at 0.5, 3 flames.
  fx->clear_all();
  fx->attr_effect("FIRE", P, 1.2);
  EXPECT_EQ(of(FxKind::Flame), 8);
  EXPECT_EQ(of(FxKind::Ember), 19);
  fx->clear_all();
  fx->attr_effect("FIRE", P, 0.5);
  EXPECT_EQ(of(FxKind::Flame), 3);
}

TEST_F(FxStylesTest, AttributeEffectsScaleWithPowerAndUseTheAttributeColour) {
  fx->attr_effect("DARK", P, 2.0);
  for (const FxParticle& p : fx->particles()) {
    if (p.kind == FxKind::Void) {
      EXPECT_DOUBLE_EQ(p.r1, 190);
      EXPECT_TRUE(same_rgb(p.color, DuelFX::ATTR_COLORS().at("DARK")));
    }
    if (p.kind == FxKind::Tendril) {
      const double d = std::hypot(p.from.x() - P.x(), p.from.y() - P.y());
      EXPECT_GE(d, 220 - 1e-6);
      EXPECT_LE(d, 300 + 1e-6);
      EXPECT_EQ(p.to, P);
    }
  }
  fx->clear_all();
  fx->attr_effect("EARTH", P, 1.0);
  // Counts the spikes in the order they were added, left to right: they stand 22 apart from x =
  // 556 to 644, each shifted by up to 6.
  int i = 0;
  for (const FxParticle& p : fx->particles())
    if (p.kind == FxKind::Spike) {
      EXPECT_NEAR(p.pos.x(), P.x() + (i - 2) * 22, 6 + 1e-9);
      EXPECT_DOUBLE_EQ(p.pos.y(), P.y() + 38);
      ++i;
    }
  // Without this the loop would pass even if no spike had been added.
  EXPECT_EQ(i, 5);
}

TEST_F(FxStylesTest, AnAttributeEffectsBurstsAndRingsBringTheStylesSignatures) {
  fx->style = "fire";
  fx->attr_effect("FIRE", P, 1.0);
  // 7 own flames, the ring signature's 6 and the burst signature's 5.
  EXPECT_EQ(of(FxKind::Flame), 7 + 6 + 5);
  // The effect's own share is int(1.2 * 14) = 16 embers, and the burst signature brings 8.
  EXPECT_EQ(of(FxKind::Ember), 16 + 8);
  EXPECT_EQ(of(FxKind::EllRing), 1 + 1);
}

TEST_F(FxStylesTest, SpellEffectsAddTheirKinds) {
  const std::map<std::string, Kinds> expected = {
      {"normal", {{"ring", 1}}},
      {"continuous", {{"ring", 2}, {"orbit", 14}}},
      {"equip", {{"orbit", 20}, {"spark", 12}}},
      {"quick", {{"beam", 6}, {"spark", 16}}},
      {"field", {{"ring", 2}}},
      {"ritual", {{"column", 1}, {"orbit", 18}}},
      {"counter", {{"ring", 1}, {"orbit", 22}, {"spark", 16}}},
      {"trap", {{"beam", 4}, {"ring", 1}, {"spark", 18}}}};
  ASSERT_EQ(expected.size(), FxEffects::SPELL_KINDS().size());
  for (const auto& [kind, want] : expected) {
    fx->clear_all();
    fx->spell_effect(kind, P);
    EXPECT_EQ(kinds(), want) << kind;
    // The map runs in alphabetical order, so "normal" comes after "field" and expects no flash:
    // clear_all() has to end the flash as well as remove the particles.
    EXPECT_EQ(fx->flash_active(), kind == "field") << kind;
  }
  fx->clear_all();
  fx->spell_effect("counter", P);
  EXPECT_DOUBLE_EQ(fx->particles().front().r0, 80);
  EXPECT_DOUBLE_EQ(fx->particles().front().r1, 8) << "the counter ring closes in";
}

TEST_F(FxStylesTest, StyledSpellsAddOneSignaturePerSlashBurstAndRing) {
  fx->style = "storm";
  fx->spell_effect("quick", P);
  // Quick makes six slashes with two bolts each and one burst with three, 15 in all; every one of
  // these seven triggers also brings one flare.
  EXPECT_EQ(of(FxKind::Bolt), 6 * 2 + 3);
  EXPECT_EQ(of(FxKind::Flare), 6 + 1);
  fx->clear_all();
  fx->spell_effect("trap", P);
  // Four slashes give 8 bolts, the ring 5 and the burst 3, together 16.
  EXPECT_EQ(of(FxKind::Bolt), 4 * 2 + 5 + 3);
  fx->clear_all();
  fx->spell_effect("counter", P);
  // The ring's signature comes first: its five bolts reach the ring's end radius, 8.
  for (int i = 0; i < 5; ++i) {
    const FxParticle& p = fx->particles()[i];
    // The kind is asserted before pts[8] is read, since that index relies on a bolt's list of
    // points.
    ASSERT_EQ(p.kind, FxKind::Bolt);
    EXPECT_NEAR(std::hypot(p.pts[8].x() - P.x(), p.pts[8].y() - P.y()), 8, 1e-6);
  }
}

}  // namespace
