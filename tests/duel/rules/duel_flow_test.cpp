// Set-up, the turn flow, the hand limit, boss phases and determinism.
#include <gtest/gtest.h>

#include "duel/rules/simple_player.h"
#include "duel/rules/one_place_check.h"
#include "tests/duel/rules/duel_test_env.h"

namespace {

// Stores the turn number and the turn player's hand size at the moment run hands over the turn, so
// a count includes that turn's draw. The bare co_return makes it a coroutine that ends without
// waiting or acting. It keeps just the pointer, so the vector must outlive the run.
Task<void> note_hand(std::vector<std::pair<int, int>>* out, DuelState& d) {
  out->push_back({d.turn, static_cast<int>(d.sides[static_cast<size_t>(d.turn_player)].hand.size())});
  co_return;
}

// An empty string from setup means success. Each 40-card deck splits into 5 cards in hand and 35
// in the deck.
TEST(DuelSetup, OpeningHandsAndFirstTurns) {
  DuelState d;
  ASSERT_EQ(d.setup(vanilla_deck(), vanilla_deck(), 42, 0), "");
  for (int p = 0; p < 2; ++p) {
    EXPECT_EQ(d.sides[static_cast<size_t>(p)].hand.size(), 5u);
    EXPECT_EQ(d.sides[static_cast<size_t>(p)].deck.size(), 35u);
  }
  // Side 0's cards take the first uids; offline every net id is the uid.
  EXPECT_EQ(d.card(1).owner, 0);
  // Uids start at 1, so side 0 holds 1 to 40 and side 1 begins at 41.
  EXPECT_EQ(d.card(41).owner, 1);
  for (CardRef c : d.all_cards()) EXPECT_EQ(d.card(c).net_id, d.card(c).uid);
  EXPECT_TRUE(d.by_net_id.empty());

  Recorder rec;
  rec.attach(d);
  std::vector<std::pair<int, int>> hands;
  // Both sides share one controller. It does not move the phase itself, so run has to carry each
  // turn to its end.
  d.turn_ctrl[0] = d.turn_ctrl[1] = [&hands](DuelState& s) { return note_hand(&hands, s); };
  EXPECT_EQ(now(d.run(2)), -1);  // the turn limit stops without a winner
  ASSERT_EQ(hands.size(), 2u);
  EXPECT_EQ(hands[0], std::make_pair(1, 5));  // the first player does not draw on turn 1
  EXPECT_EQ(hands[1], std::make_pair(2, 6));  // the second player draws on turn 2
  // The two turns differ by one event: the draw on turn 2, between its first and second phase
  // events.
  std::vector<std::string> want = {"turn", "phase", "phase", "phase", "phase",           // turn 1
                                   "turn", "phase", "draw", "phase", "phase", "phase"};  // turn 2
  EXPECT_EQ(rec.kinds_no_log(), want);
  // Index 3 is the fourth and last phase event of turn 1, which closes although the controller did
  // nothing.
  EXPECT_EQ(rec.of("phase")[3].phase, Phase::END);
}

// With no first player passed, the seed decides that as well as the card order. Decks and hands
// are compared as ordered lists of refs, so an equal set of cards in another order would fail.
TEST(DuelSetup, FirstPlayerAndSeedRepeat) {
  DuelState a, b;
  a.setup(vanilla_deck(), vanilla_deck(), 99);
  b.setup(vanilla_deck(), vanilla_deck(), 99);
  EXPECT_EQ(a.first_player, b.first_player);
  EXPECT_EQ(a.sides[0].deck, b.sides[0].deck);
  EXPECT_EQ(a.sides[1].hand, b.sides[1].hand);
  DuelState c;
  c.setup(vanilla_deck(), vanilla_deck(), 100);
  EXPECT_NE(a.sides[0].deck, c.sides[0].deck);
}

// setup returns its problem as text that names the unknown id, here one entry in the middle of an
// otherwise valid list.
TEST(DuelSetup, UnknownCardIsReported) {
  DeckData bad = vanilla_deck();
  bad.main[3] = "99999999";
  DuelState d;
  EXPECT_EQ(d.setup(bad, vanilla_deck(), 1, 0), "Carta desconocida: 99999999");
}

// No controller and no chooser are attached, so the duel must finish on default behaviour alone.
// Side 0 takes its 35 deck cards on turns 3 to 71 and side 1 takes its own on turns 2 to 70, so
// side 1 is the first to face an empty deck.
TEST(DuelFlow, UnattendedVanillaDuelEndsByDeckOut) {
  DuelState d;
  d.setup(vanilla_deck(), vanilla_deck(), 5, 0);
  Recorder rec;
  rec.attach(d);
  EXPECT_EQ(now(d.run()), 0);
  // Side 1 draws on turns 2..70 and finds its deck empty on turn 72.
  EXPECT_EQ(d.turn, 72);
  EXPECT_EQ(d.win_reason, "Rival no puede robar");
  EXPECT_EQ(d.log_lines.back(), "Fin del duelo: Rival no puede robar.");
  EXPECT_EQ(rec.events.back().kind, "end");
  EXPECT_EQ(rec.events.back().winner, 0);
  // The hand limit kept both hands at 6, and the rival's discards stay hidden.
  EXPECT_LE(d.sides[0].hand.size(), 6u);
  // Discards of side 1 are logged without a name and those of side 0 with one. Both counters must
  // be above zero, which proves that each side really went over the limit.
  int hidden = 0, named = 0;
  for (const std::string& l : d.log_lines) {
    if (l == "Rival descarta una carta.") ++hidden;
    // rfind with position 0 can match only at the start of the line, so this is a prefix test.
    if (l.rfind("Tú descarta Test ", 0) == 0) ++named;
  }
  EXPECT_GT(hidden, 0);
  EXPECT_GT(named, 0);
}

// Nine cards against a limit of 6 mean three separate questions with 9, 8 and 7 options, since
// each discard is carried out before the next question is asked.
TEST(DuelFlow, HandLimitAsksOncePerCardOver) {
  DuelState d;
  Board b(d);
  b.decks(10);
  b.at(3, 0, Phase::MAIN2);
  std::vector<CardRef> hand;
  // Even positions hold the warrior, so hand[4], the first card discarded, gives the warrior's
  // name in the log.
  for (int i = 0; i < 9; ++i) hand.push_back(b.hand(0, i % 2 ? tc::WALL : tc::WARRIOR));
  ScriptedChooser ch;
  // The second and third answers cannot be used. The oldest card left is then hand[0], and after
  // its discard hand[1].
  ch.answers = {{hand[4]}, {9999}, {}};  // a card, a foreign answer, an empty one
  ch.attach(d, 0);
  now(d.end_turn());
  ASSERT_EQ(ch.asked.size(), 3u);
  EXPECT_EQ(ch.asked[0].purpose, "hand_limit");
  EXPECT_EQ(ch.asked[0].prompt, "Descarta hasta tener 6 cartas en la mano");
  EXPECT_EQ(ch.asked[0].options.size(), 9u);
  EXPECT_EQ(ch.asked[2].options.size(), 7u);
  EXPECT_EQ(d.sides[0].hand.size(), 6u);
  // Unusable answers fall back to the oldest card of the hand.
  std::vector<CardRef> want = {hand[4], hand[0], hand[1]};
  EXPECT_EQ(d.sides[0].grave, want);
  EXPECT_EQ(d.card(hand[0]).grave_reason, "discard");
  EXPECT_EQ(d.log_lines[0], "Tú descarta Test Warrior.");
}

// Seven cards are one over the limit, and the single log line must not name the card. Both decks
// are empty, which does no harm because end_turn closes the current turn without starting the next
// one.
TEST(DuelFlow, RivalHandLimitDiscardIsHidden) {
  DuelState d;
  Board b(d);
  b.at(4, 1, Phase::MAIN1);
  for (int i = 0; i < 7; ++i) b.hand(1, tc::WARRIOR);
  now(d.end_turn());
  ASSERT_EQ(d.log_lines.size(), 1u);
  EXPECT_EQ(d.log_lines[0], "Rival descarta una carta.");
}

// Both cases start side 0's turn with an empty deck. With skip_draws at 0 the missing card loses
// the duel; with 1 no draw is tried and the turn goes on to MAIN1.
TEST(DuelFlow, EmptyDeckLosesUnlessTheDrawIsSkipped) {
  struct Case {
    int skip_draws;
    int winner;
  } cases[] = {{0, 1}, {1, -1}};
  for (const Case& c : cases) {
    DuelState d;
    Board b(d);
    b.deck(1, tc::WARRIOR);
    // begin_turn adds one to the turn and passes it to the other side, so this state leads to turn
    // 2 of side 0, where a draw is due.
    d.turn = 1;
    d.turn_player = 1;
    d.sides[0].skip_draws = c.skip_draws;
    now(d.begin_turn());
    EXPECT_EQ(d.winner, c.winner) << c.skip_draws;
    if (c.winner == 1) {
      EXPECT_EQ(d.win_reason, "Tú no puede robar");
    } else {
      EXPECT_EQ(d.phase, Phase::MAIN1);
    }
  }
}

// Turn 2 is used up without a call to side 1's controller, so the next call comes with number 3
// and not 2.
TEST(DuelFlow, SkippedTurnStillCounts) {
  DuelState d;
  Board b(d);
  b.decks(10);
  d.first_player = 0;
  d.sides[1].skip_turns = 1;
  std::vector<std::pair<int, int>> seen;
  // Returns a default-constructed Task and not a coroutine, so run must also accept a controller
  // that gives it nothing to wait for.
  d.turn_ctrl[0] = d.turn_ctrl[1] = [&seen](DuelState& s) {
    seen.push_back({s.turn, s.turn_player});
    return Task<void>{};
  };
  now(d.run(3));
  std::vector<std::pair<int, int>> want = {{1, 0}, {3, 0}};
  EXPECT_EQ(seen, want);
  EXPECT_EQ(d.log_lines[0], "Rival pierde este turno.");
}

// An empty string covers both a completed move and a request for a phase already passed; a text
// means refusal.
TEST(DuelFlow, PhaseRequests) {
  DuelState d;
  Board b(d);
  b.decks(10);
  b.at(2, 0, Phase::MAIN2);
  EXPECT_EQ(now(d.go_to_phase(Phase::BATTLE)), "");  // a target behind changes nothing
  EXPECT_EQ(d.phase, Phase::MAIN2);
  b.at(2, 0, Phase::MAIN1);
  EXPECT_EQ(now(d.go_to_phase(Phase::END)), "");
  EXPECT_EQ(d.phase, Phase::END);
  EXPECT_EQ(now(d.next_phase()), "No se puede avanzar ahora");
  // At END nothing lies ahead, so this request gets the refusal and not the silent success of a
  // target behind.
  EXPECT_EQ(now(d.go_to_phase(6)), "No se puede avanzar ahora");
  b.at(2, 0, Phase::STANDBY);
  EXPECT_EQ(d.can_next_phase(), "No se puede avanzar ahora");
  // The phase is still STANDBY, which by itself gives the other refusal, so the check for a
  // decided duel has to come first. The value 2 is neither side; what counts is that winner is no
  // longer -1.
  d.winner = 2;
  EXPECT_EQ(d.can_next_phase(), "El duelo terminó");
}

// The second call finds the duel already in END and must not enter it again, or end-of-turn work
// such as discards and returning monsters could run twice.
TEST(DuelFlow, EndTurnTwiceRunsTheEndPhaseOnce) {
  DuelState d;
  Board b(d);
  b.at(3, 0, Phase::MAIN1);
  Recorder rec;
  rec.attach(d);
  now(d.end_turn());
  now(d.end_turn());
  EXPECT_EQ(rec.of("phase").size(), 1u);
}

// The second surrender would make side 0 the winner if it counted. winner staying at 1 shows that
// the first result stands.
TEST(DuelFlow, SurrenderEndsOnceAndReports) {
  DuelState d;
  std::vector<std::string> sent;
  d.net_hook = [&sent](const std::string& a, const std::vector<NetArg>&) { sent.push_back(a); };
  now(d.surrender(0));
  now(d.surrender(1));
  EXPECT_EQ(d.winner, 1);
  EXPECT_TRUE(d.surrendered);
  EXPECT_EQ(d.win_reason, "Tú se rinde");
  EXPECT_EQ(sent, std::vector<std::string>{"surrender"});
}

TEST(DuelBoss, OneLossCanPassSeveralPhases) {
  DuelState d;
  d.boss.set = true;
  d.boss.lp = 8000;
  d.boss.phases = {{0.5, 100, 0, 0, 0, "Furia", "a"}, {0.25, 200, 1, 0, 300, "Ira", "b"}, {0.1, 0, 0, 0, 0, "", ""}};
  Recorder rec;
  rec.attach(d);
  now(d._change_lp(1, -6500));
  auto phases = rec.of("boss_phase");
  ASSERT_EQ(phases.size(), 2u);
  // Phases are numbered from 1 in the events, while boss_phase counts those entered so far.
  EXPECT_EQ(phases[0].phase, 1);
  EXPECT_EQ(phases[0].name, "Furia");
  EXPECT_EQ(phases[1].phase, 2);
  EXPECT_EQ(phases[1].total, 3);
  // Phase bonuses add up and do not replace each other: 100 from the first and 200 from the
  // second.
  EXPECT_EQ(d._boss_atk, 300);
  EXPECT_EQ(d._boss_draw, 1);
  EXPECT_EQ(d._boss_burn, 300);
  EXPECT_EQ(d.boss_phase, 2);
}

// Checks how the extra draws and the regeneration join the normal draw when a turn begins. The
// boss's and the player's modifiers live in separate fields and differ on turn 1.
TEST(DuelBoss, ModifiersAtTheStartOfATurn) {
  struct Case {
    int side;
    int lp;
    int extra_draw;
    int regen;
    int turn;
    size_t hand_after;
    int lp_after;
  } cases[] = {
      {1, 7000, 1, 600, 1, 1, 7600},  // the rival draws extra even on turn 1
      {1, 7900, 0, 600, 1, 0, 8000},  // regeneration stops at the boss's LP
      {0, 7000, 2, 1500, 1, 0, 8000}, // the player: no extra draw on turn 1, capped at 8000
      {0, 7000, 2, 100, 2, 3, 7100},  // turn 2: the normal draw and two extra
  };
  for (const Case& c : cases) {
    DuelState d;
    Board b(d);
    b.decks(20);
    d.boss.set = true;
    // In the last case side 0 is both first player and to move on turn 2, and it still draws, so
    // being first costs the draw on turn 1 alone.
    d.first_player = c.side;
    // State just before the turn under test, since begin_turn raises the number and changes the
    // side.
    d.turn = c.turn - 1;
    d.turn_player = DuelState::opp(c.side);
    d.sides[static_cast<size_t>(c.side)].lp = c.lp;
    if (c.side == 1) {
      d._boss_draw = c.extra_draw;
      d._boss_regen = c.regen;
    } else {
      d._ply_draw = c.extra_draw;
      d._ply_regen = c.regen;
    }
    now(d.begin_turn());
    EXPECT_EQ(d.sides[static_cast<size_t>(c.side)].hand.size(), c.hand_after) << c.side << " " << c.turn;
    EXPECT_EQ(d.sides[static_cast<size_t>(c.side)].lp, c.lp_after) << c.side << " " << c.turn;
  }
}

// The burn strikes side 0 when side 1's turn ends: 8000 - 250 = 7750.
TEST(DuelBoss, BurnAtTheRivalsEndPhase) {
  DuelState d;
  Board b(d);
  b.at(2, 1, Phase::MAIN1);
  d._boss_burn = 250;
  now(d.end_turn());
  EXPECT_EQ(d.sides[0].lp, 7750);
  EXPECT_EQ(d.log_lines[0], "Aura del jefe: Tú pierde 250 LP.");
}

// Plays a whole duel between simple players and returns its log. The seed also picks the first
// player, and the check must have found no problem by the end.
std::vector<std::string> simple_duel_log(int64_t seed) {
  DuelState d;
  d.setup(vanilla_deck(), vanilla_deck(), seed);
  SimplePlayer::install(d);
  OnePlaceCheck check;
  check.install(d);
  now(d.run());
  EXPECT_EQ(check.first(), "") << "seed " << seed;
  return d.log_lines;
}

// The length test keeps two nearly empty logs from passing as equal, and the neighbouring seed
// shows that the log really depends on the seed.
TEST(DuelDeterminism, SameSeedSameLog) {
  auto a = simple_duel_log(1234);
  auto b = simple_duel_log(1234);
  EXPECT_EQ(a, b);
  EXPECT_GT(a.size(), 20u);
  EXPECT_NE(a, simple_duel_log(1235));
}

// Copying a state between two runs must give an independent duel. Hooks receive the state as an
// argument, so copied ones can drive the copy; one that kept hold of d would make the two differ.
TEST(DuelDeterminism, ACopyPlaysOnIdentically) {
  DuelState d;
  d.setup(vanilla_deck(), vanilla_deck(), 77, 1);
  SimplePlayer::install(d);
  now(d.run(9));
  DuelState copy = d;
  copy.log_lines.clear();
  d.log_lines.clear();
  now(d.run());
  now(copy.run());
  EXPECT_EQ(d.log_lines, copy.log_lines);
  EXPECT_EQ(d.winner, copy.winner);
  // Equal generator states mean that both duels also used up the same random numbers, which equal
  // logs alone would not prove.
  EXPECT_EQ(d.rng.state(), copy.rng.state());
}

}  // namespace

#include "duel/rules/duel_opponent.h"

namespace {

// Each row applies one opponent record to a fresh duel. Listed phases give no attack bonus yet
// (boss_atk stays 0), while mods act at once and drop the phases. With pmods the player's cap
// follows lp_player, 4000 in that row. Damaged values do not stop the load: text for lp leaves
// 8000, -5 becomes 1, and phases or mods of the wrong type are ignored.
TEST(DuelOpponentRecord, FieldsSetNamesLifePointsAndModifiers) {
  struct Case {
    const char* name;
    const char* record;
    bool online;
    std::string rival;
    int lp0, lp1;
    bool boss;
    size_t phases;
    int boss_atk, ply_regen, ply_cap;
  } cases[] = {
      {"bare", "{}", false, "Rival", 8000, 8000, false, 0, 0, 0, 8000},
      {"short name first", R"({"name":"Long Name","short_name":"Shorty"})", false, "Shorty", 8000, 8000, false, 0, 0, 0, 8000},
      {"online keeps the name", R"({"name":"Peer","short_name":"P"})", true, "Peer", 8000, 8000, false, 0, 0, 0, 8000},
      {"boss phases", R"({"lp":12000,"boss_phases":[{"at":0.5,"atk":300},{"at":0.25}]})", false, "Rival", 8000, 12000, true, 2, 0, 0, 8000},
      {"mods replace phases", R"({"boss_phases":[{"at":0.5}],"mods":{"atk":200,"draw":1}})", false, "Rival", 8000, 8000, true, 0, 200, 0, 8000},
      {"player mods", R"({"lp_player":4000,"pmods":{"regen":500}})", false, "Rival", 4000, 8000, false, 0, 0, 500, 4000},
      {"damaged values", R"({"lp":"x","lp_player":-5,"boss_phases":"no","mods":[1]})", false, "Rival", 1, 8000, false, 0, 0, 0, 8000},
  };
  for (const Case& c : cases) {
    DuelState d;
    DuelOpponent::apply(d, *parse_object(c.record), c.online);
    EXPECT_EQ(d.player_names[1], c.rival) << c.name;
    EXPECT_EQ(d.sides[0].lp, c.lp0) << c.name;
    EXPECT_EQ(d.sides[1].lp, c.lp1) << c.name;
    EXPECT_EQ(d.boss.set, c.boss) << c.name;
    EXPECT_EQ(d.boss.phases.size(), c.phases) << c.name;
    EXPECT_EQ(d._boss_atk, c.boss_atk) << c.name;
    EXPECT_EQ(d._ply_regen, c.ply_regen) << c.name;
    EXPECT_EQ(d._ply_cap, c.ply_cap) << c.name;
    // Where there is a boss, its reference LP must match side 1's starting LP, because the phase
    // thresholds are shares of it.
    if (c.boss) {
      EXPECT_EQ(d.boss.lp, c.lp1) << c.name;
    }
  }
}

}  // namespace

namespace {

// Holding all five pieces does not win by itself; the win comes with a draw of the side that holds
// them. Side 0 goes first and skips its draw on turn 1, so it has to wait until turn 3.
TEST(DuelFlow, FivePiecesWinOnTheNextDrawNotAtSetUp) {
  DuelState d;
  ASSERT_EQ(d.setup(vanilla_deck(), vanilla_deck(), 11, 0), "");
  Board b(d);
  // Replace the opening hand by the five pieces, keeping every zone consistent.
  for (CardRef c : d.sides[0].hand) {
    // A card's zone field and the side's lists describe the same fact twice, so both must change
    // together.
    d.card(c).zone = Zone::DECK;
    d.sides[0].deck.push_back(c);
  }
  // Cleared after the loop, because the loop walks this same vector.
  d.sides[0].hand.clear();
  b.hand(0, tc::ZORVATH);
  for (const std::string& id : tc::PIECES) b.hand(0, id);
  EXPECT_TRUE(d.has_zorvath(0));
  EXPECT_EQ(now(d.run(2)), -1);  // turn 1 draws nothing for the first player
  EXPECT_EQ(d.winner, -1);
  EXPECT_EQ(now(d.run(3)), 0);  // turn 3: side 0's next draw
  EXPECT_EQ(d.win_reason, "Zorvath");
  // The last line is the closing one that gives the reason, so the announcement is the line before
  // it.
  EXPECT_EQ(d.log_lines[d.log_lines.size() - 2], "¡Tú reúne las cinco piezas del Zorvath!");
}

// Five cards in hand but four different pieces, so counting cards instead of distinct ids would
// wrongly report a win.
TEST(DuelFlow, FourPiecesAreNotEnough) {
  DuelState d;
  Board b(d);
  b.hand(0, tc::ZORVATH);
  for (int i = 0; i < 3; ++i) b.hand(0, tc::PIECES[i]);
  b.hand(0, tc::PIECES[0]);  // a duplicate counts once
  EXPECT_FALSE(d.has_zorvath(0));
}

}  // namespace
