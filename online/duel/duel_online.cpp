// The online duel on the duel screen: set-up, the rival's look, the link's and the
// connection's signals, the heads-up line with the turn clocks and the guarded ends.
#include "online/duel/duel_online.h"

#include <QString>
#include <cmath>

#include "cards/card_data.h"
#include "cards/media/custom_img.h"
#include "core/game.h"
#include "kit/ui_style.h"
#include "duel/presentation/duel_depth.h"
#include "duel/presentation/duel_visuals.h"
#include "duel/screen/duel_emotes.h"
#include "duel/screen/duel_input.h"
#include "duel/screen/duel_modal.h"
#include "duel/screen/duel_screen.h"
#include "engine/base/log.h"
#include "engine/base/translation.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "online/duel/online_act_buffer.h"
#include "online/duel/online_end.h"
#include "online/duel/online_session.h"
#include "online/net_client.h"
#include "catalog/cosmetics.h"
#include "protocol/online_rank.h"

namespace {

constexpr size_t LOOK_ID_MAX = 64;

// The cosmetic kind each look key is checked against.
constexpr std::pair<const char*, const char*> LOOK_KINDS[] = {
    {"mat", "mat"}, {"sleeve", "sleeve"}, {"frame", "frame"}, {"aura", "aura"}, {"fx", "fx"}};

// The server's reasons for ending one side's duel, and how the result names each.
constexpr std::pair<const char*, const char*> LEAVE_REASONS[] = {
    {"se desconectó", "%s se desconectó"},
    {"abandonó el duelo", "%s abandonó el duelo"},
    {"se acabó el tiempo", "A %s se le acabó el tiempo"}};

}  // namespace

DuelOnline::DuelOnline(Node* parent) : DuelExtension(parent) {
  set_name("DuelOnline");
  set_process(true);
}

DuelOnline::~DuelOnline() {
  link.detach();
  // A screen that goes without handing the connection back ends it.
  close_kept();
}

DuelOnline* DuelOnline::of(const DuelScreen& s) {
  return dynamic_cast<DuelOnline*>(s.extension);
}

void DuelOnline::install(DuelScreen& s) {
  s.extension_maker = [](DuelScreen& screen) -> DuelExtension* { return enter(screen); };
}

DuelOnline* DuelOnline::enter(DuelScreen& s) {
  Game* g = Game::get();
  if (!g || !s.opp.online || !OnlineSession::active(*g)) return nullptr;
  // The rival's card frames are looked up in the catalogue (the rules engine cannot see it).
  if (!DuelCard::frame_known)
    DuelCard::frame_known = [](const std::string& id) { return Cosmetics::exists("frame", id); };
  auto* o = new DuelOnline(&s);
  o->info = OnlineSession::info(*g);
  o->_client = OnlineSession::client(*g);
  const Record* look = find_key(o->info, "opp_look");
  if (look && look->is_object()) {
    // Only the known keys, as bounded plain texts: nothing the rival sent becomes a path.
    for (const char* key : {"mat", "sleeve", "frame", "aura", "avatar", "fx"})
      o->look[key] = get_str(*look, key, "", LOOK_ID_MAX);
    const std::string img = get_str(*look, "img", "", 40000);
    o->look["img"] = CustomImg::set_remote(img) ? "1" : "";
  } else {
    CustomImg::set_remote("");  // no picture of an earlier rival stays
  }
  return o;
}

std::string DuelOnline::look_of(const std::string& key, const std::string& kind) const {
  const std::string id = get_str(look, key, "", LOOK_ID_MAX);
  if (id.empty() || !Cosmetics::exists(kind, id)) return "classic";
  return id;
}

std::string DuelOnline::rival_look(const std::string& kind) const {
  return look_of(kind, kind);
}

std::string DuelOnline::rival_slot() const {
  if (!get_str(look, "img", "").empty()) return CustomImg::REMOTE_SLOT;
  const std::string avatar = get_str(look, "avatar", "", LOOK_ID_MAX);
  if (avatar.empty()) return "";
  const std::string slot = Game::avatar_slot(avatar);
  return CustomImg::texture(slot).isNull() ? "" : slot;
}

void DuelOnline::fill_intro(std::string& my_sub, std::string& rival_sub,
                            std::string& rival_portrait) const {
  if (const std::string slot = rival_slot(); !slot.empty()) rival_portrait = slot;
  const int mine = static_cast<int>(get_int(info, "rating", 0, 0, 100000));
  const int theirs = static_cast<int>(get_int(info, "opp_rating", 0, 0, 100000));
  if (theirs > 0) rival_sub = fmt("%s  ·  %d", ::tr(OnlineRank::tier_name(theirs)), theirs);
  if (mine > 0) my_sub = fmt("%s  ·  %d", ::tr(OnlineRank::tier_name(mine)), mine);
}

std::string DuelOnline::clock(double seconds) {
  const int s = std::max(0, static_cast<int>(std::ceil(seconds - 1e-9)));
  return fmt("%d:%02d", s / 60, s % 60);
}

DuelOnline::Hud DuelOnline::hud_for(double me_lost, double opp_lost, bool my_turn, double turn_left,
                                    double rival_left) {
  // Only the server decides: a game that cannot reach it may end without a verdict, so the
  // own reconnection shows its window's clock and promises no loss.
  if (me_lost >= 0) return {trf("Sin conexión · reconectando · %s", clock(me_lost)), 0xff6b5a};
  if (opp_lost >= 0)
    return {trf("El rival se desconectó · pierde en %s", clock(opp_lost)), 0xff9a5a};
  if (my_turn)
    return {trf("Tu turno · te quedan %s", clock(turn_left)),
            std::ceil(turn_left - 1e-9) <= LATE_SECS ? 0xff6b5aU : 0xffe08aU};
  return {trf("Turno del rival · %s", clock(rival_left)), 0xf0b0a6};
}

std::string DuelOnline::leave_reason(const std::string& name, const std::string& why) {
  const char* form = LEAVE_REASONS[0].second;
  for (const auto& [reason, text] : LEAVE_REASONS)
    if (why == reason) form = text;
  return trf(form, name);
}

LockstepRules::SetupArgs DuelOnline::prepare(DuelState& st) {
  link.prepare(st, info);
  return OnlineLink::setup_args(info);
}

std::string DuelOnline::set_up(DuelScreen& s) {
  if (!s.state) return "";
  const LockstepRules::SetupArgs a = prepare(*s.state);
  if (s.used_deck_name.empty()) s.used_deck_name = "Online";
  return s.state->setup(a.own, a.opp, a.seed, a.first);
}

void DuelOnline::started(DuelScreen& s) {
  after_setup(s);
  attach(s);
}

Task<void> DuelOnline::over(DuelScreen& s, int winner) {
  co_await OnlineEnd::over(s, winner);
}

void DuelOnline::after_setup(DuelScreen& s) {
  if (!s.state) return;
  const Record* cos = find_key(info, "opp_cos");
  const std::string frame = look_of("frame", "frame");
  for (DuelCard& c : s.state->cards) {
    if (c.owner != 1 || !c.data) continue;
    Record entry = Record::object();
    if (cos && cos->is_object()) {
      const Record* e = find_key(*cos, c.data->id);
      if (e && e->is_object()) entry = *e;
    }
    entry["frame"] = frame;
    c.cos = std::make_shared<const Record>(std::move(entry));
  }
  if (Game* g = Game::get()) s.state->player_names[0] = g->display_name();
  s.state->player_names[1] = s.opp.name.empty() ? "Rival" : s.opp.name;
}

void DuelOnline::attach(DuelScreen& s) {
  if (!s.state || !_client) return;
  DuelState& d = *s.state;
  OnlineLink::LocalChoose choose = d.chooser[0];
  OnlineLink::LocalTurn turn = d.turn_ctrl[0];
  link.attach(_client.data(), choose, turn);
  attached = true;
  for (const Record& held : OnlineActBuffer::take(_client.data())) link.receive(held);
  QPointer<DuelScreen> sp(&s);
  connect(&link, &OnlineLink::desync, this, [this, sp](int) {
    if (sp)
      sp->spawn(_cancel(*sp, ::tr("LA PARTIDA SE DESINCRONIZÓ"),
                        ::tr("El duelo se cancela y no cuenta.")));
  });
  connect(&link, &OnlineLink::loop, this, [this, sp](int) {
    if (sp)
      sp->spawn(_cancel(*sp, ::tr("LA PARTIDA SE DESINCRONIZÓ"),
                        ::tr("El duelo se cancela y no cuenta.")));
  });
  connect(&link, &OnlineLink::cheat, this, [this, sp](const QString&) {
    if (sp)
      sp->spawn(_cancel(*sp, ::tr("JUGADA IMPOSIBLE DEL RIVAL"),
                        ::tr("Tu rival mandó una jugada que las reglas no permiten. El duelo se "
                             "cancela y no cuenta.")));
  });
  connect(&link, &OnlineLink::aborted, this, [this, sp](const QString& r) {
    if (sp) sp->spawn(_aborted(*sp, r.toStdString()));
  });
  _connect(s, _client.data());
  if (s.emotes) {
    QPointer<NetClient> c = _client;
    s.emotes->set_sender([c](const Record& code) {
      if (c) c->send_emote(code);
    });
  }
}

void DuelOnline::_connect(DuelScreen& s, NetClient* c) {
  QPointer<DuelScreen> sp(&s);
  connect(c, &NetClient::opp_lost, this, [this](int grace) { opp_lost_left = grace; });
  // Each action the rival sends ends on the rival's screen by setting the rival's clock back.
  connect(c, &NetClient::act_received, this, [this] { rival_left = TURN_SECS; });
  connect(c, &NetClient::opp_back, this, [this, sp] {
    opp_lost_left = -1;
    if (sp) DuelVisuals::toast_msg(*sp, ::tr("El rival volvió."), DuelScreen::TOAST_DEFAULT);
  });
  connect(c, &NetClient::reconnecting, this, [this](int left) { me_lost_left = left; });
  connect(c, &NetClient::reconnected, this, [this, sp] {
    me_lost_left = -1;
    if (sp) DuelVisuals::toast_msg(*sp, ::tr("Conexión recuperada."), DuelScreen::TOAST_DEFAULT);
  });
  connect(c, &NetClient::forfeited, this, [this, sp](const QString& why, int, int) {
    if (sp) sp->spawn(_forfeited(*sp, why.toStdString()));
  });
  connect(c, &NetClient::notice, this, [this, sp](const QString& text) {
    // The result panel shows the notices itself once it is up.
    if (sp && !sp->winner_shown) DuelVisuals::toast_msg(*sp, text.toStdString(), NOTICE_SECS);
  });
  connect(c, &NetClient::emote_received, this, [sp](const Record& d) {
    if (sp && sp->emotes) sp->emotes->show_remote(d);
  });
}

void DuelOnline::detach() {
  link.detach();
  attached = false;
}

Task<void> DuelOnline::surrender(DuelScreen& s) {
  QPointer<DuelScreen> sp(&s);
  if (!s.state || s.state->winner >= 0 || s.winner_shown) co_return;
  co_await link.surrender();
  if (!sp) co_return;
  co_await sp->_on_duel_over(1);
}

void DuelOnline::net_close() {
  detach();
  Game* g = Game::get();
  if (_client) _client->end_duel();
  if (g && g->online_client() && g->online_client() == _client.data()) {
    OnlineSession::clear(*g, true);
  } else if (_client) {
    _client->close();
  }
  if (g) g->set_online(Record::object(), g->online_client());  // the record only
  _client = nullptr;
}

NetClient* DuelOnline::keep_client() {
  Game* g = Game::get();
  NetClient* c = g ? OnlineSession::client(*g) : nullptr;
  if (!c) c = _client.data();
  if (g) OnlineSession::clear(*g, false);
  _kept = c;
  return c;
}

void DuelOnline::close_kept() {
  NetClient* c = _kept.data();
  _kept = nullptr;
  if (!c) return;
  Game* g = Game::get();
  if (g && g->online_client() == c) {
    OnlineSession::clear(*g, true);
    return;
  }
  c->close();
  QObject::disconnect(c, nullptr, nullptr, nullptr);
  c->deleteLater();
}

DuelScreen* DuelOnline::_screen() const {
  return dynamic_cast<DuelScreen*>(parent_node());
}

void DuelOnline::process(double dt) {
  if (DuelScreen* s = _screen()) _tick(*s, dt);
}

void DuelOnline::_tick(DuelScreen& s, double dt) {
  if (!attached || !s.state || s.state->winner >= 0 || s.winner_shown) {
    if (hud_box && (s.winner_shown || (s.state && s.state->winner >= 0)))
      hud_box->set_visible(false);
    return;
  }
  if (opp_lost_left >= 0) opp_lost_left = std::max(0.0, opp_lost_left - dt);
  if (me_lost_left >= 0) me_lost_left = std::max(0.0, me_lost_left - dt);
  // The turn's edges and the end of each action set the clocks back.
  if (s.my_turn && !_was_my_turn) turn_left = TURN_SECS;
  // The own turn's first phases run before the player is asked anything: the line already
  // names the player's turn, with its full clock, instead of the rival's stopped one.
  const bool own_turn = s.state->turn >= 1 && s.state->turn_player == 0;
  if (own_turn && !_was_own_turn && !s.my_turn) turn_left = TURN_SECS;
  _was_own_turn = own_turn;
  // The rival's clock is the rival's own: it starts with the rival's turn (not with the coin
  // toss, nor when our turn ends) and is set back by each of the rival's actions.
  const bool rival_turn = s.state->turn >= 1 && s.state->turn_player == 1 && !s.my_turn;
  if (rival_turn && !_was_rival_turn) rival_left = TURN_SECS;
  _was_rival_turn = rival_turn;
  if (_was_busy && !s.busy) turn_left = TURN_SECS;
  _was_my_turn = s.my_turn;
  _was_busy = s.busy;
  if (s.my_turn) {
    const bool still = s.busy || s._modal || s.modal_open || s.mode == "pick";
    if (!still) turn_left -= dt;
    if (turn_left <= 0) {
      turn_left = TURN_SECS;
      DuelVisuals::toast_msg(s, ::tr("Se acabó el tiempo del turno."), DuelScreen::TOAST_DEFAULT);
      // Straight to the end of the turn: no question about attacking first.
      s.end_turn_event.fire();
    }
    if (s.turn_pill) s.turn_pill->set_text(trf(" TU TURNO %s ", clock(turn_left)));
  } else if (rival_turn) {
    rival_left = std::max(0.0, rival_left - dt);
  }
  _ensure_hud(s);
  // Before the first turn no clock runs: the line shows only a lost connection's countdown.
  hud_box->set_visible(s.state->turn >= 1 || me_lost_left >= 0 || opp_lost_left >= 0);
  const Hud h = hud_for(me_lost_left, opp_lost_left, s.my_turn || own_turn, turn_left, rival_left);
  hud->set_text(h.text);
  hud->set_color_override("font_color", Color::hex(h.rgb));
}

void DuelOnline::_ensure_hud(DuelScreen& s) {
  if (hud) return;
  hud_box = new PanelContainer(&s);
  hud_box->set_name("OnlineHud");
  StyleBox box = UI::box(Color(0.05f, 0.03f, 0.12f, 0.82f), UI::GOLD_DIM, 1, 10, 4);
  hud_box->set_style_override("panel", box);
  hud_box->set_rect(QRectF(400, 4, 480, 30));
  hud_box->set_z(DuelDepth::ONLINE_HUD);
  hud_box->set_mouse_filter(Control::MouseFilter::Ignore);
  hud = UI::label("", static_cast<int>(HUD_SIZE), Color::hex(0xffe08a));
  hud->set_alignment(Qt::AlignCenter);
  hud->set_outline(5, Color::black());
  hud->set_mouse_filter(Control::MouseFilter::Ignore);
  hud_box->add_child(hud);
  if (s.emotes) s.emotes->keep_below(hud_box->position().y() + hud_box->size().height() + 4);
}

Task<void> DuelOnline::_cancel(DuelScreen& s, std::string title, std::string text) {
  if (s.winner_shown) co_return;
  s.winner_shown = true;  // first of all: no end step runs for this duel
  if (s.state && s.state->winner < 0) s.state->winner = 2;  // stops what the engine still does
  net_close();
  co_await _notice(s, std::move(title), std::move(text));
}

Task<void> DuelOnline::_notice(DuelScreen& s, std::string title, std::string text) {
  QPointer<DuelScreen> sp(&s);
  DuelInput::close_menu(s);
  std::vector<std::string> buttons = {::tr("VOLVER AL MENÚ")};
  co_await DuelModal::modal_buttons(s, title, text, buttons);
  if (!sp) co_return;
  if (Game* g = Game::get()) g->start(g->goto_scene(Game::MAIN_MENU));
}

Task<void> DuelOnline::_aborted(DuelScreen& s, std::string reason) {
  if (s.winner_shown || !s.state || s.state->winner >= 0) co_return;
  if (!link.opp_gone) {
    co_await _lost(s);
    co_return;
  }
  QPointer<DuelScreen> sp(&s);
  DuelVisuals::toast_msg(s, reason, NOTICE_SECS);
  co_await s.state->_end_duel(0, leave_reason(s.state->name_of(1), link.opp_reason));
  if (!sp) co_return;
  co_await sp->_on_duel_over(0);
}

Task<void> DuelOnline::_lost(DuelScreen& s) {
  // The server (or this game's network) is gone, not the rival: nobody here can tell who
  // won, so nothing is counted. A verdict the server sent before that was believed already.
  QPointer<DuelScreen> sp(&s);
  connection_lost = true;
  co_await s.state->_end_duel(2, ::tr("Se perdió la conexión con el servidor"));
  if (!sp) co_return;
  co_await sp->_on_duel_over(2);
}

Task<void> DuelOnline::_forfeited(DuelScreen& s, std::string why) {
  if (s.winner_shown || !s.state || s.state->winner >= 0) co_return;
  QPointer<DuelScreen> sp(&s);
  s.state->surrendered = true;
  co_await s.state->_end_duel(1, leave_reason(s.state->name_of(0), why));
  if (!sp) co_return;
  co_await sp->_on_duel_over(1);
}
