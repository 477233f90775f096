// The lockstep link: local hooks that send, remote hooks that wait on the inbox and
// replay, surrenders, the digest exchange, the answer cap and the four failure flags.
#include "online/online_link.h"

#include "engine/base/translation.h"
#include "online/net_client.h"

namespace {

constexpr const char* FOE_TARGET = "atacó a una carta que no es tuya";

std::string kind_of(const Record& d) {
  const Record* m = find_key(d, "m");
  return m && m->is_string() ? m->get<std::string>() : "";
}

}  // namespace

OnlineLink::OnlineLink(QObject* parent) : QObject(parent) {}

OnlineLink::~OnlineLink() { detach(); }

LockstepRules::SetupArgs OnlineLink::setup_args(const Record& match_info) {
  return LockstepRules::setup_args(match_info);
}

void OnlineLink::prepare(DuelState& st, const Record& match_info) {
  _st = &st;
  info = match_info;
  my_slot = static_cast<int>(get_int(match_info, "you", 0, 0, 1));
  st.slot_of = {my_slot, 1 - my_slot};
}

void OnlineLink::attach(NetClient* client, LocalChoose local_choose, LocalTurn local_turn) {
  _client = client;
  attach(static_cast<LinkTransport*>(client), std::move(local_choose), std::move(local_turn));
  _conns.push_back(connect(client, &NetClient::act_received, this, [this](int, const Record& d) { receive(d); }));
  _conns.push_back(connect(client, &NetClient::opponent_left, this,
                           [this](const QString& r) { opponent_left(r.toStdString()); }));
  _conns.push_back(connect(client, &NetClient::disconnected, this,
                           [this](const QString& r) { connection_lost(r.toStdString()); }));
}

void OnlineLink::attach(LinkTransport* transport, LocalChoose local_choose, LocalTurn local_turn) {
  _net = transport;
  _choose = std::move(local_choose);
  _turn = std::move(local_turn);
  if (!_st) return;
  _st->net_hook = [this](const std::string& name, const std::vector<NetArg>& args) { _on_action(name, args); };
  _st->net_turn_hook = [this] { _on_turn_end(); };
  _st->chooser[0] = [this](DuelState&, ChooserRequest r) { return _local_choose(std::move(r)); };
  _st->chooser[1] = [this](DuelState&, ChooserRequest r) { return _remote_choose(std::move(r)); };
  _st->turn_ctrl[0] = [this](DuelState&) { return _local_turn(); };
  _st->turn_ctrl[1] = [this](DuelState&) { return _remote_turn(); };
}

void OnlineLink::detach() {
  for (auto& c : _conns) disconnect(c);
  _conns.clear();
  if (_st) {
    _st->net_hook = nullptr;
    _st->net_turn_hook = nullptr;
  }
}

Task<void> OnlineLink::surrender() {
  if (!_st || _st->winner >= 0) co_return;
  // The engine reports a surrender only between actions; the link sends it from anywhere.
  _send_surrender();
  co_await _st->surrender(0);
  _arrived.fire();
}

void OnlineLink::_send_surrender() {
  if (_surrender_sent || _failed() || !_net) return;
  _surrender_sent = true;
  _net->send_act(Record{{"m", "surrender"}});
}

int64_t OnlineLink::state_hash() const { return _st ? LockstepRules::state_hash(*_st) : 0; }

void OnlineLink::receive(const Record& d) {
  std::string m = kind_of(d);
  if (m == "hash") {
    int t = static_cast<int>(get_int(d, "turn", 0, INT32_MIN, INT32_MAX));
    // The first digest of a turn counts, as at the referee.
    _opp_hashes.emplace(t, get_int(d, "h", 0, INT64_MIN / 2, INT64_MAX / 2));
    _compare(t);
    return;
  }
  if (m == "surrender" && _st) {
    // A surrender ends the duel wherever the engine waits, also inside an action (a second
    // one must not replace the first while its end of duel may still be shown).
    if (!_opp_surrendered) _opp_surrender_task = _opp_surrender();
    _arrived.fire();
    return;
  }
  _inbox.push_back(d);
  _arrived.fire();
}

void OnlineLink::opponent_left(const std::string& reason) {
  opp_gone = true;
  opp_reason = reason;
  _abort(trf("El rival se fue (%s)", reason));
}

void OnlineLink::connection_lost(const std::string& reason) {
  _abort(trf("Se perdió la conexión (%s)", reason));
}

void OnlineLink::_send(const Record& payload) {
  // A decided or failed duel sends nothing more: whatever a stopped engine still does was
  // never a move of the player.
  if (!_net || _failed() || (_st && _st->winner >= 0)) return;
  _net->send_act(payload);
}

void OnlineLink::_on_action(const std::string& name, const std::vector<NetArg>& args) {
  if (name == "surrender") return _send_surrender();
  // A move its check refuses changes nothing here and would be counted against us there.
  if (!LockstepRules::check_action(*_st, name, args).empty()) {
    ++withheld;
    return;
  }
  _send(Record{{"m", "act"}, {"a", name}, {"p", LockstepRules::encode_args(*_st, args)}});
}

void OnlineLink::_on_turn_end() {
  int t = _st->turn;
  int64_t h = LockstepRules::state_hash(*_st);
  _own_hashes[t] = h;
  _send(Record{{"m", "hash"}, {"turn", t}, {"h", h}});
  _compare(t);
}

void OnlineLink::_compare(int t) {
  auto a = _own_hashes.find(t);
  auto b = _opp_hashes.find(t);
  if (a == _own_hashes.end() || b == _opp_hashes.end()) return;
  last_hash_turn = t;
  if (a->second != b->second) _declare_desync(t);
}

void OnlineLink::_declare_cheat(const std::string& why) {
  if (cheated) return;
  cheated = true;
  cheat_reason = why;
  if (_net) _net->send_cheat_report(why);
  emit cheat(QString::fromStdString(why));
  _arrived.fire();
}

void OnlineLink::_abort(const std::string& why) {
  if (is_aborted) return;
  is_aborted = true;
  abort_reason = why;
  emit aborted(QString::fromStdString(why));
  _arrived.fire();
}

void OnlineLink::_declare_desync(int t) {
  if (desynced) return;
  desynced = true;
  emit desync(t);
  _arrived.fire();
}

void OnlineLink::_declare_loop() {
  if (looped) return;
  looped = true;
  emit loop(_st->turn);
  _arrived.fire();
}

bool OnlineLink::_count_answer() {
  if (_answers_turn != _st->turn) {
    _answers_turn = _st->turn;
    _answers = 0;
  }
  if (++_answers <= answer_cap) return true;
  _declare_loop();
  return false;
}

Task<Record> OnlineLink::_next() {
  while (_inbox.empty()) {
    // A duel decided here (a local surrender) waits for nothing more.
    if (_failed() || _st->winner >= 0) {
      Record marker{{"m", "abort"}};
      co_return marker;
    }
    co_await _arrived;
  }
  Record d = std::move(_inbox.front());
  _inbox.pop_front();
  co_return d;
}

Task<ChooserAnswer> OnlineLink::_local_choose(ChooserRequest req) {
  ChooserAnswer answer;
  if (_failed() || _st->winner >= 0 || !_count_answer()) co_return answer;
  if (_choose) answer = co_await _choose(*_st, std::move(req));
  _send(Record{{"m", "choose"}, {"ids", LockstepRules::choice_ids(*_st, answer)}});
  co_return answer;
}

Task<void> OnlineLink::_local_turn() {
  if (_turn) co_await _turn(*_st);
  _send(Record{{"m", "end"}});
}

Task<ChooserAnswer> OnlineLink::_remote_choose(ChooserRequest req) {
  ChooserAnswer none;
  if (!_count_answer()) co_return none;
  Record d = co_await _next();
  std::string m = kind_of(d);
  if (m == "abort") co_return none;
  if (m != "choose") {
    _declare_desync(_st->turn);
    co_return none;
  }
  ChooserAnswer out;
  std::string why = LockstepRules::decode_choice(*_st, d, req, out);
  if (!why.empty()) {
    _declare_cheat(why);
    co_return none;
  }
  co_return out;
}

Task<void> OnlineLink::_opp_surrender() {
  if (_opp_surrendered) co_return;
  _opp_surrendered = true;
  co_await _st->surrender(1);
}

Task<void> OnlineLink::_remote_turn() {
  _acts = 0;
  while (_st->winner < 0) {
    Record d = co_await _next();
    std::string m = kind_of(d);
    if (m == "end") co_return;
    if (m == "surrender") {
      co_await _opp_surrender();
      co_return;
    }
    if (m == "act") {
      if (++_acts > MAX_ACTS_PER_TURN) {
        _declare_cheat("demasiadas jugadas en un turno");
        co_return;
      }
      co_await _replay(std::move(d));
      if (cheated) co_return;
      continue;
    }
    if (m == "abort") {
      if (is_aborted) co_await _opp_surrender();
      co_return;
    }
    if (!desynced && !cheated) _declare_cheat("mensaje desconocido");
    co_return;
  }
}

Task<void> OnlineLink::_replay(Record d) {
  std::vector<NetArg> args;
  std::string why = LockstepRules::decode_act(*_st, d, 1, FOE_TARGET, args);
  if (!why.empty()) {
    _declare_cheat(why);
    co_return;
  }
  std::string name = d["a"].get<std::string>();
  // Only a move whose check refuses is one an honest game never sends; a later refusal (a
  // cancelled activation) happened on the sender's engine as well.
  if (LockstepRules::check_action(*_st, name, args).empty()) {
    co_await LockstepRules::run_action(*_st, std::move(name), std::move(args));
    co_return;
  }
  if (++bad_moves >= MAX_BAD_MOVES) _declare_cheat("demasiadas jugadas que las reglas no permiten");
}
