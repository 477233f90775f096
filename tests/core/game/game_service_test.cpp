#include <gtest/gtest.h>

#include <QApplication>

#include "kit/access.h"
#include "core/game.h"
#include "kit/scene_wipe.h"
#include "core/window_fit.h"
#include "engine/base/log.h"
#include "engine/ui/audio_clip.h"
#include "engine/ui/audio_player.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/control.h"
#include "engine/ui/item_list.h"
#include "engine/ui/stage.h"
#include "game_fixture.h"

namespace {
QApplication& app() {
  static int argc = 1;
  static char name[] = "game_tests";
  static char* argv[] = {name, nullptr};
  // QApplication keeps references to argc and argv, so they are static like the object itself. It
  // is never deleted, and every test shares it.
  static QApplication* a = new QApplication(argc, argv);
  return *a;
}

// A screen that counts the cancel commands it receives.
class CountingScreen : public Control {
 public:
  explicit CountingScreen(int* backs) : _backs(backs) {
    set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
    // Without this the screen would not be offered the input that no control has used.
    set_process_unhandled_input(true);
  }
  bool unhandled_input(const InputEvent& ev) override {
    // Cancel may arrive as the Escape key or as the ui_cancel action. Just the press counts, so a
    // press and its release add one.
    const bool cancel =
        (ev.is_key() && ev.key == Qt::Key_Escape && ev.pressed) ||
        (ev.type == InputEvent::Type::Action && ev.action == "ui_cancel" && ev.pressed);
    if (cancel) ++*_backs;
    return cancel;
  }

 private:
  int* _backs;
};

// A screen that keeps the requests it was made with, and whether it was already in the tree.
struct Received {
  SceneRequest request;
  bool in_tree = false;
};
class ReceivingScreen : public Control, public SceneReceiver {
 public:
  explicit ReceivingScreen(std::vector<Received>* log) : _log(log) {}
  void receive(const SceneRequest& request) override {
    // Whether the screen is in the tree is noted at the moment of the call, because it will be
    // there by the time a test looks.
    _log->push_back({request, is_inside_tree()});
  }

 private:
  std::vector<Received>* _log;
};

class GameServiceTest : public GameFixture {
 protected:
  void SetUp() override {
    // Qt needs its application object before any widget is made, so this comes ahead of the stage.
    app();
    GameFixture::SetUp();
    make_stage();
    // The five names share one kind of screen and one counter. Tests tell the screens apart by
    // name, and a count that stays put means no cancel arrived on any of them.
    for (const char* name : {"main_menu", "a", "b", "story", "duel"})
      stage->register_screen(name, [this] { return new CountingScreen(&backs); });
    add_game();
    Log::set_sink([this](const std::string& line) { log.push_back(line); }, true);
  }
  void TearDown() override {
    // The sink captures this fixture, so it is removed before the fixture goes away.
    Log::set_sink(nullptr);
    GameFixture::TearDown();
  }
  // Advances the stage's loop in steps of a sixtieth of a second, without waiting in real time.
  void run(double seconds) { stage->loop().advance(seconds, 1.0 / 60); }

  int backs = 0;
  std::vector<std::string> log;
};

TEST_F(GameServiceTest, StartUpMakesAndSavesANewProfile) {
  EXPECT_TRUE(Files::exists(user_path() + "/profile.json"));
  ASSERT_EQ(game->decks.size(), 1u);
  EXPECT_EQ(game->decks[0].deck_name, "Inicio");
  EXPECT_EQ(&GameAccess::get(), static_cast<GameAccess*>(game));
  EXPECT_EQ(game->active_lang, "es");  // "auto" on a headless display
}

// Hooks are added to the Game class and not to one service, so the counter is a global that
// outlives the test body.
int g_started = 0;

TEST_F(GameServiceTest, StartHooksRunAtTheEndOfTheFirstFrame) {
  run(1.0 / 60);  // the fixture's service has had its first frame
  // The fixture's own service is past its first frame and will not run this hook, so the count of
  // 1 below comes from the second service.
  Game::add_start_hook([](Game&) { ++g_started; });
  Game second(stage.get(), db, res, user_path());
  second.start_up();
  // start_up() alone does not run the hooks; they wait for the frame.
  EXPECT_EQ(g_started, 0);
  run(1.0 / 60);
  EXPECT_EQ(g_started, 1);
}

TEST_F(GameServiceTest, TheFirstScreenComesAtOnceWithoutATransition) {
  game->start(game->goto_scene("a"));
  // No frame has run yet, so the screen was put up inside the call itself.
  EXPECT_EQ(stage->current_screen_name(), "a");
  EXPECT_FALSE(game->changing_scene());
  run(1.0 / 60);
  int covers = 0;
  for (Node* n : stage->layer(Stage::LAYER_OVERLAY)->children()) {
    if (auto* rect = dynamic_cast<ColorRect*>(n)) {
      ++covers;
      EXPECT_EQ(rect->mouse_filter(), Control::MouseFilter::Ignore);
      // The fade is invisible if either its colour or the control is fully transparent, hence the
      // product.
      EXPECT_EQ(rect->color_value().a * rect->alpha(), 0);
    }
    if (auto* wipe = dynamic_cast<SceneWipe*>(n)) {
      ++covers;
      EXPECT_FALSE(wipe->is_visible());
    }
  }
  // Both the fade and the wipe must have been found, or the checks in the loop would have passed
  // without looking at them.
  EXPECT_EQ(covers, 2);
}

TEST_F(GameServiceTest, OnlyTheFirstOfTwoSceneChangesRuns) {
  // Puts a screen up directly, with no transition. With a screen already there, the next
  // goto_scene has something to close over.
  stage->change_screen("main_menu");
  game->start(game->goto_scene("a"));
  game->start(game->goto_scene("b"));
  EXPECT_TRUE(game->changing_scene());
  // Longer than a whole change, closing and opening together.
  run(1.5);
  EXPECT_FALSE(game->changing_scene());
  EXPECT_EQ(stage->current_screen_name(), "a");
  // An unknown name is refused before any cover starts to close.
  game->start(game->goto_scene("nowhere"));
  EXPECT_FALSE(game->changing_scene());
}

TEST_F(GameServiceTest, ChangeAskedByTheOutgoingScreenRunsToItsEnd) {
  stage->change_screen("a");
  bool after = false;
  // The values are passed as parameters and not captured: the lambda object dies at the end of
  // this statement, while a coroutine keeps its parameters until it ends. The task belongs to the
  // outgoing screen and is dropped with it, yet the change has to finish.
  stage->current_screen()->start([](Game* g, bool* flag) -> Task<> {
    co_await g->goto_scene("b");
    *flag = true;  // never reached: this screen is gone by then
  }(game, &after));
  run(1.5);
  EXPECT_EQ(stage->current_screen_name(), "b");
  EXPECT_FALSE(game->changing_scene());
  EXPECT_FALSE(after);
  bool done = false;
  // Started on the game, which outlives the screens, the same kind of task does resume after the
  // change.
  game->start([](Game* g, bool* flag) -> Task<> {
    co_await g->goto_scene("a");
    *flag = true;
  }(game, &done));
  run(1.5);
  EXPECT_TRUE(done);
  EXPECT_EQ(stage->current_screen_name(), "a");
}

// A request the game makes while a change runs waits for it; the player's is dropped.
TEST_F(GameServiceTest, GameRequestsDuringAChangeRunWhenItEnds) {
  using Ask = Game::SceneAsk;
  struct Ask2 {
    double at;          // seconds into the change from main_menu to "a"
    const char* first;  // requests made then, in order (GAME unless marked "!")
    const char* second;
    const char* ends_on;
  };
  // The wipe closes in 0.32 s, so at 0.1 s the old screen is still up and at 0.5 s "a" has
  // replaced it.
  const Ask2 cases[] = {
      {0.1, "b", "", "b"},        // while closing
      {0.5, "b", "", "b"},        // while opening
      {0.5, "b", "duel", "duel"}, // the latest wins
      {0.1, "a", "", "a"},        // the screen on its way already
      {0.5, "!b", "", "a"},       // a player's press during the change is dropped
      {0.1, "b", "a", "a"},       // the latest is the one on its way: nothing more runs
  };
  for (const Ask2& c : cases) {
    stage->change_screen("main_menu");
    game->start(game->goto_scene("a"));
    run(c.at);
    ASSERT_TRUE(game->changing_scene());
    int made = 0;
    for (std::string r : {std::string(c.first), std::string(c.second)}) {
      if (r.empty()) continue;
      const bool player = r[0] == '!';
      if (player) r.erase(0, 1);
      // The result tells whether the request was accepted, so it is false for a player's press
      // during a change and true for the game's request, even one for the screen already on its
      // way.
      EXPECT_EQ(game->request_scene(r, player ? Ask::PLAYER : Ask::GAME), !player) << r;
      ++made;
    }
    EXPECT_GT(made, 0);
    // Enough time for the rest of the first change and a full second one.
    run(3.0);
    EXPECT_FALSE(game->changing_scene()) << c.first << " at " << c.at;
    EXPECT_EQ(stage->current_screen_name(), c.ends_on) << c.first << " at " << c.at;
    EXPECT_EQ(game->queued_scene(), "");
    // Once the changes ended a player's request starts at once.
    EXPECT_TRUE(game->request_scene("main_menu"));
    run(1.5);
    EXPECT_EQ(stage->current_screen_name(), "main_menu");
  }
}

TEST_F(GameServiceTest, AQueuedChangeKeepsTheCoverUntilItsOwnEnd) {
  stage->change_screen("main_menu");
  game->start(game->goto_scene("a"));
  run(0.5);  // opening into "a"
  bool done = false;
  game->start([](Game* g, bool* flag) -> Task<> {
    co_await g->goto_scene("b", Game::SceneAsk::GAME);
    *flag = true;
  }(game, &done));
  // The refused press must not take the place of the waiting "b" either.
  EXPECT_FALSE(game->request_scene("duel"));  // a press meanwhile
  run(0.3);
  // At 0.8 s the task is still waiting: co_await on a queued request returns when that request's
  // own change ends, not when the one before it does.
  EXPECT_TRUE(game->changing_scene());
  EXPECT_FALSE(done);
  run(1.5);
  EXPECT_TRUE(done);
  EXPECT_EQ(stage->current_screen_name(), "b");
  EXPECT_FALSE(game->request_scene("nowhere"));
}

TEST_F(GameServiceTest, TheNewScreenIsMadeWithThePayloadOfItsOwnRequest) {
  std::vector<Received> got;
  // Takes the place of the counting screen registered for "duel" in SetUp.
  stage->register_screen("duel", [&got] { return new ReceivingScreen(&got); });
  const Record kael{{"id", "kael"}}, mira{{"id", "mira"}};
  // The first screen comes at once, with its payload, before it enters the tree.
  game->start(game->goto_scene(SceneRequest::duel(kael)));
  // Checked without running a frame, since the first screen needs no transition.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].request.opponent, kael);
  EXPECT_FALSE(got[0].in_tree);
  EXPECT_EQ(game->scene_request().opponent, kael);
  struct Case {
    const char* what;
    std::vector<SceneRequest> asks;  // the first by the player, the others by the game at 0.1 s
    Record received;                 // the opponent the one duel screen made receives
  };
  // In the last case mira replaces kael while the cover is still closing. One duel screen is made,
  // with the newer opponent, instead of one for each request.
  const std::vector<Case> cases = {
      {"a rival", {SceneRequest::duel(mira)}, mira},
      {"no payload: nothing left behind", {SceneRequest("duel")}, Record::object()},
      {"asked again while closing: the newer payload",
       {SceneRequest::duel(kael), SceneRequest::duel(mira)},
       mira},
  };
  for (const Case& c : cases) {
    // Leaves the duel, so that the next request makes a new screen; the log is then cleared to
    // count just that one.
    stage->change_screen("main_menu");
    got.clear();
    game->start(game->goto_scene(c.asks.front()));
    run(0.1);
    for (size_t i = 1; i < c.asks.size(); ++i)
      EXPECT_TRUE(game->request_scene(c.asks[i], Game::SceneAsk::GAME)) << c.what;
    run(2.0);
    EXPECT_EQ(stage->current_screen_name(), "duel") << c.what;
    ASSERT_EQ(got.size(), 1u) << c.what;
    EXPECT_EQ(got[0].request.opponent, c.received) << c.what;
    EXPECT_FALSE(got[0].in_tree) << c.what;
    EXPECT_FALSE(got[0].request.cosmetics_shop) << c.what;
  }
  // A locked screen leads to the main menu without the payload.
  game->start(game->goto_scene(SceneRequest::duel(kael)));
  run(2.0);
  // Keeps the duel's opponent but asks for a locked screen, to show that the payload is not
  // carried over to the menu.
  SceneRequest locked = SceneRequest::duel(kael);
  locked.scene = "story";
  game->start(game->goto_scene(locked));
  run(2.0);
  EXPECT_EQ(stage->current_screen_name(), "main_menu");
  EXPECT_TRUE(game->scene_request().opponent.empty());
}

TEST_F(GameServiceTest, LockedSceneLeadsToTheMainMenu) {
  game->start(game->goto_scene("story"));
  run(1.5);
  EXPECT_EQ(stage->current_screen_name(), "main_menu");
  // The new profile has not unlocked the story. The redirect also leaves a line in the log with
  // the name that was asked for.
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.back().find("Escena bloqueada: story"), std::string::npos);
}

TEST_F(GameServiceTest, ReducedMotionUsesTheFade) {
  stage->change_screen("main_menu");
  game->settings.values["reduce_motion"] = true;
  // The setting was written straight into the values, so it has to be applied by hand before the
  // transition sees it.
  static_cast<Access*>(game->access)->apply();
  game->start(game->goto_scene("a"));
  run(0.2);
  EXPECT_NE(stage->current_screen_name(), "a");  // still closing (0.3 s)
  run(0.2);
  // 0.4 s after the start, past the 0.3 s of closing; the last check comes at 0.8 s, when opening
  // has ended too.
  EXPECT_EQ(stage->current_screen_name(), "a");
  EXPECT_TRUE(game->changing_scene());  // opening
  run(0.4);
  EXPECT_FALSE(game->changing_scene());
}

TEST_F(GameServiceTest, WipeClosesIn032Seconds) {
  stage->change_screen("main_menu");
  game->start(game->goto_scene("a"));
  // 0.25 s and then 0.37 s lie on either side of the 0.32 s closing time.
  run(0.25);
  EXPECT_NE(stage->current_screen_name(), "a");
  run(0.12);
  EXPECT_EQ(stage->current_screen_name(), "a");
}

TEST_F(GameServiceTest, RightClickActsAsEscapeOutsideListsAndTheDuel) {
  stage->change_screen("a");
  stage->dispatch(InputEvent::mouse_button(QPointF(600, 300), Qt::RightButton, true));
  run(0.1);
  EXPECT_EQ(backs, 1);
  auto* list = new ItemList();
  // The list covers x and y from 0 to 200, so the click at (50, 50) lands on it, while the earlier
  // one at (600, 300) was on the bare screen.
  list->set_rect(QRectF(0, 0, 200, 200));
  stage->current_screen()->add_child(list);
  stage->dispatch(InputEvent::mouse_button(QPointF(50, 50), Qt::RightButton, true));
  run(0.1);
  EXPECT_EQ(backs, 1);
  stage->change_screen("duel");
  stage->dispatch(InputEvent::mouse_button(QPointF(600, 300), Qt::RightButton, true));
  run(0.1);
  // The duel screen counts cancels as well, so an unchanged 1 shows that the click was not turned
  // into one.
  EXPECT_EQ(backs, 0 + 1);
}

TEST_F(GameServiceTest, PlatformBackRequestOutsideTheMenu) {
  stage->change_screen("a");
  stage->dispatch(InputEvent::key_event(Qt::Key_Back, true));
  run(0.1);
  EXPECT_EQ(backs, 1);
  stage->change_screen("main_menu");
  // The menu's screen would count a cancel too; the count stays at 1 because the back key is not
  // passed on as one there.
  stage->dispatch(InputEvent::key_event(Qt::Key_Back, true));
  run(0.1);
  EXPECT_EQ(backs, 1);
}

TEST_F(GameServiceTest, FullScreenOnAHeadlessDisplayIsOnlyStored) {
  int settled = 0;
  QObject::connect(game, &Game::fullscreen_changed, [&](bool) { ++settled; });
  game->set_fullscreen(true);
  run(0.3);
  EXPECT_EQ(game->settings.values["fullscreen"], true);
  EXPECT_FALSE(stage->isFullScreen());
  // The signal reports an actual change of the window, and here there was none.
  EXPECT_EQ(settled, 0);
}

TEST_F(GameServiceTest, F3TogglesTheCounterAndSaves) {
  stage->dispatch(InputEvent::key_event(Qt::Key_F3, true));
  EXPECT_FALSE(game->settings.values["show_fps"].get<bool>());
  // A second Settings object reads the file again, so this checks what was saved and not what is
  // in memory.
  Settings stored;
  stored.load(user_path());
  EXPECT_FALSE(stored.values["show_fps"].get<bool>());
}

TEST_F(GameServiceTest, AchievementsUnlockOnceAndSave) {
  game->stat_add("duels");
  // With the file gone, finding it again below proves that the check itself saved the profile.
  Files::remove(user_path() + "/profile.json");
  const Record fresh = game->check_achievements();
  ASSERT_EQ(fresh.size(), 1u);
  EXPECT_EQ(fresh[0]["id"], "first_duel");
  EXPECT_TRUE(Files::exists(user_path() + "/profile.json"));
  EXPECT_TRUE(game->notice_queue().empty());  // headless: no notices
  Files::remove(user_path() + "/profile.json");
  EXPECT_TRUE(game->check_achievements().empty());
  EXPECT_FALSE(Files::exists(user_path() + "/profile.json"));  // nothing new, nothing saved
}

TEST_F(GameServiceTest, BadgeIsSavedOnlyWhenItChanges) {
  game->set_my_badge({{"b", " VIP "}, {"bc", "#00FF00"}});
  // The badge is stored cleaned: spaces trimmed, and the colour in lower case without its #.
  EXPECT_EQ(game->my_badge(), (Record{{"b", "VIP"}, {"bc", "00ff00"}}));
  Files::remove(user_path() + "/settings.cfg");
  // The same badge already in its clean form, so nothing differs and the settings file is not
  // written again.
  game->set_my_badge({{"b", "VIP"}, {"bc", "00ff00"}});
  EXPECT_FALSE(Files::exists(user_path() + "/settings.cfg"));
}

TEST_F(GameServiceTest, WipeCoversOutsideTheDiamond) {
  // A white background makes uncovered pixels bright and covered ones dark. At 0.5 the corner is
  // covered and the centre open, at 1 the centre is covered as well, and at 0 the corner is open.
  stage->set_clear_color(Color(1, 1, 1, 1));
  auto* wipe = new SceneWipe();
  stage->layer(Stage::LAYER_OVERLAY)->add_child(wipe);
  wipe->set_progress(0.5);
  QImage img = stage->grab_image();
  const QColor corner = img.pixelColor(5, 5), centre = img.pixelColor(640, 360);
  EXPECT_LT(corner.red(), 20);
  EXPECT_LT(corner.blue(), 30);
  EXPECT_GT(centre.red(), 200);
  wipe->set_progress(1.0);
  img = stage->grab_image();
  EXPECT_LT(img.pixelColor(640, 360).red(), 20);
  wipe->set_progress(0.0);
  img = stage->grab_image();
  EXPECT_GT(img.pixelColor(5, 5).red(), 200);
}

TEST(WindowFit, LimitsToTheScreenAt16By9) {
  // The size 1227 by 690 is 16:9 after rounding. The window is centred with its 30 pixels of frame
  // counted in: (728 - 690 - 30) / 2 = 4 from the top, and (1366 - 1227) / 2 = 69.5 gives 69 from
  // the left.
  EXPECT_EQ(WindowFit::fit(QRect(0, 0, 1366, 728), QSize(1920, 1080), QSize(0, 30)),
            QRect(69, 4, 1227, 690));
  EXPECT_EQ(WindowFit::fit(QRect(0, 0, 1920, 1080), QSize(1280, 720), QSize(0, 0)),
            QRect(320, 180, 1280, 720));
  // The width is kept and the height follows from it: 1000 * 9 / 16 = 562.5, rounded up to 563.
  EXPECT_EQ(WindowFit::fit(QRect(0, 0, 1920, 1080), QSize(1000, 1000), QSize(0, 0)).size(),
            QSize(1000, 563));
}

TEST(Language, Resolution) {
  struct Case {
    const char* code;
    bool headless;
    const char* locale;
    const char* expected;
  };
  // A known code wins over both the display and the locale, and an unknown one gives Spanish.
  // "auto" gives Spanish on a headless display; otherwise it follows the locale, ignoring case,
  // with English for a locale that is not Spanish.
  const Case cases[] = {{"auto", false, "es_MX", "es"}, {"auto", false, "pt_BR", "en"},
                        {"auto", false, "ES_es", "es"}, {"auto", true, "en_US", "es"},
                        {"fr", false, "fr_FR", "es"},   {"en", true, "es_ES", "en"},
                        {"es", false, "en_US", "es"}};
  for (const Case& c : cases)
    EXPECT_EQ(Game::resolve_language(c.code, c.headless, c.locale), c.expected)
        << c.code << c.locale;
  EXPECT_EQ(Game::language_for_locale("Es"), "es");
}

TEST_F(GameServiceTest, UnknownLanguageCodeIsStoredAsSpanish) {
  game->set_language("fr");
  // The resolved code is stored, not the one asked for, so settings and active language agree.
  EXPECT_EQ(game->settings.values["lang"], "es");
  EXPECT_EQ(game->active_lang, "es");
}

class GameAudioTest : public GameServiceTest {
 protected:
  GameAudio& audio() { return game->audio(); }
};

TEST_F(GameAudioTest, VolumesDriveTheBuses) {
  game->set_volume("master", 0.5);
  // 20 * log10(0.5) is about -6.02 dB.
  EXPECT_NEAR(AudioEngine::get().bus_db(AudioEngine::Bus::Master), -6.02, 0.01);
  EXPECT_FALSE(AudioEngine::get().bus_muted(AudioEngine::Bus::Master));
  game->set_volume("master", 0.0);
  // Volume 0 has no finite value in decibels, so the bus is muted and its level stops at -60.
  EXPECT_TRUE(AudioEngine::get().bus_muted(AudioEngine::Bus::Master));
  EXPECT_NEAR(AudioEngine::get().bus_db(AudioEngine::Bus::Master), -60, 0.01);
  game->set_volume("music", 2.0);
  // 2.0 is cut to 1.0, which is 0 dB.
  EXPECT_DOUBLE_EQ(game->settings.volume("music"), 1.0);
  EXPECT_NEAR(AudioEngine::get().bus_db(AudioEngine::Bus::Music), 0, 1e-9);
  // The audio engine is shared by the process, so the master volume goes back up for the tests
  // that follow.
  game->set_volume("master", 1.0);
}

class PackagedAudioTest : public GameAudioTest {
 protected:
  void SetUp() override {
    GameAudioTest::SetUp();
    // A separate GameAudio over the source tree, where the real sound files are; the fixture's
    // resource root has none.
    packaged = std::make_unique<GameAudio>(Files::env("ORVANDE_SOURCE_DIR", "/work/main"));
  }
  std::unique_ptr<GameAudio> packaged;
};

TEST_F(PackagedAudioTest, EveryKeyHasItsFile) {
  for (const auto& [key, base] : GameAudio::MUSIC()) EXPECT_TRUE(packaged->stream(base)) << key;
  for (const std::string& key : GameAudio::SFX())
    EXPECT_TRUE(packaged->stream("audio/sfx_" + key)) << key;
  for (const char* key : {"duel", "duel_kael", "duel_sera", "duel_nefer"})
    EXPECT_TRUE(packaged->has_layers(key)) << key;
}

TEST_F(PackagedAudioTest, SoundsTakeTheSixPlayersInTurn) {
  for (int i = 0; i < 7; ++i) packaged->play_sfx("move");
  // Seven sounds on six players wrap round: the seventh goes to player 0, so player 1 is next.
  EXPECT_EQ(packaged->next_sfx_player(), 1);
  for (int i = 0; i < GameAudio::SFX_PLAYERS; ++i)
    EXPECT_TRUE(packaged->sfx_player(i)->is_playing()) << i;
  packaged->play_sfx("nope");
  // An unknown sound does not use up a turn, which is why the hit below plays on player 1.
  EXPECT_EQ(packaged->next_sfx_player(), 1);
  packaged->play_sfx("hit", 1.2);
  EXPECT_DOUBLE_EQ(packaged->sfx_player(1)->pitch(), 1.2);
}

TEST_F(PackagedAudioTest, MusicCrossFadesAndKeepsTheSameTrack) {
  packaged->play_music("menu");
  const int active = packaged->active_music_player();
  EXPECT_TRUE(packaged->music_player(active)->is_playing());
  EXPECT_TRUE(packaged->music_player(active)->is_fading());
  packaged->play_music("menu");
  // Asking for the track that is already playing neither restarts it nor swaps the two players.
  EXPECT_EQ(packaged->active_music_player(), active);
  packaged->play_music("nothing_here");
  // The name is recorded even though no file exists for it. The old track fades out and the other
  // player stays silent.
  EXPECT_EQ(packaged->current_music(), "nothing_here");
  EXPECT_TRUE(packaged->music_player(active)->is_fading());  // the old track fades out
  EXPECT_FALSE(packaged->music_player(1 - active)->is_playing());
  packaged->set_music_intensity(2);  // no layered track
  // -1 stands for no layered track, so setting an intensity has no effect here.
  EXPECT_EQ(packaged->music_level(), -1);
}

TEST_F(PackagedAudioTest, LayeredTrackStartsItsStemsTogether) {
  packaged->play_music("menu");
  packaged->play_music_layers("duel", 1);
  EXPECT_EQ(packaged->current_music(), "layers:duel");
  EXPECT_EQ(packaged->music_level(), 1);
  const int g = packaged->layer_group();
  // The stem players come in groups of four, so stem k of group g is player g * 4 + k. All four
  // play whatever the level is.
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(packaged->layer_player(g * 4 + k)->is_playing());
  packaged->play_music_layers("duel", 3);  // same track: only the intensity
  // A new track would have moved to another group; the same one keeps its stems running and
  // changes the level.
  EXPECT_EQ(packaged->layer_group(), g);
  EXPECT_EQ(packaged->music_level(), 3);
  packaged->play_music("menu");
  EXPECT_EQ(packaged->music_level(), -1);
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(packaged->layer_player(g * 4 + k)->is_fading());
  EXPECT_EQ(GameAudio::volume_db(0.001), -60);
}

// Held music starts no stems either (the duel's layered tracks): the latest request, plain
// or layered, plays when the hold ends.
TEST_F(PackagedAudioTest, HeldLayeredMusicWaitsForTheRelease) {
  struct Case {
    bool layered_last;
    const char* playing;
    int level;
  };
  // Each kind of request comes last once, after one of the other kind, so a leftover of the
  // earlier request would show up at the release.
  for (const Case c : {Case{true, "layers:duel_kael", 1}, Case{false, "shop", -1}}) {
    packaged = std::make_unique<GameAudio>(Files::env("ORVANDE_SOURCE_DIR", "/work/main"));
    packaged->play_music("menu");
    packaged->hold_music(true);
    packaged->play_music_layers("duel", 2);
    if (c.layered_last) {
      packaged->play_music("shop");
      packaged->play_music_layers("duel_kael", 1);
    } else {
      packaged->play_music_layers("duel_kael", 1);
      packaged->play_music("shop");
    }
    EXPECT_EQ(packaged->current_music(), "menu");
    // Covers both groups of stems, since either could have been started.
    for (int i = 0; i < 2 * GameAudio::LAYERS; ++i)
      EXPECT_FALSE(packaged->layer_player(i)->is_playing()) << i;
    packaged->hold_music(false);
    EXPECT_EQ(packaged->current_music(), c.playing);
    EXPECT_EQ(packaged->music_level(), c.level);
    for (int k = 0; k < GameAudio::LAYERS; ++k)
      EXPECT_EQ(packaged->layer_player(packaged->layer_group() * GameAudio::LAYERS + k)->is_playing(),
                c.layered_last)
          << k;
  }
}

// A track stays decoded while a player holds it (the one fading out included); starting a
// third drops the first, sounds stay, and the first plays again when asked for.
TEST_F(PackagedAudioTest, MusicNoPlayerHoldsIsDropped) {
  const std::string root = Files::env("ORVANDE_SOURCE_DIR", "/work/main");
  // Looks the player up on each call, because the active one changes with every new track.
  const auto on = [&] { return packaged->music_player(packaged->active_music_player()); };
  packaged->play_sfx("move");
  packaged->play_music("title");
  // A weak pointer, so that the test does not keep the clip alive itself.
  const std::weak_ptr<AudioClip> title = on()->clip();
  ASSERT_FALSE(title.expired());
  packaged->play_music("menu");
  EXPECT_FALSE(title.expired());  // fading out
  packaged->play_music_layers("duel", 1);
  EXPECT_FALSE(title.expired());  // the two plain players still hold title and menu
  packaged->play_music("shop");
  // There are two plain players, so shop takes over the one that held title, and with it the last
  // hold on that clip.
  EXPECT_TRUE(title.expired());
  EXPECT_FALSE(AudioEngine::get().is_cached(Files::join(root, "audio/music_title.ogg")));
  // The stems have just begun to fade out, so their players still hold them.
  EXPECT_TRUE(AudioEngine::get().is_cached(Files::join(root, "audio/music_duel_l0.ogg")));
  EXPECT_TRUE(AudioEngine::get().is_cached(Files::join(root, "audio/sfx_move.ogg")));
  packaged->play_music("title");
  ASSERT_TRUE(on()->clip());
  EXPECT_TRUE(on()->is_playing());
  EXPECT_GT(on()->clip()->duration(), 1.0);
}

TEST_F(GameAudioTest, MissingFilesPlayNothing) {
  // The test resource root has no audio folder.
  audio().play_sfx("move");
  // A sound without a file leaves the turn at player 0.
  EXPECT_EQ(audio().next_sfx_player(), 0);
  audio().play_music_layers("duel");
  EXPECT_EQ(audio().current_music(), "duel");  // fell back to the plain track, which is missing
}

TEST_F(GameAudioTest, HeldMusicPlaysTheLatestRequestWhenReleased) {
  audio().play_music("menu");
  audio().hold_music(true);
  // Replaced by the next request while held, so it never plays; requests do not queue up.
  audio().play_music("title");
  audio().play_music("shop");
  EXPECT_EQ(audio().current_music(), "menu") << "nothing loads or changes while held";
  audio().hold_music(false);
  EXPECT_FALSE(audio().music_held());
  EXPECT_EQ(audio().current_music(), "shop");
  audio().hold_music(true);
  audio().hold_music(false);
  EXPECT_EQ(audio().current_music(), "shop") << "no request meanwhile: nothing changes";
}
}  // namespace
