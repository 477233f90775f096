/*
 * Takes one rules event at a time and plays it to its end. fx is the entry: it stores the state in
 * the context, calls the hooks that are set, counts statistics and sets the effect layer's actor,
 * then awaits _render, which picks a branch by the event's kind string; a kind without a branch
 * shows nothing. The helpers read the state through ds.st, so fx must set it first. The effect
 * layer may be absent, so it is tested before use.
 */
#include "duel/presentation/duel_visuals.h"

#include <QString>
#include <algorithm>

#include "cards/card_data.h"
#include "kit/access.h"
#include "core/game.h"
#include "kit/gfx.h"
#include "duel/presentation/duel_card_node.h"
#include "duel/presentation/duel_look.h"
#include "duel/rules/duel_state.h"
#include "engine/base/translation.h"
#include "engine/ui/await.h"
#include "engine/ui/control.h"
#include "fx/duel_fx.h"

namespace {

void play(const char* key, double pitch = 1.0) {
  if (Game* g = Game::get()) g->play_sfx(key, pitch);
}

}  // namespace

// ---- pacing ----

double DuelVisuals::scaled(const DuelContext& ds, double seconds) {
  return ds.speed > 0 ? seconds / ds.speed : 0.0;
}

Task<void> DuelVisuals::wait(DuelContext& ds, double seconds) {
  if (!ds.in_tree()) co_return;
  const double s = scaled(ds, seconds);
  // At speed 0 the wait ends here without starting a timer, so the event runs straight on.
  if (s <= 0) co_return;
  co_await Await::seconds(s);
}

bool DuelVisuals::anim_on() {
  return !Access::reduce_motion() && Gfx::duel_anim_ok();
}

std::string DuelVisuals::upper(const std::string& text) {
  // Converts through QString because the text is UTF-8: a bytewise upper-casing would miss
  // accented letters.
  return QString::fromStdString(text).toUpper().toStdString();
}

double DuelVisuals::draw_pitch(int n) {
  // The pitch cycles through five steps: draws 1 to 4 give 0.97 to 1.12, draw 5 drops to 0.92 and
  // draw 6 starts again at 0.97.
  return 0.92 + 0.05 * (n % 5);
}

double DuelVisuals::chain_pitch(int n) {
  // Link 3 gives 0.9 + 0.06 * 2 = 1.02; from link 6 on the clamp holds it at 1.2, and an index
  // below 1 counts as the first.
  return 0.9 + 0.06 * std::clamp(n - 1, 0, 5);
}

std::string DuelVisuals::phase_title(int phase, int turn_player) {
  // Tested before the turn player, so the battle phase is announced on both sides' turns, the
  // other titles only on player 0's.
  if (phase == Phase::BATTLE) return ::tr(DuelLook::BATTLE_PHASE);
  if (turn_player != 0) return "";
  if (phase == Phase::MAIN2) return ::tr(DuelLook::MAIN2_PHASE);
  if (phase == Phase::END) return ::tr(DuelLook::END_PHASE);
  return "";
}

const DuelCard* DuelVisuals::_card(const DuelContext& ds, CardRef c) {
  if (!ds.st || !ds.st->valid_card(c)) return nullptr;
  return &ds.st->card(c);
}

Task<void> DuelVisuals::_sync(DuelContext& ds) {
  if (ds.sync) co_await ds.sync();
}

// ---- statistics ----

std::vector<std::pair<std::string, int>> DuelVisuals::stats_of(const DuelState& d,
                                                               const FxEvent& e) {
  std::vector<std::pair<std::string, int>> out;
  // The counters are seen from player 0's side. An invalid card leaves the owner at -1, which
  // matches neither side, so nothing that depends on the owner is counted.
  const int owner = d.valid_card(e.card) ? d.card(e.card).owner : -1;
  if (e.kind == "destroy" && owner == 1) out.push_back({"cards_destroyed", 1});
  if (e.kind == "activate" && owner == 0) out.push_back({"activations", 1});
  if (e.kind == "trap" && owner == 0) {
    out.push_back({"activations", 1});
    out.push_back({"traps", 1});
  }
  if (e.kind == "summon" && owner == 0) {
    out.push_back({"summons", 1});
    if (e.how == "fusion") out.push_back({"fusions", 1});
    if (e.how == "ritual") out.push_back({"rituals", 1});
  }
  if (e.kind == "chain_add" && e.link.player == 0) out.push_back({"chains", 1});
  if (e.kind == "negate" && owner == 1) out.push_back({"negates", 1});
  if (e.kind == "lp" && e.delta > 0 && e.player == 0) out.push_back({"healed", e.delta});
  // Only losses of player 1 count here, turned positive: a delta of -800 adds 800 to damage_dealt.
  if (e.kind == "lp" && e.delta < 0 && e.player == 1) out.push_back({"damage_dealt", -e.delta});
  return out;
}

void DuelVisuals::count_stats(const DuelContext& ds, const FxEvent& e) {
  Game* g = Game::get();
  if (!g || !ds.st) return;
  for (const auto& [name, amount] : stats_of(*ds.st, e)) g->stat_add(name, amount);
}

// ---- dispatch ----

Task<void> DuelVisuals::fx(DuelContext& ds, const DuelState& d, FxEvent e) {
  // The event is taken by value, so it lives in this coroutine's frame while _render, which holds
  // only a reference, is suspended. The context and the state are references and must outlive the
  // whole call.
  ds.st = &d;
  if (ds.coach_event) ds.coach_event(e);
  if ((e.kind == "lp" || e.kind == "turn" || e.kind == "boss_phase") && ds.update_music)
    ds.update_music();
  count_stats(ds, e);
  if (ds.fxl) {
    // The first match wins: the link's player for chain events, then the card's owner, then the
    // event's player. Without a match the actor set earlier stays.
    if (e.link.valid() && (e.kind == "chain_add" || e.kind == "chain_resolve"))
      ds.fxl->actor = e.link.player;
    else if (d.valid_card(e.card))
      ds.fxl->actor = d.card(e.card).owner;
    else if (e.player >= 0)
      ds.fxl->actor = e.player;
  }
  if (ds.emotes_event) ds.emotes_event(e);
  co_await _render(ds, e);
}

Task<void> DuelVisuals::_render(DuelContext& ds, const FxEvent& e) {
  const std::string& k = e.kind;
  // Read before any _sync. Branches that draw after syncing ask center_of again, because the card
  // may have moved by then.
  const QPointF at = center_of(ds, e.card);
  if (k == "log") {
    log_add(ds, e.text);
  } else if (k == "turn") {
    const std::string name = e.player == 1 ? upper(ds.st->name_of(1)) : std::string();
    const std::string who = e.player == 1 ? name : std::string(::tr(DuelLook::YOUR_TURN));
    log_add(ds, trf(DuelLook::TURN_LINE, trf(DuelLook::TURN_TEXT, e.turn, who)));
    if (ds.refresh_status) ds.refresh_status();
    play("turn");
    const std::string banner = e.player == 1 ? trf(DuelLook::TURN_OF, name) : who;
    co_await banner_text(ds, trf(DuelLook::TURN_TEXT, e.turn, banner), DuelLook::HOLD_TURN);
  } else if (k == "boss_phase") {
    if (ds.boss_phase_fx) co_await ds.boss_phase_fx(e);
  } else if (k == "phase") {
    if (ds.refresh_status) ds.refresh_status();
    // An event without a player falls back to the state's turn player.
    const int tp = e.player >= 0 ? e.player : ds.st->turn_player;
    const std::string title = phase_title(e.phase, tp);
    if (!title.empty()) {
      play("move");
      co_await banner_text(ds, title, DuelLook::HOLD_PHASE);
    }
  } else if (k == "draw") {
    ++ds.draw_count;
    play("flip", draw_pitch(ds.draw_count));
    co_await _sync(ds);
  } else if (k == "summon") {
    co_await fx_summon(ds, e);
  } else if (k == "set") {
    play("set");
    co_await _sync(ds);
    const DuelCard* c = _card(ds, e.card);
    if (c && c->owner == 0 && ds.fxl)
      ds.fxl->ring(center_of(ds, e.card), Color(0.8f, 0.8f, 1.0f), 10, 50, 0.3, 3);
    co_await wait(ds, DuelLook::WAIT_SET);
  } else if (k == "flip") {
    play("flip");
    co_await _sync(ds);
    const QPointF p = center_of(ds, e.card);
    if (ds.fxl) {
      ds.fxl->burst(p, Color(1.0f, 0.95f, 0.7f), 14, 240);
      ds.fxl->ring(p, Color(1.0f, 0.95f, 0.7f), 8, 70, 0.4);
    }
    flash(ds, e.card, Color(1.5f, 1.5f, 1.5f));
    flip_turn(ds, e.card);
    co_await wait(ds, DuelLook::WAIT_FLIP);
  } else if (k == "stats") {
    if (ds.refresh_stats) ds.refresh_stats();
    // Shows the previewed card again, whichever card the event names.
    if (ds.preview_c != NO_CARD && ds.show_preview) ds.show_preview(ds.preview_c);
    if (ds.node_of(e.card) && ds.speed > 0 && ds.fxl)
      ds.fxl->ring(at, Color(0.7f, 0.85f, 1.0f), 8, 56, 0.35, 3);
  } else if (k == "position" || k == "to_grave") {
    co_await _sync(ds);
  } else if (k == "equip") {
    if (ds.fxl) {
      ds.fxl->burst(at, Color(0.9f, 0.9f, 1.0f), 12, 220);
      if (ds.st->valid_card(e.target))
        ds.fxl->ring(center_of(ds, e.target), Color::hex(0x6fd6c0), 8, 64, 0.45);
    }
    co_await _sync(ds);
  } else if (k == "activate" || k == "trap") {
    co_await _activate(ds, e);
  } else if (k == "ignite") {
    play("activate");
    if (ds.fxl) ds.fxl->ring(at, Color(1.0f, 0.9f, 0.5f), 10, 80, 0.45);
    flash(ds, e.card, Color(1.5f, 1.4f, 0.8f));
    co_await wait(ds, DuelLook::WAIT_IGNITE);
  } else if (k == "chain_add") {
    play("chain", chain_pitch(e.index));
    chain_add(ds, e.link, e.index);
    co_await wait(ds, DuelLook::WAIT_CHAIN_ADD);
  } else if (k == "chain_resolve") {
    co_await chain_resolve(ds, e.index);
  } else if (k == "chain_end") {
    chain_clear(ds);
  } else if (k == "coin") {
    co_await coin_toss(ds, e);
  } else if (k == "negate") {
    play("negate");
    // Without a valid card the cross goes to the middle of the 1280 by 720 screen.
    const QPointF p = ds.st->valid_card(e.card) ? at : QPointF(640, 360);
    if (ds.fxl) {
      ds.fxl->cross(p);
      ds.fxl->ring(p, Color::hex(0xff5a4a), 10, 110, 0.5, 6);
      ds.fxl->screen_flash(Color(1.0f, 0.2f, 0.15f, 0.25f), 0.35);
    }
    shake(ds, 5, 0.25);
    co_await banner_text(ds, ::tr(DuelLook::NEGATED), DuelLook::HOLD_NEGATE);
  } else if (k == "peek") {
    if (e.player == 0 && ds.st->valid_card(e.card))
      co_await banner_card(ds, e.card, ::tr(DuelLook::PEEK_TITLE), false);
  } else if (k == "attack") {
    co_await anim_attack(ds, e.card, e.target);
  } else if (k == "destroy") {
    co_await fx_destroy(ds, e.card);
  } else if (k == "damage") {
    // Both fields are set even when the player is neither 0 nor 1 and no number floats.
    ds.damage_floated = true;
    ds.last_damage = e.amount;
    if (e.player == 0 || e.player == 1)
      float_text(ds, e.player, "-" + std::to_string(e.amount), DuelLook::DAMAGE);
  } else if (k == "lp") {
    co_await fx_lp(ds, e);
  } else if (k == "end") {
    if (ds.end_turn_pressed) ds.end_turn_pressed();
    if (ds.mode == "pick" && ds.cancel_pick) ds.cancel_pick();
  }
}

Task<void> DuelVisuals::_activate(DuelContext& ds, const FxEvent& e) {
  play("activate");
  // Syncs before reading the centre, so the rings and the spell effect start from the card's place
  // after the update. They run alongside the banner, which is awaited last.
  co_await _sync(ds);
  const QPointF p = center_of(ds, e.card);
  const Color c = card_color(ds, e.card);
  flip_turn(ds, e.card);
  if (ds.fxl) {
    ds.fxl->ring(p, c, 12, 100, 0.5, 5);
    ds.fxl->ring(p, Color::white(), 6, 60, 0.35, 3);
    ds.fxl->burst(p, c.lightened(0.3f), 16, 280);
  }
  spell_fx(ds, e.card, p);
  if (e.kind == "trap" && ds.fxl) ds.fxl->screen_flash(c.with_alpha(0.22f), 0.3);
  co_await banner_card(ds, e.card, "", true);
}
