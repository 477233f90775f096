/*
 * Checks InputMap as the table between actions and their keys or buttons: changing a binding,
 * matching events against actions, tracking what is held, and turning keys into names and back.
 * Each test fills its own map, so no binding carries over from one test to another.
 */
#include <gtest/gtest.h>

#include "engine/ui/input_map.h"

namespace {

TEST(InputMap, RebindSwapsOnClash) {
  struct Case {
    const char* name;
    std::string action;
    int key;
    int slot;
    std::string clash;
    std::vector<int> want_a, want_b;
  } cases[] = {
      {"free key", "a", Qt::Key_X, 0, "", {Qt::Key_X, Qt::Key_2}, {Qt::Key_3}},
      {"taken key swaps", "a", Qt::Key_3, 0, "b", {Qt::Key_3, Qt::Key_2}, {Qt::Key_1}},
      {"new slot, clash loses key", "b", Qt::Key_1, 1, "a", {Qt::Key_2}, {Qt::Key_3, Qt::Key_1}},
      {"same key is a no-op", "a", Qt::Key_1, 0, "", {Qt::Key_1, Qt::Key_2}, {Qt::Key_3}},
      {"own other slot moves", "a", Qt::Key_2, 0, "", {Qt::Key_2, Qt::Key_1}, {Qt::Key_3}},
  };
  // The map is built anew for each case, with a on keys 1 and 2 and b on key 3. Giving 3 to slot 0
  // of a hands its old key 1 to b. Slot 1 of b is still empty, so taking key 1 there leaves
  // nothing to hand back and a keeps only 2. The return value names the other action that lost a
  // key; a swap inside one action returns an empty string.
  for (const auto& c : cases) {
    InputMap m;
    m.add_action("a", {Qt::Key_1, Qt::Key_2});
    m.add_action("b", {Qt::Key_3});
    EXPECT_EQ(m.rebind(c.action, c.key, c.slot), c.clash) << c.name;
    EXPECT_EQ(m.keys("a"), c.want_a) << c.name;
    EXPECT_EQ(m.keys("b"), c.want_b) << c.name;
  }
}

TEST(InputMap, EventsMatchActionsByKeyButtonAndAction) {
  InputMap m;
  m.add_ui_defaults();
  m.add_action("slot1", {Qt::Key_1});
  m.add_action("zoom", {}, {Qt::RightButton});
  const auto row = InputEvent::key_event(Qt::Key_1, true);
  const auto pad = InputEvent::key_event(Qt::Key_1 | InputEvent::KEYPAD, true);
  EXPECT_TRUE(m.is_action(row, "slot1"));
  EXPECT_FALSE(m.is_action(pad, "slot1"));  // the keypad is not the main row
  const auto echo = InputEvent::key_event(Qt::Key_1, true, "", Qt::NoModifier, true);
  // An auto-repeat event matches only when the caller asks for echoes with the third argument.
  EXPECT_FALSE(m.is_action(echo, "slot1"));
  EXPECT_TRUE(m.is_action(echo, "slot1", true));
  EXPECT_FALSE(m.is_action_pressed(echo, "slot1"));
  EXPECT_TRUE(m.is_action(InputEvent::mouse_button({}, Qt::RightButton, true), "zoom"));
  EXPECT_TRUE(m.is_action(InputEvent::action_event("ui_cancel", true), "ui_cancel"));
  EXPECT_TRUE(m.is_action(InputEvent::key_event(Qt::Key_Enter | InputEvent::KEYPAD, true), "ui_accept"));
  // The held state follows the events passed to note: the press sets it and the release clears it.
  m.note(row);
  EXPECT_TRUE(m.is_held("slot1"));
  m.note(InputEvent::key_event(Qt::Key_1, false));
  EXPECT_FALSE(m.is_held("slot1"));
}

TEST(InputMap, KeyNamesRoundTrip) {
  EXPECT_EQ(InputMap::key_name(Qt::Key_Escape), "Esc");
  EXPECT_EQ(InputMap::key_name(Qt::Key_Return), "Enter");
  EXPECT_EQ(InputMap::key_name(Qt::Key_W), "W");
  EXPECT_EQ(InputMap::key_name(Qt::Key_1 | InputEvent::KEYPAD), "Num 1");
  for (int k : std::vector<int>{Qt::Key_Escape, Qt::Key_Space, Qt::Key_A, Qt::Key_F5, Qt::Key_Up, Qt::Key_1 | InputEvent::KEYPAD}) {
    EXPECT_EQ(InputMap::key_from_name(InputMap::key_name(k)), k) << InputMap::key_name(k);
  }
  // Zero is the answer for an unknown name, so callers can test for it.
  EXPECT_EQ(InputMap::key_from_name("no such key"), 0);
}

}  // namespace
