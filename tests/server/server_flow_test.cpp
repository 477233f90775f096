// The server's behaviour over in-memory connections with the fake clock: limits, request
// checks, identity, queue, rooms, relay, resume, time-outs, settlement and ratings.
#include <gtest/gtest.h>

#include "server_test_kit.h"

using kit::MemServer;
using kit::request;

namespace {

// Plays whole client sessions against an in-memory server and checks the messages that come back,
// from single frames up to rated results and a change of season. Tests send frames through
// MemServer, move the fake clock by steps, and read each connection's queue. Reading with take or
// last uses messages up, so an empty answer later means that nothing new came since. Most duel
// tests start from a ranked pair whose first connection is side 0, both rated 1000 unless set
// otherwise. Some reach into the server to drop a connection, set a rating or read a token.
std::vector<std::string> types(const std::vector<Record>& msgs) {
  std::vector<std::string> out;
  for (auto& m : msgs) out.push_back(get_str(m, "t"));
  return out;
}

Record act(int n) { return Record{{"t", "act"}, {"d", {{"m", "x"}, {"i", n}}}}; }

}  // namespace

// Frames that are not an object with a known text type get no answer, not even an error, and do
// not cost the client its connection. Type names are case-sensitive, as PING shows.
TEST(ServerFrames, PingAndIgnoredFrames) {
  MemServer m;
  int a = m.join();
  m.send(a, Record{{"t", "ping"}});
  EXPECT_EQ(m.last(a, "pong"), (Record{{"t", "pong"}, {"online", 1}, {"queued", 0}}));
  for (const char* f : {"[1,2]", "\"ping\"", "42", "{\"t\":\"PING\"}", "{\"t\":5}", "{bad", "{}", "\xff\xfe"})
    m.raw(a, f);
  EXPECT_TRUE(m.take(a).empty());
  EXPECT_TRUE(m.alive(a));
  m.raw(a, "{\"t\":\"ping\",\"pad\":\"" + std::string(70000, 'x') + "\"}");  // over MAX_PACKET: skipped
  EXPECT_TRUE(m.take(a).empty());
}

// The frames are queued directly and handled by one poll, so the clock stands still within a
// batch. 200 frames fit in a window, a second later another 200 do, and one more in that same
// window cuts the client.
TEST(ServerFrames, RateWindow) {
  MemServer m;
  int a = m.join();
  for (int i = 0; i < 200; ++i) m.s->push_frame(a, "{\"t\":\"ping\"}");
  m.s->poll();
  EXPECT_EQ(m.take(a).size(), 200u);
  m.step(1.0);
  for (int i = 0; i < 200; ++i) m.s->push_frame(a, "{\"t\":\"ping\"}");
  m.s->poll();
  EXPECT_EQ(m.take(a).size(), 200u);
  for (int i = 0; i < 1; ++i) m.s->push_frame(a, "{\"t\":\"ping\"}");
  m.s->poll();
  EXPECT_FALSE(m.alive(a));
  EXPECT_TRUE(m.logged("Cliente 1 cortado: demasiados mensajes"));
}

// Six rounds of 10 seconds leave quiet silent for 60 seconds, while busy is heard from every 10.
TEST(ServerFrames, IdleDropUnlessPinged) {
  MemServer m;
  int quiet = m.join(), busy = m.join();
  for (int i = 0; i < 6; ++i) {
    m.send(busy, Record{{"t", "ping"}});
    m.step(10);
  }
  EXPECT_TRUE(m.alive(busy));
  EXPECT_FALSE(m.alive(quiet));
}

// Each row spoils one field of an otherwise good request, so the code and text show which check
// refused it. The short deck has 40 - 1 = 39 cards and gets a text with the count, while the big
// one has 40 + 41 = 81 and gets the general text, like a deck that is no object at all.
TEST(ServerRequests, ChecksInOrderWithTheirTexts) {
  MemServer m([](OnlineServer& s) { s.min_build = 100; });
  int a = m.join();
  Record short_main = kit::deck40();
  short_main["main"].erase(short_main["main"].begin());
  Record big = kit::deck40();
  for (int i = 0; i < 41; ++i) big["main"].push_back("10000001");
  struct Case { Record extra; const char* code; std::string text; } cases[] = {
      {{{"ver", 3}}, "version", "Tu juego es de otra versión del servidor. Actualiza el juego."},
      {{{"build", 99}}, "old_build", "Hay una versión nueva del juego. Actualiza para poder jugar online."},
      {{{"hash", "x"}}, "cards", "Tus cartas no coinciden con las del servidor. Actualiza el juego."},
      {{{"deck", big}}, "deck", "El mazo no es válido."},
      {{{"deck", "x"}}, "deck", "El mazo no es válido."},
      {{{"deck", short_main}}, "deck", "El Deck principal necesita al menos 40 cartas (tiene 39)."},
      {{{"pid", "0123456789ABCDEF"}}, "auth", "Falta tu identificador o tu clave. Actualiza el juego."},
      {{{"secret", ""}}, "auth", "Falta tu identificador o tu clave. Actualiza el juego."},
  };
  for (auto& c : cases) {
    m.send(a, request("queue", 1, "h", c.extra));
    Record e = m.last(a, "error");
    EXPECT_EQ(get_str(e, "code"), c.code) << c.extra.dump();
    EXPECT_EQ(get_str(e, "text"), c.text);
  }
  // The refusals above left the client out of the queue, so this request makes it the first one
  // waiting.
  m.send(a, request("queue", 1, "h", {{"ver", 2.7}}));  // 2.7 counts as 2
  EXPECT_EQ(m.last(a, "queued")["queued"], 1);
  m.send(a, request("queue", 1, "h"));  // already queued: ignored
  EXPECT_TRUE(m.take(a).empty());
}

// The first request ties the secret to the id. Another secret for that id is refused, while c,
// with the same secret as a, gets in although a is still connected.
TEST(ServerRequests, GuestIdentityBindsTheFirstSecret) {
  MemServer m;
  int a = m.join(), b = m.join(), c = m.join();
  m.send(a, request("room_create", 1, "h"));
  EXPECT_FALSE(m.last(a, "room").empty());
  Record other = request("room_create", 1, "h", {{"secret", kit::hex_id(999, 32)}});
  m.send(b, other);
  EXPECT_EQ(get_str(m.last(b, "error"), "text"), "Ese identificador ya pertenece a otro jugador.");
  EXPECT_TRUE(m.logged("Clave incorrecta para un jugador existente (cliente 2)"));
  m.send(c, request("room_create", 1, "h"));
  EXPECT_FALSE(m.last(c, "room").empty());
}

TEST(ServerRequests, RequireLoginAndBans) {
  MemServer m([](OnlineServer& s) { s.require_login = true; });
  int a = m.join();
  m.send(a, request("queue", 1, "h"));
  EXPECT_EQ(get_str(m.last(a, "error"), "text"), "Inicia sesión para jugar online.");
  // The login rule is read at each request, so it can be switched while the server runs. It has to
  // be off here, or its refusal could hide the ban. A ban length of 0 means for ever.
  m.s->require_login = false;
  m.s->moderation().ban(kit::hex_id(1), 0, "trampas");
  m.send(a, request("queue", 1, "h"));
  Record e = m.last(a, "error");
  EXPECT_EQ(get_str(e, "code"), "banned");
  EXPECT_EQ(get_str(e, "text"), "Tu cuenta está suspendida para siempre. Motivo: trampas");
}

// Both sides must get the same seed, starting side and decks, or their two copies of the duel
// would differ. The tokens have to differ, because a token tells which side is resuming.
TEST(ServerQueue, EqualRatingsPairAtOnceFirstIsSideZero) {
  MemServer m;
  int a = m.join(), b = m.join();
  m.send(a, request("queue", 1, "h"));
  m.send(b, request("queue", 2, "h"));
  auto ma = m.take(a), mb = m.take(b);
  EXPECT_EQ(types(ma), (std::vector<std::string>{"queued", "matched"}));
  EXPECT_EQ(types(mb), (std::vector<std::string>{"queued", "matched"}));
  EXPECT_EQ(ma[1]["you"], 0);
  EXPECT_EQ(mb[1]["you"], 1);
  EXPECT_EQ(ma[1]["seed"], mb[1]["seed"]);
  EXPECT_EQ(ma[1]["first"], mb[1]["first"]);
  EXPECT_EQ(ma[1]["decks"], mb[1]["decks"]);
  EXPECT_NE(ma[1]["token"], mb[1]["token"]);
  EXPECT_EQ(ma[1]["opp_name"], "Jugador 2");
  EXPECT_FALSE(ma[1]["friendly"].get<bool>());
  EXPECT_EQ(get_str(ma[1], "token").size(), 16u);
}

// The ratings are 250 apart. After 1.75 seconds the accepted gap is still too small, and after
// 2.25 seconds it is wide enough.
TEST(ServerQueue, GapWidensWithTheShorterWait) {
  MemServer m;
  for (int n : {1, 2}) m.s->ranking().player(kit::hex_id(n))["rating"] = n == 1 ? 1000 : 1250;
  int a = m.join(), b = m.join();
  m.send(a, request("queue", 1, "h"));
  m.send(b, request("queue", 2, "h"));
  m.take(a);
  m.step(1.75);
  EXPECT_TRUE(m.last(a, "matched").empty());
  m.step(0.5);
  EXPECT_FALSE(m.last(a, "matched").empty());
}

// The ratings are 1000, 1300 and 1600, so players 1 and 2 are exactly as far apart as 2 and 3. One
// poll takes in all three requests, which gives them equal waits and leaves queue order to decide.
TEST(ServerQueue, TiesGoToTheFirstPairInQueueOrder) {
  MemServer m;
  int ids[3];
  for (int n = 1; n <= 3; ++n) {
    m.s->ranking().player(kit::hex_id(n))["rating"] = 700 + 300 * n;
    ids[n - 1] = m.join();
  }
  for (int n = 1; n <= 3; ++n) m.s->push_frame(ids[n - 1], dump_record(request("queue", n, "h")));
  m.s->poll();
  for (int id : ids) EXPECT_TRUE(m.last(id, "matched").empty());
  m.step(4.0);
  EXPECT_EQ(m.last(ids[0], "matched")["opp_name"], "Jugador 2");
  EXPECT_TRUE(m.last(ids[2], "matched").empty());
}

TEST(ServerRooms, CodesJoinExpireAndOwnCode) {
  MemServer m;
  int h = m.join(), g = m.join();
  m.send(h, request("room_create", 1, "h"));
  std::string code = get_str(m.last(h, "room"), "code");
  ASSERT_EQ(code.size(), 5u);
  EXPECT_EQ(code.find_first_of("ILO01"), std::string::npos);
  // A host cannot join its own room and gets the same text as for an unknown code. The attempt
  // does not use the room up, since g still joins it below.
  m.send(h, request("room_join", 1, "h", {{"code", code}}));
  EXPECT_EQ(get_str(m.last(h, "error"), "text"), "Ese código no existe o la sala ya empezó.");
  std::string lower = code;
  for (char& ch : lower) ch = static_cast<char>(std::tolower(ch));
  // The code is accepted in lower case and with spaces around it.
  m.send(g, request("room_join", 2, "h", {{"code", "  " + lower + " "}}));
  Record mg = m.last(g, "matched");
  EXPECT_TRUE(mg["friendly"].get<bool>());
  EXPECT_EQ(mg["you"], 1);
  // A second host's code lapses after 900 s.
  int h2 = m.join();
  // The wait is far longer than a silent connection is allowed to last, so h2 has to be kept alive
  // for the expiry to be seen. The checks fall at 899.5 and 900.5 seconds.
  m.keepalive.push_back(h2);
  m.send(h2, request("room_create", 3, "h"));
  std::string code2 = get_str(m.last(h2, "room"), "code");
  m.step(899.5);
  EXPECT_TRUE(m.last(h2, "room_expired").empty());
  m.step(1.0);
  EXPECT_FALSE(m.last(h2, "room_expired").empty());
  int late = m.join();
  m.send(late, request("room_join", 4, "h", {{"code", code2}}));
  EXPECT_EQ(get_str(m.last(late, "error"), "code"), "code");
}

// Cancelling without being in the queue is still confirmed. A rematch needs both players to ask,
// and the first to ask becomes side 0, whatever side it had before. If the rival disconnects, the
// waiting player is told at once, and asking again gives the same answer.
TEST(ServerRooms, CancelAndRematch) {
  MemServer m;
  int a = m.join();
  m.send(a, Record{{"t", "cancel"}});
  EXPECT_FALSE(m.last(a, "cancelled").empty());
  auto [x, y] = m.ranked_pair();
  m.send(x, Record{{"t", "leave"}});
  m.take(x);
  m.take(y);
  m.send(y, Record{{"t", "rematch"}});
  EXPECT_FALSE(m.last(y, "rematch_wait").empty());
  EXPECT_FALSE(m.last(x, "rematch_offer").empty());
  m.send(x, Record{{"t", "rematch"}});
  EXPECT_EQ(m.last(y, "matched")["you"], 0);  // the one that asked first
  EXPECT_EQ(m.last(x, "matched")["you"], 1);
  m.send(y, Record{{"t", "leave"}});
  m.take(x);
  m.send(x, Record{{"t", "rematch"}});
  m.take(y);
  m.s->_drop(*m.s->client(y));
  EXPECT_FALSE(m.last(x, "rematch_gone").empty());  // x had offered y a rematch
  m.send(x, Record{{"t", "rematch"}});
  EXPECT_FALSE(m.last(x, "rematch_gone").empty());
}

// Payload numbers run through the whole room and not per sender: a sends 1, b sends 2, then a
// sends 3 and 4 while b is away.
TEST(ServerRelay, NumbersAcksAndResume) {
  MemServer m;
  auto [a, b] = m.ranked_pair();
  m.send(a, act(1));
  EXPECT_EQ(m.last(a, "ack")["n"], 1);
  Record got = m.last(b, "act");
  EXPECT_EQ(got["n"], 1);
  EXPECT_EQ(got["from"], 0);
  std::string token_b = m.s->room(1)->tokens[1];
  m.send(b, act(2));
  m.take(a);
  // b drops; a's payloads are logged and acknowledged only.
  m.s->_drop(*m.s->client(b));
  EXPECT_EQ(m.last(a, "opp_lost")["grace"], 40);
  m.send(a, act(3));
  m.send(a, act(4));
  EXPECT_EQ(m.last(a, "ack")["n"], 4);
  int nb = m.join();
  m.send(nb, Record{{"t", "resume"}, {"room", 1}, {"token", "wrong"}, {"last", 0}});
  EXPECT_EQ(get_str(m.last(nb, "error"), "text"), "La partida ya no existe.");
  // Having seen number 1, b is sent 3 and 4. Number 2 is left out because b sent it itself. The
  // failed attempt with a wrong token has not spoiled the place.
  m.send(nb, Record{{"t", "resume"}, {"room", 1}, {"token", token_b}, {"last", 1}});
  auto msgs = m.take(nb);
  ASSERT_EQ(types(msgs), (std::vector<std::string>{"resumed", "act", "act"}));
  EXPECT_EQ(msgs[0]["you"], 1);
  EXPECT_EQ(msgs[1]["n"], 3);
  EXPECT_EQ(msgs[2]["n"], 4);
  EXPECT_FALSE(m.last(a, "opp_back").empty());
  // A side whose connection is open cannot be taken over.
  int thief = m.join();
  m.send(thief, Record{{"t", "resume"}, {"room", 1}, {"token", token_b}, {"last", 0}});
  EXPECT_EQ(get_str(m.last(thief, "error"), "code"), "resume");
}

// Refused emotes do not start the pause, so 2.9 passes right after two of them and arrives as 2.
// The next one comes 0.25 seconds later and is dropped, while the one at 0.75 seconds passes. The
// sender hears nothing in either case.
TEST(ServerRelay, EmotesAreFilteredAndSpaced) {
  MemServer m;
  auto [a, b] = m.ranked_pair();
  m.send(a, Record{{"t", "emote"}, {"d", 64}});
  m.send(a, Record{{"t", "emote"}, {"d", "Mal"}});
  EXPECT_TRUE(m.take(b).empty());
  m.send(a, Record{{"t", "emote"}, {"d", 2.9}});
  EXPECT_EQ(m.last(b, "emote")["d"], 2);
  m.step(0.25);
  m.send(a, Record{{"t", "emote"}, {"d", 5}});
  EXPECT_TRUE(m.last(b, "emote").empty());
  m.step(0.5);
  m.send(a, Record{{"t", "emote"}, {"d", "gg"}});
  EXPECT_EQ(m.last(b, "emote")["d"], "gg");
  EXPECT_TRUE(m.take(a).empty());
}

// At exactly 40 seconds the duel still stands, and at 40.5 it is lost. The pings keep a from being
// cut for silence meanwhile. Between equal ratings the win is worth 16 points, so 1000 becomes
// 1016.
TEST(ServerRelay, GraceForfeitsAfterMoreThanFortySeconds) {
  MemServer m;
  auto [a, b] = m.ranked_pair();
  m.step(30);  // long enough to count as rated
  m.send(a, Record{{"t", "ping"}});
  m.s->_drop(*m.s->client(b));
  m.take(a);
  m.step(40.0);
  m.send(a, Record{{"t", "ping"}});
  EXPECT_TRUE(m.last(a, "opp_left").empty());
  m.step(0.5);
  Record left = m.last(a, "opp_left");
  EXPECT_EQ(left["reason"], "se desconectó");
  EXPECT_EQ(left["delta"], 16);
  EXPECT_EQ(left["rating"], 1016);
  EXPECT_FALSE(left["friendly"].get<bool>());
}

// A side that was away gets the decision in place of the usual resumed message, seen from its own
// side: a forfeit takes it to 984, a rival who left takes it to 1016. The token is copied while
// the room still exists, because it must be shown after the duel is over.
TEST(ServerRelay, ASideAwayWhenItsDuelIsDecidedHearsTheVerdictOnResuming) {
  struct Case {
    const char* name;
    bool rival_leaves;
    double away;
    const char* type;
    const char* reason;
    int delta;
  };
  const Case cases[] = {{"its grace ran out", false, 40.5, "forfeit", "se desconectó", -16},
                        {"the rival left", true, 1, "opp_left", "abandonó el duelo", 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemServer m;
    auto [a, b] = m.ranked_pair();
    m.step(30);  // long enough to count as rated
    m.send(a, Record{{"t", "ping"}});
    const std::string token_b = m.s->room(1)->tokens[1];
    m.s->_drop(*m.s->client(b));
    if (c.rival_leaves) m.send(a, Record{{"t", "leave"}});
    m.step(c.away);
    m.send(a, Record{{"t", "ping"}});
    m.step(0.5);
    const Record resume{{"t", "resume"}, {"room", 1}, {"token", token_b}, {"last", 0}};
    int nb = m.join();
    m.send(nb, resume);
    const auto msgs = m.take(nb);
    ASSERT_EQ(types(msgs), (std::vector<std::string>{c.type}));
    EXPECT_EQ(msgs[0]["reason"], c.reason);
    EXPECT_EQ(msgs[0]["delta"], c.delta);
    EXPECT_EQ(msgs[0]["rating"], 1000 + c.delta);
    // Told once; a wrong token hears nothing of it.
    int again = m.join();
    m.send(again, resume);
    EXPECT_EQ(get_str(m.last(again, "error"), "code"), "resume");
  }
  // A verdict is kept for a while only.
  MemServer m;
  auto [a, b] = m.ranked_pair();
  const std::string token_b = m.s->room(1)->tokens[1];
  m.s->_drop(*m.s->client(b));
  m.send(a, Record{{"t", "leave"}});
  // One second past the keeping time the decision is gone, and the right token gets the same error
  // as a wrong one.
  m.step(OnlineServer::VERDICT_KEEP + 1);
  int late = m.join();
  m.send(late, Record{{"t", "resume"}, {"room", 1}, {"token", token_b}, {"last", 0}});
  const auto msgs = m.take(late);
  ASSERT_EQ(types(msgs), (std::vector<std::string>{"error"}));
  EXPECT_EQ(get_str(msgs[0], "code"), "resume");
}

TEST(ServerRelay, TurnLimitLosesTheSideOnTurn) {
  MemServer m;
  auto [a, b] = m.ranked_pair();
  int first = m.s->room(1)->turn_side;
  int on_turn = first;
  // Ending the turn hands the clock to the other side, so the loser is the side that did not
  // start. The loop and the last step add up to 201 seconds, and the pings in it prevent an idle
  // cut without extending the turn.
  m.send(first == 0 ? a : b, Record{{"t", "act"}, {"d", {{"m", "end"}}}});  // end of turn flips it
  on_turn = 1 - first;
  for (int i = 0; i < 20; ++i) {
    m.send(a, Record{{"t", "ping"}});
    m.send(b, Record{{"t", "ping"}});
    m.step(10);
  }
  m.step(1);
  int loser = on_turn == 0 ? a : b;
  EXPECT_EQ(m.last(loser, "forfeit")["reason"], "se acabó el tiempo");
}

// Walking out is rated even straight after the start, unlike a duel settled by reports, which
// changes nothing when it was too short.
TEST(ServerRelay, LeaveInTheFirstSecondsStillRates) {
  MemServer m;
  auto [a, b] = m.ranked_pair();
  m.send(a, Record{{"t", "leave"}});
  Record f = m.last(a, "forfeit");
  EXPECT_EQ(f["reason"], "abandonó el duelo");
  EXPECT_EQ(f["delta"], -16);
  EXPECT_EQ(m.last(b, "opp_left")["rating"], 1016);
}

// Here a has reported and moved on while its first duel is still unsettled. Its rating is
// therefore still 1000 and it pairs with the new player at once. When b then leaves room 1,
// closing that room must not reset a's place in room 2, where numbering starts again at 1.
TEST(ServerRelay, ForfeitLeavesTheWinnersNewDuelAlone) {
  MemServer m;
  auto [a, b] = m.ranked_pair(1, 2);
  m.step(25);
  m.send(a, Record{{"t", "end"}, {"won", true}});  // a leaves the room at once
  int c = m.join();
  m.send(a, request("queue", 1, "h"));
  m.send(c, request("queue", 3, "h"));
  EXPECT_EQ(m.last(a, "matched")["room"], 2);
  m.send(b, Record{{"t", "leave"}});
  m.take(a);
  EXPECT_EQ(m.s->client(a)->room, 2);
  m.send(a, act(1));
  EXPECT_EQ(m.last(c, "act")["n"], 1);
}

// In r0 and r1, 1 claims a win, 0 admits a defeat and -1 leaves the field out. A winner needs one
// admitted defeat and no second one: 0 with -1 gives side 1 the win, but a lone claim, 1 with -1,
// gives nobody anything.
TEST(ServerResults, SettlementFromReports) {
  struct Case { int r0, r1; int winner; } cases[] = {
      {1, 0, 0}, {0, 1, 1}, {0, -1, 1}, {-1, 0, 0}, {1, 1, -1}, {0, 0, -1}, {-1, -1, -1}, {1, -1, -1}};
  for (auto c : cases) {
    MemServer m;
    auto [a, b] = m.ranked_pair();
    m.step(25);
    auto end = [](int r) {
      Record e{{"t", "end"}};
      if (r >= 0) e["won"] = r == 1;
      return e;
    };
    m.send(a, end(c.r0));
    m.send(b, end(c.r1));
    Record ra = m.last(a, "result"), rb = m.last(b, "result");
    ASSERT_FALSE(ra.empty());
    EXPECT_EQ(ra["counted"], c.winner >= 0) << c.r0 << "," << c.r1;
    int d0 = c.winner < 0 ? 0 : c.winner == 0 ? 16 : -16;
    EXPECT_EQ(ra["delta"], d0);
    EXPECT_EQ(rb["delta"], -d0);
  }
}

// With one report in, the server waits 20 seconds for the other: nothing at 19.5, settled at 20.5.
// The admitted defeat is enough, so b gains 16 without having reported.
TEST(ServerResults, DeadlineSettlesOneReport) {
  MemServer m;
  auto [a, b] = m.ranked_pair();
  m.step(25);
  m.send(a, Record{{"t", "end"}, {"won", false}});
  m.step(19.5);
  EXPECT_TRUE(m.last(a, "result").empty());
  m.step(1.0);
  EXPECT_EQ(m.last(b, "result")["delta"], 16);
  EXPECT_EQ(m.last(a, "result")["delta"], -16);
}

// At 19 seconds the duel is marked as counted but moves no points, whereas the 25 seconds used in
// other tests are enough.
TEST(ServerResults, ShortDuelCountsButChangesNothing) {
  MemServer m;
  auto [a, b] = m.ranked_pair();
  m.step(19);
  m.send(a, Record{{"t", "end"}, {"won", true}});
  m.send(b, Record{{"t", "end"}, {"won", false}});
  Record r = m.last(a, "result");
  EXPECT_TRUE(r["counted"].get<bool>());
  EXPECT_EQ(r["delta"], 0);
  EXPECT_EQ(r["rating"], 1000);
}

// 10 - 16 would be -6, so the stored rating stops at 0 while the message still names the full -16.
TEST(ServerResults, LoserFloorIsZeroButToldTheFullChange) {
  MemServer m;
  for (int n : {1, 2}) m.s->ranking().player(kit::hex_id(n))["rating"] = 10;
  auto [a, b] = m.ranked_pair();
  m.step(25);
  m.send(a, Record{{"t", "end"}, {"won", false}});
  m.send(b, Record{{"t", "end"}, {"won", true}});
  Record r = m.last(a, "result");
  EXPECT_EQ(r["rating"], 0);
  EXPECT_EQ(r["delta"], -16);
  EXPECT_EQ(m.s->ranking().players[kit::hex_id(2)]["w"], 1);
}

TEST(ServerResults, FriendlyRoomsChangeNoRating) {
  MemServer m;
  int h = m.join(), g = m.join();
  m.send(h, request("room_create", 1, "h"));
  m.send(g, request("room_join", 2, "h", {{"code", get_str(m.last(h, "room"), "code")}}));
  m.step(30);
  m.send(h, Record{{"t", "end"}, {"won", true}});
  m.send(g, Record{{"t", "end"}, {"won", false}});
  Record r = m.last(h, "result");
  EXPECT_FALSE(r["counted"].get<bool>());
  EXPECT_TRUE(r["friendly"].get<bool>());
  EXPECT_EQ(r["rating"], 1000);
}

namespace {

// Gives fixed findings in place of a replay: the test sets the fields after the room has started,
// and the server reads them when it settles. A -1 in v or winner means that nothing was found.
struct FakeReferee : RoomReferee {
  int v = -1, winner = -1;
  bool lost = false, endless = false;
  BlameFn blame;
  void start(const Record&, BlameFn b) override { blame = b; }
  void feed(int, const Record&) override {}
  int verdict() const override { return winner; }
  int violator() const override { return v; }
  std::string reason_for(int) const override { return "carta imposible"; }
  bool lost_thread() const override { return lost; }
  bool void_duel() const override { return endless; }
  int turn() const override { return 3; }
  void close() override {}
};

}  // namespace

// Findings outrank what the players report. In the third row side 0 admits defeat, which alone
// would give side 1 the win, but the verdict for side 0 stands.
TEST(ServerResults, RefereeFindingsComeFirst) {
  struct Case { int v, verdict; bool flagged; int r0, r1; int winner; bool endless = false; } cases[] = {
      {1, -1, true, 1, 1, 0},    // flagged impossible move: trampa
      {1, -1, false, 1, 0, -1},  // unflagged: void even when reports agree
      {-1, 0, false, 0, -1, 0},  // verdict against an admitted defeat: arbitro
      {-1, 1, false, 1, 1, 1},   // two claims, verdict decides
      {-1, -1, false, 1, 0, -1, true},  // a duel that would never end: void even when reports agree
  };
  for (auto c : cases) {
    FakeReferee* ref = nullptr;
    MemServer m([&](OnlineServer& s) {
      s.referee_factory = [&] {
        auto r = std::make_unique<FakeReferee>();
        // The server takes ownership, and the test keeps a plain pointer to set the findings. It
        // is null until the pairing below creates the room, and it must not be used once the
        // room's referee is gone.
        ref = r.get();
        return r;
      };
    });
    auto [a, b] = m.ranked_pair();
    ref->v = c.v;
    ref->winner = c.verdict;
    ref->endless = c.endless;
    if (c.flagged) m.send(a, Record{{"t", "cheat"}, {"why", "raro"}});
    m.step(25);
    auto end = [](int r) { return r < 0 ? Record{{"t", "end"}} : Record{{"t", "end"}, {"won", r == 1}}; };
    m.send(a, end(c.r0));
    m.send(b, end(c.r1));
    Record ra = m.last(a, "result");
    EXPECT_EQ(ra["counted"], c.winner >= 0) << c.v << "/" << c.verdict;
    if (c.winner >= 0) {
      EXPECT_EQ(ra["delta"], c.winner == 0 ? 16 : -16);
    }
  }
}

// The server asks the lambda for the season, so changing the local variable is enough for the next
// step to roll it over.
TEST(ServerResults, SeasonRollOverAndTopList) {
  int season = 202701;
  MemServer m([&](OnlineServer& s) { s.season_fn = [&] { return season; }; });
  auto [a, b] = m.ranked_pair();
  m.step(25);
  m.send(a, Record{{"t", "end"}, {"won", true}});
  m.send(b, Record{{"t", "end"}, {"won", false}});
  m.send(a, Record{{"t", "top"}});
  Record top = m.last(a, "top");
  EXPECT_EQ(top["list"].size(), 2u);
  EXPECT_EQ(top["you"]["rank"], 1);
  EXPECT_EQ(top["season"], 202701);
  EXPECT_FALSE(top["list"][0].contains("pid"));
  int guest = m.join();
  m.send(guest, Record{{"t", "top"}, {"pid", "FFFF" + kit::hex_id(77)}});
  EXPECT_EQ(m.last(guest, "top")["you"], (Record{{"rank", 0}, {"rating", 1000}, {"w", 0}, {"l", 0}}));
  season = 202702;
  m.step(0.5);
  // 1016 carries over as 1008, halfway back to 1000. The old 1016 is kept as unclaimed and can be
  // claimed once; a second claim gets no answer.
  EXPECT_EQ(m.s->ranking().rating_of(kit::hex_id(1)), 1008);
  m.send(a, Record{{"t", "top"}});
  top = m.last(a, "top");
  EXPECT_TRUE(top["list"].empty());
  EXPECT_EQ(top["unclaimed"], (Record{{"season", 202701}, {"rating", 1016}}));
  m.send(a, Record{{"t", "claim"}});
  EXPECT_EQ(m.last(a, "claimed")["rating"], 1016);
  m.send(a, Record{{"t", "claim"}});
  EXPECT_TRUE(m.take(a).empty());
  m.s->moderation().ban(kit::hex_id(1), 0, "");
  EXPECT_TRUE(m.logged("Nueva temporada 202702 (la anterior: 202701)"));
}

// The flag is put on the rival, player 2, and repeating the accusation does not add another. A
// report is separate from it: its line break becomes a space, a second one is refused with a
// reason, and outside a duel there is no answer.
TEST(ServerResults, CheatCountsOncePerSideAndReports) {
  MemServer m;
  auto [a, b] = m.ranked_pair();
  m.send(a, Record{{"t", "cheat"}, {"why", "x"}});
  m.send(a, Record{{"t", "cheat"}, {"why", "x"}});
  EXPECT_EQ(m.s->ranking().players[kit::hex_id(2)]["flags"], 1);
  m.send(a, Record{{"t", "report"}, {"why", "insulta\nmucho"}});
  EXPECT_FALSE(m.last(a, "report_ok").empty());
  EXPECT_EQ(m.s->reports().list[0]["why"], "insulta mucho");
  m.send(a, Record{{"t", "report"}, {"why", "otra"}});
  EXPECT_EQ(m.last(a, "report_no")["why"], "ya reportado");
  int fresh = m.join();
  m.send(fresh, Record{{"t", "report"}, {"why", "x"}});
  EXPECT_TRUE(m.take(fresh).empty());
}

// 150 payloads of 60000 characters come to 9,000,000, more than the log holds, so the oldest are
// dropped and number 150 stays last.
TEST(ServerRelay, LogKeepsTheNewestEntriesWithinItsCaps) {
  MemServer m;
  auto [a, b] = m.ranked_pair();
  std::string big(60000, 'x');
  for (int i = 0; i < 150; ++i) {
    m.send(a, Record{{"t", "act"}, {"d", {{"m", "x"}, {"pad", big}}}});
    if (i % 100 == 99) m.step(1.0);
  }
  ServerRoom* r = m.s->room(1);
  ASSERT_NE(r, nullptr);
  EXPECT_LE(r->log_bytes, ServerRoom::LOG_MAX_BYTES);
  EXPECT_LT(r->log.size(), 150u);
  EXPECT_EQ(r->log.back()["n"], 150);
  m.take(b);
  m.s->_drop(*m.s->client(b));
  int nb = m.join();
  // The room survives b's lost connection, so r is still valid here. Asking from 0 brings the
  // resumed message plus what the log still holds, not the full 150.
  m.send(nb, Record{{"t", "resume"}, {"room", 1}, {"token", r->tokens[1]}, {"last", 0}});
  auto msgs = m.take(nb);
  EXPECT_EQ(msgs.size(), 1 + r->log.size());
}
