// The hub rebuilt after a language change, as the options dialog does it: the language set
// and the current screen changed to itself at the end of the frame; the time from the change
// to the rebuilt hub's first frame painted on the raster viewport (target within one frame).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "bench/kit/bench_app.h"
#include "bench/kit/screen_world.h"
#include "core/game.h"
#include "lang/lang_en.h"
#include "menus/main_menu.h"

namespace {

void BM_HubRebuildAfterLanguageChange(benchmark::State& state) {
  BenchApp::get("lang_hub_bench");
  Game::set_english_source(&LangEn::table);
  ScreenWorld w(false, "lang_hub_bench");
  w.game->profile_ext["starter_seen"] = true;
  w.stage->register_screen(Game::MAIN_MENU, [] { return new MainMenu(); });
  w.stage->change_screen(Game::MAIN_MENU);
  w.step(30);
  w.paint();
  bool english = false;
  for (auto _ : state) {
    english = !english;
    QElapsedTimer t;
    t.start();
    w.game->set_language(english ? "en" : "es");
    w.stage->change_screen(Game::MAIN_MENU);
    w.step(1);
    w.paint();
    state.SetIterationTime(static_cast<double>(t.nsecsElapsed()) / 1e9);
  }
}
BENCHMARK(BM_HubRebuildAfterLanguageChange)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

}  // namespace
