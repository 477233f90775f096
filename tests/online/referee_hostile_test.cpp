// The referee between an honest computer-played seat and a rival whose payloads are
// mutated on the way (what a broken or hostile client sends): the honest seat is never
// blamed, a clean verdict agrees with the honest game, and the honest game sends nothing
// after it saw the rival's fault. Also surrenders at any moment, the scripted-card decks
// and duels that never end.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "tests/online/mem_relay.h"

using namespace online_kit;

namespace {

using Rewrite = std::function<std::vector<Record>(int from, const Record& d)>;

// One seeded duel: seat `honest` plays honestly, the other seat's payloads pass `rewrite`.
struct Rig {
  // Wires two headless games, the relay and the referee into one duel. The callbacks set here
  // capture `this`, so a Rig must stay at the address where it was built. Nothing is relayed until
  // play().
  Rig(int64_t seed, int honest_seat, const DeckData& d0, const DeckData& d1,
      int64_t budget = ServerReferee::MAX_STEPS,
      int answer_cap = LockstepRules::MAX_ANSWERS_PER_TURN)
      : honest(honest_seat), ref(budget, answer_cap) {
    app();
    // Both records carry the same seed, seed parity and decks and differ just in the seat number.
    // Games and referee can follow one duel only if they start from equal data; seeds 21 and 22
    // try both parities.
    Record info0 = match_info(0, seed, static_cast<int>(seed % 2), d0, d1);
    Record info1 = match_info(1, seed, static_cast<int>(seed % 2), d0, d1);
    ref.start(info0, [this](int s, const std::string& r) { blames.emplace_back(s, r); });
    relay.ref = &ref;
    // The second argument differs between the two sides and between neighbouring duels: seed 21
    // gives 43 and 44, seed 22 gives 45 and 46.
    sides[0] = std::make_unique<HeadlessDuel>(info0, static_cast<uint64_t>(seed) * 2 + 1);
    sides[1] = std::make_unique<HeadlessDuel>(info1, static_cast<uint64_t>(seed) * 2 + 2);
    relay.sides = {sides[0].get(), sides[1].get()};
    HeadlessDuel& h = *sides[static_cast<size_t>(honest)];
    // Keeps the honest seat's sent count at its first failure signal. Later signals leave it
    // alone, because a refreshed count would hide payloads sent in between, which expect_fair
    // looks for.
    auto failed_at = [this] {
      if (!honest_sent_at_failure)
        honest_sent_at_failure = relay.ends[static_cast<size_t>(honest)].sent;
    };
    // These connections have no receiver object and end with the link. The link belongs to
    // `sides`, which is declared after `relay` and so destroyed before it, while the captured Rig
    // still exists.
    QObject::connect(&h.link, &OnlineLink::desync, [failed_at](int) { failed_at(); });
    QObject::connect(&h.link, &OnlineLink::cheat, [failed_at](const QString&) { failed_at(); });
    QObject::connect(&h.link, &OnlineLink::loop, [failed_at](int) { failed_at(); });
  }
  // Both games must have started before the pump runs, since the relay delivers to either side.
  // start() gives an error text, empty when it worked.
  void play() {
    EXPECT_EQ(sides[0]->start(&relay.ends[0]), "");
    EXPECT_EQ(sides[1]->start(&relay.ends[1]), "");
    relay.pump();
  }
  HeadlessDuel& side(int s) { return *sides[static_cast<size_t>(s)]; }
  // The winning seat as a side's own game sees it (-1 none).
  int seat_winner(int s) {
    // A game numbers the winner from its own side, 0 for itself and 1 for its rival. For s = 1 a
    // winner of 1 therefore becomes seat 0, and values other than 0 and 1 become -1.
    int w = side(s).winner();
    return w == 0 ? s : w == 1 ? 1 - s : -1;
  }

  // Does not change how the games play; it selects the game whose signals are recorded and the
  // seat that expect_fair protects.
  int honest;
  MemRelay relay;
  ServerReferee ref;
  std::array<std::unique_ptr<HeadlessDuel>, 2> sides;
  std::vector<std::pair<int, std::string>> blames;
  // Empty as long as the honest game reported no desync, cheat or loop. An optional is needed
  // because 0 payloads sent is a valid count.
  std::optional<size_t> honest_sent_at_failure;
};

// The promises every hostile stream must keep for the honest seat.
void expect_fair(Rig& r, const std::string& what) {
  // Holds for any outcome of the duel, so callers need not know whether a given change was
  // noticed. Blame is looked up both in the callbacks received and in the referee's own state, as
  // one could be set without the other.
  const int h = r.honest;
  for (const auto& [seat, why] : r.blames) EXPECT_NE(seat, h) << what << ": blamed for " << why;
  EXPECT_NE(r.ref.violator(), h) << what << ": " << r.ref.reason_for(h);
  EXPECT_EQ(r.ref.reason_for(h), "") << what;
  EXPECT_EQ(r.ref.bad_moves(h), 0) << what;
  HeadlessDuel& hd = r.side(h);
  // A replay that was stopped, void or lost its thread has no verdict, and then there is no winner
  // to compare. With a verdict, the honest game must have finished normally and name the same
  // seat.
  if (r.ref.verdict() >= 0) {
    EXPECT_TRUE(hd.done()) << what;
    EXPECT_FALSE(hd.failed()) << what << ": " << hd.outcome();
    EXPECT_EQ(r.ref.verdict(), r.seat_winner(h)) << what;
  }
  // Equality works because the sent count can only grow: one payload after the failure makes the
  // numbers differ.
  if (r.honest_sent_at_failure) {
    EXPECT_EQ(r.relay.ends[static_cast<size_t>(h)].sent, *r.honest_sent_at_failure)
        << what << ": sent after " << hd.outcome();
  }
  // Withheld moves are those the game's own check refused before sending. The honest player must
  // not ask for one, whatever its rival sent.
  EXPECT_EQ(hd.link.withheld, 0) << what;
}

// Gives an empty kind for payloads that are not records, so the filters below can be run on
// anything a game sends.
std::string kind(const Record& d) {
  return d.is_object() ? get_str(d, "m") : "";
}

// A rewrite of the rival's n-th payload of one kind (1-based; kind "" = any payload).
Rewrite at(const std::string& of_kind, int nth,
           std::function<std::vector<Record>(const Record&)> change) {
  // The counter sits behind a shared pointer because the lambda is const and std::function copies
  // it; all copies must count the same stream. A rewrite therefore serves one duel, and a second
  // one would go on from the old count.
  auto count = std::make_shared<int>(0);
  return [=](int, const Record& d) {
    if (!of_kind.empty() && kind(d) != of_kind) return std::vector<Record>{d};
    // Payloads of other kinds returned earlier and are not counted. at("act", 3, f) changes the
    // third act even if decisions and digests came between, and lets acts 1, 2 and 4 through.
    if (++*count != nth) return std::vector<Record>{d};
    return change(d);
  };
}

// The same change for every payload of a kind from the n-th on.
Rewrite from(const std::string& of_kind, int nth, std::function<Record(const Record&)> change) {
  auto count = std::make_shared<int>(0);
  return [=](int, const Record& d) {
    // The kind is tested first, so the count goes up on matching payloads alone. from("act", 2, f)
    // passes the first act and changes the second and all later ones. Unlike in at(), an empty
    // kind is no wildcard here.
    if (kind(d) != of_kind || ++*count < nth) return std::vector<Record>{d};
    return std::vector<Record>{change(d)};
  };
}

// The first card argument of an act replaced by `v` (acts without a card pass unchanged).
Record with_card(const Record& d, Record v) {
  Record out = d;
  // Looks at the shape before writing. A phase change has a plain number as its first argument and
  // a direct target is {"nil": true}; neither holds a "c", so both keep their arguments.
  if (out["p"].is_array() && !out["p"].empty() && out["p"][0].is_object() &&
      out["p"][0].contains("c"))
    out["p"][0]["c"] = std::move(v);
  return out;
}

// Takes a Record rather than a string so the kind can also be something that is no text, such as
// the number 3.
Record with_kind(const Record& d, Record m) {
  Record out = d;
  out["m"] = std::move(m);
  return out;
}

// Holds back the nth payload and lets the next one overtake it: swap_pair(6) delivers 1 to 5, then
// 7, 6, 8. Payloads of all kinds count.
Rewrite swap_pair(int nth) {
  auto count = std::make_shared<int>(0);
  auto held = std::make_shared<std::optional<Record>>();
  return [=](int, const Record& d) {
    ++*count;
    if (*count == nth) {
      *held = d;
      // An empty list means nothing is delivered now. If the rival sends no further payload, the
      // held one is never released and the change amounts to a drop.
      return std::vector<Record>{};
    }
    if (*count == nth + 1 && *held) return std::vector<Record>{d, **held};
    return std::vector<Record>{d};
  };
}

struct Mutation {
  const char* what;
  // May be null, which leaves the rival's stream as it is; the caller has to test it before
  // calling.
  Rewrite rewrite;
  std::vector<Record> after_end;  // sent by the rival once both games stopped
};

// Builds new counters on each call, so a returned table is good for one duel per entry. Card ids
// are written as seat * 100000 plus an index, which is why the rival's seat is needed.
std::vector<Mutation> mutations(int rival) {
  const int64_t big = std::numeric_limits<int64_t>::max(),
                small = std::numeric_limits<int64_t>::min();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Record many_ids = Record::array(), many_args = Record::array();
  // Cycles through 40 ids, so the list is both far too long and full of duplicates: for rival 1 it
  // runs from 100000 to 100039, 2500 times over.
  for (int i = 0; i < 100000; ++i) many_ids.push_back(rival * 100000 + i % 40);
  for (int i = 0; i < 20000; ++i) many_args.push_back(Record{{"c", rival * 100000}});
  // A change answers with the list to deliver in place of the payload: empty drops it, one entry
  // replaces it, two entries add to the stream.
  auto one = [](Record r) { return std::vector<Record>{std::move(r)}; };
  auto none = [](const Record&) { return std::vector<Record>{}; };
  auto twice = [](const Record& d) { return std::vector<Record>{d, d}; };
  return {
      {"drop an act", at("act", 3, none), {}},
      {"drop a decision", at("choose", 2, none), {}},
      {"drop an end", at("end", 2, none), {}},
      {"drop a digest", at("hash", 2, none), {}},
      {"duplicate an act", at("act", 3, twice), {}},
      {"duplicate a decision", at("choose", 2, twice), {}},
      {"duplicate an end", at("end", 2, twice), {}},
      {"duplicate a digest", at("hash", 2, twice), {}},
      {"reorder two payloads", swap_pair(6), {}},
      {"reorder late", swap_pair(25), {}},
      {"card of the honest seat",
       at("act", 3, [=](const Record& d) { return one(with_card(d, (1 - rival) * 100000 + 3)); }),
       {}},
      {"card that does not exist",
       at("act", 3, [](const Record& d) { return std::vector<Record>{with_card(d, 99999)}; }),
       {}},
      {"other own card every act",
       from("act", 2, [=](const Record& d) { return with_card(d, rival * 100000 + 39); }),
       {}},
      {"card id at int64 max",
       at("act", 3, [=](const Record& d) { return one(with_card(d, big)); }),
       {}},
      {"card id negative",
       at("act", 3, [=](const Record& d) { return one(with_card(d, small)); }),
       {}},
      {"card id huge real",
       at("act", 3, [=](const Record& d) { return one(with_card(d, 1e300)); }),
       {}},
      {"card id not a number",
       at("act", 3, [=](const Record& d) { return one(with_card(d, nan)); }),
       {}},
      {"phase at int max",
       at("act", 2,
          [](const Record&) {
            // This value still fits a 32-bit int, so it tests the range of phases; the next case
            // uses one that would not survive narrowing to int.
            return std::vector<Record>{
                Record{{"m", "act"}, {"a", "go_to_phase"}, {"p", Record::array({2147483647})}}};
          }),
       {}},
      {"phase past int",
       at("act", 2,
          [=](const Record&) {
            return std::vector<Record>{
                Record{{"m", "act"}, {"a", "go_to_phase"}, {"p", Record::array({big})}}};
          }),
       {}},
      {"phase negative",
       at("act", 2,
          [=](const Record&) {
            return std::vector<Record>{
                Record{{"m", "act"}, {"a", "go_to_phase"}, {"p", Record::array({small})}}};
          }),
       {}},
      {"digest turn and value at extremes",
       at("hash", 2,
          [=](const Record&) {
            return std::vector<Record>{Record{{"m", "hash"}, {"turn", big}, {"h", small}}};
          }),
       {}},
      {"decision of 100000 ids",
       at("choose", 2,
          [=](const Record&) {
            return std::vector<Record>{Record{{"m", "choose"}, {"ids", many_ids}}};
          }),
       {}},
      {"act of 20000 arguments",
       at("act", 3,
          [=](const Record& d) {
            // Keeps the action name and swaps the arguments alone, so the act is still recognised
            // and its argument list is what has to be rejected.
            Record out = d;
            out["p"] = many_args;
            return std::vector<Record>{out};
          }),
       {}},
      {"every digest wrong",
       from("hash", 1,
            [](const Record& d) {
              Record out = d;
              out["h"] = get_int(d, "h", 0, 0, INT64_MAX) + 1;
              return out;
            }),
       {}},
      {"wrong digest then the right one",
       at("hash", 2,
          [](const Record& d) {
            Record wrong = d;
            // Flipping the lowest bit always gives another value, 6 becoming 7 and 7 becoming 6.
            // The wrong digest goes first, and the correct one behind it must not repair it.
            wrong["h"] = get_int(d, "h", 0, 0, INT64_MAX) ^ 1;
            return std::vector<Record>{wrong, d};
          }),
       {}},
      {"wrong digest of a later turn",
       at("hash", 1,
          [](const Record& d) {
            // The true digest is delivered first, followed by one for a turn that is still ahead:
            // after the digest of turn 1 comes one for turn 4.
            Record early{{"m", "hash"}, {"turn", get_int(d, "turn", 0, 0, 1000) + 3}, {"h", 12345}};
            return std::vector<Record>{d, early};
          }),
       {}},
      {"payloads after the end",
       nullptr,
       {Record{{"m", "act"}, {"a", "next_phase"}, {"p", Record::array()}},
        Record{{"m", "choose"}, {"ids", Record::array()}}, Record{{"m", "end"}},
        Record{{"m", "hash"}, {"turn", 1}, {"h", 1}}, Record{{"m", "surrender"}}, Record(7)}},
      {"act sent as a decision",
       at("act", 3, [](const Record& d) { return std::vector<Record>{with_kind(d, "choose")}; }),
       {}},
      {"decision sent as an act",
       at("choose", 2, [](const Record& d) { return std::vector<Record>{with_kind(d, "act")}; }),
       {}},
      {"end of unknown kind",
       at("end", 2, [](const Record& d) { return std::vector<Record>{with_kind(d, "fin")}; }),
       {}},
      {"kind as a number",
       at("act", 3, [](const Record& d) { return std::vector<Record>{with_kind(d, 3)}; }),
       {}},
      {"payload not a record",
       at("act", 3,
          [](const Record&) {
            return std::vector<Record>{Record::array({1, 2})};
          }),
       {}},
      {"payload without a kind",
       at("choose", 1,
          [](const Record& d) {
            Record out = d;
            // The rest of the decision stays intact, so the absent kind is the one thing wrong
            // with it.
            out.erase("m");
            return std::vector<Record>{out};
          }),
       {}},
  };
}

}  // namespace

TEST(RefereeHostile, NoMutationOfTheRivalStreamBlamesTheHonestSeat) {
  DeckData starter = packaged_deck("data/starter_deck.json");
  DeckData fx_a = packaged_deck("bench/duel_effects/effects_a.json");
  // `caught` guards against a test that passes because the changes never take effect; expect_fair
  // alone would be content with an untouched duel.
  int caught = 0, runs = 0;
  for (int honest = 0; honest < 2; ++honest) {
    const int rival = 1 - honest;
    for (int64_t seed : {21, 22}) {
      // The table is rebuilt for each seat and seed, which restarts the counters at zero. The loop
      // keeps the temporary vector alive until it ends.
      for (Mutation& m : mutations(rival)) {
        std::string what = std::string(m.what) + " (honest seat " + std::to_string(honest) +
                           ", seed " + std::to_string(seed) + ")";
        Rig r(seed, honest, seed % 2 ? starter : fx_a, starter);
        Rewrite rw = m.rewrite;
        r.relay.rewrite = [rw, rival](int from, const Record& d) {
          // Payloads of the honest seat always pass unchanged, so blame on that seat could not
          // come from the relay.
          return from == rival && rw ? rw(from, d) : std::vector<Record>{d};
        };
        r.play();
        // Queued after play() has drained the relay, hence these arrive when the games have
        // stopped. The second pump delivers them.
        for (const Record& d : m.after_end) r.relay.queue.emplace_back(rival, d);
        r.relay.pump();
        expect_fair(r, what);
        ++runs;
        // Adds at most 1 per duel, even when the referee and the honest game both noticed.
        caught += r.ref.violator() == rival || r.ref.lost_thread() || r.side(honest).failed();
      }
    }
  }
  // Most mutations change the duel: the referee or the honest game notices them.
  EXPECT_GT(caught, runs / 2);
}

TEST(RefereeSurrender, AQuarterHalfOrThreeQuartersInEitherSeatSettlesForTheOther) {
  DeckData starter = packaged_deck("data/starter_deck.json");
  DeckData fx_b = packaged_deck("bench/duel_effects/effects_b.json");
  int inside_action = 0;
  for (int64_t seed : {31, 32, 33, 34}) {
    // An undisturbed run measures how many payloads the duel has. The runs below use the same seed
    // and decks, so they follow the same course up to the surrender.
    Rig clean(seed, 0, fx_b, starter);
    clean.play();
    const size_t length = clean.relay.log.size();
    // Above 8 the three moments are distinct and none falls at the very start: a length of 9 gives
    // 2, 4 and 6.
    ASSERT_GT(length, 8u);
    for (size_t quarter = 1; quarter <= 3; ++quarter) {
      for (int seat = 0; seat < 2; ++seat) {
        std::string what = "seed " + std::to_string(seed) + ", " + std::to_string(quarter) +
                           "/4, seat " + std::to_string(seat);
        Rig r(seed, 1 - seat, fx_b, starter);
        // Lives outside the callback because dropping the task there could destroy a surrender
        // still in progress. Being declared after the Rig, it is destroyed before the game it runs
        // on.
        Task<void> give_up;
        bool done = false;
        r.relay.after_each = [&](size_t relayed) {
          if (done || relayed < length * quarter / 4) return;
          // Set before surrendering, so that a callback set off by the surrender itself returns at
          // once instead of surrendering again.
          done = true;
          inside_action += r.side(seat).st._net_depth > 0;
          give_up = r.side(seat).link.surrender();
        };
        r.play();
        ASSERT_TRUE(done) << what;
        EXPECT_TRUE(r.ref.finished()) << what;
        EXPECT_EQ(r.ref.verdict(), 1 - seat) << what;
        // Giving up yields a verdict without an offence, so the violator stays -1 and no blame is
        // reported.
        EXPECT_EQ(r.ref.violator(), -1) << what << ": " << r.ref.reason_for(r.ref.violator());
        EXPECT_TRUE(r.blames.empty()) << what;
        for (int s = 0; s < 2; ++s) {
          EXPECT_TRUE(r.side(s).done()) << what << ", side " << s;
          EXPECT_FALSE(r.side(s).failed()) << what << ": " << r.side(s).outcome();
          EXPECT_EQ(r.seat_winner(s), 1 - seat) << what << ", side " << s;
        }
      }
    }
  }
  // Some surrenders came while the surrendering game's own action waited for the rival.
  EXPECT_GT(inside_action, 0);
}

TEST(RefereeScripted, SeededDuelsOfTheScriptedCardsSettleWithNoRefusedMove) {
  std::vector<DeckData> decks = scripted_decks(4);
  int decided = 0;
  for (int i = 0; i < 24; ++i) {
    std::string what = "duel " + std::to_string(i);
    // Neighbouring decks meet, with the last wrapping round to the first: duel 3 plays deck 3
    // against deck 0. The 24 duels give each of the four pairings six times.
    Rig r(300 + i, 0, decks[static_cast<size_t>(i) % 4], decks[static_cast<size_t>(i + 1) % 4]);
    r.play();
    for (int s = 0; s < 2; ++s) {
      EXPECT_TRUE(r.side(s).done()) << what;
      EXPECT_FALSE(r.side(s).failed()) << what << ": " << r.side(s).outcome();
      EXPECT_EQ(r.side(s).link.withheld, 0)
          << what << ": the computer player asked a move its check refuses";
      EXPECT_EQ(r.side(s).link.bad_moves, 0) << what;
      EXPECT_EQ(r.ref.bad_moves(s), 0) << what;
    }
    EXPECT_TRUE(r.blames.empty()) << what;
    EXPECT_EQ(r.ref.violator(), -1) << what << ": " << r.ref.reason_for(r.ref.violator());
    EXPECT_FALSE(r.ref.lost_thread()) << what;
    // A duel without a winner is allowed and skipped here; the check after the loop demands at
    // least 13 decided ones out of 24.
    if (r.ref.verdict() >= 0) {
      EXPECT_EQ(r.ref.verdict(), r.seat_winner(0)) << what;
      ++decided;
    }
  }
  EXPECT_GT(decided, 12);
}

TEST(RefereeEndless, TheStepBudgetEndsTheReplayVoid) {
  DeckData starter = packaged_deck("data/starter_deck.json");
  Rig r(41, 0, starter, starter, 300);
  r.play();
  EXPECT_TRUE(r.ref.void_duel());
  EXPECT_TRUE(r.ref.stopped());
  // The step that exceeds the budget is counted before the replay stops, so a budget of 300 ends
  // at 301.
  EXPECT_EQ(r.ref.steps(), 301);
  EXPECT_EQ(r.ref.violator(), -1);
  EXPECT_EQ(r.ref.verdict(), -1);
  EXPECT_FALSE(r.ref.lost_thread());
  EXPECT_TRUE(r.blames.empty());
  // The games play on to their end; the stopped replay ignores them.
  EXPECT_TRUE(r.side(0).done());
  EXPECT_FALSE(r.side(0).failed());
}

TEST(RefereeEndless, ThePerTurnAnswerCapEndsEverySideVoidAtTheSameTurn) {
  DeckData starter = packaged_deck("data/starter_deck.json");
  DeckData fx_a = packaged_deck("bench/duel_effects/effects_a.json");
  const int cap = 2;
  Rig r(42, 0, fx_a, starter, ServerReferee::MAX_STEPS, cap);
  // The links need the referee's cap, and need it before play(). With different caps the replay
  // and the games would not give up at the same turn.
  for (int s = 0; s < 2; ++s) r.side(s).link.answer_cap = cap;
  std::array<int, 2> looped_at{-1, -1};
  for (int s = 0; s < 2; ++s)
    QObject::connect(&r.side(s).link, &OnlineLink::loop,
                     [&looped_at, s](int t) { looped_at[static_cast<size_t>(s)] = t; });
  r.play();
  EXPECT_TRUE(r.ref.void_duel());
  EXPECT_EQ(r.ref.violator(), -1);
  EXPECT_EQ(r.ref.verdict(), -1);
  EXPECT_TRUE(r.blames.empty());
  for (int s = 0; s < 2; ++s) {
    EXPECT_TRUE(r.side(s).done()) << s;
    EXPECT_EQ(r.side(s).outcome(), "duelo sin fin") << s;
    // looped_at starts at -1, so this also fails if a side never raised the loop signal.
    EXPECT_EQ(looped_at[static_cast<size_t>(s)], r.ref.turn()) << s;
  }
  // The Rig records the loop signal as a failure too, so this also checks that seat 0 sent nothing
  // after it.
  expect_fair(r, "answer cap");
}
