// Pictures of the customisation screen for a person to look at: every tab with an equipped,
// an owned and a locked row selected, the emote editor's states, the touch layout, text at
// 1.2, a colour filter and reduced motion. Written into the build folder.
#include <algorithm>

#include "engine/ui/label.h"
#include "customize/emoji_editor.h"
#include "customize/emoji_slot_button.h"
#include "customize/theme_preview.h"
#include "tests/customize/customize_test_kit.h"

namespace {

class CustomizeGallery : public CustomizeTest {
 protected:
  // Gives each of the seven kinds an owned item beyond its default, as "kind:id" entries, with 700
  // DP to spend. The tests call it before open(), so the first rows and buttons already show this
  // state.
  void own_some() {
    game->duel_points = 700;
    game->owned_cosmetics = {"sleeve:ruby",  "mat:desert", "frame:neon",     "fx:fire",
                             "theme:sunset", "aura:stars", "emoji:monsters", "frame:live_gold"};
  }
  // Row index of an item in the tab now shown. An id from another tab gives row_ids().size(), one
  // past the last row, so call show_kind() for its kind first.
  int row_of(CustomizeScreen* s, const std::string& id) {
    const auto& ids = s->row_ids();
    return static_cast<int>(std::find(ids.begin(), ids.end(), id) - ids.begin());
  }
};

TEST_F(CustomizeGallery, EveryTabWithEachRowState) {
  own_some();
  CustomizeScreen* s = open();
  struct Tab {
    const char* kind;
    const char* owned;
    const char* locked;
  } tabs[] = {{"sleeve", "ruby", "live_galaxy"}, {"mat", "desert", "cosmos"},
              {"frame", "neon", "gilded"},       {"fx", "fire", "galaxy"},
              {"theme", "sunset", "aurora"},     {"aura", "stars", "prism"},
              {"emoji", "monsters", "party"}};
  // Nothing is equipped by hand here: show_kind() selects the equipped row by itself, which gives
  // the first picture of each tab.
  for (const Tab& t : tabs) {
    s->show_kind(t.kind);
    frames(30);
    grab(std::string("customize_") + t.kind + "_equipped.png");
    // Moving the focus selects the row without acting on it, so nothing is bought or equipped
    // between pictures; act() would change the state the later ones show.
    s->rows()[row_of(s, t.owned)]->grab_focus();
    frames(30);
    grab(std::string("customize_") + t.kind + "_owned.png");
    s->rows()[row_of(s, t.locked)]->grab_focus();
    frames(45);
    grab(std::string("customize_") + t.kind + "_locked.png");
  }
}

TEST_F(CustomizeGallery, EmoteEditorStates) {
  own_some();
  // Eight entries, one per slot, where "" is an empty slot. Slot 2, selected below, is one of the
  // four empty ones.
  game->emoji_slots = {"grin", "dragon", "", "love", "", "skull", "", ""};
  CustomizeScreen* s = open();
  s->show_kind("emoji");
  EmojiEditor* e = s->editor();
  ASSERT_NE(e, nullptr);
  e->click_slot(2);
  // The pointer over a grid sticker, and a refusal toast.
  stage->feed(InputEvent::mouse_motion(centre(e->grid_buttons()[10])));
  e->click_sticker(20);
  frames(10);
  grab("customize_editor_states.png");
  // The wheel keeps its eight entries even when empty. The slots are written straight into the
  // game, so the editor needs refresh() before the grab.
  game->emoji_slots.assign(8, "");
  e->refresh();
  grab("customize_editor_empty.png");
}

TEST_F(CustomizeGallery, RefusedPurchaseToast) {
  // Ruby costs 150 DP, so 20 DP leaves the player 130 short and act(1), ruby's row, ends in the
  // refusal toast.
  game->duel_points = 20;
  CustomizeScreen* s = open();
  s->select(row_of(s, "ruby"));
  s->act(1);
  frames(2);
  grab("customize_deny_toast.png");
}

TEST_F(CustomizeGallery, TextAtOnePointTwoAndAColourFilter) {
  own_some();
  game->settings.values["text_scale"] = 1.2;
  // Applied before open(), so the screen is built at the larger scale; the colour filter further
  // down is applied with the screen already open.
  static_cast<Access*>(game->access)->apply();
  CustomizeScreen* s = open();
  frames(10);
  grab("customize_text_1_2.png");
  EXPECT_NE(s, nullptr);
  game->settings.values["text_scale"] = 1.0;
  game->settings.values["colorblind"] = "deutan";
  static_cast<Access*>(game->access)->apply();
  s->show_kind("mat");
  frames(10);
  grab("customize_colour_filter.png");
  game->settings.values["colorblind"] = "none";
  static_cast<Access*>(game->access)->apply();
}

TEST_F(CustomizeGallery, ReducedMotionHoldsTheThemePreview) {
  game->settings.values["reduce_motion"] = true;
  static_cast<Access*>(game->access)->apply();
  CustomizeScreen* s = open();
  s->show_kind("theme");
  // Sixty frames are one second, enough for a moving preview's clock to leave 0.
  frames(60);
  auto* theme = dynamic_cast<ThemePreview*>(s->preview());
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->time(), 0) << "no menu motion: the dust stays";
  grab("customize_reduced_motion.png");
  game->settings.values["reduce_motion"] = false;
  static_cast<Access*>(game->access)->apply();
}

class CustomizeTouch : public CustomizeGallery {
 protected:
  void SetUp() override {
    // Set ahead of the base set-up, so that it already runs with touch on.
    touch = true;
    CustomizeGallery::SetUp();
  }
};

TEST_F(CustomizeTouch, TouchLayoutAndALongPressEmptiesASlot) {
  own_some();
  game->emoji_slots = {"grin", "dragon", "cool", "love", "", "skull", "", ""};
  CustomizeScreen* s = open();
  EXPECT_FALSE(s->hint_label()->is_visible_in_tree()) << "no key hint on touch";
  EXPECT_GE(s->action_button()->minimum_size().height(), Mobile::TOUCH_MIN_HEIGHT);
  EXPECT_GE(s->rows()[0]->minimum_size().height(), Mobile::TOUCH_MIN_HEIGHT);
  grab("customize_touch.png");
  s->show_kind("emoji");
  frames(5);
  EmojiEditor* e = s->editor();
  ASSERT_NE(e, nullptr);
  // Press and release share this point, so the finger never moves off slot 1, which starts with
  // "dragon".
  const QPointF at = centre(e->slot_buttons()[1]);
  stage->feed(InputEvent::touch(InputEvent::Type::TouchDown, at));
  frames(40);  // past the long-press time
  stage->feed(InputEvent::touch(InputEvent::Type::TouchUp, at));
  frames(5);
  EXPECT_EQ(game->emoji_slots[1], "") << "a long press empties the slot";
  // A right click outside the slots is the back command, so this checks that emptying a slot by
  // touch does not leave the screen as well.
  EXPECT_EQ(scene(), CustomizeScreen::SCENE);
  grab("customize_touch_editor.png");
}

}  // namespace
