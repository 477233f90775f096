/*
 * Runs the close of an online duel as a coroutine: it reports the winner, polls the connection
 * frame by frame for the verdict, copies the figures into the screen's DuelOnline, updates the
 * local profile and builds the result panel. The state is kept in DuelOnline, so over has to fill
 * it before show_result reads it. After that the panel's buttons and the connection's signals take
 * over, and a rematch hands the same connection to the next duel.
 */
#include "online/duel/online_end.h"

#include <QPointer>

#include "core/account_link.h"
#include "core/game.h"
#include "core/online_standing.h"
#include "duel/presentation/duel_visuals.h"
#include "duel/screen/duel_end.h"
#include "duel/screen/duel_input.h"
#include "duel/screen/duel_modal.h"
#include "duel/screen/duel_screen.h"
#include "engine/base/translation.h"
#include "engine/ui/await.h"
#include "engine/ui/button.h"
#include "engine/ui/frame_loop.h"
#include "engine/ui/popup_menu.h"
#include "engine/ui/stage.h"
#include "online/duel/duel_online.h"
#include "online/duel/online_result_panel.h"
#include "online/duel/online_session.h"
#include "online/net_client.h"
#include "catalog/name_tag.h"

const std::vector<std::string>& OnlineEnd::REPORT_REASONS() {
  static const std::vector<std::string> r = {"Trampas o jugadas imposibles",
                                             "Ofensas o mal comportamiento",
                                             "Se desconecta para no perder", "Otro motivo"};
  return r;
}

OnlineEnd::Verdict OnlineEnd::verdict(DuelScreen& s) {
  const DuelOnline* o = DuelOnline::of(s);
  if (!o) return {};
  return {o->verdict, o->online_rating, o->online_delta, o->online_friendly};
}

OnlineResultPanel* OnlineEnd::panel(DuelScreen& s) {
  DuelOnline* o = DuelOnline::of(s);
  return o ? qobject_cast<OnlineResultPanel*>(o->panel.data()) : nullptr;
}

Task<void> OnlineEnd::over(DuelScreen& s, int winner) {
  Game* g = Game::get();
  DuelOnline* o = DuelOnline::of(s);
  if (!g || !o) co_return;
  QPointer<DuelScreen> sp(&s);
  QPointer<DuelOnline> op(o);
  NetClient* c = o->keep_client();
  QPointer<NetClient> cp(c);
  if (c && c->is_open) {
    // The winner index is turned into a result seen from this side: 0 (this player) sends 1, 1
    // (the rival) sends 0, and a draw's 2 sends -1.
    c->end_duel(winner == 0 ? 1 : winner == 1 ? 0 : -1);
    double waited = 0;
    // Stops early when the verdict arrives or the connection object is destroyed. Without a stage
    // each frame counts as 1/60 s, so the limit still runs out, after about 180 frames.
    while (cp && !cp->result_ready && waited < VERDICT_WAIT) {
      co_await Await::next_frame();
      // The screen or its DuelOnline may be destroyed while the coroutine is suspended. Both s and
      // o are used again below, so they are checked after each resume.
      if (!sp || !op) co_return;
      Stage* st = sp->stage();
      waited += st ? st->loop().delta() : 1.0 / 60;
    }
  }
  if (cp) {
    // A verdict of this match only: without one the connection may still hold the last one.
    o->verdict = cp->result_ready;
    o->online_friendly = cp->friendly;
    // Without a verdict both figures become 0, and a rating of 0 makes the panel leave out its
    // rating row.
    o->online_rating = o->verdict ? cp->last_rating : 0;
    o->online_delta = o->verdict ? cp->last_delta : 0;
  }
  if (cp) o->server_url = cp->url;
  if (!o->online_friendly) {
    // Counted for the server of this duel; its own figures replace these when it sends them.
    if (winner == 0 || winner == 1) OnlineStanding::count(*g, o->server_url, winner == 0);
    if (winner == 0) g->stat_add("online_won");
    if (winner == 1) g->stat_add("online_lost");
    OnlineStanding::set_rating(*g, o->server_url, o->online_rating);
    // Zero stands for no verdict, so the stat keeps the last known rating instead of being
    // overwritten.
    if (o->online_rating > 0) g->stats["online_rating"] = o->online_rating;
  }
  g->save_profile();
  g->play_sfx(winner == 0 ? "win" : "lose");
  show_result(s, winner);
}

void OnlineEnd::show_result(DuelScreen& s, int winner) {
  Game* g = Game::get();
  DuelOnline* o = DuelOnline::of(s);
  if (!g || !o) return;
  DuelModal::close_modal(s);
  DuelInput::close_menu(s);
  s._close_zoom();
  OnlineResultPanel::Content c;
  c.winner = winner;
  c.reason = s.state ? ::tr(s.state->win_reason) : "";
  c.me = {g->display_name(), g->player_slot(), ::tr("TÚ"), g->my_badge()};
  std::string slot = o->rival_slot();
  // An opponent with the id "x" falls back to the slot "portrait_x".
  if (slot.empty()) slot = "portrait_" + s.opp.id;
  c.rival = {s.opp.name.empty() ? "?" : s.opp.name, slot, ::tr("RIVAL"),
             NameTag::clean(s.opp.badge)};
  c.friendly = o->online_friendly;
  c.no_result = o->connection_lost;
  c.rating = o->online_rating;
  c.delta = o->online_delta;
  // Read after over has counted the duel, so the record on the panel can already include it.
  const OnlineStanding::Figures mine = OnlineStanding::of(*g, o->server_url);
  c.won = mine.won;
  c.lost = mine.lost;
  NetClient* k = o->kept();
  c.connected = k && k->is_open;
  c.report = c.connected && AccountLink::get()->logged_in();
  if (o->panel) o->panel->deleteLater();
  auto* p = new OnlineResultPanel(c, &s);
  p->on_button = [&s](int code) { on_button(s, code); };
  o->panel = p;
  if (k) {
    _wire_rematch(s, p, k);
    QPointer<DuelScreen> sp(&s);
    // The panel is the context object of this connection: Qt drops the handler when the panel is
    // destroyed, although the network client may live on into a rematch.
    QObject::connect(k, &NetClient::notice, p, [sp](const QString& text) {
      if (sp) DuelVisuals::toast_msg(*sp, text.toStdString(), DuelOnline::NOTICE_SECS);
    });
  }
  p->focus_first();
}

// Ties the connection's rematch signals to one button. An offer changes only the text and leaves
// the button usable; waiting, gone and disconnected go through settle, which disables it. The
// offer handler ignores a disabled button, so a late offer cannot overwrite a settled text.
void OnlineEnd::_wire_rematch(DuelScreen& s, OnlineResultPanel* p, NetClient* c) {
  QPointer<Button> b = p->rematch;
  if (!b) return;
  QPointer<DuelScreen> sp(&s);
  QPointer<OnlineResultPanel> pp(p);
  auto settle = [b, pp](const char* text) {
    if (!b) return;
    b->set_text(::tr(text));
    // The focus is read before disabling and moved after it. focus_first takes the first enabled
    // button, so calling it any earlier would choose this one again.
    const bool focused = b->has_focus();
    b->set_disabled(true);
    if (focused && pp) pp->focus_first();
  };
  QObject::connect(c, &NetClient::rematch_offered, p, [b, sp] {
    if (!b || b->is_disabled()) return;
    b->set_text(::tr("ACEPTAR REVANCHA"));
    if (sp)
      DuelVisuals::toast_msg(*sp, ::tr("El rival quiere la revancha."), DuelScreen::TOAST_DEFAULT);
  });
  QObject::connect(c, &NetClient::rematch_waiting, p, [settle] { settle("ESPERANDO AL RIVAL…"); });
  QObject::connect(c, &NetClient::rematch_gone, p, [settle] { settle("EL RIVAL SE FUE"); });
  QObject::connect(c, &NetClient::disconnected, p, [settle] { settle("SIN CONEXIÓN"); });
  QObject::connect(c, &NetClient::matched, p, [sp](const Record& info) {
    Game* g = Game::get();
    if (!sp || !g) return;
    DuelOnline* o = DuelOnline::of(*sp);
    NetClient* k = o ? o->kept() : nullptr;
    if (!k) return;
    o->release_kept();  // handed back: leaving this screen must not close it
    const Record rival = sp->opponent;
    // begin stores the new match as the session and starts buffering the rival's moves, so it has
    // to run before the scene is requested.
    SceneRequest next = OnlineSession::begin(*g, k, info);
    next.opponent = rival;  // the same rival record as this duel
    g->request_scene(next, Game::SceneAsk::GAME);
  });
}

void OnlineEnd::on_button(DuelScreen& s, int code) {
  Game* g = Game::get();
  DuelOnline* o = DuelOnline::of(s);
  if (!g) return;
  g->play_sfx("accept");
  if (code == OnlineResultPanel::REMATCH) {
    // This only sends the request. The button changes when the connection answers with one of the
    // signals handled in _wire_rematch.
    if (o && o->kept()) o->kept()->request_rematch();
    return;
  }
  if (code == OnlineResultPanel::REPORT) return report_menu(s);
  // Reached only by the codes that leave the screen; a code other than ANOTHER leads to the menu.
  if (o) o->close_kept();
  g->start(g->goto_scene(
      DuelEnd::scene_of(code == OnlineResultPanel::ANOTHER ? DuelEnd::ONLINE_LOBBY : DuelEnd::MENU)));
}

void OnlineEnd::report_menu(DuelScreen& s) {
  DuelOnline* o = DuelOnline::of(s);
  if (!o || !o->kept()) return;
  if (o->report_popup) o->report_popup->queue_free();
  auto* menu = new PopupMenu(&s);
  menu->set_name("ReportMenu");
  o->report_popup = menu;
  const auto& reasons = REPORT_REASONS();
  // The item id is the index into REPORT_REASONS. The label is translated, but the handler sends
  // the untranslated entry, so the report does not depend on the player's language.
  for (size_t i = 0; i < reasons.size(); ++i) menu->add_item(::tr(reasons[i]), static_cast<int>(i));
  QPointer<DuelScreen> sp(&s);
  QPointer<PopupMenu> mp(menu);
  QObject::connect(menu, &PopupMenu::id_pressed, menu, [sp, mp](int id) {
    if (!sp) return;
    DuelOnline* on = DuelOnline::of(*sp);
    const auto& r = REPORT_REASONS();
    // The kept connection is looked up again, since it may have gone while the menu was open; in
    // that case nothing is sent and no thanks are shown.
    if (on && on->kept() && id >= 0 && id < static_cast<int>(r.size())) {
      on->kept()->send_report(r[static_cast<size_t>(id)]);
      DuelVisuals::toast_msg(*sp, ::tr("Reporte enviado. Gracias."), REPORT_TOAST);
    }
    if (mp) mp->queue_free();
  });
  QObject::connect(menu, &PopupMenu::closed, menu, [mp] {
    if (mp) mp->queue_free();
  });
  const double w = 360, h = menu->row_height() * static_cast<double>(reasons.size());
  // Centred on the point (640, 360): the width of 360 puts the left edge at 460.
  menu->popup(QPointF(640 - w / 2, 360 - h / 2), w);
  menu->set_highlighted(0);
}
