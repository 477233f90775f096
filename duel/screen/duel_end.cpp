/*
 * Takes a finished duel from its last event to the next scene. on_duel_over waits, lets the
 * tutorial or an extension take over, and otherwise calls settle and then show_result. settle
 * books the reward, counters and history and leaves the reward and mode results in DuelEndState,
 * where show_result reads them, so that order matters. A panel button comes back as a code, which
 * on_result_button turns into a scene through the SCENES table.
 */
#include "duel/screen/duel_end.h"

#include <QString>
#include <QStringList>
#include <utility>

#include "core/game.h"
#include "duel/screen/duel_end_state.h"
#include "duel/screen/duel_input.h"
#include "duel/screen/duel_modal.h"
#include "duel/screen/duel_extension.h"
#include "duel/screen/duel_result_panel.h"
#include "duel/screen/duel_screen.h"
#include "engine/base/translation.h"
#include "engine/ui/await.h"
#include "modes/duel_outcome.h"
#include "modes/mode_duels.h"
#include "modes/play_modes.h"
#include "fx/duel_fx.h"

namespace {

/// The scene of a mode's screen, from the mode table (a mode it lacks does not build).
constexpr std::string_view mode_scene(std::string_view mode) {
  return PlayModes::of_mode(mode)->scene;
}

/// Result codes and their scenes.
struct CodeScene {
  int code;
  std::string_view scene;
};
// A code without a row leads to the hub scene through scene_of, so a new button code needs its
// entry here.
constexpr CodeScene SCENES[] = {
    {DuelEnd::REMATCH, Game::DUEL},
    {DuelEnd::OTHER_RIVAL, "duel_select"},
    {DuelEnd::MENU, PlayModes::HUB_SCENE},
    {DuelEnd::STORY, mode_scene("story")},
    {DuelEnd::SURVIVAL, mode_scene("survival")},
    {DuelEnd::TOURNAMENT, mode_scene("tournament")},
    {DuelEnd::DRAFT, mode_scene("draft")},
    {DuelEnd::BOSS, mode_scene("boss")},
    {DuelEnd::DAILY, mode_scene("daily")},
    {DuelEnd::EXPEDITION, mode_scene("expedition")},
    {DuelEnd::LEAGUE, mode_scene("league")},
    {DuelEnd::ONLINE_LOBBY, "online_lobby"}};

constexpr int SHARDS = 22;

Task<void> wait_scaled(DuelScreen& s, double seconds) {
  // At speed 2 the wait is halved; a speed of zero or less counts as 1, which also avoids dividing
  // by zero.
  co_await Await::seconds(seconds / (s.speed > 0 ? s.speed : 1.0));
}

}  // namespace

// The screen is held by reference across the waits, so it must outlive the task.
Task<void> DuelEnd::on_duel_over(DuelScreen& s, int winner) {
  if (!s.state) co_return;
  // The callback is copied out before the wait, so it remains callable even if the stored one
  // changes meanwhile. This path books nothing and shows no result panel.
  if (std::function<void(bool)> finish = DuelEndState::of(s).tutorial_finish) {
    co_await wait_scaled(s, TUTORIAL_WAIT);
    finish(winner == 0);
    co_return;
  }
  co_await wait_scaled(s, SETTLE_WAIT);
  if (s.extension) {
    co_await s.extension->over(s, winner);
    co_return;
  }
  // Online duels and those with a seated computer end here without settling or a panel from this
  // function.
  if (s.opp.online) co_return;
  if (s.seated_computer) co_return;
  settle(s, winner);
  show_result(s, winner);
}

// Call it once per duel: each call adds the reward, the counters and a history entry again.
int DuelEnd::settle(DuelScreen& s, int winner) {
  Game* g = Game::get();
  if (!g || !s.state) return 0;
  const bool won = winner == 0, lost = winner == 1;
  // A winner other than 0 or 1 is a draw: it pays reward_lose, raises neither the won nor the lost
  // count and is recorded as result 2.
  int reward = won ? s.opp.reward_win : s.opp.reward_lose;
  // Surrendering forfeits the consolation reward; a win or a draw is unaffected.
  if (lost && s.state->surrendered) reward = 0;
  DuelEndState& es = DuelEndState::of(s);
  es.reward = reward;
  g->add_dp(reward);
  g->stat_add("duels");
  if (won) {
    g->stat_add("won");
    for (const std::string& counter : ModeDuels::win_stats(s.opponent)) g->stat_add(counter);
    g->count_won_duel();
  } else if (lost) {
    g->count_lost_duel();
  }
  // Kept because the result line and the buttons depend on it, for example on whether a tournament
  // now has a champion.
  es.results = g->after_duel(DuelOutcome{s.opponent, winner});
  g->record_duel(get_str(s.opponent, "name", "Rival"), ModeDuels::history_mode(s.opponent),
                 s.used_deck_name, won ? 0 : (lost ? 1 : 2), s.state->turn, s.state->sides[0].lp);
  // Saved only after the reward, counters, mode results and history entry are in place.
  g->save_profile();
  g->check_achievements();
  g->play_sfx(won ? "win" : "lose");
  return reward;
}

void DuelEnd::show_result(DuelScreen& s, int winner) {
  // Whatever is open over the board is closed first, so the result panel does not share the screen
  // with a modal, menu or zoom.
  DuelModal::close_modal(s);
  DuelInput::close_menu(s);
  s._close_zoom();
  Game* g = Game::get();
  DuelEndState& es = DuelEndState::of(s);
  DuelResultPanel::Content c;
  c.winner = winner;
  // Translated first and cased afterwards, so the casing applies to the words the player sees.
  c.reason = s.state ? title_case(::tr(s.state->win_reason)) : "";
  c.reward = es.reward;
  c.total = g ? g->dp() : 0;
  c.wins = g ? g->won_duels() : 0;
  c.losses = g ? g->lost_duels() : 0;
  c.mode = line_mode(s.opponent);
  c.line = DuelResultPanel::line_for(c.mode, es.results);
  c.buttons = buttons_for(s.opponent, es.results, winner == 0);
  // A repeated call replaces the earlier panel; deleteLater lets a handler of that panel finish
  // first.
  if (es.panel) es.panel->deleteLater();
  auto* panel = new DuelResultPanel(c, &s);
  // Capturing the screen by reference relies on the panel being its child and not outliving it.
  panel->on_button = [&s](int code) { on_result_button(s, code); };
  es.panel = panel;
  if (winner == 1 && s.fxl)
    s.fxl->shatter(QPointF(640, 250), QSizeF(300, 180), Color::hex(0x3a2a4a), SHARDS);
  panel->focus_first();
}

void DuelEnd::on_result_button(DuelScreen& s, int code) {
  Game* g = Game::get();
  if (!g) return;
  g->play_sfx("accept");
  if (code == 14 || code == 15) return;  // online rematch and report stay on the panel
  SceneRequest next(scene_of(code));
  // Only a rematch carries the opponent over; for the other codes the request keeps its default
  // one.
  if (code == REMATCH) next.opponent = s.opponent;  // the same rival again
  g->start(g->goto_scene(std::move(next)));
}

std::string DuelEnd::scene_of(int code) {
  for (const auto& [c, scene] : SCENES)
    if (c == code) return std::string(scene);
  return PlayModes::HUB_SCENE;
}

std::string DuelEnd::line_mode(const Record& opponent) {
  return ModeDuels::shown_mode(opponent);
}

// The menu button closes every list. A draw arrives as won = false and gets the same buttons as a
// defeat.
std::vector<std::pair<std::string, int>> DuelEnd::buttons_for(const Record& opponent,
                                                              const Record& results, bool won) {
  const std::string mode = line_mode(opponent);
  const std::pair<std::string, int> menu{"MENÚ PRINCIPAL", MENU};
  if (mode == "story") {
    if (won) return {{"CONTINUAR", STORY}, {"REINTENTAR", REMATCH}, menu};
    return {{"REINTENTAR", REMATCH}, {"VOLVER A LA HISTORIA", STORY}, menu};
  }
  if (mode == "tournament") {
    // Missing tournament results read as not champion, so a win then offers "CONTINUAR". A
    // champion, like a loser, gets "VOLVER AL TORNEO"; both buttons carry the same code.
    const bool champion = get_bool(get_obj(results, "tournament"), "champion", false);
    if (won && !champion) return {{"CONTINUAR", TOURNAMENT}, menu};
    return {{"VOLVER AL TORNEO", TOURNAMENT}, menu};
  }
  if (mode == "daily") {
    if (won) return {{"VOLVER AL RETO", DAILY}, menu};
    return {{"VOLVER AL RETO", DAILY}, {"REVANCHA", REMATCH}, menu};
  }
  if (mode == "expedition") return {{"CONTINUAR", EXPEDITION}, menu};
  if (mode == "draft") return {{"CONTINUAR", DRAFT}, menu};
  if (mode == "boss") return {{"VOLVER AL MODO JEFE", BOSS}, {"REVANCHA", REMATCH}, menu};
  if (mode == "league") return {{"SIGUIENTE DUELO", LEAGUE}, menu};
  if (mode == "survival") return {{"SEGUIR", SURVIVAL}, menu};
  return {{"REVANCHA", REMATCH}, {"ELEGIR OTRO RIVAL", OTHER_RIVAL}, menu};
}

std::string DuelEnd::title_case(const std::string& text) {
  // Words are cased whole, so an abbreviation in capitals ("LP", "ATK") keeps them.
  const QStringList words = QString::fromStdString(text).split(' ');
  QStringList out;
  for (const QString& w : words) {
    // Two or three characters, all capitals, with at least one letter: the last test fails for
    // "12", which has no case. So "rival sin LP" becomes "Rival Sin LP", and "RENDICIÓN" becomes
    // "Rendición".
    const bool abbreviation =
        w.size() >= 2 && w.size() <= 3 && w == w.toUpper() && w != w.toLower();
    // Empty words come from repeated spaces and are kept, so join restores the original spacing.
    out << (abbreviation || w.isEmpty() ? w : w.left(1).toUpper() + w.mid(1).toLower());
  }
  return out.join(' ').toStdString();
}
