// The referee on its own: impossible moves and their reasons, refused moves, out-of-turn
// messages, lost threads, surrender, digests and close.
#include <gtest/gtest.h>

#include "tests/online/mem_relay.h"

using namespace online_kit;

namespace {

// Holds a referee with a freshly dealt duel in which seat 0 is on turn. No games are attached: the
// tests feed payloads by hand, and GoogleTest builds a new fixture for each of them.
class RefereeTest : public ::testing::Test {
 public:
  void SetUp() override {
    DeckData deck = packaged_deck("data/starter_deck.json");
    ref.start(match_info(0, 42, 0, deck, deck), [this](int s, const std::string& r) { blames.emplace_back(s, r); });
    // A referee that could not start would ignore what it is fed, and tests expecting no violator
    // would pass for nothing. The assertion ends the test here instead.
    ASSERT_FALSE(ref.stopped());
  }
  // Reads the replay's present state, so index i means the hand as it is now and may name another
  // card after a move.
  int net_of(int side, size_t i) const {
    const DuelState& d = *ref.state();
    return d.card(d.sides[static_cast<size_t>(side)].hand.at(i)).net_id;
  }
  static Record act(const std::string& a, Record p) { return Record{{"m", "act"}, {"a", a}, {"p", std::move(p)}}; }
  static Record card(int id) { return Record{{"c", id}}; }

  ServerReferee ref;
  std::vector<std::pair<int, std::string>> blames;
};

}  // namespace

TEST_F(RefereeTest, ImpossibleMovesNameTheViolatorAndReason) {
  struct Case {
    const char* what;
    // A function rather than a ready Record, since some payloads need net ids that exist only once
    // the fixture has dealt.
    std::function<Record(RefereeTest&)> payload;
    int side;
    std::string reason;
  };
  // Apart from the last, the cases come from seat 0, which is on turn, so the payload itself is
  // the offence. A 30-letter action name shows up in the reason cut to 24 letters.
  const std::vector<Case> cases{
      {"not a record", [](RefereeTest&) { return Record(5); }, 0, "mensaje con formato imposible"},
      {"unknown action", [](RefereeTest&) { return act("fly", Record::array()); }, 0, "acción desconocida (fly)"},
      {"long name cut", [](RefereeTest&) { return act(std::string(30, 'x'), Record::array()); }, 0,
       "acción desconocida (" + std::string(24, 'x') + ")"},
      {"short list", [](RefereeTest& t) { return act("normal_summon", Record::array({card(t.net_of(0, 0))})); }, 0,
       "argumentos con formato imposible"},
      {"nil as a card", [](RefereeTest&) { return act("normal_summon", Record::array({Record{{"nil", true}}, false})); }, 0,
       "argumentos con formato imposible"},
      {"flag not bool", [](RefereeTest& t) { return act("normal_summon", Record::array({card(t.net_of(0, 0)), 1})); }, 0,
       "argumentos con formato imposible"},
      {"phase 2.5", [](RefereeTest&) { return act("go_to_phase", Record::array({2.5})); }, 0, "argumentos con formato imposible"},
      {"phase as text", [](RefereeTest&) { return act("go_to_phase", Record::array({"3"})); }, 0, "argumentos con formato imposible"},
      {"no such card", [](RefereeTest&) { return act("activate", Record::array({card(99999)})); }, 0, "usó una carta que no existe"},
      {"rival's card", [](RefereeTest& t) { return act("activate", Record::array({card(t.net_of(1, 0))})); }, 0,
       "movió una carta que no es suya"},
      {"attack own card", [](RefereeTest& t) { return act("attack", Record::array({card(t.net_of(0, 0)), card(t.net_of(0, 1))})); }, 0,
       "atacó a una carta que no es del rival"},
      {"out of turn", [](RefereeTest&) { return Record{{"m", "end"}}; }, 1, "jugada fuera de turno"},
  };
  for (const Case& c : cases) {
    // One referee per case, because the first violation stops a replay for good. It has no blame
    // callback, so the result is read from the referee itself.
    ServerReferee fresh;
    DeckData deck = packaged_deck("data/starter_deck.json");
    fresh.start(match_info(0, 42, 0, deck, deck), nullptr);
    // Net ids come from the fixture's replay, which has the same deal.
    Record p = c.payload(*this);
    fresh.feed(c.side, p);
    EXPECT_EQ(fresh.violator(), c.side) << c.what;
    EXPECT_EQ(fresh.reason_for(c.side), c.reason) << c.what;
    EXPECT_TRUE(fresh.stopped()) << c.what;
    EXPECT_EQ(fresh.verdict(), -1) << c.what;
    // A surrender would settle a running duel from either seat, which makes it a good probe that
    // the replay has really stopped.
    fresh.feed(c.side, Record{{"m", "surrender"}});
    EXPECT_FALSE(fresh.finished()) << c.what << ": a stopped replay ignores later payloads";
  }
}

TEST_F(RefereeTest, WholeNumberPhaseAndDirectAttackTargetPass) {
  // A real number without a fraction counts as a phase, so 2.0 is accepted where 2.5 is an
  // impossible format.
  ref.feed(0, act("go_to_phase", Record::array({2.0})));
  EXPECT_EQ(ref.violator(), -1);
  EXPECT_EQ(ref.state()->phase, Phase::MAIN1);
  // As the target of an attack nil is allowed, though normal_summon rejects it as its card. The
  // test asks for no violation, not that the attack takes place.
  ref.feed(0, act("attack", Record::array({card(net_of(0, 0)), Record{{"nil", true}}})));
  EXPECT_EQ(ref.violator(), -1) << ref.reason_for(0);
}

TEST_F(RefereeTest, FourthRefusedMoveIsImpossible) {
  // Well formed and about the seat's own card, but the card is still in the hand, so the rules
  // refuse it. Such a move is counted and does not stop the replay at once.
  Record refused = act("change_position", Record::array({card(net_of(0, 0))}));
  for (int i = 0; i < 3; ++i) ref.feed(0, refused);
  EXPECT_EQ(ref.bad_moves(0), 3);
  EXPECT_EQ(ref.violator(), -1);
  ref.feed(0, refused);
  EXPECT_EQ(ref.violator(), 0);
  EXPECT_EQ(ref.reason_for(0), "demasiadas jugadas que las reglas no permiten");
}

TEST_F(RefereeTest, ActsPerTurnAreCapped) {
  // Asking for the same phase again must be accepted each time, so that the cap on acts is what
  // trips and not the limit on refused moves.
  Record ok = act("go_to_phase", Record::array({2}));
  for (int i = 0; i < LockstepRules::MAX_ACTS_PER_TURN; ++i) ref.feed(0, ok);
  EXPECT_EQ(ref.violator(), -1);
  ref.feed(0, ok);
  EXPECT_EQ(ref.reason_for(0), "demasiadas jugadas en un turno");
}

TEST_F(RefereeTest, WrongKindLosesTheThread) {
  // Seat 0 is on turn but sends a decision where an act is awaited. The replay can no longer
  // follow the duel, yet it blames nobody, unlike a move from the seat that is not on turn.
  ref.feed(0, Record{{"m", "choose"}, {"ids", Record::array()}});
  EXPECT_TRUE(ref.lost_thread());
  EXPECT_EQ(ref.violator(), -1);
  EXPECT_EQ(ref.verdict(), -1);
}

TEST_F(RefereeTest, SurrenderFromTheWaitingOrOtherSeatFinishes) {
  // Turn 1 is still being played, so there is nothing to compare this digest with and it must not
  // stop the replay.
  ref.feed(1, Record{{"m", "hash"}, {"turn", 1}, {"h", 5}});  // never out of turn
  EXPECT_FALSE(ref.stopped());
  ref.feed(1, Record{{"m", "surrender"}});
  EXPECT_TRUE(ref.finished());
  EXPECT_EQ(ref.verdict(), 0);
  // Closing after the end, even twice, must leave the verdict as it was.
  ref.close();
  ref.close();
  EXPECT_EQ(ref.verdict(), 0);
}

TEST_F(RefereeTest, CloseStopsWithoutVerdict) {
  ref.close();
  EXPECT_TRUE(ref.stopped());
  // Closing came first, so this late surrender must not produce a winner.
  ref.feed(0, Record{{"m", "surrender"}});
  EXPECT_FALSE(ref.finished());
  EXPECT_EQ(ref.verdict(), -1);
}

namespace {

// A whole duel over the relay with the referee's copy of some hashes changed.
struct Tampered {
  std::vector<std::pair<int, std::string>> blames;
  bool lost = false;
  // -1 stands for none in all three. The winner is taken from seat 0's game, where 0 means that
  // seat itself won.
  int verdict = -1, winner = -1, violator = -1;
  std::string reason;
};

// The change touches what the referee reads and not what the games exchange, so any disagreement
// arises in the replay alone.
Tampered tampered_duel(std::function<void(int, Record&)> tamper) {
  DeckData deck = packaged_deck("data/starter_deck.json");
  MemRelay relay;
  ServerReferee ref;
  Tampered out;
  ref.start(match_info(0, 9, 0, deck, deck), [&](int s, const std::string& r) { out.blames.emplace_back(s, r); });
  relay.ref = &ref;
  relay.tamper = std::move(tamper);
  // Declared after the relay and the referee, so the games are destroyed first, while the relay
  // ends they were started with still exist.
  HeadlessDuel a(match_info(0, 9, 0, deck, deck), 1), b(match_info(1, 9, 0, deck, deck), 2);
  relay.sides = {&a, &b};
  a.start(&relay.ends[0]);
  b.start(&relay.ends[1]);
  relay.pump();
  // Results are copied out because the referee and both games end with this function.
  out.lost = ref.lost_thread();
  out.verdict = ref.verdict();
  out.winner = a.winner();
  out.violator = ref.violator();
  out.reason = ref.reason_for(out.violator);
  return out;
}

}  // namespace

TEST(RefereeDigest, OneSeatsWrongDigestBlamesItsSenderAndStopsTheReplay) {
  Tampered t = tampered_duel([](int from, Record& d) {
    // All digests of seat 1 are off by one while those of seat 0 stay right, so one seat agrees
    // with the referee and the other can be singled out.
    if (from == 1 && d.value("m", "") == "hash") d["h"] = d["h"].get<int64_t>() + 1;
  });
  // One blame although later digests are wrong as well: the first one, for turn 1, stops the
  // replay.
  ASSERT_EQ(t.blames.size(), 1u);
  EXPECT_EQ(t.blames[0].first, 1);
  EXPECT_EQ(t.blames[0].second, "huella distinta a la del árbitro en el turno 1");
  EXPECT_EQ(t.violator, 1);
  EXPECT_EQ(t.reason, t.blames[0].second);
  EXPECT_FALSE(t.lost);
  EXPECT_EQ(t.verdict, -1);
}

TEST_F(RefereeTest, TheFirstDigestOfATurnCounts) {
  // Seat 0 ends turn 1 at once; an engine of our own gives the digest the referee computes.
  DuelState mirror;
  mirror.slot_of = {0, 1};
  // Same seed, decks and seat as the fixture's duel, without which the digest computed here would
  // not match the referee's.
  auto a = LockstepRules::setup_args(match_info(0, 42, 0, packaged_deck("data/starter_deck.json"),
                                                packaged_deck("data/starter_deck.json")));
  ASSERT_EQ(mirror.setup(a.own, a.opp, a.seed, a.first), "");
  int64_t right = -1;
  // Must be set before run(), which reaches the hook during the turn. If it never fired, `right`
  // would stay -1.
  mirror.net_turn_hook = [&] { right = LockstepRules::state_hash(mirror); };
  Task<int> one = mirror.run(1);
  // Nothing in this turn may wait for an answer; a suspended task would mean the turn is
  // unfinished and its digest unusable.
  ASSERT_TRUE(one.done());
  ref.feed(0, Record{{"m", "end"}});
  ASSERT_EQ(ref.turn(), 2);
  // Seat 1 sends a wrong digest and then the right one for the same turn. If the second replaced
  // the first, no violation would follow.
  ref.feed(1, Record{{"m", "hash"}, {"turn", 1}, {"h", right + 1}});
  ref.feed(1, Record{{"m", "hash"}, {"turn", 1}, {"h", right}});
  // One seat's digest is not judged by itself; the comparison waits until both seats have sent
  // theirs for the turn.
  EXPECT_FALSE(ref.stopped());
  ref.feed(0, Record{{"m", "hash"}, {"turn", 1}, {"h", right}});
  EXPECT_EQ(ref.violator(), 1);
  EXPECT_TRUE(ref.stopped());
  ASSERT_EQ(blames.size(), 1u);
  EXPECT_EQ(blames[0].first, 1);
  // What the other seat sends once the replay stopped is never an offence.
  ref.feed(0, Record{{"m", "end"}});
  ref.feed(0, Record{{"m", "choose"}, {"ids", Record::array()}});
  EXPECT_EQ(ref.reason_for(0), "");
}

TEST(RefereeDigest, BothSeatsWrongLosesTheThread) {
  Tampered t = tampered_duel([](int, Record& d) {
    // Both digests are off by the same amount, so the seats agree with each other and not with the
    // referee. That leaves no single seat to blame, and the thread counts as lost.
    if (d.value("m", "") == "hash") d["h"] = d["h"].get<int64_t>() + 1;
  });
  EXPECT_TRUE(t.blames.empty());
  EXPECT_TRUE(t.lost);
  EXPECT_EQ(t.verdict, -1);
}

TEST(RefereeRefusals, AnActivationCancelledWhileChoosingItsTargetIsNoRefusedMove) {
  // The honest game's engine cancelled the same activation: only a move whose check
  // refuses is one that an honest game never sends.
  DeckData deck;
  // Twenty rounds of two cards give 40 in alternation, half monsters and half equip spells.
  for (int i = 0; i < 20; ++i) {
    deck.main.push_back("10000001");  // a plain monster
    deck.main.push_back("20000044");  // an equip spell that asks for its target
  }
  ServerReferee ref;
  ref.start(match_info(0, 12, 0, deck, deck), nullptr);
  const DuelState& d = *ref.state();
  // Gives the net id of the first matching card in seat 0's hand, or -1 if there is none.
  auto in_hand = [&d](const std::string& id) {
    for (CardRef c : d.sides[0].hand)
      if (d.card(c).data->id == id) return d.card(c).net_id;
    return -1;
  };
  const int monster = in_hand("10000001"), equip = in_hand("20000044");
  // The test relies on seed 12 dealing both cards into the opening hand; these checks stop it if
  // the deal changes.
  ASSERT_GE(monster, 0);
  ASSERT_GE(equip, 0);
  auto act = [](const std::string& a, Record p) { return Record{{"m", "act"}, {"a", a}, {"p", std::move(p)}}; };
  // Puts a monster on the field so the equip spell has a target to ask for.
  ref.feed(0, act("normal_summon", Record::array({Record{{"c", monster}}, false})));
  // One round more than the number of refused moves tolerated, so counting cancelled activations
  // as refusals would end in a violation.
  for (int i = 0; i < LockstepRules::MAX_BAD_MOVES + 1; ++i) {
    ref.feed(0, act("activate", Record::array({Record{{"c", equip}}})));
    // An empty choice cancels the activation and the spell stays available, which lets the next
    // round activate the same card again.
    ref.feed(0, Record{{"m", "choose"}, {"ids", Record::array()}});
  }
  EXPECT_EQ(ref.bad_moves(0), 0);
  EXPECT_EQ(ref.violator(), -1) << ref.reason_for(0);
  EXPECT_FALSE(ref.stopped());
  EXPECT_EQ(d.card(d.by_net_id.at(equip)).zone, Zone::HAND);
}
