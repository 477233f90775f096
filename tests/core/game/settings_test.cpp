/*
 * Exercises Settings against real files in a temporary folder: loading with repair, saving,
 * resetting, key bindings and the hint texts that follow them. Ordinary values go to settings.cfg
 * and secrets to secrets.cfg beside it; load merges both into one set of values. The last two
 * tests need no folder: one compares action names across the input tables, the other checks the
 * file format alone.
 */
#include "core/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "core/settings_file.h"
#include "engine/base/atomic_file.h"
#include "engine/base/files.h"
#include "engine/ui/input_actions.h"
#include "engine/ui/input_event.h"
#include "engine/ui/input_map.h"

namespace {
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name into this buffer, so it must be a writable array and not a
    // pointer to a literal. The result is copied into dir before the buffer goes out of scope.
    char tmpl[] = "/tmp/orvande_settings_XXXXXX";
    dir = mkdtemp(tmpl);
  }
  void TearDown() override { Files::remove_tree(dir); }
  std::string file() const { return dir + "/settings.cfg"; }
  std::string read_file(const std::string& p) const {
    std::string t;
    Files::read(p, t);
    return t;
  }
  std::string dir;
};

TEST_F(SettingsTest, MissingFileLeavesDefaults) {
  Settings s;
  EXPECT_FALSE(s.load(dir));
  EXPECT_EQ(s.values, Settings::DEFAULT_SETTINGS());
  EXPECT_EQ(s.binding("ui_accept"), Qt::Key_Return);
  EXPECT_EQ(s.values.size(), 23u);
}

// Each bad value is mended on its own and load still returns true. An unknown word gives "auto",
// quality 7 drops to 2, a limit of 45 becomes 0, and vsync=1 turns into a real boolean. The broken
// line is skipped, a key code of 0 leaves the default binding, and 65 is Qt::Key_A.
TEST_F(SettingsTest, RepairsOnLoad) {
  AtomicFile::write(file(),
                    "[settings]\nduel_music=\"loud\"\ngfx_quality=7\nfx_ui=\"yes\"\nfps_limit=45\n"
                    "vsync=1\nmaster=0.25\nacct_user=\"ana\"\nbroken line\nmy_badge={\"b\":\"X\"}\n"
                    "[keys]\nui_up=0\nduel_end=65\n");
  Settings s;
  EXPECT_TRUE(s.load(dir));
  EXPECT_EQ(s.values["duel_music"], "auto");
  EXPECT_EQ(s.values["gfx_quality"], 2);
  EXPECT_EQ(s.values["fx_ui"], true);
  EXPECT_EQ(s.values["fps_limit"], 0);
  EXPECT_EQ(s.values["vsync"], true);
  EXPECT_DOUBLE_EQ(s.volume("master"), 0.25);
  EXPECT_EQ(s.values["acct_user"], "ana");
  EXPECT_EQ(s.values["my_badge"], (Record{{"b", "X"}}));
  EXPECT_EQ(s.binding("ui_up"), Qt::Key_Up);
  EXPECT_EQ(s.binding("duel_end"), Qt::Key_A);
}

TEST_F(SettingsTest, RoundTripKeepsForeignKeysAndHidesSecrets) {
  Settings s;
  s.values["online_url"] = "ws://x:8910";
  s.values["acct_rt"] = "token-123";
  s.values["online_secret"] = "0123456789abcdef0123456789abcdef";
  // Volumes stop at 1.0, which is what the reloaded settings show.
  s.set_volume("music", 1.7);
  s.set_binding("duel_emote", Qt::Key_Y);
  ASSERT_EQ(s.save(dir), "");
  EXPECT_EQ(read_file(file()).find("token-123"), std::string::npos);
  EXPECT_EQ(read_file(file()).find("online_secret"), std::string::npos);
  // The word struct is needed because the function stat has the same name.
  struct stat st {};
  ASSERT_EQ(stat((dir + "/secrets.cfg").c_str(), &st), 0);
  // The mask strips the file type bits from st_mode and leaves the permissions: read and write for
  // the owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  Settings back;
  back.load(dir);
  EXPECT_EQ(back.values, s.values);
  EXPECT_EQ(back.values["music"], 1.0);
  EXPECT_EQ(back.binding("duel_emote"), Qt::Key_Y);
  // With no secrets left to write, save must delete the file; otherwise the old ones would return
  // on the next load.
  back.values.erase("acct_rt");
  back.values.erase("online_secret");
  back.save(dir);
  EXPECT_FALSE(Files::exists(dir + "/secrets.cfg"));
}

// A token in settings.cfg itself is still read, and the next save moves it to secrets.cfg.
TEST_F(SettingsTest, PlainSecretsOfOlderFilesMoveOut) {
  AtomicFile::write(file(), "[settings]\nacct_rt=\"old-token\"\n");
  Settings s;
  s.load(dir);
  EXPECT_EQ(s.values["acct_rt"], "old-token");
  s.save(dir);
  EXPECT_EQ(read_file(file()).find("old-token"), std::string::npos);
  EXPECT_NE(read_file(dir + "/secrets.cfg").find("old-token"), std::string::npos);
}

TEST_F(SettingsTest, ResetKeepsLanguageTutorialAndOtherServicesKeys) {
  Settings s;
  s.values["lang"] = "en";
  s.values["tutorial_seen"] = true;
  s.values["fullscreen"] = true;
  s.values["sfx"] = 0.1;
  s.values["acct_user"] = "ana";
  s.values["my_badge"] = {{"b", "X"}};
  s.set_binding("ui_cancel", Qt::Key_Q);
  // Resets options and key bindings alike, but leaves the language, the tutorial flag and the keys
  // that belong to other services.
  s.reset();
  EXPECT_EQ(s.values["lang"], "en");
  EXPECT_EQ(s.values["tutorial_seen"], true);
  EXPECT_EQ(s.values["fullscreen"], false);
  EXPECT_EQ(s.values["sfx"], 0.9);
  EXPECT_EQ(s.values["acct_user"], "ana");
  EXPECT_EQ(s.values["my_badge"], (Record{{"b", "X"}}));
  EXPECT_EQ(s.binding("ui_cancel"), Qt::Key_Escape);
}

TEST_F(SettingsTest, BindingsSwapOnClash) {
  Settings s;
  // A key serves one action at a time. Escape belonged to ui_cancel, so that action receives the B
  // that duel_phase gives up, and its name is returned so the caller can tell the player.
  EXPECT_EQ(s.set_binding("duel_phase", Qt::Key_Escape), "ui_cancel");
  EXPECT_EQ(s.binding("duel_phase"), Qt::Key_Escape);
  EXPECT_EQ(s.binding("ui_cancel"), Qt::Key_B);
  EXPECT_EQ(s.keys_of("ui_accept"),
            (std::vector<int>{Qt::Key_Return, Qt::Key_Enter | InputEvent::KEYPAD}));
  // Space was free, so the result is empty. The new key replaces both defaults, Return and the
  // keypad Enter.
  EXPECT_EQ(s.set_binding("ui_accept", Qt::Key_Space), "");
  EXPECT_EQ(s.keys_of("ui_accept"), std::vector<int>{Qt::Key_Space});
  s.reset_bindings();
  EXPECT_EQ(s.keys_of("ui_accept"),
            (std::vector<int>{Qt::Key_Return, Qt::Key_Enter | InputEvent::KEYPAD}));
  EXPECT_EQ(s.key_name("nothing"), "?");
}

TEST_F(SettingsTest, Hints) {
  Settings s;
  const std::string h = "Flechas: mover     Enter: elegir     Esc: volver";
  EXPECT_EQ(s.hint(h), h);
  s.set_binding("ui_up", Qt::Key_W);
  s.set_binding("ui_down", Qt::Key_S);
  s.set_binding("ui_left", Qt::Key_A);
  s.set_binding("ui_right", Qt::Key_D);
  s.set_binding("ui_cancel", Qt::Key_Q);
  EXPECT_EQ(s.hint(h), "W S A D: mover     Enter: elegir     Q: volver");
  // Only whole words listed for an action are replaced: "Esc" turned into Q above, but "Escape"
  // stays. The arrows are named in the order up, down, left, right.
  EXPECT_EQ(s.hint("Arrows, Escape"), "W S A D, Escape");
  // Accept and cancel swapped: each word is replaced once, not swapped back.
  Settings swapped;
  swapped.set_binding("ui_accept", Qt::Key_Escape);
  swapped.set_binding("ui_cancel", Qt::Key_Return);
  EXPECT_EQ(swapped.hint("Enter: elegir     Esc: volver"),
            swapped.key_name("ui_accept") + ": elegir     " + swapped.key_name("ui_cancel") + ": volver");
  // Guards the check above, which would prove nothing about the swap if both keys had the same
  // name.
  EXPECT_NE(swapped.key_name("ui_accept"), swapped.key_name("ui_cancel"));
}

// The rebindable actions and the engine's default ones are all named in the one action list,
// which names each action once.
TEST(InputActionNames, EveryBoundActionIsInTheList) {
  const auto listed = [](std::string_view name) {
    return std::count(InputActions::ALL.begin(), InputActions::ALL.end(), name);
  };
  for (std::string_view a : InputActions::ALL) EXPECT_EQ(listed(a), 1) << a;
  for (const Settings::KeyAction& a : Settings::KEY_ACTIONS())
    EXPECT_EQ(listed(a.action), 1) << a.action;
  InputMap m;
  m.add_ui_defaults();
  // An empty list would let the loop below pass without checking a name.
  ASSERT_FALSE(m.actions().empty());
  for (const std::string& a : m.actions()) EXPECT_EQ(listed(a), 1) << a;
}

// Skipped are comments, an empty value, a missing name and a name with a space; the remaining
// values are read as JSON, nested ones included. Formatting the result and parsing it again must
// give the same record.
TEST(SettingsFileFormat, ParseSkipsJunk) {
  const Record r =
      SettingsFile::parse("; note\n[a]\nx=1\ny=\n=3\nbad key=2\n[b]\nz={\"k\": [1, 2]}\n");
  EXPECT_EQ(r, *parse_record(R"({"a": {"x": 1}, "b": {"z": {"k": [1, 2]}}})"));
  EXPECT_EQ(SettingsFile::parse(SettingsFile::format(r)), r);
}
}  // namespace
