// The end of an offline duel: what a win, a loss, a surrender, a draw and the turn limit pay,
// count, record and sound; the summary texts from fixture records; the buttons by mode and
// the scenes of their codes; each mode's record call and the saved profile after a win.
#include <QFile>

#include "duel/screen/duel_end.h"
#include "duel/screen/duel_end_state.h"
#include "duel/screen/duel_modal.h"
#include "duel/screen/duel_result_panel.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "modes/bosses.h"
#include "modes/draft.h"
#include "modes/expedition.h"
#include "modes/league.h"
#include "modes/mode_duels.h"
#include "modes/mode_result_texts.h"
#include "modes/story.h"
#include "modes/survival.h"
#include "modes/tournament.h"
#include "tests/duel/screen/screen_test_kit.h"

namespace {

Record paid_rival() {
  // A legal-sized deck of 20 + 20 cards and fixed rewards. The tests below count on 120 for a win
  // and 30 for a loss or a draw.
  Record r{{"id", "kael"},
           {"name", "Kael"},
           {"skill", 0.1},
           {"main", Record{{"11000001", 20}, {"11000002", 20}}}};
  r["reward_win"] = 120;
  r["reward_lose"] = 30;
  return r;
}

std::vector<std::string> labels(const std::vector<std::pair<std::string, int>>& b) {
  std::vector<std::string> out;
  // Joins text and code, as in "REVANCHA=0", so one comparison covers both along with the order of
  // the buttons.
  for (const auto& [l, c] : b) out.push_back(l + "=" + std::to_string(c));
  return out;
}

Record saved_profile(const std::string& user) {
  QFile f(QString::fromStdString(user + "/profile.json"));
  // An unreadable file gives an empty record, so the caller's lookups fall back to their defaults
  // and its expectations fail.
  if (!f.open(QIODevice::ReadOnly)) return Record::object();
  // With exceptions turned off, broken JSON gives a discarded value instead of ending the test
  // with a throw.
  return Record::parse(f.readAll().toStdString(), nullptr, false);
}

}  // namespace

// Tests the end of a duel by two routes. `running` and `finish` go through the screen on the
// stage, with waits, sounds and the panel; `detached` with DuelEnd::settle covers only the
// bookkeeping, which makes it cheap enough to go through every mode.
class EndTest : public ScreenTest {
 protected:
  /// Enters a duel and runs it until the human may end the turn.
  DuelScreen* running(const Record& rival) {
    DuelScreen* s = enter(rival);
    EXPECT_TRUE(until([&] { return s->stage_reached == "running" && s->my_turn; }));
    return s;
  }
  /// Hands a decided duel to the end and lets it settle.
  void finish(DuelScreen* s, int winner) {
    // Cleared first, so that `sounds` afterwards lists only what the ending played.
    game->audio().clear_sfx_played();
    // The ending waits between its steps, so it is started on the game and only moves on while
    // frames run; 150 of them are 2.5 s.
    game->start(s->_on_duel_over(winner));
    frames(150);  // the settling wait and the count-up
  }
  /// Starts the mode's run (or picks a real boss or story node) so its record has work.
  static void start_run(const std::string& mode, Record& rival) {
    if (mode == "survival") Survival::start();
    if (mode == "tournament") Tournament::start(get_str(Tournament::CUPS()[0], "id"));
    if (mode == "draft") {
      EXPECT_EQ(Draft::start(), "");
    }
    if (mode == "expedition") {
      Expedition::start();
      EXPECT_TRUE(Expedition::enter(0));  // the first floor is all duels
    }
    // The marker from the test's table is replaced by the id of a boss that exists.
    if (mode == "boss") rival["boss_id"] = get_str(Bosses::LIST()[0], "id");
    // When there are no story nodes the marker keeps the id it came with, and the caller then
    // skips its check on the story section.
    if (mode == "story" && !Story::nodes().empty())
      rival["story_id"] = get_str(Story::nodes()[0], "id");
  }
  /// A detached screen over a bare state, for settling without a board.
  std::unique_ptr<DuelScreen> detached(const Record& rival) {
    // Never put on the stage. The screen owns the state and `st` is only a raw pointer to it,
    // while `opponent` and `opp` must come from the same rival record.
    auto s = std::make_unique<DuelScreen>();
    s->opponent = rival;
    s->opp = OpponentRecord::read(rival, db.get());
    s->state = std::make_unique<DuelState>();
    s->st = s->state.get();
    s->used_deck_name = "Mazo";
    return s;
  }
};

TEST_F(EndTest, EndingsPayCountRecordAndSound) {
  struct Case {
    const char* name;
    int winner;
    bool surrender;
    int dp, wins, losses, streak, res;
    const char* sound;
    const char* title;
  };
  // Every row starts from a streak of 3, so 4, 0 and 3 tell a win, a loss and a draw apart. A
  // surrender is recorded like a loss but pays nothing, and winner -1, the turn limit, is treated
  // just like a draw.
  const Case cases[] = {
      {"win", 0, false, 120, 1, 0, 4, 0, "win", "¡VICTORIA!"},
      {"loss", 1, false, 30, 0, 1, 0, 1, "lose", "DERROTA"},
      {"surrender", 1, true, 0, 0, 1, 0, 1, "lose", "DERROTA"},
      {"draw", 2, false, 30, 0, 0, 3, 2, "lose", "EMPATE"},
      {"turn limit", -1, false, 30, 0, 0, 3, 2, "lose", "EMPATE"},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!first) {  // a fresh profile for every ending
      TearDown();
      SetUp();
    }
    first = false;
    game->stats["streak"] = 3;
    // Balances are compared as differences, so the amount a new profile starts with does not
    // matter.
    const int64_t dp0 = game->dp();
    DuelScreen* s = running(paid_rival());
    // Surrender and reason are read while the duel is settled and shown, so both are set before
    // `finish`.
    s->state->surrendered = c.surrender;
    s->state->win_reason = c.surrender ? "rendición" : "";
    finish(s, c.winner);
    EXPECT_EQ(game->dp() - dp0, c.dp);
    EXPECT_EQ(game->wins, c.wins);
    EXPECT_EQ(game->losses, c.losses);
    EXPECT_EQ(game->stat("streak"), c.streak);
    // A draw adds to neither wins nor losses, yet it counts as a duel played.
    EXPECT_EQ(game->stat("duels"), 1);
    ASSERT_FALSE(game->history.empty());
    // The default of -1 keeps a missing "res" from passing as 0, which is a win.
    EXPECT_EQ(get_int(game->history[0], "res", -1, -1, 9), c.res);
    EXPECT_EQ(get_str(game->history[0], "mode"), "free");
    EXPECT_EQ(get_str(game->history[0], "opp"), "Kael");
    const std::vector<std::string> snd = sounds();
    EXPECT_NE(std::find(snd.begin(), snd.end(), c.sound), snd.end());
    auto* panel = dynamic_cast<DuelResultPanel*>(DuelEndState::of(*s).panel.data());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->title->text(), c.title);
    if (c.surrender) {
      EXPECT_EQ(panel->reason->text(), "Rendición");
    }
    // The total in the line already includes the reward. The exact match works only once the
    // count-up has ended, which `finish` waits for.
    EXPECT_EQ(panel->reward_line->text(), "+" + std::to_string(c.dp) + " DP     (total: " +
                                              std::to_string(game->dp()) + " DP)");
    // Saved: the profile on disk holds the new balance and the history line.
    const Record saved = saved_profile(user_path());
    // Compared with the balance in memory, so a payment made after the last save would show up
    // here.
    EXPECT_EQ(get_int(saved, "duel_points", -1, -1, 1 << 30), game->dp());
  }
}

TEST_F(EndTest, RunsOnceAndSeatedComputerSettlesNothing) {
  DuelScreen* s = running(paid_rival());
  const int64_t dp0 = game->dp();
  finish(s, 0);
  // The same screen is told of its end twice; a second payment would make the difference 240 and
  // the duel count 2.
  finish(s, 0);
  EXPECT_EQ(game->dp() - dp0, 120);
  EXPECT_EQ(game->stat("duels"), 1);

  auto d = detached(paid_rival());
  // With a computer in the human's seat the ending must leave the profile alone, so the totals
  // below stay those of the first duel.
  d->seated_computer = true;
  d->winner_shown = false;
  game->start(DuelEnd::on_duel_over(*d, 0));
  frames(60);
  EXPECT_EQ(game->stat("duels"), 1);
  EXPECT_EQ(game->dp() - dp0, 120);
}

TEST_F(EndTest, TutorialIsHandedToTheCoach) {
  DuelScreen* s = running(paid_rival());
  // -1 means not called yet, which keeps a missing call apart from a reported loss.
  int told = -1;
  DuelEndState::of(*s).tutorial_finish = [&](bool won) { told = won ? 1 : 0; };
  const int64_t dp0 = game->dp();
  game->start(s->_on_duel_over(0));
  frames(40);  // 0.67 s: not yet
  EXPECT_EQ(told, -1);
  // 60 frames, or one second, have now passed since the end of the duel.
  frames(20);
  EXPECT_EQ(told, 1);
  // A duel with a `tutorial_finish` callback pays nothing, is not counted and opens no result
  // panel.
  EXPECT_EQ(game->dp(), dp0);
  EXPECT_EQ(game->stat("duels"), 0);
  EXPECT_TRUE(DuelEndState::of(*s).panel.isNull());
}

TEST_F(EndTest, MotionOffShowsTheFinalRewardAndMotionCountsUp) {
  // Set before the duel is entered, so the panel is built with motion off.
  Access::set_state(1.0, true);
  DuelScreen* s = running(paid_rival());
  DuelModal::make_modal(*s, "PAUSA", "");
  ASSERT_TRUE(s->_modal);
  finish(s, 0);
  EXPECT_FALSE(s->_modal);  // the panel closed the open modal
  auto* panel = dynamic_cast<DuelResultPanel*>(DuelEndState::of(*s).panel.data());
  ASSERT_NE(panel, nullptr);
  // `rfind` with position 0 tests for a prefix; the total follows in the same line.
  EXPECT_EQ(panel->reward_line->text().rfind("+120 DP", 0), 0u);
  EXPECT_EQ(panel->buttons.size(), 3u);
  // The first button takes the focus, so the panel can be used from the keyboard at once.
  EXPECT_TRUE(panel->buttons[0]->has_focus());
}

TEST_F(EndTest, SummaryTextsFromFixtureRecords) {
  const std::string S = ModeResultTexts::SEP;
  struct Case {
    const char* mode;
    Record r;
    std::string want;
  };
  // Sparse records are included on purpose. An unknown card gives no text at all, an empty
  // survival record reads as round 1 with 0 lives, and round 9 of a tournament is held to the
  // final. In the league rows `promoted` is a rank counted from 0, with -1 for no promotion, so 1
  // names rank_name(1).
  const Case cases[] = {
      {"story", Record{{"card", M2600}, {"cosmetics", Record::array()}},
       "Carta nueva: Dragón Áureo"},
      {"story", Record{{"card", "99999999"}}, ""},
      {"survival", Record{{"over", true}, {"round", 7}, {"new_best", true}},
       "Fin de la racha: ronda 7" + S + "¡Nuevo récord!"},
      {"survival", Record::object(), "Ronda 1   ·   Vidas: 0"},
      {"league",
       Record{{"gain", 25}, {"rank", 0}, {"pl", 125}, {"streak", 3}, {"promoted", 1}, {"dp", 200}},
       "Liga: +25 PL" + S + League::rank_name(0) + "  ·  125 PL" + S + "Racha: 3" + S +
           "¡ASCENSO a " + League::rank_name(1) + "!" + S + "+200 DP"},
      {"league",
       Record{{"gain", -10}, {"rank", 2}, {"pl", 90}, {"promoted", -1}, {"demoted", true}},
       "Liga: -10 PL" + S + League::rank_name(2) + "  ·  90 PL" + S + "Bajas de rango"},
      {"tournament", Record{{"round", 1}}, "¡Pasas a la siguiente ronda!" + S + "Semifinal"},
      {"tournament", Record{{"round", 9}, {"over", true}}, "Eliminado en: La final"},
      {"tournament", Record{{"champion", true}, {"card", M1500}},
       "¡CAMPEÓN DE LA COPA!" + S + "Carta nueva: Vigía"},
      {"draft", Record{{"wins", 3}, {"losses", 1}, {"over", true}, {"dp", 150}, {"new_best", true}},
       "Victorias: 3   ·   Derrotas: 1\n¡Draft terminado!   +150 DP   ¡Nuevo récord!"},
      {"draft", Record{{"wins", 1}, {"losses", 0}}, "Victorias: 1   ·   Derrotas: 0"},
      {"boss", Record{{"won", false}},
       "El jefe sigue en pie... prepárate mejor y vuelve a intentarlo."},
      {"boss", Record{{"won", true}, {"first", true}, {"card", M1800}},
       "¡JEFE DERROTADO!" + S + "Carta nueva: Lancero"},
      {"boss", Record{{"won", true}}, "Jefe derrotado de nuevo"},
      {"daily", Record{{"won", false}}, "Reto fallido... puedes intentarlo otra vez hoy."},
      {"daily", Record{{"won", true}}, "Reto repetido: ya cobraste el premio de hoy."},
      {"daily",
       Record{{"won", true},
              {"first", true},
              {"streak", 7},
              {"milestones", Record::array({Record{{"days", 7}, {"dp", 300}, {"cosmetic", ""}}})}},
       "¡RETO CUMPLIDO!" + S + "Racha: 7" + S + "Hito de 7 días: +300 DP"},
      {"expedition", Record::object(), ""},
      {"expedition", Record{{"over", true}, {"dp", 80}},
       "Te quedaste sin vidas: fin de la Expedición.   +80 DP"},
      {"expedition", Record{{"won", true}, {"gold", 40}},
       "Oro +40   ·   Elige tu premio en el mapa."},
      {"expedition", Record{{"lives", 2}}, "Pierdes una vida. Vidas: 2"},
      {"expedition", Record{{"complete", true}, {"dp", 500}},
       "¡EXPEDICIÓN COMPLETADA!" + S + "+500 DP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.r.dump());
    EXPECT_EQ(ModeResultTexts::for_mode(c.mode, c.r), c.want);
  }
  // Each word gets a capital and the rest goes to lower case, accented letters included: "ÉXITO"
  // becomes "Éxito". Double spaces stay, and "LP" keeps both capitals, unlike "TURNOS".
  EXPECT_EQ(DuelEnd::title_case("límite de TURNOS"), "Límite De Turnos");
  EXPECT_EQ(DuelEnd::title_case("ÉXITO  ñandú"), "Éxito  Ñandú");
  EXPECT_EQ(DuelEnd::title_case("LP a cero"), "LP A Cero");
  EXPECT_EQ(DuelEnd::title_case("LP reduced to zero"), "LP Reduced To Zero");
}

TEST_F(EndTest, ButtonsByModeAndTheirScenes) {
  struct Case {
    Record opp;
    Record results;
    bool won;
    std::vector<std::string> want;
  };
  // The way to the main menu closes the list in every mode.
  const std::string M = "MENÚ PRINCIPAL=2";
  // The order matters, since the first button is the one that gets the focus: a lost story duel
  // offers the retry first, a won one offers to go on. The daily challenge has a rematch only
  // after a loss, and a tournament win reads `champion` from the results to choose its text.
  // Markers of 0, false or "" count as absent, as the last row shows.
  const Case cases[] = {
      {Record::object(), {}, true, {"REVANCHA=0", "ELEGIR OTRO RIVAL=1", M}},
      {Record{{"survival", 1}}, {}, false, {"SEGUIR=4", M}},
      {Record{{"league", 1}}, {}, true, {"SIGUIENTE DUELO=12", M}},
      {Record{{"boss_id", "b1"}}, {}, true, {"VOLVER AL MODO JEFE=7", "REVANCHA=0", M}},
      {Record{{"draft", true}}, {}, true, {"CONTINUAR=6", M}},
      {Record{{"exp", true}}, {}, false, {"CONTINUAR=11", M}},
      {Record{{"daily", 3}}, {}, false, {"VOLVER AL RETO=8", "REVANCHA=0", M}},
      {Record{{"daily", 3}}, {}, true, {"VOLVER AL RETO=8", M}},
      {Record{{"tournament", "c1"}},
       Record{{"tournament", Record{{"champion", false}}}},
       true,
       {"CONTINUAR=5", M}},
      {Record{{"tournament", "c1"}},
       Record{{"tournament", Record{{"champion", true}}}},
       true,
       {"VOLVER AL TORNEO=5", M}},
      {Record{{"tournament", "c1"}}, {}, false, {"VOLVER AL TORNEO=5", M}},
      {Record{{"story_id", "n1"}}, {}, true, {"CONTINUAR=3", "REINTENTAR=0", M}},
      {Record{{"story_id", "n1"}}, {}, false, {"REINTENTAR=0", "VOLVER A LA HISTORIA=3", M}},
      // Precedence when several markers were present: story, then tournament, ... survival.
      {Record{{"survival", 1}, {"draft", true}}, {}, true, {"CONTINUAR=6", M}},
      {Record{{"survival", 0}, {"draft", false}, {"story_id", ""}},
       {},
       true,
       {"REVANCHA=0", "ELEGIR OTRO RIVAL=1", M}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opp.dump());
    EXPECT_EQ(labels(DuelEnd::buttons_for(c.opp, c.results, c.won)), c.want);
  }
  // Codes without a scene of their own, here 9 and -4, lead to the main menu.
  const std::pair<int, const char*> scenes[] = {
      {0, "duel"},      {1, "duel_select"}, {2, "main_menu"}, {3, "story"},
      {4, "survival"},  {5, "tournament"},  {6, "draft"},     {7, "jefe"},
      {8, "reto"},      {11, "expedicion"}, {12, "liga"},     {13, "online_lobby"},
      {9, "main_menu"}, {-4, "main_menu"}};
  for (const auto& [code, scene] : scenes) EXPECT_EQ(DuelEnd::scene_of(code), scene) << code;
  // History text of the first marker in table order.
  EXPECT_EQ(ModeDuels::history_mode(Record{{"draft", true}, {"league", 2}}), "league");
  EXPECT_EQ(ModeDuels::history_mode(Record{{"boss_id", "x"}}), "boss");
}

TEST_F(EndTest, PressingAButtonPlaysAcceptAndChangesScene) {
  // Bare controls stand in for the real screens, so the scene change has somewhere to go.
  stage->register_screen("duel_select", [] { return new Control(); });
  stage->register_screen("main_menu", [] { return new Control(); });
  DuelScreen* s = running(paid_rival());
  finish(s, 1);
  auto* panel = dynamic_cast<DuelResultPanel*>(DuelEndState::of(*s).panel.data());
  ASSERT_NE(panel, nullptr);
  // Without this, `front` could return a sound of the ending instead of the button's.
  game->audio().clear_sfx_played();
  // Index 1 is the second button of a free duel, whose code 1 leads to "duel_select".
  emit panel->buttons[1]->pressed();  // "ELEGIR OTRO RIVAL"
  EXPECT_EQ(sounds().front(), "accept");
  // The change of screen takes some frames, so it is waited for.
  EXPECT_TRUE(until([&] { return stage->current_screen_name() == "duel_select"; }, 5));
}

TEST_F(EndTest, EachModeIsRecordedAndSavedAfterAWin) {
  // `after` points to the Game member that keeps the mode's last result. It is null for the
  // expedition, whose result is checked only in `results`.
  struct Case {
    Record marker;
    const char* mode;
    const char* history;
    Record Game::*after;
    ModeSection section;
  };
  const Case cases[] = {
      {Record{{"story_id", "c1n1"}}, "story", "story", &Game::story_after, ModeSection::STORY},
      {Record{{"survival", 1}}, "survival", "survival", &Game::survival_after,
       ModeSection::SURVIVAL},
      {Record{{"league", 1}}, "league", "league", &Game::league_after, ModeSection::LEAGUE},
      {Record{{"tournament", "c1"}}, "tournament", "tournament", &Game::tournament_after,
       ModeSection::TOURNAMENT},
      {Record{{"draft", true}}, "draft", "draft", &Game::draft_after, ModeSection::DRAFT},
      {Record{{"boss_id", "b1"}}, "boss", "boss", &Game::bosses_after, ModeSection::BOSSES},
      {Record{{"daily", 1}}, "daily", "daily", &Game::daily_after, ModeSection::DAILY},
      {Record{{"exp", true}}, "expedition", "expedition", nullptr, ModeSection::EXPEDITION},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Record rival = paid_rival();
    rival.update(c.marker);
    // The run is started before the balance and section are noted, so whatever the start itself
    // changes is not taken for an effect of the duel.
    start_run(c.mode, rival);
    const int64_t dp0 = game->dp();
    // A copy, taken anew on each pass: all modes share one profile here, and settling changes the
    // section in place.
    const Record before = game->section(c.section);
    const std::string key(ModeSections::key(c.section));
    auto s = detached(rival);
    EXPECT_EQ(DuelEnd::settle(*s, 0), 120);
    const Record& results = DuelEndState::of(*s).results;
    ASSERT_TRUE(results.contains(c.mode)) << results.dump();
    if (c.after) {
      // The story keeps just the node's id and whether it was won, not the result record that the
      // other modes store.
      if (std::string(c.mode) == "story")
        EXPECT_EQ(game->story_after, (Record{{"id", "c1n1"}, {"won", true}}));
      else
        EXPECT_EQ(game->*c.after, results[c.mode]);
    }
    const Record saved = saved_profile(user_path());
    EXPECT_EQ(get_int(saved, "duel_points", -1, -1, 1 << 30), dp0 + 120);
    // The mode wrote its section, and the saved profile holds it.
    if (!(std::string(c.mode) == "story" && Story::nodes().empty())) {
      EXPECT_NE(get_obj(saved, key), before) << get_obj(saved, key).dump();
    }
    // The file must match the section in memory, so the save has to come after the mode has
    // recorded its result.
    EXPECT_EQ(get_obj(saved, key), game->section(c.section));
    // The profile collects one entry per pass, so index 0 holding this mode also shows that the
    // newest duel comes first.
    EXPECT_EQ(get_str(get_arr(saved, "history", 1)[0], "mode"), c.history);
    if (std::string(c.mode) == "survival") {
      EXPECT_EQ(get_int(get_obj(saved, "stats"), "surv_wins", 0, 0, 99), 1);
    }
  }
}

TEST_F(EndTest, DrawIsNotAWinForTheModes) {
  Record rival = paid_rival();
  rival["story_id"] = "c1n1";
  // Two markers at once let one draw show how both modes take it.
  rival["survival"] = 1;
  auto s = detached(rival);
  // A draw pays the same 30 as a loss.
  EXPECT_EQ(DuelEnd::settle(*s, 2), 30);
  EXPECT_EQ(game->story_after, (Record{{"id", "c1n1"}, {"won", false}}));
  const Record& results = DuelEndState::of(*s).results;
  // A story node that was not won leaves no result, though `story_after` still notes the try.
  // Survival reports a result either way, but its win count stays at 0.
  EXPECT_FALSE(results.contains("story"));
  EXPECT_TRUE(results.contains("survival"));
  EXPECT_EQ(game->stat("story_wins"), 0);
  EXPECT_EQ(game->stat("surv_wins"), 0);
  // With both markers set, the history names the story before survival.
  EXPECT_EQ(get_str(game->history[0], "mode"), "story");
}
