// Draft fee, offers, limits, phase edges, prizes and rivals, on the shared fixture set and on
// a small set with one limit-1 Fusion card.
#include "modes/draft.h"

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "modes/survival.h"
#include "tests/modes/modes_test_kit.h"

using DraftMode = ModesEnv;

namespace {

// Picks the first offered card until the draft reaches "play"; the number of picks.
int draft_to_play() {
  int picks = 0;
  while (Draft::phase() == "main" || Draft::phase() == "extra") {
    EXPECT_EQ(Draft::pick(0), "");
    // Stops a draft whose phase does not move on, so that the caller's check for "play" fails
    // instead of the test hanging.
    if (++picks > 200) break;
  }
  return picks;
}

}  // namespace

TEST_F(DraftMode, FeeAndStart) {
  use();
  // One point short of the fee of 150. The refused start opens no run and saves nothing.
  host.points = 149;
  EXPECT_EQ(Draft::start(), "Te faltan 1 DP.");
  EXPECT_FALSE(Draft::active());
  EXPECT_EQ(host.saves, 0);
  host.points = 150;
  // The run keeps a reduced seed, 42 and not 5000042.
  next_seed(5000042);
  EXPECT_EQ(Draft::start(), "");
  EXPECT_EQ(host.points, 0);
  EXPECT_EQ(Draft::run()["seed"], 42);
  EXPECT_EQ(Draft::phase(), "main");
  EXPECT_EQ(host.section(ModeSection::DRAFT)["runs"], 1);
  // An index outside the offer is refused and does not use up the pick.
  EXPECT_EQ(Draft::pick(9), "Elección inválida.");
  EXPECT_EQ(Draft::run()["pick"], 0);
}

TEST_F(DraftMode, OffersAreRecomputableAndRespectLimits) {
  use();
  host.points = 150;
  Draft::start();
  const std::vector<const CardData*> a = Draft::offer();
  ASSERT_EQ(a.size(), 5u);
  // Asking again gives the same cards, because the offer is worked out from the stored run and
  // asking does not advance it.
  EXPECT_EQ(Draft::offer(), a);
  // Three copies of one card already drafted: it is never offered again in the phase.
  const std::string full = a[0]->id;
  host.section(ModeSection::DRAFT)["run"]["main"] = {full, full, full};
  for (int p = 0; p < 60; ++p) {
    // Moving pick by hand steps through many different offers without drafting any card.
    host.section(ModeSection::DRAFT)["run"]["pick"] = p;
    for (const CardData* c : Draft::offer()) ASSERT_NE(c->id, full);
  }
  // A card with two copies takes one more.
  host.section(ModeSection::DRAFT)["run"]["pick"] = 0;
  const std::string id = Draft::offer()[0]->id;
  host.section(ModeSection::DRAFT)["run"]["main"] = {id, id};
  // Changing the drafted cards can change the offer as well, so the pick is searched again until
  // the wanted card stands first and pick(0) can take it.
  for (int p = 0; Draft::offer()[0]->id != id && p < 500; ++p)
    host.section(ModeSection::DRAFT)["run"]["pick"] = p;
  ASSERT_EQ(Draft::offer()[0]->id, id);
  Draft::pick(0);
  // The pick adds only as many copies as the limit leaves room for: 2 + 1 = 3 here, where a new
  // card would bring two.
  EXPECT_EQ(host.section(ModeSection::DRAFT)["run"]["main"].size(), 3u);
}

TEST_F(DraftMode, MainPhaseEndsAtFortyOrFortyOne) {
  use();
  host.points = 150;
  Draft::start();
  Record main = Record::array();
  const std::vector<std::string>& ids = CardDB::get().ids();
  // Walks round the card list and skips extra-deck cards until there are 39 main cards, one short
  // of the forty that end the phase.
  for (size_t i = 0; main.size() < 39; ++i)
    if (!CardDB::get().get_card(ids[i % ids.size()])->is_extra_deck())
      main.push_back(ids[i % ids.size()]);
  host.section(ModeSection::DRAFT)["run"]["main"] = main;
  // Find a pick whose first card has no copy yet: it adds two.
  for (int p = 0; p < 200; ++p) {
    host.section(ModeSection::DRAFT)["run"]["pick"] = p;
    const CardData* c = Draft::offer()[0];
    int have = 0;
    for (const Record& v : main) have += v == c->id;
    // Both conditions are needed for a pick that adds two copies: none drafted so far, and a limit
    // of at least 2.
    if (have == 0 && c->limit >= 2) break;
  }
  EXPECT_EQ(Draft::pick(0), "");
  // 39 + 2 = 41: the last pick is not trimmed to forty, and the phase changes right after it.
  EXPECT_EQ(host.section(ModeSection::DRAFT)["run"]["main"].size(), 41u);
  EXPECT_EQ(Draft::phase(), "extra");
  const std::vector<const CardData*> extra = Draft::offer();
  EXPECT_LE(extra.size(), 3u);
  for (const CardData* c : extra) EXPECT_TRUE(c->is_extra_deck());
  Draft::pick(0);
  // In the extra phase a pick adds a single copy.
  EXPECT_EQ(host.section(ModeSection::DRAFT)["run"]["extra"].size(), 1u);
}

TEST_F(DraftMode, SeededDraftsReachPlay) {
  for (const char* set : {"fixture", "small"}) {
    SCOPED_TRACE(set);
    use(set, "pool_18.json");
    for (uint32_t seed = 0; seed < 12; ++seed) {
      // Drops the run, points and counters of the previous seed, so the fee has to be put back.
      host.clear();
      host.points = 150;
      next_seed(seed * 7919);
      ASSERT_EQ(Draft::start(), "");
      draft_to_play();
      ASSERT_EQ(Draft::phase(), "play");
      const DeckData d = Draft::deck();
      EXPECT_EQ(d.deck_name, "Draft");
      if (std::string(set) == "fixture") {
        EXPECT_TRUE(d.main.size() == 40 || d.main.size() == 41);
        EXPECT_EQ(d.extra.size(), 3u);
      } else {
        // Eleven main cards of limit 3 and one Fusion card of limit 1.
        EXPECT_EQ(d.main.size(), 33u);
        EXPECT_EQ(d.extra, std::vector<std::string>{"40000900"});
      }
      // Checks the finished deck card by card, whichever route the picks took to it.
      for (const std::string& id : d.main)
        EXPECT_LE(d.count(id), CardDB::get().get_card(id)->limit);
    }
    // Needed before the next use(). After the last set the test framework calls TearDown once
    // more, so it must bear being run twice in a row.
    TearDown();
  }
}

TEST_F(DraftMode, LastAddableCardIsStillOffered) {
  use("small", "pool_18.json");
  host.points = 150;
  Draft::start();
  // Fills the small set up to its limits, three copies each, but leaves 30000901 at two, so
  // exactly one copy can still be added.
  Record main = Record::array();
  for (const std::string& id : CardDB::get().ids())
    if (!CardDB::get().get_card(id)->is_extra_deck())
      for (int i = 0; i < (id == "30000901" ? 2 : 3); ++i) main.push_back(id);
  host.section(ModeSection::DRAFT)["run"]["main"] = main;
  for (int p = 0; p < 40; ++p) {
    host.section(ModeSection::DRAFT)["run"]["pick"] = p;
    const std::vector<const CardData*> o = Draft::offer();
    // The offer shrinks to the one card left instead of being filled with cards that are at their
    // limit.
    ASSERT_EQ(o.size(), 1u) << p;
    EXPECT_EQ(o[0]->id, "30000901");
  }
}

TEST_F(DraftMode, PrizesByResult) {
  use();
  struct Row {
    const char* results;
    int64_t dp;
  };
  // A draft ends at three wins or two losses, and the number of wins sets the prize: 650 for
  // three, 320 for two, 150 for one, 40 for none. A loss on the way does not lower it, as WLWW
  // shows.
  const Row rows[] = {{"WWW", 650}, {"WLWW", 650}, {"WWLL", 320}, {"WLL", 150}, {"LL", 40}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.results);
    host.clear();
    host.section(ModeSection::DRAFT)["run"] = {
        {"seed", 9}, {"pick", 50}, {"wins", 0}, {"losses", 0}};
    Record last = Record::object();
    for (const char* c = r.results; *c; ++c) {
      // The run must still be open before each further result; only the last letter may end it.
      ASSERT_FALSE(last.value("over", false));
      last = Draft::record(*c == 'W');
    }
    EXPECT_TRUE(last["over"]);
    EXPECT_EQ(last["dp"], r.dp);
    EXPECT_EQ(host.points, r.dp);
    EXPECT_FALSE(Draft::active());
    EXPECT_EQ(host.section(ModeSection::DRAFT)["last"]["dp"], r.dp);
    // Three wins count as perfect even with one loss, so WLWW raises the stat as WWW does.
    EXPECT_EQ(host.stat("draft_perfect"), last["wins"] == 3 ? 1 : 0);
    EXPECT_EQ(host.saves, static_cast<int>(strlen(r.results)));
  }
  // The loop's last run is over, so this result meets no open run: it returns the defaults and
  // pays nothing.
  EXPECT_EQ(Draft::record(true),
            Record({{"over", false}, {"wins", 0}, {"losses", 0}, {"dp", 0}, {"new_best", false}}));
}

TEST_F(DraftMode, RivalsByMatch) {
  use();
  // Wins and losses together give the match number, 2 + 1 = 3, which appears in the id "draft3".
  // The deck name's last digit moves with it, from 1 at match 0 to 6 at match 3.
  host.section(ModeSection::DRAFT)["run"] = {{"seed", 9}, {"pick", 50}, {"wins", 2}, {"losses", 1}};
  const Record r = Draft::rival();
  EXPECT_EQ(r["id"], "draft3");
  EXPECT_EQ(r["skill"], 0.8);
  EXPECT_EQ(r["boss"], true);
  EXPECT_EQ(r["draft"], true);
  EXPECT_EQ(r["name"].get<std::string>().back(), '6');
  host.section(ModeSection::DRAFT)["run"]["wins"] = 0;
  host.section(ModeSection::DRAFT)["run"]["losses"] = 0;
  EXPECT_EQ(Draft::rival()["name"].get<std::string>().back(), '1');
  // Two calls agree, so the rival can be asked for again without changing who it is.
  EXPECT_EQ(Draft::rival(), Draft::rival());
  TearDown();
  use("fixture", "");
  host.section(ModeSection::DRAFT)["run"] = {{"seed", 9}, {"pick", 50}, {"wins", 0}, {"losses", 0}};
  EXPECT_TRUE(Draft::rival().empty());
}
