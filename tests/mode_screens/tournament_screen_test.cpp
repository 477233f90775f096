// The tournament screen: cup captions, bracket got and connectors as tables; the bracket's
// connector pixels; on virtual time over a real Game: a start writing the round's rival and
// the run to disk, the run locking the other cups, the end modal after a loss, a locked cup
// and a locked last cup, the abandon dialog under cancel, an empty rival pool refused, and
// the gallery of each state.
#include "mode_screens/tournament_screen.h"

#include "core/achievements.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "kit/shell_modal.h"
#include "kit/toast.h"
#include "kit/ui_style.h"
#include "mode_screens/lock_mark.h"
#include "modes/mode_host.h"
#include "modes/survival.h"
#include "modes/tournament.h"
#include "tests/mode_screens/bare_rival_pool.h"
#include "tests/mode_screens/mode_screens_kit.h"

namespace {

using Strings = std::vector<std::string>;
using Slot = TournamentScreen::Slot;

// People are numbered 0 to 7 with the player at 0. Each w key holds the number of a pair's winner:
// w23 is 3, so R3 beats R2. The pair 0 and 1 has no key, because the player's own progress decides
// it.
Record sample_bracket() {
  Record people = Record::array();
  for (int i = 0; i < 8; ++i)
    people.push_back(
        {{"name", i == 0 ? std::string("Yo") : std::string("R").append(std::to_string(i))}});
  return {{"people", people}, {"w23", 3}, {"w45", 4}, {"w67", 7}, {"w_sf2", 7}};
}

// A lock hides the titles even when there are three; one title shows a bare star, and from two on
// the count follows.
TEST(TournamentTables, CupCaptions) {
  EXPECT_EQ(TournamentScreen::cup_caption("Copa", true, 3), "Copa   🔒");
  EXPECT_EQ(TournamentScreen::cup_caption("Copa", false, 0), "Copa");
  EXPECT_EQ(TournamentScreen::cup_caption("Copa", false, 1), "Copa   ★");
  EXPECT_EQ(TournamentScreen::cup_caption("Copa", false, 2), "Copa   ★ ×2");
}

// Slots come in the order 8 quarter-finalists, 4 semi-finalists, 2 finalists and the champion, 15
// in all. Progress is the number of rounds won, with -1 for no run, and a winner's name appears
// only once its round is over.
TEST(TournamentTables, BracketSlotsByProgress) {
  const double w = 660, h = 320, cw = 150;  // cw = min(160, 660 / 4.4)
  const Record b = sample_bracket();
  auto texts = [&](int progress) {
    Strings out;
    for (const Slot& s : TournamentScreen::bracket_slots(w, h, b, progress)) out.push_back(s.text);
    return out;
  };
  const Strings none = {"?", "?", "?", "?", "?", "?", "?", "?", "—", "—", "—", "—", "—", "—", "★"};
  EXPECT_EQ(texts(-1), none);
  const Strings quarter = {"Yo", "R1", "R2", "R3", "R4", "R5", "R6", "R7",
                           "—",  "—",  "—",  "—",  "—",  "—",  "★"};
  EXPECT_EQ(texts(0), quarter);
  const Strings semi = {"Yo", "R1", "R2", "R3", "R4", "R5", "R6", "R7",
                        "Yo", "R3", "R4", "R7", "—",  "—",  "★"};
  EXPECT_EQ(texts(1), semi);
  const Strings fin = {"Yo", "R1", "R2", "R3", "R4", "R5", "R6", "R7",
                       "Yo", "R3", "R4", "R7", "Yo", "R7", "★"};
  EXPECT_EQ(texts(2), fin);
  // With three rounds won, the player's name replaces the star in the champion slot.
  EXPECT_EQ(texts(3).back(), "Yo");

  const auto got = TournamentScreen::bracket_slots(w, h, b, 2);
  ASSERT_EQ(got.size(), 15u);
  struct Geo {
    int i;
    double x, cy;
    Slot::Look look;
  };
  // Each column shares the height of 320 evenly. Eight slots are 40 apart, so slot 0 centres on 20
  // and slot 7 on 300; four are 80 apart, giving 40 and 280; two give 80 and 240; the champion
  // sits at 160. The last x is 660 - 150 = 510.
  const std::vector<Geo> geo = {
      {0, 0, 20, Slot::Player},         {1, 0, 60, Slot::Beaten},
      {7, 0, 300, Slot::Plain},         {8, 0.27 * w, 40, Slot::Player},
      {11, 0.27 * w, 280, Slot::Plain}, {12, 0.54 * w, 80, Slot::Player},
      {13, 0.54 * w, 240, Slot::Plain}, {14, w - cw, 160, Slot::Champion},
  };
  for (const Geo& g : geo) {
    EXPECT_DOUBLE_EQ(got[g.i].rect.x(), g.x) << g.i;
    EXPECT_DOUBLE_EQ(got[g.i].rect.center().y(), g.cy) << g.i;
    EXPECT_DOUBLE_EQ(got[g.i].rect.width(), cw) << g.i;
    EXPECT_DOUBLE_EQ(got[g.i].rect.height(), 30) << g.i;
    EXPECT_EQ(got[g.i].look, g.look) << g.i;
  }
  // The same slot is Beaten at progress 2, so the look depends on the progress and not just on the
  // position.
  EXPECT_EQ(TournamentScreen::bracket_slots(w, h, b, 0)[1].look, Slot::Plain) << "not yet beaten";
}

TEST(TournamentTables, Connectors) {
  const double w = 660, h = 320;
  const auto lines = TournamentScreen::bracket_lines(w, h);
  ASSERT_EQ(lines.size(), 28u);  // 4 + 2 + 1 fed pairs, four segments each
  // The joint lies halfway between the right edge of the first column, 150, and the left edge of
  // the second, 0.27 * 660 = 178.2, which gives 164.1.
  const double mid = (150 + 0.27 * w) / 2;
  // The first pair: two stubs at y 20 and 60, the joint at the midpoint, the feed at y 40.
  EXPECT_EQ(lines[0].a, QPointF(150, 20));
  EXPECT_EQ(lines[0].b, QPointF(mid, 20));
  EXPECT_EQ(lines[1].a, QPointF(150, 60));
  EXPECT_EQ(lines[2].a, QPointF(mid, 20));
  EXPECT_EQ(lines[2].b, QPointF(mid, 60));
  EXPECT_EQ(lines[3].a, QPointF(mid, 40));
  EXPECT_EQ(lines[3].b, QPointF(0.27 * w, 40));
  // The last feeds the champion slot from the two final got.
  EXPECT_EQ(lines.back().b, QPointF(w - 150, 160));
}

TEST(TournamentTables, ConnectorPixels) {
  // Unlike the tables above, this test draws text, and Qt needs an application object for its
  // fonts.
  ui_test_app();
  TournamentScreen::Bracket view(sample_bracket(), 2);
  view.set_rect(QRectF(0, 0, 660, 320));
  const QImage img = Stage::render_node(&view, QSize(660, 320));
  const double mid = (150 + 0.27 * 660) / 2;
  // Asks for a fairly opaque pixel with clearly more red than blue rather than one exact colour,
  // so smoothed line edges still pass.
  auto goldish = [&](double x, double y) {
    const QColor c = img.pixelColor(static_cast<int>(x), static_cast<int>(y));
    return c.alpha() > 100 && c.red() > c.blue() + 20;
  };
  EXPECT_TRUE(goldish(mid, 30)) << "the joint between got 0 and 1";
  EXPECT_TRUE(goldish(mid - 5, 20)) << "the stub of slot 0";
  EXPECT_TRUE(goldish(mid + 5, 40)) << "the feed into the semi-final";
  // The first pair's joint runs from y 20 to 60 and the second's from 100 to 140, so y 80 must
  // stay empty.
  EXPECT_FALSE(goldish(mid, 80)) << "no joint between pairs";
  // x 585 is the middle of the champion slot, which reaches from y 145 to 175, so y 5 is well
  // above it.
  EXPECT_EQ(img.pixelColor(660 - 75, 5).alpha(), 0) << "nothing above the champion slot";
}

class TournamentTest : public OneModeTest<TournamentScreen> {
 protected:
  Record& section() { return ModeHost::get().section(ModeSection::TOURNAMENT); }
  // Both readers rely on the order in the modal's column: title first, text second, and in the
  // abandon dialog the row of buttons third. Adding a child before these would shift them all.
  static std::string modal_title(ModeScreen* s) {
    if (!s->modal()) return "<none>";
    auto* l = dynamic_cast<Label*>(s->modal()->column()->children().at(0));
    return l ? l->text() : "?";
  }
  static std::string modal_text(ModeScreen* s) {
    auto* l = s->modal() ? dynamic_cast<Label*>(s->modal()->column()->children().at(1)) : nullptr;
    return l ? l->text() : "?";
  }
};

// Starts from an empty profile: bronze is chosen, no run exists and the play button has the focus,
// so a single Return is enough to begin.
TEST_F(TournamentTest, PlayStartsTheRunWithTheRoundsRival) {
  TournamentScreen* s = open_screen();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->selected(), "bronze");
  EXPECT_EQ(s->bracket()->progress(), -1);
  EXPECT_EQ(s->play_button()->text(), ::tr("JUGAR TORNEO"));
  EXPECT_EQ(s->abandon_button(), nullptr);
  EXPECT_EQ(stage->focused(), s->play_button());
  key(Qt::Key_Return);
  frames(40);
  // Looks at the first sound alone, because the scene change may add others after it.
  EXPECT_EQ(sounds().front(), "accept");
  EXPECT_EQ(scene(), "duel");
  const Record run = Tournament::run();
  ASSERT_FALSE(run.empty());
  // Rounds count from 0, and the rival follows from cup, seed and round, so it can be worked out
  // again from the stored run.
  EXPECT_EQ(game->scene_request().opponent,
            Tournament::rival("bronze", run["seed"].get<int64_t>(), 0));
  EXPECT_FALSE(game->scene_request().opponent.empty());
  EXPECT_EQ(profile_on_disk()["tournament"]["run"], run);
}

TEST_F(TournamentTest, RunLocksOtherCupsAndShowsTheNextRound) {
  // Bronze titles are what open the silver cup; two of them also make the ×2 caption checked
  // below.
  section()["titles"] = {{"bronze", 2}};
  Tournament::start("silver");
  // Moves the run to its second round by hand instead of playing a duel.
  section()["run"]["round"] = 1;
  game->save_profile();
  TournamentScreen* s = open_screen();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->selected(), "silver");
  EXPECT_EQ(s->modal(), nullptr) << "no result, no modal";
  ASSERT_EQ(s->cup_buttons().size(), 3u);
  // Bronze is won and open, so it is the run in silver that disables it.
  EXPECT_TRUE(s->cup_buttons()[0]->is_disabled());
  EXPECT_FALSE(s->cup_buttons()[1]->is_disabled());
  EXPECT_TRUE(s->cup_buttons()[1]->is_pressed());
  EXPECT_TRUE(s->cup_buttons()[2]->is_disabled());
  EXPECT_EQ(s->cup_buttons()[0]->text(), ::tr("Copa de Bronce") + "   ★ ×2");
  EXPECT_EQ(s->play_button()->text(), ::tr("CONTINUAR TORNEO"));
  EXPECT_EQ(s->bracket()->progress(), 1);
  // Calls the screen directly, past the disabled button: the choice is ignored silently, without
  // even the deny sound that a locked cup gives.
  s->choose_cup("bronze");
  EXPECT_EQ(s->selected(), "silver") << "ignored during a run";
  EXPECT_TRUE(sounds().empty());
  grab("tournament_run.png");
  s->play();
  frames(40);
  const Record run = Tournament::run();
  // Continuing keeps the seed and takes the rival of round 1; a new run would ask for round 0.
  EXPECT_EQ(game->scene_request().opponent,
            Tournament::rival("silver", run["seed"].get<int64_t>(), 1));
}

TEST_F(TournamentTest, LossOpensTheEndModalOnceAndCancelClosesOnlyIt) {
  // Two records describe the loss: the section's last result, kept in the profile, and the one
  // handed over in the Game, which opens the modal and is emptied on entry.
  section()["last"] = {{"cup", "bronze"}, {"round", 1}, {"champion", false}};
  section()["played"] = 3;
  game->tournament_after = {{"over", true}, {"champion", false}, {"round", 1}, {"cup", "bronze"}};
  TournamentScreen* s = open_screen();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(game->tournament_after.empty()) << "taken on entry";
  EXPECT_EQ(modal_title(s), ::tr("ELIMINADO"));
  // Round 1 is the second round, hence the semi-final.
  EXPECT_EQ(modal_text(s), trf("Caíste en: %s", ::tr("Semifinal")));
  grab("tournament_eliminated.png");
  // The first Esc closes just the modal; the second, further down, reaches the screen and leads to
  // the main menu.
  key(Qt::Key_Escape);
  EXPECT_EQ(s->modal(), nullptr);
  EXPECT_EQ(scene(), TournamentScreen::SCENE);
  frames(2);
  EXPECT_EQ(stage->focused(), s->play_button());
  grab("tournament_no_run_last.png");
  key(Qt::Key_Escape);
  frames(30);
  EXPECT_EQ(scene(), Game::MAIN_MENU);
}

TEST_F(TournamentTest, ChampionModal) {
  game->tournament_after = {{"over", true}, {"champion", true}, {"round", 2}, {"cup", "bronze"}};
  section()["titles"] = {{"bronze", 1}};
  TournamentScreen* s = open_screen();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(modal_title(s), ::tr("¡CAMPEÓN!"));
  EXPECT_EQ(modal_text(s), trf("Ganaste la %s.", ::tr("Copa de Bronce")));
  grab("tournament_champion.png");
}

TEST_F(TournamentTest, LockedCupsAndALockedLastCup) {
  // Gold was played last, but without titles it is locked, so the screen falls back to bronze
  // instead of opening on a cup that cannot be played.
  section()["last"] = {{"cup", "gold"}, {"round", 0}, {"champion", false}};
  TournamentScreen* s = open_screen();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->selected(), "bronze") << "the last cup is locked now";
  // Whether the title font has the lock glyph depends on the system, so both outcomes are
  // accepted, as long as exactly one kind of lock appears: in the text or as a drawn child.
  const bool glyph = LockMark::has_lock_glyph(UI::title_font());
  EXPECT_EQ(s->cup_buttons()[2]->text(), ::tr("Copa de Oro") + (glyph ? "   🔒" : ""));
  int marks = 0;
  for (Node* n : s->cup_buttons()[2]->children()) marks += dynamic_cast<LockMark*>(n) ? 1 : 0;
  EXPECT_EQ(marks, glyph ? 0 : 1) << "a drawn lock where the font has none";
  // Without a run, a locked cup can still be selected and looked at; it answers with deny and
  // leaves the play button disabled.
  s->choose_cup("gold");
  EXPECT_EQ(sounds(), Strings{"deny"});
  EXPECT_EQ(s->selected(), "gold");
  EXPECT_TRUE(s->play_button()->is_disabled());
  grab("tournament_locked.png");
  // The direct call goes past the disabled button, so play() has to check the lock itself and tell
  // the player why.
  s->play();
  EXPECT_EQ(sounds(), Strings{"deny"});
  EXPECT_EQ(s->toast()->text(), ::tr("Gana la copa anterior para desbloquear esta."));
  EXPECT_TRUE(Tournament::run().empty());
  s->choose_cup("bronze");
  EXPECT_EQ(sounds(), Strings{"accept"});
}

TEST_F(TournamentTest, AbandonDialog) {
  Tournament::start("bronze");
  TournamentScreen* s = open_screen();
  ASSERT_NE(s, nullptr);
  ASSERT_NE(s->abandon_button(), nullptr);
  s->ask_abandon();
  frames(2);
  EXPECT_EQ(modal_title(s), ::tr("¿ABANDONAR EL TORNEO?"));
  grab("tournament_abandon.png");
  // Cancelling the dialog must leave the run in place, which the second half of the test then
  // needs.
  key(Qt::Key_Escape);
  EXPECT_EQ(s->modal(), nullptr);
  EXPECT_EQ(scene(), TournamentScreen::SCENE);
  EXPECT_FALSE(Tournament::run().empty());
  s->ask_abandon();
  frames(2);
  EXPECT_EQ(s->modal()->first_enabled()->text(), ::tr("CANCELAR"));
  // The third child of the column is the row of buttons, CANCELAR first and ABANDONAR second.
  Node* row = s->modal()->column()->children().at(2);
  ASSERT_EQ(row->children().size(), 2u);
  auto* yes = dynamic_cast<Button*>(row->children()[1]);
  ASSERT_NE(yes, nullptr);
  EXPECT_EQ(yes->text(), ::tr("ABANDONAR"));
  // Triggers the button directly, so the result does not depend on how the focus moves between the
  // two.
  yes->pressed();
  frames(2);
  EXPECT_EQ(s->modal(), nullptr);
  EXPECT_TRUE(Tournament::run().empty());
  // A missing run and an empty one both count as abandoned.
  EXPECT_FALSE(profile_on_disk()["tournament"].contains("run") &&
               !profile_on_disk()["tournament"]["run"].empty());
  EXPECT_EQ(s->abandon_button(), nullptr) << "rebuilt without a run";
}

TEST_F(TournamentTest, EmptyRivalPoolRefusesAndStartsNothing) {
  // Set up before the screen opens and kept in scope to the end of the test, so opening must work
  // without rivals too, and only play() refuses.
  BareRivalPool bare(db, user.path().toStdString());
  TournamentScreen* s = open_screen();
  ASSERT_NE(s, nullptr);
  s->play();
  frames(2);
  EXPECT_EQ(sounds(), Strings{"deny"});
  EXPECT_EQ(s->toast()->text(), ::tr("No hay rivales disponibles."));
  EXPECT_TRUE(Tournament::run().empty());
  EXPECT_EQ(scene(), TournamentScreen::SCENE);
}

TEST_F(TournamentTest, GalleryTouchAndLargeText) {
  touch = true;
  // start_game() passes this value on when it builds the stage, so it has to be set before that
  // call.
  text_scale = 1.2;
  start_game();
  // The new stage knows just the screens that start_game() registers, and the tournament is not
  // one of them, so opening it would fail without this.
  add_screen();
  // Comes after start_game(), which replaces the Game and with it a run begun earlier but not
  // saved.
  Tournament::start("bronze");
  ASSERT_NE(open_screen(), nullptr);
  grab("tournament_touch_scale12.png");
}

}  // namespace
