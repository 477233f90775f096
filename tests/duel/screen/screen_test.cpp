// The duel screen on a real Game: entering, the start step, the board after the deal, the
// bonuses, boss phases and music through the engine, the run wrapper, whole computer-seated
// duels to their end and leaving the screen in the middle of a duel.
#include <algorithm>

#include "duel/presentation/duel_card_node.h"
#include "duel/presentation/duel_pile.h"
#include "duel/screen/duel_layout.h"
#include "engine/ui/label.h"
#include "tests/duel/screen/screen_test_kit.h"

// Puts a DuelScreen on the stage with a rival record, steps frames until stage_reached or the
// state gets to a wanted point, then compares the duel state with the widgets. Several tests set
// turn_limit to 0 before the screen enters, so the flow arrives at "over" without a played turn
// and the test can start single coroutines on the quiet screen. Others let the duel run on, with a
// computer in the human's seat where it must get past the human's turns. Each enter makes a new
// state, so references into it are taken only after the wait.
class DuelScreenTest : public ScreenTest {
 protected:
  // "over" counts too: the stage moves on by itself, and a poll that missed "running" would
  // otherwise wait until its timeout.
  bool dealt() {
    return until([&] { return scr->stage_reached == "running" || scr->stage_reached == "over"; });
  }
};

TEST_F(DuelScreenTest, EnteringDealsTheBoardAndKeepsTheRecord) {
  const Record rec = rival();
  enter(rec);
  ASSERT_TRUE(dealt());
  EXPECT_EQ(dump_record(scr->opponent), dump_record(rec));  // kept for the rematch
  EXPECT_EQ(scr->used_deck_name, "Prueba");
  const DuelState& d = *scr->state;
  EXPECT_EQ(scr->name_labels[1]->text(), "KAEL");
  // One node per hand card, at its fan place (numbered in the state's card order), face up
  // for the human only.
  for (int p = 0; p < 2; ++p) {
    // Sorted as a copy, because the fan places follow card order while the state's hand keeps its
    // own order.
    std::vector<CardRef> hand = d.sides[static_cast<size_t>(p)].hand;
    std::sort(hand.begin(), hand.end());
    for (size_t i = 0; i < hand.size(); ++i) {
      DuelCardNode* n = scr->node_of(hand[i]);
      ASSERT_NE(n, nullptr);
      EXPECT_EQ(n->position(),
                DuelLayout::hand_pos(p, static_cast<int>(i), static_cast<int>(hand.size())));
      EXPECT_EQ(n->show_face(), p == 0);
      EXPECT_DOUBLE_EQ(n->alpha(), 1.0);
    }
  }
  EXPECT_EQ(scr->pile(0, "deck")->count(), static_cast<int>(d.sides[0].deck.size()));
  frames(3);
  grab("deal");
}

TEST_F(DuelScreenTest, FirstBannerTexts) {
  enter(rival());
  ASSERT_TRUE(until([&] { return scr->state != nullptr; }));
  // Written by hand so that both texts are checked, whichever side the seed chose; first_banner
  // reads the state at the call.
  scr->state->first_player = 0;
  EXPECT_EQ(scr->first_banner(), "Empiezas tú");
  scr->state->first_player = 1;
  EXPECT_EQ(scr->first_banner(), "Kael empieza");
}

TEST_F(DuelScreenTest, EmptyRecordPlaysTheBareRival) {
  enter(Record::object());
  ASSERT_TRUE(dealt());
  EXPECT_EQ(scr->opp.name, "Rival");
  EXPECT_TRUE(scr->state->sides[1].deck.empty());
}

TEST_F(DuelScreenTest, LifePointsAndBonuses) {
  Record r = rival();
  r["lp"] = 12000;
  r["lp_player"] = 6000;
  r["boss_phases"] = Record::array({Record{{"at", 0.5}, {"name", "Ira"}}});
  r["mods"] = Record{{"atk", 300}, {"regen", 200}};
  r["pmods"] = Record{{"atk", 100}, {"draw", 1}};
  r["sleeve"] = "no_such_sleeve";
  enter(r);
  // Stops as early as "dealt", before played turns can move the life points that are read below.
  ASSERT_TRUE(
      until([&] { return scr->stage_reached == "dealt" || scr->stage_reached == "running"; }));
  const DuelState& d = *scr->state;
  EXPECT_EQ(d.sides[1].lp, 12000);
  EXPECT_EQ(d.sides[0].lp, 6000);
  EXPECT_EQ(scr->lp_max[1], 12000);
  // The human's maximum stays 8000 although the duel starts at 6000, while the rival's follows its
  // 12000; a maximum is therefore not simply the starting value.
  EXPECT_EQ(scr->lp_max[0], 8000);
  EXPECT_TRUE(d.boss.set);
  EXPECT_TRUE(d.boss.phases.empty());  // mods drop the phases
  EXPECT_EQ(d._boss_atk, 300);
  EXPECT_EQ(d._boss_regen, 200);
  EXPECT_EQ(d._ply_atk, 100);
  EXPECT_EQ(d._ply_draw, 1);
  // The cap is the human's starting 6000, not the 8000 of lp_max.
  EXPECT_EQ(d._ply_cap, 6000);
  EXPECT_EQ(scr->lp_start, (std::array<int, 2>{6000, 12000}));
  EXPECT_EQ(scr->_sleeve_of(1), "classic");  // a sleeve the catalogue does not know
}

TEST_F(DuelScreenTest, BossPhasesAndMusicThroughTheEngine) {
  Record r = rival();
  r["lp"] = 25000;
  r["boss_phases"] =
      Record::array({Record{{"at", 0.66}, {"name", "Furia"}, {"text", "Más fuerza."}, {"atk", 200}},
                     Record{{"at", 0.33}, {"name", "Ocaso"}, {"text", "Todo arde."}}});
  enter(r, [](DuelScreen& s) { s.turn_limit = 0; });  // the engine plays no turn: we drive the LP
  ASSERT_TRUE(until([&] { return scr->stage_reached == "over"; }));
  DuelState& d = *scr->state;
  // The turn limit has already ended this duel as a draw; -1 makes it undecided again before the
  // life points are driven.
  d.winner = -1;
  EXPECT_EQ(scr->_music_level(), 0);
  std::vector<int> heard;  // what the presentation hands to the music, event by event
  scr->update_music = [&] { heard.push_back(scr->_music_level()); };
  bool done = false;
  auto drop = [&](int to) -> Task<> {
    // _change_lp takes a difference, not a target: the first drop passes 16000 - 25000 = -9000.
    co_await d._change_lp(1, to - d.sides[1].lp);
    done = true;
  };
  // 16000 of 25000 is 0.64, just under the 0.66 of the first phase and well above 0.33, so exactly
  // one phase starts.
  scr->start(drop(16000));
  ASSERT_TRUE(until([&] { return done; }, 20));
  EXPECT_EQ(d.boss_phase, 1);
  // boss_phase counts from 0 and the label from 1; the record's two phases and the opening one
  // make the three in "2/3".
  EXPECT_EQ(scr->name_labels[1]->text(), "KAEL  ·  FASE 2");
  EXPECT_NE(scr->log->text().find("FASE 2/3: Furia"), std::string::npos);
  EXPECT_EQ(scr->_music_level(), 2);
  EXPECT_EQ(heard.back(), 2);
  done = false;
  // 8000 of 25000 is 0.32, just under 0.33.
  scr->start(drop(8000));
  ASSERT_TRUE(until([&] { return done; }, 20));
  EXPECT_EQ(d.boss_phase, 2);
  EXPECT_EQ(scr->name_labels[1]->text(), "KAEL  ·  FASE 3");
  EXPECT_EQ(scr->_music_level(), 3);
  EXPECT_EQ(heard.back(), 3);
}

TEST_F(DuelScreenTest, TurnLimitMakesADrawOnce) {
  enter(rival(), [](DuelScreen& s) { s.turn_limit = 0; });
  ASSERT_TRUE(until([&] { return scr->stage_reached == "over"; }));
  // 2 stands for a draw; 0 and 1 are the sides.
  EXPECT_EQ(scr->final_winner, 2);
  EXPECT_EQ(scr->state->winner, 2);
  EXPECT_TRUE(scr->winner_shown);
}

TEST_F(DuelScreenTest, RunWrapper) {
  enter(rival(), [](DuelScreen& s) { s.turn_limit = 0; });
  ASSERT_TRUE(until([&] { return scr->stage_reached == "over"; }));
  Event gate;
  int ran = 0;
  auto slow = [&]() -> Task<std::string> {
    ++ran;
    co_await gate;
    co_return std::string("No puedes hacer eso.");
  };
  // The coroutine runs at once up to the gate, so ran and busy can be checked without stepping a
  // frame.
  scr->start(scr->_run(slow));
  scr->start(scr->_run(slow));  // busy: nothing happens
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(scr->busy);
  game->audio().clear_sfx_played();
  // Firing resumes the waiting coroutine in place: its message, sound and the cleared busy flag
  // are there on the next line.
  gate.fire();
  EXPECT_FALSE(scr->busy);
  EXPECT_EQ(sounds(), std::vector<std::string>{"deny"});
  EXPECT_EQ(scr->toast->text(), "No puedes hacer eso.");
  game->audio().clear_sfx_played();
  auto cancelled = []() -> Task<std::string> { co_return std::string("Cancelado"); };
  // "Cancelado" is a silent result: no sound, and the toast keeps the earlier message.
  scr->start(scr->_run(cancelled));
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(scr->toast->text(), "No puedes hacer eso.");
}

TEST_F(DuelScreenTest, HumanTurnWaitsForTheEndTurnSignal) {
  enter(rival(), [](DuelScreen& s) { s.turn_limit = 0; });
  ASSERT_TRUE(until([&] { return scr->stage_reached == "over"; }));
  bool back = false;
  auto turn = [&]() -> Task<> {
    co_await scr->_human_turn(*scr->state);
    back = true;
  };
  scr->start(turn());
  EXPECT_TRUE(scr->my_turn);
  frames(10);
  EXPECT_FALSE(back);
  scr->end_turn_pressed();
  EXPECT_TRUE(back);
  EXPECT_FALSE(scr->my_turn);
}

TEST_F(DuelScreenTest, ComputerSeatedDuelsRunToTheirEnd) {
  for (int64_t seed : {7, 99}) {
    enter(rival(), [&](DuelScreen& s) {
      seat_computer(s);
      s.seed = seed;
    });
    ASSERT_TRUE(until([&] { return scr->stage_reached == "over"; }, 3000, 1.0 / 20)) << seed;
    EXPECT_TRUE(scr->seated_computer);
    EXPECT_GE(scr->final_winner, 0);
    EXPECT_LE(scr->final_winner, 2);
    EXPECT_EQ(scr->state->winner, scr->final_winner);
    // Every visible card has its node, and no node is left for a card that left.
    for (const auto& [uid, n] : scr->nodes) {
      ASSERT_TRUE(n);
      const int z = scr->state->card(uid).zone;
      EXPECT_TRUE(z == Zone::HAND || z == Zone::MONSTER || z == Zone::SPELL || z == Zone::FIELD);
    }
    if (seed == 7) grab("duel_end_board");
  }
  // Neither finished duel counts for the player, because the computer held the seat.
  EXPECT_EQ(game->stat("duels_won") + game->stat("duels_lost"), 0);
}

TEST_F(DuelScreenTest, LeavingMidDuelFreesAll) {
  enter(rival(), [](DuelScreen& s) { seat_computer(s); });
  ASSERT_TRUE(until([&] { return scr->state && scr->state->turn >= 3; }, 600));
  // QPointer turns null when the screen is destroyed, so the check never touches freed memory as a
  // read through scr would.
  QPointer<DuelScreen> gone(scr);
  auto* other = new Control();
  stage->set_screen(other, "other");
  frames(30);
  EXPECT_TRUE(gone.isNull());
}
