#pragma once
// The shop's test world: the packaged cards, a real Game on a temporary user root, a raster
// stage with the shop registered as "shop" beside stand-ins for the main menu and the
// customisation screen, a seeded generator for the pack rolls, and helpers that open the
// screen, step the virtual clock, press keys, click and drag, and read the sounds.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "cards/game_access.h"
#include "core/access.h"
#include "core/game.h"
#include "core/mobile.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/base/rng.h"
#include "engine/ui/input_event.h"
#include "engine/ui/stage.h"
#include "shop/card_reveal.h"
#include "shop/pack_ceremony.h"
#include "shop/shop_screen.h"
#include "tests/engine/ui/ui_test_kit.h"

class ShopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl) ui_test_app();  // a GL test has made its application on xcb first
    Mobile::force(false);
    qputenv("ORVANDE_USER_DIR", user.path().toUtf8());
    Paths::set_user_root(user.path().toStdString());
    db = std::make_shared<CardDB>();
    db->set_custom_enabled(false);
    db->start();
    CardDB::install(db);
    stage = std::make_unique<Stage>(gl);
    if (gl) {
      stage->resize(Stage::WIDTH, Stage::HEIGHT);
      stage->show();
    }
    game = new Game(stage.get(), db);
    stage->root()->add_child(game);
    Game::install(game);
    game->start_up();
    Access::set_state(1.0, false);
    auto* mobile = new Mobile();
    stage->root()->add_child(mobile);
    game->duel_points = 1000;
    rng.seed(20261231);
    stage->register_screen(ShopScreen::SCENE, [this] {
      auto* s = new ShopScreen();
      s->set_rng(&rng);
      return s;
    });
    for (const char* name : {Game::MAIN_MENU, ShopScreen::CUSTOMIZE}) {
      stage->register_screen(name, [] {
        auto* c = new Control();
        c->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
        return c;
      });
    }
  }
  void TearDown() override {
    stage.reset();
    Game::install(nullptr);
    GameAccess::install(nullptr);
    CardDB::install(nullptr);
    Access::set_state(1.0, false);
    Mobile::force(std::nullopt);
    Paths::set_user_root("");
  }

  ShopScreen* open() {
    game->start(game->goto_scene(ShopScreen::SCENE));
    frames(60);
    Control::flush_layout();
    frames(2);
    sounds();
    return screen();
  }
  ShopScreen* screen() const { return dynamic_cast<ShopScreen*>(stage->current_screen()); }
  const std::string& scene() const { return stage->current_screen_name(); }
  void frames(int n = 1, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) stage->loop().step(dt);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  void key(int k) {
    stage->feed(InputEvent::key_event(k, true));
    stage->feed(InputEvent::key_event(k, false));
    frames();
  }
  void press(QPointF p, int button = Qt::LeftButton) {
    stage->feed(InputEvent::mouse_motion(p));
    stage->feed(InputEvent::mouse_button(p, button, true));
    frames();
  }
  void release(QPointF p, int button = Qt::LeftButton) {
    stage->feed(InputEvent::mouse_button(p, button, false));
    frames();
  }
  void click(QPointF p, int button = Qt::LeftButton) {
    press(p, button);
    release(p, button);
  }
  /// Presses at from, moves right by dx in steps, and (when let_go) releases there.
  void drag(QPointF from, double dx, bool let_go = true) {
    press(from);
    const int steps = 10;
    for (int i = 1; i <= steps; ++i) {
      stage->feed(InputEvent::mouse_motion(from + QPointF(dx * i / steps, 0)));
      frames();
    }
    if (let_go) release(from + QPointF(dx, 0));
  }
  static QPointF centre(const Control* c) { return c->stage_rect().center(); }
  /// The sounds asked for since the last call.
  std::vector<std::string> sounds() {
    const auto& d = game->audio().sfx_played();
    std::vector<std::string> out(d.begin(), d.end());
    game->audio().clear_sfx_played();
    return out;
  }
  static int count(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
  }
  static std::string gallery(const std::string& name) {
    return Files::join(Files::env("ORVANDE_BUILD_DIR", "."), name);
  }
  void grab(const std::string& name) {
    frames(2);
    EXPECT_EQ(stage->grab(gallery(name)), "");
  }
  /// Index of a pack id in the shop's list (−1 when absent).
  int pack_index(const std::string& id) const {
    const auto& packs = screen()->packs();
    for (size_t i = 0; i < packs.size(); ++i)
      if (packs[i].id == id) return static_cast<int>(i);
    return -1;
  }
  /// The first packaged card of a rarity (its id; "" when none).
  std::string card_of(Rarity r) const {
    for (const CardData* c : db->all())
      if (c->rarity == r) return c->id;
    return "";
  }
  /// PackPull records for cards of the given rarities.
  Record pulls_of(const std::vector<Rarity>& rarities, bool fresh = false,
                  const std::string& variant = "") const {
    Record out = Record::array();
    for (Rarity r : rarities)
      out.push_back({{"id", card_of(r)}, {"new", fresh}, {"variant", variant}, {"foil", false}});
    return out;
  }
  /// The reveal with its ceremony skipped and the deal finished.
  CardReveal* dealt_reveal(const Record& pulls, int bought = 1, int pack = 0) {
    screen()->open_reveal(pack, pulls, bought);
    CardReveal* r = screen()->reveal();
    if (r && r->ceremony()) r->skip_ceremony();
    seconds(1.5);
    sounds();
    return r;
  }

  bool gl = false;  // a GL test sets it before SetUp
  QTemporaryDir user;
  std::shared_ptr<CardDB> db;
  std::unique_ptr<Stage> stage;
  Game* game = nullptr;
  Rng rng;
};
