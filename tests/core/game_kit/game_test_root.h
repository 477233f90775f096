#pragma once
// The common world of the screen tests, `GameWorld`: a temporary user root, a card database
// (the packaged cards, or a small set the kit writes under a temporary resource root), a stage
// (raster or GL), a real Game added under the stage root, installed and started, with Mobile
// beside it unless `with_mobile` is cleared (Mobile adds a fallback font, which changes some
// pictures); stand-in screens; the stage driver (frames, keys, clicks on virtual time), the
// sounds asked for, the clock fixed at a chosen moment in UTC, profile.json as it stands on
// disk, and the teardown that uninstalls everything and resets the user root.
// `GameTestRoot` is its fixture form: folder kits derive from it and keep only their own
// fixtures and screen helpers. A test that runs the program twice on the same files builds
// one GameWorld per run over a folder it keeps. Header-only.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/card_db.h"
#include "cards/game_access.h"
#include "cards/media/art_store.h"
#include "cards/media/custom_img.h"
#include "kit/access.h"
#include "core/game.h"
#include "kit/mobile.h"
#include "engine/base/atomic_file.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/base/translation.h"
#include "engine/ui/control.h"
#include "engine/ui/input_event.h"
#include "engine/ui/stage.h"
#include "tests/core/game_kit/text_fit_audit.h"
#include "tests/engine/ui/stage_driver.h"

class GameWorld : public StageDriver {
 public:
  /// Thursday 1 January 2026, 12:00 UTC.
  static constexpr int64_t NOON_MS = 1767268800000;

  /// Points ORVANDE_USER_DIR and the user root at the temporary folder, or at `root` when
  /// given (a folder that outlives this world, for the next run on the same files).
  void enter_user_root(const QString& root = {}) {
    _user = root.isEmpty() ? user.path().toStdString() : root.toStdString();
    qputenv("ORVANDE_USER_DIR", QByteArray::fromStdString(_user));
    Paths::set_user_root(_user);
  }
  /// Installs the packaged cards (custom cards off), started or loaded whole.
  void use_packaged_cards(bool load_all = false) {
    _res.clear();
    db = std::make_shared<CardDB>();
    db->set_custom_enabled(false);
    if (load_all)
      db->load_all();
    else
      db->start();
    CardDB::install(db);
  }
  /// Writes a file under the temporary resource root, making its folders.
  void write_res(const std::string& rel, const std::string& text) {
    const std::string path = Files::join(resources.path().toStdString(), rel);
    Files::make_dirs(Files::dir_of(path));
    EXPECT_EQ(AtomicFile::write(path, text), "") << rel;
  }
  /// Writes a card set (and the pack list, empty unless given) under the temporary resource
  /// root and installs a database over it (custom cards off, started); the Game started next
  /// reads that root, and the card pictures cached for another set are forgotten.
  void use_fixture_cards(const std::string& cards_json,
                         const std::string& packs_json = R"({"packs": []})") {
    write_res("data/cards.json", cards_json);
    write_res("data/packs.json", packs_json);
    _res = resources.path().toStdString();
    db = std::make_shared<CardDB>(_res, user_path());
    db->set_custom_enabled(false);
    db->start();
    CardDB::install(db);
    forget_pictures();
  }
  /// Points the Game started next at another resource root (one the kit has laid out).
  void use_resource_root(const std::string& root) { _res = root; }
  /// Makes the stage (GL when gl), shown at full size when show, then adds, installs and
  /// starts the Game over db, sets the text scale and adds Mobile.
  void start_stage_and_game(double text_scale = 1.0, bool show = false) {
    make_stage(show);
    add_game(text_scale);
  }
  /// Makes the stage (GL when gl), shown at full size when show.
  void make_stage(bool show = false) {
    stage = std::make_unique<Stage>(gl);
    if (show) {
      stage->resize(Stage::WIDTH, Stage::HEIGHT);
      stage->show();
    }
  }
  /// Adds, installs and starts a Game over db on the stage (its English pass taken), sets
  /// the text scale and adds Mobile when with_mobile. A Game not `started` is only added and
  /// installed: its profile and settings are not read (a test of the service's parts).
  void add_game(double text_scale = 1.0, bool started = true) {
    game = new Game(stage.get(), db, _res);
    stage->root()->add_child(game);
    Game::install(game);
    if (!started) return;
    game->start_up();
    EnglishPass::apply(*game);
    Access::set_state(text_scale, false);
    if (with_mobile) stage->root()->add_child(new Mobile());
  }
  /// Drops the stage and the Game, as when the program ends; the files stay for the next run.
  void drop_stage() {
    stage.reset();
    Game::install(nullptr);
    game = nullptr;
  }
  /// Registers an empty full-screen control under a scene name.
  void stand_in(const std::string& name) {
    stage->register_screen(name, [] {
      auto* c = new Control();
      c->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
      return c;
    });
  }
  /// Fixes the clock at `ms` and the time zone at UTC; leave() lets the clock run again.
  void fix_clock(int64_t ms) {
    setenv("TZ", "UTC", 1);
    tzset();
    Clock::set_fake_fixed(ms);
    _clock_fixed = true;
  }
  /// profile.json as it stands on disk (an empty object when missing or unreadable).
  Record profile_on_disk() const {
    std::string text;
    if (!Files::read(Files::join(user_path(), "profile.json"), text).empty())
      return Record::object();
    return parse_record(text).value_or(Record::object());
  }
  /// Drops the stage and uninstalls the Game, the access, the database, the user root and a
  /// fixed clock; the world's own folders are emptied.
  void leave() {
    drop_stage();
    GameAccess::install(nullptr);
    CardDB::install(nullptr);
    Translation::set_locale("es");
    Access::set_state(1.0, false);
    Mobile::force(std::nullopt);
    if (!_res.empty()) forget_pictures();
    Paths::set_user_root("");
    if (_clock_fixed) Clock::set_fake(nullptr);
    _clock_fixed = false;
    // A world entered again starts from empty folders, as a new one would.
    empty_folder(user);
    empty_folder(resources);
    _user.clear();
    _res.clear();
  }
  /// Forgets the card pictures and the custom image slots read so far.
  static void forget_pictures() {
    ArtStore::reset();
    CustomImg::invalidate();
  }

  /// The user root entered (the temporary folder unless another was given).
  std::string user_path() const { return _user.empty() ? user.path().toStdString() : _user; }
  /// The resource root the Game reads: the fixture's when it wrote cards, else the packaged one.
  std::string res_path() const { return _res.empty() ? Paths::resource_root() : _res; }
  const std::string& scene() const { return stage->current_screen_name(); }
  /// The sounds asked for since the last call.
  std::vector<std::string> sounds() {
    const auto& d = game->audio().sfx_played();
    std::vector<std::string> out(d.begin(), d.end());
    game->audio().clear_sfx_played();
    return out;
  }

  bool touch = false;  // a touch-layout test sets it before SetUp
  bool gl = false;     // a GL test sets it before SetUp
  bool with_mobile = true;  // a kit whose pictures are drawn without Mobile clears it
  QTemporaryDir user, resources;
  std::shared_ptr<CardDB> db;
  Game* game = nullptr;

 private:
  static void empty_folder(const QTemporaryDir& dir) {
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
  }

  std::string _user;  // the user root entered, "" before
  std::string _res;   // the fixture's resource root, "" for the packaged one
  bool _clock_fixed = false;
};

// The fixture form: the world torn down after each test.
class GameTestRoot : public ::testing::Test, public GameWorld {
 protected:
  void TearDown() override { leave(); }
};
