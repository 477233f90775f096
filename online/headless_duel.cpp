// A computer-played side of an online duel: set-up through the link, the AI's answers and
// turns, and the end of the duel.
#include "online/headless_duel.h"

#include "online/net_client.h"

namespace {

// The request is taken by value so the coroutine owns it, while ai and d stay references: both are
// members of the HeadlessDuel and must outlive the task.
Task<ChooserAnswer> answer_now(DuelAI& ai, DuelState& d, ChooserRequest req) {
  ChooserAnswer a = ai.choose(d, req);
  co_return a;
}

}  // namespace

HeadlessDuel::HeadlessDuel(const Record& match_info, uint64_t ai_seed, QObject* parent)
    : QObject(parent), ai(0, 1.0, ai_seed), _info(match_info) {}

HeadlessDuel::~HeadlessDuel() {
  // Detaching comes first so the link lets go of the engine before the run is dropped. The run
  // goes while st, link and ai, which its coroutine works on, still exist.
  link.detach();
  if (st.winner < 0) st.winner = 2;
  _run.reset();
}

std::string HeadlessDuel::start(LinkTransport* transport) { return _start(transport); }

std::string HeadlessDuel::start(NetClient* client) {
  _client = client;
  return _start(client);
}

std::string HeadlessDuel::_start(LinkTransport* t) {
  link.prepare(st, _info);
  LockstepRules::SetupArgs a = OnlineLink::setup_args(_info);
  // A set-up error returns before the link is attached or the run begins, so done() stays false
  // and finished() is not emitted.
  std::string err = st.setup(a.own, a.opp, a.seed, a.first);
  if (!err.empty()) return err;
  OnlineLink::LocalChoose choose = [this](DuelState& d, ChooserRequest r) { return answer_now(ai, d, std::move(r)); };
  OnlineLink::LocalTurn turn = _turn_override ? _turn_override
                                              : OnlineLink::LocalTurn([this](DuelState& d) { return ai.play_turn(d); });
  if (_client) link.attach(_client, choose, turn);
  else link.attach(t, choose, turn);
  // The engine's turn-end hook is the link's; keep a copy of each digest for the owner.
  auto link_hook = st.net_turn_hook;
  // The digest is stored before the link's own hook runs, under the current turn number. The hook
  // must be wrapped after attach, or there would be no link hook to copy.
  st.net_turn_hook = [this, link_hook] {
    _hashes[st.turn] = LockstepRules::state_hash(st);
    if (link_hook) link_hook();
  };
  connect(&link, &OnlineLink::desync, this, [this](int) { _stop_engine(); });
  connect(&link, &OnlineLink::aborted, this, [this](const QString&) { _stop_engine(); });
  connect(&link, &OnlineLink::cheat, this, [this](const QString&) { _stop_engine(); });
  connect(&link, &OnlineLink::loop, this, [this](int) { _stop_engine(); });
  _run = st.run();
  auto finish = [this] {
    _done = true;
    // failed() is tested first because _stop_engine sets winner 2, which would otherwise be
    // reported as a draw.
    _winner = failed() ? -1 : _run.result();
    link.detach();
    if (_client) {
      // The engine counts this side as 0, end_duel takes 1 for a win: winner 0 gives 1, 1 gives 0
      // and a draw (2) gives -1.
      if (failed()) _client->end_duel();
      else _client->end_duel(_winner == 0 ? 1 : _winner == 1 ? 0 : -1);
    }
    emit finished();
  };
  // A run that ended at once finishes here, so finished() can be emitted before start returns.
  if (_run.done()) finish();
  else _run.on_done(finish);
  return "";
}

void HeadlessDuel::_stop_engine() {
  if (st.winner < 0) st.winner = 2;
}

std::string HeadlessDuel::outcome() const {
  if (link.cheated) return "trampa del rival: " + link.cheat_reason;
  if (link.desynced) return "desincronizado";
  if (link.looped) return "duelo sin fin";
  if (link.is_aborted) return link.abort_reason;
  if (_winner == 0) return "victoria";
  if (_winner == 1) return "derrota";
  if (_winner == 2) return "empate";
  return "sin resultado";
}
