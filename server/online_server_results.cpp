// End reports, settlement, the rating rule, the season roll-over and the top list.
#include <algorithm>

#include "engine/base/translation.h"
#include "server/estadisticas.h"
#include "server/online_server.h"
#include "server/wire_clean.h"

void OnlineServer::_on_end(ServerClient& c, const Record& m) {
  ServerRoom* r = room(c.room);
  if (!r || r->done || c.side < 0) return;
  auto s = static_cast<size_t>(c.side);
  r->ended[s] = true;
  const Record* won = find_key(m, "won");
  // 1 is a claimed win, 0 an admitted loss, and -1 a report whose "won" is missing or not a
  // boolean.
  r->report[s] = won && won->is_boolean() ? (won->get<bool>() ? 1 : 0) : -1;
  // Only the first report sets the deadline, so a later one cannot extend the wait.
  if (r->end_at <= 0) r->end_at = _now() + END_WAIT;
  // Releases the client at once so that it can enter another duel while this room waits for the
  // other report.
  c.room = 0;
  c.side = -1;
  if (r->ended[0] && r->ended[1]) _finish_room(*r);
}

void OnlineServer::_finish_room(ServerRoom& r) {
  if (r.done) return;
  r.done = true;
  int a = r.report[0], b = r.report[1];
  int winner = -1;
  // An admitted loss decides the duel unless both sides admit one. Reports (1, 0) and (-1, 0) give
  // side 0 the win; (1, 1), (0, 0) and (1, -1) leave winner at -1.
  if ((a == 1 && b == 0) || (a == -1 && b == 0)) winner = 0;
  if ((a == 0 && b == 1) || (a == 0 && b == -1)) winner = 1;
  std::string kind = "normal";
  if (r.ref) {
    int v = r.ref->violator();
    int verdict = r.ref->verdict();
    // The referee's findings override the reports in a fixed order: a violation the opponent
    // accused, a verdict, a violation nobody accused, and last a void duel. The order matters
    // because a verdict still counts when a violation went unaccused.
    if (v >= 0 && v <= 1 && r.cheat_reported[static_cast<size_t>(1 - v)]) {
      const std::string& vp = r.pids[static_cast<size_t>(v)];
      std::string why = r.ref->reason_for(v);
      winner = 1 - v;
      kind = "trampa";
      _stat_count(ServerStats::CHEATS);
      _event(Translation::format("Duelo %d: jugada imposible de %s (%s)", {std::to_string(r.id), _label(vp), why}));
      _moderation.note(vp, "jugada imposible (árbitro): " + why);
      Record& rec = _ranking.player(vp);
      rec["flags"] = get_int(rec, "flags", 0, 0, INT64_MAX / 2) + 1;
      _log(Translation::format("Duelo %d: el árbitro da la victoria a %s por jugada imposible de %s",
                               {std::to_string(r.id), r.pids[static_cast<size_t>(winner)].substr(0, 6),
                                vp.substr(0, 6)}));
    } else if (verdict == 0 || verdict == 1) {
      // With verdict 0 and reports (0, 1), the reports name side 1, whose false claim makes it the
      // liar. With (0, -1) side 1 claimed nothing, so side 0 is noted for its wrong report.
      if (winner >= 0 && winner != verdict) {
        // The side that claimed a victory the verdict denies, else the verdict's winner,
        // which admitted a defeat that did not happen.
        int liar = r.report[static_cast<size_t>(1 - verdict)] == 1 ? 1 - verdict : verdict;
        const std::string& lp = r.pids[static_cast<size_t>(liar)];
        _stat_count(ServerStats::LIARS);
        _event(Translation::format("Duelo %d: %s informó un resultado distinto al del árbitro",
                                   {std::to_string(r.id), _label(lp)}));
        _moderation.note(lp, "informó un resultado distinto al del árbitro");
        _log(Translation::format("Duelo %d: el árbitro ve otro ganador que los informes (%s)",
                                 {std::to_string(r.id), lp.substr(0, 6)}));
      }
      winner = verdict;
      kind = "arbitro";
    } else if (v >= 0 && v <= 1) {
      // Without an accusation the violation is noted against the player, but nobody wins the duel.
      _moderation.note(r.pids[static_cast<size_t>(v)], "jugada imposible (árbitro): " + r.ref->reason_for(v));
      winner = -1;
    } else if (r.ref->void_duel()) {
      // A duel that would never end is void whatever the reports say; no one is blamed.
      winner = -1;
    }
    if (r.ref->lost_thread()) _stat_count(ServerStats::UNRELIABLE);
    r.ref->close();
    _ranking.changed = true;
  }
  if (winner >= 0) _apply_result(r, winner, kind);
  else _log(Translation::format("Duelo %d: resultados que no coinciden, no cuenta", {std::to_string(r.id)}));
  // Friendly duels have a winner but are reported as not counted.
  bool counted = winner >= 0 && !r.friendly;
  int id = r.id;
  for (int s = 0; s < 2; ++s) {
    ServerClient* c = _side_client(r, s);
    if (!c) continue;
    // A client that reported early may already sit in a new room; comparing ids avoids pulling it
    // out of that one. It still receives this result.
    if (c->room == id) {
      c->room = 0;
      c->side = -1;
    }
    _send(*c, Record{{"t", "result"},
                     {"rating", _ranking.rating_of(r.pids[static_cast<size_t>(s)])},
                     {"delta", r.delta[static_cast<size_t>(s)]},
                     {"counted", counted},
                     {"friendly", r.friendly}});
  }
  _rooms.erase(id);  // r is gone after this line
}

void OnlineServer::_apply_result(ServerRoom& r, int winner, const std::string& kind) {
  const std::string wp = r.pids[static_cast<size_t>(winner)];
  const std::string lp = r.pids[static_cast<size_t>(1 - winner)];
  std::string rid = std::to_string(r.id);
  // A friendly duel is only logged: it returns before any rating, win count or delta changes.
  if (r.friendly) {
    _log(Translation::format("Duelo %d (%s, amistoso): gana %s", {rid, kind, wp.substr(0, 6)}));
    return;
  }
  // One player holding both seats would win and lose against itself, so nothing is rated.
  if (wp == lp) return;
  // An empty answer allows the rating change; otherwise the text is the reason logged, and both
  // deltas stay untouched.
  std::string refused = _moderation.check_rated(wp, lp, kind, _now() - r.started);
  if (!refused.empty()) {
    _log(Translation::format("Duelo %d (%s): no cuenta (%s)", {rid, kind, refused}));
    _ranking.changed = true;
    return;
  }
  // Both ratings are read before either is written, so the exchange is computed from the values
  // before the duel.
  int rw = _ranking.rating_of(wp), rl = _ranking.rating_of(lp);
  int d = Ranking::elo_delta(rw, rl);
  _ranking.player(lp);
  Record& w = _ranking.player(wp);
  w["rating"] = rw + d;
  w["w"] = get_int(w, "w", 0, 0, INT64_MAX / 2) + 1;
  Record& l = _ranking.player(lp);
  // The rating stops at zero: a loser with 10 points facing a d of 16 is stored as 0, not -6.
  l["rating"] = std::max(0, rl - d);
  l["l"] = get_int(l, "l", 0, 0, INT64_MAX / 2) + 1;
  r.delta[static_cast<size_t>(winner)] = d;
  r.delta[static_cast<size_t>(1 - winner)] = -d;
  _moderation.after_rated(wp, lp, d);
  _ranking.changed = true;
  _stat_count(ServerStats::RATED);
  _log(Translation::format("Duelo %d (%s): gana %s (+%d) y pierde %s",
                           {rid, kind, get_str(_ranking.player(wp), "name"), std::to_string(d),
                            get_str(_ranking.player(lp), "name")}));
}

int OnlineServer::_current_season() const {
  // season_fn, when set, replaces the season derived from the wall clock.
  return season_fn ? season_fn() : Ranking::season_of(static_cast<int64_t>(_wall()));
}

void OnlineServer::_check_season() { _ranking.roll_season(_current_season()); }

Record OnlineServer::_top_candidates() {
  std::vector<std::pair<std::string, Record>> rows;
  std::vector<std::string> ids;
  // Keys are gathered first so that the calls into _moderation below do not run while the player
  // map is being iterated.
  for (auto it = _ranking.players.begin(); it != _ranking.players.end(); ++it) ids.push_back(it.key());
  for (const std::string& pid : ids) {
    const Record* r = _ranking.find(pid);
    // Players without a single win or loss are left out of the ranking.
    if (!r || get_int(*r, "w", 0, 0, INT64_MAX / 2) + get_int(*r, "l", 0, 0, INT64_MAX / 2) <= 0) continue;
    if (get_bool(_moderation.ban_state(pid), "banned", false)) continue;
    // The record is looked up again so that no pointer is carried across the ban_state call.
    r = _ranking.find(pid);
    rows.emplace_back(pid, Record{{"pid", pid},
                                  {"name", get_str(*r, "name")},
                                  {"rating", _ranking.rating_of(pid)},
                                  {"w", get_int(*r, "w", 0, 0, INT64_MAX / 2)},
                                  {"l", get_int(*r, "l", 0, 0, INT64_MAX / 2)},
                                  {"badge", _badge_of(pid)}});
  }
  // The sort is stable, so players with equal ratings keep the order in which they were collected.
  std::stable_sort(rows.begin(), rows.end(),
                   [](auto& a, auto& b) { return a.second["rating"].template get<int>() > b.second["rating"].template get<int>(); });
  Record out = Record::array();
  for (auto& [pid, row] : rows) out.push_back(row);
  return out;
}

Record OnlineServer::_top_message(ServerClient&, const std::string& pid) {
  Record cands = _top_candidates();
  // Rank 0 means unranked. It stays for a player missing from the candidates, such as one who is
  // banned or has no games, whose wins and losses are then shown as 0.
  Record you{{"rank", 0}, {"rating", _ranking.rating_of(pid)}, {"w", 0}, {"l", 0}};
  Record list = Record::array();
  // Runs over all candidates, not just the ten that are listed, because the player's own rank may
  // be lower: index 14 gives rank 15 while the list stays at ten rows.
  for (size_t i = 0; i < cands.size(); ++i) {
    Record row = cands[i];
    if (!pid.empty() && row["pid"] == pid)
      you = Record{{"rank", static_cast<int>(i + 1)}, {"rating", row["rating"]}, {"w", row["w"]}, {"l", row["l"]}};
    // The pid is needed for the comparison above but must not reach other clients, so it is
    // removed before the row is listed.
    row.erase("pid");
    if (list.size() < 10) list.push_back(row);
  }
  return Record{{"t", "top"},
                {"you_badge", _badge_of(pid)},
                {"list", list},
                {"you", you},
                {"season", _ranking.season},
                {"days_left", Ranking::days_left_in_month(static_cast<int64_t>(_wall()))},
                {"unclaimed", _ranking.unclaimed_for(pid)}};
}
