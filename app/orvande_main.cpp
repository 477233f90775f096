// The game's entry point: the stage, then the four services in their order (the card
// database, the game service, the account client and the touch adaptation), then the first screen through the game's scene change, driven by the frame
// loop: the scene change finishes at the end of a frame, so nothing shows until it runs.
// Leaving the event loop (the window closed, or quit from a screen) saves the settings and
// the profile, and gives an upload of a pending change up to 3 s.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "app/screen_registry.h"
#include "cards/card_db.h"
#include "core/game.h"
#include "core/mobile.h"
#include "engine/base/paths.h"
#include "engine/ui/stage.h"
#include "lang/lang_en.h"
#include "online/account/account.h"
#include "render/rarity_badge.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("orvande");
  QApplication::setOrganizationName("orvande");

  Stage stage(!Stage::is_headless());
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
