// Two links and a referee over an in-memory relay: whole seeded duels between computer
// players with packaged decks agree on every turn's digest and on the winner.
#include <gtest/gtest.h>

#include "engine/base/text_hash.h"

#include "tests/online/mem_relay.h"

using namespace online_kit;

namespace {

struct Outcome {
  int w0 = -1, w1 = -1, verdict = -1;
  size_t turns = 0;
};

Outcome play(int64_t seed, int first, const DeckData& d0, const DeckData& d1, std::string* why) {
  MemRelay relay;
  ServerReferee ref;
  std::vector<std::string> blames;
  ref.start(match_info(0, seed, first, d0, d1), [&](int s, const std::string& r) { blames.push_back(std::to_string(s) + r); });
  relay.ref = &ref;
  HeadlessDuel a(match_info(0, seed, first, d0, d1), static_cast<uint64_t>(seed) * 2 + 1);
  HeadlessDuel b(match_info(1, seed, first, d0, d1), static_cast<uint64_t>(seed) * 2 + 2);
  relay.sides = {&a, &b};
  EXPECT_EQ(a.start(&relay.ends[0]), "");
  EXPECT_EQ(b.start(&relay.ends[1]), "");
  relay.pump();
  Outcome o;
  o.w0 = a.winner();
  o.w1 = b.winner();
  o.verdict = ref.verdict();
  o.turns = a.hashes().size();
  std::string w;
  if (!a.done() || !b.done()) w += "not done; ";
  if (a.failed() || b.failed()) w += "link failed: " + a.outcome() + " / " + b.outcome() + "; ";
  if (a.hashes() != b.hashes()) w += "digests differ; ";
  if (!blames.empty()) w += "blame " + blames.front() + "; ";
  if (ref.lost_thread() || ref.violator() >= 0) w += "referee: " + ref.reason_for(ref.violator()) + "; ";
  // The digest of a turn in which the duel ended reaches a referee that has already finished.
  if (static_cast<size_t>(ref.agreed_turns()) + 1 < a.hashes().size() && a.st.turn <= ServerReferee::MAX_TURNS)
    w += "referee agreed on " + std::to_string(ref.agreed_turns()) + " of " + std::to_string(a.hashes().size()) + " turns; ";
  *why = w;
  return o;
}

}  // namespace

TEST(Lockstep, SetupArgsFollowTheSeat) {
  DeckData d0, d1;
  d0.main = {"a", "b"};
  d1.main = {"c"};
  d1.extra = {"x"};
  auto s = LockstepRules::setup_args(match_info(1, 77, 1, d0, d1));
  EXPECT_EQ(s.own.main, d1.main);
  EXPECT_EQ(s.own.extra, d1.extra);
  EXPECT_EQ(s.opp.main, d0.main);
  EXPECT_EQ(s.seed, 77);
  EXPECT_EQ(s.first, 0);
}

TEST(Lockstep, BothSeatsDealAndNumberAlike) {
  DeckData deck = packaged_deck("data/starter_deck.json");
  DuelState s0, s1;
  OnlineLink l0, l1;
  l0.prepare(s0, match_info(0, 5, 1, deck, deck));
  l1.prepare(s1, match_info(1, 5, 1, deck, deck));
  auto a0 = OnlineLink::setup_args(l0.info);
  auto a1 = OnlineLink::setup_args(l1.info);
  ASSERT_EQ(s0.setup(a0.own, a0.opp, a0.seed, a0.first), "");
  ASSERT_EQ(s1.setup(a1.own, a1.opp, a1.seed, a1.first), "");
  auto ids = [](const DuelState& d, int p) {
    std::vector<int> v;
    for (CardRef c : d.sides[static_cast<size_t>(p)].hand) v.push_back(d.card(c).net_id);
    return v;
  };
  EXPECT_EQ(ids(s0, 0), ids(s1, 1));
  EXPECT_EQ(ids(s0, 1), ids(s1, 0));
  EXPECT_TRUE(s0.by_net_id.count(0) && s0.by_net_id.count(100000));
  // Before the first turn the turn player is not set yet; from the piles on both agree.
  std::string t0 = LockstepRules::state_text(s0), t1 = LockstepRules::state_text(s1);
  EXPECT_EQ(t0.substr(t0.find("\"S0")), t1.substr(t1.find("\"S0")));
  EXPECT_EQ(t0.rfind("[0, 0, 0, \"S0 lp8000\", [", 0), 0u) << t0;
}

TEST(Lockstep, TwoHundredSeededDuelsAgreeEveryTurn) {
  DeckData starter = packaged_deck("data/starter_deck.json");
  DeckData fx_a = packaged_deck("bench/duel_effects/effects_a.json");
  DeckData fx_b = packaged_deck("bench/duel_effects/effects_b.json");
  const std::array<std::pair<const DeckData*, const DeckData*>, 4> pairs{
      {{&starter, &starter}, {&fx_a, &fx_b}, {&starter, &fx_a}, {&fx_b, &starter}}};
  int decided = 0;
  for (int i = 0; i < 200; ++i) {
    auto [d0, d1] = pairs[static_cast<size_t>(i) % pairs.size()];
    std::string why;
    Outcome o = play(1000 + i, i % 2, *d0, *d1, &why);
    ASSERT_EQ(why, "") << "seed " << 1000 + i;
    // Each side sees its own win as 0: the two views are mirror images.
    if (o.w0 == 0 || o.w0 == 1) {
      EXPECT_EQ(o.w1, 1 - o.w0) << "seed " << 1000 + i;
      EXPECT_EQ(o.verdict, o.w0) << "seed " << 1000 + i;
      ++decided;
    }
    EXPECT_GT(o.turns, 0u);
  }
  EXPECT_GT(decided, 150);
}

// The turn digests of recorded duels, taken before the digest was computed without its text:
// clients of every version and the server must keep agreeing on them bit for bit.
TEST(Lockstep, TurnDigestsKeepTheirValues) {
  DeckData starter = packaged_deck("data/starter_deck.json");
  DeckData fx_a = packaged_deck("bench/duel_effects/effects_a.json");
  DeckData fx_b = packaged_deck("bench/duel_effects/effects_b.json");
  struct Case {
    int64_t seed;
    const DeckData* d0;
    const DeckData* d1;
    size_t turns;
    uint32_t first, last, folded;
  };
  const std::array<Case, 3> cases{{
      {1000, &starter, &starter, 19, 793967995u, 3245001471u, 2117679450u},
      {1001, &fx_a, &fx_b, 35, 1654117005u, 1017713222u, 3539887008u},
      {1002, &starter, &fx_a, 9, 2005882385u, 1924303358u, 578282317u},
  }};
  for (const Case& c : cases) {
    MemRelay relay;
    ServerReferee ref;
    ref.start(match_info(0, c.seed, 0, *c.d0, *c.d1), nullptr);
    relay.ref = &ref;
    HeadlessDuel a(match_info(0, c.seed, 0, *c.d0, *c.d1), static_cast<uint64_t>(c.seed) * 2 + 1);
    HeadlessDuel b(match_info(1, c.seed, 0, *c.d0, *c.d1), static_cast<uint64_t>(c.seed) * 2 + 2);
    relay.sides = {&a, &b};
    ASSERT_EQ(a.start(&relay.ends[0]), "");
    ASSERT_EQ(b.start(&relay.ends[1]), "");
    relay.pump();
    ASSERT_FALSE(a.hashes().empty());
    uint32_t folded = TextHash::START;
    for (const auto& [turn, h] : a.hashes()) folded = folded * 31u + static_cast<uint32_t>(turn) * 7u + static_cast<uint32_t>(h);
    EXPECT_EQ(a.hashes().size(), c.turns) << c.seed;
    EXPECT_EQ(static_cast<uint32_t>(a.hashes().begin()->second), c.first) << c.seed;
    EXPECT_EQ(static_cast<uint32_t>(a.hashes().rbegin()->second), c.last) << c.seed;
    EXPECT_EQ(folded, c.folded) << c.seed;
    // The referee's own digests are the same: it agreed on every turn it saw through.
    EXPECT_FALSE(ref.lost_thread() || ref.violator() >= 0) << c.seed;
    EXPECT_GE(static_cast<size_t>(ref.agreed_turns()) + 1, a.hashes().size()) << c.seed;
    // The digest is the text hash of the digest text, on a board the duel filled.
    EXPECT_EQ(LockstepRules::state_hash(a.st), TextHash::of(LockstepRules::state_text(a.st))) << c.seed;
    EXPECT_EQ(LockstepRules::state_hash(b.st), TextHash::of(LockstepRules::state_text(b.st))) << c.seed;
  }
}
