#pragma once
// Game: the process-wide game service, one node that lives for the whole run and that every
// screen reads and writes. It is the player's profile (a ProfileState, saved after every
// change), holds the settings and key bindings, plays music and sounds, changes screens
// (goto_scene, the only way, with its wipe or fade, carrying the typed SceneRequest to the
// new screen), runs the economy, records duels and unlocks achievements, answers the
// identity questions, and holds the online session that outlives screens (the modes'
// after-duel results wait in ModeHost). It
// implements the card model's GameAccess and the UI kit's KitContext and PlayerLook. Created
// second of the four services (after CardDB); a test makes its own with a stage, a database
// and a user data root and installs it.
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "cards/game_access.h"
#include "core/game_audio.h"
#include "kit/kit_context.h"
#include "kit/player_look.h"
#include "core/profile_state.h"
#include "core/scene_request.h"
#include "core/settings.h"
#include "engine/base/event.h"
#include "engine/base/rng.h"
#include "engine/base/task.h"
#include "engine/ui/node.h"
#include "modes/mode_host.h"
#include "modes/play_modes.h"

class AccountLink;
class CardDB;
class CardData;
class ColorRect;
class Label;
class SceneWipe;
class Stage;
struct InputEvent;

class Game : public Node,
             public GameAccess,
             public KitContext,
             public PlayerLook,
             public ModeHost,
             public ProfileState {
  Q_OBJECT
 public:
  static constexpr const char* MAIN_MENU = PlayModes::HUB_SCENE;
  static constexpr const char* TITLE = "title";
  static constexpr const char* DUEL = SceneRequest::DUEL;
  static constexpr double WIPE_CLOSE = 0.32, WIPE_OPEN = 0.38, FADE = 0.3;
  /// The mark of controls that take right clicks themselves (a right click over one, or
  /// over a child of one, is not the back command).
  static constexpr const char* MARK_RIGHT_CLICK = "takes_right_click";

  /// Language code → name, and the notes shown after a name.
  static const std::map<std::string, std::string>& LANGS();
  static const std::map<std::string, std::string>& LANG_NOTES();

  /// The service over a stage and a database ("" roots: the Paths defaults).
  Game(Stage* stage, std::shared_ptr<CardDB> db, std::string resource_root = "",
       std::string user_root = "");
  ~Game() override;
  /// The installed service, or nullptr.
  static Game* get();
  /// Installs the service (and as the card model's GameAccess); nullptr removes it.
  static void install(Game* game);

  /// The start-up of the service: audio, settings, profile, window, overlays.
  void start_up();

  Node* local_server = nullptr;
  Node* access = nullptr;
  std::string active_lang = "es";

  // --- the online session (core does not know the connection's class) ---
  /// Sets the session record and the connection together; the connection is moved under
  /// Game, which owns it through scene changes.
  void set_online(Record session, QObject* client);
  /// The session record ({"info": match}; empty without a session).
  const Record& online() const { return _online; }
  /// Empties the session record and forgets the connection; with `close_connection` its signals are
  /// cut and it is freed (deferred), else the caller keeps it (still parented here until
  /// the caller moves it).
  void clear_online(bool close_connection);
  /// The connection of the session, or nullptr.
  QObject* online_client() const { return _online_client; }

  // --- scenes ---
  /// Who asks for a scene change: the player (a press) or the game itself (a sign-in that
  /// succeeded, a finished duel, a timer).
  enum class SceneAsk { PLAYER, GAME };
  /// Changes the screen with the transition; the new screen, when it is a SceneReceiver,
  /// receives the request after it is made. While a change runs, a player's request is
  /// ignored (a double press starts one change) and the game's own request waits and runs
  /// when the running change ends, the latest one winning (a request for the screen the
  /// running change is about to make only replaces its payload). With no screen shown yet the
  /// screen comes at once, without a transition. No screen of that name: nothing; a locked
  /// mode screen leads to the main menu, without the payload. Returns when the change (and
  /// any that waited) ended.
  Task<> goto_scene(SceneRequest request, SceneAsk from = SceneAsk::PLAYER);
  /// Starts goto_scene under the service (it outlives the asking screen); true when the
  /// change started, came at once or was queued, false when it was ignored or has no screen.
  /// A screen marks itself as leaving only on true.
  bool request_scene(const SceneRequest& request, SceneAsk from = SceneAsk::PLAYER);
  bool scene_exists(const std::string& path) const;
  bool changing_scene() const { return _changing; }
  /// The scene whose request waits for the running change ("" for none).
  const std::string& queued_scene() const { return _scene_next.scene; }
  /// The request of the running change, else the one that made the screen shown (a plain
  /// request before any change).
  const SceneRequest& scene_request() const { return _scene_target; }
  /// Stores "fullscreen" and switches the window mode (not applied on a headless display).
  void set_fullscreen(bool on);
  void apply_fps_counter();
  /// Stores "lang" and sets the language in force ("auto" follows the system locale).
  void set_language(const std::string& code) override;
  /// "es" for a locale beginning with "es" (any case), else "en".
  static std::string language_for_locale(const std::string& locale);
  /// The language a stored code gives on this system.
  static std::string resolve_language(const std::string& code, bool headless,
                                      const std::string& system_locale);
  /// Sends the back command (the cancel action pressed and released).
  void send_back();
  /// Adds a step that runs at the end of the first frame after start-up (the rarity badges
  /// build their images there; they live above this library).
  static void add_start_hook(std::function<void(Game&)> hook);
  /// Where the English table comes from (the string table registers itself here).
  static void set_english_source(
      std::function<std::unordered_map<std::string, std::string>()> source);

  // --- settings ---
  Settings settings;
  void load_settings();
  void save_settings();
  void reset_settings();
  void set_volume(const std::string& kind, double value);
  void apply_bindings();
  std::string set_binding(const std::string& action, int key);
  void reset_bindings();
  std::string key_name(const std::string& action) const { return settings.key_name(action); }
  std::string hint(const std::string& text) const { return settings.hint(text); }

  // --- profile ---
  std::string profile_path() const;
  void save_profile() override;
  void load_profile();
  void new_profile();
  /// The account client to tell about saves (not owned; nullptr = none).
  void set_account(AccountLink* account) { _account = account; }
  /// The settings the UI kit reads.
  const Record& kit_settings() const override { return settings.values; }
  /// The look the card faces and the menu backdrop draw (PlayerLook).
  std::string look_frame() const override { return frame_id; }
  std::string look_theme() const override { return theme_id; }
  int64_t look_foils(const std::string& card_id) const override { return foil_count(card_id); }

  // --- audio ---
  GameAudio& audio() { return *_audio; }
  void play_music(const std::string& key, double fade = 1.5) { _audio->play_music(key, fade); }
  void play_title_music() { _audio->play_title_music(); }
  void play_music_layers(const std::string& key, int intensity = 0, double fade = 1.5) {
    _audio->play_music_layers(key, intensity, fade);
  }
  void set_music_intensity(int level, double fade = 1.2) {
    _audio->set_music_intensity(level, fade);
  }
  int music_level() const { return _audio->music_level(); }
  void play_sfx(const std::string& key, double pitch = 1.0) { _audio->play_sfx(key, pitch); }

  // --- economy ---
  int64_t owned_copies(const std::string& id) const override;
  void add_to_collection(const std::string& id, int64_t copies = 1) override;
  bool roll_foil(const std::string& id);
  int64_t foil_count(const std::string& id) const;
  /// Buys and opens a pack (saves); the pulls, empty when refused.
  Record buy_pack(const std::string& pack_id, Rng* rng = nullptr);
  bool owns_cosmetic(const std::string& kind, const std::string& id) const override;
  std::string buy_cosmetic(const std::string& kind, const std::string& id);
  std::string equip_cosmetic(const std::string& kind, const std::string& id);
  /// Equips a sticker pack leaving the wheel's slots as they are (saves on success).
  std::string equip_sticker_pack(const std::string& id);
  std::string equipped_cosmetic(const std::string& kind) const;
  std::vector<std::string> emoji_pack_slots(const std::string& pack_id) const;
  bool owns_sticker(const std::string& sticker) const;
  void set_emoji_slots(const Record& list);
  void emoji_fill_empty(const std::string& pack_id);
  std::vector<std::string> emoji_loadout() const;

  // --- the single-player modes (ModeHost) ---
  Record& section(ModeSection s) override;
  int64_t dp() const override { return duel_points; }
  void add_dp(int64_t amount) override;
  bool cosmetic_exists(const std::string& kind, const std::string& id) const override;
  std::string cosmetic_name(const std::string& kind_id) const override;
  void grant_cosmetic(const std::string& kind_id) override;

  // --- records and achievements ---
  /// Counts a won duel: one more win, the streak up and the best streak raised to it.
  void count_won_duel();
  /// Counts a lost duel: one more loss and the streak back to 0.
  void count_lost_duel();
  void record_duel(const std::string& rival, const std::string& mode, const std::string& deck,
                   int result, int turns, int lp);
  Record& variants() override { return variant_holdings; }
  void stat_add(const std::string& name, int amount = 1) override;
  void stat_max(const std::string& name, int value) override;
  int64_t stat(const std::string& name) const override;
  /// Unlocks every achievement whose goal is reached; the new rows (saves and shows
  /// notices when any).
  Record check_achievements();
  /// Achievement rows waiting for their notice.
  const std::deque<Record>& notice_queue() const { return _notices; }

  // --- identity ---
  std::string avatar_id() const;
  void set_avatar(const std::string& id);
  std::string motto() const;
  void set_motto(const std::string& text);
  void set_title(const std::string& title);
  std::string fav_card_id() const;
  void set_fav_card(const std::string& id);
  int accent_index() const;
  void set_accent(int index);
  bool starter_seen() const;
  void mark_starter_seen();
  std::string display_name() const override;
  std::string set_player_name(const std::string& text);
  Record my_badge() const;
  void set_my_badge(const Record& badge);
  Record rival_avatar_list() const;
  bool is_valid_avatar(const std::string& id) const;
  int64_t avatar_wins(const std::string& id) const;
  bool avatar_unlocked(const std::string& id) const;
  std::vector<std::string> avatar_options() const;
  std::string avatar_name(const std::string& id) const;
  static std::string avatar_slot(const std::string& id);
  std::string player_slot() const;
  std::vector<std::string> available_titles() const;
  std::string current_title() const;
  QColor accent_color() const;
  const CardData* fav_card() const;

  const CardDB& db() const { return *_db; }
  const std::string& user_root() const { return _user_root; }
  const std::string& resource_root() const { return _resource_root; }

 signals:
  /// A window-mode switch settled; the mode in force.
  void fullscreen_changed(bool on);

 protected:
  void process(double dt) override;

 private:
  bool on_input(const InputEvent& ev);
  bool right_click_is_back(const InputEvent& ev) const;
  void apply_graphics();
  void apply_volumes();
  void fit_window();
  Task<> fullscreen_switch();
  Task<> scene_change(SceneRequest request);
  /// Makes the request's screen, hands it the request and shows it.
  void show_scene(const SceneRequest& request);
  Task<> scene_cover(bool wipe, bool close);
  /// The request as it will run: "" scene for none, the main menu for a locked one.
  SceneRequest _scene_path(SceneRequest request) const;
  void show_next_notice();
  /// Slides a notice to its resting place, holds it, slides it out to `away_y`.
  Task<> run_notice(Node* panel, QPointF rest, double away_y);

  Stage* _stage;
  std::shared_ptr<CardDB> _db;
  std::string _resource_root, _user_root;
  std::unique_ptr<GameAudio> _audio;
  AccountLink* _account = nullptr;
  ColorRect* _cover = nullptr;
  SceneWipe* _wipe = nullptr;
  Label* _fps_label = nullptr;
  Node* _overlay = nullptr;
  bool _changing = false;
  bool _scene_swapped = false;
  SceneRequest _scene_target, _scene_next;
  bool _fs_running = false;
  bool _fs_wish = false;
  bool _english_built = false;
  bool _notice_showing = false;
  double _fps_time = 0;
  int _observer = -1;
  std::deque<Record> _notices;
  Event _scene_done;
  Record _online = Record::object();
  QPointer<QObject> _online_client;
};
