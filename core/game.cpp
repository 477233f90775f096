/*
 * Ties the profile, settings, audio, scene changes and notices into one service that screens reach
 * through the installed Game. start_up() creates the audio, loads settings and profile, then
 * builds the overlay and the input observer if there is a stage. Economy, DuelRecords and
 * PlayerIdentity do the profile work on this object as a ProfileState, and the wrappers here add
 * saving where an operation calls for it. Scene changes, the fullscreen switch and notices run as
 * coroutines, each guarded by a flag so that one runs at a time and later requests are merged or
 * queued.
 */
#include "core/game.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <clocale>
#include <utility>

#include "cards/card_db.h"
#include "kit/access.h"
#include "core/account_link.h"
#include "core/achievement_notice.h"
#include "core/achievements.h"
#include "core/duel_records.h"
#include "core/economy.h"
#include "core/game_shell_host.h"
#include "kit/gfx.h"
#include "kit/mobile.h"
#include "core/player_identity.h"
#include "core/profile_file.h"
#include "kit/scene_wipe.h"
#include "core/window_fit.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/ui/await.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/item_list.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/stage.h"
#include "engine/ui/style_box.h"
#include "engine/ui/tween.h"
#include "catalog/cosmetics.h"
#include "catalog/name_tag.h"

namespace {
// A plain pointer that install() sets; it does not own the Game.
Game* g_game = nullptr;
// Created on the first call, so a hook can be registered during static initialisation, whatever
// the order in which the program's globals are built.
std::vector<std::function<void(Game&)>>& start_hooks() {
  static std::vector<std::function<void(Game&)>> hooks;
  return hooks;
}
std::function<std::unordered_map<std::string, std::string>()>& english_source() {
  static std::function<std::unordered_map<std::string, std::string>()> source;
  return source;
}
}  // namespace

// These codes are also the ones resolve_language() accepts; any other code falls back to Spanish.
const std::map<std::string, std::string>& Game::LANGS() {
  static const std::map<std::string, std::string> m = {{"es", "Español"}, {"en", "English"}};
  return m;
}

const std::map<std::string, std::string>& Game::LANG_NOTES() {
  static const std::map<std::string, std::string> m = {{"en", " (in progress)"}};
  return m;
}

// The card database is the one passed in, else the installed one, else the default made below. The
// shared pointer keeps it alive as long as the Game.
Game::Game(Stage* stage, std::shared_ptr<CardDB> db, std::string resource_root,
           std::string user_root)
    : _stage(stage),
      _db(db ? std::move(db) : CardDB::installed()),
      _resource_root(resource_root.empty() ? Paths::resource_root() : std::move(resource_root)),
      _user_root(user_root.empty() ? Paths::user_root() : std::move(user_root)) {
  if (!_db) {
    CardDB::get();  // makes and installs the default database
    _db = CardDB::installed();
  }
  set_name("Game");
  set_pause_mode(PauseMode::Always);
}

Game::~Game() {
  // The observer's lambda holds this, so it has to leave the stage before the object is gone.
  if (_stage && _observer >= 0) _stage->remove_observer(_observer);
  // Only the installed Game clears the global pointers; destroying one that was already replaced
  // leaves its successor in place.
  if (g_game == this) install(nullptr);
}

Game* Game::get() {
  return g_game;
}

// Points all the access points at the same object in one go, and null clears them together.
// Setting one of them elsewhere would let parts of the program talk to different games.
void Game::install(Game* game) {
  g_game = game;
  GameAccess::install(game);
  KitContext::install(game);
  ShellHost::install(game ? &GameShellHost::instance() : nullptr);
  PlayerLook::install(game);
  ModeHost::install(game);
}

void Game::set_online(Record session, QObject* client) {
  // Has to come before the new session is stored, because clear_online() empties _online. Passing
  // the client already held keeps the connection and just replaces the session.
  if (_online_client && _online_client != client) clear_online(true);
  _online = session.is_object() ? std::move(session) : Record::object();
  _online_client = client;
  // As a child of the Game the client is deleted with it at the latest.
  if (client) client->setParent(this);
}

// With close_connection false the Game only forgets the client, which lives on with its
// connections intact. The member is cleared first in either case, so code that runs during the
// closing finds no client.
void Game::clear_online(bool close_connection) {
  _online = Record::object();
  QObject* client = _online_client;
  _online_client = nullptr;
  if (!client || !close_connection) return;
  // Cut first: a handler may be running inside one of the connection's own signals.
  QObject::disconnect(client, nullptr, nullptr, nullptr);
  // Deletion waits for the event loop, since the client may still be on the call stack.
  client->deleteLater();
}

// Hooks run once the loop reaches the call deferred by start_up(), and only with a stage. One
// added after that is not run by this start.
void Game::add_start_hook(std::function<void(Game&)> hook) {
  start_hooks().push_back(std::move(hook));
}

void Game::set_english_source(
    std::function<std::unordered_map<std::string, std::string>()> source) {
  english_source() = std::move(source);
}

// The order matters: load_settings() applies volumes and so needs _audio, and load_profile() reads
// and may rewrite a setting, so the settings must already be loaded.
void Game::start_up() {
  _audio = std::make_unique<GameAudio>(_resource_root);
  load_settings();
  load_profile();
  if (_stage) {
    // Deferred, so the window is measured after start_up() has returned to the loop.
    _stage->loop().call_deferred([this] { fit_window(); }, this);
    _stage->loop().call_deferred(
        [this] {
          for (const auto& hook : start_hooks()) hook(*this);
        },
        this);
    _overlay = _stage->layer(Stage::LAYER_OVERLAY);
    // Starts fully transparent and lets the mouse through; scene_change() turns it into the shield
    // that stops clicks, and without the wipe also fades it.
    _cover = new ColorRect(Color(0, 0, 0, 0));
    _cover->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
    _cover->set_mouse_filter(Control::MouseFilter::Ignore);
    _overlay->add_child(_cover);
    _wipe = new SceneWipe();
    _wipe->set_visible(false);
    _overlay->add_child(_wipe);
    _fps_label = new Label("");
    // The top strip of the duel mat right of the rival's hand and the online heads-up line,
    // clear of the board's right column; the hub and the mode screens leave it empty too.
    _fps_label->set_rect(QRectF(896, 4, 110, 24));
    _fps_label->set_alignment(Qt::AlignRight);
    _fps_label->set_font_size_override(16);
    _fps_label->set_outline(5, Color(0, 0, 0, 0.9f));
    _fps_label->set_mouse_filter(Control::MouseFilter::Ignore);
    _stage->layer(Stage::LAYER_FILTER)->add_child(_fps_label);
    access = new Access();
    add_child(access);
    apply_fps_counter();
    _observer = _stage->add_observer([this](const InputEvent& ev) { return on_input(ev); });
    // Per-frame work is switched on only with a stage, which process() relies on.
    set_process(true);
  }
  // The cast gives null when the program runs without a GUI application, and focus is then not
  // followed.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
      const bool active = s == Qt::ApplicationActive;
      // The setting is read at each change of state, so toggling it needs no new connection.
      // Coming back to the foreground unmutes whatever the setting says.
      _audio->set_master_muted(!active && get_bool(settings.values, "mute_unfocused", false));
    });
  }
}

// ---------------------------------------------------------------------------------------
// Scenes

bool Game::scene_exists(const std::string& path) const {
  return _stage && _stage->has_screen(path);
}

// Decides what a request really opens: an unknown screen gives an empty request, which callers
// treat as nothing to do, and a locked one leads to the main menu without the original payload.
SceneRequest Game::_scene_path(SceneRequest request) const {
  if (!scene_exists(request.scene)) return SceneRequest();
  if (!Achievements::scene_locked(request.scene)) return request;
  Log::warn("", "Escena bloqueada: " + request.scene);
  return scene_exists(MAIN_MENU) ? SceneRequest(MAIN_MENU) : SceneRequest();
}

// True means the request was taken up, not that this very screen will show: a locked screen passes
// the test here and is redirected inside goto_scene().
bool Game::request_scene(const SceneRequest& request, SceneAsk from) {
  if (!scene_exists(request.scene) || (_changing && from == SceneAsk::PLAYER)) return false;
  start(goto_scene(request, from));
  return true;
}

// A player's request during a change is dropped, so a double click cannot open two screens; other
// requests are merged or queued. An empty request returns early, and as a missing stage gives one
// too, _stage is set further down.
Task<> Game::goto_scene(SceneRequest request, SceneAsk from) {
  if (_changing && from == SceneAsk::PLAYER) co_return;
  request = _scene_path(std::move(request));
  if (request.scene.empty()) co_return;
  if (_changing) {
    // The screen still closing is already on its way to this one: it takes the newer
    // payload and nothing more runs.
    const bool served = request.scene == _scene_target.scene && !_scene_swapped;
    if (served) {
      _scene_target = std::move(request);
      // The older queued request is dropped too. While closing towards A, asking for B and then
      // for A again ends on A.
      _scene_next = SceneRequest();
    } else {
      // There is one place in the queue and the latest request wins: B and then C asked while A
      // opens shows A, then C.
      _scene_next = std::move(request);
    }
    // Fires when the whole chain of changes has ended, not after the first screen.
    co_await _scene_done;
    co_return;
  }
  if (_stage && !_stage->current_screen()) {
    // Nothing on screen to cover: the first screen shows in the very first frame, laid out
    // before it is painted (the frame loop's layout pass has not run yet).
    _scene_target = std::move(request);
    show_scene(_scene_target);
    Control::flush_layout();
    co_return;
  }
  // The change belongs to the service: the screen that asked for it is freed halfway, and
  // its waiting coroutine with it, while the change itself must run to its end.
  _changing = true;
  // Started on its own instead of awaited. The flag is set before it because the coroutine may run
  // some way before start() returns, and tested after it so as not to wait for a signal that has
  // already fired.
  start(scene_change(std::move(request)));
  if (_changing) co_await _scene_done;
}

void Game::show_scene(const SceneRequest& request) {
  Node* screen = _stage->make_screen(request.scene);
  // A screen that cannot be made leaves the old one in place.
  if (!screen) return;
  // The payload is handed over before the screen is set on the stage, so it is there when the
  // screen first shows.
  if (auto* receiver = dynamic_cast<SceneReceiver*>(screen)) receiver->receive(request);
  _stage->set_screen(screen, request.scene);
}

// Closing runs the wipe from 0 to 1, speeding up, and opening runs it from 1 to 0, slowing down.
// Without the wipe the cover's alpha fades to the same end values.
Task<> Game::scene_cover(bool wipe, bool close) {
  auto tween = Tween::create(this);
  if (wipe) {
    tween->method([this](double p) { _wipe->set_progress(p); }, close ? 0 : 1, close ? 1 : 0,
                  close ? WIPE_CLOSE : WIPE_OPEN)
        .trans(Tween::Trans::Quad)
        .ease(close ? Tween::Ease::In : Tween::Ease::Out);
  } else {
    tween->alpha(_cover, close ? 1 : 0, FADE);
  }
  co_await Await::tween(tween);
}

// One pass covers the old screen, swaps it and uncovers the new one; the loop repeats while
// requests are queued. The cover blocks the mouse from the first pass to the last, even where the
// wipe does the drawing.
Task<> Game::scene_change(SceneRequest request) {
  _cover->set_mouse_filter(Control::MouseFilter::Stop);
  for (;;) {
    _scene_target = std::move(request);
    _scene_swapped = false;
    // Decided once for each pass and kept, so a setting changed halfway cannot close with the wipe
    // and open with the fade.
    const bool wipe = !Access::reduce_motion() && Gfx::ui_anim_ok();
    if (wipe) {
      _wipe->set_progress(0);
      _wipe->set_visible(true);
    }
    co_await scene_cover(wipe, true);
    _scene_swapped = true;  // from here on a request comes from the new screen
    show_scene(_scene_target);
    // Two frames under the cover give the new screen time to settle before it is revealed.
    co_await Await::next_frame();
    co_await Await::next_frame();
    co_await scene_cover(wipe, false);
    if (wipe) _wipe->set_visible(false);
    // A request the game made meanwhile runs now, under the same cover.
    if (_scene_next.scene.empty()) break;
    // The exchange empties the queue; without that the loop would open the same screen again and
    // again.
    request = std::exchange(_scene_next, SceneRequest());
  }
  _cover->set_mouse_filter(Control::MouseFilter::Ignore);
  // Cleared before the signal, so a waiter that resumes can start a change of its own.
  _changing = false;
  _scene_done.fire();
}

// Records the wish at once and leaves the switching to one coroutine. If that is already running,
// it picks up the new wish itself. The setting is changed in memory only, and a headless run stops
// there.
void Game::set_fullscreen(bool on) {
  settings.values["fullscreen"] = on;
  _fs_wish = on;
  if (!_stage || Stage::is_headless() || _fs_running) return;
  _fs_running = true;
  _stage->loop().call_deferred([this] { start(fullscreen_switch()); }, this);
}

// Asks for the mode up to five times, with two frames and 0.05 s between tries, because a window
// system may apply it late. If the player turns it on and then off during the wait, wish is true
// and _fs_wish false, so another round runs. The signal reports the state actually reached, which
// may differ from the wish.
Task<> Game::fullscreen_switch() {
  bool wish;
  do {
    wish = _fs_wish;
    for (int i = 0; i < 5; ++i) {
      if (_stage->isFullScreen() == wish) break;
      _stage->set_fullscreen(wish);
      co_await Await::next_frame();
      co_await Await::next_frame();
      co_await Await::seconds(0.05, true);
    }
  } while (wish != _fs_wish);
  // Leaving fullscreen can bring back a window that does not fit the screen.
  if (!wish) fit_window();
  _fs_running = false;
  emit fullscreen_changed(_stage->isFullScreen());
}

void Game::fit_window() {
  if (!_stage || Stage::is_headless() || _stage->isFullScreen()) return;
  QWidget* win = _stage->window();
  QScreen* screen = win->screen();
  if (!screen) return;
  // The space taken by the title bar and borders: a frame of 1296 by 759 around a content area of
  // 1280 by 720 gives 16 by 39. resize() sets the content area while move() places the frame, so
  // the fit has to know the difference.
  const QSize decor = win->frameGeometry().size() - win->geometry().size();
  const QRect r = WindowFit::fit(screen->availableGeometry(), win->size(), decor);
  if (r.size() != win->size()) win->resize(r.size());
  win->move(r.topLeft());
}

void Game::apply_fps_counter() {
  if (!_fps_label) return;
  // The counter stays hidden on mobile whatever the setting says.
  _fps_label->set_visible(get_bool(settings.values, "show_fps", true) && !Mobile::is_mobile());
  // Adding 0.5 before the cast rounds to the nearest whole number: 59.6 shows as 60. Writing the
  // text here avoids an old value when the counter is switched on.
  if (_stage) _fps_label->set_text(fmt("%d FPS", static_cast<int>(_stage->loop().fps() + 0.5)));
}

void Game::process(double dt) {
  if (!_fps_label || !_fps_label->is_visible()) return;
  _fps_time += dt;
  // At most four updates a second, so the digits stay readable.
  if (_fps_time < 0.25) return;
  _fps_time = 0;
  const int fps = static_cast<int>(_stage->loop().fps() + 0.5);
  _fps_label->set_text(fmt("%d FPS", fps));
  _fps_label->set_color_override("font_color", Color::hex(fps >= 55   ? 0xb8ff9a
                                                          : fps >= 30 ? 0xffe06a
                                                                      : 0xff7a6a));
}

// Only the press counts, and not one that came from a long press. The duel screen keeps the right
// button for itself.
bool Game::right_click_is_back(const InputEvent& ev) const {
  if (!ev.is_mouse_button() || ev.button != Qt::RightButton || !ev.pressed) return false;
  if (ev.marker == "long_press" || _stage->current_screen_name() == DUEL) return false;
  Control* under = _stage->control_at(ev.pos);
  // Looks up through the parents, so a mark on a container also covers everything inside it. Over
  // empty space there is no control, the walk does not run and the click counts as back.
  for (Node* n = under; n; n = n->parent_node())
    if (n->has_meta(MARK_RIGHT_CLICK)) return false;
  return !(dynamic_cast<ItemList*>(under) || dynamic_cast<LineEdit*>(under));
}

// Returns true for the input it has dealt with.
bool Game::on_input(const InputEvent& ev) {
  // Key repeats are ignored; holding F3 would otherwise flip the counter on and off.
  if (ev.is_key() && ev.pressed && !ev.echo && ev.key == Qt::Key_F3) {
    settings.values["show_fps"] = !get_bool(settings.values, "show_fps", true);
    apply_fps_counter();
    save_settings();
    return true;
  }
  // The platform's back request (a phone's back button) acts as the cancel command,
  // except where leaving is the screen's own business: the main menu and the title.
  if (ev.is_key() && ev.pressed && ev.key == Qt::Key_Back) {
    const std::string& screen = _stage->current_screen_name();
    if (screen != MAIN_MENU && screen != TITLE)
      _stage->loop().call_deferred([this] { send_back(); }, this);
    return true;
  }
  if (right_click_is_back(ev)) {
    // Deferred, so the new events are not fed in while the stage is still handling this one.
    _stage->loop().call_deferred([this] { send_back(); }, this);
    return true;
  }
  return false;
}

// Sends a press and a release of the first key bound to cancel, so screens react as they do to the
// keyboard. With no key bound, the action itself is sent, and back keeps working.
void Game::send_back() {
  if (!_stage) return;
  const std::vector<int> keys = settings.keys_of("ui_cancel");
  if (keys.empty()) {
    _stage->feed(InputEvent::action_event("ui_cancel", true));
    _stage->feed(InputEvent::action_event("ui_cancel", false));
    return;
  }
  _stage->feed(InputEvent::key_event(keys[0], true));
  _stage->feed(InputEvent::key_event(keys[0], false));
}

// Only the beginning is compared, in lower case: "es_MX" gives "es" and "fr_FR" gives "en".
std::string Game::language_for_locale(const std::string& locale) {
  return Utf8::lower(locale).rfind("es", 0) == 0 ? "es" : "en";
}

std::string Game::resolve_language(const std::string& code, bool headless,
                                   const std::string& system_locale) {
  // A headless run does not consult the system's locale, so its language is the same on every
  // machine.
  if (code == "auto") return headless ? "es" : language_for_locale(system_locale);
  return LANGS().count(code) ? code : "es";
}

void Game::set_language(const std::string& code) {
  const bool known = code == "es" || code == "en" || code == "auto";
  // Stores the choice itself, so "auto" stays "auto" and is resolved again at the next load;
  // active_lang holds the result. Nothing is written to disk here.
  settings.values["lang"] = known ? code : "es";
  active_lang = resolve_language(settings.values["lang"], Stage::is_headless(),
                                 QLocale::system().name().toStdString());
  if (!_english_built) {
    // Set even when there is no source, so set_english_source() has to be called before the first
    // set_language(), which start_up() reaches through load_settings().
    _english_built = true;
    if (english_source()) Translation::add_table("en", english_source()());
  }
  Translation::set_locale(active_lang);
}

// ---------------------------------------------------------------------------------------
// Settings

void Game::apply_graphics() {
  // Repaired first, so Gfx receives the corrected values.
  settings.repair_graphics();
  Gfx::apply(settings.values);
}

void Game::apply_volumes() {
  for (const char* kind : {"master", "music", "sfx"})
    _audio->apply_volume(kind, settings.volume(kind));
}

void Game::load_settings() {
  settings.load(_user_root);
  apply_graphics();
  apply_bindings();
  set_language(get_str(settings.values, "lang", "auto", 16));
  apply_volumes();
  // Only the wish for fullscreen is acted on; a false value leaves the window as it opened.
  if (get_bool(settings.values, "fullscreen", false)) set_fullscreen(true);
}

void Game::save_settings() {
  settings.save(_user_root);
}

void Game::reset_settings() {
  settings.reset();
  // Comes after the reset, because it writes its own value into the settings.
  set_fullscreen(false);
  apply_graphics();
  apply_bindings();
  apply_volumes();
  // Without a stage there is no Access node; the cast then gives null and the step is skipped.
  if (auto* a = dynamic_cast<Access*>(access)) a->apply();
  save_settings();
}

void Game::set_volume(const std::string& kind, double value) {
  // The audio gets the volume as the settings hold it, not the raw argument, and nothing happens
  // if the settings turn the change down. Saving is left to the caller.
  if (settings.set_volume(kind, value)) _audio->apply_volume(kind, settings.volume(kind));
}

void Game::apply_bindings() {
  if (!_stage) return;
  for (const Settings::KeyAction& a : Settings::KEY_ACTIONS())
    _stage->input_map().set_keys(a.action, settings.keys_of(a.action));
}

std::string Game::set_binding(const std::string& action, int key) {
  const std::string gave_up = settings.set_binding(action, key);
  // All the actions are applied again, not just this one, so the input map matches the settings
  // even if another action's keys changed too.
  apply_bindings();
  save_settings();
  return gave_up;
}

void Game::reset_bindings() {
  settings.reset_bindings();
  apply_bindings();
  save_settings();
}

// ---------------------------------------------------------------------------------------
// Profile

std::string Game::profile_path() const {
  return Files::join(_user_root, ProfileFile::FILE_NAME);
}

void Game::save_profile() {
  // save() returns an error text, so empty means written. The account is marked for syncing only
  // after the file on disk holds the new state.
  if (!ProfileFile::save(profile_path(), *this).empty()) return;
  if (_account) _account->mark_dirty();
}

void Game::load_profile() {
  ProfileFile::Loaded loaded = ProfileFile::load(profile_path(), *_db);
  // Assigns only the ProfileState part of this object; settings, stage and online session stay as
  // they are.
  static_cast<ProfileState&>(*this) = std::move(loaded.state);
  // A fresh profile rests on no cloud copy: the next sync takes the cloud's.
  if (loaded.fresh && get_int(settings.values, "acct_rev", 0, 0, INT64_MAX) != 0) {
    settings.values["acct_rev"] = 0;
    save_settings();
  }
  // Marked only if the fresh profile also reached the disk, as in save_profile().
  if (loaded.fresh && loaded.save_error.empty() && _account) _account->mark_dirty();
}

// Replaces the profile in memory only; the file keeps the old one until save_profile().
void Game::new_profile() {
  static_cast<ProfileState&>(*this) = ProfileFile::fresh(*_db);
}

// ---------------------------------------------------------------------------------------
// Economy

int64_t Game::owned_copies(const std::string& id) const {
  return Economy::owned_copies(*this, id);
}
void Game::add_to_collection(const std::string& id, int64_t copies) {
  Economy::add_to_collection(*this, *_db, id, copies);
}
bool Game::roll_foil(const std::string& id) {
  return Economy::roll_foil(*this, *_db, id);
}
int64_t Game::foil_count(const std::string& id) const {
  return Economy::foil_count(*this, id);
}

Record Game::buy_pack(const std::string& pack_id, Rng* rng) {
  Record pulls = Economy::buy_pack(*this, *_db, pack_id, rng);
  // An empty list means the purchase was refused and nothing changed, so there is nothing to save.
  if (!pulls.empty()) save_profile();
  return pulls;
}

bool Game::owns_cosmetic(const std::string& kind, const std::string& id) const {
  return Economy::owns_cosmetic(*this, kind, id);
}

std::string Game::buy_cosmetic(const std::string& kind, const std::string& id) {
  const std::string r = Economy::buy_cosmetic(*this, kind, id);
  // An empty text is success here and in the two equip calls below, and only then is the profile
  // saved.
  if (r.empty()) save_profile();
  return r;
}

std::string Game::equip_cosmetic(const std::string& kind, const std::string& id) {
  const std::string r = Economy::equip_cosmetic(*this, kind, id);
  if (r.empty()) save_profile();
  return r;
}

std::string Game::equip_sticker_pack(const std::string& id) {
  const std::string r = Economy::equip_sticker_pack(*this, id);
  if (r.empty()) save_profile();
  return r;
}

std::string Game::equipped_cosmetic(const std::string& kind) const {
  return Economy::equipped_cosmetic(*this, kind);
}
std::vector<std::string> Game::emoji_pack_slots(const std::string& pack_id) const {
  return Economy::emoji_pack_slots(pack_id);
}
bool Game::owns_sticker(const std::string& sticker) const {
  return Economy::owns_sticker(*this, sticker);
}
void Game::set_emoji_slots(const Record& list) {
  // Unlike emoji_fill_empty(), this does not save, so the caller has to.
  Economy::set_emoji_slots(*this, list);
}

void Game::emoji_fill_empty(const std::string& pack_id) {
  Economy::emoji_fill_empty(*this, pack_id);
  save_profile();
}

std::vector<std::string> Game::emoji_loadout() const {
  return Economy::emoji_loadout(*this);
}

// ---------------------------------------------------------------------------------------
// Records and achievements

void Game::record_duel(const std::string& rival, const std::string& mode, const std::string& deck,
                       int result, int turns, int lp) {
  DuelRecords::record_duel(*this, rival, mode, deck, result, turns, lp);
}

// Raises the running streak first and then compares it with the best: a streak of 2 becomes 3, and
// a best of 2 follows it to 3. The history line is separate and comes from record_duel().
void Game::count_won_duel() {
  wins += 1;
  stat_add("streak");
  stat_max("best_streak", static_cast<int>(stat("streak")));
}

void Game::count_lost_duel() {
  losses += 1;
  // Only the running streak ends; best_streak keeps its value, so streak achievements can still be
  // reached afterwards.
  stats["streak"] = 0;
}

void Game::stat_add(const std::string& name, int amount) {
  DuelRecords::stat_add(*this, name, amount);
}
void Game::stat_max(const std::string& name, int value) {
  DuelRecords::stat_max(*this, name, value);
}
int64_t Game::stat(const std::string& name) const {
  return DuelRecords::stat(*this, name);
}

// ---------------------------------------------------------------------------------------
// The single-player modes' view of the profile

Record& Game::section(ModeSection which) {
  // Returns a reference into the profile, so callers edit the section in place. Anything that is
  // not an object is replaced by an empty one, which makes reading and writing by key possible.
  Record& s = mode_record(which);
  if (!s.is_object()) s = Record::object();
  return s;
}

void Game::add_dp(int64_t amount) {
  Economy::add_dp(*this, amount);
}

bool Game::cosmetic_exists(const std::string& kind, const std::string& id) const {
  return Cosmetics::exists(kind, id);
}

std::string Game::cosmetic_name(const std::string& kind_id) const {
  std::string kind, id;
  if (!Cosmetics::parse_id(kind_id, kind, id)) return "";
  // Falls back to the bare id when the item has no name; a text that does not parse gave "" above.
  return get_str(Cosmetics::item(kind, id), "name", id);
}

// Takes no DP and does not save. The text has to have the form "kind:id", since that is what the
// ownership test searches for.
void Game::grant_cosmetic(const std::string& kind_id) {
  owned_cosmetics.push_back(kind_id);
}

// The collection size counts different cards, not copies. Adding the ids to achievements is what
// stops a row from being reported twice, and the profile is saved once for the whole batch.
Record Game::check_achievements() {
  const Record fresh =
      Achievements::newly_done(stats, wins, static_cast<int64_t>(collection.size()), achievements);
  for (const Record& row : fresh) {
    achievements.push_back(row["id"].get<std::string>());
    _notices.push_back(row);
  }
  if (!fresh.empty()) {
    save_profile();
    show_next_notice();
  }
  return fresh;
}

// Shows one notice at a time: while one is up this returns, and run_notice() calls it again at the
// end until the queue is empty.
void Game::show_next_notice() {
  if (!_stage || Stage::is_headless()) {
    // Nothing can be shown here, so the queue is emptied instead of growing for the whole run.
    _notices.clear();
    return;
  }
  if (_notice_showing || _notices.empty() || !_overlay) return;
  const Record row = _notices.front();
  _notices.pop_front();
  Control* panel = AchievementNotice::panel(row);
  panel->set_meta("notice", get_str(row, "id", "", 64));  // the achievement, for tests to find
  // Measured when the notice appears, not when it was earned, so it avoids what the current screen
  // shows.
  const QRectF rest = AchievementNotice::place(panel->size(), AchievementNotice::keep_clear(_stage->root()));
  // It slides in from the nearer edge, above or below the screen, and leaves the same way.
  const bool top = rest.center().y() < Stage::HEIGHT / 2;
  const double h = panel->size().height();
  // Starts fully off the screen: a panel 110 high that rests at the top starts at y -140 and later
  // leaves to -160.
  panel->set_rect(QRectF(QPointF(rest.left(), top ? -h - 30 : Stage::HEIGHT + 30), rest.size()));
  _overlay->add_child(panel);
  play_sfx("rare");
  // Set before the coroutine starts, so no second notice can be shown alongside it.
  _notice_showing = true;
  start(run_notice(panel, rest.topLeft(), top ? -h - 50 : Stage::HEIGHT + 50));
}

// Slides in for 0.35 s, rests for 3.2 s and slides out in 0.3 s, so each queued notice takes just
// under four seconds.
Task<> Game::run_notice(Node* panel, QPointF rest, double away_y) {
  auto in = Tween::create(panel);
  in->position(panel, rest, 0.35).trans(Tween::Trans::Back).ease(Tween::Ease::Out);
  co_await Await::tween(in);
  co_await Await::seconds(3.2, true);
  auto out = Tween::create(panel);
  out->position(panel, QPointF(rest.x(), away_y), 0.3);
  co_await Await::tween(out);
  panel->queue_free();
  // Has to be cleared before the next call, which would otherwise return at once and leave the
  // queue stuck.
  _notice_showing = false;
  show_next_notice();
}

// ---------------------------------------------------------------------------------------
// Identity

std::string Game::display_name() const {
  return PlayerIdentity::display_name(*this);
}
std::string Game::set_player_name(const std::string& text) {
  return PlayerIdentity::set_player_name(*this, text);
}

Record Game::my_badge() const {
  // Cleaned on reading as well as on writing, because the settings may hold anything, or no badge
  // at all.
  return NameTag::clean(settings.values.value("my_badge", Record()));
}

void Game::set_my_badge(const Record& badge) {
  const Record clean = NameTag::clean(badge);
  // Both sides are cleaned, so setting the same badge again costs no write to disk. The badge
  // lives in the settings, not in the profile.
  if (clean == my_badge()) return;
  settings.values["my_badge"] = clean;
  save_settings();
}

Record Game::rival_avatar_list() const {
  return PlayerIdentity::rival_avatar_list(*_db);
}
bool Game::is_valid_avatar(const std::string& id) const {
  return PlayerIdentity::is_valid_avatar(*_db, id);
}
// Needs both the profile and the card database, whereas validity and names above and below depend
// on the database alone.
int64_t Game::avatar_wins(const std::string& id) const {
  return PlayerIdentity::avatar_wins(*this, *_db, id);
}
bool Game::avatar_unlocked(const std::string& id) const {
  return PlayerIdentity::avatar_unlocked(*this, *_db, id);
}
std::vector<std::string> Game::avatar_options() const {
  return PlayerIdentity::avatar_options(*this, *_db);
}
std::string Game::avatar_name(const std::string& id) const {
  return PlayerIdentity::avatar_name(*_db, id);
}
std::string Game::avatar_slot(const std::string& id) {
  return PlayerIdentity::avatar_slot(id);
}
std::string Game::avatar_id() const {
  return PlayerIdentity::avatar_id(*this);
}
void Game::set_avatar(const std::string& id) {
  PlayerIdentity::set_avatar(*this, id);
}
std::string Game::motto() const {
  return PlayerIdentity::motto(*this);
}
void Game::set_motto(const std::string& text) {
  PlayerIdentity::set_motto(*this, text);
}
void Game::set_title(const std::string& title) {
  PlayerIdentity::set_title(*this, title);
}
// Gives the id from the profile; fav_card() is the one that also takes the database and returns
// the card's data.
std::string Game::fav_card_id() const {
  return PlayerIdentity::fav_card_id(*this);
}
void Game::set_fav_card(const std::string& id) {
  PlayerIdentity::set_fav_card(*this, id);
}
int Game::accent_index() const {
  return PlayerIdentity::accent_index(*this);
}
void Game::set_accent(int index) {
  PlayerIdentity::set_accent(*this, index);
}
bool Game::starter_seen() const {
  return PlayerIdentity::starter_seen(*this);
}
void Game::mark_starter_seen() {
  PlayerIdentity::mark_starter_seen(*this);
}
std::string Game::player_slot() const {
  return PlayerIdentity::player_slot(*this);
}
std::vector<std::string> Game::available_titles() const {
  return PlayerIdentity::available_titles(*this);
}
std::string Game::current_title() const {
  return PlayerIdentity::current_title(*this);
}
QColor Game::accent_color() const {
  return PlayerIdentity::accent_color(*this);
}
// The Game's share in _db keeps the database behind the lookup alive; callers have to test the
// pointer before using it.
const CardData* Game::fav_card() const {
  return PlayerIdentity::fav_card(*this, *_db);
}
