// Life points: the display and its bands against the side's maximum, counting, gains and
// losses, the low band (sound once per entry, blink, the player's vignette by band), shake
// limits and the label pulse with motion off.
#include "duel/presentation/duel_look.h"
#include "duel/presentation/low_vignette.h"
#include "tests/duel/presentation/pres_test_kit.h"

// Drives life-point changes and reads the outcome back from the context's labels, bars, blink
// tweens and vignette, and from the list of played sounds. A test sets the shown value with
// start(), then sends an "lp" event through lp(), which steps virtual time until the count is
// over. Blink, vignette and floating text outlive that event, so several tests step more frames
// before they look again.
class LifePointsTest : public PresTest {
 protected:
  // Takes both the signed change and the resulting total, and nothing here compares them: from
  // 2500, a change of -1000 goes with 1500. Returns the seconds the event held.
  double lp(int side, int delta, int now) {
    FxEvent e = ev("lp");
    e.player = side;
    e.delta = delta;
    e.lp = now;
    return event(e);
  }
  // Sets the stored value and redraws from it, so that the next count starts at this figure.
  void start(int side, int value) {
    ds.lp_shown[static_cast<size_t>(side)] = value;
    DuelVisuals::update_lp_display(ds, value, side);
  }
  // Counts from the last clear, which is normally the one in SetUp, so the totals add up over all
  // events of a test.
  int count(const std::string& key) const {
    int n = 0;
    for (const auto& s : sounds()) n += s == key;
    return n;
  }
  // Null when no vignette is up, which is how the tests tell that it has gone.
  LowVignette* vignette() const { return dynamic_cast<LowVignette*>(ds.vignette.data()); }
};

TEST_F(LifePointsTest, DisplayAndBandsAgainstTheMaximum) {
  struct Case {
    int max;
    double value;
    double width;
    Color band;
  };
  // Width is 238 × value / maximum, held at 238. On the 8000 rows exactly half is already amber
  // and exactly a quarter already red. The colour follows the share, not the points: 8000 is green
  // out of 8000 and amber out of 16000.
  const Case cases[] = {
      {8000, 8000, 238, DuelLook::BAND_GREEN},
      {8000, 4001, 238 * 4001 / 8000.0, DuelLook::BAND_GREEN},
      {8000, 4000, 119, DuelLook::BAND_AMBER},
      {8000, 2001, 238 * 2001 / 8000.0, DuelLook::BAND_AMBER},
      {8000, 2000, 59.5, DuelLook::BAND_RED},
      {8000, 0, 0, DuelLook::BAND_RED},
      {16000, 16000, 238, DuelLook::BAND_GREEN},
      {16000, 8000, 119, DuelLook::BAND_AMBER},
      {8000, 12000, 238, DuelLook::BAND_GREEN},  // above the maximum: full, never wider
  };
  for (const Case& c : cases) {
    ds.lp_max[0] = c.max;
    DuelVisuals::update_lp_display(ds, c.value, 0);
    EXPECT_NEAR(ds.lp_bars[0]->size().width(), c.width, 1e-6) << c.value << "/" << c.max;
    EXPECT_EQ(ds.lp_bars[0]->color_value(), c.band) << c.value << "/" << c.max;
    EXPECT_EQ(ds.lp_labels[0]->color("font_color"), c.band);
  }
  // The bar as drawn: amber at half of 16000.
  ds.lp_max[0] = 16000;
  DuelVisuals::update_lp_display(ds, 8000, 0);
  frames(1);
  const QImage img = stage->grab_image();
  const QPointF bar = ds.lp_bars[0]->position();
  // 7 is the middle of the 14 px high bar, and 60 lies inside its 119 px. The mask drops the alpha
  // byte that pixel() returns with the colour.
  EXPECT_EQ(img.pixel((bar + QPointF(60, 7)).toPoint()) & 0xffffff, 0xf0b429U);
  EXPECT_NE(img.pixel((bar + QPointF(180, 7)).toPoint()) & 0xffffff,
            0xf0b429U);  // past 119 px: the strip
  // A value in mid-count can have a fraction, and the label shows it as a whole number without
  // just cutting it off.
  DuelVisuals::update_lp_display(ds, 1234.6, 0);
  EXPECT_EQ(ds.lp_labels[0]->text(), "1235");
}

TEST_F(LifePointsTest, CountsToTheNewValueInHalfASecond) {
  start(1, 8000);
  const double t = lp(1, -3000, 5000);
  // Time is measured in steps of 1/120 s, so the margin of 0.03 allows about three steps.
  EXPECT_NEAR(t, 0.5, 0.03);
  EXPECT_EQ(ds.lp_labels[1]->text(), "5000");
  EXPECT_DOUBLE_EQ(ds.lp_shown[1], 5000);
  // The whole list is compared, so a "damage" sound next to "crit" would fail too.
  EXPECT_EQ(sounds(), std::vector<std::string>{"crit"});  // 3000 is a big blow
}

TEST_F(LifePointsTest, EnteringTheLowBandWarnsOncePerEntry) {
  start(0, 2500);
  lp(0, -1000, 1500);
  EXPECT_EQ(count("damage"), 1);
  EXPECT_EQ(count("lowlp"), 1);
  // The event has ended by now, yet the blink goes on for as long as the points stay in the band.
  ASSERT_TRUE(ds.low_tw[0]);
  EXPECT_TRUE(ds.low_tw[0]->is_running());
  ASSERT_NE(vignette(), nullptr);
  // Above the banner (50) and below the effect layer (90) of the test screen.
  EXPECT_EQ(vignette()->z(), 70);
  EXPECT_EQ(DuelVisuals::vignette_band(1500), (std::pair<double, double>{0.55, 1.1}));
  // "¡VIDA BAJA!" floats 0.7 s later.
  frames(45);
  // The 45 frames are 0.75 s, just past the delay, so the text must be among the screen's children
  // by now.
  bool low_text = false;
  for (Node* n : scr->children())
    if (auto* l = dynamic_cast<Label*>(n); l && l->text() == "¡VIDA BAJA!") {
      low_text = true;
      EXPECT_LE(l->position().x() + l->minimum_size().width(), 1280);  // never cut at the edge
    }
  EXPECT_TRUE(low_text);

  lp(0, -700, 800);  // inside the band: no second warning, a faster beat
  EXPECT_EQ(count("lowlp"), 1);
  EXPECT_EQ(DuelVisuals::vignette_band(800), (std::pair<double, double>{0.75, 0.85}));
  EXPECT_NE(vignette(), nullptr);

  lp(0, 2200, 3000);  // out of the band: blink and vignette stop
  EXPECT_FALSE(ds.low_tw[0]);
  // Ending the blink must also reset the tint, or the label would keep the colour of the moment it
  // stopped.
  EXPECT_EQ(ds.lp_labels[0]->modulate(), Color::white());
  EXPECT_EQ(vignette(), nullptr);

  lp(0, -1500, 1500);  // entering again warns again
  EXPECT_EQ(count("lowlp"), 2);
}

TEST_F(LifePointsTest, VignetteBandsAndZero) {
  struct Case {
    int lp;
    double peak, beat;
  };
  // Each band includes its upper limit: 1000 already has the stronger peak and faster beat, while
  // 1001 does not. 2001 and 0 both give a pair of zeros, meaning no vignette.
  const Case cases[] = {{2001, 0, 0},      {2000, 0.55, 1.1}, {1001, 0.55, 1.1}, {1000, 0.75, 0.85},
                        {501, 0.75, 0.85}, {500, 0.95, 0.65}, {1, 0.95, 0.65},   {0, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(DuelVisuals::vignette_band(c.lp), (std::pair<double, double>{c.peak, c.beat}))
        << c.lp;
  start(0, 1000);
  lp(0, -500, 500);
  ASSERT_NE(vignette(), nullptr);
  // One heartbeat of 0.88 × beat: the strength peaks at 0.95 and never passes it.
  double top = 0;
  // 40 frames are 0.67 s, longer than the 0.65 s beat at 500 points, so the loop sees a full cycle
  // wherever it starts.
  for (int i = 0; i < 40; ++i) {
    frames(1);
    if (vignette()) top = std::max(top, vignette()->strength());
  }
  EXPECT_NEAR(top, 0.95, 0.03);
  EXPECT_LE(top, 0.95 + 1e-9);
  lp(0, -500, 0);  // 0 is not low
  EXPECT_EQ(vignette(), nullptr);
  EXPECT_FALSE(ds.low_tw[0]);
}

TEST_F(LifePointsTest, RivalGetsSoundAndBlinkButNoVignette) {
  start(1, 3000);
  lp(1, -1500, 1500);
  EXPECT_EQ(count("lowlp"), 1);
  EXPECT_TRUE(ds.low_tw[1]);
  EXPECT_EQ(vignette(), nullptr);
}

TEST_F(LifePointsTest, ReducedMotionKeepsSoundAndBlinkOnly) {
  anim(true, true);
  start(0, 2500);
  lp(0, -1000, 1500);
  EXPECT_EQ(count("lowlp"), 1);
  EXPECT_TRUE(ds.low_tw[0]);
  EXPECT_EQ(vignette(), nullptr);
  EXPECT_FALSE(fxl->flash_active());
  // A full second, well past the 0.7 s at which the text would float, so its absence means
  // something.
  frames(60);
  for (Node* n : scr->children()) {
    auto* l = dynamic_cast<Label*>(n);
    EXPECT_FALSE(l && l->text() == "¡VIDA BAJA!");
  }
}

TEST_F(LifePointsTest, BlinkRunsOnFixedTime) {
  // If the blink followed this factor, 0.45 s would fall at another point of its cycle and the
  // tint would miss LOW_BLINK.
  ds.speed = 3;
  start(1, 3000);
  lp(1, -1500, 1500);
  // Tint goes to the blink colour in 0.45 s whatever the speed factor.
  frames(27);
  const Color m = ds.lp_labels[1]->modulate();
  EXPECT_NEAR(m.g, DuelLook::LOW_BLINK.g, 0.03);
}

TEST_F(LifePointsTest, BattleBlowFloatsOnceAndCountsAsBig) {
  start(1, 2500);
  FxEvent dmg = ev("damage");
  // One blow arrives as two events, the damage first and the new total after it. A single float
  // shows that the second event adds none of its own, and the two context fields must be back at
  // rest for the next blow.
  dmg.player = 1;
  dmg.amount = 2000;
  event(dmg);
  lp(1, -2000, 500);
  int floats = 0;
  for (Node* n : scr->children())
    if (n->name() == "float") ++floats;
  EXPECT_EQ(floats, 1);
  EXPECT_FALSE(ds.damage_floated);
  EXPECT_EQ(ds.last_damage, 0);
  EXPECT_EQ(count("crit"), 1);
}

TEST_F(LifePointsTest, LossShakeLimits) {
  // In proportion to 1000 giving 4, a loss of 100 would give 0.4 and one of 5000 would give 20;
  // the results are held between 3 and 14 instead.
  EXPECT_DOUBLE_EQ(DuelVisuals::loss_shake(-100), 3);
  EXPECT_DOUBLE_EQ(DuelVisuals::loss_shake(-1000), 4);
  EXPECT_DOUBLE_EQ(DuelVisuals::loss_shake(-5000), 14);
}

TEST_F(LifePointsTest, PulseTintsWithoutScalingWhenMotionIsOff) {
  start(1, 8000);
  anim(false);
  DuelVisuals::pulse_label(ds, 1, DuelLook::HEAL_PULSE);
  EXPECT_EQ(ds.lp_labels[1]->modulate(), DuelLook::HEAL_PULSE);
  EXPECT_EQ(ds.lp_labels[1]->scale_xy(), QPointF(1, 1));
  // 40 frames, 0.67 s, are enough for the tint to fade back to white.
  frames(40);
  EXPECT_EQ(ds.lp_labels[1]->modulate(), Color::white());
  anim(true);
  DuelVisuals::pulse_label(ds, 1, DuelLook::HEAL_PULSE);
  // Read before any frame has passed: the label jumps to full size at the call and shrinks from
  // there.
  EXPECT_EQ(ds.lp_labels[1]->scale_xy(), QPointF(1.18, 1.18));
}

TEST_F(LifePointsTest, VignetteRampMatchesItsFigures) {
  // The arguments are fractions of the width and height. The ramp is 0 in the centre and largest
  // in the corners.
  EXPECT_DOUBLE_EQ(LowVignette::ramp(0.5, 0.5), 0);
  EXPECT_NEAR(LowVignette::ramp(0.5, 0.0), 0.377, 0.005);
  EXPECT_NEAR(LowVignette::ramp(0.0, 0.5), 0.558, 0.005);
  EXPECT_NEAR(LowVignette::ramp(0.0, 0.0), 0.812, 0.005);
  const QImage& img = LowVignette::picture(QSize(1280, 720));
  EXPECT_EQ(qAlpha(img.pixel(640, 360)), 0);
  // Pixel (0, 360) has its centre half a pixel in, hence the 0.5. The alpha is the square of the
  // ramp: about 0.558 squared is 0.31, an alpha near 79.
  const double r = LowVignette::ramp(0.5 / 1280, 360.5 / 720);
  EXPECT_EQ(qAlpha(img.pixel(0, 360)), qRound(r * r * 255));
  // The red does not fade with the alpha: 0.85 × 255 = 216.75, read back as 217.
  EXPECT_EQ(qRed(img.pixel(0, 360)), qRound(0.85 * 255));
}
