// The end of a duel as the modes see it: the host's after_duel hands each marked mode its
// duel, leaves the result in the host's after-duel records and returns the results by mode;
// the markers' precedence for the history and the summary line; cosmetic names through the
// host.
#include "modes/bosses.h"
#include "modes/draft.h"
#include "modes/duel_outcome.h"
#include "modes/expedition.h"
#include "modes/mode_duels.h"
#include "modes/mode_result_texts.h"
#include "modes/story.h"
#include "modes/survival.h"
#include "modes/tournament.h"
#include "tests/modes/modes_test_kit.h"

// Reports finished duels through host.after_duel and compares what comes back with what the host
// kept. A test builds a rival record whose keys mark the modes, start_run gives the marked mode a
// run or a real id to work on, and after_duel takes the rival together with the winner, where 0 is
// the player's win. ModeDuels then reads the same markers to name the mode for the history and for
// the line shown. The runs live in the fixture's host, so a run must be started before its duel is
// reported, and it stays there until it ends or host.clear() drops it.
class AfterDuel : public ModesEnv {
 protected:
  void SetUp() override {
    use("fixture", "pool_18.json", "story_2x2.json");
    set_day(20000);
    host.points = 10000;  // the draft's fee
  }
  /// Starts the mode's run (or names a real boss or story node) so its record has work.
  static void start_run(const std::string& mode, Record& rival) {
    // League and daily have no branch here because they record a duel without a run being opened
    // first.
    if (mode == "survival") Survival::start();
    if (mode == "tournament") Tournament::start(get_str(Tournament::CUPS()[0], "id"));
    if (mode == "draft") {
      EXPECT_EQ(Draft::start(), "");
    }
    if (mode == "expedition") {
      Expedition::start();
      // After start the run stands on the map; a node must be entered so that a duel is pending
      // when the result arrives.
      EXPECT_TRUE(Expedition::enter(0));  // the first floor is all duels
    }
    // Replaces the "x" of the case table with an id the mode knows, which is why rival is taken by
    // reference.
    if (mode == "boss") rival["boss_id"] = get_str(Bosses::LIST()[0], "id");
    if (mode == "story") rival["story_id"] = get_str(Story::nodes()[0], "id");
  }
};

TEST_F(AfterDuel, EachMarkedModeRecordsItsWinAndLeavesItsResult) {
  struct Case {
    Record marker;
    const char* mode;
    Record ModeHost::*after;  // nullptr: the mode keeps no after-duel record
    ModeSection section;
    std::vector<std::string> win_stats;
  };
  const Case cases[] = {
      {Record{{"story_id", "x"}}, "story", &ModeHost::story_after, ModeSection::STORY,
       {"story_wins"}},
      {Record{{"survival", 1}}, "survival", &ModeHost::survival_after, ModeSection::SURVIVAL,
       {"surv_wins"}},
      {Record{{"league", 1}}, "league", &ModeHost::league_after, ModeSection::LEAGUE, {}},
      {Record{{"tournament", "c1"}}, "tournament", &ModeHost::tournament_after,
       ModeSection::TOURNAMENT, {"tour_wins"}},
      {Record{{"draft", true}}, "draft", &ModeHost::draft_after, ModeSection::DRAFT, {}},
      {Record{{"boss_id", "x"}}, "boss", &ModeHost::bosses_after, ModeSection::BOSSES, {}},
      {Record{{"daily", 1}}, "daily", &ModeHost::daily_after, ModeSection::DAILY, {}},
      {Record{{"exp", true}}, "expedition", nullptr, ModeSection::EXPEDITION, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Record rival{{"name", "Kael"}};
    rival.update(c.marker);
    start_run(c.mode, rival);
    // Copied after start_run, so the difference checked below comes from after_duel and not from
    // opening the run.
    const Record before = host.section(c.section);
    const Record results = host.after_duel(DuelOutcome{rival, 0});
    // Runs opened by earlier cases are still in the host. A single result shows that the rival's
    // marker decides who records, not which runs happen to be open.
    ASSERT_EQ(results.size(), 1u) << results.dump();
    ASSERT_TRUE(results.contains(c.mode)) << results.dump();
    EXPECT_NE(host.section(c.section), before) << host.section(c.section).dump();
    // Story keeps the node id and a win flag instead of the result it returned, so its record is
    // compared by hand.
    if (std::string(c.mode) == "story") {
      EXPECT_EQ(host.story_after, (Record{{"id", rival["story_id"]}, {"won", true}}));
    } else if (c.after) {
      EXPECT_EQ(host.*c.after, results[c.mode]);
    }
    EXPECT_EQ(ModeDuels::history_mode(rival), c.mode);
    EXPECT_EQ(ModeDuels::shown_mode(rival), c.mode);
    EXPECT_EQ(ModeDuels::win_stats(rival), c.win_stats);
    EXPECT_EQ(ModeDuels::line(c.mode, results), ModeResultTexts::for_mode(c.mode, results[c.mode]));
  }
  // The host was not cleared between the eight cases, and only one of them carried a story_id, so
  // the count is 1.
  EXPECT_EQ(host.stat("story_done"), 1);
  // A free duel records nothing and shows no line.
  const Record none = host.after_duel(DuelOutcome{Record{{"name", "Kael"}}, 0});
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(ModeDuels::line("", none), "");
}

TEST_F(AfterDuel, ADrawOrALossIsNoWinForTheModes) {
  for (const int winner : {1, 2}) {
    SCOPED_TRACE(winner);
    host.clear();
    host.points = 10000;
    Record rival{{"name", "Kael"}};
    // The rival ends up with two markers, story_id and survival, so one duel is reported to both
    // modes.
    start_run("story", rival);
    start_run("survival", rival);
    rival["survival"] = 1;
    const Record before = host.section(ModeSection::STORY);
    const Record results = host.after_duel(DuelOutcome{rival, winner});
    // A lost duel gives no story result and leaves the story section alone, yet story_after is
    // still written with won false. Survival returns a result for a loss too.
    EXPECT_FALSE(results.contains("story")) << results.dump();
    EXPECT_TRUE(results.contains("survival")) << results.dump();
    EXPECT_EQ(host.story_after, (Record{{"id", rival["story_id"]}, {"won", false}}));
    EXPECT_EQ(host.section(ModeSection::STORY), before);
    EXPECT_EQ(host.stat("story_done"), 0);
  }
}

TEST_F(AfterDuel, MarkerPrecedenceForHistoryAndLine) {
  struct Case {
    Record rival;
    const char* history;
    const char* shown;
  };
  // The two functions rank the markers differently: survival with draft is "survival" in the
  // history but "draft" on the line, and exp with draft is "draft" but "expedition". Values such
  // as 0, false, an empty string, -3 or an empty array do not count as markers, while the text "x"
  // under league does.
  const Case cases[] = {
      {Record::object(), "free", ""},
      {Record{{"survival", 0}, {"draft", false}, {"story_id", ""}, {"daily", -3}}, "free", ""},
      {Record{{"survival", 1}, {"draft", true}}, "survival", "draft"},
      {Record{{"league", 2}, {"tournament", "c1"}}, "league", "tournament"},
      {Record{{"boss_id", "b1"}, {"league", 1}}, "league", "boss"},
      {Record{{"exp", true}, {"daily", 4}}, "daily", "daily"},
      {Record{{"exp", true}, {"draft", true}}, "draft", "expedition"},
      {Record{{"survival", 3}, {"story_id", "n"}}, "story", "story"},
      {Record{{"league", "x"}}, "league", "league"},
      {Record{{"tournament", Record::array()}}, "free", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rival.dump());
    EXPECT_EQ(ModeDuels::history_mode(c.rival), c.history);
    EXPECT_EQ(ModeDuels::shown_mode(c.rival), c.shown);
  }
}

TEST_F(AfterDuel, CosmeticNamesComeFromTheHost) {
  host.catalogue = [](const std::string& kind, const std::string& id) {
    return kind == "sleeve" && id == "ember";
  };
  // Only the first entry yields a text. The catalogue does not know ash, "sleeve" has no id part,
  // "a:b:c" matches no known item and 7 is not a string; these are dropped without an error.
  const Record r{{"cosmetics", Record::array({"sleeve:ember", "sleeve:ash", "sleeve", "a:b:c", 7})}};
  EXPECT_EQ(ModeResultTexts::cosmetic_parts(r), std::vector<std::string>{"Nuevo: ember"});
  EXPECT_EQ(ModeResultTexts::cosmetic_name("sleeve:ember"), "ember");
  EXPECT_EQ(ModeResultTexts::cosmetic_name("sleeve:ash"), "");
}
