// The mode screens with a real Game on a temporary user root, raster viewport at 1280×720:
// for each built screen the time from the scene change to its first frame painted (the
// screen's build) and the time of a rebuild of the open screen to its next frame painted,
// as median and 95th percentile over repeated runs; and the frame time (median and 95th
// percentile) of the tournament's drawn bracket during a run, the expedition map and the
// draft's row of card faces during their runs, and the story's typing dialogue (the
// prologue).
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/kit/bench_app.h"
#include "bench/kit/frame_stats.h"
#include "bench/kit/manual_time.h"
#include "bench/kit/screen_world.h"
#include "core/achievements.h"
#include "core/game.h"
#include "engine/ui/stage.h"
#include "mode_screens/boss_screen.h"
#include "mode_screens/daily_screen.h"
#include "mode_screens/draft_screen.h"
#include "mode_screens/expedition_screen.h"
#include "mode_screens/league_screen.h"
#include "mode_screens/missions_screen.h"
#include "mode_screens/tournament_screen.h"
#include "mode_screens/story_dialogue.h"
#include "mode_screens/story_screen.h"
#include "mode_screens/survival_screen.h"
#include "modes/draft.h"
#include "modes/expedition.h"
#include "modes/story.h"
#include "modes/tournament.h"

namespace {

// Before the world's Game starts: the application offscreen even under a display, and every
// mode open (no shipped lock) until the world has gone; the story's state forgotten then.
struct ModeBenchSetup {
  ModeBenchSetup() {
    BenchApp::get("mode_screens_bench", true);
    Achievements::set_shipped_list(false);
  }
  ~ModeBenchSetup() {
    Achievements::set_shipped_list(true);
    Story::reset();
  }
};

struct World : ModeBenchSetup, ScreenWorld {
  World() : ScreenWorld(false, "mode_screens_bench") {
    stage->register_screen(MissionsScreen::SCENE, [] { return new MissionsScreen(); });
    stage->register_screen(StoryScreen::SCENE, [] { return new StoryScreen(); });
    stage->register_screen(SurvivalScreen::SCENE, [] { return new SurvivalScreen(); });
    stage->register_screen(DailyScreen::SCENE, [] { return new DailyScreen(); });
    stage->register_screen(TournamentScreen::SCENE, [] { return new TournamentScreen(); });
    stage->register_screen(LeagueScreen::SCENE, [] { return new LeagueScreen(); });
    stage->register_screen(BossScreen::SCENE, [] { return new BossScreen(); });
    stage->register_screen(ExpeditionScreen::SCENE, [] { return new ExpeditionScreen(); });
    stage->register_screen(DraftScreen::SCENE, [] { return new DraftScreen(); });
    stage->register_screen(Game::MAIN_MENU, [] { return new Control(); });
    show();
  }
};

double pct(std::vector<double> v, double p) {
  return FrameStats(std::move(v)).pct(p);
}

void print(benchmark::State& state, const std::string& what, const std::vector<double>& ms,
           const char* unit) {
  fprintf(stderr, "%s: median %.3f ms, p95 %.3f ms over %zu %s\n", what.c_str(), pct(ms, 0.5),
          pct(ms, 0.95), ms.size(), unit);
  state.counters["median_ms"] = pct(ms, 0.5);
  state.counters["p95_ms"] = pct(ms, 0.95);
}

/// Calls a screen's build() from outside (the member is protected for the screens).
struct Rebuild : ModeScreen {
  static void of(ModeScreen* s) { (s->*(&Rebuild::build))(); }
};

void enter(benchmark::State& state, const char* scene) {
  World w;
  if (std::string(scene) == StoryScreen::SCENE) {
    w.game->section(ModeSection::STORY)["prologue"] = true;
  }
  std::vector<double> ms;
  for (auto _ : state) {
    ManualTime::iteration(state, ms, [&] {
      w.stage->change_screen(scene);
      w.frame();
      if (std::string(scene) == StoryScreen::SCENE) w.frame();  // the list is built after a frame
    });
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

// A rebuild of the open screen (what a claim, a selection or a return does) to its next
// frame painted; the story's prologue is marked seen so no dialogue covers the list.
void rebuild(benchmark::State& state, const char* scene) {
  World w;
  w.game->section(ModeSection::STORY)["prologue"] = true;
  w.stage->change_screen(scene);
  for (int i = 0; i < 5; ++i) w.frame();
  auto* s = dynamic_cast<ModeScreen*>(w.stage->current_screen());
  if (!s) {
    state.SkipWithError("the screen did not open");
    return;
  }
  std::vector<double> ms;
  for (auto _ : state) {
    ManualTime::iteration(state, ms, [&] {
      Rebuild::of(s);
      w.frame();
    });
  }
  print(state, std::string(scene) + " rebuild to next frame", ms, "rebuilds");
}

void BM_MissionsRebuild(benchmark::State& s) {
  rebuild(s, MissionsScreen::SCENE);
}
void BM_StoryRebuild(benchmark::State& s) {
  rebuild(s, StoryScreen::SCENE);
}
void BM_SurvivalRebuild(benchmark::State& s) {
  rebuild(s, SurvivalScreen::SCENE);
}
void BM_DailyRebuild(benchmark::State& s) {
  rebuild(s, DailyScreen::SCENE);
}
void BM_TournamentRebuild(benchmark::State& s) {
  rebuild(s, TournamentScreen::SCENE);
}
void BM_LeagueRebuild(benchmark::State& s) {
  rebuild(s, LeagueScreen::SCENE);
}
void BM_BossRebuild(benchmark::State& s) {
  rebuild(s, BossScreen::SCENE);
}
void BM_TournamentBuild(benchmark::State& s) {
  enter(s, TournamentScreen::SCENE);
}
void BM_LeagueBuild(benchmark::State& s) {
  enter(s, LeagueScreen::SCENE);
}
void BM_BossBuild(benchmark::State& s) {
  enter(s, BossScreen::SCENE);
}

/// Every frame of an open screen stepped and painted; `prepare` runs on the new world first
/// and answers "" or why it could not.
void screen_frames(benchmark::State& state, const char* scene, const std::string& what,
                   const std::function<std::string()>& prepare) {
  World w;
  if (const std::string why = prepare(); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  w.stage->change_screen(scene);
  for (int i = 0; i < 5; ++i) w.frame();
  if (!w.stage->current_screen()) {
    state.SkipWithError("the screen did not open");
    return;
  }
  std::vector<double> ms;
  for (auto _ : state) ManualTime::iteration(state, ms, [&] { w.frame(); });
  print(state, what, ms, "frames");
}

// The bracket during a run of the first cup.
void BM_BracketFrame(benchmark::State& state) {
  screen_frames(state, TournamentScreen::SCENE, "tournament bracket frame", [] {
    Tournament::start(get_str(Tournament::CUPS()[0], "id"));
    return std::string();
  });
}
// The expedition map of a new run (its node buttons, links and path).
void BM_ExpeditionMapFrame(benchmark::State& state) {
  screen_frames(state, ExpeditionScreen::SCENE, "expedition map frame", [] {
    Expedition::start();
    return std::string();
  });
}
// The draft's row of card faces during a new draft.
void BM_DraftRowFrame(benchmark::State& state) {
  screen_frames(state, DraftScreen::SCENE, "draft row frame", [] { return Draft::start(); });
}
void BM_ExpeditionBuild(benchmark::State& s) {
  enter(s, ExpeditionScreen::SCENE);
}
void BM_DraftBuild(benchmark::State& s) {
  enter(s, DraftScreen::SCENE);
}
void BM_ExpeditionRebuild(benchmark::State& s) {
  rebuild(s, ExpeditionScreen::SCENE);
}
void BM_DraftRebuild(benchmark::State& s) {
  rebuild(s, DraftScreen::SCENE);
}

// The prologue typing: a frame stepped and painted while a line types; a press goes on to
// the next line once one is whole, so every measured frame is a typing or waiting one.
void BM_TypingDialogueFrame(benchmark::State& state) {
  World w;
  w.stage->change_screen(StoryScreen::SCENE);
  for (int i = 0; i < 5; ++i) w.frame();
  auto* s = dynamic_cast<StoryScreen*>(w.stage->current_screen());
  std::vector<double> ms;
  int n = 0;
  for (auto _ : state) {
    if (s && s->dialogue() && s->dialogue()->visible() >= s->dialogue()->length() && ++n % 20 == 0)
      s->dialogue()->advance();
    if (s && !s->dialogue()) {
      state.SkipWithError("the prologue ended");
      break;
    }
    ManualTime::iteration(state, ms, [&] { w.frame(); });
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
BENCHMARK(BM_TournamentBuild)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeagueBuild)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BossBuild)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MissionsRebuild)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoryRebuild)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SurvivalRebuild)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailyRebuild)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TournamentRebuild)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeagueRebuild)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BossRebuild)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpeditionBuild)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DraftBuild)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpeditionRebuild)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DraftRebuild)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpeditionMapFrame)->Iterations(240)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DraftRowFrame)->Iterations(240)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BracketFrame)->Iterations(240)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypingDialogueFrame)->Iterations(240)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
