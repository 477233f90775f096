// Coin tosses (outcomes, sounds, waits animated and still, coin faces) and the chain display
// (list, overlay, a card gone to the graveyard, one link).
#include "duel/presentation/duel_chain.h"
#include "duel/presentation/duel_coin.h"
#include "duel/presentation/duel_look.h"
#include "tests/duel/presentation/pres_test_kit.h"

// Sends coin tosses and chain events through the presentation and checks how long they hold, which
// sounds they play and what they leave on screen. Links are numbered from 1, added in rising order
// and resolved from the last one down. The list of links and the overlay with its arrows are
// separate displays: a resolved link leaves the list, while chain_end clears the overlay and hides
// the box.
class TableTest : public PresTest {
 protected:
  FxEvent coin(std::vector<bool> r) {
    FxEvent e = ev("coin");
    e.title = "Moneda del destino";
    e.results = std::move(r);
    return e;
  }
  FxEvent link(int index, CardRef c, int player) {
    FxEvent e = ev("chain_add");
    e.link.card = c;
    e.link.player = player;
    e.index = index;
    return e;
  }
  // Names the link by its number alone; the card is known from the chain_add that came before.
  FxEvent resolve(int index) {
    FxEvent e = ev("chain_resolve");
    e.index = index;
    return e;
  }
};

TEST_F(TableTest, CoinOutcomesAndSounds) {
  struct Case {
    std::vector<bool> results;
    const char* text;
    const char* sound;
  };
  // A single coin names its face, while several give the number of heads, in the plural for two.
  const Case cases[] = {{{true}, "¡CARA!", "rare"},
                        {{false}, "¡CRUZ!", "hit"},
                        {{false, true, false}, "1 CARA", "hit"},
                        {{true, false, true, false}, "2 CARAS", "rare"}};
  for (const Case& c : cases) {
    game->audio().clear_sfx_played();
    // One coin takes 1.25 + 0.12 + 0.9 = 2.27 s and four take 2.63 s.
    const double want = 1.25 + 0.12 * c.results.size() + 0.9;
    EXPECT_NEAR(event(coin(c.results)), want, 0.04) << c.text;
    // The coins and the label outlive the event for a moment, which lets them be looked up here.
    auto* out = dynamic_cast<Label*>(scr->find("coin_outcome"));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->text(), c.text);
    const auto s = sounds();
    EXPECT_EQ(s.back(), c.sound);
    EXPECT_EQ(std::count(s.begin(), s.end(), "flip"), static_cast<long>(c.results.size()));
    EXPECT_EQ(std::count(s.begin(), s.end(), "set"), static_cast<long>(c.results.size()));
    for (size_t i = 0; i < c.results.size(); ++i) {
      auto* k = dynamic_cast<DuelCoin*>(scr->find("coin" + std::to_string(i)));
      ASSERT_NE(k, nullptr);
      EXPECT_EQ(k->heads_up(), c.results[i]) << c.text << " coin " << i;
      EXPECT_EQ(k->position().y(), 330);
    }
    // Half a second lets the layer go. Otherwise the next round could find this round's nodes
    // under the same names.
    frames(30);
    EXPECT_EQ(scr->find("coin_layer"), nullptr);
  }
}

TEST_F(TableTest, StillTossAndEmptyToss) {
  anim(true, true);
  EXPECT_NEAR(event(coin({true, false})), 1.0, 0.03);
  auto* k = dynamic_cast<DuelCoin*>(scr->find("coin1"));
  ASSERT_NE(k, nullptr);
  EXPECT_FALSE(k->heads_up());
  // The old layer has to be gone first, or the check after the empty toss would find it.
  frames(30);
  EXPECT_LT(event(coin({})), 0.01);
  EXPECT_EQ(scr->find("coin_layer"), nullptr);
}

TEST_F(TableTest, CoinFacesPixelExact) {
  auto* heads = new DuelCoin(scr);
  heads->set_position({100, 100});
  auto* tails = new DuelCoin(scr);
  tails->set_position({300, 100});
  // Half a turn shows the other face.
  tails->set_angle(M_PI);
  frames(1);
  const QImage img = stage->grab_image();
  // 66 px right and down of a coin's position is its centre.
  const QPoint hc(100 + 66, 100 + 66), tc(300 + 66, 100 + 66);
  EXPECT_EQ(img.pixelColor(hc).rgb() & 0xffffff, 0xffe58aU);  // the star's centre
  EXPECT_EQ(img.pixelColor(tc).rgb() & 0xffffff, 0xff8f7aU);  // the cross's centre
  // Between the star's arms near the rim: the face colour; the rim itself.
  EXPECT_EQ(img.pixelColor(hc + QPoint(0, 52)).rgb() & 0xffffff, 0xf2cd5aU);
  EXPECT_EQ(img.pixelColor(hc + QPoint(0, -58)).rgb() & 0xffffff, 0xd9a82bU);
  // 30 across and 30 down is about 42 px from the centre, beside the cross and inside the rim.
  EXPECT_EQ(img.pixelColor(tc + QPoint(30, 30)).rgb() & 0xffffff, 0xf2cd5aU);
}

TEST_F(TableTest, TwoLinksListOverlayAndResolveTimes) {
  const CardRef mine = bb.spell(0, SPELL, true), theirs = bb.spell(1, TRAP, true);
  node(mine, {400, 420});
  node(theirs, {400, 60});
  EXPECT_NEAR(event(link(1, mine, 0)), 0.35, 0.03);
  EXPECT_FALSE(ds.chain_box->is_visible());
  ASSERT_TRUE(ds.chain_fx);
  EXPECT_FALSE(ds.chain_fx->drawing());
  event(link(2, theirs, 1));
  EXPECT_TRUE(ds.chain_box->is_visible());
  // The newest link stands first in the list.
  auto* top = dynamic_cast<Label*>(ds.chain_list->child(0));
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->name(), "link2");
  EXPECT_EQ(top->text(), "2  Veto");
  EXPECT_EQ(top->color("font_color"), DuelLook::RIVAL_LINK);
  // The player's name from SetUp, "Kael", in capitals.
  EXPECT_EQ(top->tooltip(), "KAEL");
  EXPECT_TRUE(ds.chain_fx->drawing());
  EXPECT_NEAR(event(resolve(2)), 0.55, 0.03);
  EXPECT_NEAR(event(resolve(1)), 0.0, 0.01);  // alone in the list by then
  EXPECT_EQ(ds.chain_list->child_count(), 0);
  event(ev("chain_end"));
  EXPECT_FALSE(ds.chain_box->is_visible());
  EXPECT_TRUE(ds.chain_fx->links().empty());
}

TEST_F(TableTest, ResolveOfAnUnknownLinkReturnsAtOnce) {
  const CardRef mine = bb.spell(0, SPELL, true);
  event(link(1, mine, 0));
  EXPECT_LT(event(resolve(5)), 0.01);
  // -1 means that no link is being resolved; the unknown number must change neither this nor the
  // links held.
  EXPECT_EQ(ds.chain_fx->active(), -1);
  EXPECT_EQ(ds.chain_fx->links().size(), 1u);
}

TEST_F(TableTest, ArrowsEndAtTheGraveyardOfACardGoneThere) {
  // This card gets no node, so its centre has to come from the pile of its side: (860, 300) + (40,
  // 55) = (900, 355).
  const CardRef gone = bb.grave(0, SPELL), theirs = bb.spell(1, TRAP, true);
  node(theirs, {400, 60});
  event(link(1, gone, 0));
  event(link(2, theirs, 1));
  const QPointF g = ds.piles["0:grave"]->position() + QPointF(40, 55);
  EXPECT_EQ(DuelVisuals::center_of(ds, gone), g);
  // The curve bends sideways from the midpoint, here by 25, a quarter of the length. At that share
  // a length of 1000 would bend by 250, but it stops at 70.
  EXPECT_EQ(DuelChain::control_point(QPointF(0, 0), QPointF(100, 0)), QPointF(50, 25));
  EXPECT_EQ(DuelChain::control_point(QPointF(0, 0), QPointF(0, 1000)), QPointF(-70, 500));
}

TEST_F(TableTest, ReducedMotionShowsLinksAtFullStrength) {
  anim(true, true);
  const CardRef a = bb.spell(0, SPELL, true);
  event(link(1, a, 0));
  EXPECT_DOUBLE_EQ(ds.chain_fx->links()[0].pop, 1.0);
  anim(true, false);
  // Called directly, because event() would step time and the pop would have left 0 before it could
  // be read.
  DuelVisuals::chain_add(ds, link(2, a, 0).link, 2);
  EXPECT_DOUBLE_EQ(ds.chain_fx->links()[1].pop, 0.0);
  frames(30);
  EXPECT_NEAR(ds.chain_fx->links()[1].pop, 1.0, 1e-6);
}

TEST_F(TableTest, OneLinkShowsNoListNoOverlayAndNoPause) {
  const CardRef a = bb.spell(0, SPELL, true);
  node(a, {400, 420});
  event(link(1, a, 0));
  // Cleared after the link was added, so the check below hears just the resolve.
  game->audio().clear_sfx_played();
  EXPECT_FALSE(ds.chain_box->is_visible());
  EXPECT_FALSE(ds.chain_fx->drawing());
  EXPECT_LT(event(resolve(1)), 0.01);
  EXPECT_TRUE(sounds().empty());  // no "move"
  EXPECT_EQ(ds.chain_list->child_count(), 0);
}
