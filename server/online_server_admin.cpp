// The administrator key check and the command table. A store adds its commands with
// add_admin_command (or a row in _install_admin_commands).
#include <algorithm>

#include <QWebSocket>

#include "engine/base/base64.h"
#include "engine/base/files.h"
#include "engine/base/sha256.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "engine/base/zip_archive.h"
#include "protocol/online_rank.h"
#include "server/estadisticas.h"
#include "server/online_server.h"
#include "server/wire_clean.h"

namespace {

// Answers administrator requests: _on_admin checks the key, finds the command by name in
// _admin_commands, resolves a player when the row asks for one, and runs the row's function. Those
// functions act on moderation, ranking, report and settings state that belongs to OnlineServer,
// and they fill their replies from the record builders further down. Plain outcomes go out through
// _admin_result, while lists and statistics have message types of their own. A backup download
// takes two steps: _queue_download zips and splits the folder into _downloads, and _send_downloads
// hands out the parts, so it has to be called repeatedly until that list is empty.
std::string str(int64_t v) { return std::to_string(v); }

// Walks the tree below root and names each entry by its path relative to root, joined with "/"
// whatever Files::join uses. With rel "a" and a file "b.txt" the entry is "a/b.txt". A directory's
// own files come before those of its subdirectories, and a directory without files leaves no
// entry.
void collect_files(const std::string& root, const std::string& rel, std::vector<ZipArchive::Entry>& out) {
  std::string dir = rel.empty() ? root : Files::join(root, rel);
  std::vector<std::string> subdirs;
  for (const std::string& name : Files::list(dir)) {
    std::string path = Files::join(dir, name), entry = rel.empty() ? name : rel + "/" + name;
    if (Files::is_dir(path)) {
      subdirs.push_back(entry);
      continue;
    }
    std::string bytes;
    // The result of Files::read is tested for being empty while the content arrives in bytes, so a
    // file with no content still gets its entry.
    if (Files::read(path, bytes).empty()) out.push_back({entry, std::move(bytes)});
  }
  for (const std::string& s : subdirs) collect_files(root, s, out);
}

}  // namespace

void OnlineServer::_admin_result(ServerClient& c, bool ok, const std::string& text) {
  _send(c, Record{{"t", "admin_result"}, {"ok", ok}, {"text", text}});
}

// Nothing checks for a name already in the table. _on_admin takes the first match, so a later
// command under an existing name is not reached and the earlier one stays in force.
void OnlineServer::add_admin_command(AdminCommand c) { _admin_commands.push_back(std::move(c)); }

// The order is fixed: address guard, key, command, player. Nothing about commands or players is
// answered before the key has matched.
void OnlineServer::_on_admin(ServerClient& c, const Record& m) {
  // The key stays empty when address limits are off or the address is unknown, and both guard
  // steps are then skipped. The count in login_tries still applies to the connection.
  std::string key = ip_limits && !c.ip.empty() ? ip_key(c.ip) : "";
  if (!key.empty() && _guard_blocked("adm", key)) {
    _admin_result(c, false, "Demasiados intentos con clave incorrecta desde tu conexión. Espera unos minutos.");
    _drop(c);
    return;
  }
  // With no admin_hash set every request is refused, so an unset hash turns administration off
  // instead of accepting some default key. Otherwise the digest is compared as text, so admin_hash
  // must be written in the same letter case that Sha256::hex produces.
  if (admin_hash.empty() || Sha256::hex(WireClean::text_of(m, "key")) != admin_hash) {
    c.login_tries += 1;
    // The event is written only when _guard_fail returns true, not for each wrong key. It carries
    // six characters of the address hash, not the address.
    if (!key.empty() && _guard_fail("adm", key))
      _event(Translation::format("Administración: conexión bloqueada 30 min por probar la clave (%s)",
                                 {ip_hash(c.ip).substr(0, 6)}));
    _log(Translation::format("Intento de administración con clave incorrecta (cliente %d)", {str(c.id)}));
    _admin_result(c, false, "Clave de administrador incorrecta.");
    // The counter was raised above, before this test. Starting from 0, the first five wrong keys
    // are answered and the connection stays; the sixth is answered and then dropped.
    if (c.login_tries > 5) _drop(c);
    return;
  }
  std::string cmd = WireClean::text_of(m, "cmd");
  auto it = std::find_if(_admin_commands.begin(), _admin_commands.end(),
                         [&](const AdminCommand& a) { return a.name == cmd; });
  // Commands that need no player run here, before "who" is looked up. Without this early exit a
  // request such as "stats", which carries no player, would end in the missing-player answer.
  if (it != _admin_commands.end() && !it->needs_player) {
    it->run(c, m, "");
    return;
  }
  // This lookup comes before the unknown-command test, so an unknown command sent without a player
  // that can be found is answered as a missing player.
  std::string pid = _moderation.find(WireClean::text_of(m, "who"), _accounts_map());
  if (pid.empty()) {
    _admin_result(c, false, "No encuentro a ese jugador (o hay varios con ese inicio).");
    return;
  }
  if (it == _admin_commands.end()) {
    _admin_result(c, false, "Orden desconocida.");
    return;
  }
  it->run(c, m, pid);
}

// Fills the command table and is meant to run once, since a second run would append every row
// again. The flag in a row decides what its function may expect: with false the last argument is
// an empty string, with true it is a non-empty player id. The lambdas capture this, so they must
// not be used after the server object is gone.
void OnlineServer::_install_admin_commands() {
  using C = ServerClient;
  auto add = [this](const char* name, bool player, auto fn) {
    _admin_commands.push_back({name, player, fn});
  };
  add("flags", false, [this](C& c, const Record&, const std::string&) {
    _admin_result(c, true, _moderation.report(_accounts_map(), 15));
  });
  // A request without "days" gets 14. _stats_record does the range check itself, so none is needed
  // here.
  add("stats", false, [this](C& c, const Record& m, const std::string&) {
    _send(c, Record{{"t", "admin_stats"}, {"data", _stats_record(static_cast<int>(WireClean::int_of(m, "days", 14)))}});
  });
  add("search", false, [this](C& c, const Record& m, const std::string&) {
    _send(c, Record{{"t", "admin_search"}, {"list", _search_players(WireClean::text_of(m, "q"))}});
  });
  add("badges", false, [this](C& c, const Record&, const std::string&) {
    _send(c, Record{{"t", "admin_badges"}, {"list", _badges_list()}});
  });
  add("announce", false, [this](C& c, const Record& m, const std::string&) {
    // Trimming comes before the cut, so leading spaces don't use up the 140 allowed. A text of
    // nothing but spaces becomes empty and is refused before anybody is notified.
    std::string text = Utf8::cut(Utf8::trim(WireClean::text_of(m, "text")), 140);
    if (text.empty()) return _admin_result(c, false, "Escribe el mensaje.");
    int n = _notice_all(text);
    _event(Translation::format("Aviso enviado a %d conectados: %s", {str(n), text}));
    _admin_result(c, true, Translation::format("Aviso enviado a %d jugadores conectados.", {str(n)}));
  });
  add("set_min_build", false, [this](C& c, const Record& m, const std::string&) {
    // The upper bound is the server's own build, so a typing mistake can't lock out players who
    // have that build. BUILD + 5 is stored as BUILD and -3 as 0; 0 means no minimum, because
    // _prepare refuses only builds below this number.
    min_build = static_cast<int>(std::clamp<int64_t>(WireClean::int_of(m, "n"), 0, BUILD));
    _save_settings();
    _event(Translation::format("Versión mínima del juego: %d", {str(min_build)}));
    _admin_result(c, true,
                  min_build > 0
                      ? Translation::format("Versión mínima: %d (los que tengan una versión anterior no podrán jugar online).",
                                            {str(min_build)})
                      : std::string("Sin versión mínima: puede jugar cualquier versión."));
  });
  add("restart", false, [this](C& c, const Record& m, const std::string&) {
    int live = 0;
    // Rooms can remain in _rooms after their duel with done set, so the size of the map would give
    // too high a number.
    for (auto& [id, r] : _rooms) live += r->done ? 0 : 1;
    // The first request is turned down while duels are running, with their number. The same
    // command with "force" set goes ahead.
    if (live > 0 && !get_bool(m, "force", false))
      return _admin_result(c, false, Translation::format(
          "Hay %d duelos en curso. Espera a que terminen o pulsa de nuevo para forzarlo.", {str(live)}));
    _notice_all("El servidor se reinicia en unos segundos. Vuelve a entrar en un minuto.");
    make_backup();
    _event("Reinicio pedido desde el panel");
    // The restart isn't carried out here. Only its due time is stored, which lets this function go
    // on and send its reply.
    _restart_at = _now() + RESTART_DELAY;
    _admin_result(c, true, "Reiniciando… el panel volverá a conectar solo en unos segundos.");
  });
  // Makes a new copy and queues it for the connection that asked, where "backup" only reports the
  // folder. An empty folder name from make_backup means that no copy was made.
  add("backup_get", false, [this](C& c, const Record&, const std::string&) {
    std::string folder = make_backup();
    if (folder.empty()) return _admin_result(c, false, "No se pudo hacer la copia (¿hay BACKUP_DIR?).");
    _queue_download(c, folder);
  });
  add("report_done", false, [this](C& c, const Record& m, const std::string&) {
    bool ok = _reports.resolve(WireClean::int_of(m, "id"));
    // A missing report is a failure and says so.
    _admin_result(c, ok, ok ? "Reporte cerrado." : "Ese reporte no existe.");
    // Sent in both cases: a panel that tried to close an unknown report is probably showing an old
    // list, and this gives it a new one.
    _send(c, Record{{"t", "admin_stats"}, {"data", _stats_record(static_cast<int>(WireClean::int_of(m, "days", 14)))}});
  });
  add("backup", false, [this](C& c, const Record&, const std::string&) {
    std::string folder = make_backup();
    if (folder.empty()) return _admin_result(c, false, "No se pudo hacer la copia (¿hay BACKUP_DIR?).");
    _admin_result(c, true, "Copia hecha en " + folder);
  });
  add("set_ip_limit", false, [this](C& c, const Record& m, const std::string&) {
    // Kept within 1 to 50, so 0 becomes 1 and 500 becomes 50.
    max_accounts_per_ip = static_cast<int>(std::clamp<int64_t>(WireClean::int_of(m, "n", 2), 1, 50));
    if (!m.contains("n")) max_accounts_per_ip = 2;
    _save_settings();
    _event(Translation::format("Máximo de cuentas por conexión: %d", {str(max_accounts_per_ip)}));
    _admin_result(c, true, Translation::format("Máximo de cuentas por conexión (IP): %d.", {str(max_accounts_per_ip)}));
  });
  // Returns at most 12 cards whose Spanish or raw name contains the query, or whose id equals it.
  // A query below two characters gets an empty list, not an error, so the panel can send it while
  // the text is still being typed.
  add("card_find", false, [this](C& c, const Record& m, const std::string&) {
    std::string q = Utf8::lower(Utf8::trim(WireClean::text_of(m, "q")));
    Record list = Record::array();
    if (Utf8::length(q) >= 2)
      for (const auto& e : _cards->all()) {
        if (list.size() >= 12) break;
        // A card without a Spanish name is listed under its raw name.
        std::string es = e.spanish_name.empty() ? e.raw_name : e.spanish_name;
        if (Utf8::lower(es).find(q) != std::string::npos || Utf8::lower(e.raw_name).find(q) != std::string::npos ||
            e.id == q)
          list.push_back(Record{{"id", e.id}, {"name", es}});
      }
    _send(c, Record{{"t", "admin_cards"}, {"list", list}});
  });
  add("info", true, [this](C& c, const Record&, const std::string& pid) {
    _admin_result(c, true, _moderation.describe(pid, _accounts_map()));
  });
  add("player", true, [this](C& c, const Record&, const std::string& pid) {
    _send(c, Record{{"t", "admin_player"}, {"data", _player_card(pid)}});
  });
  add("badge", true, [this](C& c, const Record& m, const std::string& pid) {
    Record badge = WireClean::clean_badge(m);
    // This is a reference into the ranking, so the lines below edit the stored record in place.
    // That is why changed has to be set by hand afterwards.
    Record& rec = _ranking.player(pid);
    // An empty result from clean_badge is the request to remove the badge. The field is erased, so
    // no empty badge is left in the record.
    if (badge.empty()) rec.erase("badge");
    else rec["badge"] = badge;
    _ranking.changed = true;
    std::string who = Moderation::user_of(pid, _accounts_map());
    _event(Translation::format("Insignia de %s: %s", {who.empty() ? _label(pid) : who,
                                                        badge.empty() ? std::string("quitada") : dump_record(badge)}));
    // The player card and the badge list are built again after the edit, so the panel shows the
    // new state without asking for it.
    _send(c, Record{{"t", "admin_player"}, {"data", _player_card(pid)}});
    _send(c, Record{{"t", "admin_badges"}, {"list", _badges_list()}});
    _admin_result(c, true, badge.empty() ? "Insignia quitada." : "Insignia guardada.");
  });
  add("ban", true, [this](C& c, const Record& m, const std::string& pid) {
    _moderation.ban(pid, WireClean::int_of(m, "mins"), WireClean::text_of(m, "why"));
    _ranking.changed = true;
    // Read after the ban has been stored, so the text describes the new ban.
    std::string text = _moderation.ban_text(pid);
    // The connections are given a deadline instead of being dropped at once, which leaves time for
    // the "banned" error to reach the player first.
    double kick = _now() + KICK_DELAY;
    // The loop goes on after a match, because one player id may be held by more than one open
    // connection.
    for (auto& [id, other] : _clients)
      if (other->pid == pid && !other->closed) {
        _err(*other, "banned", text);
        other->kick_at = kick;
      }
    _log("Administración: suspendido " + pid.substr(0, 8));
    _admin_result(c, true, "Suspendido.\n" + _moderation.describe(pid, _accounts_map()));
  });
  // Lifting a ban that wasn't there still answers with ok set to true; only the text tells the two
  // cases apart.
  add("unban", true, [this](C& c, const Record&, const std::string& pid) {
    bool was = _moderation.unban(pid);
    _ranking.changed = true;
    _log("Administración: readmitido " + pid.substr(0, 8));
    _admin_result(c, true, was ? "Readmitido." : "No estaba suspendido.");
  });
}

// Reaches every open connection, logged in or not, and returns how many there were. Entries that
// are already closed but still in _clients are neither sent to nor counted.
int OnlineServer::_notice_all(const std::string& text) {
  int n = 0;
  for (auto& [id, c] : _clients)
    if (!c->closed) {
      _send(*c, Record{{"t", "notice"}, {"text", text}});
      ++n;
    }
  return n;
}

// Account "ana" with player name "Luna" gives "ana (Luna)", and just "ana" when the name is
// missing or identical. Without an account the name is used, and without either the first six
// characters of the id, so a row always has something to show.
std::string OnlineServer::_label(const std::string& pid) {
  std::string acct = Moderation::user_of(pid, _accounts_map());
  const Record* r = _ranking.find(pid);
  std::string name = r ? get_str(*r, "name") : "";
  if (!acct.empty()) return name.empty() || name == acct ? acct : acct + " (" + name + ")";
  return name.empty() ? pid.substr(0, 6) : name;
}

// Stops at 12 matches in the order of the ranking's player map, so a broad query shows the first
// ones found, not the best ones. Fewer than two characters give an empty list.
Record OnlineServer::_search_players(const std::string& query) {
  std::string q = Utf8::lower(Utf8::trim(query));
  Record out = Record::array();
  if (Utf8::length(q) < 2) return out;
  const Record& accounts = _accounts_map();
  for (auto it = _ranking.players.begin(); it != _ranking.players.end() && out.size() < 12; ++it) {
    std::string acct = Moderation::user_of(it.key(), accounts);
    std::string name = get_str(*it, "name");
    // With a start position of 0, rfind can match only at the beginning, so ids are searched by
    // prefix while names and accounts match anywhere. The id "ab12" is found by "ab" but not by
    // "12".
    if (Utf8::lower(acct).find(q) == std::string::npos && Utf8::lower(name).find(q) == std::string::npos &&
        it.key().rfind(q, 0) != 0)
      continue;
    out.push_back(Record{{"who", it.key()}, {"account", acct}, {"name", name},
                         {"rating", get_int(*it, "rating", 1000, 0, INT32_MAX)},
                         {"w", get_int(*it, "w", 0, 0, INT32_MAX)}, {"l", get_int(*it, "l", 0, 0, INT32_MAX)}});
  }
  return out;
}

// Goes through all ranking records and cleans each stored badge again before listing it; one that
// comes out empty is left out.
Record OnlineServer::_badges_list() {
  Record out = Record::array();
  const Record& accounts = _accounts_map();
  for (auto it = _ranking.players.begin(); it != _ranking.players.end(); ++it) {
    Record b = WireClean::clean_badge(it->value("badge", Record()));
    if (!it->contains("badge") || b.empty()) continue;
    std::string acct = Moderation::user_of(it.key(), accounts);
    out.push_back(Record{{"who", acct.empty() ? it.key().substr(0, 8) : acct}, {"name", get_str(*it, "name")}, {"badge", b}});
  }
  return out;
}

Record OnlineServer::_player_card(const std::string& pid) {
  const Record& accounts = _accounts_map();
  std::string acct = Moderation::user_of(pid, accounts);
  Record st = _moderation.ban_state(pid);
  const Record* r = _ranking.find(pid);
  // A player without a ranking record gets an empty object, so the reads below fall back to their
  // defaults.
  Record rec = r ? *r : Record::object();
  bool online = false, in_duel = false;
  for (auto& [id, c] : _clients)
    if (c->pid == pid && !c->closed) {
      online = true;
      // Once true it stays true: with two open connections, one in a room and one idle, the player
      // counts as being in a duel whichever comes last.
      in_duel = in_duel || c->room != 0;
    }
  int rating = _ranking.rating_of(pid);
  int64_t created = 0;
  // The contains test has to come first, because accounts is const and indexing can't add a
  // missing entry.
  if (!acct.empty() && accounts.contains(acct)) created = get_int(accounts[acct], "created", 0, 0, INT64_MAX / 2);
  return Record{{"who", pid}, {"account", acct}, {"name", get_str(rec, "name")}, {"rating", rating},
                {"w", get_int(rec, "w", 0, 0, INT32_MAX)}, {"l", get_int(rec, "l", 0, 0, INT32_MAX)},
                {"flags", get_int(rec, "flags", 0, 0, INT32_MAX)}, {"susp", get_int(rec, "susp", 0, 0, INT32_MAX)},
                {"banned", get_bool(st, "banned", false)}, {"ban_until", get_int(st, "until", 0, 0, INT64_MAX / 2)},
                {"ban_why", get_str(st, "why")}, {"badge", WireClean::clean_badge(rec.value("badge", Record()))},
                {"notes", get_arr(rec, "notes", 8)}, {"created", created}, {"online", online},
                {"in_duel", in_duel}, {"reports_against", _reports.against(pid)},
                {"tier", OnlineRank::tier_name(rating)}};
}

// Describes at most 40 rooms whose duel isn't done. A room without a referee reports turn 0 and
// can only be in the states "ok" or disconnected.
Record OnlineServer::_live_duels() {
  Record out = Record::array();
  double now = _now();
  for (auto& [id, r] : _rooms) {
    if (r->done || out.size() >= 40) continue;
    std::string state = "ok";
    if (r->ref && r->ref->violator() >= 0) state = "jugada imposible";
    else if (r->ref && r->ref->lost_thread()) state = "árbitro sin seguir";
    // Assigned last on purpose of order: a disconnected side replaces whatever the referee found,
    // so a room with both conditions is shown as disconnected. A negative value in lost means that
    // side is present.
    if (r->lost[0] >= 0 || r->lost[1] >= 0) state = "alguien desconectado";
    out.push_back(Record{{"id", id}, {"a", _label(r->pids[0])}, {"b", _label(r->pids[1])},
                         {"ra", _ranking.rating_of(r->pids[0])}, {"rb", _ranking.rating_of(r->pids[1])},
                         {"secs", static_cast<int64_t>(now - r->started)}, {"friendly", r->friendly},
                         {"turn", r->ref ? r->ref->turn() : 0}, {"state", state}});
  }
  return out;
}

// Builds the whole panel snapshot anew on each call, walking clients, rooms and all ranked
// players. The day count is forced into 1 to 400, so 0 becomes 1 and 1000 becomes 400.
Record OnlineServer::_stats_record(int days) {
  days = std::clamp(days, 1, 400);
  int64_t now = static_cast<int64_t>(_wall());
  int logged = 0, in_duel = 0, rooms = 0;
  for (auto& [id, c] : _clients) {
    logged += c->account.empty() ? 0 : 1;
    // Counts connections, not duels: one running duel with both players connected adds 2 here and
    // 1 to rooms.
    in_duel += c->room != 0 ? 1 : 0;
  }
  for (auto& [id, r] : _rooms) rooms += r->done ? 0 : 1;
  Record tiers = Record::object(), flagged = Record::array();
  int ranked = 0, bans = 0;
  std::vector<std::pair<int64_t, Record>> fl;
  // The ids are copied first, so no iterator into players is held open while the loop below calls
  // into moderation and ranking.
  std::vector<std::string> ids;
  for (auto it = _ranking.players.begin(); it != _ranking.players.end(); ++it) ids.push_back(it.key());
  const Record& accounts = _accounts_map();
  for (const std::string& pid : ids) {
    bool banned = get_bool(_moderation.ban_state(pid), "banned", false);
    // Dereferenced without a null check because the id comes from the same map. This holds as long
    // as nothing called in the loop removes a player.
    const Record& r = *_ranking.find(pid);
    int rating = _ranking.rating_of(pid);
    int64_t w = get_int(r, "w", 0, 0, INT32_MAX), l = get_int(r, "l", 0, 0, INT32_MAX);
    bans += banned ? 1 : 0;
    // Only players with at least one win or loss count as ranked and enter the tier totals. Bans
    // and flags are looked at for everybody.
    if (w + l > 0) {
      ++ranked;
      std::string t = OnlineRank::tier_name(rating);
      tiers[t] = get_int(tiers, t, 0, 0, INT32_MAX) + 1;
    }
    int64_t score = Moderation::score(r);
    // A banned player is listed even with a score of 0, although the cut to 15 after sorting may
    // still leave that row out.
    if (score > 0 || banned) {
      std::string acct = Moderation::user_of(pid, accounts);
      fl.emplace_back(score, Record{{"score", score}, {"who", acct.empty() ? pid.substr(0, 8) : acct},
                                    {"name", get_str(r, "name")}, {"rating", rating},
                                    {"flags", get_int(r, "flags", 0, 0, INT32_MAX)},
                                    {"susp", get_int(r, "susp", 0, 0, INT32_MAX)}, {"banned", banned},
                                    {"w", w}, {"l", l}});
    }
  }
  // Compares the score alone, as the records have no useful order. The stable sort keeps equal
  // scores in the order of the player map.
  std::stable_sort(fl.begin(), fl.end(), [](auto& a, auto& b) { return a.first > b.first; });
  for (size_t i = 0; i < fl.size() && i < 15; ++i) flagged.push_back(fl[i].second);
  Record top = Record::array();
  Record cands = _top_candidates();
  for (size_t i = 0; i < cands.size() && i < 5; ++i) {
    Record row = cands[i];
    // The internal id is taken out of the copied row before it goes to the panel.
    row.erase("pid");
    top.push_back(row);
  }
  Record hist = _stats_history(days);
  // The last row also serves as "today" in the result, so the history has to run from oldest to
  // newest. The limit of 400 equals the largest day count allowed above.
  Record history = get_arr(hist, "history", 400);
  // These names must be the same as the ServerStats constants used in the loop, which reads each
  // total before adding to it.
  Record referee{{"cheats", 0}, {"liars", 0}, {"blames", 0}, {"unreliable", 0}};
  for (const Record& d : history) {
    for (const char* k : {ServerStats::CHEATS, ServerStats::LIARS, ServerStats::BLAMES,
                          ServerStats::UNRELIABLE})
      referee[k] = referee[k].get<int64_t>() + get_int(d, k, 0, 0, INT32_MAX);
  }
  referee["enabled"] = referee_enabled;
  Record reports = Record::array();
  // Each report is taken by value, so the two labels are added to a copy and not to the stored
  // report.
  for (Record r : _reports.open_list(20)) {
    r["who_label"] = _label(get_str(r, "who"));
    r["by_label"] = _label(get_str(r, "by"));
    reports.push_back(r);
  }
  Record events = Record::array();
  for (size_t i = 0; i < _events.size() && i < 20; ++i) events.push_back(_events[i]);
  Record live{{"online", online_count()}, {"logged", logged}, {"in_duel", in_duel},
              {"queued", static_cast<int>(_queue.size())}, {"rooms", rooms}, {"codes", static_cast<int>(_codes.size())}};
  return Record{{"now", now}, {"build", BUILD}, {"min_build", min_build}, {"version", VERSION},
                {"uptime", now - _start_wall}, {"season", _ranking.season},
                {"days_left", Ranking::days_left_in_month(now)}, {"last_backup", _last_backup_path},
                {"live", live}, {"ip", _guard_info()}, {"market_n", _market_count()},
                {"totals", Record{{"accounts", accounts.is_object() ? static_cast<int>(accounts.size()) : 0},
                                  {"ranked", ranked}, {"bans", bans}, {"matches_since_start", _matches},
                                  {"connections_since_start", _connections}}},
                {"today", history.empty() ? _stats_today() : history.back()}, {"history", history},
                {"tiers", tiers}, {"top", top}, {"flagged", flagged}, {"countries", _countries()},
                {"duels", _live_duels()}, {"events", events}, {"referee", referee}, {"reports", reports},
                {"reports_open", _reports.open_count()}};
}

// Zips the folder in memory and stores it as Base64 text in parts of CHUNK characters. The size
// limit applies to the zip, while the text is about a third longer: 3000 bytes become 4000
// characters. Nothing is sent here except the announcement.
void OnlineServer::_queue_download(ServerClient& c, const std::string& folder) {
  std::vector<ZipArchive::Entry> entries;
  collect_files(folder, "", entries);
  std::string err;
  std::string zip = entries.empty() ? "" : ZipArchive::write(entries, err);
  auto size = static_cast<int64_t>(zip.size());
  if (zip.empty() || size > BACKUP_MAX_BYTES)
    return _admin_result(c, false, Translation::format(
        "La copia es demasiado grande para bajarla por aquí (%d KB). Está en el servidor: %s", {str(size / 1024), folder}));
  std::string b64 = Base64::encode(zip);
  Download d;
  // The id is kept instead of a pointer, because the connection may be gone before the last part
  // is sent.
  d.client = c.id;
  d.name = Files::name_of(folder) + ".zip";
  d.size = size;
  // The last part holds the remainder, as substr stops at the end of the text: 2.5 times CHUNK
  // gives three parts.
  for (size_t i = 0; i < b64.size(); i += CHUNK) d.parts.push_back(b64.substr(i, CHUNK));
  _downloads.push_back(std::move(d));
  _admin_result(c, true, Translation::format("Preparando la descarga (%d KB)…", {str(size / 1024)}));
}

// Each call sends at most four parts per download, so one of ten parts needs three calls: 4, 4 and
// 2. The function given to erase_if does the sending, and its result removes downloads that are
// complete or whose client is gone.
void OnlineServer::_send_downloads() {
  std::erase_if(_downloads, [this](Download& d) {
    ServerClient* c = client(d.client);
    if (!c || c->closed) return true;
    for (int sent = 0; sent < 4 && d.next < d.parts.size(); ++sent) {
      // Waits while 20000 bytes or more are still unsent in the socket, so a slow connection
      // doesn't pile up data in memory. Since next isn't raised, the following call resumes with
      // the same part.
      if (c->ws && c->ws->bytesToWrite() >= 20000) break;
      _send(*c, Record{{"t", "admin_file"}, {"name", d.name}, {"part", static_cast<int>(d.next)},
                       {"total", static_cast<int>(d.parts.size())}, {"data", d.parts[d.next]}});
      ++d.next;
    }
    return d.next >= d.parts.size();
  });
}
