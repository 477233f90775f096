// Inside a running room: the relay, emotes, cheat accusations, player reports, resuming a
// side, forfeits and the room tick.
#include <algorithm>

#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "server/estadisticas.h"
#include "server/online_server.h"
#include "server/wire_clean.h"

// Gives null when the seat's client is unknown or its connection is closed, so callers must test
// the result. side indexes a per-side array and must be 0 or 1.
ServerClient* OnlineServer::_side_client(ServerRoom& r, int side) {
  ServerClient* c = client(r.ids[static_cast<size_t>(side)]);
  return c && !c->closed ? c : nullptr;
}

void OnlineServer::_relay(ServerClient& c, const Record& m) {
  ServerRoom* r = room(c.room);
  if (!r || r->done || c.side < 0) return;
  int side = c.side;
  // The number is raised first because the log entry, the opponent's "act" and the sender's "ack"
  // must all carry the same n; _on_resume relies on it to pick what to replay.
  r->seq += 1;
  r->last_act = _now();
  Record d = m.contains("d") ? m["d"] : Record::object();
  // _tick_rooms makes turn_side lose when the turn runs out of time, so the turn has to flip here.
  // The type is tested first because "d" comes from the client and may not be an object.
  if (d.is_object() && d.value("m", Record()) == Record("end")) r->turn_side = 1 - r->turn_side;
  size_t bytes = dump_record(d).size();
  r->log.push_back(Record{{"n", r->seq}, {"from", side}, {"d", d}});
  r->log_sizes.push_back(bytes);
  r->log_bytes += bytes;
  if (r->ref) r->ref->feed(side, d);
  // log and log_sizes are popped together so that log_bytes stays the sum of what is held. The
  // byte limit spares the newest record: one that alone exceeds LOG_MAX_BYTES stays, and goes when
  // the next one is pushed behind it.
  while (r->log.size() > RELAY_LOG_CAP || (r->log_bytes > ServerRoom::LOG_MAX_BYTES && r->log.size() > 1)) {
    r->log_bytes -= r->log_sizes.front();
    r->log_sizes.pop_front();
    r->log.pop_front();
  }
  // A side with lost >= 0 is away and gets nothing live; it catches up from the log when it
  // resumes.
  ServerClient* o = _side_client(*r, 1 - side);
  if (o && r->lost[static_cast<size_t>(1 - side)] < 0)
    _send(*o, Record{{"t", "act"}, {"n", r->seq}, {"from", side}, {"d", d}});
  _send(c, Record{{"t", "ack"}, {"n", r->seq}});
}

void OnlineServer::_on_emote(ServerClient& c, const Record& m) {
  ServerRoom* r = room(c.room);
  if (!r || r->done || c.side < 0) return;
  double now = _now();
  // The gap is measured from the last emote that passed clean_emote, because last_emote is stamped
  // only after that check. A zero last_emote lets the first one through.
  if (c.last_emote > 0 && now - c.last_emote < EMOTE_GAP) return;
  auto d = WireClean::clean_emote(find_key(m, "d"));
  if (!d) return;
  c.last_emote = now;
  ServerClient* o = _side_client(*r, 1 - c.side);
  if (o && r->lost[static_cast<size_t>(1 - c.side)] < 0) _send(*o, Record{{"t", "emote"}, {"d", *d}});
}

void OnlineServer::_on_cheat(ServerClient& c, const Record& m) {
  ServerRoom* r = room(c.room);
  if (!r || r->done || c.side < 0) return;
  auto s = static_cast<size_t>(c.side);
  // Each side can accuse once per room, so repeated messages cannot pile up flags on the opponent.
  // _finish_room reads the same mark: a violation seen by the referee gives the accuser the win
  // only if it is set.
  if (r->cheat_reported[s]) return;
  r->cheat_reported[s] = true;
  const std::string& accused = r->pids[1 - s];
  Record& rec = _ranking.player(accused);
  rec["flags"] = get_int(rec, "flags", 0, 0, INT64_MAX / 2) + 1;
  _ranking.changed = true;
  std::string why = Utf8::cut(WireClean::sanitize_name(WireClean::text_of(m, "why")), 60);
  _log(Translation::format("Aviso de trampa en el duelo %d: %s acusa a %s (%s)",
                           {std::to_string(r->id), r->pids[s].substr(0, 6), accused.substr(0, 6), why}));
}

void OnlineServer::_on_report(ServerClient& c, const Record& m) {
  // Works from the opponent and room remembered in the client, not from c.room, so a player can
  // still report after the duel has ended.
  if (c.pid.empty() || c.opp_pid.empty() || c.last_room == 0) return;
  std::string why = WireClean::text_of(m, "why");
  // Line breaks become spaces before trimming, which keeps the reason on a single line.
  for (char& ch : why)
    if (ch == '\n' || ch == '\r') ch = ' ';
  why = Utf8::trim(why);
  // An empty string means the report was accepted; any other text is the refusal passed back to
  // the client. Only accepted reports are counted.
  std::string refused = _reports.add(c.pid, c.name, c.opp_pid, c.opp_name, why, c.last_room, _wall());
  if (!refused.empty()) {
    _send(c, Record{{"t", "report_no"}, {"why", refused}});
    return;
  }
  _stat_count(ServerStats::REPORTS);
  _event(Translation::format("Reporte de %s contra %s", {_label(c.pid), _label(c.opp_pid)}));
  _send(c, Record{{"t", "report_ok"}});
}

void OnlineServer::_leave_room(ServerClient& c, const Record&) {
  // The forfeit must come before the reset below, since it needs c.side to know who loses. It also
  // erases the room, so r must not be used afterwards.
  if (ServerRoom* r = room(c.room); r && c.side >= 0) _forfeit(*r, c.side, "abandonó el duelo");
  c.room = 0;
  c.side = -1;
}

void OnlineServer::_on_resume(ServerClient& c, const Record& m) {
  ServerRoom* r = room(static_cast<int>(WireClean::int_of(m, "room")));
  std::string token = WireClean::text_of(m, "token");
  int side = -1;
  // Seats with an empty token are skipped, otherwise a message without a token would match one of
  // them.
  if (r && !r->done)
    for (int s = 0; s < 2; ++s)
      if (!r->tokens[static_cast<size_t>(s)].empty() && r->tokens[static_cast<size_t>(s)] == token) side = s;
  // Only a seat marked as away can be taken back. Otherwise the duel may have ended meanwhile, so
  // a verdict kept for this token is tried before answering with an error.
  if (side < 0 || r->lost[static_cast<size_t>(side)] < 0) {
    if (_resume_verdict(c, token)) return;
    _err(c, "resume", "La partida ya no existe.");
    return;
  }
  auto s = static_cast<size_t>(side);
  c.room = r->id;
  c.side = side;
  c.pid = r->pids[s];
  r->ids[s] = c.id;
  // -1 marks the side as present, which stops its grace period in _tick_rooms and lets _relay send
  // to it again.
  r->lost[s] = -1;
  _send(c, Record{{"t", "resumed"}, {"you", side}});
  int64_t last = WireClean::int_of(m, "last");
  // Replays the opponent's records the client has not seen, in log order. With last = 7 and
  // opponent records 6, 8 and 10 in the log, 8 and 10 are sent.
  for (const Record& e : r->log)
    if (e["from"].get<int>() != side && e["n"].get<int64_t>() > last)
      _send(c, Record{{"t", "act"}, {"n", e["n"]}, {"from", e["from"]}, {"d", e["d"]}});
  if (ServerClient* o = _side_client(*r, 1 - side)) _send(*o, Record{{"t", "opp_back"}});
}

// Records the deviation against the player but leaves the duel running; the outcome is settled in
// _finish_room or _forfeit.
void OnlineServer::_on_blame(int room_id, int side, const std::string& reason) {
  ServerRoom* r = room(room_id);
  if (!r || side < 0 || side > 1) return;
  const std::string& pid = r->pids[static_cast<size_t>(side)];
  _stat_count(ServerStats::BLAMES);
  _event(Translation::format("Duelo %d: la partida de %s se desvía del árbitro",
                             {std::to_string(room_id), _label(pid)}));
  _moderation.note(pid, reason);
  _ranking.changed = true;
  _log(Translation::format("Duelo %d: %s (%s)", {std::to_string(room_id), reason, pid.substr(0, 6)}));
}

void OnlineServer::_forfeit(ServerRoom& r, int loser, const std::string& reason) {
  if (r.done) return;
  if (r.ref) r.ref->close();
  int winner = 1 - loser;
  // Must run before the messages are built, because they carry the new rating and the delta it
  // stores in r.
  _apply_result(r, winner, "abandono");
  int id = r.id;
  auto tell = [&](int side, const char* type) {
    const Record message{{"t", type},
                         {"reason", reason},
                         {"rating", _ranking.rating_of(r.pids[static_cast<size_t>(side)])},
                         {"delta", r.delta[static_cast<size_t>(side)]},
                         {"friendly", r.friendly}};
    // A side away at this moment hears it when it resumes.
    if (r.lost[static_cast<size_t>(side)] >= 0) _keep_verdict(r.tokens[static_cast<size_t>(side)], message);
    ServerClient* c = _side_client(r, side);
    // A side that already reported the end may be in a new duel: leave that one alone.
    if (!c || c->room != id) return;
    c->room = 0;
    c->side = -1;
    _send(*c, message);
  };
  tell(winner, "opp_left");
  tell(loser, "forfeit");
  r.done = true;
  _rooms.erase(id);  // r is gone after this line
}

void OnlineServer::_keep_verdict(const std::string& token, const Record& message) {
  if (token.empty()) return;
  const double now = _now();
  // Expired entries go first, then the oldest ones until there is space, so the map never grows
  // beyond VERDICT_MAX.
  std::erase_if(_verdicts, [now](const auto& v) { return now - v.second.at > VERDICT_KEEP; });
  while (_verdicts.size() >= VERDICT_MAX) {
    auto oldest = std::min_element(_verdicts.begin(), _verdicts.end(),
                                   [](const auto& a, const auto& b) { return a.second.at < b.second.at; });
    _verdicts.erase(oldest);
  }
  _verdicts[token] = KeptVerdict{message, now};
}

bool OnlineServer::_resume_verdict(ServerClient& c, const std::string& token) {
  auto it = token.empty() ? _verdicts.end() : _verdicts.find(token);
  // Age is tested again here because old entries are purged only when another verdict is kept.
  if (it == _verdicts.end() || _now() - it->second.at > VERDICT_KEEP) return false;
  // The message is moved out before the erase destroys its entry. Each verdict is therefore
  // delivered once.
  Record message = std::move(it->second.message);
  _verdicts.erase(it);
  _send(c, message);
  return true;
}

void OnlineServer::_tick_rooms() {
  _expire_codes();
  double now = _now();
  // The ids are copied because _forfeit and _finish_room erase from _rooms, which would break a
  // loop running over the map itself.
  std::vector<int> ids;
  for (auto& [id, r] : _rooms) ids.push_back(id);
  for (int id : ids) {
    ServerRoom* r = room(id);
    if (!r || r->done) continue;
    bool gone = false;
    for (int s = 0; s < 2 && !gone; ++s) {
      double lost = r->lost[static_cast<size_t>(s)];
      if (lost >= 0 && now - lost > grace) {
        _forfeit(*r, s, "se desconectó");
        // The room no longer exists after the forfeit, so this stops the loop before it reads r
        // for the other side.
        gone = true;
      }
    }
    if (gone || !(r = room(id))) continue;
    // end_at is set by the first end report. Once it passes, the duel is settled even if the other
    // side never reported.
    if (r->end_at > 0 && now > r->end_at) {
      _finish_room(*r);
      continue;
    }
    // The turn limit applies only while both sides are present and neither has reported the end;
    // an absent side is judged by the grace period instead.
    if (!r->ended[0] && !r->ended[1] && r->lost[0] < 0 && r->lost[1] < 0 && now - r->last_act > turn_limit)
      _forfeit(*r, r->turn_side, "se acabó el tiempo");
  }
}
