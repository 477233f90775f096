// The league screen: the stake, next-rank, season-end and history lines as tables; on
// virtual time over a real Game: a search writing the shown rival, the season-end summary
// shown once (seen, saved, "win"), the top rank, a claimed mission, the empty history, an
// empty rival pool refused, and the gallery of each state.
#include "mode_screens/league_screen.h"

#include <algorithm>

#include "core/achievements.h"
#include "engine/base/translation.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "kit/shell_modal.h"
#include "kit/toast.h"
#include "modes/league.h"
#include "modes/mode_host.h"
#include "modes/survival.h"
#include "tests/mode_screens/bare_rival_pool.h"
#include "tests/mode_screens/mode_screens_kit.h"

namespace {

using Strings = std::vector<std::string>;

TEST(LeagueTables, StakeNextRankAndLines) {
  // The loss figure is min(20, PL) with a true minus sign.
  EXPECT_EQ(LeagueScreen::stake_text(0, 0), "Victoria: +25 PL    Derrota: \u22120 PL");
  // The gain grows with the rank in the first argument: 25 at rank 0, 31 at 2, 40 at 9. A player
  // with 12 PL can lose no more than those 12.
  EXPECT_EQ(LeagueScreen::stake_text(2, 12), "Victoria: +31 PL    Derrota: \u221212 PL");
  EXPECT_EQ(LeagueScreen::stake_text(9, 500), "Victoria: +40 PL    Derrota: \u221220 PL");
  // 250 PL is 50 short of rank 1, which therefore starts at 300.
  EXPECT_EQ(LeagueScreen::next_rank_text(250),
            trf("Faltan %d PL para %s", 50, League::rank_name(1)));
  EXPECT_EQ(LeagueScreen::next_rank_text(9000), ::tr("¡Rango máximo!"));
  // Seasons are stored from 0 and shown from 1, so season 4 reads Temporada 5. The empty card adds
  // no line to the text.
  const Record last = {{"season", 4}, {"rank", 2}, {"pl", 760}, {"wins", 9},
                       {"losses", 3}, {"dp", 500}, {"card", ""}};
  EXPECT_EQ(LeagueScreen::season_end_text(last, 380),
            "Temporada 5: Oro · 760 PL\nVictorias: 9   Derrotas: 3\n+500 DP\nEmpiezas la nueva "
            "temporada con 380 PL.");
  EXPECT_EQ(LeagueScreen::history_line(last),
            (Strings{"Temporada 5", League::title_of(760), "760 PL", "9-3", "+500 DP"}));
}

class LeagueTest : public OneModeTest<LeagueScreen> {
 protected:
  // Expects the title to be the first child of the modal's column. Returns marker strings for no
  // modal and for another kind of child, so a mismatch fails the comparison instead of
  // dereferencing null.
  static std::string modal_title(ModeScreen* s) {
    if (!s->modal()) return "<none>";
    auto* l = dynamic_cast<Label*>(s->modal()->column()->children().at(0));
    return l ? l->text() : "?";
  }
};

TEST_F(LeagueTest, SearchPlaysTheShownRival) {
  // Filled beforehand to show that opening the screen empties it.
  game->league_after = {{"gain", 25}};
  LeagueScreen* s = open_screen();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(game->league_after.empty());
  EXPECT_EQ(s->modal(), nullptr) << "no season closed yet";
  EXPECT_EQ(stage->focused(), s->search_button());
  EXPECT_EQ(s->stake_line(), "Victoria: +25 PL    Derrota: \u22120 PL") << "at 0 PL";
  ASSERT_FALSE(s->shown_rival().empty());
  // A copy taken before the search, since the screen is left once the duel starts.
  const Record shown = s->shown_rival();
  grab("league.png");
  key(Qt::Key_Return);
  frames(40);
  EXPECT_EQ(sounds().front(), "accept");
  EXPECT_EQ(scene(), "duel");
  EXPECT_EQ(game->scene_request().opponent, shown);
}

TEST_F(LeagueTest, SeasonEndShowsOnceSavedWithWin) {
  Record& d = League::data();
  // A stored season one behind today's makes opening the screen close it and raise the summary.
  d["season"] = League::season_of(League::today()) - 1;
  d["pl"] = 760;
  d["wins"] = 9;
  d["losses"] = 3;
  game->save_profile();
  LeagueScreen* s = open<LeagueScreen>(LeagueScreen::SCENE);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(modal_title(s), ::tr("FIN DE TEMPORADA"));
  // The seen flag must reach the disk while the summary is still open; a game closed at this point
  // would otherwise show it again.
  EXPECT_TRUE(profile_on_disk()["league"]["seen"].get<bool>());
  grab("league_season_end.png");
  // The first Escape closes the summary and stays on the screen, the second leaves for the main
  // menu.
  key(Qt::Key_Escape);
  EXPECT_EQ(s->modal(), nullptr);
  EXPECT_EQ(scene(), LeagueScreen::SCENE);
  key(Qt::Key_Escape);
  frames(90);
  ASSERT_EQ(scene(), Game::MAIN_MENU);
  s = open_screen();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->modal(), nullptr) << "once per closed season";
  EXPECT_EQ(std::count(sounds().begin(), sounds().end(), "win"), 0);
}

TEST_F(LeagueTest, SeasonEndPlaysWin) {
  Record& d = League::data();
  d["season"] = League::season_of(League::today()) - 1;
  d["wins"] = 1;
  game->save_profile();
  game->start(game->goto_scene(LeagueScreen::SCENE));
  frames(40);
  const Strings got = sounds();
  EXPECT_NE(std::find(got.begin(), got.end(), "win"), got.end());
}

TEST_F(LeagueTest, TopRankAndAClaimedMission) {
  League::data()["pl"] = 4000;
  ASSERT_EQ(League::quests().size(), 3u);
  game->save_profile();
  LeagueScreen* s = open_screen();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->next_line(), ::tr("¡Rango máximo!"));
  EXPECT_DOUBLE_EQ(s->bar_value(), 1.0);
  ASSERT_EQ(s->quest_buttons().size(), 3u);
  for (Button* b : s->quest_buttons()) EXPECT_TRUE(b->is_disabled()) << "none done yet";
  // Called directly because the button is disabled; claim itself has to refuse a mission that is
  // not done.
  s->claim(0);
  EXPECT_EQ(sounds(), Strings{"deny"});
  EXPECT_FALSE(s->toast()->text().empty());
  grab("league_top_rank.png");
}

TEST_F(LeagueTest, EmptyRivalPoolHidesTheRivalAndRefuses) {
  // Has to exist before the screen opens and stay alive for the whole test, so it is a named
  // local.
  BareRivalPool bare(db, user.path().toStdString());
  LeagueScreen* s = open_screen();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->shown_rival().empty());
  EXPECT_EQ(s->stake_line(), "") << "no rival row";
  s->search();
  EXPECT_EQ(sounds(), Strings{"deny"});
  EXPECT_EQ(s->toast()->text(), ::tr("No hay rivales disponibles."));
  EXPECT_EQ(scene(), LeagueScreen::SCENE);
  // A refused search must leave no opponent behind in the scene request.
  EXPECT_TRUE(game->scene_request().opponent.empty());
}

TEST_F(LeagueTest, ClaimedAndDoneMissions) {
  // Called for its effect: the list has to exist before its entries are edited below.
  League::quests();
  Record& list = League::data()["quests"]["list"];
  list[0]["claimed"] = true;
  // Progress 2 of goal 2 from base 0 makes this mission done but unclaimed, whatever entry stood
  // there before.
  list[1] = {{"id", "l_streak"}, {"goal", 2}, {"base", 0}, {"prog", 2}, {"claimed", false}};
  game->save_profile();
  LeagueScreen* s = open_screen();
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->quest_buttons().size(), 3u);
  EXPECT_EQ(s->quest_buttons()[0]->text(), "✔");
  EXPECT_TRUE(s->quest_buttons()[0]->is_disabled());
  EXPECT_EQ(s->quest_buttons()[1]->text(), ::tr("COBRAR"));
  EXPECT_FALSE(s->quest_buttons()[1]->is_disabled());
  grab("league_missions.png");
  const int64_t dp = game->dp();
  s->claim(1);
  EXPECT_EQ(sounds(), Strings{"buy"});
  EXPECT_EQ(s->toast()->text(), ::tr("¡Misión de Liga cobrada!"));
  EXPECT_GT(game->dp(), dp);
  EXPECT_TRUE(profile_on_disk()["league"]["quests"]["list"][1]["claimed"].get<bool>());
  // The claim rebuilds the rows, so the button is fetched again rather than kept from before.
  EXPECT_EQ(s->quest_buttons()[1]->text(), "✔") << "rebuilt";
}

TEST_F(LeagueTest, EmptyHistory) {
  LeagueScreen* s = open_screen();
  ASSERT_NE(s, nullptr);
  s->open_history();
  frames(2);
  EXPECT_EQ(sounds(), Strings{"accept"});
  EXPECT_EQ(modal_title(s), ::tr("HISTORIAL DE TEMPORADAS"));
  // Checked for null first because the next line reads its text. With no seasons listed, the close
  // button is the first one enabled.
  ASSERT_NE(s->modal()->first_enabled(), nullptr);
  EXPECT_EQ(s->modal()->first_enabled()->text(), ::tr("CERRAR"));
  grab("league_history_empty.png");
  key(Qt::Key_Escape);
  EXPECT_EQ(s->modal(), nullptr);
  EXPECT_EQ(scene(), LeagueScreen::SCENE);
}

TEST_F(LeagueTest, HistoryNewestFirstAndTouch) {
  // SetUp has already run when a test body starts, so the new values need a fresh start_game, and
  // the screen has to be added again after it.
  touch = true;
  text_scale = 1.2;
  start_game();
  add_screen();
  Record& d = League::data();
  d["history"] = Record::array();
  // Appended oldest first, as seasons 0, 1 and 2 with 10, 310 and 610 PL. history() has to turn
  // them round, so its first row is season 2, shown as Temporada 3.
  for (int k = 0; k < 3; ++k)
    d["history"].push_back({{"season", k},
                            {"rank", k},
                            {"pl", 300 * k + 10},
                            {"wins", k},
                            {"losses", 1},
                            {"dp", 100 + 200 * k},
                            {"card", ""}});
  game->save_profile();
  LeagueScreen* s = open_screen();
  ASSERT_NE(s, nullptr);
  grab("league_touch_scale12.png");
  s->open_history();
  const Record h = League::history();
  ASSERT_EQ(h.size(), 3u);
  EXPECT_EQ(LeagueScreen::history_line(h[0])[0], "Temporada 3") << "newest first";
  grab("league_history.png");
}

}  // namespace
