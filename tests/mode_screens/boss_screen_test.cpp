// The boss screen: captions, phase and prize lines and the selection on entry as tables; on
// virtual time over a real Game: the fight writing the boss's rival, focus moving the
// selection and replacing only the right panel with "move", a locked boss refused, and the
// gallery of each state.
#include "mode_screens/boss_screen.h"

#include "core/achievements.h"
#include "engine/base/translation.h"
#include "engine/ui/button.h"
#include "kit/toast.h"
#include "modes/bosses.h"
#include "modes/mode_host.h"
#include "modes/survival.h"
#include "tests/mode_screens/bare_rival_pool.h"
#include "tests/mode_screens/mode_screens_kit.h"

namespace {

using Strings = std::vector<std::string>;

// Replaces the whole win table through a reference into the live section, so a boss left out of
// the list counts as unbeaten and an earlier call leaves nothing behind.
void set_kills(std::initializer_list<std::pair<const char*, int>> kills) {
  Record& d = ModeHost::get().section(ModeSection::BOSSES)["defeated"];
  d = Record::object();
  for (const auto& [id, n] : kills) d[id] = n;
}

TEST(BossTables, CaptionsAndPhaseLines) {
  EXPECT_EQ(BossScreen::boss_caption("Ignarok", true, 0), "Ignarok");
  EXPECT_EQ(BossScreen::boss_caption("Ignarok", true, 1), "Ignarok   ★");
  EXPECT_EQ(BossScreen::boss_caption("Ignarok", true, 3), "Ignarok   ★ ×3");
  EXPECT_EQ(BossScreen::boss_caption("Ignarok", false, 0), "???   🔒");
  const Record boss = {{"phases",
                        {{{"at", 0.66}, {"name", "Furia"}, {"text", "+300 ATK"}},
                         {{"at", 0.33}, {"name", "Ocaso"}, {"text", "roba 1"}}}}};
  EXPECT_EQ(BossScreen::phase_lines(boss),
            (Strings{"1.  Normal — sin bonos", "2.  Furia (66% LP) — +300 ATK",
                     "3.  Ocaso (33% LP) — roba 1"}));
}

class BossTest : public OneModeTest<BossScreen> {};

TEST_F(BossTest, SelectionOnEntry) {
  EXPECT_EQ(BossScreen::entry_selection(Record::object()), 0);
  set_kills({{"ignarok", 1}});
  // Ignarok's one win unlocks index 1. Winning moves the selection on to it, while a loss stays on
  // the boss just fought even though the next one is open.
  EXPECT_EQ(BossScreen::entry_selection({{"id", "ignarok"}, {"won", true}}), 1) << "thalassa";
  EXPECT_EQ(BossScreen::entry_selection({{"id", "ignarok"}, {"won", false}}), 0);
  EXPECT_EQ(BossScreen::entry_selection(Record::object()), 1) << "the last unlocked";
  set_kills({{"ignarok", 1}, {"thalassa", 1}, {"volthar", 1}, {"nyxara", 1}, {"zenith", 1}});
  // Zenith is the last boss, at index 4, so a win there has nowhere to advance and the selection
  // stays.
  EXPECT_EQ(BossScreen::entry_selection({{"id", "zenith"}, {"won", true}}), 4);
}

TEST_F(BossTest, AfterAWinTheNextBossAndTheFight) {
  set_kills({{"ignarok", 3}});
  game->bosses_after = {{"id", "ignarok"}, {"won", true}};
  BossScreen* s = open_screen();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(game->bosses_after.empty());
  EXPECT_EQ(s->selected(), 1);
  EXPECT_EQ(stage->focused(), s->boss_buttons()[1]);
  EXPECT_EQ(s->boss_buttons()[0]->text(), "Ignarok   ★ ×3");
  grab("boss_thalassa.png");
  // Moving the focus is enough to select. sounds() hands over what played since its previous call,
  // which is why the accept below can come first in its list.
  key(Qt::Key_Up);
  frames(2);
  EXPECT_EQ(s->selected(), 0);
  EXPECT_EQ(sounds(), Strings{"move"});
  EXPECT_TRUE(s->boss_buttons()[0]->is_pressed());
  EXPECT_FALSE(s->boss_buttons()[1]->is_pressed());
  EXPECT_EQ(stage->focused(), s->boss_buttons()[0]) << "the focus stays in the list";
  grab("boss_repeat_prize.png");
  key(Qt::Key_Return);  // the selected boss's button fights
  frames(40);
  EXPECT_EQ(sounds().front(), "accept");
  EXPECT_EQ(scene(), "duel");
  EXPECT_EQ(game->scene_request().opponent, Bosses::rival("ignarok"));
  // The comparison above would also hold if both records were empty, so this rules that out.
  EXPECT_FALSE(game->scene_request().opponent.empty());
}

TEST_F(BossTest, FocusReplacesOnlyTheRightPanel) {
  BossScreen* s = open_screen();
  ASSERT_NE(s, nullptr);
  // Kept for its address alone: once the selection changes, this panel has been replaced and
  // should not be dereferenced.
  Control* before = s->detail();
  Button* first = s->boss_buttons()[0];
  s->select(1);
  frames(2);
  EXPECT_NE(s->detail(), before);
  EXPECT_EQ(s->boss_buttons()[0], first) << "the list is kept";
  EXPECT_EQ(s->fight_button(), nullptr) << "a locked boss has no fight button";
  grab("boss_locked.png");
  // Called directly because a locked boss offers no button to press. The list read next covers
  // both the selection's move and the refusal's deny.
  s->fight();
  EXPECT_EQ(sounds(), (Strings{"move", "deny"}));
  EXPECT_EQ(s->toast()->text(), ::tr("Vence al jefe anterior para desbloquearlo."));
  EXPECT_EQ(scene(), BossScreen::SCENE);
  key(Qt::Key_Escape);
  frames(30);
  EXPECT_EQ(scene(), Game::MAIN_MENU);
}

TEST_F(BossTest, EmptyRivalPoolRefuses) {
  BareRivalPool bare(db, user.path().toStdString());
  BossScreen* s = open_screen();
  ASSERT_NE(s, nullptr);
  // With no wins the first boss is selected and unlocked, so the refusal comes from the empty pool
  // and not from a lock.
  s->fight();
  EXPECT_EQ(sounds(), Strings{"deny"});
  EXPECT_EQ(s->toast()->text(), ::tr("No hay rivales disponibles."));
  EXPECT_EQ(scene(), BossScreen::SCENE);
  EXPECT_TRUE(game->scene_request().opponent.empty());
}

TEST_F(BossTest, GalleryTouchAndLargeText) {
  touch = true;
  text_scale = 1.2;
  start_game();
  add_screen();
  ASSERT_NE(open_screen(), nullptr);
  grab("boss_touch_scale12.png");
}

}  // namespace
