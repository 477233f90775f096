// The tutorial's whole flow over the packaged data, on the real hub and duel
// screens: a new profile's first visit opens the how-to-play pages, PRACTICAR
// starts the coached duel, a scripted human takes it to its last step and
// FINALIZAR leads back to the hub with 300 DP in profile.json on disk; a second
// tutorial, from the H key, pays nothing.
#include "duel/screen/duel_screen.h"
#include "menus/how_to_play.h"
#include "menus/main_menu.h"
#include "tests/core/game_kit/game_test_root.h"
#include "tests/duel/screen/tutorial_test_kit.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

HowToPlay* pages_of(Node* n) {
  if (!n) return nullptr;
  if (auto* p = dynamic_cast<HowToPlay*>(n)) return p;
  for (Node* c : n->children())
    if (HowToPlay* p = pages_of(c)) return p;
  return nullptr;
}

}  // namespace

class TutorialFlowTest : public GameTestRoot {
 protected:
  void SetUp() override {
    ui_test_app();
    MainMenu::force_display(true);
    // The starter reveal is the shop's: here the first visit goes straight on.
    MainMenu::set_starter_hook([](MainMenu&, std::function<void()> done) { done(); });
    enter_user_root();
    use_packaged_cards();
    start_stage_and_game();
    game->settings.values["fx_duel"] = false;
    stage->register_screen(Game::MAIN_MENU, [] { return new MainMenu(); });
    // A fixed seed: both coached duels deal and play alike on every run.
    stage->register_screen(DuelScreen::SCENE, [] {
      auto* s = new DuelScreen();
      s->seed = 91;
      return s;
    });
    human.stage = stage.get();
  }
  void TearDown() override {
    MainMenu::force_display(std::nullopt);
    MainMenu::set_starter_hook(nullptr);
    GameTestRoot::TearDown();
  }
  bool until_scene(const std::string& name) {
    return human.until([&] { return scene() == name; }, 10);
  }
  /// PRACTICAR on the open pages, then the coached duel's first step.
  TutorialCoach* practice() {
    HowToPlay* p = pages_of(stage->current_screen());
    EXPECT_NE(p, nullptr);
    if (!p) return nullptr;
    frames(40);  // the modal frame's entrance
    click(centre(p->practice_button()));
    EXPECT_TRUE(until_scene(DuelScreen::SCENE));
    human.scr = dynamic_cast<DuelScreen*>(stage->current_screen());
    EXPECT_NE(human.scr, nullptr);
    EXPECT_TRUE(human.until([&] { return human.coach() != nullptr; }, 30));
    return human.coach();
  }
  int64_t dp_on_disk() {
    std::string text;
    EXPECT_EQ(Files::read(user.path().toStdString() + "/profile.json", text), "");
    return get_int(parse_object(text).value_or(Record::object()), "duel_points", -1, -1, 1 << 30);
  }

  TutorialHuman human;
};

TEST_F(TutorialFlowTest, FirstVisitToTheLastStepAndBackWithTheReward) {
  game->start(game->goto_scene(Game::MAIN_MENU));
  ASSERT_TRUE(until_scene(Game::MAIN_MENU));
  frames(10);
  // The first visit opened the pages by itself.
  ASSERT_NE(pages_of(stage->current_screen()), nullptr);
  const int64_t dp = game->dp();
  TutorialCoach* c = practice();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(get_str(game->scene_request().opponent, "name"), "Instructor");
  EXPECT_EQ(human.scr->used_deck_name, "Tutorial");
  ASSERT_TRUE(human.take_every_step());
  click(centre(c->next_button()));  // FINALIZAR
  ASSERT_TRUE(until_scene(Game::MAIN_MENU));
  EXPECT_EQ(game->dp(), dp + 300);
  EXPECT_EQ(dp_on_disk(), dp + 300);
  EXPECT_EQ(game->stat("tutorial_done"), 1);

  // A second tutorial from the H key: finished again, it pays nothing.
  frames(10);
  EXPECT_EQ(pages_of(stage->current_screen()), nullptr);
  key(Qt::Key_H);
  frames(5);
  c = practice();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(human.take_every_step());
  click(centre(c->next_button()));
  ASSERT_TRUE(until_scene(Game::MAIN_MENU));
  EXPECT_EQ(game->dp(), dp + 300);
  EXPECT_EQ(dp_on_disk(), dp + 300);
  EXPECT_EQ(game->stat("tutorial_done"), 2);
}
