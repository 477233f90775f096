// Galleries: PNG grabs of the presentation's states under the build folder's
// gallery/duel_presentation, for a person to look at (raster viewport; the GL twins are in
// gallery_gl_test.cpp).
#include "duel/presentation/duel_chain.h"
#include "duel/presentation/duel_coin.h"
#include "duel/presentation/low_vignette.h"
#include "render/portrait.h"
#include "tests/duel/presentation/pres_test_kit.h"

// Saves pictures of presentation steps at chosen moments. Cards are put on the board through the
// builder, given nodes, and then an effect is started. run_for starts the effect without waiting
// for its end and steps a fixed number of frames, so a grab catches it in mid-flight; later
// frames() calls carry the same effect on. Where a picture needs a settled scene, events run to
// their end first.
class GalleryTest : public PresTest {
 protected:
  /// Steps until the running step has run for `seconds` (the step keeps going afterwards).
  void run_for(Task<void> t, double seconds, bool* done) {
    // The flag is written when the step ends, which may be in a later frames() call, so it lives
    // in the caller.
    scr->start(watch(std::move(t), done));
    // At 60 frames a second, 0.45 s becomes 27 frames; the cast drops any part of a frame.
    frames(static_cast<int>(seconds * 60));
  }
};

TEST_F(GalleryTest, CardNodesWithEachHighlight) {
  anim(true, true);  // pulse value 1
  const char* ids[] = {M1500, M1800, LV5, LV7, M2600};
  for (int h = 0; h <= 4; ++h) {
    const CardRef c = bb.monster(0, ids[h], true, h == 3);
    DuelCardNode* n = node(c, {60 + 150.0 * h, 240});
    n->set_highlight(h);
    if (h == 3) n->set_rot(M_PI / 2);
    // Index 3 is the turned card. Its DEF 1000 is the defence that the kit's monster() writes for
    // each card.
    n->set_stat(h == 3 ? "DEF 1000" : "ATK " + std::to_string(d.card(c).data->atk), Color::white());
  }
  const CardRef hand = bb.hand(0, M1800);
  DuelCardNode* hn = node(hand, {820, 220}, true);
  hn->set_highlight(DuelCardNode::PLAYABLE);
  hn->set_stat("ATK 1800", Color::white());
  hn->grab_focus();
  const CardRef back = bb.monster(1, M1500, false);
  node(back, {980, 240})->set_show_face(false);
  frames(2);
  grab("card_nodes_highlights");
}

TEST_F(GalleryTest, CoinsInFlightAndLanded) {
  FxEvent e = ev("coin");
  e.title = "Moneda del destino";
  e.results = {true, false, true};
  bool done = false;
  run_for(DuelVisuals::fx(ds, d, e), 0.45, &done);
  grab("coins_flight");
  // Now 1.75 s into the toss. Three coins take 1.25 + 0.36 + 0.9 = 2.51 s in all, so they are
  // still on screen.
  frames(static_cast<int>(1.3 * 60));
  grab("coins_landed");
}

TEST_F(GalleryTest, ChainOfThreeLinks) {
  const CardRef a = bb.spell(0, SPELL, true), b = bb.spell(1, TRAP, true), c = bb.monster(0, M1800);
  node(a, {420, 470});
  node(b, {560, 40});
  node(c, {700, 294});
  int i = 1;
  for (auto [card, player] : {std::pair{a, 0}, std::pair{b, 1}, std::pair{c, 0}}) {
    FxEvent e = ev("chain_add");
    e.link.card = card;
    e.link.player = player;
    e.index = i++;
    event(e);
  }
  // The overlay exists only after a chain_add, as build_screen makes none. It is told directly
  // which link resolves, because a chain_resolve event would run to its end before the grab.
  ds.chain_fx->resolve(3);
  ds.chain_fx->set_clock(0.4);
  frames(1);
  grab("chain_three_links");
}

TEST_F(GalleryTest, TierTwoSlamAndDestruction) {
  FxEvent e = ev("summon");
  e.card = bb.monster(0, M2600);
  node(e.card, {560, 294});
  bool done = false;
  run_for(DuelVisuals::fx(ds, d, e), 0.45, &done);
  grab("tier2_slam");
  // Two seconds let the entrance play out before the next effect starts.
  frames(120);
  const CardRef v = bb.monster(1, M1500);
  node(v, {560, 178});
  FxEvent k = ev("destroy");
  k.card = v;
  bool gone = false;
  run_for(DuelVisuals::fx(ds, d, k), 0.1, &gone);
  grab("destruction");
}

TEST_F(GalleryTest, EachLowLifeBand) {
  struct Band {
    int from, to;
    const char* name;
  };
  // Each row starts where the last one ended, because the shown value carries over from event to
  // event.
  const Band bands[] = {{2500, 1500, "low_lp_band_2000"},
                        {1500, 800, "low_lp_band_1000"},
                        {800, 300, "low_lp_band_500"}};
  ds.lp_shown[0] = 2500;
  DuelVisuals::update_lp_display(ds, 2500, 0);
  for (const Band& b : bands) {
    FxEvent e = ev("lp");
    e.player = 0;
    e.delta = b.to - b.from;
    e.lp = b.to;
    event(e);
    // The strongest moment of the beat: 0.12 × beat after the cycle starts.
    for (int i = 0; i < 200; ++i) {
      // Up to 200 steps of 1/120 s cover 1.67 s, longer than the slowest beat of 1.1 s.
      frames(1, 1.0 / 120);
      auto* v = dynamic_cast<LowVignette*>(ds.vignette.data());
      // For 800 points the peak is 0.75, so the loop stops at 0.7275 or more. Without a match the
      // grab is taken after the last step.
      if (v && v->strength() >= DuelVisuals::vignette_band(b.to).first * 0.97) break;
    }
    grab(b.name);
  }
}

TEST_F(GalleryTest, BossBanner) {
  bool done = false;
  run_for(DuelVisuals::banner_text(ds, "FASE 2  ·  LA FURIA DEL ABISMO", 1.0), 0.5, &done);
  grab("boss_banner");
  const CardRef c = bb.spell(0, LONG, true);
  bool done2 = false;
  // The kit builds a single banner node, so the text banner gets another second before the card
  // banner starts.
  frames(60);
  run_for(DuelVisuals::banner_card(ds, c, "", true), 0.6, &done2);
  grab("card_banner");
}

TEST_F(GalleryTest, PortraitBusts) {
  const Color cols[] = {Color::hex(0xc8553d), Color::hex(0x3d8bc8), Color::hex(0x8a5cc8),
                        Color::hex(0xd4af37)};
  const char* letters[] = {"K", "S", "N", ""};
  for (int i = 0; i < 4; ++i) {
    auto* p = new Portrait(cols[i], letters[i], "", scr);
    p->set_rect(QRectF(60 + 180.0 * i, 120, 150, 150));
  }
  // The first bust's colour and letter again, at 64 px instead of 150, so both sizes can be
  // compared in one picture.
  auto* small = new Portrait(cols[0], "K", "", scr);
  small->set_custom_minimum_size(QSizeF(64, 64));
  small->set_rect(QRectF(800, 160, 64, 64));
  frames(1);
  grab("portraits");
}
