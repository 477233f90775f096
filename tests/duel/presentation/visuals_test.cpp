// The dispatch over the event kinds: awaited time with animations on, with reduced motion
// and with duel animations off; banners by phase and side; the card banner's hold; draw
// pitches; the statistics each event raises.
#include "tests/duel/presentation/pres_test_kit.h"

namespace {

// One row of the timing table. The name is a key for make(), often more specific than the event
// kind it yields: "summon_tier2" becomes a "summon" event. The three times stand in the order in
// which the test loop numbers its modes 0, 1 and 2.
struct KindCase {
  const char* name;
  double on, reduced, off;  // awaited seconds
};

}  // namespace

class VisualsTest : public PresTest {
 protected:
  /// An event of the table, with its board made fresh.
  FxEvent make(const std::string& name) {
    if (name == "turn") {
      FxEvent e = ev("turn");
      e.turn = 3;
      e.player = 1;
      return e;
    }
    // Side and phase are both read out of the key. "phase_main2_rival" contains "rival" and
    // "main2", so it gives player 1 and MAIN2; "phase_draw_mine" matches neither phase word and
    // falls through to player 0 and DRAW.
    if (name == "phase_battle_rival" || name == "phase_main2_rival" || name == "phase_main2_mine" ||
        name == "phase_draw_mine") {
      FxEvent e = ev("phase");
      e.player = name.find("rival") != std::string::npos ? 1 : 0;
      e.phase = name.find("battle") != std::string::npos  ? Phase::BATTLE
                : name.find("main2") != std::string::npos ? Phase::MAIN2
                                                          : Phase::DRAW;
      return e;
    }
    // These keys are the event kinds themselves, so ev(name) takes them unchanged. The card also
    // gets a node, which gives the visuals something on screen to act on.
    if (name == "set" || name == "flip" || name == "ignite" || name == "destroy") {
      FxEvent e = ev(name);
      e.card = bb.monster(0, M1500);
      node(e.card, {400, 294});
      return e;
    }
    if (name == "summon_weak" || name == "summon_tier1" || name == "summon_tier2" ||
        name == "summon_fusion" || name == "summon_revive") {
      FxEvent e = ev("summon");
      // The card decides the tier and how decides the entrance. "summon_revive" has no branch of
      // its own and ends on M2600, so its 0.4 s in the table comes with how set to "revive".
      const char* id = name == "summon_weak"     ? M1500
                       : name == "summon_tier1"  ? M1800
                       : name == "summon_tier2"  ? LV7
                       : name == "summon_fusion" ? FUSION
                                                 : M2600;
      e.card = bb.monster(0, id);
      e.how = name == "summon_fusion" ? "fusion" : name == "summon_revive" ? "revive" : "";
      node(e.card, {400, 294});
      return e;
    }
    // rfind with position 0 only matches at the start, so this is a prefix test for "attack". Any
    // key but attack_t0 and attack_t1 gets the strongest attacker, M2600.
    if (name.rfind("attack", 0) == 0) {
      FxEvent e = ev("attack");
      const char* id = name == "attack_t0" ? M1500 : name == "attack_t1" ? M1800 : M2600;
      e.card = bb.monster(0, id);
      e.target = bb.monster(1, M1500);
      node(e.card, {400, 294});
      node(e.target, {400, 178});
      return e;
    }
    if (name == "activate_long" || name == "activate_short") {
      FxEvent e = ev("activate");
      e.card = bb.spell(0, name == "activate_long" ? LONG : SPELL, true);
      return e;
    }
    if (name == "negate") return ev("negate");
    if (name == "peek_mine" || name == "peek_rival") {
      FxEvent e = ev("peek");
      e.player = name == "peek_mine" ? 0 : 1;
      e.card = bb.deck(e.player, M1500);
      return e;
    }
    // A chain link carries its card in e.link, not in e.card.
    if (name == "chain_add") {
      FxEvent e = ev("chain_add");
      e.link.card = bb.spell(0, SPELL, true);
      e.index = 1;
      return e;
    }
    if (name == "lp") {
      FxEvent e = ev("lp");
      e.player = 1;
      e.delta = -500;
      e.lp = 7500;
      return e;
    }
    if (name == "coin_one") {
      FxEvent e = ev("coin");
      e.title = "Moneda";
      e.results = {true};
      return e;
    }
    // Every other key is passed on as a bare event of that kind, with no card, node or amount:
    // "log", "draw", "stats" and "end" arrive here.
    return ev(name);
  }
};

// Only the time the caller is made to wait is measured. A kind listed with 0 may still start
// something on screen, but the duel must go on without waiting for it.
TEST_F(VisualsTest, AwaitedTimeOfEveryKindInEachMotionSetting) {
  const KindCase cases[] = {
      {"log", 0, 0, 0},
      {"turn", 1.15, 1.15, 1.15},
      {"phase_battle_rival", 0.65, 0.65, 0.65},
      {"phase_main2_rival", 0, 0, 0},
      {"phase_main2_mine", 0.65, 0.65, 0.65},
      {"phase_draw_mine", 0, 0, 0},
      {"draw", 0, 0, 0},
      {"set", 0.2, 0.2, 0.2},
      {"flip", 0.3, 0.3, 0.3},
      {"stats", 0, 0, 0},
      {"position", 0, 0, 0},
      {"equip", 0, 0, 0},
      {"to_grave", 0, 0, 0},
      {"ignite", 0.35, 0.35, 0.35},
      {"chain_add", 0.35, 0.35, 0.35},
      {"chain_end", 0, 0, 0},
      {"negate", 1.05, 1.05, 1.05},
      {"peek_mine", 1.2, 1.2, 1.2},
      {"peek_rival", 0, 0, 0},
      {"destroy", 0.45, 0.45, 0.45},
      {"damage", 0, 0, 0},
      {"lp", 0.5, 0.5, 0.5},
      {"end", 0, 0, 0},
      {"activate_long", 2.3, 2.3, 2.3},   // 0.15 + 0.85 + 1.1 + 0.2
      {"activate_short", 1.3, 1.3, 1.3},  // 15 characters: 0.85 + 0.1
      {"summon_weak", 0.3, 0.3, 0.3},
      {"summon_tier1", 0.6, 0.3, 0.6},  // entrances follow reduced motion, not the duel switch
      {"summon_tier2", 1.6, 0.3, 1.6},
      {"summon_fusion", 2.55, 1.25, 2.55},
      {"summon_revive", 0.4, 0.4, 0.4},
      {"attack_t0", 0.43, 0.34, 0.34},
      {"attack_t1", 0.6, 0.34, 0.34},
      {"attack_t2", 0.85, 0.34, 0.34},
      {"coin_one", 2.27, 1.0, 1.0},
  };
  for (const KindCase& k : cases) {
    const double want[3] = {k.on, k.reduced, k.off};
    for (int mode = 0; mode < 3; ++mode) {
      // Mode 0 is animations on, mode 1 keeps them on with reduced motion, and mode 2 turns the
      // duel animations off without reduced motion. This is why summon_tier2 wants 1.6, 0.3 and
      // 1.6 s, but attack_t2 0.85, 0.34 and 0.34 s.
      anim(mode != 2, mode == 1);
      const double got = event(make(k.name));
      // The tolerance is a little over two frames of 1/60 s. It must stay below the smallest gap
      // between modes, the 0.09 s between 0.43 and 0.34 for attack_t0, or a wrong mode would pass.
      EXPECT_NEAR(got, want[mode], 0.04) << k.name << " in mode " << mode;
      frames(120);  // let what is not awaited run out
    }
  }
}

// An empty title means no banner. That agrees with the timing table, where the phases without a
// title are awaited for 0 s and the titled ones for 0.65 s.
TEST_F(VisualsTest, BannersByPhaseAndSide) {
  EXPECT_EQ(DuelVisuals::phase_title(Phase::BATTLE, 1), "FASE DE BATALLA");
  EXPECT_EQ(DuelVisuals::phase_title(Phase::BATTLE, 0), "FASE DE BATALLA");
  EXPECT_EQ(DuelVisuals::phase_title(Phase::MAIN2, 0), "FASE PRINCIPAL 2");
  EXPECT_EQ(DuelVisuals::phase_title(Phase::END, 0), "FASE FINAL");
  for (int ph : {Phase::DRAW, Phase::STANDBY, Phase::MAIN1})
    for (int p : {0, 1}) EXPECT_EQ(DuelVisuals::phase_title(ph, p), "") << ph << "/" << p;
  // MAIN2 and END are announced for side 0 only, while BATTLE is announced for both sides.
  EXPECT_EQ(DuelVisuals::phase_title(Phase::MAIN2, 1), "");
  EXPECT_EQ(DuelVisuals::phase_title(Phase::END, 1), "");

  FxEvent mine = ev("turn");
  mine.turn = 4;
  mine.player = 0;
  event(mine);
  EXPECT_EQ(ds.banner_label->text(), "TURNO 4  ·  TU TURNO");
  FxEvent rival = ev("turn");
  rival.turn = 5;
  rival.player = 1;
  event(rival);
  EXPECT_EQ(ds.banner_label->text(), "TURNO 5  ·  TURNO DE KAEL");
  // The same event also writes a separator to the log, in which the name stands without the "TURNO
  // DE" of the banner.
  EXPECT_NE(ds.log->text().find("── TURNO 5  ·  KAEL ──"), std::string::npos);
  // The list covers the whole test so far, so it also shows that each turn event plays exactly one
  // sound and that asking for a phase title plays none.
  EXPECT_EQ(sounds(), (std::vector<std::string>{"turn", "turn"}));
}

// The hold is 0.85 s plus 1/150 s per character: 150 characters add 1 s and give 1.85. The cap of
// 1.95 is reached at 165 characters, so 300 and 3000 give the same result.
TEST_F(VisualsTest, CardBannerHoldGrowsWithTextAndIsCapped) {
  EXPECT_DOUBLE_EQ(DuelVisuals::card_hold(0), 0.85);
  EXPECT_DOUBLE_EQ(DuelVisuals::card_hold(150), 1.85);
  EXPECT_DOUBLE_EQ(DuelVisuals::card_hold(300), 1.95);
  EXPECT_DOUBLE_EQ(DuelVisuals::card_hold(3000), 1.95);
}

TEST_F(VisualsTest, DrawPitchesRiseAndWrapEveryFifthDraw) {
  // The values fit 0.92 + 0.05 * (count % 5). The first draw gives 0.97, the fourth 1.12, the
  // fifth wraps to 0.92, and the sixth is back at 0.97.
  const double want[] = {0.97, 1.02, 1.07, 1.12, 0.92, 0.97};
  for (int i = 0; i < 6; ++i) {
    event(ev("draw"));
    EXPECT_EQ(ds.draw_count, i + 1);
    // The pitch is taken from the count after the event has raised it, so the first draw is number
    // 1, not 0.
    EXPECT_NEAR(DuelVisuals::draw_pitch(ds.draw_count), want[i], 1e-9);
  }
  EXPECT_EQ(sounds().size(), 6u);  // one sound per event
  // Chain links rise within the players' pitch range.
  EXPECT_DOUBLE_EQ(DuelVisuals::chain_pitch(1), 0.9);
  // Each link adds 0.06 to the 0.9 of the first: link 3 gives 0.9 + 2 * 0.06 = 1.02 and link 6
  // gives 1.2. Link 40 shows that the pitch stops there.
  EXPECT_NEAR(DuelVisuals::chain_pitch(3), 1.02, 1e-9);
  EXPECT_NEAR(DuelVisuals::chain_pitch(6), 1.2, 1e-9);
  EXPECT_NEAR(DuelVisuals::chain_pitch(40), 1.2, 1e-9);
}

// The statistics belong to side 0, so almost every kind is checked twice, once for the side that
// counts and once for the side that must yield an empty list. stats_of only returns pairs of name
// and amount; the profile is tested at the end.
TEST_F(VisualsTest, StatisticsOfEachEvent) {
  const CardRef mine = bb.monster(0, M1500), theirs = bb.monster(1, M1500);
  // Builds an event around one card. The player field is left as ev() sets it, so the side can
  // only be learned from the card.
  auto with = [](const char* kind, CardRef c, const char* how = "") {
    FxEvent e = ev(kind);
    e.card = c;
    e.how = how;
    return e;
  };
  using Stats = std::vector<std::pair<std::string, int>>;
  // A destroyed card counts when it is the rival's, while a summon or an activation counts when
  // the card is one's own.
  EXPECT_EQ(DuelVisuals::stats_of(d, with("destroy", theirs)), (Stats{{"cards_destroyed", 1}}));
  EXPECT_EQ(DuelVisuals::stats_of(d, with("destroy", mine)), Stats{});
  EXPECT_EQ(DuelVisuals::stats_of(d, with("activate", mine)), (Stats{{"activations", 1}}));
  // One event can raise several statistics, and the comparison fixes their order too: the general
  // one comes first, the special one after it.
  EXPECT_EQ(DuelVisuals::stats_of(d, with("trap", mine)),
            (Stats{{"activations", 1}, {"traps", 1}}));
  EXPECT_EQ(DuelVisuals::stats_of(d, with("trap", theirs)), Stats{});
  EXPECT_EQ(DuelVisuals::stats_of(d, with("summon", mine, "fusion")),
            (Stats{{"summons", 1}, {"fusions", 1}}));
  EXPECT_EQ(DuelVisuals::stats_of(d, with("summon", mine, "ritual")),
            (Stats{{"summons", 1}, {"rituals", 1}}));
  EXPECT_EQ(DuelVisuals::stats_of(d, with("summon", theirs)), Stats{});
  // Here the card is the one that was negated, so the rival's card counts for side 0. Without a
  // card the side is unknown and nothing is raised.
  EXPECT_EQ(DuelVisuals::stats_of(d, with("negate", theirs)), (Stats{{"negates", 1}}));
  EXPECT_EQ(DuelVisuals::stats_of(d, with("negate", mine)), Stats{});
  EXPECT_EQ(DuelVisuals::stats_of(d, ev("negate")), Stats{});
  FxEvent chain = ev("chain_add");
  chain.link.card = mine;
  chain.link.player = 0;
  EXPECT_EQ(DuelVisuals::stats_of(d, chain), (Stats{{"chains", 1}}));
  // The card is still side 0's; only the player of the link changes. The empty result proves that
  // link.player decides, not the owner of the card.
  chain.link.player = 1;
  EXPECT_EQ(DuelVisuals::stats_of(d, chain), Stats{});
  FxEvent lp = ev("lp");
  lp.player = 0, lp.delta = 300;
  EXPECT_EQ(DuelVisuals::stats_of(d, lp), (Stats{{"healed", 300}}));
  lp.player = 1, lp.delta = 300;
  EXPECT_EQ(DuelVisuals::stats_of(d, lp), Stats{});
  lp.player = 1, lp.delta = -800;
  // Damage is recorded as a positive amount, so a delta of -800 on side 1 gives 800. A gain counts
  // for side 0 only, and a loss for side 1 only.
  EXPECT_EQ(DuelVisuals::stats_of(d, lp), (Stats{{"damage_dealt", 800}}));
  lp.player = 0, lp.delta = -800;
  EXPECT_EQ(DuelVisuals::stats_of(d, lp), Stats{});

  // The dispatch raises them on the real profile.
  const int64_t before = game->stat("cards_destroyed");
  event(with("destroy", theirs));
  EXPECT_EQ(game->stat("cards_destroyed"), before + 1);
}

TEST_F(VisualsTest, ActorFollowsLinkThenCardThenPlayer) {
  const CardRef theirs = bb.monster(1, M1500);
  FxEvent e = ev("stats");
  e.card = theirs;
  event(e);
  EXPECT_EQ(fxl->actor, 1);
  FxEvent c = ev("chain_add");
  // Card and link player disagree on purpose: the card is side 1's and the player is 0. An actor
  // of 0 shows that the link's player goes before the card.
  c.link.card = theirs;
  c.link.player = 0;
  c.index = 1;
  event(c);
  EXPECT_EQ(fxl->actor, 0);
  // There is no card or link here, so the event's own player is the last source. The actor was 0
  // before, which makes the change to 1 visible.
  FxEvent p = ev("damage");
  p.player = 1;
  p.amount = 100;
  event(p);
  EXPECT_EQ(fxl->actor, 1);
  event(ev("log"));
  EXPECT_EQ(fxl->actor, 1);  // kept
}

// wait() divides its time by the speed factor, so 1.0 s at speed 2 lasts 0.5 s.
TEST_F(VisualsTest, WaitsReturnAtOnceOffTheTreeAndScaleWithSpeed) {
  ds.speed = 2.0;
  EXPECT_NEAR(timed(DuelVisuals::wait(ds, 1.0)), 0.5, 0.02);
  ds.speed = 0;  // a factor of 0 makes every scaled duration 0, never infinite
  EXPECT_LT(timed(DuelVisuals::wait(ds, 1.0)), 0.02);
  ds.speed = 1;
  Node* holder = scr->parent_node();
  // Taking the screen out of its parent takes ds off the tree. The banner must then finish inside
  // the call itself: done is checked before a single frame has run, although the banner asks for
  // 1.0 s.
  holder->remove_child(scr);
  EXPECT_FALSE(ds.in_tree());
  bool done = false;
  auto t = watch(DuelVisuals::banner_text(ds, "X", 1.0), &done);
  EXPECT_TRUE(done);
  // The screen goes back under its holder, so the test leaves the tree as it found it.
  holder->add_child(scr);
}

TEST_F(VisualsTest, ToastReplacesAndFadesOnFixedTime) {
  ds.speed = 4;  // the toast ignores the speed factor
  DuelVisuals::toast_msg(ds, "Uno");
  // The second message takes over the label of the first at once, and its hold of 1.0 s is the one
  // that counts.
  DuelVisuals::toast_msg(ds, "Dos", 1.0);
  EXPECT_EQ(ds.toast->text(), "Dos");
  // At speed 4 a scaled hold would be over after 0.25 s, so full opacity at 0.9 s proves that the
  // time is fixed. With the next 42 frames the total is 1.6 s.
  frames(54);  // 0.9 s
  EXPECT_FLOAT_EQ(ds.toast->alpha(), 1.0f);
  frames(42);  // past 1.0 + 0.5 s
  EXPECT_NEAR(ds.toast->alpha(), 0.0f, 1e-3);
}

TEST_F(VisualsTest, FloatingTextSizeAndPlace) {
  // The size grows with the number, whatever its sign, from 30 at 100 to 50 at 3000 and 56 at
  // 9000. A text without a number gets 30 as well.
  EXPECT_EQ(DuelVisuals::float_size("-100"), 30);
  EXPECT_EQ(DuelVisuals::float_size("-3000"), 50);
  EXPECT_EQ(DuelVisuals::float_size("+9000"), 56);
  EXPECT_EQ(DuelVisuals::float_size("¡VIDA BAJA!"), 30);
  ds.lp_labels[1]->set_position(QPointF(600, 40));  // room on the right: the exact place
  FxEvent e = ev("damage");
  e.player = 1;
  e.amount = 2500;
  event(e);
  EXPECT_TRUE(ds.damage_floated);
  EXPECT_EQ(ds.last_damage, 2500);
  auto* f = dynamic_cast<Label*>(scr->find("float"));
  // The cast gives null both when no node has that name and when it isn't a Label, so the test
  // must stop here before f is used.
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->text(), "-2500");
  EXPECT_EQ(f->z(), 60);
  const QPointF lp = ds.lp_labels[1]->position();
  // The text starts 120 to the right of the LP label and 6 above it: a label at (600, 40) puts it
  // at (720, 34).
  EXPECT_NEAR(f->position().x(), lp.x() + 120, 0.5);
  EXPECT_NEAR(f->position().y(), lp.y() - 6, 0.5);
  // After these 1.5 s the node has removed itself. The pointer f may no longer be used; only a new
  // search by name is allowed.
  frames(90);
  EXPECT_EQ(scr->find("float"), nullptr);  // gone after its rise
}

TEST_F(VisualsTest, ShakeStaysWithinItsAmountAndSettlesAtRest) {
  // The rest position is deliberately not the origin, so a shake that settled at (0, 0) would be
  // caught.
  ds.rest_pos = QPointF(12, 8);
  scr->set_position(ds.rest_pos);
  double worst = 0;
  DuelVisuals::shake(ds, 10, 0.3);
  // The shake lasts 0.3 s, or 18 frames, and the loop runs 30, so the last frames must already be
  // still. The limit applies to each axis by itself, not to the length of the offset.
  for (int i = 0; i < 30; ++i) {
    frames(1);
    const QPointF o = scr->position() - ds.rest_pos;
    worst = std::max({worst, std::abs(o.x()), std::abs(o.y())});
  }
  EXPECT_LE(worst, 10.0);
  EXPECT_GT(worst, 0.0);
  EXPECT_EQ(scr->position(), ds.rest_pos);
  anim(true, true);
  DuelVisuals::shake(ds, 10, 0.3);
  frames(3);
  EXPECT_EQ(scr->position(), ds.rest_pos);  // reduced motion: no shake
  // Reduced motion is switched off again first, so that the low quality is the only thing left
  // that can hold back the shake.
  anim(true, false);
  game->settings.values["gfx_quality"] = 0;
  DuelVisuals::shake(ds, 10, 0.3);
  frames(3);
  EXPECT_EQ(scr->position(), ds.rest_pos);  // low quality: no shake
}

TEST_F(VisualsTest, CentreAndColourOfCards) {
  const CardRef m = bb.monster(0, M1500);
  node(m, {400, 294});
  // The centre is the node's position plus half of 74 by 108: (400 + 37, 294 + 54).
  EXPECT_EQ(DuelVisuals::center_of(ds, m), QPointF(437, 348));
  const CardRef g = bb.grave(1, M1500);
  const QPointF pile = ds.piles["1:grave"]->position();
  // A card in the graveyard has no node here, so its pile stands in, with an offset of its own.
  // Without any card the answer is the fixed point (640, 360).
  EXPECT_EQ(DuelVisuals::center_of(ds, g), pile + QPointF(40, 55));
  EXPECT_EQ(DuelVisuals::center_of(ds, NO_CARD), QPointF(640, 360));
  EXPECT_EQ(DuelVisuals::card_color(ds, bb.spell(0, SPELL)).to_q(), CardView::frame_rgb("spell"));
  EXPECT_EQ(DuelVisuals::card_color(ds, bb.spell(0, TRAP)).to_q(), CardView::frame_rgb("trap"));
  // A monster takes the colour of its frame, here "effect", while spells and traps are coloured by
  // their kind.
  EXPECT_EQ(DuelVisuals::card_color(ds, m).to_q(), CardView::frame_rgb("effect"));
  EXPECT_EQ(DuelVisuals::attr_of(ds, m), "DARK");
  EXPECT_EQ(DuelVisuals::attr_of(ds, bb.spell(0, SPELL)), "");
}

TEST_F(VisualsTest, EventsWithASideOutOfRangeDrawNothingAndNeverFail) {
  // One event shape serves all three kinds, since each reads only the fields it needs. Side 7 lies
  // beyond the two LP labels, so using it as an index would read out of bounds.
  for (const char* kind : {"turn", "lp", "damage"}) {
    FxEvent e = ev(kind);
    e.player = 7;
    e.delta = -100;
    e.amount = 100;
    event(e);
  }
  FxEvent none = ev("lp");
  none.player = -1;
  none.delta = 500;
  // A valid "lp" event is awaited for 0.5 s, so a time near 0 shows that the event was dropped
  // before its animation.
  EXPECT_LT(event(none), 0.01);
}

TEST_F(VisualsTest, TweenOnANodesPropertyByName) {
  // The screen is the parent and owns the node, so the test doesn't delete it.
  auto* n = new Control(scr);
  // The result tells whether a tween was started. An unknown property, a value of the wrong type
  // or a null node gives false instead of failing.
  EXPECT_TRUE(DuelVisuals::create_tween_on(n, "modulate:a", 0.0, 0.1));
  EXPECT_TRUE(DuelVisuals::create_tween_on(n, "position", QPointF(30, 40), 0.1));
  EXPECT_FALSE(DuelVisuals::create_tween_on(n, "rotation", 1.0, 0.1));
  EXPECT_FALSE(DuelVisuals::create_tween_on(n, "position", 1.0, 0.1));  // a value of the wrong kind
  EXPECT_FALSE(DuelVisuals::create_tween_on(nullptr, "alpha", 1.0, 0.1));
  // 12 frames are 0.2 s, twice the length of the tweens, so both must stand at their end values.
  frames(12);
  EXPECT_NEAR(n->alpha(), 0.0f, 1e-4);
  EXPECT_EQ(n->position(), QPointF(30, 40));
}
