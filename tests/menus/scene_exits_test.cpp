// Exits of the front-end screens while the change into them still opens, and afterwards: a
// press during the opening is spent without marking the screen as leaving, so the same exit
// works once the screen is open; a change the game itself asks for during the opening (the
// remembered sign-in) runs when the opening ends. The title's quit question: the cancel key
// asks, the cancel key again quits, "CANCELAR" keeps the title working.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/button.h"
#include "menus/profile_screen.h"
#include "menus/quit_dialog.h"
#include "menus/stats_screen.h"
#include "tests/menus/hub_test_kit.h"

namespace {

class SceneExitsTest : public HubTest {
 public:
  using HubTest::click;
  using HubTest::key;

 protected:
  void SetUp() override {
    HubTest::SetUp();
    stage->register_screen(ProfileScreen::SCENE, [] { return new ProfileScreen(); });
    stage->register_screen(StatsScreen::SCENE, [] { return new StatsScreen(); });
  }
  /// Changes from `from` to `to` and stops in the opening: `to` shown, the change running.
  void into_opening(const std::string& from, const std::string& to) {
    go(from);
    game->start(game->goto_scene(to));
    for (int i = 0; i < 120 && stage->current_screen_name() != to; ++i) frames();
    frames(3);
    ASSERT_EQ(stage->current_screen_name(), to);
    ASSERT_TRUE(game->changing_scene()) << "still opening";
  }

 public:
  void press(const std::string& text) {
    Button* b = button_with(stage->current_screen(), text);
    ASSERT_NE(b, nullptr) << text;
    click(b->stage_rect().center());
  }
};

struct Exit {
  const char* what;
  const char* screen;
  const char* from;
  std::function<void(SceneExitsTest&)> act;
  const char* leads_to;
};

TEST_F(SceneExitsTest, ExitsPressedDuringTheOpeningAreSpentAndWorkAfterwards) {
  auto enter = [](SceneExitsTest& t) { t.key(Qt::Key_Return); };
  auto left_click = [](SceneExitsTest& t) { t.click(QPointF(640, 360)); };
  auto esc = [](SceneExitsTest& t) { t.key(Qt::Key_Escape); };
  auto back = [](SceneExitsTest& t) { t.press(::tr("VOLVER")); };
  auto stats = [](SceneExitsTest& t) { t.press(::tr("ESTADÍSTICAS [E]")); };
  const Exit exits[] = {
      {"Enter", Game::TITLE, Game::MAIN_MENU, enter, Game::MAIN_MENU},
      {"click", Game::TITLE, Game::MAIN_MENU, left_click, Game::MAIN_MENU},
      {"Esc", ProfileScreen::SCENE, Game::MAIN_MENU, esc, Game::MAIN_MENU},
      {"VOLVER", ProfileScreen::SCENE, Game::MAIN_MENU, back, Game::MAIN_MENU},
      {"ESTADÍSTICAS", ProfileScreen::SCENE, Game::MAIN_MENU, stats, StatsScreen::SCENE},
  };
  for (const Exit& e : exits) {
    SCOPED_TRACE(std::string(e.screen) + " " + e.what);
    into_opening(e.from, e.screen);
    e.act(*this);
    seconds(1.0);
    EXPECT_FALSE(game->changing_scene());
    ASSERT_EQ(stage->current_screen_name(), e.screen) << "a press in the opening changes nothing";
    if (auto* t = screen<TitleScreen>()) {
      EXPECT_FALSE(t->started());
    }
    e.act(*this);
    seconds(1.0);
    EXPECT_EQ(stage->current_screen_name(), e.leads_to) << "the same exit once open";
  }
}

TEST_F(SceneExitsTest, TheRememberedSignInReachesTheMenuWhenEverItEnds) {
  account.is_required = true;
  account.saved = true;
  account.auto_ok = true;
  // Finished within the frames of the screen swap, during the opening, and after it.
  for (double delay : {0.0, 0.05, 0.2, 1.0}) {
    SCOPED_TRACE(delay);
    account.is_verified = false;
    account.delay = delay;
    go(Game::TITLE);
    key(Qt::Key_Return);
    seconds(2.0 + delay);
    EXPECT_EQ(stage->current_screen_name(), Game::MAIN_MENU);
    EXPECT_FALSE(game->changing_scene());
  }
}

TEST_F(SceneExitsTest, CancelOnTheTitleAsksAndCancelAgainQuits) {
  go(Game::TITLE);
  auto* t = screen<TitleScreen>();
  ASSERT_NE(t, nullptr);
  key(Qt::Key_Escape);
  EXPECT_EQ(quits, 0) << "the first cancel only asks";
  ASSERT_NE(t->quit_question(), nullptr);
  frames(20);
  grab("title_quit_question");
  key(Qt::Key_Return);  // on "CANCELAR", focused when the question shows
  EXPECT_EQ(t->quit_question(), nullptr);
  EXPECT_FALSE(t->started()) << "Enter answered the question, it did not start the game";
  EXPECT_EQ(quits, 0);
  key(Qt::Key_Escape);
  ASSERT_NE(t->quit_question(), nullptr);
  key(Qt::Key_Escape);
  EXPECT_EQ(quits, 1);
  frames(2);
  QuitDialog* dialog = nullptr;
  for (Node* n = button_with(t->quit_question(), ::tr("SALIR")); n && !dialog; n = n->parent_node())
    dialog = dynamic_cast<QuitDialog*>(n);
  ASSERT_NE(dialog, nullptr);
  click(dialog->quit_button()->stage_rect().center());
  EXPECT_EQ(quits, 2) << "its SALIR quits too";
}

}  // namespace
