// Against the real servidor: whole online duels between two headless computer players,
// impossible moves, out-of-turn actions, wrong digests, and a reconnection mid-duel.
#include <gtest/gtest.h>

#include <memory>

#include "online/net_client.h"
#include "protocol/secure_random.h"
#include "tests/online/mem_relay.h"
#include "tests/server/server_test_kit.h"

using namespace online_kit;

namespace {

// A whole local turn that sends one forged payload and ends. The payload is taken by value so that
// it lives in the coroutine and not in a temporary of the caller; net is a plain pointer and must
// outlive the task.
Task<void> send_then_end(NetClient* net, Record payload) {
  net->send_act(payload);
  co_return;
}

// A local turn that stays open: it waits on an event that no test sets, so its player sends no
// move of its own.
Task<void> idle_forever(Event* never) { co_await *never; }

// One player: a duel connection and, once matched, a computer-played side.
struct Player {
  // Declared before duel, so it is destroyed after it; the duel is started with a pointer to this
  // connection.
  NetClient net;
  std::unique_ptr<HeadlessDuel> duel;
  Record info;
  bool got_result = false;
  int delta = 0;
  bool counted = false;
  bool reconnected = false;
  std::function<void(Player&)> on_match;  // may replace the local turn before the start
  bool auto_start = true;

  explicit Player(uint64_t seed) {
    net.secret = SecureRandom::hex(32);
    // Order matters: info and duel are filled before on_match runs, because the hooks read first()
    // and change the duel, and start() comes last so that a replaced local turn is in place when
    // play begins.
    QObject::connect(&net, &NetClient::matched, &net, [this, seed](const Record& m) {
      info = m;
      duel = std::make_unique<HeadlessDuel>(m, seed);
      if (on_match) on_match(*this);
      if (auto_start) {
        EXPECT_EQ(duel->start(&net), "");
      }
    });
    // Keeps what the server settled for this player; the first argument is ignored, as the tests
    // take the winner from the duel itself.
    QObject::connect(&net, &NetClient::result_received, &net, [this](int, int d, bool c) {
      got_result = true;
      delta = d;
      counted = c;
    });
    QObject::connect(&net, &NetClient::reconnected, &net, [this] { reconnected = true; });
    net.start_timer(5);
  }
  // "first" and "you" are both seat numbers: with first 0, the player whose "you" is 0 starts and
  // the one with 1 does not. It means something only once matched has filled info.
  bool first() const { return get_int(info, "first", 0, 0, 1) == get_int(info, "you", 0, 0, 1); }
};

class LiveDuel : public ::testing::Test {
 public:
  void SetUp() override {
    app();
    server = std::make_unique<kit::LiveServer>(kit::Env{{"ORVANDE_RESOURCES", kit::source_dir()}});
    deck = packaged_deck("data/starter_deck.json");
    a = std::make_unique<Player>(11);
    b = std::make_unique<Player>(12);
  }
  // The players go while the server still runs, so their connections close against a live peer.
  void TearDown() override {
    a.reset();
    b.reset();
    server.reset();
  }
  std::string url() const { return "ws://127.0.0.1:" + std::to_string(server->port); }
  bool wait(const std::function<bool()>& f, int ms = 20000) { return kit::WsClient::wait(f, ms); }
  // Pairs a and b. Both sockets must be open before either asks for a rival, and the wait ends
  // when both matched handlers have built their duels.
  void match() {
    ASSERT_EQ(a->net.connect_to(url()), "");
    ASSERT_EQ(b->net.connect_to(url()), "");
    ASSERT_TRUE(wait([&] { return a->net.is_open && b->net.is_open; }));
    a->net.find_match(deck, "Ana");
    b->net.find_match(deck, "Beto");
    ASSERT_TRUE(wait([&] { return a->duel && b->duel; })) << server->out;
  }
  // The server deals the seats, so which of a and b starts is known only after match().
  Player& first() { return a->first() ? *a : *b; }
  Player& second() { return a->first() ? *b : *a; }
  bool results() { return wait([&] { return a->got_result && b->got_result; }); }

  std::unique_ptr<kit::LiveServer> server;
  DeckData deck;
  std::unique_ptr<Player> a, b;
  // Outlives both players, since TearDown resets them before the fixture's members are destroyed.
  Event never;
};

// Each side counts itself as 0 and its rival as 1, so agreeing sides name opposite winners: if a
// says 0, b must say 1. The digests are compared as they are.
void expect_agreement(Player& a, Player& b) {
  ASSERT_TRUE(a.duel->done() && b.duel->done());
  EXPECT_FALSE(a.duel->failed()) << a.duel->outcome();
  EXPECT_FALSE(b.duel->failed()) << b.duel->outcome();
  EXPECT_EQ(a.duel->hashes(), b.duel->hashes());
  ASSERT_TRUE(a.duel->winner() == 0 || a.duel->winner() == 1);
  EXPECT_EQ(b.duel->winner(), 1 - a.duel->winner());
}

}  // namespace

TEST_F(LiveDuel, WholeDuelEndsWithBothSidesAndTheRefereeAgreeing) {
  match();
  ASSERT_TRUE(results()) << server->out;
  expect_agreement(*a, *b);
  Player& winner = a->duel->winner() == 0 ? *a : *b;
  Player& loser = a->duel->winner() == 0 ? *b : *a;
  EXPECT_TRUE(winner.counted);
  EXPECT_EQ(winner.delta, 16);
  EXPECT_EQ(loser.delta, -16);
  EXPECT_TRUE(server->wait_log("(arbitro): gana")) << server->out;
  // Checked after the verdict's log line has arrived, so a digest complaint made during the duel
  // would already be in the text.
  EXPECT_EQ(server->out.find("huella distinta"), std::string::npos);
}

TEST_F(LiveDuel, ImpossibleMovesAreCaughtAndTheFlaggingSideWins) {
  struct Case {
    const char* reason;
    std::function<Record(const Player& cheater)> payload;
  };
  // In the cheater's own state side 1 is the rival, so this is a real card that belongs to the
  // other player. It needs at least one card in that hand.
  auto rival_card = [](const Player& p) {
    const DuelState& d = p.duel->st;
    return d.card(d.sides[1].hand.at(0)).net_id;
  };
  const std::vector<Case> cases{
      {"usó una carta que no existe", [](const Player&) { return Record{{"m", "act"}, {"a", "activate"}, {"p", {{{"c", 99999}}}}}; }},
      {"movió una carta que no es suya",
       [rival_card](const Player& p) { return Record{{"m", "act"}, {"a", "activate"}, {"p", {{{"c", rival_card(p)}}}}}; }},
      {"acción desconocida (volar)", [](const Player&) { return Record{{"m", "act"}, {"a", "volar"}, {"p", Record::array()}}; }},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    // SetUp's players serve the first case; later ones need new players, since the old ones keep
    // their finished duel and result flags.
    if (i > 0) {
      a = std::make_unique<Player>(21 + i);
      b = std::make_unique<Player>(31 + i);
    }
    for (Player* p : {a.get(), b.get()}) {
      // Set on both players because the starter is not known yet; the one who does not start
      // returns and plays normally. The reference to c stays good, as cases outlives the loop.
      p->on_match = [&c](Player& me) {
        if (!me.first()) return;
        Player* cheater = &me;
        // The payload is built when the turn runs, not here, because rival_card needs a hand that
        // has been dealt.
        me.duel->set_local_turn([cheater, &c](DuelState&) { return send_then_end(&cheater->net, c.payload(*cheater)); });
      };
    }
    match();
    Player& cheater = first();
    Player& victim = second();
    ASSERT_TRUE(wait([&] { return victim.duel->done(); })) << c.reason;
    EXPECT_EQ(victim.duel->link.cheat_reason, c.reason);
    cheater.net.end_duel(1);  // the cheater claims the victory
    ASSERT_TRUE(results()) << c.reason << server->out;
    EXPECT_TRUE(victim.counted);
    EXPECT_EQ(victim.delta, 16) << c.reason;
    EXPECT_EQ(cheater.delta, -16) << c.reason;
    EXPECT_TRUE(server->wait_log(std::string("(trampa): gana"))) << server->out;
    EXPECT_TRUE(server->wait_log(std::string("jugada imposible de"))) << server->out;
  }
}

TEST_F(LiveDuel, OutOfTurnActionVoidsTheDuelEvenWhenReportsAgree) {
  for (Player* p : {a.get(), b.get()}) {
    p->on_match = [this](Player& me) {
      // With the starter idle, the only action in this duel is the one its rival sends out of
      // turn.
      if (me.first()) me.duel->set_local_turn([this](DuelState&) { return idle_forever(&never); });
      else me.net.send_act(Record{{"m", "act"}, {"a", "next_phase"}, {"p", Record::array()}});
    };
  }
  match();
  // The starter sends nothing, so a first payload here is the rival's: the server has passed it on
  // before either side reports.
  ASSERT_TRUE(wait([&] { return first().net.last_n >= 1; }));
  // One side reports a win and the other a loss, so the reports fit together and cannot be what
  // voids the duel.
  first().net.end_duel(1);
  second().net.end_duel(0);
  ASSERT_TRUE(results()) << server->out;
  EXPECT_FALSE(a->counted);
  EXPECT_EQ(a->delta, 0);
  EXPECT_EQ(b->delta, 0);
  EXPECT_TRUE(server->wait_log("resultados que no coinciden")) << server->out;
}

TEST_F(LiveDuel, SurrenderWhileAnActionWaitsForTheRivalSettlesForTheOther) {
  // Kept outside the handler: a task local to it would be destroyed on return, with the surrender
  // perhaps unfinished.
  Task<void> give_up;
  Player* quitter = nullptr;
  // Connected before match(), and so before the duel is started on this connection; Qt calls slots
  // in the order they were connected.
  for (Player* p : {a.get(), b.get()}) {
    // Runs before the link takes the payload: the engine still waits inside an action.
    QObject::connect(&p->net, &NetClient::act_received, &p->net, [&give_up, &quitter, p](int, const Record&) {
      // Only the first player caught inside an action quits; later payloads, an unbuilt or
      // finished duel and a depth of 0 are passed over.
      if (quitter || !p->duel || p->duel->done() || p->duel->st._net_depth == 0) return;
      quitter = p;
      give_up = p->duel->link.surrender();
    });
  }
  match();
  ASSERT_TRUE(results()) << server->out;
  ASSERT_NE(quitter, nullptr);
  Player& other = quitter == a.get() ? *b : *a;
  EXPECT_EQ(quitter->duel->winner(), 1);
  EXPECT_EQ(other.duel->winner(), 0);
  EXPECT_FALSE(other.duel->failed()) << other.duel->outcome();
  EXPECT_TRUE(other.counted);
  EXPECT_EQ(other.delta, 16);
  EXPECT_EQ(quitter->delta, -16);
  EXPECT_TRUE(server->wait_log("(arbitro): gana")) << server->out;
}

TEST_F(LiveDuel, WrongDigestIsBlamedAndTheRivalDesyncs) {
  for (Player* p : {a.get(), b.get()}) {
    // The second player sends a made-up digest for turn 1 as soon as it is matched; the starter
    // finds that it differs from its own and stops as desynced.
    p->on_match = [](Player& me) {
      if (!me.first()) me.net.send_act(Record{{"m", "hash"}, {"turn", 1}, {"h", 12345}});
    };
  }
  match();
  Player& liar = second();
  Player& honest = first();
  ASSERT_TRUE(wait([&] { return honest.duel->done(); }));
  EXPECT_TRUE(honest.duel->link.desynced);
  // A liar who also accuses the honest player cannot win by it: the digest names the liar.
  liar.net.send_cheat_report("trampa inventada");
  liar.net.end_duel(1);
  ASSERT_TRUE(results()) << server->out;
  EXPECT_TRUE(server->wait_log("huella distinta a la del árbitro en el turno 1")) << server->out;
  EXPECT_FALSE(liar.counted);
  // Nobody gains from a broken duel: the honest side's rating stays put as well.
  EXPECT_EQ(liar.delta, 0);
  EXPECT_EQ(honest.delta, 0);
}

TEST_F(LiveDuel, ReconnectMidDuelReplaysTheMissedPayloadsAndFinishes) {
  bool dropped = false;
  QObject::connect(&b->net, &NetClient::act_received, &b->net, [&](int n, const Record&) {
    // Waiting for the fourth payload puts the cut inside the duel. The flag makes it happen once,
    // since the numbers stay at 4 or more after the reconnection.
    if (n >= 4 && !dropped) {
      dropped = true;
      b->net.drop_socket_for_test();
    }
  });
  // The socket dies while the payload that arrived is being replayed: what the replay sends
  // meanwhile waits for the resumption.
  match();
  ASSERT_TRUE(results()) << server->out;
  EXPECT_TRUE(dropped);
  EXPECT_TRUE(b->reconnected);
  // Equal digests on both sides show that the cut neither lost a payload nor applied one twice.
  expect_agreement(*a, *b);
  EXPECT_TRUE(a->counted);
}

TEST_F(LiveDuel, DuelsimOnlinePlaysOneSettledDuel) {
  // The tool plays both sides itself; the fixture's a and b are never connected in this test.
  QProcess p;
  p.start(QString::fromStdString(kit::build_dir() + "/tools/duelsim/duelsim"),
          {"--online", QString::fromStdString(url()), "--seed", "3", "--resources", QString::fromStdString(kit::source_dir())});
  ASSERT_TRUE(p.waitForFinished(60000));
  std::string out = p.readAllStandardOutput().toStdString();
  EXPECT_EQ(p.exitCode(), 0) << out << p.readAllStandardError().toStdString();
  EXPECT_NE(out.find("\"sides_agree\":true"), std::string::npos) << out;
  EXPECT_NE(out.find("\"server_winner\":\"duelsim "), std::string::npos) << out;
  EXPECT_TRUE(server->wait_log("(arbitro): gana duelsim")) << server->out;
}
