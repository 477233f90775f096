/*
 * Forwards the shell's requests to the installed Game, looking it up on every call instead of
 * keeping a pointer, so installing or removing one takes effect at the next call.
 */
#include "core/game_shell_host.h"

#include "core/game.h"

GameShellHost& GameShellHost::instance() {
  static GameShellHost host;
  return host;
}

void GameShellHost::play_music(const std::string& key) {
  if (Game* g = Game::get()) g->play_music(key);
}

void GameShellHost::play_sound(const std::string& key) {
  if (Game* g = Game::get()) g->play_sfx(key);
}

std::string GameShellHost::hint(const std::string& text) const {
  const Game* g = Game::get();
  return g ? g->hint(text) : text;
}

int64_t GameShellHost::duel_points() const {
  const Game* g = Game::get();
  return g ? g->duel_points : 0;
}

void GameShellHost::go_main_menu() {
  // The same path as go_to(), with the scene fixed to MAIN_MENU.
  if (Game* g = Game::get()) g->start(g->goto_scene(Game::MAIN_MENU));
}

void GameShellHost::go_to(const std::string& scene) {
  if (Game* g = Game::get()) g->start(g->goto_scene(scene));
}
