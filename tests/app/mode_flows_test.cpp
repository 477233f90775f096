// Each single-player mode from the title on a new profile: the hub (the modes with the
// disabled list emptied through the test setter, the missions as shipped), the mode's screen
// from the play list, its start button, the duel screen with its intro skipped and a
// scripted win (the rival gives up on the human's first turn), the result panel's return
// button, the mode's screen again showing the new state, and profile.json on disk holding
// it. The missions: a free duel won, then a claim of the mission it completed.
#include "duel/select/duel_select.h"
#include "duel/select/duel_select_tile.h"
#include "modes/bosses.h"
#include "modes/daily.h"
#include "modes/league.h"
#include "modes/missions.h"
#include "modes/mode_host.h"
#include "mode_screens/boss_screen.h"
#include "mode_screens/daily_screen.h"
#include "mode_screens/league_screen.h"
#include "mode_screens/missions_screen.h"
#include "mode_screens/story_dialogue.h"
#include "mode_screens/story_screen.h"
#include "mode_screens/survival_screen.h"
#include "mode_screens/tournament_screen.h"
#include "modes/story.h"
#include "modes/survival.h"
#include "modes/tournament.h"
#include "tests/app/duel_flow_kit.h"

namespace {

class ModeFlows : public DuelFlowTest {
 protected:
  void TearDown() override {
    DuelFlowTest::TearDown();
    Story::reset();
    Survival::reset();
  }
  /// Presses Escape while the story screen plays a dialogue (cancel skips a list).
  void skip_dialogues(int rounds = 40) {
    for (int i = 0; i < rounds; ++i) {
      auto* story = dynamic_cast<StoryScreen*>(stage->current_screen());
      if (!story || (!story->dialogue() && !story->busy())) return;
      if (story->dialogue()) key(Qt::Key_Escape);
      frames(10);
    }
  }
  /// The intro skipped, then the rival gives up on the human's first turn; the panel.
  DuelResultPanel* scripted_win() {
    DuelScreen* s = wait_intro();
    if (!s) return nullptr;
    key(Qt::Key_Space);
    if (!until([&] { return s->may_act(); }, 60)) return nullptr;
    game->start(s->state->surrender(1));
    return play_out(s, 30);
  }
  /// Clicks the first button of the panel when it carries the caption.
  bool press_first(DuelResultPanel* p, const std::string& caption) {
    if (!p || p->buttons.empty() || p->buttons[0]->text() != caption) return false;
    click(centre(p->buttons[0]));
    frames(60);
    Control::flush_layout();
    frames(2);
    return true;
  }
};

struct ModeCase {
  const char* entry;    // the hub's play list id
  const char* scene;    // the mode's scene
  ModeSection section;  // its profile section
  const char* back;     // the result panel's return button
  const char* drawn;    // a key drawn on entry and saved with the next start ("" none)
  /// The start button of the screen, with anything to note before the duel.
  std::function<Button*(Node*)> start;
  /// The new state, read from the screen and the mode once the screen is back.
  std::function<void(Node*)> check;
};

/// The case's name in test listings.
void PrintTo(const ModeCase& c, std::ostream* os) {
  *os << c.entry;
}

std::string noted;  // what a case's start noted for its check

const ModeCase MODE_CASES[] = {
    {"story", StoryScreen::SCENE, ModeSection::STORY, "CONTINUAR", "",
     [](Node* c) {
       auto* s = dynamic_cast<StoryScreen*>(c);
       noted = get_str(Story::next_node(), "id");
       return s ? s->node_button(noted) : nullptr;
     },
     [](Node* c) {
       EXPECT_TRUE(Story::is_done(noted));
       auto* s = dynamic_cast<StoryScreen*>(c);
       ASSERT_NE(s, nullptr);
       const Record next = Story::next_node();
       ASSERT_FALSE(next.empty());
       Button* b = s->node_button(get_str(next, "id"));
       ASSERT_NE(b, nullptr);
       EXPECT_FALSE(b->is_disabled()) << "the next node is open";
     }},
    {"survival", SurvivalScreen::SCENE, ModeSection::SURVIVAL, "SEGUIR", "",
     [](Node* c) {
       auto* s = dynamic_cast<SurvivalScreen*>(c);
       return s ? s->main_button() : nullptr;
     },
     [](Node* c) {
       const Record run = Survival::run();
       EXPECT_EQ(get_int(run, "round", 0, 0, 99), 2);
       EXPECT_EQ(get_int(run, "wins", 0, 0, 99), 1);
       auto* s = dynamic_cast<SurvivalScreen*>(c);
       ASSERT_NE(s, nullptr);
       EXPECT_NE(s->abandon_button(), nullptr) << "a run is shown";
     }},
    {"daily", DailyScreen::SCENE, ModeSection::DAILY, "VOLVER AL RETO", "",
     [](Node* c) {
       auto* s = dynamic_cast<DailyScreen*>(c);
       return s ? s->challenge_button() : nullptr;
     },
     [](Node* c) {
       EXPECT_TRUE(Daily::won_today());
       EXPECT_EQ(Daily::streak(), 1);
       auto* s = dynamic_cast<DailyScreen*>(c);
       ASSERT_NE(s, nullptr);
       ASSERT_NE(s->challenge_button(), nullptr);
       EXPECT_EQ(s->challenge_button()->text(), "REPETIR (SIN PREMIO)");
     }},
    {"tournament", TournamentScreen::SCENE, ModeSection::TOURNAMENT, "CONTINUAR", "",
     [](Node* c) {
       auto* s = dynamic_cast<TournamentScreen*>(c);
       return s ? s->play_button() : nullptr;
     },
     [](Node* c) {
       EXPECT_EQ(get_int(Tournament::run(), "round", -1, -1, 9), 1);
       auto* s = dynamic_cast<TournamentScreen*>(c);
       ASSERT_NE(s, nullptr);
       ASSERT_NE(s->bracket(), nullptr);
       EXPECT_EQ(s->bracket()->progress(), 1);
     }},
    {"league", LeagueScreen::SCENE, ModeSection::LEAGUE, "SIGUIENTE DUELO", "seed",
     [](Node* c) {
       auto* s = dynamic_cast<LeagueScreen*>(c);
       return s ? s->search_button() : nullptr;
     },
     [](Node* c) {
       EXPECT_GT(League::pl(), 0);
       EXPECT_TRUE(League::played());
       auto* s = dynamic_cast<LeagueScreen*>(c);
       ASSERT_NE(s, nullptr);
       EXPECT_GT(s->bar_value(), 0.0);
     }},
    {"boss", BossScreen::SCENE, ModeSection::BOSSES, "VOLVER AL MODO JEFE", "",
     [](Node* c) {
       auto* s = dynamic_cast<BossScreen*>(c);
       if (!s) return static_cast<Button*>(nullptr);
       noted = get_str(Bosses::LIST()[static_cast<size_t>(s->selected())], "id");
       return s->fight_button();
     },
     [](Node* c) {
       EXPECT_EQ(Bosses::kills(noted), 1);
       auto* s = dynamic_cast<BossScreen*>(c);
       ASSERT_NE(s, nullptr);
       ASSERT_GT(s->boss_buttons().size(), 1u);
       EXPECT_FALSE(s->boss_buttons()[1]->is_disabled()) << "the next boss is open";
     }},
};

class EachMode : public ModeFlows, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(EachMode, FromTheHubThroughAWonDuelAndBack) {
  const ModeCase& c = GetParam();
  Achievements::set_shipped_list(false);
  to_hub();
  ASSERT_EQ(scene(), Game::MAIN_MENU);
  ASSERT_TRUE(play_entry(c.entry));
  ASSERT_EQ(scene(), c.scene);
  skip_dialogues();  // the story's prologue
  Button* start = c.start(stage->current_screen());
  ASSERT_NE(start, nullptr);
  ASSERT_FALSE(start->is_disabled());
  click(centre(start));
  for (int i = 0; i < 30 && scene() != DuelScreen::SCENE; ++i) {
    skip_dialogues(1);  // the chapter intro and the lines before the duel
    frames(10);
  }
  ASSERT_EQ(scene(), DuelScreen::SCENE);
  DuelResultPanel* p = scripted_win();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->title->text(), "¡VICTORIA!");
  ASSERT_TRUE(press_first(p, c.back));
  skip_dialogues();  // the story's lines after the duel
  frames(30);
  ASSERT_EQ(scene(), c.scene);
  c.check(stage->current_screen());
  Record disk_section =
      profile_on_disk().value(std::string(ModeSections::key(c.section)), Record());
  Record live_section = ModeHost::get().section(c.section);
  if (*c.drawn) {
    disk_section.erase(c.drawn);
    live_section.erase(c.drawn);
  }
  EXPECT_EQ(disk_section, live_section) << "profile.json holds the mode's new state";
  const Record disk = profile_on_disk();
  EXPECT_EQ(get_int(get_obj(disk, "stats"), "won", 0, 0, 99), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, EachMode, ::testing::ValuesIn(MODE_CASES),
                         [](const ::testing::TestParamInfo<ModeCase>& i) {
                           return std::string(i.param.entry);
                         });

/// The first day from noon of 1 January 2026 on whose list a one-win mission stands.
int64_t day_with_a_win_mission() {
  for (int64_t d = 0; d < 60; ++d) {
    const int64_t ms = 1767268800000 + d * 86400000;
    const int64_t day = ms / 86400000;
    const Record list = Missions::pick(Missions::DAILY(), 3, day);
    for (const Record& e : list)
      if (get_str(e, "id") == "win" && get_int(e, "goal", 0, 0, 9) == 1) return ms;
  }
  return 1767268800000;
}

class MissionsFlow : public ModeFlows {
 protected:
  void SetUp() override {
    clock_ms = day_with_a_win_mission();
    ModeFlows::SetUp();
  }
};

TEST_F(MissionsFlow, AWonDuelCompletesAMissionThatIsThenClaimed) {
  ASSERT_FALSE(Achievements::DISABLED_MODES().empty()) << "the shipped list";
  to_hub();
  ASSERT_EQ(scene(), Game::MAIN_MENU);
  key(Qt::Key_M);
  frames(60);
  ASSERT_EQ(scene(), MissionsScreen::SCENE);
  auto* missions = dynamic_cast<MissionsScreen*>(stage->current_screen());
  ASSERT_NE(missions, nullptr);
  int win_row = -1;
  const Record list = Missions::list(false);
  for (size_t i = 0; i < list.size(); ++i)
    if (get_str(list[i], "id") == "win") win_row = static_cast<int>(i);
  ASSERT_GE(win_row, 0);
  ASSERT_TRUE(missions->daily_buttons()[static_cast<size_t>(win_row)]->is_disabled())
      << "EN CURSO before the duel";
  key(Qt::Key_Escape);
  frames(60);
  ASSERT_EQ(scene(), Game::MAIN_MENU);

  ASSERT_TRUE(play_entry("duel"));
  ASSERT_EQ(scene(), DuelSelect::SCENE);
  key(Qt::Key_Return);  // the first rival
  DuelResultPanel* p = scripted_win();
  ASSERT_NE(p, nullptr);
  Button* menu = button_of(p, "MENÚ PRINCIPAL");
  ASSERT_NE(menu, nullptr);
  click(centre(menu));
  frames(60);
  ASSERT_EQ(scene(), Game::MAIN_MENU);

  key(Qt::Key_M);
  frames(60);
  missions = dynamic_cast<MissionsScreen*>(stage->current_screen());
  ASSERT_NE(missions, nullptr);
  Control::flush_layout();
  frames(2);
  Button* claim = missions->daily_buttons()[static_cast<size_t>(win_row)];
  ASSERT_FALSE(claim->is_disabled());
  EXPECT_EQ(claim->text(), "COBRAR");
  const int64_t dp = game->dp();
  const int64_t reward = Missions::reward_dp(Missions::list(false)[static_cast<size_t>(win_row)]);
  sounds();
  click(centre(claim));
  frames(2);
  EXPECT_EQ(sounds().front(), "accept");
  EXPECT_EQ(game->dp(), dp + reward);
  missions = dynamic_cast<MissionsScreen*>(stage->current_screen());
  ASSERT_NE(missions, nullptr);
  EXPECT_EQ(missions->daily_buttons()[static_cast<size_t>(win_row)]->text(), "COBRADA");
  const Record disk = profile_on_disk();
  EXPECT_EQ(get_int(disk, "duel_points", -1, -1, 1 << 30), dp + reward);
  const Record saved = get_arr(get_obj(disk, "missions"), "daily", 8);
  ASSERT_GT(saved.size(), static_cast<size_t>(win_row));
  EXPECT_TRUE(get_bool(saved[static_cast<size_t>(win_row)], "claimed", false));
}

}  // namespace
