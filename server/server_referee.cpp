// The referee's replay: per-seat queues, the decision answerer, the turn controller, the
// act replay, impossible moves, the step budget and the three-way digest comparison.
#include "server/server_referee.h"

#include "engine/base/translation.h"
#include "protocol/lockstep_rules.h"

namespace {

constexpr const char* FOE_TARGET = "atacó a una carta que no es del rival";

const Record& abort_marker() {
  static const Record marker{{"m", "abort"}};
  return marker;
}

// The message kind, a view into the payload ("" when it names none).
std::string_view kind_of(const Record& d) {
  const Record* m = find_key(d, "m");
  return m && m->is_string() ? std::string_view(m->get_ref<const std::string&>()) : std::string_view();
}

}  // namespace

ServerReferee::ServerReferee(int64_t step_budget, int answer_cap) : _budget(step_budget), _answer_cap(answer_cap) {}

ServerReferee::~ServerReferee() {
  // Let every engine loop end before the frames go, so nothing resumes into a freed state.
  _stopped = true;
  if (_st && _st->winner < 0) _st->winner = 2;
  _run.reset();
  _surrender_task.reset();
}

void ServerReferee::start(const Record& setup, BlameFn blame) {
  if (_st) return;
  _blame = std::move(blame);
  _st = std::make_unique<DuelState>();
  _st->slot_of = {0, 1};
  LockstepRules::SetupArgs a = LockstepRules::seat_args(setup, 0);
  if (!_st->setup(a.own, a.opp, a.seed, a.first).empty()) {
    // The server checks every card before a match; a set-up that still fails cannot be judged.
    _unreliable = true;
    _stop();
    return;
  }
  for (int p = 0; p < 2; ++p) {
    _st->chooser[static_cast<size_t>(p)] = [this, p](DuelState&, ChooserRequest r) { return _answer(p, std::move(r)); };
    _st->turn_ctrl[static_cast<size_t>(p)] = [this, p](DuelState&) { return _play_turn(p); };
  }
  _st->net_turn_hook = [this] { _turn_end(); };
  // No presentation hook: the step hook counts the events and never suspends, so the replay
  // stays synchronous and builds no event record.
  _st->step_hook = [this] { _step(); };
  _run = _st->run(MAX_TURNS);
  auto done = [this] {
    if (_stopped) return;
    _finished = true;
    _winner = _run.result();
  };
  if (_run.done()) done();
  else _run.on_done(done);
}

void ServerReferee::feed(int side, const Record& d) {
  if (!_st || _stopped || _finished || (side != 0 && side != 1)) return;
  if (!d.is_object()) return _violation(side, "mensaje con formato imposible");
  std::string_view m = kind_of(d);
  if (m == "hash") {
    return _client_hash(side, static_cast<int>(get_int(d, "turn", 0, INT32_MIN, INT32_MAX)),
                        get_int(d, "h", 0, INT64_MIN / 2, INT64_MAX / 2));
  }
  if (m == "surrender") return _surrender(side);
  if (_waited >= 0 && side != _waited) return _violation(side, "jugada fuera de turno");
  auto& q = _inbox[static_cast<size_t>(side)];
  if (q.size() >= MAX_QUEUE) return _violation(side, "demasiados mensajes seguidos");
  if (q.empty() && _waited == side) {
    // The engine waits for this seat: it reads the payload where it is, without a copy, and
    // runs on until it waits again, all inside this call.
    _offered = &d;
    _offered_side = side;
    _arrived.fire();
    if (!_offered) return;
    _offered = nullptr;
  }
  q.push_back(d);
  _arrived.fire();
}

int ServerReferee::verdict() const {
  if (!_finished || _unreliable || _violator >= 0) return -1;
  return _winner == 0 || _winner == 1 ? _winner : -1;
}

std::string ServerReferee::reason_for(int side) const {
  if (side != 0 && side != 1) return "";
  const auto& r = _reasons[static_cast<size_t>(side)];
  return r.empty() ? "" : r.front();
}

void ServerReferee::close() {
  if (_stopped) return;
  _stop();
}

Task<const Record*> ServerReferee::_next(int p) {
  auto& q = _inbox[static_cast<size_t>(p)];
  _waited = p;
  while (q.empty()) {
    if (_offered && _offered_side == p) {
      _waited = -1;
      const Record* d = _offered;
      _offered = nullptr;
      co_return d;
    }
    if (_stopped || _st->winner >= 0) {
      _waited = -1;
      co_return &abort_marker();
    }
    co_await _arrived;
  }
  _waited = -1;
  _held = std::move(q.front());
  q.pop_front();
  co_return &_held;
}

Task<ChooserAnswer> ServerReferee::_answer(int p, ChooserRequest req) {
  ChooserAnswer none;
  // Counted when asked, as the games count it, so all three stop at the same decision.
  if (!_count_answer()) co_return none;
  const Record& d = *co_await _next(p);
  std::string_view m = kind_of(d);
  if (_stopped || m == "abort") co_return none;
  if (m != "choose") {
    _unreliable = true;
    _stop();
    co_return none;
  }
  ChooserAnswer out;
  std::string why = LockstepRules::decode_choice(*_st, d, req, out);
  if (!why.empty()) {
    _violation(p, why);
    co_return none;
  }
  co_return out;
}

Task<void> ServerReferee::_play_turn(int p) {
  _acts = 0;
  while (_st->winner < 0 && !_stopped) {
    const Record& d = *co_await _next(p);
    if (_stopped) co_return;
    std::string_view m = kind_of(d);
    if (m == "abort" || m == "end") co_return;
    if (m != "act") {
      _unreliable = true;
      _stop();
      co_return;
    }
    if (++_acts > LockstepRules::MAX_ACTS_PER_TURN) {
      _violation(p, "demasiadas jugadas en un turno");
      co_return;
    }
    co_await _replay(p, d);
  }
}

Task<void> ServerReferee::_replay(int p, const Record& d) {
  // `d` is read only before the move runs: the move's decisions take the next payloads.
  std::vector<NetArg> args;
  std::string why = LockstepRules::decode_act(*_st, d, p, FOE_TARGET, args);
  if (!why.empty()) {
    _violation(p, why);
    co_return;
  }
  std::string name = d["a"].get<std::string>();
  // A move whose check refuses changes nothing and an honest game never sends it; a later
  // refusal (a cancelled activation) is a move the sender's engine made as well.
  if (LockstepRules::check_action(*_st, name, args).empty()) {
    co_await LockstepRules::run_action(*_st, std::move(name), std::move(args));
    co_return;
  }
  if (++_bad[static_cast<size_t>(p)] >= LockstepRules::MAX_BAD_MOVES)
    _violation(p, "demasiadas jugadas que las reglas no permiten");
}

void ServerReferee::_step() {
  // Nothing reads the replay's log: keep it short.
  if (_st->log_lines.size() >= 256) _st->log_lines.clear();
  if (_st->event_count > _budget) _give_up();
}

bool ServerReferee::_count_answer() {
  if (_answers_turn != _st->turn) {
    _answers_turn = _st->turn;
    _answers = 0;
  }
  if (++_answers <= _answer_cap) return true;
  _give_up();
  return false;
}

void ServerReferee::_give_up() {
  if (_stopped) return;
  _void = true;
  _stop();
}

void ServerReferee::_violation(int p, const std::string& why) {
  if (_stopped) return;
  _reasons[static_cast<size_t>(p)].push_back(why);
  if (_violator < 0) _violator = p;
  _stop();
}

void ServerReferee::_stop() {
  _stopped = true;
  if (_st && _st->winner < 0) _st->winner = 2;
  _arrived.fire();
}

void ServerReferee::_surrender(int p) {
  if (_st->winner < 0) {
    _surrender_task = _st->surrender(p);
  }
  _arrived.fire();
}

void ServerReferee::_turn_end() {
  if (_stopped) return;
  int t = _st->turn;
  _own_hashes[t] = LockstepRules::state_hash(*_st);
  _compare(t);
}

void ServerReferee::_client_hash(int p, int t, int64_t h) {
  auto& mine = _client_hashes[static_cast<size_t>(p)];
  if (t < 0 || mine.size() > MAX_OPEN_HASHES || _compared.count(t)) return;
  // The first digest of a turn counts: a right one after a wrong one changes nothing.
  if (!mine.emplace(t, h).second) return;
  _compare(t);
}

void ServerReferee::_compare(int t) {
  auto own = _own_hashes.find(t);
  auto a = _client_hashes[0].find(t);
  auto b = _client_hashes[1].find(t);
  if (own == _own_hashes.end() || a == _client_hashes[0].end() || b == _client_hashes[1].end()) return;
  int64_t ref = own->second;
  bool bad0 = a->second != ref, bad1 = b->second != ref;
  _own_hashes.erase(own);
  _client_hashes[0].erase(a);
  _client_hashes[1].erase(b);
  _compared.insert(t);
  if (bad0 && bad1) {
    _unreliable = true;
    _stop();
  } else if (!bad0 && !bad1) {
    ++_agreed;
  } else {
    // The sender of the wrong digest is blamed and the replay ends here, so nothing the
    // other game sends after it saw the desync can be taken for an offence.
    int p = bad0 ? 0 : 1;
    std::string why = Translation::format("huella distinta a la del árbitro en el turno %d", {std::to_string(t)});
    if (_blame) _blame(p, why);
    _violation(p, why);
  }
}
