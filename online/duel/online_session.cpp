/*
 * Turns a match record into the game's online session and a scene request, and reads that session
 * back later. begin stores the record under "info" together with the connection; info, active and
 * client look at that same state until clear drops it.
 */
#include "online/duel/online_session.h"

#include <QString>

#include "core/game.h"
#include "online/duel/online_act_buffer.h"
#include "online/net_client.h"
#include "catalog/name_tag.h"

SceneRequest OnlineSession::begin(Game& game, NetClient* client, const Record& match) {
  // Anything but an object becomes an empty one, so opponent_of then falls back to the name
  // "Rival".
  Record info = match.is_object() ? match : Record::object();
  Record session = Record::object();
  session["info"] = info;
  game.set_online(std::move(session), client);
  // The rival may move before the screen's link listens: keep those payloads.
  OnlineActBuffer::start(client);
  return SceneRequest::duel(opponent_of(info));
}

Record OnlineSession::opponent_of(const Record& match) {
  Record r = Record::object();
  std::string name = "Rival";
  if (match.is_object()) {
    auto it = match.find("opp_name");
    if (it != match.end() && it->is_string()) name = clean_name(it->get<std::string>());
  }
  r["online"] = true;
  r["name"] = name;
  r["short_name"] = name;
  r["style"] = "equilibrado";
  r["music"] = "duel";
  Record badge;
  if (match.is_object()) {
    auto it = match.find("opp_badge");
    if (it != match.end()) badge = NameTag::clean(*it);
  }
  // The key is set only for a badge that survives cleaning, so its absence means no badge.
  if (badge.is_object() && !badge.empty()) r["badge"] = badge;
  return r;
}

NetClient* OnlineSession::client(Game& game) {
  return qobject_cast<NetClient*>(game.online_client());
}

const Record& OnlineSession::info(const Game& game) {
  // Static, because the function returns a reference that must outlive the call.
  static const Record empty = Record::object();
  const Record& session = game.online();
  auto it = session.find("info");
  if (it == session.end() || !it->is_object()) return empty;
  return *it;
}

bool OnlineSession::active(const Game& game) {
  return game.online_client() != nullptr && game.online().contains("info");
}

void OnlineSession::clear(Game& game, bool close) {
  if (close) {
    // Closed before clear_online, since the connection is found through the game's own state.
    if (NetClient* c = client(game)) c->close();
  }
  game.clear_online(close);
}

std::string OnlineSession::clean_name(const std::string& text) {
  QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  QString out;
  for (QChar ch : s) {
    if (ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format) continue;
    out += ch;
  }
  out = out.simplified();
  // Cut after simplified has collapsed the whitespace, so runs of spaces do not use up the cap.
  // The cut can end on a space, which the trim below removes.
  if (out.size() > static_cast<qsizetype>(NAME_CAP)) out.truncate(static_cast<qsizetype>(NAME_CAP));
  out = out.trimmed();
  if (out.isEmpty()) return "Rival";
  return out.toStdString();
}
