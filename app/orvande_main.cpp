// The game's entry point: one game per user data root (a second start on the same root says
// so and ends), the stage, then the four services in their order (the card database, the
// game service, the account client and the touch adaptation), then the first screen, which
// the scene change shows at once, so the first frame is the title. The title music waits for
// that frame. Leaving the event loop (the window closed, or quit from a screen) saves the
// settings and the profile, and gives an upload of a pending change up to 3 s.
#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <string_view>

#include "app/frame_watch.h"
#include "app/screen_registry.h"
#include "cards/card_db.h"
#include "core/game.h"
#include "core/instance_lock.h"
#include "kit/mobile.h"
#include "core/settings.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/base/translation.h"
#include "engine/ui/gl_driver.h"
#include "engine/ui/stage.h"
#include "lang/lang_en.h"
#include "online/account/account.h"
#include "online/lobby/online_lobby.h"
#include "render/rarity_badge.h"

namespace {
constexpr const char* ALREADY_RUNNING =
    "El juego ya está abierto con esta carpeta de datos. Ciérralo antes de abrirlo otra vez.";

// The second start on a root: the notice in the language the stored settings choose (read,
// never written), on standard error and in a message box where there is a display.
int already_running(const std::string& root) {
  Settings stored;
  stored.load(root);
  const std::string lang =
      Game::resolve_language(get_str(stored.values, "lang", "auto", 16), Stage::is_headless(),
                             QLocale::system().name().toStdString());
  if (lang == "en") {
    Translation::add_table("en", LangEn::table());
    Translation::set_locale("en");
  }
  const std::string text = ::tr(ALREADY_RUNNING);
  std::fprintf(stderr, "%s (%s)\n", text.c_str(), root.c_str());
  if (!Stage::is_headless())
    QMessageBox::warning(nullptr, "Orvande", QString::fromStdString(text));
  return 1;
}

// Memory a screen frees goes back to the system at once. By default the C library raises
// the size it maps large blocks at to the largest block freed so far, so a screen's freed
// pictures stay in the heap and the next screen adds to the peak; and every thread that
// allocates (the software renderer starts one per core) gets an arena of its own.
void tune_allocator() {
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  mallopt(M_ARENA_MAX, 2);
}
}  // namespace

int main(int argc, char** argv) {
  tune_allocator();
  QApplication app(argc, argv);
  QApplication::setApplicationName("orvande");
  QApplication::setOrganizationName("orvande");
  if (argc > 1 && std::string_view(argv[1]) == GlDriver::PROBE_ARG) return GlDriver::probe_main();

  // Held for the whole run; the system drops it when the process ends, however it ends.
  InstanceLock lock;
  const std::string user_root = Paths::user_root();
  const std::string locked = lock.acquire(user_root);
  if (locked == InstanceLock::BUSY) return already_running(user_root);
  if (!locked.empty()) Log::warn("", "sin bloqueo de la carpeta de datos: " + locked);

  // A software GL driver draws the scene several times slower than the raster engine.
  bool driver_kept = false;
  Stage stage(GlDriver::program_wants_gl(user_root, &driver_kept));
  stage.setWindowTitle("Orvande");
  stage.resize(Stage::WIDTH, Stage::HEIGHT);

  auto db = std::make_shared<CardDB>();
  db->start();
  CardDB::install(db);

  // The rarity badges build their pictures with the game service's frames after start-up.
  Game::add_start_hook([](Game& g) { RarityBadge::ensure(&g); });
  auto* game = new Game(&stage, db);
  stage.root()->add_child(game);
  Game::install(game);
  Game::set_english_source(&LangEn::table);
  game->start_up();

  Account account(*game);
  game->set_account(&account);
  AccountLink::install(&account);

  auto* mobile = new Mobile();
  stage.root()->add_child(mobile);

  ScreenRegistry::register_screens(stage);
  // The port of the game server this computer can run: ORVANDE_HOST_PORT when given (tests
  // that start several games pick a free one), else the usual one.
  if (const int port = std::atoi(Files::env("ORVANDE_HOST_PORT").c_str()); port > 0 && port < 65536)
    OnlineLobby::host_port = port;
  // Decoding the title track waits until the first frame is on screen.
  game->audio().hold_music(true);
  // The driver's name kept from an earlier start is checked again, in a child, after it.
  new FrameWatch(stage.viewport(), [game, &app, user_root, driver_kept] {
    game->audio().hold_music(false);
    if (driver_kept) GlDriver::refresh_later(user_root, QApplication::applicationFilePath(), &app);
  });
  game->start(game->goto_scene(Game::TITLE));
  game->play_title_music();
  stage.show();
  stage.loop().run();

  const int rc = app.exec();
  stage.loop().stop();
  game->save_settings();
  game->save_profile();
  // An upload started at close gets up to 3 s; a change still unsent is remembered.
  account.close_request();
  QElapsedTimer waited;
  waited.start();
  for (qint64 last = 0; account.upload_running() && waited.elapsed() < 3000;) {
    app.processEvents(QEventLoop::AllEvents, 10);
    const qint64 now = waited.elapsed();
    stage.loop().step(std::max<qint64>(1, now - last) / 1000.0);
    last = now;
  }
  game->set_account(nullptr);
  AccountLink::install(nullptr);
  Game::install(nullptr);
  CardDB::install(nullptr);
  return rc;
}
