// The search of the online lobby: one duel connection per search, its answers, and the
// hand-off of a found match to the duel screen.
#include <QString>

#include "cards/media/custom_img.h"
#include "cards/variants_data.h"
#include "core/account_link.h"
#include "core/game.h"
#include "core/online_standing.h"
#include "engine/base/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/frame_loop.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "online/account/account.h"
#include "online/duel/online_session.h"
#include "online/lobby/guest_identity.h"
#include "online/lobby/lobby_texts.h"
#include "online/lobby/online_lobby.h"
#include "online/net_client.h"

namespace {
// Gives null when the link holds nothing or some other type; _new_client then plays as a guest.
Account* account() {
  return dynamic_cast<Account*>(AccountLink::get());
}
}  // namespace

// Checks everything that can fail locally before the old connection is replaced. A good start only
// leaves a socket opening: the request itself goes out later, from _on_connected, using the _mode
// and _join_code kept here.
void OnlineLobby::search(const std::string& mode) {
  Game* g = Game::get();
  if (!g || _going || _searching || !_deck_ok) return;
  sfx("accept");
  _mode = mode;
  _join_code = LobbyTexts::join_code(_code->text());
  // Only joining needs a code; the other modes carry on whatever the field holds.
  if (mode == "join" && !LobbyTexts::code_ok(_join_code)) {
    _status->set_text(::tr("Escribe el código de la sala."));
    return;
  }
  const std::string url = server_url();
  g->settings.values["online_url"] = url;
  g->save_settings();
  _discard_client();
  NetClient* c = _new_client();
  // The handlers are attached before the socket is opened, so no answer can come ahead of them.
  _attach_search(c);
  if (!c->connect_to(url).empty()) {
    _status->set_text(::tr("Dirección no válida."));
    _discard_client();
    return;
  }
  _status->set_text(::tr("Conectando…"));
  _set_searching(true);
}

// Builds a client with its identity set and its timer running, but not yet connected. The search
// and the ranking both use it and add their own handlers.
NetClient* OnlineLobby::_new_client() {
  Game* g = Game::get();
  auto* c = new NetClient(this);
  const std::string url = server_url();
  Account* acc = account();
  const Record creds = acc ? acc->credentials_for(url) : Record::object();
  // The account's name, id and token belong to its own server; elsewhere a guest.
  if (acc && acc->logged_in() && !get_str(creds, "user", "", 64).empty()) {
    c->player_id = acc->pid;
    c->user = get_str(creds, "user", "", 64);
    c->rt = get_str(creds, "rt", "", 256);
  } else {
    c->player_id = GuestIdentity::id(*g);
  }
  c->secret = GuestIdentity::secret(*g);
  // The receiver is the game and not the lobby, so badges still arrive after the lobby has cut its
  // own handlers from the client.
  connect(c, &NetClient::badge, g, [g](const Record& b) { g->set_my_badge(b); });
  // The timer drives the client's step(), which notices the open socket and handles the received
  // messages.
  c->start_timer();
  return c;
}

void OnlineLobby::_attach_search(NetClient* c) {
  _client = c;
  connect(c, &NetClient::connected, this, &OnlineLobby::_on_connected);
  connect(c, &NetClient::disconnected, this, &OnlineLobby::_on_closed);
  connect(c, &NetClient::queued, this, &OnlineLobby::_on_queue);
  // Each "pong" emits stats, so the ping that keeps going while waiting also refreshes the queue
  // text.
  connect(c, &NetClient::stats, this, &OnlineLobby::_on_queue);
  connect(c, &NetClient::matched, this, &OnlineLobby::_on_matched);
  connect(c, &NetClient::server_error, this, &OnlineLobby::_on_refused);
  connect(c, &NetClient::notice, this, &OnlineLobby::_on_notice);
  connect(c, &NetClient::room_code, this, &OnlineLobby::_on_room_code);
  connect(c, &NetClient::room_expired, this, &OnlineLobby::_on_room_expired);
  connect(c, &NetClient::season_reward, c, [c] { c->claim_reward(); });
  connect(c, &NetClient::claimed, this, &OnlineLobby::_on_claimed);
}

// Fills the client's cos and look, which are copied into the next queue or room request; it
// therefore has to run before that request is sent. Without an active deck both stay as they were.
void OnlineLobby::_prepare_request(NetClient& c) {
  Game* g = Game::get();
  const DeckData* deck = g ? g->active_deck() : nullptr;
  if (!deck) return;
  NetClient::CardLook look;
  look.foils = [g](const std::string& id) { return static_cast<int>(g->foil_count(id)); };
  look.variant = [](const std::string& id) { return Variants::current(id); };
  look.variant_copies = [](const std::string& id, const std::string& v) {
    return Variants::count(id, v);
  };
  c.cos = NetClient::cosmetics_of(*deck, look);
  c.look = NetClient::look_of(g->equipped_cosmetic("mat"), g->equipped_cosmetic("sleeve"),
                              g->equipped_cosmetic("frame"), g->equipped_cosmetic("aura"),
                              get_str(g->profile_ext, "avatar", "", 64), g->equipped_cosmetic("fx"),
                              CustomImg::pack_for_rival(g->player_slot()));
}

void OnlineLobby::_on_connected() {
  Game* g = Game::get();
  NetClient* c = _client;
  if (!g || !c || _going) return;
  const DeckData* deck = g->active_deck();
  if (!deck) return;
  _prepare_request(*c);
  const std::string name = g->display_name();
  // Any mode other than "create" and "join" looks for a match in the queue.
  if (_mode == "create") {
    _status->set_text(::tr("Creando sala…"));
    c->create_room(*deck, name);
  } else if (_mode == "join") {
    _status->set_text(::tr("Entrando en la sala…"));
    c->join_room(_join_code, *deck, name);
  } else {
    _status->set_text(::tr("Buscando rival…"));
    c->find_match(*deck, name);
  }
}

void OnlineLobby::_on_queue(int online, int /*waiting*/) {
  // Pongs arrive in the room modes too; without the mode test they would write the queue text over
  // the room code the player has to pass on.
  if (!_searching || _going || _mode != "queue" || !_client) return;
  _take_rating(*_client);
  _status->set_text(LobbyTexts::queue_status(online, _client->my_rating));
}

void OnlineLobby::_take_rating(const NetClient& c) {
  // The rating the server answers with is the truth for its address.
  Game* g = Game::get();
  // A rating of zero or less counts as not given. An equal one stops here, which spares a profile
  // save on every pong: with 1200 stored, 1200 changes nothing and 1215 is written and drawn.
  if (!g || c.my_rating <= 0 || OnlineStanding::of(*g, c.url).rating == c.my_rating) return;
  OnlineStanding::set_rating(*g, c.url, c.my_rating);
  g->save_profile();
  _draw_rank();
}

void OnlineLobby::_on_matched(const Record& info) {
  Game* g = Game::get();
  NetClient* c = _client;
  if (!g || !c || _going) return;
  _take_rating(*c);
  // From here on cancelling, closing, refusal and room handlers return at once, so none of them
  // touches the connection the duel is taking over.
  _going = true;
  _status->set_text(LobbyTexts::found_status(get_str(info, "opp_name", "", 64)));
  // The season, notice and room handlers stay until the screen goes; the rest no longer
  // reach it (a reconnection must not send a new request either).
  disconnect(c, &NetClient::disconnected, this, nullptr);
  disconnect(c, &NetClient::queued, this, nullptr);
  disconnect(c, &NetClient::stats, this, nullptr);
  disconnect(c, &NetClient::matched, this, nullptr);
  disconnect(c, &NetClient::server_error, this, nullptr);
  disconnect(c, &NetClient::connected, this, nullptr);
  _handed = c;
  // With _client empty, _discard_client can no longer close the connection handed to the duel.
  _client = nullptr;
  SceneRequest next = OnlineSession::begin(*g, c, info);
  _cancel->set_disabled(true);
  FrameLoop* loop = FrameLoop::instance();
  if (!loop) return;
  loop->after(
      HAND_OFF,
      [next = std::move(next)] {
        if (Game* game = Game::get()) game->request_scene(next, Game::SceneAsk::GAME);
      },
      this);
}

void OnlineLobby::_on_closed(const QString& reason) {
  if (_going) return;
  _status->set_text(LobbyTexts::closed_status(reason.toStdString()));
  _discard_client();
  _set_searching(false);
}

void OnlineLobby::_on_refused(const QString& /*code*/, const QString& text) {
  if (_going) return;
  // A refusal ends the search: the client itself keeps its socket open after an error, so the
  // lobby closes it.
  _status->set_text(LobbyTexts::refused_status(text.toStdString()));
  _discard_client();
  _set_searching(false);
}

void OnlineLobby::_on_room_code(const QString& code) {
  if (_going) return;
  _status->set_text(trf("Código de tu sala: %s\nDíselo a tu amigo.", code.toStdString()));
}

void OnlineLobby::_on_room_expired() {
  if (_going) return;
  _discard_client();
  _set_searching(false);
  _status->set_text(::tr("La sala caducó sin que entrara nadie."));
}

void OnlineLobby::_on_notice(const QString& text) {
  _status->set_text(text.toStdString());
}

void OnlineLobby::cancel_search() {
  if (_going) return;
  sfx("cancel");
  // The server is told only when the connection had opened; one still opening is just dropped.
  if (_client && _client->is_open) _client->cancel();
  _discard_client();
  _set_searching(false);
  _status->set_text("");
}

// Harmless to repeat, as the pointer is emptied first and a second call finds null. The lobby's
// handlers are cut before closing, and deletion is deferred because the caller is often a signal
// of this same client.
void OnlineLobby::_discard_client() {
  NetClient* c = _client;
  _client = nullptr;
  if (!c) return;
  c->disconnect(this);
  c->close();
  c->deleteLater();
}
