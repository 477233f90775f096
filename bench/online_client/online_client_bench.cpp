// The online client's costs at 1280×720 on the raster viewport (GL too when a display is
// present for the frame figures):
// - ProfileBlob encode and decode of a large profile (every packaged card three times,
//   foils, ten full decks, a long duel history);
// - the median and 95th percentile frame time (a step of the virtual clock, the real event
//   loop and a paint) while that profile uploads again and again to a real servidor on
//   loopback, the market screen showing (target: p95 under 16.7 ms);
// - the first frame of a full market page (20 offers held), of the online lobby and of a
//   10-row ranking overlay: the build, the layout and the first paint.
// Figures are printed; nothing here passes or fails.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "bench/kit/frame_stats.h"
#include "bench/kit/screen_world.h"
#include "cards/card_data.h"
#include "core/account_link.h"
#include "engine/base/files.h"
#include "engine/base/rng.h"
#include "engine/ui/control.h"
#include "engine/ui/frame_loop.h"
#include "online/account/account.h"
#include "online/account/profile_blob.h"
#include "online/lobby/online_lobby.h"
#include "online/trade/market_screen.h"
#include "online/ui/ranking_overlay.h"

namespace {

// Fills the Game with a large profile and saves it.
void make_large_profile(Game& g, const CardDB& db) {
  g.collection = Record::object();
  int i = 0;
  for (const CardData* c : db.all()) {
    g.collection[c->id] = 3;
    if (i++ % 2 == 0) g.foils[c->id] = 1;
  }
  g.decks.clear();
  const auto all = db.all();
  for (int d = 0; d < ProfileState::MAX_DECKS; ++d) {
    DeckData deck;
    deck.deck_name = "Mazo " + std::to_string(d + 1);
    for (int k = 0; k < 40; ++k)
      deck.main.push_back(all[static_cast<size_t>((d * 40 + k) % all.size())]->id);
    g.decks.push_back(deck);
  }
  g.history = Record::array();
  for (int h = 0; h < 300; ++h)
    g.history.push_back(Record{{"ts", 1'790'000'000 + h * 600},
                               {"rival", "Rival " + std::to_string(h % 40)},
                               {"result", h % 3},
                               {"deck", "Mazo " + std::to_string(h % 10 + 1)},
                               {"turns", 5 + h % 17}});
  g.save_profile();
}

std::string profile_text(Game& g) {
  std::string text;
  Files::read(g.profile_path(), text);
  return text;
}

// The saved profile (arg 0), or that text with 6000 extra records of random hex (arg 1: a
// stress size of about a megabyte that compresses poorly and needs several parts).
std::string bench_text(Game& g, int64_t arg) {
  const std::string text = profile_text(g);
  if (arg == 0) return text;
  auto rec = parse_object(text);
  if (!rec) return text;
  Rng rng;
  rng.seed(99);
  Record extra = Record::array();
  for (int i = 0; i < 6000; ++i) {
    char hex[33];
    for (int k = 0; k < 32; ++k) hex[k] = "0123456789abcdef"[rng.below(16)];
    hex[32] = 0;
    extra.push_back(Record{{"id", hex}, {"n", static_cast<int64_t>(rng.below(1000))}});
  }
  (*rec)["bench_extra"] = extra;
  return dump_record(*rec);
}

// The world of the screen figures: the market, the lobby and a blank screen registered.
struct World : ScreenWorld {
  explicit World(bool gl) : ScreenWorld(gl, "online_client_bench") {
    quality(false);
    stage->register_screen(MarketScreen::SCENE, [] { return new MarketScreen(); });
    stage->register_screen(OnlineLobby::SCENE, [] { return new OnlineLobby(); });
    stage->register_screen("blank", [] {
      auto* c = new Control();
      c->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
      return c;
    });
    show();
  }
  ~World() override {
    if (game) game->set_account(nullptr);
    AccountLink::install(nullptr);
    account.reset();
    stage.reset();
  }
  void use_account() {
    account = std::make_unique<Account>(*game);
    game->set_account(account.get());
    AccountLink::install(account.get());
  }
  /// A stored sign-in with no server to reach (screens show their signed-in form).
  void signed_in_offline() {
    game->settings.values["acct_user"] = "bench_01";
    game->settings.values["acct_rt"] = "00ff";
    use_account();
  }
  /// The real event loop for a moment, then one frame painted; the frame's milliseconds.
  double frame() {
    QElapsedTimer t;
    t.start();
    QApplication::processEvents(QEventLoop::AllEvents, 2);
    stage->loop().step(1.0 / 60);
    paint();
    return t.nsecsElapsed() / 1e6;
  }
  void go(const char* scene) {
    stage->change_screen(scene);
    for (int i = 0; i < 30; ++i) frame();
  }
  std::unique_ptr<Account> account;
};

// A servidor process on a free loopback port over the packaged cards.
struct Servidor {
  QTemporaryDir dir;
  QProcess proc;
  int port = 0;
  bool up = false;
  Servidor() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    port = probe.serverPort();
    probe.close();
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("ORVANDE_USER_DIR", dir.path());
    e.insert("ORVANDE_RESOURCES", ORVANDE_BENCH_SOURCE_DIR);
    e.insert("PORT", QString::number(port));
    proc.setProcessEnvironment(e);
    proc.setProcessChannelMode(QProcess::MergedChannels);
    proc.start(QString(ORVANDE_BENCH_BUILD_DIR) + "/app/servidor", {});
    proc.waitForStarted(5000);
    std::string out;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 8000 && out.find("escuchando") == std::string::npos) {
      proc.waitForReadyRead(50);
      out += proc.readAll().toStdString();
    }
    up = out.find("escuchando") != std::string::npos;
  }
  ~Servidor() {
    proc.terminate();
    if (!proc.waitForFinished(5000)) proc.kill();
  }
};

void BM_ProfileBlobEncode(benchmark::State& state) {
  World w(false);
  make_large_profile(*w.game, *w.db);
  const std::string text = bench_text(*w.game, state.range(0));
  std::string blob;
  for (auto _ : state) {
    blob = ProfileBlob::encode(text);
    benchmark::DoNotOptimize(blob);
  }
  state.counters["text_kb"] = static_cast<double>(text.size()) / 1024;
  state.counters["blob_kb"] = static_cast<double>(blob.size()) / 1024;
  state.counters["parts"] = static_cast<double>(ProfileBlob::parts(blob).size());
  std::fprintf(stderr, "%s profile: %zu bytes of text, %zu characters of blob, %zu parts\n",
               state.range(0) ? "stress" : "large", text.size(), blob.size(),
               ProfileBlob::parts(blob).size());
}

void BM_ProfileBlobDecode(benchmark::State& state) {
  World w(false);
  make_large_profile(*w.game, *w.db);
  const std::string blob = ProfileBlob::encode(bench_text(*w.game, state.range(0)));
  for (auto _ : state) {
    auto text = ProfileBlob::decode(blob);
    benchmark::DoNotOptimize(text);
  }
}

void frames_while_uploading(benchmark::State& state, bool gl, bool upload = true) {
  Servidor srv;
  if (!srv.up) return state.SkipWithError("servidor did not start");
  World w(gl);
  w.game->settings.values["online_url"] = "ws://127.0.0.1:" + std::to_string(srv.port);
  w.use_account();
  make_large_profile(*w.game, *w.db);
  Task<Record> reg = w.account->register_account("bench_01", "secreto1");
  for (int i = 0; i < 2000 && !reg.done(); ++i) w.frame();
  if (!reg.done() || !get_bool(reg.result(), "ok", false)) return state.SkipWithError("no account");
  w.go(MarketScreen::SCENE);
  std::vector<double> ms;
  int uploads = 0, accepted = 0, rest = 0;
  std::vector<double> starts, ends;  // the upload's first frame (its start alone), its last
  std::unique_ptr<Task<bool>> push;
  for (auto _ : state) {
    // Between uploads a few untimed frames; the timed frame includes starting the upload
    // (reading, compressing and sending the profile), as the account's own timer would.
    while (upload && push && push->done()) {
      if (rest == 0 && push->result()) ++accepted;
      if (++rest < 5) {
        w.frame();
        continue;
      }
      push.reset();
      rest = 0;
      w.game->duel_points += 1;  // a change, so each upload carries a new text
      w.game->save_profile();
    }
    QElapsedTimer t;
    t.start();
    if (upload && !push) {
      push = std::make_unique<Task<bool>>(w.account->push());
      ++uploads;
      starts.push_back(t.nsecsElapsed() / 1e6);
    }
    const bool was_running = push && !push->done();
    w.frame();
    if (was_running && push->done()) ends.push_back(t.nsecsElapsed() / 1e6);
    const double f = t.nsecsElapsed() / 1e6;
    ms.push_back(f);
    state.SetIterationTime(f / 1000.0);
  }
  if (!upload)
    return FrameStats(ms).report(
        state, "frames of the market screen with no upload, the baseline (raster)");
  FrameStats(ms).report(
      state, std::string("frames while the large profile uploads (") + (gl ? "GL" : "raster") + ")",
      ", " + std::to_string(uploads) + " uploads started, " + std::to_string(accepted) +
          " accepted; starting an upload: median " + std::to_string(FrameStats(starts).median()) +
          " ms; the frame that takes the answer: median " +
          std::to_string(FrameStats(ends).median()) + " ms, p95 " +
          std::to_string(FrameStats(ends).p95()) + " ms");
}

Record full_page() {
  Record list = Record::array();
  const auto all = CardDB::get().all();
  for (int i = 0; i < 20; ++i)
    list.push_back(Record{{"id", 100 + i},
                          {"card", all[static_cast<size_t>(i * 7) % all.size()]->id},
                          {"price", 60 + i * 35},
                          {"seller", "vendedor_" + std::to_string(i)},
                          {"exp", 1'800'000'000 + i * 5000},
                          {"mine", i % 5 == 0}});
  return Record{{"list", list},
                {"total", 200},
                {"page", 3},
                {"pages", 10},
                {"used", 2},
                {"now", 1'799'990'000},
                {"cfg", {{"fee", 5}, {"min", 50}, {"max", 100000}, {"per", 10}, {"days", 7}}}};
}

// The parts of first frames: build, layout (with the frame step) and paint, in ms.
struct Split {
  std::vector<double> build, layout, paint;
  std::string text() const {
    char buf[160];
    std::snprintf(
        buf, sizeof buf, "; medians: build %.2f ms, layout and step %.2f ms, paint %.2f ms",
        FrameStats(build).median(), FrameStats(layout).median(), FrameStats(paint).median());
    return buf;
  }
};

// Times one first frame: `make` builds, then the layout, a step and the paint.
template <class F>
double first_frame(World& w, F make, Split& split) {
  QElapsedTimer t;
  t.start();
  make();
  const double built = t.nsecsElapsed() / 1e6;
  Control::flush_layout();
  w.stage->loop().step(1.0 / 60);
  const double laid = t.nsecsElapsed() / 1e6;
  w.paint();
  const double all = t.nsecsElapsed() / 1e6;
  split.build.push_back(built);
  split.layout.push_back(laid - built);
  split.paint.push_back(all - laid);
  return all;
}

void BM_MarketFullPageFirstFrame(benchmark::State& state) {
  World w(false);
  w.signed_in_offline();
  w.go(MarketScreen::SCENE);
  auto* m = dynamic_cast<MarketScreen*>(w.stage->current_screen());
  const Record page = full_page();
  std::vector<double> ms;
  Split split;
  for (auto _ : state) {
    m->hold_answer(Record::object());
    w.frame();
    const double f = first_frame(
        w, [&] { m->hold_answer(page); }, split);
    ms.push_back(f);
    state.SetIterationTime(f / 1000.0);
  }
  FrameStats(ms).report(state, "first frame of a full market page, 20 offers (raster)",
                        ", " + std::to_string(m->rows().size()) + " rows" + split.text());
}

void BM_LobbyFirstFrame(benchmark::State& state) {
  World w(false);
  w.go("blank");
  std::vector<double> ms;
  Split split;
  for (auto _ : state) {
    const double f = first_frame(
        w, [&] { w.stage->change_screen(OnlineLobby::SCENE); }, split);
    ms.push_back(f);
    state.SetIterationTime(f / 1000.0);
    w.stage->change_screen("blank");
    for (int i = 0; i < 3; ++i) w.frame();
  }
  FrameStats(ms).report(state, "first frame of the online lobby (raster)", split.text());
}

Record ten_rows() {
  Record top = Record::array();
  for (int i = 0; i < 10; ++i)
    top.push_back(Record{{"name", "Jugador " + std::to_string(i + 1)},
                         {"rating", 1900 - i * 60},
                         {"w", 40 - i},
                         {"l", 10 + i}});
  return Record{{"t", "top"},
                {"season", 202612},
                {"days_left", 1},
                {"list", top},
                {"you", {{"rank", 14}, {"rating", 1180}}}};
}

void BM_RankingOverlayFirstFrame(benchmark::State& state) {
  World w(false);
  w.go("blank");
  Node* screen = w.stage->current_screen();
  const Record data = ten_rows();
  std::vector<double> ms;
  Split split;
  for (auto _ : state) {
    Control* root = nullptr;
    const double f = first_frame(
        w,
        [&] {
          root = RankingOverlay::build(data, "Jugador 3", [] {}).root;
          screen->add_child(root);
        },
        split);
    ms.push_back(f);
    state.SetIterationTime(f / 1000.0);
    screen->remove_child(root);
    root->queue_free();
    w.frame();
  }
  FrameStats(ms).report(state, "first frame of a 10-row ranking overlay (raster)", split.text());
}

bool has_display() {
  return !qEnvironmentVariableIsEmpty("DISPLAY");
}

void BM_FramesNoUploadRaster(benchmark::State& s) {
  frames_while_uploading(s, false, false);
}
void BM_FramesWhileUploadingRaster(benchmark::State& s) {
  frames_while_uploading(s, false);
}
void BM_FramesWhileUploadingGl(benchmark::State& s) {
  if (!has_display()) return s.SkipWithError("no display");
  frames_while_uploading(s, true);
}

}  // namespace

BENCHMARK(BM_ProfileBlobEncode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProfileBlobDecode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramesNoUploadRaster)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramesWhileUploadingRaster)
    ->Iterations(600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramesWhileUploadingGl)
    ->Iterations(600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarketFullPageFirstFrame)
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LobbyFirstFrame)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankingOverlayFirstFrame)
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
