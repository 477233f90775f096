/*
 * Exercises the duel effect layer: emitters add particles to one list, subject to quality, a cap
 * and the cosmetic in force, and frames then move, expire and draw them. Most tests set the
 * layer's public members, call an emitter and inspect the particles in the order they were added,
 * so that order is part of what is checked. Emitter values are random within ranges, hence the
 * bounds in place of exact numbers. A full-screen flash runs beside the particles with admission
 * rules of its own, and the last test compares rendered pixels.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/access.h"
#include "engine/ui/canvas.h"
#include "engine/ui/color_rect.h"
#include "fx_test_kit.h"
#include "fx/fx_painter.h"
#include "tests/engine/ui/image_compare.h"

namespace {

const Color FIRE_TINT = Color::hex(0xff7a2a);
const Color ICE_TINT = Color::hex(0x7fd8ff);
// Its channels all differ from each other and from both tints, so a blend towards either one
// shows.
const Color SPARK = Color(0.2f, 0.4f, 0.6f);

// Clear the layer between cases of one test: particles pile up in the list, while clear_all leaves
// tint, style and the other members as they were.
class DuelFXTest : public FxTest {
 protected:
  // Sets both halves of a cosmetic: the tint recolours particles, the style adds signature
  // particles. Tests that need only one half set it directly.
  void equip_player_fire() {
    fx->tint = FIRE_TINT;
    fx->style = "fire";
  }
};

TEST_F(DuelFXTest, EntersAsAMouseTransparentLayerFillingItsParentAtOrder90) {
  EXPECT_EQ(fx->z(), 90);
  EXPECT_EQ(fx->mouse_filter(), Control::MouseFilter::Ignore);
  EXPECT_EQ(fx->size(), QSizeF(Stage::WIDTH, Stage::HEIGHT));
  EXPECT_EQ(fx->cacheMode(), QGraphicsItem::NoCache);
  EXPECT_TRUE(fx->particles().empty());
  EXPECT_FALSE(fx->flash_active());
}

// Admission: each row asks for one burst of 18 sparks under a switch and counts what lives.
TEST_F(DuelFXTest, AdmissionDropsWhenDisabledAtLowQualityAndKeepsAllAtHigh) {
  struct Row {
    const char* what;
    bool enabled;
    int quality;
    bool reduce;
    int expected;
  } rows[] = {{"high", true, 2, false, 18},
              {"disabled", false, 2, false, 0},
              {"low", true, 0, false, 0},
              {"low and disabled", false, 0, false, 0},
              {"reduced motion keeps particles", true, 2, true, 18}};
  for (const Row& r : rows) {
    // Starts each row from an empty list, since the count would otherwise include the sparks of
    // the row before.
    fx->clear_all();
    fx->enabled = r.enabled;
    quality(r.quality);
    Access::set_state(1.0, r.reduce);
    fx->burst(QPointF(300, 300), SPARK);
    EXPECT_EQ(fx->count(), r.expected) << r.what;
  }
  // At low quality the layer draws nothing at all.
  quality(0);
  Access::set_state(1.0, false);
  fx->enabled = true;
  fx->clear_all();
  // Forty large white sparks and a white flash would be plain to see if either were let through.
  fx->burst(QPointF(300, 300), Color::white(), 40, 100, 6);
  fx->screen_flash(Color::white());
  frames(2);
  const QImage img = stage->grab_image();
  int lit = 0;
  // Samples the square around the burst's centre; each comparison adds 0 or 1 to the sum.
  for (int y = 250; y < 350; y += 2)
    for (int x = 250; x < 350; x += 2) lit += img.pixelColor(x, y).lightness() > 40;
  EXPECT_EQ(lit, 0);
}

TEST_F(DuelFXTest, MediumQualityKeepsAboutHalfOverALargeSeededSample) {
  quality(1);
  int kept = 0, asked = 0;
  for (int i = 0; i < 400; ++i) {
    // Emptying the layer before each burst keeps the particle cap out of the measurement.
    fx->clear_all();
    fx->burst(QPointF(200, 200), SPARK, 20);
    kept += fx->count();
    asked += 20;
  }
  // Over 8000 sparks, a fair half has a standard deviation of about 0.0056, so limits 0.03 away
  // leave more than five deviations for chance.
  const double share = static_cast<double>(kept) / asked;
  EXPECT_GT(share, 0.47);
  EXPECT_LT(share, 0.53);
}

TEST_F(DuelFXTest, TheCapDropsNewParticlesAndNeverRemovesLiveOnes) {
  // Long lives keep all of these alive for the whole test, so the cap alone decides the counts.
  fx->vortex(QPointF(640, 360), SPARK, 590, 5.0);
  ASSERT_EQ(fx->count(), 590);
  // Asks for 608 in total. The burst is admitted only in part: sparks are taken until the cap is
  // reached and the rest are dropped.
  fx->burst(QPointF(100, 100), SPARK, 18, 260, 3, 5.0);
  ASSERT_EQ(fx->count(), DuelFX::MAX_PARTICLES);
  const QPointF first = fx->particles().front().pos;
  const FxKind last = fx->particles().back().kind;
  // The ring and the disc are both refused. The unchanged first position and last kind show that
  // nothing was evicted or replaced to make room.
  fx->ring(QPointF(10, 10), SPARK);
  fx->disc(QPointF(10, 10), SPARK);
  EXPECT_EQ(fx->count(), DuelFX::MAX_PARTICLES);
  EXPECT_EQ(fx->particles().front().pos, first);
  EXPECT_EQ(fx->particles().back().kind, last);
  EXPECT_EQ(fx->particles().back().kind, FxKind::Spark);
}

TEST_F(DuelFXTest, TintBlendsTheTintedKindsOfAnOwnedEffect85PercentOnly) {
  fx->tint = FIRE_TINT;
  fx->burst(QPointF(100, 100), SPARK, 1);
  fx->disc(QPointF(100, 100), SPARK);
  fx->drop(QPointF(100, 100), QPointF(0, 0), SPARK);
  fx->flare(QPointF(100, 100), SPARK);
  // Stops the test if a particle is missing, because the checks below index the list by emission
  // order. A tint without a style adds no signature, so there are exactly four.
  ASSERT_EQ(fx->count(), 4);
  // Red, for example, goes from 0.2 to 0.2 + 0.85 × (1 - 0.2) = 0.88.
  const Color mixed = SPARK.lerp(FIRE_TINT, 0.85f);
  EXPECT_TRUE(same_rgb(fx->particles()[0].color, mixed));  // spark
  EXPECT_TRUE(same_rgb(fx->particles()[1].color, mixed));  // disc
  EXPECT_TRUE(same_rgb(fx->particles()[2].color, SPARK));  // drop: not a tinted kind
  EXPECT_TRUE(same_rgb(fx->particles()[3].color, SPARK));  // flare: not a tinted kind
  fx->clear_all();
  // Keeps the colour and clears only the alpha, so the alpha alone decides whether a tint counts.
  fx->tint = FIRE_TINT.with_alpha(0);
  fx->burst(QPointF(100, 100), SPARK, 1);
  EXPECT_TRUE(same_rgb(fx->particles()[0].color, SPARK)) << "an invisible tint is no tint";
}

// The owner rule over actor, everywhere and the opponent's style: which tint a spark takes
// and which signature a burst brings (fire: flames; ice: crystal shards).
TEST_F(DuelFXTest, OwnerRuleChoosesTheCosmeticOfTheActingSide) {
  // Actor 0 takes the player's cosmetic. Actor 1 takes the opponent's when there is one, but
  // everywhere gives the player's to both sides, ahead of an opponent's style.
  struct Row {
    int actor;
    bool everywhere;
    const char* opp_style;
    bool tinted;
    Color tint;
    FxKind sig_kind;
    int sig_count;
  } rows[] = {
      {0, false, "", true, FIRE_TINT, FxKind::Flame, 5},
      {0, false, "ice", true, FIRE_TINT, FxKind::Flame, 5},
      {1, false, "", false, SPARK, FxKind::Flame, 0},
      {1, false, "ice", true, ICE_TINT, FxKind::Shard, 9},
      {1, true, "", true, FIRE_TINT, FxKind::Flame, 5},
      {1, true, "ice", true, FIRE_TINT, FxKind::Flame, 5},
  };
  equip_player_fire();
  // Stays set for every row, so an untinted row of actor 1 shows that a tint alone does not make
  // the opponent's effects owned.
  fx->opp_tint = ICE_TINT;
  for (const Row& r : rows) {
    fx->clear_all();
    fx->actor = r.actor;
    fx->everywhere = r.everywhere;
    fx->opp_style = r.opp_style;
    fx->burst(QPointF(400, 300), SPARK, 3);
    const std::string what = "actor " + std::to_string(r.actor) +
                             (r.everywhere ? " everywhere" : "") + " opp '" + r.opp_style + "'";
    const Color expect = r.tinted ? SPARK.lerp(r.tint, 0.85f) : SPARK;
    // The first particle is one of the three sparks, because a burst adds its signature after
    // them.
    EXPECT_TRUE(same_rgb(fx->particles()[0].color, expect)) << what;
    EXPECT_EQ(of(r.sig_kind), r.sig_count) << what;
    EXPECT_EQ(fx->owned(), r.tinted) << what;
    // An effect nobody owns must add nothing at all, including kinds that sig_kind does not name.
    if (!r.tinted) {
      EXPECT_EQ(fx->count(), 3) << what << ": classic, no signature";
    }
  }
}

// The order in the list matters beyond the count: tests and code that read the first or last
// particle get a signature particle or the emitter's own, depending on the emitter.
TEST_F(DuelFXTest, RingSignatureComesBeforeItsRingAndTheOthersAfter) {
  fx->style = "galaxy";
  fx->ring(QPointF(300, 300), SPARK, 10, 100);
  ASSERT_EQ(fx->count(), 3) << "two cosmic rings and the ring itself, no nested signature";
  // The signature's rings, to 115 and 70, come first, and the requested ring to 100 is last.
  EXPECT_DOUBLE_EQ(fx->particles()[0].r1, 115);
  EXPECT_DOUBLE_EQ(fx->particles()[1].r1, 70);
  EXPECT_DOUBLE_EQ(fx->particles()[2].r1, 100);
  // The mark that holds back nested signatures must be cleared on return, or later effects would
  // lose theirs.
  EXPECT_FALSE(fx->in_signature());

  fx->clear_all();
  fx->style = "fire";
  fx->burst(QPointF(300, 300), SPARK, 4);
  // Four sparks, then five flames and eight embers, in that order.
  ASSERT_EQ(fx->count(), 4 + 5 + 8);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(fx->particles()[i].kind, FxKind::Spark);
  EXPECT_EQ(fx->particles()[4].kind, FxKind::Flame);
  EXPECT_EQ(fx->particles().back().kind, FxKind::Ember);

  fx->clear_all();
  fx->style = "storm";
  fx->slash(QPointF(100, 100), QPointF(300, 200), SPARK);
  ASSERT_EQ(fx->count(), 4);
  EXPECT_EQ(fx->particles()[0].kind, FxKind::Beam);
  EXPECT_EQ(fx->particles()[1].kind, FxKind::Bolt);
  EXPECT_EQ(fx->particles()[3].kind, FxKind::Flare);

  fx->clear_all();
  fx->style = "fire";
  fx->column(QPointF(300, 500), SPARK, 200);
  ASSERT_EQ(fx->count(), 1 + 9);
  EXPECT_EQ(fx->particles()[0].kind, FxKind::Column);
  // The column stands on y 500 and is 200 high, so its top is at 500 - 200 = 300.
  EXPECT_DOUBLE_EQ(fx->particles()[1].pos.y(), 300) << "flames rise from the column's height";
}

// Signatures are built with the same emitters that start signatures. Without the guard, a ring
// signature that emits a ring would call itself again.
TEST_F(DuelFXTest, EmittersInsideASignatureStartNoSignatureOfTheirOwn) {
  fx->style = "ice";
  fx->ring(QPointF(300, 300), SPARK, 10, 100);
  // The ice ring signature: its frost ring and six flares, then the ring itself.
  EXPECT_EQ(of(FxKind::Ring), 2);
  EXPECT_EQ(of(FxKind::Flare), 6);
  EXPECT_EQ(fx->count(), 8);
  fx->clear_all();
  fx->style = "rainbow";
  fx->ring(QPointF(300, 300), SPARK, 10, 100);
  // The requested ring and four from the signature. Styling those again would raise the number.
  EXPECT_EQ(of(FxKind::Ring), 5);
  EXPECT_TRUE(same_rgb(fx->particles()[0].color, Color::from_hsv(0, 0.8f, 1)))
      << "rainbow keeps its hues";
}

// Shatter emits several kinds that are tinted or styled elsewhere, so the player's fire cosmetic
// is equipped to show that it is left out. The parts add up to 14 + 16 + 1 + 1 = 32.
TEST_F(DuelFXTest, ShatterIsNeverTintedNorStyled) {
  equip_player_fire();
  fx->shatter(QPointF(500, 300), QSizeF(120, 170), SPARK, 14);
  EXPECT_EQ(of(FxKind::Shard), 14);
  EXPECT_EQ(of(FxKind::Spark), 16);
  EXPECT_EQ(of(FxKind::Ring), 1);
  EXPECT_EQ(of(FxKind::Disc), 1);
  EXPECT_EQ(fx->count(), 32) << "no flames or embers: no signature";
  for (const FxParticle& p : fx->particles()) {
    if (p.kind == FxKind::Spark) {
      EXPECT_TRUE(same_rgb(p.color, Color(1, 0.85f, 0.6f)));
    }
    if (p.kind == FxKind::Ring) {
      // The ring grows to 0.8 of the 170 px height, which is 136.
      EXPECT_DOUBLE_EQ(p.r1, 0.8 * 170);
      EXPECT_TRUE(same_rgb(p.color, Color(1, 0.7f, 0.4f)));
    }
    if (p.kind == FxKind::Shard) {
      // Shards vary from the given colour up to halfway towards white: red lies between 0.2 and
      // 0.6, with a small margin for float rounding.
      EXPECT_GE(p.color.r, SPARK.r - 1e-4f);
      EXPECT_LE(p.color.r, SPARK.lerp(Color::white(), 0.5f).r + 1e-4f);
    }
  }
  // After the shatter the layer styles again.
  fx->burst(QPointF(100, 100), SPARK, 1);
  // The flames show that shatter holds back the style only for its own duration.
  EXPECT_EQ(of(FxKind::Flame), 5);
}

// With a zero size every shard starts at the centre, so its offset has no length and gives no
// direction. The fallback must be straight up and not a division by zero.
TEST_F(DuelFXTest, AShardWithoutOffsetFliesStraightUp) {
  fx->shatter(QPointF(500, 300), QSizeF(0, 0), SPARK, 6);
  for (const FxParticle& p : fx->particles())
    if (p.kind == FxKind::Shard) {
      EXPECT_DOUBLE_EQ(p.vel.x(), 0);
      // Up is negative y. A speed of 120 to 340 plus a lift of 140 gives a velocity between -480
      // and -260.
      EXPECT_LE(p.vel.y(), -120 - 140);
      EXPECT_GE(p.vel.y(), -340 - 140);
    }
}

// Unlike particles, a flash is also refused under reduced motion; medium quality still lets it
// through. The NaN row matters because NaN fails every ordering comparison: a check written as
// "refuse when dur <= 0" would let it in.
TEST_F(DuelFXTest, FlashIsRefusedWhenDisabledReducedLowOrWithoutDuration) {
  struct Row {
    const char* what;
    bool enabled;
    bool reduce;
    int quality;
    double dur;
    bool starts;
  } rows[] = {
      {"plain", true, false, 2, 0.25, true},     {"disabled", false, false, 2, 0.25, false},
      {"reduced", true, true, 2, 0.25, false},   {"low", true, false, 0, 0.25, false},
      {"medium", true, false, 1, 0.25, true},    {"zero", true, false, 2, 0.0, false},
      {"negative", true, false, 2, -1.0, false}, {"nan", true, false, 2, std::nan(""), false}};
  for (const Row& r : rows) {
    // Also ends a flash started by an earlier row, which would otherwise look like one that this
    // row had started.
    fx->clear_all();
    fx->enabled = r.enabled;
    Access::set_state(1.0, r.reduce);
    quality(r.quality);
    fx->screen_flash(Color(1, 1, 1, 0.5f), r.dur);
    EXPECT_EQ(fx->flash_active(), r.starts) << r.what;
    frames(3);  // a refused flash must never reach a division
    EXPECT_TRUE(std::isfinite(fx->flash_left())) << r.what;
  }
}

TEST_F(DuelFXTest, ANewFlashReplacesTheRunningOneAndARefusedOneLeavesIt) {
  fx->screen_flash(Color(1, 0, 0, 1), 0.5);
  frames(15);
  // Fifteen frames take 0.25 s off the 0.5 s, a frame being 1/60 s.
  EXPECT_NEAR(fx->flash_left(), 0.25, 1e-9);
  fx->screen_flash(Color(0, 0, 1, 0.8f), 0.4);
  EXPECT_EQ(fx->flash_color(), Color(0, 0, 1, 0.8f));
  EXPECT_DOUBLE_EQ(fx->flash_left(), 0.4);
  EXPECT_DOUBLE_EQ(fx->flash_duration(), 0.4);
  // A refused request must return before it touches colour or time, so the blue flash goes on.
  fx->screen_flash(Color(0, 1, 0, 1), 0);
  EXPECT_EQ(fx->flash_color(), Color(0, 0, 1, 0.8f));
  // Half a second, more than the 0.4 s that the second flash lasts.
  frames(30);
  EXPECT_FALSE(fx->flash_active());
}

TEST_F(DuelFXTest, FlashFadesWithItsRemainingTime) {
  auto* bg = new ColorRect(Color::black(), root);
  bg->set_anchors_preset(Control::Preset::FullRect);
  // Below the effect layer at 90, so the flash is blended over a known black.
  bg->set_z(0);
  layout();
  fx->screen_flash(Color(1, 0, 0, 1), 0.5);
  frames(15);  // half of it left
  const QColor px = stage->grab_image().pixelColor(20, 20);
  // With half the time left the red is at half strength over black: 255 × 0.5 is about 128.
  EXPECT_NEAR(px.red(), 128, 6);
  EXPECT_EQ(px.green(), 0);
}

// clear_all drops what is running, not how the layer is set up. Code that clears between effects
// relies on keeping its tint, style, actor and everywhere.
TEST_F(DuelFXTest, ClearAllEmptiesParticlesAndFlashButKeepsTheMembers) {
  equip_player_fire();
  fx->actor = 1;
  fx->everywhere = true;
  fx->burst(QPointF(100, 100), SPARK);
  fx->screen_flash(Color(1, 1, 1, 1));
  fx->clear_all();
  EXPECT_EQ(fx->count(), 0);
  EXPECT_FALSE(fx->flash_active());
  EXPECT_EQ(fx->style, "fire");
  EXPECT_EQ(fx->tint, FIRE_TINT);
  EXPECT_EQ(fx->actor, 1);
  EXPECT_TRUE(fx->everywhere);
}

// Drag is vel × drag^(60·dt): the velocity after half a second does not depend on the
// frame rate, and the position only by the step of the integration.
TEST_F(DuelFXTest, MotionIsTheSameAt30And144FramesPerSecond) {
  // Adds two particles with fixed velocities and drags by hand, so no random emitter value differs
  // between the runs, and calls process directly to choose the frame length.
  auto run = [&](double dt, int n) {
    auto* layer = new DuelFX(root);
    layout();
    FxParticle p = FxParticle::make(FxKind::Spark, QPointF(100, 400), SPARK, 2.0);
    p.vel = QPointF(300, -400);
    p.drag = 0.93;
    layer->add(p);
    FxParticle o = FxParticle::make(FxKind::Ember, QPointF(600, 400), SPARK, 2.0);
    o.vel = QPointF(0, -200);
    o.drag = 0.97;
    layer->add(o);
    for (int i = 0; i < n; ++i) layer->process(dt);
    // Plain auto makes a copy of the list, which has to survive the deletion of the layer on the
    // next line.
    auto out = layer->particles();
    delete layer;
    return out;
  };
  // Both cover exactly half a second: 15 / 30 and 72 / 144.
  const auto slow = run(1.0 / 30, 15), fast = run(1.0 / 144, 72);
  ASSERT_EQ(slow.size(), 2u);
  ASSERT_EQ(fast.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(slow[i].vel.x(), fast[i].vel.x(), 1e-6);
    EXPECT_NEAR(slow[i].vel.y(), fast[i].vel.y(), 1e-6);
    // Positions are summed from steps of different length and may differ by a few pixels; the
    // velocities above must agree almost exactly.
    EXPECT_NEAR(slow[i].pos.x(), fast[i].pos.x(), 6);
    EXPECT_NEAR(slow[i].pos.y(), fast[i].pos.y(), 6);
    EXPECT_NEAR(slow[i].t, fast[i].t, 1e-9);
  }
  // Half a second is 60 × 0.5 = 30 factors of drag, so 300 falls to about 34.
  EXPECT_NEAR(slow[0].vel.x(), 300 * std::pow(0.93, 30), 1e-6);
}

// An idle layer must cost no repaints. Requests are counted: none while empty, one per frame while
// sparks live, and none again once the last has gone.
TEST_F(DuelFXTest, IdleFramesDoNothingAndRequestNoRedraw) {
  frames(10);
  EXPECT_EQ(fx->redraw_requests(), 0);
  fx->burst(QPointF(100, 100), SPARK, 5, 260, 3, 0.2);
  frames(3);
  EXPECT_EQ(fx->redraw_requests(), 3);
  frames(60);  // every spark has died (life at most 0.24 s)
  EXPECT_EQ(fx->count(), 0);
  const int after = fx->redraw_requests();
  frames(30);
  EXPECT_EQ(fx->redraw_requests(), after);
  fx->screen_flash(Color(1, 1, 1, 0.5f), 0.1);
  // The flash lasts 6 frames, so a last redraw that wipes it from the screen falls inside these 20
  // and the number read next is final.
  frames(20);
  const int flashed = fx->redraw_requests();
  EXPECT_GT(flashed, after);
  frames(10);
  EXPECT_EQ(fx->redraw_requests(), flashed);
}

TEST_F(DuelFXTest, EmittersFillTheirFieldsWithinTheirRanges) {
  // With 200 sparks both ends of the ranges get a fair trial. Speed varies from 0.35 to 1 times
  // the 260 asked for, that is 91 to 260; life and size have their own factors.
  fx->burst(QPointF(100, 100), SPARK, 200, 260, 3, 0.6);
  for (const FxParticle& p : fx->particles()) {
    const double v = std::hypot(p.vel.x(), p.vel.y());
    EXPECT_GE(v, 0.35 * 260 - 1e-6);
    EXPECT_LE(v, 260 + 1e-6);
    EXPECT_GE(p.life, 0.7 * 0.6 - 1e-9);
    EXPECT_LE(p.life, 1.2 * 0.6 + 1e-9);
    EXPECT_GE(p.size, 0.7 * 3 - 1e-9);
    EXPECT_LE(p.size, 1.4 * 3 + 1e-9);
    EXPECT_DOUBLE_EQ(p.drag, 0.93);
    EXPECT_DOUBLE_EQ(p.grav, 120);
  }
  fx->clear_all();
  fx->vortex(QPointF(300, 300), SPARK, 40, 0.9, 130);
  for (int i = 0; i < fx->count(); ++i) {
    const FxParticle& p = fx->particles()[i];
    EXPECT_GE(p.r0, 0.6 * 130 - 1e-9);
    EXPECT_LE(p.r0, 1.1 * 130 + 1e-9);
    EXPECT_DOUBLE_EQ(p.r1, 4);
    // Even indices turn one way and odd ones the other, which splits the vortex evenly without
    // leaving it to chance.
    EXPECT_EQ(p.spin > 0, i % 2 == 0);
    EXPECT_GE(std::abs(p.spin), 5);
    EXPECT_LE(std::abs(p.spin), 9);
    EXPECT_GE(p.size, 2.5);
    EXPECT_LE(p.size, 5);
  }
  fx->clear_all();
  // Confetti takes no colour argument, so each piece must match one of five fixed colours exactly.
  fx->confetti(QPointF(640, 700), 90);
  const Color palette[] = {Color::hex(0xf4d35e), Color::hex(0xee6c4d), Color::hex(0x7fd69a),
                           Color::hex(0x6fa8e8), Color::hex(0xc78be8)};
  for (const FxParticle& p : fx->particles()) {
    EXPECT_LT(p.vel.y(), 0) << "an upward fan";
    const double v = std::hypot(p.vel.x(), p.vel.y());
    EXPECT_GE(v, 250 - 1e-6);
    EXPECT_LE(v, 650 + 1e-6);
    EXPECT_GE(p.life, 1.6);
    EXPECT_LE(p.life, 2.6);
    EXPECT_TRUE(
        std::any_of(std::begin(palette), std::end(palette), [&](Color c) { return c == p.color; }));
  }
  fx->clear_all();
  fx->heal(QPointF(300, 300), Color::hex(0x7fe0a0), 30, 70);
  for (const FxParticle& p : fx->particles()) {
    EXPECT_EQ(p.kind, FxKind::Plus);
    EXPECT_LE(std::abs(p.pos.x() - 300), 70);
    EXPECT_GE(p.pos.y(), 290);
    EXPECT_LE(p.pos.y(), 314);
    EXPECT_GE(p.vel.y(), -110);
    EXPECT_LE(p.vel.y(), -60);
    EXPECT_DOUBLE_EQ(p.drag, 0.99);
  }
  fx->clear_all();
  fx->bolt(QPointF(100, 100), QPointF(500, 100), Color::hex(0xffe58a), 4, 0.28, 18);
  const FxParticle& b = fx->particles().front();
  // Nine points make eight segments of 400 / 8 = 50 px. The ends are exact, and the inner points
  // stray only across the line, by at most the 18 passed in.
  ASSERT_EQ(b.npts, 9);
  EXPECT_EQ(b.pts[0], QPointF(100, 100));
  EXPECT_EQ(b.pts[8], QPointF(500, 100));
  for (int i = 1; i < 8; ++i) {
    EXPECT_NEAR(b.pts[i].x(), 100 + 50 * i, 1e-9);
    EXPECT_LE(std::abs(b.pts[i].y() - 100), 18);
  }
  // The layer is not cleared from here on, so back() picks the newest particle. The reference b is
  // not used past this point, as adding to the list may move its elements.
  fx->tendril(QPointF(100, 100), QPointF(300, 100));
  const FxParticle& t = fx->particles().back();
  // The control point sits halfway along, at (100 + 300) / 2, and only its sideways bend is
  // random.
  EXPECT_NEAR(t.ctrl.x(), 200, 1e-9);
  EXPECT_LE(std::abs(t.ctrl.y() - 100), 60);
  fx->flame(QPointF(50, 50));
  const FxParticle& f = fx->particles().back();
  EXPECT_DOUBLE_EQ(f.drag, 0.985);
  EXPECT_GE(f.wob, 6);
  EXPECT_LE(f.wob, 12);
  fx->disc(QPointF(0, 0), SPARK);
  EXPECT_DOUBLE_EQ(fx->particles().back().r0, 5);
}

TEST_F(DuelFXTest, LocalOfMapsThroughTheWholeTransform) {
  auto* holder = new Control(root);
  holder->set_rect(QRectF(100, 50, 400, 300));
  auto* layer = new DuelFX(holder);
  layout();
  frames();
  // The holder's corner is at 100, 50, so 150 - 100 and 70 - 50 remain.
  EXPECT_EQ(layer->local_of(QPointF(150, 70)), QPointF(50, 20))
      << "the plain subtraction when nothing turns";
  holder->set_pivot(QPointF(200, 150));
  // An uneven scale together with a rotation about the centre cannot be undone by subtracting an
  // offset, so only the full inverse returns the point.
  holder->set_scale(QPointF(1.5, 0.8));
  holder->set_rotation(0.3);
  const QPointF aim(120, 80);
  const QPointF back = layer->local_of(layer->to_stage(aim));
  EXPECT_NEAR(back.x(), aim.x(), 1e-6);
  EXPECT_NEAR(back.y(), aim.y(), 1e-6);
  // The round trip alone would also pass if both directions ignored scale and rotation. This shows
  // that the result differs from a plain shift by the holder's x of 100.
  EXPECT_GT(std::abs(layer->to_stage(aim).x() - (aim.x() + 100)), 1)
      << "the transform really moves the point";
}

}  // namespace

// The layer draws its particles on a pool thread: it must look exactly as the particles
// drawn straight on the painter, also where they fly past the layer's own box, under a
// transform and a modulate.
TEST_F(DuelFXTest, ParticlesThroughThePoolPictureLookAsDrawnStraight) {
  // Gives up filling the parent, so that the small size set next holds and particles can leave the
  // box.
  fx->set_anchors_preset(Control::Preset::TopLeft);
  fx->set_size(QSizeF(120, 120));
  // Starts 10 px from the box's corner at up to 400 px/s, so sparks soon cross its edge; the ring
  // below grows well past it too.
  fx->burst(QPointF(110, 110), SPARK, 40, 400, 5);
  fx->ring(QPointF(10, 10), FIRE_TINT, 10, 160, 0.8, 6);
  stage->loop().step(0.12);
  ASSERT_GT(fx->count(), 0);
  // Both variants share the background, render hints, transform and modulate, and no frame is
  // stepped between them, so the drawing path is the only difference.
  auto paint = [&](bool straight) {
    QImage img(640, 480, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(12, 10, 26));
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.translate(200, 150);
    p.scale(1.25, 1.25);
    Canvas c(p, Color(0.9f, 0.8f, 1.0f));
    if (straight) {
      for (const FxParticle& q : fx->particles()) FxPainter::draw(c, q);
    } else {
      fx->draw(c);
    }
    p.end();
    return img;
  };
  const QImage pooled = paint(false), straight = paint(true);
  // No tolerance: both paths must produce the same pixels, down to the antialiased edges.
  EXPECT_EQ(max_channel_difference(pooled, straight), 0);
  // Something was drawn outside the layer's box (120 px at 1.25 from 200, 150).
  QImage bare(640, 480, QImage::Format_ARGB32_Premultiplied);
  bare.fill(QColor(12, 10, 26));
  // The box ends at 200 + 120 × 1.25 = 350, so the crop from x 352 holds only what lies to its
  // right. Without this check, equal pictures with nothing outside the box would pass.
  EXPECT_GT(max_channel_difference(pooled.copy(352, 100, 288, 380), bare.copy(352, 100, 288, 380)), 40);
}
