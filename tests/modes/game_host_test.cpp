// The modes over the real game service: Game as the ModeHost, and scripted runs whose
// profile is re-read from disk by a new Game after every step, so every section survives
// the profile file and the loader's cleaning.
#include <QApplication>
#include <memory>

#include "cards/card_db.h"
#include "core/game.h"
#include "core/profile_file.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/ui/stage.h"
#include "modes/bosses.h"
#include "modes/cosmetic_grant.h"
#include "modes/daily.h"
#include "modes/draft.h"
#include "modes/expedition.h"
#include "modes/league.h"
#include "modes/missions.h"
#include "modes/story.h"
#include "modes/survival.h"
#include "modes/tournament.h"
#include "catalog/cosmetics.h"
#include "tests/modes/modes_test_kit.h"

namespace {

QApplication& app() {
  static int argc = 1;
  static char name[] = "modes_game_test";
  static char* argv[] = {name, nullptr};
  static QApplication* a = new QApplication(argc, argv);
  return *a;
}

// Everything written is read back: every key of the written record holds the same value
// after the reload (the loader may add the defaults of keys the modes leave out).
bool covers(const Record& read, const Record& written) {
  if (written.is_object()) {
    if (!read.is_object()) return false;
    for (const auto& [key, value] : written.items())
      if (!read.contains(key) || !covers(read[key], value)) return false;
    return true;
  }
  if (written.is_array()) {
    if (!read.is_array() || read.size() != written.size()) return false;
    for (size_t i = 0; i < written.size(); ++i)
      if (!covers(read[i], written[i])) return false;
    return true;
  }
  return read == written;
}

}  // namespace

class ModesOnGame : public ModesEnv {
 protected:
  void SetUp() override {
    app();
    use("fixture", "pool_18.json", "story_2x2.json");
    Files::make_dirs(root + "/user");
    Paths::set_user_root(root + "/user");
    stage = std::make_unique<Stage>(false);
    game = make_game();
    game->new_profile();
    game->duel_points = 1000;
    game->save_profile();
  }
  void TearDown() override {
    drop_game();
    stage.reset();
    Paths::set_user_root("");
    ModesEnv::TearDown();
  }
  Game* make_game() {
    Game* g = new Game(stage.get(), CardDB::installed(), root, root + "/user");
    stage->root()->add_child(g);
    Game::install(g);
    return g;
  }
  void drop_game() {
    Game::install(nullptr);
    delete game;
    game = nullptr;
  }
  // The end-of-duel step saves; a new Game then reads the file. The section must come back
  // as it was written.
  void save_and_reload(ModeSection section) {
    game->save_profile();
    const Record before = game->section(section);
    drop_game();
    game = make_game();
    game->load_profile();
    ASSERT_TRUE(covers(game->section(section), before))
        << ModeSections::key(section) << "\nwritten " << dump_record(before) << "\nread    "
        << dump_record(game->section(section));
  }

  std::unique_ptr<Stage> stage;
  Game* game = nullptr;
};

// Each typed section is the profile member written under its own key, and only the
// table's keys name a section.
TEST_F(ModesOnGame, EachSectionIsItsMemberUnderItsFileKey) {
  for (size_t i = 0; i < ModeSections::ALL.size(); ++i) {
    const ModeSections::Row& row = ModeSections::ALL[i];
    SCOPED_TRACE(std::string(row.key));
    game->section(row.section)["probe"] = static_cast<int64_t>(i);
    EXPECT_EQ(ModeSections::find(row.key), row.section);
  }
  const Record written = ProfileFile::write(*game);
  for (size_t i = 0; i < ModeSections::ALL.size(); ++i)
    EXPECT_EQ(get_int(get_obj(written, ModeSections::ALL[i].key), "probe", -1, -1, 99),
              static_cast<int64_t>(i));
  EXPECT_EQ(game->bosses["probe"], 5);
  for (const char* other : {"nope", "Story", "boss", ""})
    EXPECT_FALSE(ModeSections::find(other).has_value()) << other;
}

TEST_F(ModesOnGame, GameIsTheHost) {
  EXPECT_EQ(&ModeHost::get(), static_cast<ModeHost*>(game));
  game->section(ModeSection::STORY)["done"] = {{"x", 1}};
  EXPECT_EQ(game->story["done"]["x"], 1);
  game->add_dp(-5000);
  EXPECT_EQ(game->duel_points, 0);
  // A priced catalogue item is granted once; unknown or malformed ones never.
  std::string priced;
  for (const Record& row : Cosmetics::list("sleeve"))
    if (row.value("price", 0) > 0) {
      priced = "sleeve:" + row["id"].get<std::string>();
      break;
    }
  ASSERT_FALSE(priced.empty());
  EXPECT_TRUE(CosmeticGrant::grant(priced));
  EXPECT_FALSE(CosmeticGrant::grant(priced));
  EXPECT_FALSE(CosmeticGrant::grant("sleeve:no_such_item"));
  EXPECT_FALSE(CosmeticGrant::grant("sleeve"));
  EXPECT_FALSE(CosmeticGrant::grant(priced + ":x"));
  // Item names come from the catalogue; a text that names no item has none.
  const std::string priced_id = priced.substr(priced.find(':') + 1);
  EXPECT_EQ(game->cosmetic_name(priced),
            get_str(Cosmetics::item("sleeve", priced_id), "name", priced_id));
  EXPECT_FALSE(game->cosmetic_name(priced).empty());
  for (const std::string& bad :
       std::vector<std::string>{"sleeve:no_such_item", "sleeve", priced + ":x", ""})
    EXPECT_EQ(game->cosmetic_name(bad), "") << bad;
  save_and_reload(ModeSection::STORY);
  EXPECT_EQ(std::count(game->owned_cosmetics.begin(), game->owned_cosmetics.end(), priced), 1);
}

TEST_F(ModesOnGame, SurvivalRunToItsEnd) {
  next_seed(424242);
  Survival::start();
  save_and_reload(ModeSection::SURVIVAL);
  int duels = 0;
  while (Survival::active() && duels < 20) {
    const Record run = Survival::run();
    ASSERT_FALSE(Survival::rival(run["round"], run["seed"]).empty());
    Survival::record(duels < 6);  // six wins, then losses until the lives run out
    ++duels;
    save_and_reload(ModeSection::SURVIVAL);
  }
  EXPECT_FALSE(Survival::active());
  EXPECT_EQ(game->survival["last"], Record({{"round", 7}, {"wins", 6}}));
  EXPECT_EQ(game->survival["best"], 6);
  EXPECT_EQ(duels, 6 + 4);  // the boss win of round 5 gave a fourth life
  EXPECT_EQ(game->stat("survival_best"), 6);
}

TEST_F(ModesOnGame, ExpeditionRunsAndAReloadMidNode) {
  for (bool win : {true, false}) {
    next_seed(win ? 91 : 92);
    Expedition::start();
    save_and_reload(ModeSection::EXPEDITION);
    for (int step = 0; step < 200 && Expedition::active(); ++step) {
      const Record pending = Expedition::run()["pending"];
      const std::string kind = get_str(pending, "kind");
      if (Expedition::state() == "map") {
        ASSERT_TRUE(Expedition::enter(Expedition::available().front()));
      } else if (kind == "duel") {
        const Record rival = Expedition::rival();
        save_and_reload(ModeSection::EXPEDITION);  // the same rival after the reload
        ASSERT_EQ(Expedition::rival(), rival);
        Expedition::record_duel(win);
      } else if (kind == "cards" && !pending["choices"].empty()) {
        Expedition::pick_card(pending["choices"][0]);
      } else if (kind == "relic" && !pending["choices"].empty()) {
        Expedition::pick_relic(pending["choices"][0]);
      } else if (kind == "event") {
        Expedition::event_choose(1);
      } else if (kind == "shop") {
        Expedition::buy(2);
        save_and_reload(ModeSection::EXPEDITION);
        Expedition::leave_shop();
      } else if (kind == "rest") {
        Expedition::rest_heal();
      } else {
        Expedition::skip_reward();
      }
      save_and_reload(ModeSection::EXPEDITION);
    }
    EXPECT_FALSE(Expedition::active());
  }
  EXPECT_EQ(game->expedition["wins"], 1);
  EXPECT_EQ(game->expedition["runs"], 2);
  EXPECT_EQ(game->expedition["best"], 8);
}

TEST_F(ModesOnGame, AWholeDraft) {
  next_seed(5150);
  ASSERT_EQ(Draft::start(), "");
  EXPECT_EQ(game->duel_points, 850);
  int picks = 0;
  while (Draft::phase() == "main" || Draft::phase() == "extra") {
    const auto offer = Draft::offer();
    if (picks % 7 == 0) {
      save_and_reload(ModeSection::DRAFT);
      ASSERT_EQ(Draft::offer(), offer);
    }
    ASSERT_EQ(Draft::pick(0), "");
    ASSERT_LT(++picks, 100);
  }
  save_and_reload(ModeSection::DRAFT);
  EXPECT_EQ(Draft::phase(), "play");
  EXPECT_TRUE(Draft::deck().validate_with(CardDB::get()).empty());
  for (bool won : {true, false, true, true}) {
    ASSERT_FALSE(Draft::rival().empty());
    Draft::record(won);
    save_and_reload(ModeSection::DRAFT);
  }
  EXPECT_FALSE(Draft::active());
  EXPECT_EQ(game->draft["last"], Record({{"wins", 3}, {"losses", 1}, {"dp", 650}}));
  EXPECT_EQ(game->duel_points, 850 + 650);
}

// One step of every other mode survives the profile file and the loader's cleaning.
TEST_F(ModesOnGame, EverySectionSurvivesTheReload) {
  const Record first = Story::record_win("c0n0");
  EXPECT_TRUE(first["first"]);
  save_and_reload(ModeSection::STORY);
  EXPECT_TRUE(Story::is_unlocked("c0n1"));

  next_seed(31);
  Tournament::start("bronze");
  Tournament::record(true);
  save_and_reload(ModeSection::TOURNAMENT);
  EXPECT_EQ(Tournament::run()["round"], 1);

  League::next_rival();
  League::record(true);
  save_and_reload(ModeSection::LEAGUE);
  EXPECT_EQ(League::pl(), 25);
  EXPECT_EQ(League::quests().size(), 3u);

  Bosses::record("ignarok", true);
  save_and_reload(ModeSection::BOSSES);
  EXPECT_TRUE(Bosses::unlocked("thalassa"));

  set_day(20003);
  Daily::record(true);
  save_and_reload(ModeSection::DAILY);
  EXPECT_TRUE(Daily::won_today());
  EXPECT_EQ(Daily::streak(), 1);

  const Record daily = Missions::list(false);
  save_and_reload(ModeSection::MISSIONS);
  EXPECT_EQ(Missions::list(false), daily);
  EXPECT_EQ(game->stat("league_duels"), 1);
}
