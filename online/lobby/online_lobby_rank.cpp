// The season side of the online lobby: the ranking connection and overlay, and the season
// rewards claimed on either connection.
#include "core/game.h"
#include "core/online_standing.h"
#include "kit/juice.h"
#include "engine/base/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "online/lobby/lobby_texts.h"
#include "online/lobby/online_lobby.h"
#include "online/net_client.h"
#include "online/ui/ranking_overlay.h"
#include "protocol/online_rank.h"

// Both the ranking connection and the search connection end here once the server confirms a claim.
// The amount is worked out from the rating in that answer, and the profile is saved at once with
// the payment in it.
void OnlineLobby::_on_claimed(int season, int rating) {
  Game* g = Game::get();
  if (!g) return;
  g->add_dp(OnlineRank::reward(rating));
  g->save_profile();
  _status->set_text(LobbyTexts::reward_status(season, rating));
  sfx("win");
}

void OnlineLobby::open_ranking() {
  Game* g = Game::get();
  if (!g || _searching || _going) return;
  sfx("accept");
  // A second press while a ranking connection is alive keeps that one.
  if (_rank_client) return;
  _status->set_text(::tr("Conectando…"));
  NetClient* c = _new_client();
  _rank_client = c;
  _rank_claim_open = false;
  _rank_shown = false;
  connect(c, &NetClient::connected, c, [c] { c->request_top(); });
  connect(c, &NetClient::top_received, this, &OnlineLobby::_show_top);
  // The client emits season_reward before top_received for the same "top" message, so the claim is
  // marked open before _show_top asks whether the connection can go.
  connect(c, &NetClient::season_reward, this, [this, c] {
    _rank_claim_open = true;
    c->claim_reward();
  });
  connect(c, &NetClient::claimed, this, [this](int season, int rating) {
    _rank_claim_open = false;
    _on_claimed(season, rating);
    _rank_client_maybe_done();
  });
  connect(c, &NetClient::disconnected, this, [this](const QString& reason) {
    _status->set_text(LobbyTexts::closed_status(reason.toStdString()));
    _discard_rank_client();
  });
  // A bad address is told by the returned text alone, with no disconnected signal, so the clean-up
  // is done here too.
  if (!c->connect_to(server_url()).empty()) {
    _status->set_text(::tr("Dirección no válida."));
    _discard_rank_client();
  }
}

void OnlineLobby::_show_top(const Record& data) {
  Game* g = Game::get();
  if (!g) return;
  _status->set_text("");
  _close_ranking();
  // The server's figures are the truth for its address.
  const Record you = get_obj(data, "you");
  // The figures are stored under the address that sent them, even if server_url() gives another by
  // now.
  const std::string url = _rank_client ? _rank_client->url : server_url();
  OnlineStanding::set_rating(*g, url, static_cast<int>(get_int(you, "rating", 0, 0, 100000)));
  const int64_t won = get_int(you, "w", 0, 0, INT32_MAX), lost = get_int(you, "l", 0, 0, INT32_MAX);
  // A tally of 0 and 0 leaves the stored record as it is.
  if (won + lost > 0) OnlineStanding::set_record(*g, url, won, lost);
  g->save_profile();
  _draw_rank();
  RankingOverlay::Built built =
      RankingOverlay::build(data, g->display_name(), [this] { _close_ranking(); });
  _rank_panel = built.root;
  add_child(built.root);
  Juice::fade_in(built.root, 0, 0.25);
  built.close->grab_focus_deferred();
  _rank_shown = true;
  _rank_client_maybe_done();
}

void OnlineLobby::_close_ranking() {
  Control* panel = _rank_panel;
  _rank_panel = nullptr;
  if (!panel) return;
  panel->queue_free();
  _ranking->grab_focus_deferred();
}

void OnlineLobby::_rank_client_maybe_done() {
  // With a reward pending, the table is shown first and the connection waits for "claimed";
  // without one it goes as soon as the table is up.
  if (_rank_shown && !_rank_claim_open) _discard_rank_client();
}

void OnlineLobby::_discard_rank_client() {
  NetClient* c = _rank_client;
  _rank_client = nullptr;
  if (!c) return;
  c->disconnect(this);
  c->close();
  // This can run inside one of the client's own signals, so deletion waits for the event loop.
  c->deleteLater();
}
