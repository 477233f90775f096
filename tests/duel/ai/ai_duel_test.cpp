// Headless duels with computer players: the command-line form of a player, decks from the
// opponents file, and whole duels between rule-based and search players that repeat, with
// every card in one place at every event.
#include <gtest/gtest.h>

#include "duel/ai/ai_duel.h"
#include "duel/ai/duel_ai.h"
#include "duel/ai/duel_ai_search.h"
#include "duel/rules/action_check.h"
#include "duel/rules/duel_sim.h"
#include "duel/rules/duel_state.h"
#include "duel/rules/simple_player.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "tests/duel/ai/ai_test_env.h"
#include "duel/rules/one_place_check.h"

namespace {

// The duel AiDuel::run plays, with the one-place check auditing every event.
DuelSimResult audited_duel(const std::array<std::optional<AiPlayerSpec>, 2>& players, int64_t seed, int turns,
                           OnePlaceCheck& check) {
  // The array lives outside the lambda because the set-up callback returns before the duel is
  // played, and the installed players must last until run_with returns. A seat without a spec
  // keeps a null entry here and gets the plain SimplePlayer turn function instead.
  std::array<std::unique_ptr<DuelAI>, 2> ai;
  return DuelSim::run_with(mixed_deck(), mixed_deck(), seed, turns, nullptr, [&](DuelState& d) {
    for (size_t p = 0; p < 2; ++p) {
      if (players[p]) {
        ai[p] = players[p]->make(static_cast<int>(p));
        ai[p]->install(d);
      } else {
        d.turn_ctrl[p] = &SimplePlayer::play_turn;
      }
    }
    // The check belongs to the caller, so its findings can still be read once the duel is over.
    check.install(d);
  });
}

// Two forms are accepted: a level from 0 to 3 with an optional style, and "rule" with an optional
// skill and then an optional style. "rule:1:defensivo" gives skill 1.0 and that style, while
// "rule:1.5" is refused for its skill and "2:agresivo:x" for the extra part. Parts left out take
// skill 0.7 and style "equilibrado".
TEST(AiPlayerSpec, Parse) {
  struct Case {
    const char* text;
    bool ok;
    bool rule;
    int level;
    double skill;
    const char* style;
  } cases[] = {
      {"3", true, false, 3, 0.7, "equilibrado"},
      {"0", true, false, 0, 0.7, "equilibrado"},
      {"2:agresivo", true, false, 2, 0.7, "agresivo"},
      {"rule", true, true, 3, 0.7, "equilibrado"},
      {"rule:0.25", true, true, 3, 0.25, "equilibrado"},
      {"rule:1:defensivo", true, true, 3, 1.0, "defensivo"},
      {"4", false, false, 0, 0, ""},
      {"-1", false, false, 0, 0, ""},
      {"rule:1.5", false, false, 0, 0, ""},
      {"rule:x", false, false, 0, 0, ""},
      {"2:furioso", false, false, 0, 0, ""},
      {"2:agresivo:x", false, false, 0, 0, ""},
      {"", false, false, 0, 0, ""},
  };
  for (const Case& c : cases) {
    // A fresh spec for each row keeps values parsed from an earlier row from passing as defaults.
    AiPlayerSpec s;
    std::string err = AiPlayerSpec::parse(c.text, s);
    EXPECT_EQ(err.empty(), c.ok) << c.text << ": " << err;
    // For a refused text only the error counts; the fields of the spec are not compared.
    if (!c.ok) continue;
    EXPECT_EQ(s.rule, c.rule) << c.text;
    // The level of a rule spec is not compared, so the 3 in those rows is just filler.
    if (!c.rule) {
      EXPECT_EQ(s.level, c.level) << c.text;
    }
    EXPECT_DOUBLE_EQ(s.skill, c.skill) << c.text;
    EXPECT_EQ(s.style, c.style) << c.text;
  }
}

// Both kinds of player come back as a DuelAI, so the cast to DuelAISearch is what tells them
// apart: it must succeed for "1:estratega" and give null for a rule spec.
TEST(AiPlayerSpec, Make) {
  AiPlayerSpec level;
  AiPlayerSpec::parse("1:estratega", level);
  std::unique_ptr<DuelAI> a = level.make(0);
  auto* s = dynamic_cast<DuelAISearch*>(a.get());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->samples, 8);
  EXPECT_EQ(s->player, 0);
  EXPECT_DOUBLE_EQ(s->w.hand, 420);
  AiPlayerSpec rule;
  AiPlayerSpec::parse("rule:0.9:agresivo", rule);
  std::unique_ptr<DuelAI> r = rule.make(1);
  EXPECT_EQ(dynamic_cast<DuelAISearch*>(r.get()), nullptr);
  EXPECT_DOUBLE_EQ(r->skill, 0.9);
  EXPECT_DOUBLE_EQ(r->aggro, 0.8);
  // The skill is written with two decimals, so 0.9 comes back as "0.90"; a level spec prints no
  // skill at all.
  EXPECT_EQ(rule.describe(), "rule:0.90:agresivo");
  EXPECT_EQ(level.describe(), "1:estratega");
}

// The deck can be named by id or by its zero-based position in the list: "rival_b" has 3 + 2 = 5
// cards, and "0" is rival_a with its single card. An unknown id and a position past the end both
// give an error.
TEST(AiDuel, DeckFromTheOpponentsFile) {
  Record deck{{"id", "rival_b"}, {"name", "Rival B"}, {"main", Record{{ac::KNIGHT, 3}, {ac::GUARD, 2}}}};
  Record file{{"opponents", Record::array({Record{{"id", "rival_a"}, {"main", Record{{ac::SPRITE, 1}}}}, deck})}};
  ASSERT_EQ(AtomicFile::write(Files::join(AiTestEnv::root, "data/opponents.json"), dump_record(file)), "");
  DeckData out;
  EXPECT_EQ(AiDuel::load_deck("opponents:rival_b", out), "");
  EXPECT_EQ(out.main.size(), 5u);
  EXPECT_EQ(AiDuel::load_deck("opponents:0", out), "");
  // The same DeckData held five cards a moment ago, so one card here shows that loading replaces
  // the main deck instead of adding to it.
  EXPECT_EQ(out.main, std::vector<std::string>{ac::SPRITE});
  EXPECT_NE(AiDuel::load_deck("opponents:nobody", out), "");
  EXPECT_NE(AiDuel::load_deck("opponents:7", out), "");
  // Removing the file sets up the last case and leaves the shared root without it for later tests.
  // The id that loaded before must now fail, so an earlier result may not be served again.
  Files::remove(Files::join(AiTestEnv::root, "data/opponents.json"));
  EXPECT_NE(AiDuel::load_deck("opponents:rival_b", out), "") << "no file";
}

// Each pairing is played twice from seed 31 and must agree on winner, turns, events and the final
// LP of side 0. A third run adds the audit, so a card found in two places or none is reported for
// that same duel.
TEST(AiDuel, WholeDuelsFinishAndRepeat) {
  AiPlayerSpec rule, search;
  AiPlayerSpec::parse("rule:0.7", rule);
  AiPlayerSpec::parse("1", search);
  struct Case {
    std::optional<AiPlayerSpec> a, b;
  } cases[] = {{rule, rule}, {search, rule}, {std::nullopt, rule}};
  for (const Case& c : cases) {
    std::array<std::optional<AiPlayerSpec>, 2> players{c.a, c.b};
    std::string err;
    DuelSimResult r1 = AiDuel::run(mixed_deck(), mixed_deck(), 31, players, 200, &err);
    DuelSimResult r2 = AiDuel::run(mixed_deck(), mixed_deck(), 31, players, 200, &err);
    EXPECT_EQ(err, "");
    EXPECT_TRUE(r1.finished);
    EXPECT_GE(r1.winner, 0) << "decided within 200 turns";
    EXPECT_EQ(r1.winner, r2.winner);
    EXPECT_EQ(r1.turns, r2.turns);
    EXPECT_EQ(r1.events, r2.events);
    EXPECT_EQ(r1.lp0, r2.lp0);
    OnePlaceCheck check;
    DuelSimResult r3 = audited_duel(players, 31, 200, check);
    EXPECT_EQ(check.first(), "");
    // Equal events also tie audited_duel to AiDuel::run: if their set-up drifted apart, the audit
    // would be watching a different duel.
    EXPECT_EQ(r3.events, r1.events) << "the check changes nothing";
  }
}

}  // namespace

TEST(AiDuel, EveryLevelAsksOnlyMovesTheirChecksAllow) {
  // Each action side 0 starts is reported to the lockstep hook before it runs; online, a
  // move whose check refuses counts against its sender. Each level plays side 0 against the
  // rule-based player.
  AiPlayerSpec rule;
  // Parsing is asserted, because a refused text would leave a default spec and the test would go
  // on with the wrong player.
  ASSERT_EQ(AiPlayerSpec::parse("rule", rule), "");
  for (const char* text : {"rule", "0", "1", "3"}) {
    AiPlayerSpec player;
    ASSERT_EQ(AiPlayerSpec::parse(text, player), "");
    for (int64_t seed : {40, 41}) {
      std::array<std::unique_ptr<DuelAI>, 2> ai;
      std::vector<std::string> refused;
      // The counters and the players are declared outside run_with, since the hook holds
      // references to them for the whole duel.
      int asked = 0;
      std::string err;
      DuelSim::run_with(mixed_deck(), mixed_deck(), seed, 60, &err, [&](DuelState& d) {
        for (int p = 0; p < 2; ++p) {
          ai[static_cast<size_t>(p)] = (p == 0 ? player : rule).make(p);
          ai[static_cast<size_t>(p)]->install(d);
        }
        d.net_hook = [&d, &refused, &asked](const std::string& name, const std::vector<NetArg>& args) {
          ++asked;
          // A surrender counts as asked but is not passed to the action check.
          if (name == "surrender") return;
          std::string why = ActionCheck::of(d, name, args);
          if (!why.empty()) refused.push_back(name + ": " + why);
        };
      });
      EXPECT_EQ(err, "");
      // Without a minimum count, a hook that was never called would leave the refused list empty
      // and the test would pass without checking a move.
      EXPECT_GT(asked, 10) << text << " seed " << seed;
      // The message is built only when the expectation fails, so front() is not reached on an
      // empty list.
      EXPECT_TRUE(refused.empty()) << text << " seed " << seed << ": " << refused.front();
    }
  }
}
