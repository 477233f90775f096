// Gallery of the mode screens in the player's display settings: the touch layout, text at
// 1.2 and a colour filter (with text at 1.2), for the story list, a survival run, the daily
// challenge, a tournament run, the league, the bosses, an expedition map and a draft pick.
// Every button and label stays inside the stage and inside the sides of the panels that
// clip it, so larger text never pushes a row off screen or cuts it at a panel's edge.
#include "core/achievements.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "modes/draft.h"
#include "modes/expedition.h"
#include "mode_screens/boss_screen.h"
#include "mode_screens/draft_screen.h"
#include "mode_screens/expedition_screen.h"
#include "mode_screens/league_screen.h"
#include "mode_screens/tournament_screen.h"
#include "modes/tournament.h"
#include "tests/mode_screens/mode_screens_kit.h"

namespace {

struct Look {
  const char* name;
  bool touch;
  double scale;
  bool filter;
};

struct Shot {
  const char* scene;
  Look look;
};

/// The shot's name in test listings.
void PrintTo(const Shot& s, std::ostream* os) {
  *os << s.scene << " " << s.look.name;
}

constexpr Look TOUCH{"touch", true, 1.0, false};
constexpr Look SCALE{"scale12", false, 1.2, false};
constexpr Look FILTER{"scale12_filter", false, 1.2, true};

const Shot SHOTS[] = {
    {StoryScreen::SCENE, TOUCH},      {StoryScreen::SCENE, SCALE},
    {StoryScreen::SCENE, FILTER},     {SurvivalScreen::SCENE, TOUCH},
    {SurvivalScreen::SCENE, SCALE},   {SurvivalScreen::SCENE, FILTER},
    {DailyScreen::SCENE, TOUCH},      {DailyScreen::SCENE, SCALE},
    {DailyScreen::SCENE, FILTER},     {TournamentScreen::SCENE, FILTER},
    {LeagueScreen::SCENE, FILTER},    {BossScreen::SCENE, FILTER},
    {ExpeditionScreen::SCENE, FILTER}, {DraftScreen::SCENE, FILTER},
};

class ModeScreensGallery : public ModeScreensTest, public ::testing::WithParamInterface<Shot> {
 protected:
  void SetUp() override {
    touch = GetParam().look.touch;
    text_scale = GetParam().look.scale;
    Achievements::set_shipped_list(false);
    ModeScreensTest::SetUp();
    stage->register_screen(TournamentScreen::SCENE, [] { return new TournamentScreen(); });
    stage->register_screen(LeagueScreen::SCENE, [] { return new LeagueScreen(); });
    stage->register_screen(BossScreen::SCENE, [] { return new BossScreen(); });
    stage->register_screen(ExpeditionScreen::SCENE, [] { return new ExpeditionScreen(); });
    stage->register_screen(DraftScreen::SCENE, [] { return new DraftScreen(); });
  }
  void TearDown() override {
    ModeScreensTest::TearDown();
    Achievements::set_shipped_list(true);
  }
  /// Every visible button and label lies inside the stage and, across, inside every
  /// clipping parent (a panel that scrolls may hide rows below, never cut a row's side).
  void expect_inside(Control* screen) {
    const QRectF stage_rect(0, 0, Stage::WIDTH, Stage::HEIGHT);
    std::vector<Control*> all;
    std::function<void(Node*)> walk = [&](Node* n) {
      for (Node* k : n->children()) {
        if (dynamic_cast<Button*>(k) || dynamic_cast<Label*>(k)) all.push_back(static_cast<Control*>(k));
        walk(k);
      }
    };
    walk(screen);
    EXPECT_GT(all.size(), 5u);
    for (Control* c : all) {
      if (!c->is_visible_in_tree() || grown(c, screen)) continue;
      const QRectF r = c->stage_rect();
      bool clipped = false;
      for (Node* n = c->parent_node(); n && n != screen; n = n->parent_node()) {
        auto* clip = dynamic_cast<Control*>(n);
        if (!clip || !clip->clips_contents()) continue;
        clipped = true;
        const QRectF cr = clip->stage_rect();
        EXPECT_GE(r.left(), cr.left() - 1) << describe(c);
        EXPECT_LE(r.right(), cr.right() + 1) << describe(c);
      }
      // Rows below a scrolling panel's end are scrolled to, not off screen.
      if (!clipped) {
        EXPECT_TRUE(stage_rect.adjusted(-1, -1, 1, 1).contains(r)) << describe(c);
      }
    }
  }
  /// True when the control or a parent is scaled (the focus grow draws past its box).
  static bool grown(Node* c, Node* screen) {
    for (Node* n = c; n && n != screen; n = n->parent_node())
      if (n->scale_xy() != QPointF(1, 1)) return true;
    return false;
  }
  static std::string describe(Control* c) {
    const QRectF r = c->stage_rect();
    std::string text;
    if (auto* b = dynamic_cast<Button*>(c)) text = b->text();
    if (auto* l = dynamic_cast<Label*>(c)) text = l->text();
    return "\"" + text + "\" at " + std::to_string(int(r.x())) + "," + std::to_string(int(r.y())) +
           " " + std::to_string(int(r.width())) + "x" + std::to_string(int(r.height()));
  }
};

TEST_P(ModeScreensGallery, Shot) {
  const Shot& s = GetParam();
  const std::string scene_name = s.scene;
  game->section(ModeSection::STORY)["prologue"] = true;  // the chapter list, not the prologue
  if (scene_name == SurvivalScreen::SCENE) Survival::start();
  if (scene_name == TournamentScreen::SCENE)
    Tournament::start(get_str(Tournament::CUPS()[0], "id"));
  if (scene_name == ExpeditionScreen::SCENE) Expedition::start();
  if (scene_name == DraftScreen::SCENE) {
    ASSERT_EQ(Draft::start(), "");
  }
  if (s.look.filter) {
    game->settings.values["text_scale"] = s.look.scale;
    game->settings.values["colorblind"] = 1;
    static_cast<Access*>(game->access)->apply();
  }
  auto* screen = open<ModeScreen>(scene_name);
  ASSERT_NE(screen, nullptr);
  grab(scene_name + "_" + s.look.name + ".png");
  expect_inside(screen);
}

INSTANTIATE_TEST_SUITE_P(Looks, ModeScreensGallery, ::testing::ValuesIn(SHOTS),
                         [](const ::testing::TestParamInfo<Shot>& i) {
                           return std::string(i.param.scene) + "_" + i.param.look.name;
                         });

}  // namespace
