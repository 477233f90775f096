/*
 * Ties scene names to factories on the given stage, so that a screen can be opened by name without
 * its caller knowing the class. Nothing is built at registration: each factory makes a new screen
 * when it is called. The function also sets two hooks, the draft deck for duels and the main
 * menu's starter reveal, which live outside the stage and so are shared by whatever stages the
 * process makes.
 */
#include "app/screen_registry.h"

#include "core/game.h"
#include "duel/screen/duel_deck_choice.h"
#include "duel/screen/duel_screen.h"
#include "duel/select/duel_select.h"
#include "engine/ui/stage.h"
#include "menus/collection_screen.h"
#include "menus/deck_builder.h"
#include "menus/login_screen.h"
#include "menus/main_menu.h"
#include "menus/profile_screen.h"
#include "menus/stats_screen.h"
#include "menus/title_screen.h"
#include "modes/draft.h"
#include "online/duel/duel_online.h"
#include "online/lobby/online_lobby.h"
#include "mode_screens/boss_screen.h"
#include "mode_screens/daily_screen.h"
#include "mode_screens/draft_screen.h"
#include "mode_screens/expedition_screen.h"
#include "mode_screens/league_screen.h"
#include "mode_screens/missions_screen.h"
#include "mode_screens/story_screen.h"
#include "mode_screens/survival_screen.h"
#include "mode_screens/tournament_screen.h"
#include "online/trade/mailbox_screen.h"
#include "online/trade/market_screen.h"
#include "customize/customize_screen.h"
#include "shop/shop_screen.h"
#include "shop/starter_reveal.h"

void ScreenRegistry::register_screens(Stage& stage) {
  // The title and the main menu take their names from Game; the other screens carry their own in
  // SCENE. A scene change has to use the same constant as the line here.
  stage.register_screen(Game::TITLE, [] { return new TitleScreen(); });
  stage.register_screen(Game::MAIN_MENU, [] { return new MainMenu(); });
  stage.register_screen(LoginScreen::SCENE, [] { return new LoginScreen(); });
  stage.register_screen(CustomizeScreen::SCENE, [] { return new CustomizeScreen(); });
  // The one factory with a step of its own: the online part is attached to the finished object
  // before the caller receives it, so no duel screen made by name goes without it.
  stage.register_screen(DuelScreen::SCENE, [] {
    auto* s = new DuelScreen();
    DuelOnline::install(*s);  // a duel handed over by the online lobby plays online
    return s;
  });
  stage.register_screen(DuelSelect::SCENE, [] { return new DuelSelect(); });
  stage.register_screen(CollectionScreen::SCENE, [] { return new CollectionScreen(); });
  stage.register_screen(DeckBuilder::SCENE, [] { return new DeckBuilder(); });
  stage.register_screen(ProfileScreen::SCENE, [] { return new ProfileScreen(); });
  stage.register_screen(StatsScreen::SCENE, [] { return new StatsScreen(); });
  stage.register_screen(MissionsScreen::SCENE, [] { return new MissionsScreen(); });
  stage.register_screen(StoryScreen::SCENE, [] { return new StoryScreen(); });
  stage.register_screen(SurvivalScreen::SCENE, [] { return new SurvivalScreen(); });
  stage.register_screen(DailyScreen::SCENE, [] { return new DailyScreen(); });
  stage.register_screen(TournamentScreen::SCENE, [] { return new TournamentScreen(); });
  stage.register_screen(LeagueScreen::SCENE, [] { return new LeagueScreen(); });
  stage.register_screen(BossScreen::SCENE, [] { return new BossScreen(); });
  stage.register_screen(ExpeditionScreen::SCENE, [] { return new ExpeditionScreen(); });
  stage.register_screen(DraftScreen::SCENE, [] { return new DraftScreen(); });
  stage.register_screen(ShopScreen::SCENE, [] { return new ShopScreen(); });
  stage.register_screen(MailboxScreen::SCENE, [] { return new MailboxScreen(); });
  stage.register_screen(MarketScreen::SCENE, [] { return new MarketScreen(); });
  stage.register_screen(OnlineLobby::SCENE, [] { return new OnlineLobby(); });
  // A draft duel plays the running draft's deck.
  DuelDeckChoice::sources().draft_deck = []() -> std::optional<DeckData> {
    // No value means that no draft is running, which the caller can tell apart from a draft whose
    // deck is empty.
    if (!Draft::active()) return std::nullopt;
    return Draft::deck();
  };
  // The hub's first visit shows the starter deck and goes on when the reveal is finished.
  MainMenu::set_starter_hook([](MainMenu& menu, std::function<void()> done) {
    auto* reveal = new StarterReveal();
    // The menu is the connection's context object, so if it is destroyed before the reveal ends,
    // Qt drops the connection and done is not called for a menu that is gone. Connecting before
    // add_child means that a finish signalled while the reveal is being added would still arrive.
    QObject::connect(reveal, &StarterReveal::finished, &menu, [done] { done(); });
    menu.add_child(reveal);
  });
}
