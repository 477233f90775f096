// A whole duel of the rules engine paced by the presentation: both sides played by the simple
// player, every event drawn on the bare screen with a small board synchronisation, run on
// virtual time to its end; and a screen freed while the engine awaits an animation.
#include "duel/rules/simple_player.h"
#include "engine/ui/await.h"
#include "tests/duel/presentation/pres_test_kit.h"

class WholeDuelTest : public PresTest {
 protected:
  void SetUp() override {
    PresTest::SetUp();
    std::array<std::vector<std::string>, 2> main;
    const char* ids[] = {M1500, M1800, LV5, M1500, M1800, SPELL, TRAP, LV7};
    for (int p = 0; p < 2; ++p)
      for (int i = 0; i < 40; ++i) main[static_cast<size_t>(p)].push_back(ids[i % 8]);
    ASSERT_EQ(duel.setup_ids(main, {}, 42, 0), "");
    duel.player_names = {"Tú", "Kael"};
    SimplePlayer::install(duel);
    duel.fx = [this](const DuelState& s, FxEvent e) {
      return DuelVisuals::fx(ds, s, std::move(e));
    };
    ds.st = &duel;
    ds.sync = [this]() { return sync(); };
    for (int p = 0; p < 2; ++p) DuelVisuals::update_lp_display(ds, 8000, p);
  }
  /// Cards in hands and on the field get nodes at their places; nodes of cards that left go.
  Task<void> sync() {
    std::unordered_map<CardRef, bool> wanted;
    for (int p = 0; p < 2; ++p) {
      const Half& h = duel.sides[static_cast<size_t>(p)];
      const double row = p == 0 ? 294 : 178, hand_y = p == 0 ? 560 : -100;
      for (int s = 0; s < SLOTS; ++s) {
        place(h.monsters[static_cast<size_t>(s)], QPointF(250 + 90.0 * s, row), wanted);
        place(h.spells[static_cast<size_t>(s)], QPointF(250 + 90.0 * s, p == 0 ? 410 : 62), wanted);
      }
      for (size_t i = 0; i < h.hand.size(); ++i)
        place(h.hand[i], QPointF(200 + 60.0 * i, hand_y), wanted);
      for (const char* k : {"deck", "grave"}) {
        const auto& pile = std::string(k) == "deck" ? h.deck : h.grave;
        const CardRef top = pile.empty() ? NO_CARD : pile.back();
        ds.piles[std::to_string(p) + ":" + k]->update_pile(static_cast<int>(pile.size()),
                                                           top ? duel.card(top).data : nullptr,
                                                           top ? &duel.card(top) : nullptr);
      }
    }
    std::vector<std::shared_ptr<Tween>> flights;
    for (auto it = ds.nodes.begin(); it != ds.nodes.end();) {
      if (wanted.count(it->first) || !it->second) {
        ++it;
        continue;
      }
      QPointer<DuelCardNode> n = it->second;
      const DuelCard& c = duel.card(it->first);
      if (DuelVisuals::anim_on() && !c.token) {
        auto t = DuelVisuals::fly_to_pile(ds, n, c.owner, c.zone == Zone::DECK ? "deck" : "grave");
        if (t) flights.push_back(t);
      }
      if (n) n->queue_free();
      it = ds.nodes.erase(it);
      ++departures;
    }
    for (auto& t : flights) co_await Await::tween(t);
  }
  void place(CardRef c, QPointF at, std::unordered_map<CardRef, bool>& wanted) {
    if (!c) return;
    wanted[c] = true;
    DuelCardNode* n = ds.node_of(c);
    if (!n) {
      n = new DuelCardNode(scr);
      n->bind(duel.card(c));
      n->set_size(QSizeF(74, 108));
      ds.nodes[c] = n;
    }
    n->set_position(at);
    n->set_show_face(duel.card(c).face_up || duel.card(c).zone == Zone::HAND);
    n->set_rot(duel.card(c).defense ? M_PI / 2 : 0);
  }
  static Task<> drive(DuelState& d, int* winner, bool* done) {
    *winner = co_await d.run(60);
    *done = true;
  }

  DuelState duel;
  int departures = 0;
};

TEST_F(WholeDuelTest, RunsToItsEndPacedByThePresentation) {
  ds.speed = 6;
  int winner = -1;
  bool done = false;
  scr->start(drive(duel, &winner, &done));
  double time = 0;
  while (!done && time < 600) {
    frames(1, 1.0 / 30);
    time += 1.0 / 30;
  }
  ASSERT_TRUE(done) << "turn " << duel.turn << " after " << time << " s";
  EXPECT_GT(time, 1.0);  // the events took their time
  EXPECT_GT(duel.event_count, 50);
  EXPECT_GT(departures, 0);
  for (int p = 0; p < 2; ++p)
    EXPECT_EQ(ds.lp_labels[static_cast<size_t>(p)]->text(),
              std::to_string(std::max(0, duel.sides[static_cast<size_t>(p)].lp)));
  EXPECT_GT(game->stat("summons"), 0);
}

TEST_F(WholeDuelTest, LeavingTheScreenMidAnimationFreesEverything) {
  int winner = -1;
  bool done = false;
  scr->start(drive(duel, &winner, &done));
  frames(90);  // the engine is waiting on some animation by now
  EXPECT_FALSE(done);
  auto* other = new Control();
  stage->set_screen(other, "other");
  for (int i = 0; i < 120; ++i) frames(1);
  EXPECT_FALSE(done);  // no resume into the freed screen
  EXPECT_FALSE(ds.screen);
  EXPECT_FALSE(ds.fxl);
}
