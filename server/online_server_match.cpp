// Match requests, the ranked queue, private room codes, rematches and starting a room.
#include <algorithm>
#include <cmath>

#include "engine/base/translation.h"
#include "engine/base/utf8.h"
#include "server/estadisticas.h"
#include "server/online_server.h"
#include "server/wire_clean.h"

// Takes players from a request to a running duel by one of three ways: the rating queue, a private
// code or a rematch. For the first two, _prepare checks versions, cards, deck and identity and
// stores the results on the client; a rematch reuses what is stored. All three end in _start_room,
// which creates the room and sends both sides the same duel data. The queued flag belongs with
// _queue and the code with _codes, so each pair has to change together.
bool OnlineServer::_prepare(ServerClient& c, const Record& m) {
  // Refused without a message while the client is in a duel, queued or hosting a code, so it waits
  // in one place at a time.
  if (c.room != 0 || c.queued || !c.code.empty()) return false;
  if (WireClean::int_of(m, "ver") != VERSION) {
    _err(c, "version", "Tu juego es de otra versión del servidor. Actualiza el juego.");
    return false;
  }
  if (WireClean::int_of(m, "build") < min_build) {
    _err(c, "old_build", "Hay una versión nueva del juego. Actualiza para poder jugar online.");
    return false;
  }
  if (WireClean::text_of(m, "hash") != _data_hash) {
    _err(c, "cards", "Tus cartas no coinciden con las del servidor. Actualiza el juego.");
    return false;
  }
  const Record* deck_v = find_key(m, "deck");
  auto deck = deck_v ? WireClean::deck_from(*deck_v, *_cards) : std::nullopt;
  if (!deck) {
    _err(c, "deck", "El mazo no es válido.");
    return false;
  }
  std::vector<std::string> main = (*deck)["main"].get<std::vector<std::string>>();
  std::vector<std::string> extra = (*deck)["extra"].get<std::vector<std::string>>();
  auto broken = _cards->validate_deck(main, extra);
  if (!broken.empty()) {
    _err(c, "deck", broken.front());
    return false;
  }
  c.deck = *deck;
  c.cos = WireClean::clean_cos(m.value("cos", Record()), *_cards);
  c.look = WireClean::clean_look(m.value("look", Record()));
  c.name = WireClean::sanitize_name(WireClean::text_of(m, "name"));
  // Runs after c.name is filled in, because _auth passes that name to the ranking.
  if (!_auth(c, m)) return false;
  _ranking.player(c.pid, c.name)["name"] = c.name;
  _ranking.changed = true;
  // Withdraws an earlier rematch offer; otherwise the old opponent could accept it and pull this
  // client into another duel.
  c.rematch_with = 0;
  return true;
}

void OnlineServer::_on_queue(ServerClient& c, const Record& m) {
  if (!_prepare(c, m)) return;
  c.queued = true;
  c.queued_at = _now();
  _queue.push_back(c.id);
  _send(c, Record{{"t", "queued"},
                  {"online", online_count()},
                  {"queued", static_cast<int>(_queue.size())},
                  {"rating", _ranking.rating_of(c.pid)},
                  {"unclaimed", _ranking.unclaimed_for(c.pid)}});
  // Comes last, so the client hears "queued" before a possible "matched".
  _try_match();
}

// Characters are drawn independently, so the result may equal a code in use. The caller has to
// check for that.
std::string OnlineServer::_draw_code() {
  std::string code;
  for (int i = 0; i < CODE_LEN; ++i) code += CODE_CHARS[_rng.below(31)];
  return code;
}

void OnlineServer::_on_room_create(ServerClient& c, const Record& m) {
  if (!_prepare(c, m)) return;
  std::string code;
  for (int i = 0; i < 50; ++i) {
    code = _draw_code();
    if (!_codes.contains(code)) break;
    // Cleared after a collision, so an empty code after the loop means that all 50 tries were
    // taken.
    code.clear();
  }
  if (code.empty()) {
    _err(c, "code", "No se pudo crear la sala. Prueba otra vez.");
    return;
  }
  c.code = code;
  c.code_at = _now();
  _codes[code] = c.id;
  _send(c, Record{{"t", "room"}, {"code", code}, {"rating", _ranking.rating_of(c.pid)}});
}

void OnlineServer::_on_room_join(ServerClient& c, const Record& m) {
  std::string code = Utf8::upper(Utf8::trim(WireClean::text_of(m, "code")));
  auto it = _codes.find(code);
  ServerClient* host = it == _codes.end() ? nullptr : client(it->second);
  // Comparing the host's own code as well rejects an entry in _codes that the host no longer
  // stands behind.
  if (!host || host->room != 0 || host == &c || host->code != code) {
    _err(c, "code", "Ese código no existe o la sala ya empezó.");
    return;
  }
  if (!_prepare(c, m)) return;
  // The code is used up only after the joining player has passed _prepare, so a refused deck
  // leaves the room open for another try.
  _codes.erase(code);
  host->code.clear();
  _start_room(*host, c, true);
}

// The first request is stored as an offer; the other side's request finds it and starts the duel,
// which stays friendly or ranked as before.
void OnlineServer::_on_rematch(ServerClient& c, const Record&) {
  ServerClient* o = client(c.last_opp);
  if (c.room != 0 || !o || o->closed || o->room != 0) {
    _send(c, Record{{"t", "rematch_gone"}});
    return;
  }
  if (o->rematch_with == c.id) {
    o->rematch_with = 0;
    c.rematch_with = 0;
    // Both may still wait in the queue or host a code from before; a duel replaces that.
    _unqueue(*o);
    _unqueue(c);
    _start_room(*o, c, c.last_friendly);
    return;
  }
  c.rematch_with = o->id;
  _send(*o, Record{{"t", "rematch_offer"}});
  _send(c, Record{{"t", "rematch_wait"}});
}

void OnlineServer::_unqueue(ServerClient& c) {
  c.queued = false;
  std::erase(_queue, c.id);
  if (!c.code.empty()) {
    auto it = _codes.find(c.code);
    // The owner is compared too, so an entry that now belongs to another host isn't removed.
    if (it != _codes.end() && it->second == c.id) _codes.erase(it);
    c.code.clear();
  }
}

void OnlineServer::_try_match() {
  // Ids without a client go first, because the loops below use the pointers from client() without
  // a null check.
  std::erase_if(_queue, [this](int id) { return client(id) == nullptr; });
  double now = _now();
  bool found = true;
  while (found && _queue.size() >= 2) {
    found = false;
    size_t bi = 0, bj = 0;
    double best = 0;
    for (size_t i = 0; i < _queue.size(); ++i) {
      ServerClient* a = client(_queue[i]);
      for (size_t j = i + 1; j < _queue.size(); ++j) {
        ServerClient* b = client(_queue[j]);
        double gap = std::abs(_ranking.rating_of(a->pid) - _ranking.rating_of(b->pid));
        double waited = std::min(now - a->queued_at, now - b->queued_at);
        // The allowed gap grows by 25 points per second, counted for whoever has waited less.
        // After waits of 10 and 4 seconds it is 200 + 25 * 4 = 300, so a gap of 320 must wait
        // longer.
        if (gap > 200.0 + 25.0 * waited) continue;
        if (!found || gap < best) {
          found = true;
          best = gap;
          bi = i;
          bj = j;
        }
      }
    }
    if (!found) break;
    ServerClient* a = client(_queue[bi]);
    ServerClient* b = client(_queue[bj]);
    // bj is always greater than bi, so it is erased first; the other order would shift the entry
    // at bj.
    _queue.erase(_queue.begin() + static_cast<long>(bj));
    _queue.erase(_queue.begin() + static_cast<long>(bi));
    _start_room(*a, *b, false);
  }
}

// Removes codes older than room_code_ttl and those whose host is gone. Only a host that still
// exists is told.
void OnlineServer::_expire_codes() {
  double now = _now();
  for (auto it = _codes.begin(); it != _codes.end();) {
    ServerClient* host = client(it->second);
    if (host && now - host->code_at <= room_code_ttl) {
      ++it;
      continue;
    }
    if (host) {
      host->code.clear();
      _send(*host, Record{{"t", "room_expired"}});
    }
    it = _codes.erase(it);
  }
}

// Both clients must exist and hold a deck. Side 0 is a and side 1 is b, in ids, pids, tokens and
// decks alike.
void OnlineServer::_start_room(ServerClient& a, ServerClient& b, bool friendly) {
  auto r = std::make_unique<ServerRoom>();
  r->friendly = friendly;
  ServerClient* cs[2] = {&a, &b};
  for (int s = 0; s < 2; ++s) {
    ServerClient& me = *cs[s];
    ServerClient& other = *cs[1 - s];
    me.last_opp = other.id;
    me.last_friendly = friendly;
    me.rematch_with = 0;
    me.opp_pid = other.pid;
    me.opp_name = other.name;
  }
  r->id = _next_room++;
  r->ids = {a.id, b.id};
  r->pids = {a.pid, b.pid};
  r->tokens = {_token(), _token()};
  r->last_act = r->started = _now();
  for (int s = 0; s < 2; ++s) {
    cs[s]->queued = false;
    cs[s]->room = r->id;
    cs[s]->side = s;
    cs[s]->last_room = r->id;
  }
  std::erase(_queue, a.id);
  std::erase(_queue, b.id);
  // One seed, one starting side and one pair of decks go to both players and the referee, so all
  // three start from the same data.
  int64_t seed = _rng.next_u32();
  int first = static_cast<int>(_rng.next_u32() % 2);
  r->turn_side = first;
  ++_matches;
  _stat_count(friendly ? ServerStats::FRIENDLY : ServerStats::MATCHES);
  Record decks = Record::array({a.deck.value_or(Record::object()), b.deck.value_or(Record::object())});
  int room_id = r->id;
  if (referee_enabled && referee_factory) {
    r->ref = referee_factory();
    // The callback keeps the room's id instead of a pointer, so it doesn't depend on the room
    // still existing when it is called.
    if (r->ref)
      r->ref->start(Record{{"you", 0}, {"first", first}, {"seed", seed}, {"decks", decks}},
                    [this, room_id](int side, const std::string& why) { _on_blame(room_id, side, why); });
  }
  // Taken before the move, which leaves r empty. The room itself stays where it is on the heap, so
  // the reference remains valid.
  ServerRoom& room_ref = *r;
  _rooms[room_id] = std::move(r);
  for (int s = 0; s < 2; ++s) {
    ServerClient& me = *cs[s];
    ServerClient& other = *cs[1 - s];
    _send(me, Record{{"t", "matched"},
                     {"room", room_id},
                     {"you", s},
                     {"seed", seed},
                     {"first", first},
                     {"friendly", friendly},
                     {"token", room_ref.tokens[static_cast<size_t>(s)]},
                     {"rating", _ranking.rating_of(me.pid)},
                     {"opp_rating", _ranking.rating_of(other.pid)},
                     {"opp_name", other.name},
                     {"opp_cos", other.cos},
                     {"opp_look", other.look},
                     {"badge", _badge_of(me.pid)},
                     {"opp_badge", _badge_of(other.pid)},
                     {"decks", decks}});
  }
  _log(Translation::format("Duelo %d: %s contra %s", {std::to_string(room_id), a.name, b.name}));
}

// An unknown player and one without a badge both give an empty record, so the "matched" message
// can be filled without a special case.
Record OnlineServer::_badge_of(const std::string& pid) {
  const Record* r = _ranking.find(pid);
  return r ? WireClean::clean_badge(r->value("badge", Record())) : Record::object();
}
