// The game's entry point: the stage, then the four services in their order (the card
// database, the game service, the account client — not built yet — and the touch
// adaptation), then the first screen through the game's scene change, driven by the frame
// loop: the scene change finishes at the end of a frame, so nothing shows until it runs.
// Leaving the event loop (the window closed, or quit from a screen) saves the settings and
// the profile.
#include <QApplication>
#include <QTimer>
#include <memory>

#include "app/screen_registry.h"
#include "cards/card_db.h"
#include "core/game.h"
#include "core/mobile.h"
#include "engine/base/paths.h"
#include "engine/ui/stage.h"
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
  game->start_up();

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
  Game::install(nullptr);
  CardDB::install(nullptr);
  return rc;
}
