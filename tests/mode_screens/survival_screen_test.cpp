// The survival screen: the hearts table; a new run started from the screen (profile on
// disk, the duel's record equal to the previewed rival, the scene change); the state after
// a duel that did not end the run; the run-over modal closed by Esc; the abandon modal; a
// refused deck and an empty rival pool, both starting no run; and the gallery.
#include "core/achievements.h"
#include "engine/base/atomic_file.h"
#include "engine/base/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "kit/shell_modal.h"
#include "kit/toast.h"
#include "modes/mode_host.h"
#include "tests/mode_screens/mode_screens_kit.h"

namespace {

using Strings = std::vector<std::string>;

// Compares whole strings, not parts, so the trailing space of a hearts row has to be in the
// expected text.
bool has(const Strings& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// The row has at least three places and grows with more lives: 1 gives one full and two empty
// hearts, 5 gives five full ones. A negative count is drawn as 0.
TEST(SurvivalTables, Hearts) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "♡ ♡ ♡ "},   {1, "♥ ♡ ♡ "},     {2, "♥ ♥ ♡ "}, {3, "♥ ♥ ♥ "},
      {4, "♥ ♥ ♥ ♥ "}, {5, "♥ ♥ ♥ ♥ ♥ "}, {-2, "♡ ♡ ♡ "}};
  for (const auto& [lives, want] : cases) EXPECT_EQ(SurvivalScreen::hearts(lives), want) << lives;
}

class SurvivalTest : public OneModeTest<SurvivalScreen> {
 protected:
  // Returns a reference into the live profile section, so a test can shape a run without playing
  // it, and the next opened screen shows the change.
  Record& section() { return ModeHost::get().section(ModeSection::SURVIVAL); }
};

TEST_F(SurvivalTest, NewRunStartsTheDuelOfThePreviewedRival) {
  SurvivalScreen* s = open_screen();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->main_button()->text(), "NUEVA RACHA");
  EXPECT_EQ(s->abandon_button(), nullptr);
  EXPECT_EQ(stage->focused(), s->main_button());
  EXPECT_TRUE(has(s->left_texts(), "Récord: —"));
  EXPECT_TRUE(has(s->right_texts(), "PRÓXIMO RIVAL"));
  // The run, its save and the duel's record are checked before a frame passes, so they must be
  // ready when the call returns; the scene change alone needs frames.
  s->press_main();
  EXPECT_EQ(sounds(), Strings{"accept"});
  const Record run = Survival::run();
  ASSERT_FALSE(run.empty());
  EXPECT_EQ(get_int(profile_on_disk()["survival"]["run"], "round", 0, 0, 99), 1);
  // A rival follows from the round and the run's seed, so it can be worked out again here and
  // compared with the one sent to the duel.
  const Record rival = Survival::rival(1, get_int(run, "seed", 0, INT64_MIN, INT64_MAX));
  EXPECT_EQ(game->scene_request().opponent, rival);
  EXPECT_GT(get_int(game->scene_request().opponent, "survival", 0, 0, 99), 0);
  frames(60);
  EXPECT_EQ(scene(), "duel");
  // Back after a won round: round 2, no modal, and the preview is the next duel's rival.
  game->survival_after = Survival::record(true);
  game->save_profile();
  s = open_screen();
  EXPECT_TRUE(game->survival_after.empty()) << "emptied on entry";
  EXPECT_EQ(s->modal(), nullptr);
  EXPECT_TRUE(has(s->left_texts(), "RONDA 2"));
  EXPECT_EQ(s->main_button()->text(), "CONTINUAR RACHA");
  // The rival shown and the rival fought must be the same record, not just share a name.
  const Record preview = SurvivalScreen::preview_rival();
  EXPECT_TRUE(has(s->right_texts(), get_str(preview, "name")));
  s->press_main();
  EXPECT_EQ(game->scene_request().opponent, preview);
}

TEST_F(SurvivalTest, LostRoundShowsOneHeartFewer) {
  // A new run has three lives, so one loss leaves two full hearts and one empty, and the run goes
  // on without a modal.
  Survival::start();
  game->survival_after = Survival::record(false);
  SurvivalScreen* s = open_screen();
  EXPECT_EQ(s->modal(), nullptr);
  EXPECT_TRUE(has(s->left_texts(), "♥ ♥ ♡ "));
  // More lives than the three at the start must widen the row, not be cut off.
  section()["run"]["lives"] = 5;
  s = open_screen();
  EXPECT_TRUE(has(s->left_texts(), "♥ ♥ ♥ ♥ ♥ "));
  grab("survival_run.png");
}

TEST_F(SurvivalTest, RunOverModalShowsTheRunAndEscCloses) {
  Survival::start();
  // Sets up a run on its last life in round 4, so the loss recorded below ends it, and the screen
  // must still name round 4 afterwards.
  section()["run"]["round"] = 4;
  section()["run"]["wins"] = 3;
  section()["run"]["lives"] = 1;
  game->survival_after = Survival::record(false);
  ASSERT_TRUE(get_bool(game->survival_after, "over", false));
  SurvivalScreen* s = open_screen();
  ASSERT_NE(s->modal(), nullptr);
  auto* ok = dynamic_cast<Button*>(stage->focused());
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), "ACEPTAR");
  grab("survival_run_over.png");
  // Esc belongs to the modal while it is open: it closes that and must not also leave the screen.
  key(Qt::Key_Escape);
  frames(2);
  EXPECT_EQ(s->modal(), nullptr);
  EXPECT_EQ(sounds(), Strings{"back"});
  EXPECT_EQ(scene(), SurvivalScreen::SCENE);
  EXPECT_EQ(stage->focused(), s->main_button());
  EXPECT_TRUE(has(s->left_texts(), "Última racha: ronda 4"));
}

TEST_F(SurvivalTest, AbandonAsksThenDropsTheRun) {
  Survival::start();
  SurvivalScreen* s = open_screen();
  ASSERT_NE(s->abandon_button(), nullptr);
  s->ask_abandon();
  frames(2);
  ASSERT_NE(s->modal(), nullptr);
  auto* first = dynamic_cast<Button*>(stage->focused());
  ASSERT_NE(first, nullptr);
  // The focus starts on the harmless choice, so a Return pressed too early keeps the run.
  EXPECT_EQ(first->text(), "CANCELAR");
  grab("survival_abandon.png");
  key(Qt::Key_Right);
  key(Qt::Key_Down);
  auto* drop = dynamic_cast<Button*>(stage->focused());
  ASSERT_NE(drop, nullptr);
  // Checked before Return is sent, since pressing CANCELAR would also close the modal.
  ASSERT_EQ(drop->text(), "ABANDONAR");
  key(Qt::Key_Return);
  frames(2);
  EXPECT_EQ(s->modal(), nullptr);
  EXPECT_FALSE(Survival::active());
  // Passes whether the run was removed from the file or stored as an empty record; both mean no
  // run.
  EXPECT_FALSE(profile_on_disk()["survival"].contains("run") &&
               !profile_on_disk()["survival"]["run"].empty());
  EXPECT_EQ(s->main_button()->text(), "NUEVA RACHA");
  EXPECT_EQ(stage->focused(), s->main_button());
}

TEST_F(SurvivalTest, UnusableDeckStartsNoRun) {
  // The deck is refused before a run is created, so active() must stay false after the press.
  game->decks.clear();
  SurvivalScreen* s = open_screen();
  s->press_main();
  EXPECT_EQ(sounds(), Strings{"deny"});
  EXPECT_EQ(s->toast()->text(), ::tr("No tienes ningún mazo."));
  EXPECT_FALSE(Survival::active());
  EXPECT_EQ(scene(), SurvivalScreen::SCENE);
}

TEST_F(SurvivalTest, EmptyRivalPoolRefusesAndStartsNoRun) {
  // Opened while the pool still exists, so the refusal has to come from the press and not from
  // entering the screen.
  SurvivalScreen* s = open_screen();
  ASSERT_NE(s, nullptr);
  // The same cards under a resource root without the pool file.
  const std::string root = Files::join(user.path().toStdString(), "no_pool");
  ASSERT_EQ(Files::make_dirs(Files::join(root, "data")), "");
  std::string cards;
  // The cards are copied so that the deck stays usable; otherwise the deck refusal could come
  // first and hide the one tested here.
  ASSERT_EQ(Files::read(Files::join(db->resource_root(), "data/cards.json"), cards), "");
  ASSERT_EQ(AtomicFile::write(Files::join(root, "data/cards.json"), cards), "");
  auto bare = std::make_shared<CardDB>(root, user.path().toStdString());
  bare->set_custom_enabled(false);
  bare->load_all();
  CardDB::install(bare);
  // Done after the new database is installed, so that a pool read earlier is not used again.
  Survival::reset();
  const Record before = game->scene_request().opponent;
  s->press_main();
  EXPECT_EQ(sounds(), Strings{"deny"});
  EXPECT_EQ(s->toast()->text(), ::tr("No hay rivales disponibles."));
  EXPECT_FALSE(Survival::active());
  EXPECT_FALSE(profile_on_disk()["survival"].contains("run") &&
               !profile_on_disk()["survival"]["run"].empty());
  // A refused start must leave the previous scene request as it was.
  EXPECT_EQ(game->scene_request().opponent, before);
  frames(30);
  EXPECT_EQ(scene(), SurvivalScreen::SCENE);
  grab("survival_no_rivals.png");
  CardDB::install(db);
}

TEST_F(SurvivalTest, GalleryNoRun) {
  ASSERT_NE(open_screen(), nullptr);
  grab("survival_no_run.png");
}

}  // namespace
