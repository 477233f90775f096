// The whole way through the customisation screen as a player takes it: the program's start-up,
// the title, the hub's "PERSONALIZAR", a sleeve bought (the DP go down; owned and equipped in
// profile.json on disk), an owned frame equipped, a sticker pack bought and stickers placed
// and removed, then back to the hub, whose PERSONALIZAR chips name the new sleeve; a new Game
// on the same user root reads the same profile.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/files.h"
#include "engine/base/translation.h"
#include "engine/ui/button.h"
#include "menus/main_menu.h"
#include "catalog/cosmetics.h"
#include "customize/customize_screen.h"
#include "customize/emoji_editor.h"
#include "customize/emoji_slot_button.h"
#include "tests/app/startup_kit.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

struct Flow {
  StartUp& run;
  CustomizeScreen* screen() const {
    return dynamic_cast<CustomizeScreen*>(run.stage->current_screen());
  }
  // Walks the focus down the rows to the item (the rows wrap).
  void walk_to(const std::string& id) {
    CustomizeScreen* s = screen();
    const auto& ids = s->row_ids();
    const int want = static_cast<int>(std::find(ids.begin(), ids.end(), id) - ids.begin());
    ASSERT_LT(want, static_cast<int>(ids.size())) << id;
    for (int guard = 0; s->selected() != want && guard < 40; ++guard) run.key(Qt::Key_Down);
    ASSERT_EQ(s->selected(), want) << id;
  }
  Record disk() const {
    std::string text;
    EXPECT_EQ(Files::read(run.game->profile_path(), text), "");
    return parse_record(text).value_or(Record::object());
  }
};

std::string gallery_path_for(const std::string& name) {
  return Files::join(Files::env("ORVANDE_BUILD_DIR", "."), name);
}

bool listed(const Record& list, const std::string& entry) {
  for (const Record& e : list)
    if (e.is_string() && e.get<std::string>() == entry) return true;
  return false;
}

TEST(CustomizeFlow, FromTheHubThroughEveryKindOfChangeAndBack) {
  ui_test_app();
  StartUp run(false);
  run.frames(60);
  Flow f{run};
  ASSERT_NE(run.screen(), nullptr);
  run.game->duel_points = 1200;
  run.game->grant_cosmetic("frame:neon");
  run.game->save_profile();

  // The title, then the hub: PERSONALIZAR is the fifth root entry.
  run.to_hub();
  auto* hub = dynamic_cast<MainMenu*>(run.screen());
  ASSERT_NE(hub, nullptr);
  for (int i = 0; i < 4; ++i) f.run.key(Qt::Key_Down);
  ASSERT_EQ(hub->shown()[hub->selected()].id, "customize");
  f.run.key(Qt::Key_Return);
  run.frames(60);
  CustomizeScreen* s = f.screen();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(run.stage->current_screen_name(), CustomizeScreen::SCENE);
  EXPECT_EQ(s->kind(), "sleeve");
  EXPECT_EQ(s->row_ids()[s->selected()], StartUp::SLEEVE) << "the equipped sleeve is selected";

  // Buy a sleeve.
  f.walk_to("ruby");
  f.run.key(Qt::Key_Return);
  EXPECT_EQ(run.game->dp(), 1050);
  Record p = f.disk();
  EXPECT_EQ(get_str(p, "sleeve_id", ""), "ruby");
  EXPECT_TRUE(listed(p["owned_cosmetics"], "sleeve:ruby"));
  EXPECT_EQ(get_int(p, "duel_points", 0, 0, 1 << 30), 1050);

  // Equip an owned frame.
  f.run.key(Qt::Key_Right);
  f.run.key(Qt::Key_Right);
  ASSERT_EQ(s->kind(), "frame");
  f.walk_to("neon");
  f.run.key(Qt::Key_Return);
  EXPECT_EQ(run.game->frame_id, "neon");
  EXPECT_EQ(get_str(f.disk(), "frame_id", ""), "neon");

  // Buy a sticker pack, then place and remove stickers.
  for (int i = 0; i < 4; ++i) f.run.key(Qt::Key_Right);
  ASSERT_EQ(s->kind(), "emoji");
  f.walk_to("animals");
  f.run.key(Qt::Key_Return);
  EXPECT_EQ(run.game->dp(), 700);
  EXPECT_EQ(run.game->emoji_id, "animals");
  run.frames(2);
  EmojiEditor* e = s->editor();
  ASSERT_NE(e, nullptr);
  auto cell = [&](const std::string& id) {
    const auto& ids = e->grid_ids();
    return e->grid_buttons()[std::find(ids.begin(), ids.end(), id) - ids.begin()];
  };
  auto on_wheel = [&](const std::string& id) {
    const auto& w = run.game->emoji_slots;
    return std::find(w.begin(), w.end(), id) != w.end();
  };
  // Empty a slot with a right click, put the fox there, take it off again.
  f.run.click(e->slot_buttons()[0]->stage_rect().center(), Qt::RightButton);
  run.frames(30);
  ASSERT_EQ(run.stage->current_screen_name(), CustomizeScreen::SCENE);
  EXPECT_EQ(run.game->emoji_slots[0], "");
  const bool fox_was_on = on_wheel("fox");
  f.run.click(cell("fox")->stage_rect().center());
  EXPECT_NE(on_wheel("fox"), fox_was_on);
  if (!on_wheel("fox")) f.run.click(cell("fox")->stage_rect().center());
  EXPECT_TRUE(on_wheel("fox"));
  f.run.click(cell("fox")->stage_rect().center());
  EXPECT_FALSE(on_wheel("fox"));
  const bool cat_was_on = on_wheel("cat");
  f.run.click(cell("cat")->stage_rect().center());
  EXPECT_NE(on_wheel("cat"), cat_was_on);
  const auto wheel = run.game->emoji_slots;
  const Record disk_wheel = f.disk()["emoji_slots"];
  ASSERT_TRUE(disk_wheel.is_array());
  for (size_t i = 0; i < wheel.size(); ++i)
    EXPECT_EQ(disk_wheel[i].get<std::string>(), wheel[i]) << i;
  EXPECT_EQ(run.stage->grab(gallery_path_for("customize_flow_editor.png")), "");

  // Back to the hub (on its first entry): PERSONALIZAR's chips name the new sleeve.
  f.run.key(Qt::Key_Escape);
  run.frames(60);
  EXPECT_EQ(run.stage->current_screen_name(), Game::MAIN_MENU);
  hub = dynamic_cast<MainMenu*>(run.screen());
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->selected(), 0);
  for (int i = 0; i < 4; ++i) f.run.key(Qt::Key_Down);
  ASSERT_FALSE(hub->chip_texts().empty());
  EXPECT_EQ(hub->chip_texts()[0].second, ::tr(get_str(Cosmetics::item("sleeve", "ruby"), "name")));
  EXPECT_EQ(run.game->frame_id, "neon");
  EXPECT_EQ(run.stage->grab(gallery_path_for("customize_flow_back.png")), "");

  // A new Game on the same root reads the same profile.
  Stage stage2(false);
  auto* again = new Game(&stage2, run.db);
  stage2.root()->add_child(again);
  again->load_profile();
  EXPECT_EQ(again->sleeve_id, "ruby");
  EXPECT_EQ(again->frame_id, "neon");
  EXPECT_EQ(again->emoji_id, "animals");
  EXPECT_EQ(again->emoji_slots, wheel);
  EXPECT_EQ(again->duel_points, 700);
  EXPECT_EQ(again->owned_cosmetics, run.game->owned_cosmetics);
}

}  // namespace
