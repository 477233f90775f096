// The look-ahead player: the level table, candidates and their thinning, the margin over the
// baseline, scores, re-dealing, repeatable decisions and yielding only when asked.
#include <algorithm>

#include <gtest/gtest.h>

#include "duel/ai/duel_ai_search.h"
#include "duel/rules/duel_clone.h"
#include "tests/duel/ai/ai_test_env.h"

namespace {

using Candidate = DuelAISearch::Candidate;

// Walks through the choice between the plain rule-based player and the look-ahead player. Level 0
// never searches, even when forced, and caps a skill of 0.9 at 0.4. Above that, a search needs
// permission and a skill of at least 0.2, while the forced flag overrides both. A searching player
// is raised to skill 1.0, so its rule-based moves do not lapse, and levels above 3 count as 3.
TEST(MakeForLevel, Table) {
  struct Case {
    const char* name;
    double skill;
    int level;
    bool allowed, forced;
    bool search;
    double want_skill;
    int samples, depth, cands;
  } cases[] = {
      {"level 0 caps the skill", 0.9, 0, true, false, false, 0.4, 0, 0, 0},
      {"level 0 even when forced", 0.9, 0, true, true, false, 0.4, 0, 0, 0},
      {"below the search skill", 0.19, 3, true, false, false, 0.19, 0, 0, 0},
      {"at the search skill", 0.2, 3, true, false, true, 1.0, 12, 2, 14},
      {"level 1", 0.7, 1, true, false, true, 1.0, 8, 1, 10},
      {"level 2", 0.7, 2, true, false, true, 1.0, 6, 2, 12},
      {"level 5 counts as 3", 0.7, 5, true, false, true, 1.0, 12, 2, 14},
      {"tutorial: search not allowed", 0.12, 1, false, false, false, 0.12, 0, 0, 0},
      {"tutorial forced to search", 0.12, 1, false, true, true, 1.0, 8, 1, 10},
      {"not allowed at high skill", 0.9, 3, false, false, false, 0.9, 0, 0, 0},
  };
  for (const Case& c : cases) {
    std::unique_ptr<DuelAI> ai = DuelAISearch::make_for_level(1, c.skill, c.level, "agresivo", c.allowed, c.forced);
    // The factory returns the base type, so the cast is how the test learns which kind of player
    // was built. A null result is expected for rows without a search, and the checks on search
    // fields are then skipped.
    auto* s = dynamic_cast<DuelAISearch*>(ai.get());
    EXPECT_EQ(s != nullptr, c.search) << c.name;
    EXPECT_DOUBLE_EQ(ai->skill, c.want_skill) << c.name;
    EXPECT_EQ(ai->player, 1) << c.name;
    EXPECT_DOUBLE_EQ(ai->aggro, 0.8) << c.name << ": the style is applied";
    if (!s) continue;
    EXPECT_EQ(s->samples, c.samples) << c.name;
    EXPECT_EQ(s->depth, c.depth) << c.name;
    EXPECT_EQ(s->max_cands, c.cands) << c.name;
    EXPECT_DOUBLE_EQ(s->w.lp, 1.2) << c.name;
    // The generator starts from the seed derived for side 1, 7936, even though the skill was
    // changed on the way.
    EXPECT_EQ(s->rng.state(), DuelAI(1, 1.0, 7936).rng.state()) << c.name;
  }
}

class AiSearchTest : public ::testing::Test {
 protected:
  DuelState d;
  Board b{d};
  void SetUp() override {
    b.decks(12);
    b.at(3, 1, Phase::MAIN1);
  }
};

// Three equal knights in the hand lead to the same positions, so they share one summon and one
// set; trying each copy would waste simulations. The two soldiers on the field each keep their own
// position change, because they are separate monsters on the board.
TEST_F(AiSearchTest, CopiesInTheHandGiveOneCandidatePerKind) {
  for (int i = 0; i < 3; ++i) b.hand(1, ac::KNIGHT);
  b.monster(1, ac::SOLDIER);
  b.monster(1, ac::SOLDIER);
  DuelAISearch ai(1);
  std::vector<std::string> kinds;
  // The suffix 1 marks a non-zero argument, which tells a set from a face-up summon in the
  // expected list.
  for (const Candidate& c : ai._candidates(d)) kinds.push_back(c.kind + (c.arg ? "1" : ""));
  EXPECT_EQ(kinds, (std::vector<std::string>{"summon", "set1", "pos", "pos"}));
}

TEST_F(AiSearchTest, ThinningKeepsTheCheapKindsOrder) {
  std::vector<Candidate> cands;
  std::vector<CardRef> monsters;
  // The kinds are added interleaved and the monsters in no order of ATK, so the sequence checked
  // below can come only from the thinning.
  for (const std::string& id : {ac::SPRITE, ac::KNIGHT, ac::SOLDIER, ac::BRUTE, ac::GUARD}) {
    CardRef m = b.hand(1, id);
    monsters.push_back(m);
    cands.push_back({"set", m, 1});
    cands.push_back({"pos", m, 0});
    cands.push_back({"summon", m, 0});
  }
  for (int i = 0; i < 5; ++i) cands.push_back({"activate", b.hand(1, ac::DRAW2), 0});
  ASSERT_EQ(cands.size(), 20u);
  DuelAISearch ai(1);
  ai.max_cands = 14;
  ai._prune(d, cands);
  // From 20 candidates the list is ordered by kind and cut at 14: five summons, five activations
  // and four sets remain. One set and all five position changes fall off the end, so a kind's
  // place in the order decides what is lost when the limit is tight.
  ASSERT_EQ(cands.size(), 14u);
  std::vector<CardRef> summons;
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(cands[i].kind, "summon");
    summons.push_back(cands[i].uid);
  }
  EXPECT_EQ(summons, (std::vector<CardRef>{monsters[3], monsters[1], monsters[2], monsters[4], monsters[0]}))
      << "the higher the ATK, the earlier";
  for (size_t i = 5; i < 10; ++i) EXPECT_EQ(cands[i].kind, "activate");
  for (size_t i = 10; i < 14; ++i) EXPECT_EQ(cands[i].kind, "set");
}

TEST_F(AiSearchTest, Scores) {
  DuelAISearch ai(1);
  // The turn number shifts the end scores by a little: a win in turn 9 gives 999991 and a loss
  // gives -999991. An earlier win therefore beats a later one, and a later loss beats an earlier
  // one.
  d.turn = 9;
  struct Case {
    int winner;
    double want;
  } cases[] = {{1, 1000000 - 9}, {0, -1000000 + 9}, {DRAW_GAME, 0}};
  for (const Case& c : cases) {
    d.winner = c.winner;
    EXPECT_DOUBLE_EQ(ai._score(d), c.want);
  }
  // The loop leaves a finished duel behind, and its fixed score would hide the board terms, so the
  // duel is set back to running first.
  d.winner = -1;
  d.sides[1].lp = 8000;
  d.sides[0].lp = 7000;
  b.monster(1, ac::KNIGHT);                  // 1800 × 0.9 + 180 + 80 = 1880
  b.monster(1, ac::GUARD, true, true);       // 2000 × 0.8 × 0.9 + 100 + 60 = 1600
  b.monster(0, ac::SOLDIER, false, true);    // face-down: 600
  b.hand(1, ac::DRAW2);
  b.spell(0, ac::NEG_ATK);
  // The terms are the LP lead, own monsters, foe monsters, the hand and the set cards, each times
  // its weight: 800 + 3480 - 630 + 280 - 180 = 3750. The face-down soldier counts as 600 instead
  // of by its ATK, and the guard in defence is rated by its DEF, reduced by 0.8.
  const double want = 1000 * 0.8 + (1880 + 1600) * 1.0 - 600 * 1.05 + 1 * 280 - 1 * 180;
  EXPECT_DOUBLE_EQ(ai._score(d), want);
}

// A simulation should not profit from knowing the foe's hand. The foe's hand and deck are pooled
// and dealt again, while cards on the field, face-down ones included, and the searching side's own
// hand stay where they are.
TEST_F(AiSearchTest, ReDealingKeepsTheFieldAndOwnHand) {
  for (int i = 0; i < 3; ++i) b.hand(0, ac::GUARD);
  CardRef fd = b.monster(0, ac::SPRITE, false, true);
  CardRef set = b.spell(0, ac::NEG_ATK);
  CardRef own = b.hand(1, ac::KNIGHT);
  DuelAISearch ai(1);
  DuelState c = DuelClone::of(d);
  ai._determinize(c, 12345);
  EXPECT_EQ(c.sides[0].hand.size(), 3u);
  EXPECT_EQ(c.sides[0].deck.size(), 12u);
  std::vector<CardRef> before = d.sides[0].hand, after = c.sides[0].hand;
  before.insert(before.end(), d.sides[0].deck.begin(), d.sides[0].deck.end());
  after.insert(after.end(), c.sides[0].deck.begin(), c.sides[0].deck.end());
  // Only the split between hand and deck may change, so both pools are sorted before comparing.
  // This catches a lost or doubled card that the size checks would miss.
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(before, after);
  // Cards that switch places must have their zone updated as well; otherwise the lists and the
  // cards would disagree and later moves would act on the wrong place.
  for (CardRef h : c.sides[0].hand) EXPECT_EQ(c.card(h).zone, Zone::HAND);
  for (CardRef x : c.sides[0].deck) EXPECT_EQ(c.card(x).zone, Zone::DECK);
  EXPECT_EQ(c.sides[0].monsters, d.sides[0].monsters);
  EXPECT_EQ(c.card(fd).zone, Zone::MONSTER);
  EXPECT_EQ(c.card(set).zone, Zone::SPELL);
  EXPECT_EQ(c.sides[1].hand, std::vector<CardRef>{own});
  DuelState e = DuelClone::of(d);
  ai._determinize(e, 12345);
  EXPECT_EQ(e.sides[0].hand, c.sides[0].hand) << "the same seed deals the same cards";
  // Equal generators matter as much as equal hands, since the play that follows draws from them.
  EXPECT_EQ(e.rng.state(), c.rng.state());
}

// A move the rules refuse ends in a fixed score instead of being rated on the unchanged board,
// where doing nothing could look like a good move.
TEST_F(AiSearchTest, RefusedCandidateScoresLow) {
  DuelAISearch ai(1);
  CardRef knight = b.monster(1, ac::KNIGHT);
  Candidate summon{"summon", knight, 0};  // already on the field: refused
  EXPECT_DOUBLE_EQ(now(ai._simulate(d, &summon, 1)), DuelAISearch::REFUSED_SCORE);
}

TEST_F(AiSearchTest, ATieLeavesTheBaseline) {
  // A summon wins at once, but so does the rule-based play of the baseline: no lead.
  d.sides[0].lp = 1000;
  b.hand(1, ac::KNIGHT);
  DuelAISearch ai(1, 1.0, 0, 3);
  std::vector<Candidate> cands = ai._candidates(d);
  // Without this, the -1 below could simply mean that there was nothing to choose from.
  ASSERT_FALSE(cands.empty());
  // The result is an index into the candidates, and -1 means the rule-based play is kept. The
  // knight's 1800 exceeds the foe's 1000 LP in both lines, so the totals tie.
  EXPECT_EQ(now(ai._search(d, cands)), -1);
  now(ai.play_turn(d));
  EXPECT_EQ(d.winner, 1) << "the finishing play wins";
}

TEST_F(AiSearchTest, MarginDecides) {
  // Whatever the totals, an unreachable margin keeps the baseline and a negative one never does.
  b.monster(0, ac::BRUTE);
  b.hand(1, ac::KNIGHT);
  b.hand(1, ac::SOLDIER);
  DuelAISearch ai(1, 1.0, 0, 2);
  // Both searches get the same board and candidates and differ only in the margin, far beyond any
  // total a score can reach. The test thus holds whatever the simulations return.
  ai.margin = 1e12;
  std::vector<Candidate> cands = ai._candidates(d);
  EXPECT_EQ(now(ai._search(d, cands)), -1);
  ai.margin = -1e12;
  EXPECT_GE(now(ai._search(d, cands)), 0);
}

TEST_F(AiSearchTest, SameSeedSameDecision) {
  DuelState a, c;
  // The setup returns an error text, and an empty one means success. Both duels get the same decks
  // and seed, so any later difference must come from the players.
  ASSERT_EQ(a.setup(mixed_deck(), mixed_deck(), 4242, 1), "");
  ASSERT_EQ(c.setup(mixed_deck(), mixed_deck(), 4242, 1), "");
  for (DuelState* s : {&a, &c}) now(s->begin_turn());
  DuelAISearch x(1, 1.0, 0, 4), y(1, 1.0, 0, 4);
  x.depth = y.depth = 2;
  std::vector<Candidate> cx = x._candidates(a), cy = y._candidates(c);
  ASSERT_EQ(cx.size(), cy.size());
  // Each player has now searched once, so their generators have moved equally and the whole turns
  // below still start level.
  EXPECT_EQ(now(x._search(a, cx)), now(y._search(c, cy)));
  // Whole turns: the same actions in the same order give the same duel.
  now(x.play_turn(a));
  now(y.play_turn(c));
  EXPECT_EQ(a.log_lines, c.log_lines);
  EXPECT_EQ(x.decisions, y.decisions);
  // Equal counts would also hold if neither player had decided anything; this makes sure a search
  // really took place.
  EXPECT_GT(x.decisions, 0);
  EXPECT_EQ(a.sides[1].hand, c.sides[1].hand);
  EXPECT_EQ(a.rng.state(), c.rng.state());
}

TEST_F(AiSearchTest, SearchingLeavesTheRealDuelAlone) {
  ASSERT_EQ(d.setup(mixed_deck(), mixed_deck(), 99, 1), "");
  b.at(3, 1, Phase::MAIN1);
  // The copy is taken after the phase is set and before the search, so it holds exactly what the
  // search received. Simulated moves must run on copies: even one extra log line or random draw in
  // the real duel would show here.
  const DuelState before = DuelClone::of(d);
  const uint64_t rng = d.rng.state();
  const size_t log = d.log_lines.size();
  DuelAISearch ai(1, 1.0, 0, 3);
  std::vector<Candidate> cands = ai._candidates(d);
  now(ai._search(d, cands));
  EXPECT_EQ(d.rng.state(), rng);
  EXPECT_EQ(d.log_lines.size(), log);
  EXPECT_EQ(d.sides[0].hand, before.sides[0].hand);
  EXPECT_EQ(d.sides[1].deck, before.sides[1].deck);
  EXPECT_EQ(d.phase, Phase::MAIN1);
}

// A free function copies the pointer into its coroutine frame, so the task does not depend on a
// lambda's captures staying alive. The counter itself must outlive the task.
Task<void> count_frame(int* n) {
  ++*n;
  co_return;
}

TEST_F(AiSearchTest, YieldsOnlyWhenAsked) {
  b.hand(1, ac::KNIGHT);
  b.monster(0, ac::SOLDIER);
  int frames = 0;
  DuelAISearch quiet(1, 1.0, 0, 2);
  // The callback is set although it should not run: a count of 0 then proves that the flag holds
  // it back, not that it is missing.
  quiet.next_frame = [&frames] { return count_frame(&frames); };
  DuelState q = DuelClone::of(d);
  now(quiet.play_turn(q));
  EXPECT_EQ(frames, 0) << "yield_frames is off";
  // The second player has the same settings and its own copy of the same duel, so equal logs show
  // that waiting for a frame draws no random numbers and skips no simulation.
  DuelAISearch game(1, 1.0, 0, 2);
  game.yield_frames = true;
  game.next_frame = [&frames] { return count_frame(&frames); };
  DuelState g = DuelClone::of(d);
  now(game.play_turn(g));
  EXPECT_GE(frames, 1) << "the first tick always yields";
  EXPECT_EQ(g.log_lines, q.log_lines) << "yielding changes no decision";
}

}  // namespace
