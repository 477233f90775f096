// Summon entrance tiers, the summon branches' effects, attack points and destruction, and
// the flight of a leaving card to its pile.
#include "duel/presentation/duel_look.h"
#include "tests/duel/presentation/pres_test_kit.h"

class BattleTest : public PresTest {};

TEST_F(BattleTest, EntranceTiersFromPrintedValues) {
  struct Case {
    const char* id;
    bool forced;
    int tier;
  };
  // The forced flag is no blanket raise: it lifts FUSION from 1 to 2 but leaves M1500 at 0.
  const Case cases[] = {{M1500, false, 0},  {M1800, false, 1}, {LV5, false, 1},
                        {LV7, false, 2},    {M2600, false, 2}, {FUSION, true, 2},
                        {FUSION, false, 1}, {SPELL, false, 0}, {M1500, true, 0}};
  for (const Case& c : cases) {
    const CardRef r = bb.hand(0, c.id);
    EXPECT_EQ(DuelVisuals::entrance_tier(&d.card(r), c.forced), c.tier) << c.id << " " << c.forced;
  }
  // A missing card counts as the lowest tier.
  EXPECT_EQ(DuelVisuals::entrance_tier(nullptr), 0);
  // Boosts on the field do not count.
  const CardRef boosted = bb.monster(0, M1500);
  // The boost is written to the instance only, so the tier must stay at the 0 this card has in the
  // table.
  d.card(boosted).perm_atk = 2000;
  EXPECT_EQ(DuelVisuals::entrance_tier(&d.card(boosted)), 0);
}

TEST_F(BattleTest, RivalTierTwoSummonDarkensAndSlamsTheName) {
  FxEvent e = ev("summon");
  e.card = bb.monster(1, M2600);
  e.tributes = 2;
  DuelCardNode* n = node(e.card, {400, 178});
  // The overlays exist only while the entrance plays, so each flag gathers what was seen on any
  // frame.
  bool dark_seen = false, name_seen = false, raised = false;
  bool done = false;
  scr->start(watch(DuelVisuals::fx(ds, d, e), &done));
  // The frame limit ends the loop if the task never finishes; the check on done then fails.
  for (int i = 0; i < 400 && !done; ++i) {
    frames(1);
    if (auto* dk = scr->find("entrance_dark")) dark_seen |= dk->z() == 80;
    if (auto* nm = dynamic_cast<Label*>(scr->find("entrance_name"))) {
      name_seen |= nm->text() == "DRAGÓN ÁUREO";
      EXPECT_EQ(nm->z(), 100);
      // A rival's monster: the name sits 120 px below the card's centre.
      EXPECT_NEAR(nm->position().y(), DuelVisuals::center_of(ds, e.card).y() + 120, 0.5);
    }
    // At 95 the card is drawn between the dark layer at 80 and the name at 100.
    raised |= n->z() == 95;
  }
  EXPECT_TRUE(done);
  EXPECT_TRUE(dark_seen);
  EXPECT_TRUE(name_seen);
  EXPECT_TRUE(raised);
  EXPECT_EQ(n->z(), 0);
  // The dark layer may outlast the task briefly, but must be gone two frames later.
  frames(2);
  EXPECT_EQ(scr->find("entrance_dark"), nullptr);
  const auto s = sounds();
  // Counts rather than compares the whole list, so other sounds may play as well.
  EXPECT_EQ(std::count(s.begin(), s.end(), "summon"), 1);
  EXPECT_EQ(std::count(s.begin(), s.end(), "crit"), 1);
}

TEST_F(BattleTest, DirectAttackLungesBeforeTheDefenderAndReturnsHome) {
  const CardRef a = bb.monster(0, M1500);
  DuelCardNode* n = node(a, {400, 294});
  bool done = false;
  // NO_CARD as the target makes this a direct attack.
  scr->start(watch(DuelVisuals::anim_attack(ds, a, NO_CARD), &done));
  double lowest_y = 1e9;
  int max_z = 0;
  for (int i = 0; i < 120 && !done; ++i) {
    // Steps of 1/120 s sample the lunge finely enough to catch its turning point within half a
    // pixel. The 120 steps cover one second at most.
    frames(1, 1.0 / 120);
    lowest_y = std::min(lowest_y, n->position().y());
    max_z = std::max(max_z, n->z());
  }
  EXPECT_TRUE(done);
  // Side 0 attacks up the screen, so the far point is the smallest y: from 294 to 238, 56 px of
  // travel.
  EXPECT_NEAR(lowest_y, DuelVisuals::ROW_OPP_MON + 60, 0.5);  // y 238
  EXPECT_EQ(max_z, 20);
  EXPECT_EQ(n->position(), QPointF(400, 294));
  EXPECT_EQ(n->z(), 0);
  const auto s = sounds();
  EXPECT_EQ(s, (std::vector<std::string>{"whoosh", "hit"}));
}

TEST_F(BattleTest, AttackOnAMonsterStopsFortyPixelsShort) {
  const CardRef a = bb.monster(1, M1500), t = bb.monster(0, M1500);
  DuelCardNode* n = node(a, {400, 178});
  node(t, {500, 294});
  bool done = false;
  scr->start(watch(DuelVisuals::anim_attack(ds, a, t), &done));
  // The rival attacks downwards, so the largest y is tracked: from 178 to 254, which is 40 short
  // of the target's 294.
  double max_y = 0;
  for (int i = 0; i < 120 && !done; ++i) {
    frames(1, 1.0 / 120);
    max_y = std::max(max_y, n->position().y());
  }
  EXPECT_NEAR(max_y, 294 - 40, 0.5);
}

TEST_F(BattleTest, DestructionGlowsRedAndWaits) {
  const CardRef c = bb.monster(1, M1500);
  DuelCardNode* n = node(c, {400, 178});
  FxEvent e = ev("destroy");
  e.card = c;
  EXPECT_NEAR(event(e), 0.45, 0.03);
  // Read after the event call has returned, so the tint must still be on the card by then. Red
  // above 1 brightens that channel.
  EXPECT_EQ(n->body()->modulate(), Color(2.0f, 0.5f, 0.4f));
  EXPECT_GT(fxl->count(), 0);  // the shatter
  EXPECT_EQ(sounds(), std::vector<std::string>{"destroy"});
}

TEST_F(BattleTest, FlightEndsCentredOnThePileAndPulsesIt) {
  const CardRef c = bb.monster(0, M1500);
  DuelCardNode* n = node(c, {400, 294});
  DuelPile* grave = ds.piles["0:grave"];
  auto t = DuelVisuals::fly_to_pile(ds, n, 0, "grave");
  // Stops the test on a null result, because the handle is used again below.
  ASSERT_TRUE(t);
  EXPECT_EQ(n->z(), 60);
  // Fifteen frames at 1/60 s are 0.25 s; the flight must still be in its opaque part.
  frames(15);
  EXPECT_GT(n->alpha(), 0.99f);  // opaque until 80 % of the flight
  frames(15);
  const QPointF want = grave->position();  // same size as the pile: no offset
  EXPECT_NEAR(n->position().x(), want.x(), 0.5);
  EXPECT_NEAR(n->position().y(), want.y(), 0.5);
  EXPECT_NEAR(n->alpha(), 0.0f, 1e-3);
  EXPECT_NEAR(n->body()->scale_xy().x(), 0.7, 1e-3);
  EXPECT_TRUE(t->is_finished());
  // A pulse settles back to 1 within 0.3 s, so a scale above 1 also shows that the card landed
  // only a few frames ago.
  EXPECT_GT(grave->scale_xy().x(), 1.0);  // the pulse began
}
