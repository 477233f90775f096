// Frame time of the duel screen at 1280×720 over the packaged data. The busiest board: both
// fields and hands full, three chain links shown, a tier-2 entrance running and the effect
// layer topped up near its cap, the low-LP vignette at its deepest band; on GL the human
// wears a live mat and aura. The seated duel: a computer in the human's seat plays the
// strongest packaged rival (the look-ahead AI); every frame is stepped and painted, and the
// longest frame during which the rival's search gave the loop back is reported apart. The
// free-duel screen: the rival grid and the info panel, still after its fade-in. The versus
// intro at its slam: the frames from the end of the slide through the "VS" rings, flash and
// shake, over several intros.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/kit/frame_stats.h"
#include "bench/kit/manual_time.h"
#include "bench/kit/screen_world.h"
#include "cards/card_db.h"
#include "cards/game_access.h"
#include "core/game.h"
#include "duel/ai/duel_ai.h"
#include "duel/ai/duel_ai_search.h"
#include "duel/presentation/duel_visuals.h"
#include "duel/screen/duel_screen.h"
#include "duel/screen/duel_vs.h"
#include "duel/select/duel_select.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/ui/await.h"
#include "engine/ui/stage.h"
#include "catalog/cosmetics.h"
#include "fx/duel_fx.h"
#include "tests/duel/kit/board_builder.h"

namespace {

struct World : ScreenWorld {
  explicit World(bool gl) : ScreenWorld(gl, "duel_board") {
    quality(true);
    show();
  }
  // Text that does not parse gives an empty array, so callers test empty() before taking front()
  // or back() and otherwise pass an empty record.
  Record rivals() const {
    std::string text;
    Files::read(game->resource_root() + "/data/opponents.json", text);
    const std::optional<Record> f = parse_record(text);
    return f ? get_arr(*f, "opponents", 100) : Record::array();
  }
  /// The first monsters of three strengths and the first spell of the database.
  void pick_cards(std::string& weak, std::string& mid, std::string& strong,
                  std::string& spell) const {
    // The first match fills each slot and later ones leave it alone; a slot without a match stays
    // empty. The ranges leave gaps: a level 4 monster with 1800 attack fits mid, but at level 5 it
    // fits none, and neither does one with 2200.
    for (const std::string& id : db->ids()) {
      const CardData* c = db->get_card(id);
      if (!c || c->is_extra_deck()) continue;
      if (c->is_spell() && spell.empty()) spell = id;
      if (!c->is_monster()) continue;
      if (weak.empty() && c->atk < 1500) weak = id;
      if (mid.empty() && c->atk >= 1500 && c->atk < 2000 && c->level <= 4) mid = id;
      if (strong.empty() && c->atk >= 2500 && c->level >= 7) strong = id;
    }
  }
};

void report(benchmark::State& state, const char* what, std::vector<double>& ms,
            const std::string& extra) {
  FrameStats(ms).report(state, what, extra);
}

// The limit counts loop time in steps of 1/60 s, not wall time. Running out is not reported, so
// the caller carries on whether or not the condition came true.
void step_until(World& w, const std::function<bool()>& cond, double limit) {
  for (double t = 0; t < limit && !cond(); t += 1.0 / 60) w.stage->loop().step(1.0 / 60);
}

// Lets a real duel screen run to its end, then fills its state by hand, syncs the view to it and
// times frames of the result. With effects off, the entrances and particle bursts are left out,
// but the chain links and low life points stay.
void busiest(benchmark::State& state, bool gl, bool effects = true) {
  World w(gl);
  if (w.gl_missing(state)) return;
  if (gl) {
    w.game->mat_id = "live_nebula";
    const Record& auras = Cosmetics::list("aura");
    if (!auras.empty()) w.game->aura_id = get_str(auras.back(), "id", "classic");
  }
  const Record list = w.rivals();
  auto* s = new DuelScreen();
  s->receive(SceneRequest::duel(list.empty() ? Record::object() : list.front()));
  s->turn_limit = 0;
  s->seed = 5;
  w.stage->set_screen(s, DuelScreen::SCENE);
  // The board is edited only once the duel is over, so the duel's own flow does not change the
  // state while it is being filled.
  step_until(
      w, [&] { return s->stage_reached == "over"; }, 30);
  DuelState& d = *s->state;
  // A negative winner means undecided; the finished duel's result is cleared before the board is
  // reused.
  d.winner = -1;
  std::string weak, mid, strong, spell;
  w.pick_cards(weak, mid, strong, spell);
  BoardBuilder bb(d);
  // Four monsters per side leave the fifth place on side 0 to the entrant added below. Hands are
  // topped up to seven rather than given a fixed number, so cards already dealt count: a hand of
  // five gets two more.
  for (int p = 0; p < 2; ++p) {
    for (int k = 0; k < 4; ++k) bb.monster(p, k % 2 ? mid : weak, k != 3, k == 1);
    for (int k = 0; k < 5; ++k) bb.spell(p, spell, k % 2 == 0);
    for (int k = 0; k < 4; ++k) bb.grave(p, weak);
    while (d.sides[static_cast<size_t>(p)].hand.size() < 7) bb.hand(p, p == 0 ? strong : weak);
  }
  const CardRef entrant = bb.monster(0, strong);
  bool synced = false;
  // The coroutine writes synced through the lambda's captures after its await, so the lambda has
  // to be a named local that outlives the wait.
  auto sync = [&]() -> Task<> {
    co_await s->_sync_board();
    synced = true;
  };
  s->start(sync());
  step_until(
      w, [&] { return synced; }, 10);
  // Links alternate sides and use the spells placed above: side 0 slot 0, side 1 slot 1, side 0
  // slot 2. They are numbered from 1 on screen.
  for (int i = 0; i < 3; ++i) {
    ChainLink link;
    link.card = d.sides[static_cast<size_t>(i % 2)].spells[static_cast<size_t>(i)];
    link.player = i % 2;
    DuelVisuals::chain_add(*s, link, i + 1);
  }
  // The rules state and the two displays are set separately, so all three calls have to carry the
  // same 400.
  d.sides[0].lp = 400;
  DuelVisuals::update_lp_display(*s, 400, 0);
  DuelVisuals::update_low_lp(*s, 0, 400, true);
  std::vector<double> ms;
  int frame = 0;
  for (auto _ : state) {
    // Over 300 iterations this fires at frames 0, 90, 180 and 270.
    if (effects && frame % 90 == 0) {
      // A new tier-2 entrance every 1.5 s keeps the darkening, streaks and slam running.
      auto entrance = [&]() -> Task<> {
        co_await DuelVisuals::entrance(*s, entrant, DuelVisuals::center_of(*s, entrant), true);
      };
      s->start(entrance());
    }
    // The count is tested before each burst, so the last one may carry it past 560. Positions
    // follow from the frame number and repeat between runs: frame 10 with k = 1 gives x = 300 +
    // 461 = 761 and y = 120 + 530 % 480 = 170.
    for (int k = 0; effects && k < 3 && s->fxl->count() < 560; ++k) {
      s->fxl->burst(QPointF(300 + (frame * 37 + k * 91) % 700, 120 + (frame * 53) % 480),
                    Color::hex(0xffb040), 18, 260, 3, 1.2);
    }
    // Only this call is timed; starting entrances and bursts above stays outside the sample.
    ManualTime::iteration(state, ms, [&] { w.frame(); });
    ++frame;
  }
  const char* what =
      effects ? (gl ? "busiest board, GL" : "busiest board, raster")
              : (gl ? "full board without effects, GL" : "full board without effects, raster");
  report(state, what, ms,
         " (particles " + std::to_string(s->fxl->count()) + ", nodes " +
             std::to_string(s->nodes.size()) + ")");
}

// Puts an AI in the human's seat so the duel plays itself, and samples each frame while it runs.
// Frames in which the rival's search yielded are also tracked on their own.
void seated(benchmark::State& state, bool gl) {
  World w(gl);
  if (w.gl_missing(state)) return;
  const Record list = w.rivals();
  bool thinking = false;
  auto* s = new DuelScreen();
  s->receive(SceneRequest::duel(list.empty() ? Record::object() : list.back()));
  s->seed = 21;
  // The new AI is appended to ai_keep, which owns it from then on. The hook takes front() as the
  // rival's, so it relies on that one having been stored first; the cast leaves other kinds of AI
  // unhooked.
  s->seat_hook = [&thinking](DuelScreen& sc, DuelState& d) {
    std::unique_ptr<DuelAI> ai = DuelAISearch::make_for_level(0, 0.7, 0, "equilibrado");
    ai->install(d);
    sc.ai_keep.push_back(std::move(ai));
    if (auto* rival = dynamic_cast<DuelAISearch*>(sc.ai_keep.front().get())) {
      // The search awaits this when it gives the loop back, so the flag marks the frame in which
      // that happened. The flag is captured by reference and must live as long as the screen can
      // call it.
      rival->next_frame = [&thinking] {
        thinking = true;
        return Await::next_frame();
      };
    }
  };
  w.stage->set_screen(s, DuelScreen::SCENE);
  std::vector<double> ms;
  double longest_thinking = 0;
  for (auto _ : state) {
    // Frames after the end would measure an idle board, so the run is marked as an error.
    // SkipWithError does not leave the loop by itself, hence the break.
    if (s->stage_reached == "over") {
      state.SkipWithError("the duel ended before the frames were counted");
      break;
    }
    // Cleared before each frame so that a yield counts for that frame alone. With a 5 ms frame
    // without a yield and a 3 ms frame with one, the thinking figure is 3 ms.
    thinking = false;
    const double e = ManualTime::iteration(state, ms, [&] { w.frame(); });
    if (thinking) longest_thinking = std::max(longest_thinking, e);
  }
  char extra[96];
  snprintf(extra, sizeof extra, " (longest frame while the look-ahead AI thinks %.3f ms, turn %d)",
           longest_thinking, s->state ? s->state->turn : 0);
  state.counters["thinking_max_ms"] = longest_thinking;
  report(state, gl ? "seated duel, GL" : "seated duel, raster", ms, extra);
}

void free_duel_screen(benchmark::State& state, bool gl) {
  World w(gl);
  if (w.gl_missing(state)) return;
  auto* s = new DuelSelect();
  w.stage->set_screen(s, DuelSelect::SCENE);
  for (int i = 0; i < 90; ++i) w.stage->loop().step(1.0 / 60);  // the panel has faded in
  std::vector<double> ms;
  for (auto _ : state) {
    ManualTime::iteration(state, ms, [&] { w.frame(); });
  }
  report(state, gl ? "free-duel screen, GL" : "free-duel screen, raster", ms,
         " (" + std::to_string(s->tiles().size()) + " tiles)");
}

// Looks at direct children only and answers null while the screen has no intro.
DuelVS* intro_of(Node* screen) {
  for (Node* n : screen->children())
    if (auto* v = dynamic_cast<DuelVS*>(n)) return v;
  return nullptr;
}

// Times only the window from the end of the slide to the end of the shake. When an intro passes
// that window, a fresh screen is brought to the same point, untimed, and sampling goes on.
void intro_slam(benchmark::State& state, bool gl) {
  World w(gl);
  if (w.gl_missing(state)) return;
  const Record list = w.rivals();
  const SceneRequest rival = SceneRequest::duel(list.empty() ? Record::object() : list.back());
  constexpr double FROM = DuelVS::SLIDE, TO = DuelVS::SLIDE + DuelVS::VS_IN + DuelVS::SHAKE;
  DuelVS* v = nullptr;
  int intros = 0;
  // A new duel screen whose intro has reached the end of its slide.
  auto next_intro = [&]() {
    auto* s = new DuelScreen();
    s->receive(rival);
    // The counter gives seeds 7, 8, 9 and so on, and doubles as the number of intros in the
    // report.
    s->seed = 7 + intros++;
    w.stage->set_screen(s, DuelScreen::SCENE);
    // The old pointer belongs to the replaced screen, so it is dropped before the search. The
    // search gives up after 600 steps, or 10 s of loop time, and leaves v null.
    v = nullptr;
    for (int i = 0; i < 600 && !(v = intro_of(s)); ++i) w.stage->loop().step(1.0 / 60);
    while (v && v->time() < FROM) w.stage->loop().step(1.0 / 60);
  };
  next_intro();
  std::vector<double> ms;
  for (auto _ : state) {
    // Covers a failed first search as well as a later one, whose null pointer is met here on the
    // next pass.
    if (!v) {
      state.SkipWithError("no intro");
      break;
    }
    if (v->time() > TO) next_intro();
    ManualTime::iteration(state, ms, [&] { w.frame(); });
  }
  report(state, gl ? "versus intro at its slam, GL" : "versus intro at its slam, raster", ms,
         " (" + std::to_string(intros) + " intros)");
}

void BM_FreeDuelScreenRaster(benchmark::State& state) {
  free_duel_screen(state, false);
}
void BM_FreeDuelScreenGl(benchmark::State& state) {
  free_duel_screen(state, true);
}
void BM_IntroSlamRaster(benchmark::State& state) {
  intro_slam(state, false);
}
void BM_IntroSlamGl(benchmark::State& state) {
  intro_slam(state, true);
}

void BM_BusiestBoardRaster(benchmark::State& state) {
  busiest(state, false);
}
void BM_BusiestBoardGl(benchmark::State& state) {
  busiest(state, true);
}
void BM_FullBoardRaster(benchmark::State& state) {
  busiest(state, false, false);
}
void BM_SeatedDuelRaster(benchmark::State& state) {
  seated(state, false);
}
void BM_SeatedDuelGl(benchmark::State& state) {
  seated(state, true);
}

}  // namespace

// The iteration count is fixed, so each figure rests on a known number of samples, and
// UseManualTime takes the time set by ManualTime::iteration instead of the whole loop body.
BENCHMARK(BM_BusiestBoardRaster)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusiestBoardGl)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullBoardRaster)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeatedDuelRaster)->Iterations(1200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreeDuelScreenRaster)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreeDuelScreenGl)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntroSlamRaster)->Iterations(240)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntroSlamGl)->Iterations(240)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeatedDuelGl)->Iterations(1200)->UseManualTime()->Unit(benchmark::kMillisecond);
