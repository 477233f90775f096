#include "app/screen_registry.h"

#include "app/start_screen.h"
#include "core/game.h"
#include "duel/screen/duel_screen.h"
#include "engine/ui/stage.h"
#include "render/customize/customize_screen.h"

void ScreenRegistry::register_screens(Stage& stage) {
  stage.register_screen(Game::TITLE, [] { return new StartScreen(); });
  stage.register_screen(Game::MAIN_MENU, [] { return new StartScreen(); });
  stage.register_screen(CustomizeScreen::SCENE, [] { return new CustomizeScreen(); });
  stage.register_screen(DuelScreen::SCENE, [] { return new DuelScreen(); });
}
