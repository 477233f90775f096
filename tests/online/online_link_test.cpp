// OnlineLink on its own: the opponent's payloads checked and replayed on side 1, digests,
// the failure flags, and the shared decision checks.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

#include "tests/online/mem_relay.h"

using namespace online_kit;

namespace {

// Records what the link sends and delivers it nowhere; the tests play the opponent by calling
// receive() themselves.
struct Sent : LinkTransport {
  std::vector<Record> acts;
  std::vector<std::string> cheats;
  void send_act(const Record& d) override { acts.push_back(d); }
  void send_cheat_report(const std::string& r) override { cheats.push_back(r); }
};

// A link whose opponent (seat 0) plays first, so the engine waits in the remote turn.
struct Rig {
  // The order matters: prepare() ties the link to the state before setup() deals, and attach()
  // gives it a transport before run() starts the duel.
  Rig() {
    app();
    DeckData deck = packaged_deck("data/starter_deck.json");
    link.prepare(st, match_info(1, 8, 0, deck, deck));
    auto a = OnlineLink::setup_args(link.info);
    // Seats become local sides, where 0 is always our own: we sit in seat 1 and seat 0 starts, so
    // the first player here is side 1.
    EXPECT_EQ(a.first, 1);
    EXPECT_EQ(st.setup(a.own, a.opp, a.seed, a.first), "");
    link.attach(&sent, nullptr, nullptr);
    run = st.run(6);
    EXPECT_FALSE(run.done());
  }
  // The run may still be waiting for the opponent, so the wait is ended before the task is freed.
  // Winner 2 is neither side; left at -1, opponent_left() would give us the win.
  ~Rig() {
    if (st.winner < 0) st.winner = 2;
    link.opponent_left("fin");
    run.reset();
  }
  // Payloads name cards by net id, which both computers share, and not by local reference.
  int opp_hand(size_t i) const { return st.card(st.sides[1].hand.at(i)).net_id; }
  int own_hand(size_t i) const { return st.card(st.sides[0].hand.at(i)).net_id; }

  DuelState st;
  OnlineLink link;
  Sent sent;
  // Declared last and so destroyed first, before the state and the link that the suspended run
  // works on.
  Task<int> run;
};

Record act(const std::string& a, Record p) { return Record{{"m", "act"}, {"a", a}, {"p", std::move(p)}}; }

class LinkTest : public ::testing::Test {
 public:
  // Must stay above the references below, which are bound through it in declaration order.
  std::unique_ptr<Rig> rig = std::make_unique<Rig>();
  DuelState& st = rig->st;
  OnlineLink& link = rig->link;
  Sent& sent = rig->sent;
  Task<int>& run = rig->run;
  int opp_hand(size_t i) const { return rig->opp_hand(i); }
};

}  // namespace

TEST_F(LinkTest, ImpossiblePayloadsAreCheatsReportedOnce) {
  struct Case {
    const char* what;
    std::function<Record(Rig&)> payload;
    std::string reason;
  };
  // The cases go from the outer form inwards: kind, action, arguments, existence, owner, target.
  // In the last one the attacker does belong to the opponent, so the target is what gets refused.
  const std::vector<Case> cases{
      {"unknown kind", [](Rig&) { return Record{{"m", "bailar"}}; }, "mensaje desconocido"},
      {"unknown action", [](Rig&) { return act("volar", Record::array()); }, "acción desconocida (volar)"},
      {"bad phase", [](Rig&) { return act("go_to_phase", Record::array({2.5})); }, "argumentos con formato imposible"},
      {"no such card", [](Rig&) { return act("activate", Record::array({Record{{"c", 4242}}})); }, "usó una carta que no existe"},
      {"local card", [](Rig& t) { return act("activate", Record::array({Record{{"c", t.own_hand(0)}}})); },
       "movió una carta que no es suya"},
      {"attack own", [](Rig& t) {
         return act("attack", Record::array({Record{{"c", t.opp_hand(0)}}, Record{{"c", t.opp_hand(1)}}}));
       }, "atacó a una carta que no es tuya"},
  };
  for (const Case& c : cases) {
    // A new Rig per case, because the cheat flag stays set on a link once raised.
    Rig r;
    QSignalSpy spy(&r.link, &OnlineLink::cheat);
    r.link.receive(c.payload(r));
    EXPECT_TRUE(r.link.cheated) << c.what;
    EXPECT_EQ(r.link.cheat_reason, c.reason) << c.what;
    ASSERT_EQ(r.sent.cheats.size(), 1u) << c.what;
    EXPECT_EQ(spy.count(), 1) << c.what;
    // A second impossible payload on the same link must not send another report.
    r.link.receive(act("volar", Record::array()));
    EXPECT_EQ(r.sent.cheats.size(), 1u) << c.what << ": declared once";
  }
}

TEST_F(LinkTest, OpponentLeavingInTheirTurnSurrendersThemOnly) {
  QSignalSpy aborted(&link, &OnlineLink::aborted), desync(&link, &OnlineLink::desync);
  link.opponent_left("cerró");
  EXPECT_TRUE(link.opp_gone);
  EXPECT_EQ(link.abort_reason, "El rival se fue (cerró)");
  // The opponent leaves while the duel is undecided, so the win goes to side 0, ours, and the
  // waiting run finishes.
  EXPECT_EQ(st.winner, 0);
  EXPECT_EQ(aborted.count(), 1);
  EXPECT_EQ(desync.count(), 0);
  EXPECT_TRUE(run.done());
}

TEST_F(LinkTest, EarlyDigestWaitsForItsTurnThenDesyncs) {
  QSignalSpy desync(&link, &OnlineLink::desync);
  // Turn 1 is still being played here, so its digest cannot be compared yet and last_hash_turn
  // stays at -1. The "end" below closes the turn, and the comparison with 7 then fails.
  link.receive(Record{{"m", "hash"}, {"turn", 1}, {"h", 7}});
  EXPECT_EQ(link.last_hash_turn, -1);
  link.receive(Record{{"m", "end"}});
  ASSERT_EQ(desync.count(), 1);
  EXPECT_EQ(desync.takeFirst().at(0).toInt(), 1);
  EXPECT_EQ(link.last_hash_turn, 1);
  ASSERT_FALSE(sent.acts.empty());
  EXPECT_EQ(sent.acts.front().value("m", ""), "hash");
}

TEST_F(LinkTest, WholePhaseNumbersAndRefusedMovesCount) {
  // A whole number may arrive as a real: 2.0 is taken as phase 2, while the 2.5 of the cheat cases
  // is refused.
  link.receive(act("go_to_phase", Record::array({2.0})));
  EXPECT_FALSE(link.cheated);
  EXPECT_EQ(st.phase, Phase::MAIN1);
  Record refused = act("change_position", Record::array({Record{{"c", opp_hand(0)}}}));
  // A well-formed move that the rules refuse is counted and not taken as cheating at once: three
  // are tolerated, the fourth makes the link declare a cheat.
  for (int i = 0; i < 3; ++i) link.receive(refused);
  EXPECT_EQ(link.bad_moves, 3);
  EXPECT_FALSE(link.cheated);
  link.receive(refused);
  EXPECT_EQ(link.cheat_reason, "demasiadas jugadas que las reglas no permiten");
}

TEST(LockstepChoice, AnswersAreCheckedAgainstTheRequest) {
  DeckData deck = packaged_deck("data/starter_deck.json");
  DuelState d;
  // Set by hand before setup(), as no link prepares this state.
  d.slot_of = {0, 1};
  ASSERT_EQ(d.setup(deck, deck, 3, 0), "");
  ChooserRequest req;
  req.options = {d.sides[0].hand[0], d.sides[0].hand[1]};
  int in0 = d.card(req.options[0]).net_id, in1 = d.card(req.options[1]).net_id;
  // A real card of the same hand that was not among the options; it must be refused with the same
  // reason as an id that no card has.
  int out = d.card(d.sides[0].hand[2]).net_id;
  Record many = Record::array();
  // Every id in the list was offered, so the refusal has to come from the form of the list and not
  // from an unknown card.
  for (int i = 0; i < 61; ++i) many.push_back(in0);
  struct Case {
    const char* what;
    Record ids;
    std::string reason;
    size_t cards;
  };
  const std::vector<Case> cases{
      {"in order", Record::array({in1, in0}), "", 2},
      {"reals", Record::array({static_cast<double>(in0)}), "", 1},
      {"empty", Record::array(), "", 0},
      {"61 ids", many, "elección con formato imposible", 0},
      {"not a list", Record(in0), "elección con formato imposible", 0},
      {"a text", Record::array({"1"}), "elección con formato imposible", 0},
      {"no card", Record::array({777777}), "eligió una carta que no estaba entre las opciones", 0},
      {"not offered", Record::array({out}), "eligió una carta que no estaba entre las opciones", 0},
  };
  for (const Case& c : cases) {
    ChooserAnswer a;
    EXPECT_EQ(LockstepRules::decode_choice(d, Record{{"m", "choose"}, {"ids", c.ids}}, req, a), c.reason) << c.what;
    // A refused choice leaves the answer empty. The count alone does not tell it from a valid
    // empty choice, which also gives 0; the reason does.
    EXPECT_EQ(a.size(), c.cards) << c.what;
  }
  // NO_CARD is left out when the answer is turned into ids, so two entries give a list of one.
  ChooserAnswer back{req.options[1], NO_CARD};
  EXPECT_EQ(LockstepRules::choice_ids(d, back), Record::array({in1}));
}

TEST_F(LinkTest, LocalSurrenderGoesOutAndEndsTheWait) {
  // The surrender is already sent when this call returns, so the checks can follow without an
  // event loop.
  Task<void> give_up = link.surrender();
  ASSERT_FALSE(sent.acts.empty());
  EXPECT_EQ(sent.acts.back(), (Record{{"m", "surrender"}}));
  EXPECT_EQ(st.winner, 1);
  EXPECT_TRUE(run.done());
}

TEST_F(LinkTest, RivalSurrenderEndsTheirTurnWithOurWin) {
  link.receive(Record{{"m", "surrender"}});
  EXPECT_EQ(st.winner, 0);
  EXPECT_TRUE(run.done());
  // A surrender is a regular end of the duel: neither a cheat nor an aborted link.
  EXPECT_FALSE(link.cheated);
  EXPECT_FALSE(link.is_aborted);
}

TEST_F(LinkTest, SurrenderInsideAnActionStillGoesOutOnce) {
  // The engine reports a surrender only between actions; the link sends it from anywhere.
  st._net_depth = 1;
  Task<void> give_up = link.surrender();
  st._net_depth = 0;
  ASSERT_EQ(sent.acts.size(), 1u);
  EXPECT_EQ(sent.acts.back(), (Record{{"m", "surrender"}}));
  EXPECT_EQ(st.winner, 1);
  EXPECT_TRUE(run.done());
  // The duel already has a winner by now, so this second call must add no message.
  Task<void> again = link.surrender();
  EXPECT_EQ(sent.acts.size(), 1u);
}

TEST_F(LinkTest, NothingGoesOutOnceTheLinkFailed) {
  QSignalSpy desync(&link, &OnlineLink::desync);
  link.receive(Record{{"m", "hash"}, {"turn", 1}, {"h", 7}});
  link.receive(Record{{"m", "end"}});
  ASSERT_EQ(desync.count(), 1);
  // The local turn that follows sends no "end" and no digest: the duel is over here.
  ASSERT_EQ(sent.acts.size(), 1u);
  EXPECT_EQ(sent.acts.front().value("m", ""), "hash");
}

TEST(LinkChecks, AMoveItsCheckRefusesIsNeverSent) {
  app();
  DeckData deck = packaged_deck("data/starter_deck.json");
  DuelState st;
  OnlineLink link;
  Sent sent;
  link.prepare(st, match_info(0, 8, 0, deck, deck));
  auto a = OnlineLink::setup_args(link.info);
  ASSERT_EQ(st.setup(a.own, a.opp, a.seed, a.first), "");
  std::string refusal;
  // This coroutine plays the local turn: seat 0 starts and we are seat 0, so it runs as soon as
  // run() is called. It tries a refused move first, then a legal one.
  link.attach(&sent, nullptr, [&refusal](DuelState& d) -> Task<void> {
    refusal = co_await d.change_position(d.sides[0].hand.front());  // a card in the hand
    co_await d.go_to_phase(Phase::MAIN2);
  });
  Task<int> run = st.run(2);
  EXPECT_FALSE(refusal.empty());
  // The refused move is counted here instead of being sent, so the opponent never has to judge it.
  EXPECT_EQ(link.withheld, 1);
  // At least two, since more may follow; the first two must be the phase change and the "end" that
  // the link adds when the coroutine returns.
  ASSERT_GE(sent.acts.size(), 2u);
  EXPECT_EQ(sent.acts[0], (Record{{"m", "act"}, {"a", "go_to_phase"}, {"p", Record::array({Phase::MAIN2})}}));
  EXPECT_EQ(sent.acts[1], (Record{{"m", "end"}}));
  for (const Record& d : sent.acts) EXPECT_NE(d.value("a", ""), "change_position");
  // The run is now waiting in the opponent's turn and is ended the same way as in ~Rig.
  st.winner = 2;
  link.opponent_left("fin");
  run.reset();
}
