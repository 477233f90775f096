/*
 * Runs one duel from scene entry to result as a single chain of coroutines. `ready` reads the
 * opponent, builds the widgets and starts `_main`; `start_duel` sets up the DuelState, connects
 * effects and controllers, and applies the record's LP and modifiers; `_deal_and_run` awaits the
 * engine's run and hands the winner to `_on_duel_over`. During the run the engine calls back into
 * the screen for the human's turn and choices, while `my_turn`, `busy`, `mode` and `_modal`
 * together decide whether the human may act. Other background work is kept in `_jobs`, so that the
 * destructor can end it.
 */
#include "duel/screen/duel_screen.h"
#include "duel/screen/duel_vs.h"

#include <QString>
#include <algorithm>

#include "cards/card_db.h"
#include "core/game.h"
#include "duel/ai/duel_ai.h"
#include "duel/ai/duel_ai_search.h"
#include "duel/presentation/duel_visuals.h"
#include "duel/screen/duel_deck_choice.h"
#include "duel/screen/duel_emotes.h"
#include "duel/screen/duel_input.h"
#include "duel/screen/duel_modal.h"
#include "duel/screen/duel_extension.h"
#include "duel/screen/duel_turn_controls.h"
#include "duel/screen/duel_end.h"
#include "duel/screen/tutorial_coach.h"
#include "engine/base/log.h"
#include "engine/base/translation.h"
#include "engine/ui/await.h"
#include "duel/presentation/duel_pile.h"
#include "engine/ui/input_event.h"
#include "engine/ui/label.h"
#include "engine/ui/stage.h"
#include "fx/duel_fx.h"

namespace {

std::string upper(const std::string& s) {
  return QString::fromStdString(s).toUpper().toStdString();
}

}  // namespace

DuelScreen::DuelScreen(Node* parent) : Control(parent) {
  set_rect(QRectF(0, 0, 1280, 720));
  set_name("DuelScreen");
  screen = this;
}

DuelScreen::~DuelScreen() {
  // The start step (and with it `run`, every controller and every awaited animation) goes
  // first, while the duel, the computer players and the widgets it points at still exist.
  _jobs.clear();
  _main.reset();
  // The extension unhooks what it hung on the duel: it goes while the duel still exists.
  delete extension;
  extension = nullptr;
  // These hooks capture the screen or a computer player, so they are emptied before the members
  // they refer to are destroyed.
  if (state) {
    state->fx = nullptr;
    state->chooser = {};
    state->turn_ctrl = {};
  }
}

// The steps depend on each other: the opponent record is completed before it is read, the
// extension is made before the interface is built, and the piles must exist before their signals
// are connected. Starting `_main` comes last.
void DuelScreen::ready() {
  Game* g = Game::get();
  if (!opponent.is_object() || opponent.empty()) {
    opponent = OpponentRecord::first_or_bare(g ? g->resource_root() : std::string());
  }
  opp = OpponentRecord::read(opponent, g ? &g->db() : nullptr);
  if (extension_maker) extension = extension_maker(*this);  // online: the match and the look
  if (g) g->play_music_layers(opp.music, 0);
  _build_ui();
  DuelTurnControls::build(*this);
  for (auto& [key, pile] : piles) {
    if (!pile) continue;
    connect(pile, &DuelPile::pressed, this,
            [this](DuelPile* p) { spawn(DuelModal::on_pile_pressed(*this, p)); });
  }
  set_process_unhandled_input(true);
  if ((_rc_stage = stage())) {
    // The observer is held by the stage, not by this screen, so it checks a QPointer on every
    // event. Returning true reports the event as handled; apart from the chip's pointer events,
    // just right-button presses are passed on.
    QPointer<DuelScreen> self(this);
    _rc_observer = _rc_stage->add_observer([self](const InputEvent& ev) {
      if (!self) return false;
      if (DuelTurnControls::chip_pointer(*self, ev)) return true;
      if (!ev.is_mouse_button() || ev.button != Qt::RightButton || !ev.pressed) return false;
      return DuelTurnControls::unhandled_input(*self, ev);
    });
  }
  _make_fx_layer();
  sync = [this]() { return _sync_board(); };
  refresh_status = [this] { _update_status(); };
  update_music = [this] { _update_music(); };
  boss_phase_fx = [this](const FxEvent& e) { return _boss_phase_fx(e); };
  refresh_stats = [this] { _refresh_stat_texts(); };
  show_preview = [this](CardRef c) { _show_preview(c); };
  end_turn_pressed = [this] { end_turn_event.fire(); };
  emotes_event = [this](const FxEvent& e) {
    if (emotes) emotes->on_event(e);
  };
  pile_pos = [](int side, const std::string& kind) { return DuelLayout::pile_pos(side, kind); };
  // The screen owns the whole duel through this task; resetting it in the destructor ends
  // everything awaited below it.
  _main = std::make_unique<Task<void>>(_start_main());
}

// Clears the observer's index as well as the stage, so a second call cannot remove an observer
// twice.
void DuelScreen::exiting() {
  if (_rc_stage && _rc_observer >= 0) _rc_stage->remove_observer(_rc_observer);
  _rc_observer = -1;
  _rc_stage = nullptr;
}

Task<void> DuelScreen::_start_main() {
  co_await Await::end_of_frame();
  co_await start_duel();
}

// Seats the human on side 0 first and lets `seat_hook` run last, so the hook can replace any
// controller set before it. Needs `state` to be set up already.
void DuelScreen::_install_controllers() {
  DuelState& d = *state;
  d.chooser[0] = [this](DuelState& s, ChooserRequest r) {
    return DuelInput::human_choose(*this, s, std::move(r));
  };
  d.turn_ctrl[0] = [this](DuelState& s) { return _human_turn(s); };
  if (extension) {
    // The extension plays side 1 (online: the link, from the peer's messages); a test may
    // seat side 0.
    if (seat_hook) {
      seat_hook(*this, d);
      seated_computer = true;
    }
    return;
  }
  // A tutorial plays at level 1 whatever AI_LEVEL says; the record's "search" asks for the
  // searching player explicitly.
  const bool search_forced = opp.ai == "search";
  std::unique_ptr<DuelAI> ai = DuelAISearch::make_for_level(
      1, opp.skill, opp.tutorial ? 1 : AI_LEVEL, opp.style, !opp.tutorial, search_forced);
  // The searching player is given a way to await the next frame, so that long thinking need not
  // hold up drawing.
  if (auto* s = dynamic_cast<DuelAISearch*>(ai.get())) {
    s->yield_frames = true;
    s->next_frame = [] { return Await::next_frame(); };
  }
  ai->install(d);
  // Ownership moves to the screen, since the player would otherwise be destroyed at the end of
  // this function while the duel still calls it.
  ai_keep.push_back(std::move(ai));
  if (seat_hook) {
    seat_hook(*this, d);
    seated_computer = true;
  }
}

// Must run after the setup, whose LP it overwrites, and before `lp_start` is taken from the
// result.
void DuelScreen::_apply_lp_and_bonuses() {
  DuelState& d = *state;
  const int rival_lp = opp.lp, human_lp = opp.lp_player;
  if (!opp.boss_phases.empty()) {
    d.boss.set = true;
    d.boss.lp = rival_lp;
    d.boss.phases = opp.boss_phases;
  }
  if (rival_lp != START_LP) {
    d.sides[1].lp = rival_lp;
    // The maximum never falls below START_LP: a rival starting with half of it keeps START_LP as
    // maximum, while one starting with double gets the double.
    lp_max[1] = std::max(rival_lp, START_LP);
  }
  if (human_lp != START_LP) {
    d.sides[0].lp = human_lp;
    lp_max[0] = std::max(human_lp, START_LP);
  }
  // Modifiers take the place of phases: the boss stays set, but any phases copied above are
  // dropped, so `_music_level` skips its phase steps.
  if (!opp.mods.empty()) {
    d.boss.set = true;
    d.boss.lp = rival_lp;
    d.boss.phases.clear();
    d._boss_atk = static_cast<int>(get_int(opp.mods, "atk", 0, -100000, 100000));
    d._boss_draw = static_cast<int>(get_int(opp.mods, "draw", 0, 0, 10));
    d._boss_regen = static_cast<int>(get_int(opp.mods, "regen", 0, -100000, 100000));
    d._boss_burn = static_cast<int>(get_int(opp.mods, "burn", 0, -100000, 100000));
  }
  if (!opp.pmods.empty()) {
    d._ply_atk = static_cast<int>(get_int(opp.pmods, "atk", 0, -100000, 100000));
    d._ply_draw = static_cast<int>(get_int(opp.pmods, "draw", 0, 0, 10));
    d._ply_regen = static_cast<int>(get_int(opp.pmods, "regen", 0, -100000, 100000));
    // The cap is the human's own starting LP from the record, not the larger `lp_max`.
    d._ply_cap = human_lp;
  }
}

Task<void> DuelScreen::start_duel() {
  Game* g = Game::get();
  if (!g) co_return;
  const CardDB& db = g->db();
  DeckData human = DuelDeckChoice::human(opp, g->active_deck(), g->owned_cards(), db);
  // The tutorial plays the starter deck and the human begins.
  if (opp.tutorial) human = TutorialCoach::deck(db, human);
  used_deck_name = human.deck_name;
  // Chosen after the human's deck is final, because the rival's choice takes that deck as input.
  const DeckData rival = DuelDeckChoice::rival(opp, human);
  state = std::make_unique<DuelState>();
  if (extension) {
    // The extension decides both decks, the seed and who begins (online: the match).
    setup_error = extension->set_up(*this);
  } else {
    // 0 makes the human begin in the tutorial; in other duels -1 names no first player.
    setup_error = state->setup(human, rival, seed, opp.tutorial ? 0 : -1);
  }
  if (!setup_error.empty()) {
    // A deck the engine refuses leaves no board to play on: back to the title.
    Log::warn("Game: ", "el duelo no pudo empezar: " + setup_error);
    // Dropping the state keeps later input out, since `may_act` and the pause menu both test it.
    state.reset();
    stage_reached = "refused";
    g->request_scene(Game::TITLE, Game::SceneAsk::GAME);
    co_return;
  }
  stage_reached = "setup";
  if (opp.tutorial) TutorialCoach::stack_hand(*state);
  st = state.get();
  state->fx = [this](const DuelState& d, FxEvent e) {
    // The turn is noted before the effect is handed on, so it is already current when the visuals
    // run.
    if (e.kind == "phase") _phase_turn = d.turn;
    return DuelVisuals::fx(*this, d, std::move(e));
  };
  _install_controllers();
  state->player_names[0] = g->display_name();
  state->player_names[1] = ::tr(opp.short_name);
  if (extension) extension->started(*this);
  for (int p = 0; p < 2; ++p) {
    if (name_labels[static_cast<size_t>(p)])
      name_labels[static_cast<size_t>(p)]->set_text(
          upper(state->player_names[static_cast<size_t>(p)]));
  }
  _place_names();
  _apply_lp_and_bonuses();
  // Taken after the bonuses, so `_music_level` measures losses against the LP each side really
  // began with.
  lp_start = {state->sides[0].lp, state->sides[1].lp};
  for (int p = 0; p < 2; ++p)
    DuelVisuals::update_lp_display(*this, state->sides[static_cast<size_t>(p)].lp, p);
  co_await _play_intro();
  co_await _deal_and_run();
}

Task<void> DuelScreen::_deal_and_run() {
  co_await _sync_board();
  stage_reached = "dealt";
  if (opp.tutorial) TutorialCoach::attach(*this);
  _update_status();
  if (emotes) emotes->greet();
  const std::string text = first_banner();
  co_await DuelVisuals::banner_text(*this, text, BANNER_FIRST);
  stage_reached = "running";
  // Suspends here for the whole duel. A negative result means that no winner was decided within
  // `turn_limit`.
  const int w = co_await state->run(turn_limit);
  if (extension) extension->run_over(*this);
  co_await _on_duel_over(w);
}

Task<void> DuelScreen::_play_intro() {
  // No intro for computer-seated duels: nobody watches them.
  if (!seated_computer) co_await DuelVS::play(*this);
}

std::string DuelScreen::first_banner() const {
  if (!state) return "";
  if (state->first_player == 0) return ::tr("Empiezas tú");
  return trf("%s empieza", state->name_of(1));
}

Task<void> DuelScreen::_on_duel_over(int winner) {
  // The first ending counts; a later call returns without settling or showing anything again.
  if (winner_shown) co_return;
  if (winner < 0 && state) {
    // The turn limit ended the duel undecided: it is a draw, and the state says so.
    winner = 2;
    state->winner = 2;
    // A reason already given by the engine is kept.
    if (state->win_reason.empty()) state->win_reason = "Límite de turnos";
  }
  winner_shown = true;
  final_winner = winner;
  stage_reached = "over";
  _update_status();
  // Settling and the result panel (a computer-seated duel counts, pays and saves nothing).
  co_await DuelEnd::on_duel_over(*this, winner);
}

// The engine awaits this for the whole of the human's turn. `my_turn` is true just until
// `end_turn_event` fires, and a menu left open is closed so that none of its actions outlives the
// turn.
Task<void> DuelScreen::_human_turn(DuelState& d) {
  (void)d;
  my_turn = true;
  _update_status();
  DuelInput::focus_default(*this);
  co_await end_turn_event;
  my_turn = false;
  DuelInput::close_menu(*this);
  _update_status();
}

// Runs one menu action at a time, with `busy` shutting out others. The action is taken by value,
// so it survives the closing of the menu that held it. An empty result means success and
// "Cancelado" a choice of the player, so neither makes a sound or a toast.
Task<void> DuelScreen::_run(std::function<Task<std::string>()> action) {
  if (busy) co_return;
  busy = true;
  DuelInput::close_menu(*this);
  _update_status();
  QPointer<DuelScreen> self(this);
  Task<std::string> t = action();
  const std::string result = co_await std::move(t);
  // The screen may have gone while the action was waiting; no member may be touched before this
  // test.
  if (!self) co_return;
  if (!result.empty() && result != "Cancelado") {
    if (Game* g = Game::get()) g->play_sfx("deny");
    DuelVisuals::toast_msg(*this, ::tr(result), TOAST_DEFAULT);
  }
  busy = false;
  _update_status();
  DuelInput::focus_default(*this);
}

// An action needs all of these at once: the human's turn, no action running, an undecided duel, no
// special mode such as a pick, and no open modal.
bool DuelScreen::may_act() const {
  return my_turn && !busy && state && state->winner < 0 && mode.empty() && !_modal;
}

// Finished jobs are swept out at each call, so the list does not grow over a long duel. A task
// that is already done is not stored; the others live until a later sweep or the destructor.
void DuelScreen::spawn(Task<void> t) {
  _jobs.erase(std::remove_if(_jobs.begin(), _jobs.end(), [](const auto& j) { return j->done(); }),
              _jobs.end());
  if (!t.done()) _jobs.push_back(std::make_unique<Task<void>>(std::move(t)));
}

bool DuelScreen::unhandled_input(const InputEvent& ev) {
  return DuelTurnControls::unhandled_input(*this, ev);
}

Task<void> DuelScreen::_boss_phase_fx(const FxEvent& e) {
  const std::string name = ::tr(e.name);
  const std::string text = ::tr(e.text);
  // The numbers shown count the opening phase too: phase 1 of a total of 2 reads "FASE 2/3".
  const std::string head = trf("FASE %d/%d", e.phase + 1, e.total + 1);
  DuelVisuals::log_add(*this, "── " + head + ": " + name + " ──");
  DuelVisuals::log_add(*this, text);
  if (Game* g = Game::get()) g->play_sfx("destroy");
  DuelVisuals::shake(*this, 10, 0.4);
  if (fxl) fxl->ring(DuelVisuals::lp_center(*this, 1), Color::hex(0xff5a3a), 20, 160, 0.6, 5);
  if (name_labels[1] && state) {
    name_labels[1]->set_text(upper(state->name_of(1)) + "  ·  " + trf("FASE %d", e.phase + 1));
    // The longer label changes the layout of the names, so they are placed again.
    _place_names();
  }
  const std::string banner = trf("¡FASE %d!  %s", e.phase + 1, upper(name));
  // From here on the code uses its own copies of the texts, as `e` is a reference that may not
  // outlast the wait.
  co_await DuelVisuals::banner_text(*this, banner, BANNER_PHASE);
  DuelVisuals::toast_msg(*this, text, TOAST_DEFAULT);
}

// Takes the highest level that applies. From turn 2 it is at least 1; then the side with the
// smaller share of its starting LP counts. A side that began with 8000 gives at least 2 at 4000 or
// less and 3 at 2000 or less.
int DuelScreen::_music_level() const {
  if (!state) return 0;
  int level = state->turn >= 2 ? 1 : 0;
  double low = 1.0;
  for (int p = 0; p < 2; ++p) {
    // At least 1, so a side that started with no LP cannot cause a division by zero.
    const double start = std::max(1, lp_start[static_cast<size_t>(p)]);
    low = std::min(low, state->sides[static_cast<size_t>(p)].lp / start);
  }
  if (low <= 0.25) {
    level = 3;
  } else if (low <= 0.5) {
    level = std::max(level, 2);
  }
  if (state->boss.set && !state->boss.phases.empty()) {
    // With two phases listed, `boss_phase` 1 gives at least level 2 and `boss_phase` 2, the last
    // one, gives 3. A level already reached through low LP is never lowered.
    if (state->boss_phase >= static_cast<int>(state->boss.phases.size())) {
      level = 3;
    } else if (state->boss_phase >= 1) {
      level = std::max(level, 2);
    }
  }
  return level;
}

void DuelScreen::_update_music() {
  if (Game* g = Game::get()) g->set_music_intensity(_music_level());
}
