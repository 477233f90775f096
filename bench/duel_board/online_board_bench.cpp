// Frame time of the online duel board at 1280×720: an online session handed to the duel
// screen (a connection that is not open, so nothing leaves the machine), the rival's live
// look (the catalogue's last mat, sleeve, frame, aura and effect style) and the heads-up
// line ticking with the human's turn clock, every frame stepped and painted; raster and GL.
// The offline board's figures come from the same program (duel_board_bench.cpp).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/kit/frame_stats.h"
#include "bench/kit/manual_time.h"
#include "bench/kit/screen_world.h"
#include "core/game.h"
#include "duel/rules/duel_sim.h"
#include "duel/screen/duel_screen.h"
#include "engine/ui/label.h"
#include "engine/ui/stage.h"
#include "online/duel/duel_online.h"
#include "online/duel/online_session.h"
#include "online/net_client.h"
#include "catalog/cosmetics.h"

namespace {

std::string last_id(const char* kind) {
  const Record& l = Cosmetics::list(kind);
  return l.empty() ? "classic" : get_str(l.back(), "id", "classic");
}

void online_board(benchmark::State& state, bool gl) {
  ScreenWorld w(gl, "duel_board");
  w.quality(true);
  w.show();
  if (w.gl_missing(state)) return;
  DeckData deck;
  if (!DuelSim::load_deck(w.game->resource_root() + "/data/starter_deck.json", deck).empty()) {
    state.SkipWithError("no starter deck");
    return;
  }
  const Record d{{"main", deck.main}, {"extra", deck.extra}};
  const Record look = NetClient::look_of("live_nebula", last_id("sleeve"), last_id("frame"),
                                         last_id("aura"), "", last_id("fx"), "");
  const Record match{{"you", 0},
                     {"seed", 9},
                     {"first", 0},
                     {"decks", Record::array({d, d})},
                     {"opp_name", "Rival"},
                     {"opp_look", look},
                     {"rating", 1180},
                     {"opp_rating", 1210}};
  const SceneRequest request = OnlineSession::begin(*w.game, new NetClient(), match);
  auto* s = new DuelScreen();
  s->receive(request);
  DuelOnline::install(*s);
  w.stage->set_screen(s, DuelScreen::SCENE);
  // Through the intro and the deal, to the human's turn.
  for (double t = 0; t < 30 && !s->my_turn; t += 1.0 / 60) w.stage->loop().step(1.0 / 60);
  if (!s->my_turn) {
    state.SkipWithError("the human's turn never came");
    return;
  }
  std::vector<double> ms;
  for (auto _ : state) {
    ManualTime::iteration(state, ms, [&] { w.frame(); });
  }
  const DuelOnline* o = DuelOnline::of(*s);
  const std::string hud = o && o->hud ? o->hud->text() : "";
  FrameStats(ms).report(state, gl ? "online board, GL" : "online board, raster",
                        ms.empty() ? "" : " (" + hud + ")");
}

void BM_OnlineBoardRaster(benchmark::State& state) {
  online_board(state, false);
}
void BM_OnlineBoardGl(benchmark::State& state) {
  online_board(state, true);
}

}  // namespace

BENCHMARK(BM_OnlineBoardRaster)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnlineBoardGl)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);
