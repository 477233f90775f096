// The mode screens with a real Game on a temporary user root, raster viewport at 1280×720:
// for each built screen the time from the scene change to its first frame painted (the
// screen's build) as median and 95th percentile over repeated entries, and the frame time
// of the story's typing dialogue (the prologue) as median and 95th percentile.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "cards/card_db.h"
#include "cards/game_access.h"
#include "core/achievements.h"
#include "core/game.h"
#include "engine/base/paths.h"
#include "engine/ui/stage.h"
#include "modes/screens/daily_screen.h"
#include "modes/screens/missions_screen.h"
#include "modes/screens/story_dialogue.h"
#include "modes/screens/story_screen.h"
#include "modes/screens/survival_screen.h"
#include "modes/story.h"

namespace {

QApplication& app() {
  static int argc = 1;
  static char name[] = "mode_screens_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* a = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ALSOFT_DRIVERS", "null");
    return new QApplication(argc, argv);
  }();
  return *a;
}

double pct(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[std::min(v.size() - 1, static_cast<size_t>(v.size() * p))];
}

struct World {
  QTemporaryDir user;
  std::shared_ptr<CardDB> db;
  std::unique_ptr<Stage> stage;
  Game* game = nullptr;

  World() {
    app();
    Achievements::set_shipped_list(false);
    qputenv("ORVANDE_USER_DIR", user.path().toUtf8());
    Paths::set_user_root(user.path().toStdString());
    db = std::make_shared<CardDB>();
    db->set_custom_enabled(false);
    db->start();
    CardDB::install(db);
    stage = std::make_unique<Stage>(false);
    stage->resize(Stage::WIDTH, Stage::HEIGHT);
    game = new Game(stage.get(), db);
    stage->root()->add_child(game);
    Game::install(game);
    game->start_up();
    stage->register_screen(MissionsScreen::SCENE, [] { return new MissionsScreen(); });
    stage->register_screen(StoryScreen::SCENE, [] { return new StoryScreen(); });
    stage->register_screen(SurvivalScreen::SCENE, [] { return new SurvivalScreen(); });
    stage->register_screen(DailyScreen::SCENE, [] { return new DailyScreen(); });
    stage->register_screen(Game::MAIN_MENU, [] { return new Control(); });
    stage->show();
    QApplication::processEvents();
  }
  ~World() {
    stage->set_screen(nullptr);
    stage.reset();
    Game::install(nullptr);
    GameAccess::install(nullptr);
    CardDB::install(nullptr);
    Paths::set_user_root("");
    Achievements::set_shipped_list(true);
    Story::reset();
  }
  void frame() {
    stage->loop().step(1.0 / 60);
    stage->viewport()->repaint();
  }
};

void enter(benchmark::State& state, const char* scene) {
  World w;
  if (std::string(scene) == StoryScreen::SCENE) {
    w.game->section("story")["prologue"] = true;
  }
  std::vector<double> ms;
  QElapsedTimer t;
  for (auto _ : state) {
    t.start();
    w.stage->change_screen(scene);
    w.frame();
    if (std::string(scene) == StoryScreen::SCENE) w.frame();  // the list is built after a frame
    const double e = t.nsecsElapsed() / 1e6;
    ms.push_back(e);
    state.SetIterationTime(e / 1e3);
  }
  fprintf(stderr, "%s build to first frame: median %.3f ms, p95 %.3f ms over %zu entries\n", scene,
          pct(ms, 0.5), pct(ms, 0.95), ms.size());
  state.counters["median_ms"] = pct(ms, 0.5);
  state.counters["p95_ms"] = pct(ms, 0.95);
}

void BM_MissionsBuild(benchmark::State& s) {
  enter(s, MissionsScreen::SCENE);
}
void BM_StoryBuild(benchmark::State& s) {
  enter(s, StoryScreen::SCENE);
}
void BM_SurvivalBuild(benchmark::State& s) {
  enter(s, SurvivalScreen::SCENE);
}
void BM_DailyBuild(benchmark::State& s) {
  enter(s, DailyScreen::SCENE);
}

// The prologue typing: a frame stepped and painted while a line types; a press goes on to
// the next line once one is whole, so every measured frame is a typing or waiting one.
void BM_TypingDialogueFrame(benchmark::State& state) {
  World w;
  w.stage->change_screen(StoryScreen::SCENE);
  for (int i = 0; i < 5; ++i) w.frame();
  auto* s = dynamic_cast<StoryScreen*>(w.stage->current_screen());
  std::vector<double> ms;
  QElapsedTimer t;
  int n = 0;
  for (auto _ : state) {
    if (s && s->dialogue() && s->dialogue()->visible() >= s->dialogue()->length() && ++n % 20 == 0)
      s->dialogue()->advance();
    if (s && !s->dialogue()) {
      state.SkipWithError("the prologue ended");
      break;
    }
    t.start();
    w.frame();
    const double e = t.nsecsElapsed() / 1e6;
    ms.push_back(e);
    state.SetIterationTime(e / 1e3);
  }
  fprintf(stderr, "typing dialogue frame: median %.3f ms, p95 %.3f ms over %zu frames\n",
          pct(ms, 0.5), pct(ms, 0.95), ms.size());
  state.counters["median_ms"] = pct(ms, 0.5);
  state.counters["p95_ms"] = pct(ms, 0.95);
}

BENCHMARK(BM_MissionsBuild)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoryBuild)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SurvivalBuild)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailyBuild)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypingDialogueFrame)->Iterations(240)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
