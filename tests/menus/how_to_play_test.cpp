// The how-to-play pages and the achievements list in the hub's modal frame.
#include "menus/how_to_play.h"

#include <gtest/gtest.h>

#include "core/achievements.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/achievements_list.h"
#include "tests/menus/hub_test_kit.h"

namespace {

// Opens the tutorial from the main menu and looks for the pages inside the dialog's node tree, so
// the tests drive the same object the player sees.
class PagesTest : public HubTest {
 protected:
  // Returns null when no dialog opened or it holds no HowToPlay, so callers assert on the result.
  // The menu comes back through m for tests that read its toast.
  HowToPlay* pages(MainMenu*& m) {
    go(Game::MAIN_MENU);
    m = screen<MainMenu>();
    m->open_tutorial();
    frames(2);
    return m->dialog() ? dynamic_cast<HowToPlay*>(find_pages(m->dialog())) : nullptr;
  }
  // Depth-first search, the start node included, that returns the first match or null.
  static Node* find_pages(Node* n) {
    if (dynamic_cast<HowToPlay*>(n)) return n;
    for (Node* c : n->children())
      if (Node* f = find_pages(c)) return f;
    return nullptr;
  }
};

TEST_F(PagesTest, TheEndsClampAndStillPlayMove) {
  MainMenu* m = nullptr;
  HowToPlay* p = pages(m);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->page(), 0);
  EXPECT_EQ(p->counter_label()->text(), "1 / 7");
  EXPECT_TRUE(p->next_button()->has_focus());
  // Empties the recorded sounds, so those of opening the dialog do not count below.
  sounds();
  p->go(-1);
  EXPECT_EQ(p->page(), 0);
  EXPECT_EQ(sounds(), std::vector<std::string>{"move"});
  // Nine steps from page 0 of 7: six move on to page 6 and three stop there, yet each plays its
  // sound, hence the nine below.
  for (int i = 0; i < 9; ++i) p->go(1);
  EXPECT_EQ(p->page(), 6);
  EXPECT_EQ(p->counter_label()->text(), "7 / 7");
  EXPECT_EQ(sounds().size(), 9u);
  EXPECT_EQ(p->title_label()->text(), "TIENDA Y EDITOR");
  EXPECT_NE(p->body_label()->text().find("editor de mazos"), std::string::npos);
  EXPECT_EQ(p->body_label()->text().find("editor de cartas"), std::string::npos);
}

TEST_F(PagesTest, EveryBodyHasTwoParagraphs) {
  ASSERT_EQ(HowToPlay::TUTORIAL().size(), 7u);
  for (const auto& [title, body] : HowToPlay::TUTORIAL())
    EXPECT_EQ(std::count(body.begin(), body.end(), '\n'), 1) << title;
}

TEST_F(PagesTest, TextsNameThePlayersKeys) {
  EXPECT_NE(HowToPlay::page_text(1).find("Pulsa B para pasar"), std::string::npos)
      << HowToPlay::page_text(1);
  EXPECT_NE(HowToPlay::page_text(1).find("y E para terminar"), std::string::npos);
  EXPECT_NE(HowToPlay::page_text(0).find("Usa Flechas"), std::string::npos);
  // page_text() follows the bindings of the moment, so the pages are read again after the change.
  // "Flechas" names the arrow keys as a group and goes once one direction is bound elsewhere.
  EXPECT_EQ(game->set_binding("ui_up", Qt::Key_W), "");
  EXPECT_EQ(game->set_binding("duel_phase", Qt::Key_F), "");
  const std::string first = HowToPlay::page_text(0);
  EXPECT_EQ(first.find("Flechas"), std::string::npos) << first;
  EXPECT_NE(first.find(game->key_name("ui_up")), std::string::npos) << first;
  EXPECT_NE(HowToPlay::page_text(1).find("Pulsa F para pasar"), std::string::npos)
      << HowToPlay::page_text(1);
}

TEST_F(PagesTest, PracticeWithoutTheDuelScreenAnswersLikeAMissingTarget) {
  MainMenu* m = nullptr;
  HowToPlay* p = pages(m);
  ASSERT_NE(p, nullptr);
  sounds();
  // With no duel screen registered the request is refused and the menu stays, so p and m still
  // serve for the second press.
  p->practice_button()->press();
  frames();
  EXPECT_EQ(stage->current_screen_name(), "main_menu");
  EXPECT_EQ(sounds(), std::vector<std::string>{"deny"});
  EXPECT_EQ(m->toast_label()->text(), "Practicar: próximamente (aún no existe duel)");
  // With a duel screen the instructor goes with the request to the duel.
  stage->register_screen(Game::DUEL, [] { return new Control(); });
  p->practice_button()->press();
  // Sixty frames let the screen change finish. The main menu has been left by then, so p and m are
  // not used again.
  frames(60);
  EXPECT_EQ(stage->current_screen_name(), "duel");
  EXPECT_EQ(get_str(game->scene_request().opponent, "name"), "Instructor");
  EXPECT_EQ(get_str(game->scene_request().opponent, "id"), "r1");
  EXPECT_TRUE(get_bool(game->scene_request().opponent, "tutorial", false));
  EXPECT_FALSE(game->scene_request().opponent.contains("mirror"));
  EXPECT_EQ(get_int(game->scene_request().opponent, "reward_win", -1, -1, 99), 0);
}

class AchievementsTest : public HubTest {
 protected:
  void SetUp() override {
    // Set before the base SetUp(), which needs it in place. win_5 is missing from the unlocked
    // list although 50 wins pass its goal, which separates progress from unlocking.
    profile = R"({"version": 1, "wins": 50, "achievements": ["first_win", "story_1", "surv_5"],
      "stats": {"duels": 3}})";
    HubTest::SetUp();
  }
};

TEST_F(AchievementsTest, DisabledModesRowsAreAbsentAndProgressIsCapped) {
  const auto rows = AchievementsList::rows(*game);
  ASSERT_FALSE(rows.empty());
  for (const auto& r : rows) {
    // An achievement without a mode may be listed freely; one with a mode only while that mode is
    // enabled.
    EXPECT_EQ(Achievements::mode_of(Record{{"id", r.id}}).empty() ||
                  !Achievements::mode_disabled(Achievements::mode_of(Record{{"id", r.id}})),
              true)
        << r.id;
    EXPECT_LE(r.value, r.goal) << r.id;
    // The profile has story_1 unlocked, so an unlocked entry does not bring back the row of a
    // disabled mode.
    EXPECT_NE(r.id.rfind("story_", 0), 0u) << "story is disabled";
  }
  const auto win5 =
      std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.id == "win_5"; });
  ASSERT_NE(win5, rows.end());
  EXPECT_EQ(win5->value, win5->goal) << "50 wins show as goal / goal";
  EXPECT_FALSE(win5->unlocked) << "the look comes from the unlocked list only";
  const auto first =
      std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.id == "first_win"; });
  ASSERT_NE(first, rows.end());
  EXPECT_TRUE(first->unlocked);
  // The profile unlocks three ids but the text counts one, first_win: the count is taken over the
  // rows given, and so is the total.
  EXPECT_EQ(AchievementsList::unlocked_text(rows),
            "Desbloqueados: 1 / " + std::to_string(rows.size()));
  go(Game::MAIN_MENU);
  auto* m = screen<MainMenu>();
  m->open_achievements();
  frames(20);
  grab("achievements");
}

}  // namespace
