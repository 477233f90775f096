#pragma once
// The collection, statistics and profile screens' test world: a small card file of our own
// (every category and frame, several attributes, a level-10 monster), a real Game on a
// temporary user root, a raster stage with the three screens and a stand-in main menu, and
// helpers that open a screen, step frames, press keys, type, click and grab pictures. The
// rival avatars are those of the packaged opponents file.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "cards/card_db.h"
#include "cards/game_access.h"
#include "cards/media/art_store.h"
#include "kit/access.h"
#include "core/game.h"
#include "kit/mobile.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/ui/control.h"
#include "engine/ui/stage.h"
#include "menus/collection_screen.h"
#include "menus/profile_screen.h"
#include "menus/stats_screen.h"
#include "tests/core/game_kit/game_test_root.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/render/render_test_kit.h"
#include "tests/core/game_kit/text_fit_audit.h"

namespace coll_kit {

inline Record card(const std::string& id, const std::string& name, const std::string& kind,
                   const std::string& frame, int level, const std::string& attribute,
                   const std::string& rarity) {
  Record r = {{"id", id},         {"name", name}, {"kind", kind}, {"text", "Texto de " + name},
              {"rarity", rarity}, {"limit", 3}};
  if (kind == "monster") {
    r["frame"] = frame;
    r["attribute"] = attribute;
    r["race"] = "warrior";
    r["level"] = level;
    r["atk"] = level * 300;
    r["def"] = level * 200;
  } else {
    r["type"] = "normal";
  }
  return r;
}

/// Ids 910000xx: four normal monsters, two effect, a ritual, a fusion, three spells, two traps.
inline Record cards() {
  Record list = Record::array();
  list.push_back(card("91000001", "Alba Roja", "monster", "normal", 4, "fire", "common"));
  list.push_back(card("91000002", "Bruma Azul", "monster", "normal", 3, "water", "rare"));
  list.push_back(card("91000003", "Coloso Pardo", "monster", "normal", 10, "earth", "ultra"));
  list.push_back(card("91000004", "Duende Verde", "monster", "normal", 2, "wind", "common"));
  list.push_back(card("91000005", "Eco Sombrío", "monster", "effect", 6, "dark", "super"));
  list.push_back(card("91000006", "Faro Claro", "monster", "effect", 7, "light", "secret"));
  list.push_back(card("91000007", "Guardiana del Rito", "monster", "ritual", 8, "light", "ultra"));
  Record fusion = card("91000008", "Hidra Doble", "monster", "fusion", 8, "dark", "gold");
  fusion["materials"] = {"91000001", "91000002"};
  list.push_back(fusion);
  list.push_back(card("91000009", "Iris Arcano", "spell", "", 0, "", "common"));
  list.push_back(card("91000010", "Jaula de Luz", "spell", "", 0, "", "rare"));
  list.push_back(card("91000011", "Kermes Mágica", "spell", "", 0, "", "common"));
  list.push_back(card("91000012", "Lazo Oculto", "trap", "", 0, "", "common"));
  list.push_back(card("91000013", "Muro Final", "trap", "", 0, "", "star"));
  return Record{{"cards", list}};
}

}  // namespace coll_kit

class CollTest : public GameTestRoot {
 protected:
  void SetUp() override {
    ui_test_app();
    Mobile::force(touch);
    enter_user_root();
    ArtStore::invalidate();
    const std::string path = Files::join(user.path().toStdString(), "coll_cards.json");
    ASSERT_EQ(AtomicFile::write(path, dump_record(coll_kit::cards())), "");
    db = std::make_shared<CardDB>();
    db->set_custom_enabled(false);
    db->load_all(path);
    CardDB::install(db);
    start_game();
  }
  void TearDown() override {
    leave();
    ArtStore::invalidate();
  }
  /// A new stage and Game over the same user root (what a restart reads).
  void start_game() {
    stage.reset();
    Game::install(nullptr);
    start_stage_and_game(text_scale);
    register_screens();
  }
  void register_screens();

  CollectionScreen* open_collection() { return open<CollectionScreen>(CollectionScreen::SCENE); }
  StatsScreen* open_stats() { return open<StatsScreen>(StatsScreen::SCENE); }
  ProfileScreen* open_profile() { return open<ProfileScreen>(ProfileScreen::SCENE); }
  template <typename T>
  T* open(const std::string& scene_name) {
    game->start(game->goto_scene(scene_name));
    frames(60);
    Control::flush_layout();
    frames(2);
    return dynamic_cast<T*>(stage->current_screen());
  }
  void grab(const std::string& name) {
    frames(30);
    Control::flush_layout();
    frames(2);
    EXPECT_EQ(TextFitAudit::grab(*stage, gallery_path(name)), "");
  }
  void own(const std::string& id, int n) { game->collection[id] = n; }

  double text_scale = 1.0;  // set before SetUp for a larger text
};

inline void CollTest::register_screens() {
  stage->register_screen(CollectionScreen::SCENE, [] { return new CollectionScreen(); });
  stage->register_screen(StatsScreen::SCENE, [] { return new StatsScreen(); });
  stage->register_screen(ProfileScreen::SCENE, [] { return new ProfileScreen(); });
  stand_in(Game::MAIN_MENU);
}
