// The customisation screen by keys and mouse over a real Game: tabs and rows wrap, row texts
// and the three button states, buying (and a refusal that keeps the DP), equipping, sticker
// packs bought and equipped, every click of the emote editor, toasts, shop mode and its way
// back, the frame samples over small databases, the effects demo's clock and a right click
// on a slot that empties it instead of leaving the screen.
#include <algorithm>

#include "cards/card_data.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/base/translation.h"
#include "engine/ui/label.h"
#include "engine/ui/shader_rect.h"
#include "render/card_back.h"
#include "catalog/cosmetics.h"
#include "customize/emoji_editor.h"
#include "customize/emoji_slot_button.h"
#include "customize/frame_samples.h"
#include "customize/fx_preview.h"
#include "customize/sleeve_samples.h"
#include "fx/duel_fx.h"
#include "fx/sticker.h"
#include "tests/customize/customize_test_kit.h"

namespace {

using Strings = std::vector<std::string>;

bool has(const Strings& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

TEST_F(CustomizeTest, OpensOnTheSleevesWithTheEquippedOneSelected) {
  game->sleeve_id = "classic";
  CustomizeScreen* s = open();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->title()->text(), "PERSONALIZAR");
  EXPECT_EQ(s->shop_button(), nullptr);
  EXPECT_EQ(s->kind(), "sleeve");
  ASSERT_EQ(s->tabs().size(), 7u);
  EXPECT_TRUE(s->tabs()[0]->is_pressed());
  EXPECT_FALSE(s->tabs()[1]->is_pressed());
  EXPECT_EQ(s->rows().size(), 25u);
  EXPECT_EQ(s->selected(), 0);
  EXPECT_TRUE(s->rows()[0]->has_focus());
  EXPECT_EQ(s->dp_label()->text(), "DP  1000");
  EXPECT_EQ(s->name_label()->text(), "CLÁSICA");
  EXPECT_EQ(game->audio().current_music(), "menu");
  EXPECT_NE(s->hint_label()->text().find("cambiar pestaña"), std::string::npos);
  EXPECT_NE(s->backdrop(), nullptr);
  EXPECT_TRUE(sounds().empty() || !has(sounds(), "move")) << "the first selection is silent";
}

TEST_F(CustomizeTest, RowTextsCarryTheirStateOrPrice) {
  game->owned_cosmetics = {"sleeve:ruby", "frame:gold"};
  game->sleeve_id = "ruby";
  game->frame_id = "gold";
  CustomizeScreen* s = open();
  auto row = [&](const std::string& id) {
    const auto& ids = s->row_ids();
    const size_t i = std::find(ids.begin(), ids.end(), id) - ids.begin();
    return i < ids.size() ? s->rows()[i]->text() : std::string("?");
  };
  EXPECT_EQ(row("ruby"), "Rubí   ·   EQUIPADA");
  EXPECT_EQ(row("classic"), "Clásica") << "owned, not equipped: no state";
  EXPECT_EQ(row("tide"), "Marea   ·   250 DP");
  s->show_kind("frame");
  EXPECT_EQ(row("gold"), "Oro pulido   ·   EQUIPADO");
  EXPECT_EQ(row("bronze"), "Bronce   ·   200 DP");
  EXPECT_EQ(s->row_ids()[s->selected()], "gold");
}

TEST_F(CustomizeTest, TheActionButtonAndPriceLineFollowTheItemState) {
  game->owned_cosmetics = {"sleeve:ruby"};
  game->duel_points = 400;
  CustomizeScreen* s = open();
  auto pick = [&](const std::string& id) {
    const auto& ids = s->row_ids();
    s->select(static_cast<int>(std::find(ids.begin(), ids.end(), id) - ids.begin()));
  };
  struct Case {
    const char* id;
    const char* button;
    bool enabled;
    const char* price;
  } cases[] = {
      {"classic", "EQUIPADO", false, "Es el que estás usando."},
      {"ruby", "EQUIPAR", true, "Ya es tuyo."},
      {"sun", "COMPRAR  ·  400 DP", true, "Precio: 400 DP"},
      {"live_holo", "COMPRAR  ·  1500 DP", true, "Precio: 1500 DP  (te faltan 1100)"},
  };
  for (const Case& c : cases) {
    pick(c.id);
    EXPECT_EQ(s->action_button()->text(), c.button) << c.id;
    EXPECT_EQ(!s->action_button()->is_disabled(), c.enabled) << c.id;
    EXPECT_EQ(s->price_label()->text(), c.price) << c.id;
  }
}

TEST_F(CustomizeTest, TabsWrapWithTheArrowKeysFromAnywhere) {
  CustomizeScreen* s = open();
  sounds();
  key(Qt::Key_Left);
  EXPECT_EQ(s->kind(), "emoji") << "left on the first tab shows the last";
  EXPECT_TRUE(s->tabs()[6]->is_pressed());
  EXPECT_TRUE(has(sounds(), "accept"));
  key(Qt::Key_Right);
  EXPECT_EQ(s->kind(), "sleeve") << "right on the last shows the first";
  const char* order[] = {"mat", "frame", "fx", "theme", "aura", "emoji", "sleeve"};
  for (const char* k : order) {
    key(Qt::Key_Right);
    EXPECT_EQ(s->kind(), k);
    EXPECT_FALSE(s->rows().empty());
    EXPECT_TRUE(
        std::any_of(s->rows().begin(), s->rows().end(), [](Button* b) { return b->has_focus(); }))
        << k << ": the focus stays in the rows";
  }
  // A click on a tab shows its kind too.
  click(centre(s->tabs()[2]));
  EXPECT_EQ(s->kind(), "frame");
}

TEST_F(CustomizeTest, UpAndDownWrapThroughTheRowsAndThePointerFocuses) {
  CustomizeScreen* s = open();
  s->show_kind("theme");
  const int n = static_cast<int>(s->rows().size());
  ASSERT_EQ(n, 6);
  sounds();
  key(Qt::Key_Up);
  EXPECT_EQ(s->selected(), n - 1) << "up from the first row is the last";
  EXPECT_TRUE(s->rows()[n - 1]->has_focus());
  EXPECT_TRUE(has(sounds(), "move"));
  key(Qt::Key_Down);
  EXPECT_EQ(s->selected(), 0) << "down from the last is the first";
  key(Qt::Key_Down);
  EXPECT_EQ(s->selected(), 1);
  stage->feed(InputEvent::mouse_motion(centre(s->rows()[3])));
  frames();
  EXPECT_EQ(s->selected(), 3);
  EXPECT_TRUE(s->rows()[3]->has_focus());
}

TEST_F(CustomizeTest, BuyingEquipsAndARefusalKeepsTheDp) {
  game->duel_points = 1000;
  CustomizeScreen* s = open();
  sounds();
  // Down to the ruby sleeve, Enter buys it.
  key(Qt::Key_Down);
  ASSERT_EQ(s->row_ids()[s->selected()], "ruby");
  key(Qt::Key_Return);
  EXPECT_EQ(game->dp(), 850);
  EXPECT_TRUE(game->owns_cosmetic("sleeve", "ruby"));
  EXPECT_EQ(game->sleeve_id, "ruby");
  EXPECT_EQ(s->toast()->text(), "¡Rubí comprada y equipada!");
  EXPECT_TRUE(has(sounds(), "buy"));
  EXPECT_EQ(s->rows()[1]->text(), "Rubí   ·   EQUIPADA");
  EXPECT_EQ(s->dp_label()->text(), "DP  850");
  EXPECT_EQ(s->action_button()->text(), "EQUIPADO");
  // A mat is masculine in the toast.
  s->show_kind("mat");
  s->act(1);
  EXPECT_EQ(s->toast()->text(), "¡Desierto comprado y equipado!");
  EXPECT_EQ(game->mat_id, "desert");
  // Not enough DP: the action button still tries, the DP stay, the reason is toasted.
  s->show_kind("sleeve");
  const auto& ids = s->row_ids();
  const int holo = static_cast<int>(std::find(ids.begin(), ids.end(), "live_holo") - ids.begin());
  s->select(holo);
  sounds();
  const int64_t before = game->dp();
  click(centre(s->action_button()));
  EXPECT_EQ(game->dp(), before);
  EXPECT_FALSE(game->owns_cosmetic("sleeve", "live_holo"));
  EXPECT_EQ(s->toast()->text(), trf("Te faltan %d DP", 1500 - before));
  EXPECT_TRUE(has(sounds(), "deny"));
  // The toast lies in the top row, clear of the title, the buttons and the DP chip.
  const QRectF toast = s->toast()->stage_rect();
  EXPECT_FALSE(toast.intersects(s->action_button()->stage_rect()));
  EXPECT_FALSE(toast.intersects(s->dp_label()->stage_rect()));
  for (const Button* row : s->rows()) EXPECT_FALSE(toast.intersects(row->stage_rect())) << row->text();
  EXPECT_EQ(s->toast()->text_overflow(), "");
  EXPECT_EQ(game->sleeve_id, "ruby");
}

TEST_F(CustomizeTest, EquippingAnOwnedItem) {
  game->owned_cosmetics = {"frame:neon"};
  CustomizeScreen* s = open();
  s->show_kind("frame");
  const auto& ids = s->row_ids();
  const int neon = static_cast<int>(std::find(ids.begin(), ids.end(), "neon") - ids.begin());
  sounds();
  s->act(neon);
  EXPECT_EQ(game->frame_id, "neon");
  EXPECT_EQ(s->toast()->text(), "Equipado: Neón");
  EXPECT_TRUE(has(sounds(), "accept"));
  const int64_t dp = game->dp();
  s->act(neon);  // equipped: nothing happens
  EXPECT_EQ(game->dp(), dp);
  EXPECT_EQ(s->rows()[neon]->text(), "Neón   ·   EQUIPADO");
}

TEST_F(CustomizeTest, BuyingAStickerPackFillsOnlyTheEmptySlots) {
  game->emoji_id = "classic";
  game->emoji_slots = {"grin", "", "cool", "love", "angry", "", "joy", "cry"};
  CustomizeScreen* s = open();
  s->show_kind("emoji");
  const auto& ids = s->row_ids();
  const int monsters =
      static_cast<int>(std::find(ids.begin(), ids.end(), "monsters") - ids.begin());
  s->act(monsters);
  EXPECT_EQ(game->emoji_id, "monsters");
  EXPECT_EQ(game->emoji_slots,
            (Strings{"grin", "dragon", "cool", "love", "angry", "skull", "joy", "cry"}));
  EXPECT_EQ(s->toast()->text(), "¡Pack Monstruos comprado y equipado!");
  EXPECT_EQ(s->editor()->slot_stickers()[1]->id(), "dragon") << "the editor shows the new wheel";
  // An owned pack that is equipped from the list replaces the whole wheel.
  game->owned_cosmetics.push_back("emoji:symbols");
  const int symbols = static_cast<int>(std::find(ids.begin(), ids.end(), "symbols") - ids.begin());
  s->act(symbols);
  EXPECT_EQ(game->emoji_id, "symbols");
  const Strings wheel = game->emoji_loadout();
  for (const char* st : {"heart", "star", "fire", "bolt", "crown", "trophy"})
    EXPECT_TRUE(has(wheel, st)) << st;
  EXPECT_FALSE(has(wheel, "dragon"));
}

TEST_F(CustomizeTest, EveryClickOfTheEmoteEditor) {
  game->emoji_slots = {"grin", "joy", "", "love", "", "", "", ""};
  CustomizeScreen* s = open();
  s->show_kind("emoji");
  EmojiEditor* e = s->editor();
  ASSERT_NE(e, nullptr);
  frames(2);
  EXPECT_EQ(e->info()->text(),
            "Clic en un emoji para ponerlo o quitarlo · clic derecho en un hueco lo vacía · 3 / 8 "
            "en la rueda");
  ASSERT_EQ(e->grid_buttons().size(), 42u);
  EXPECT_EQ(e->grid_ids().front(), "grin");
  EXPECT_EQ(e->grid_ids().back(), "medal");
  auto cell = [&](const std::string& id) {
    return static_cast<int>(std::find(e->grid_ids().begin(), e->grid_ids().end(), id) -
                            e->grid_ids().begin());
  };
  EXPECT_EQ(e->grid_state(cell("grin")), "wheel");
  EXPECT_EQ(e->grid_state(cell("cool")), "pack");
  EXPECT_EQ(e->grid_state(cell("dragon")), "locked");
  sounds();
  // Left click on a slot selects it.
  click(centre(e->slot_buttons()[3]));
  EXPECT_EQ(e->selected_slot(), 3);
  EXPECT_TRUE(has(sounds(), "move"));
  // An owned sticker already on the wheel leaves it; the selected slot stays.
  click(centre(e->grid_buttons()[cell("joy")]));
  EXPECT_EQ(game->emoji_slots[1], "");
  EXPECT_EQ(e->selected_slot(), 3);
  EXPECT_TRUE(has(sounds(), "accept"));
  // An owned sticker off the wheel goes into the first empty slot, which becomes selected.
  click(centre(e->grid_buttons()[cell("cool")]));
  EXPECT_EQ(game->emoji_slots[1], "cool");
  EXPECT_EQ(e->selected_slot(), 1);
  // With no empty slot it replaces the selected one.
  game->emoji_slots = {"grin", "cool", "love", "angry", "cry", "joy", "", ""};
  e->refresh();
  click(centre(e->grid_buttons()[cell("wink")]));  // not owned
  EXPECT_EQ(s->toast()->text(), "Está en el Pack Reacciones (350 DP)");
  EXPECT_TRUE(has(sounds(), "deny"));
  EXPECT_EQ(game->emoji_slots[6], "");
  game->owned_cosmetics.push_back("emoji:reactions");
  click(centre(e->grid_buttons()[cell("wink")]));
  click(centre(e->grid_buttons()[cell("think")]));
  click(centre(e->slot_buttons()[2]));
  click(centre(e->grid_buttons()[cell("shock")]));
  EXPECT_EQ(game->emoji_slots,
            (Strings{"grin", "cool", "shock", "angry", "cry", "joy", "wink", "think"}));
  EXPECT_EQ(e->selected_slot(), 2);
  // Right click on a slot empties it and stays on the screen.
  sounds();
  click(centre(e->slot_buttons()[4]), Qt::RightButton);
  frames(40);
  EXPECT_EQ(scene(), CustomizeScreen::SCENE);
  EXPECT_EQ(game->emoji_slots[4], "");
  EXPECT_TRUE(has(sounds(), "back"));
  EXPECT_EQ(e->slot_stickers()[4]->id(), "empty");
  EXPECT_NE(e->info()->text().find("7 / 8"), std::string::npos);
  // Stored on disk too.
  std::string disk;
  ASSERT_EQ(Files::read(game->profile_path(), disk), "");
  EXPECT_NE(disk.find("\"shock\""), std::string::npos);
  // A right click elsewhere is still the back command.
  click(QPointF(640, 20), Qt::RightButton);
  frames(60);
  EXPECT_EQ(scene(), Game::MAIN_MENU);
}

TEST_F(CustomizeTest, ASecondToastReplacesTheFirstAndFadesAfterItsOwnTime) {
  CustomizeScreen* s = open();
  s->show_toast("uno");
  frames(60);  // 1 s
  EXPECT_FLOAT_EQ(s->toast()->alpha(), 1.0f);
  s->show_toast("dos");
  EXPECT_EQ(s->toast()->text(), "dos");
  EXPECT_FLOAT_EQ(s->toast()->alpha(), 1.0f);
  frames(90);  // 1.5 s after the second: still opaque although 2.5 s after the first
  EXPECT_FLOAT_EQ(s->toast()->alpha(), 1.0f);
  frames(36);  // 2.1 s: halfway through the fade
  EXPECT_NEAR(s->toast()->alpha(), 0.5f, 0.05f);
  frames(30);
  EXPECT_FLOAT_EQ(s->toast()->alpha(), 0.0f);
  // A toast cuts a fading one short.
  s->show_toast("tres");
  frames(120);
  s->show_toast("cuatro");
  EXPECT_FLOAT_EQ(s->toast()->alpha(), 1.0f);
}

TEST_F(CustomizeTest, ShopModeTitlesTheScreenAndLeadsBackToTheShop) {
  CustomizeScreen* s = open(true);
  EXPECT_TRUE(s->shop_mode());
  EXPECT_EQ(s->title()->text(), "TIENDA: COSMÉTICOS");
  ASSERT_NE(s->shop_button(), nullptr);
  EXPECT_EQ(s->shop_button()->text(), "SOBRES");
  // Between the longer title and SOBRES the longest toast still fits its band.
  s->show_toast(trf("¡%s comprado y equipado!", ::tr("Pack Reacciones")));
  EXPECT_FALSE(s->toast()->stage_rect().intersects(s->shop_button()->stage_rect()));
  EXPECT_EQ(s->toast()->text_overflow(), "");
  grab("customize_shop_mode.png");
  sounds();
  key(Qt::Key_Escape);
  EXPECT_TRUE(has(sounds(), "back"));
  frames(60);
  EXPECT_EQ(scene(), CustomizeScreen::SHOP);
  // Opened again from the menu: the plain title, and back to the main menu.
  s = open();
  EXPECT_EQ(s->title()->text(), "PERSONALIZAR");
  key(Qt::Key_Escape);
  frames(60);
  EXPECT_EQ(scene(), Game::MAIN_MENU);
  // SOBRES goes to the shop.
  s = open(true);
  click(centre(s->shop_button()));
  frames(60);
  EXPECT_EQ(scene(), CustomizeScreen::SHOP);
}

TEST_F(CustomizeTest, FrameSamplesNeverReadPastTheList) {
  const auto all = db->all();
  ASSERT_GT(all.size(), 300u);
  auto ids = [](const std::vector<const CardData*>& v) {
    Strings out;
    for (const CardData* c : v) out.push_back(c->id);
    return out;
  };
  EXPECT_EQ(ids(FrameSamples::samples(*db)),
            (Strings{FrameSamples::SAMPLE_CARD, all[40]->id, all[300]->id}));
  EXPECT_EQ(ids(FrameSamples::samples(*db, "99999999")),
            (Strings{all[0]->id, all[40]->id, all[300]->id}));
  // Small databases: 5 cards (the third sample is the third card), 2, 1 and none.
  QTemporaryDir res;
  for (int n : {5, 2, 1, 0}) {
    std::string cards = R"({"cards": [)";
    for (int i = 0; i < n; ++i)
      cards +=
          std::string(i ? "," : "") + R"({"id": "2000000)" + std::to_string(i) +
          R"(", "name": "Carta", "kind": "spell", "type": "normal", "text": "Nada.", "rarity": "common"})";
    cards += "]}";
    const std::string root = res.path().toStdString() + "/r" + std::to_string(n);
    Files::make_dirs(root + "/data");
    AtomicFile::write(root + "/data/cards.json", cards);
    AtomicFile::write(root + "/data/packs.json", R"({"packs": []})");
    CardDB small(root, user.path().toStdString());
    small.set_custom_enabled(false);
    small.start();
    const Strings got = ids(FrameSamples::samples(small));
    Strings want;
    for (int i = 0; i < std::min(n, 3); ++i) want.push_back("2000000" + std::to_string(i));
    EXPECT_EQ(got, want) << n << " cards";
  }
}

TEST_F(CustomizeTest, TheEffectsDemoRunsOnItsClock) {
  CustomizeScreen* s = open();
  s->show_kind("fx");
  auto* fx = dynamic_cast<FxPreview*>(s->preview());
  ASSERT_NE(fx, nullptr);
  // The row of the equipped style was handed over: the clock stands at 1.3 s.
  const int plays = fx->plays();
  frames(3);
  EXPECT_EQ(fx->plays(), plays) << "0.05 s in: not yet";
  frames(4);
  EXPECT_EQ(fx->plays(), plays + 1) << "0.1 s after the choice";
  EXPECT_GT(fx->fx()->count(), 20);
  EXPECT_NEAR(fx->clock(), 0.0, 0.05);
  frames(84);
  EXPECT_EQ(fx->plays(), plays + 2) << "then every 1.4 s";
  // A style hands its tint and key to the layer; every effect is the local player's.
  const auto& ids = s->row_ids();
  s->select(static_cast<int>(std::find(ids.begin(), ids.end(), "fire") - ids.begin()));
  EXPECT_EQ(fx->fx()->style, "fire");
  EXPECT_TRUE(fx->fx()->everywhere);
  EXPECT_NEAR(fx->clock(), FxPreview::ON_CHOICE, 1e-9);
}

TEST_F(CustomizeTest, PreviewsFollowTheShineSwitch) {
  game->owned_cosmetics = {"sleeve:live_galaxy"};
  game->sleeve_id = "live_galaxy";
  CustomizeScreen* s = open();
  auto* samples = dynamic_cast<SleeveSamples*>(s->preview());
  ASSERT_NE(samples, nullptr);
  ASSERT_EQ(samples->backs().size(), 3u);
  EXPECT_NE(samples->backs()[0]->overlay(), nullptr);
  EXPECT_TRUE(samples->backs()[0]->overlay()->is_visible());
  EXPECT_FALSE(samples->backs()[0]->live_running()) << "raster: the still fallback shows";
  game->settings.values["fx_shine"] = false;
  s->show_kind("sleeve");
  samples = dynamic_cast<SleeveSamples*>(s->preview());
  EXPECT_TRUE(samples->backs()[0]->overlay() == nullptr ||
              !samples->backs()[0]->overlay()->is_visible());
}

}  // namespace
