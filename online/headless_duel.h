#pragma once
// HeadlessDuel: one side of an online duel played by a computer player with no screen
// (duelsim --online, tests, benchmarks). It builds the engine from the match info through
// OnlineLink, plays its side with the rule-based DuelAI and stops the engine when the link
// fails (cheat, desynchronisation, abort, a duel that loops), as the duel screen does; a
// failed duel reports no result.
#include <QObject>
#include <map>
#include <memory>
#include <string>

#include "duel/ai/duel_ai.h"
#include "duel/rules/duel_state.h"
#include "engine/base/record.h"
#include "engine/base/task.h"
#include "online/online_link.h"

class NetClient;

class HeadlessDuel : public QObject {
  Q_OBJECT

 public:
  /// A side that will play the duel of `match_info`; the AI's generator is seeded with ai_seed.
  explicit HeadlessDuel(const Record& match_info, uint64_t ai_seed = 0, QObject* parent = nullptr);
  ~HeadlessDuel() override;

  /// Sets up the engine and starts the duel over a transport; "" when it runs, else the reason.
  std::string start(LinkTransport* transport);
  /// Same over a duel connection; reports the outcome with `end_duel` when the duel ends.
  std::string start(NetClient* client);
  /// True once the engine's run returned.
  bool done() const { return _done; }
  /// The engine's winner seen here (0 = this side, 1 = the rival, 2 draw, -1 none).
  int winner() const { return _winner; }
  /// True when the link failed (the duel was cancelled).
  bool failed() const { return link.is_aborted || link.desynced || link.cheated || link.looped; }
  /// A one-line account of the outcome.
  std::string outcome() const;
  /// The StateHash this side computed at the end of each turn.
  const std::map<int, int64_t>& hashes() const { return _hashes; }

  /// Replaces the local turn (tests that send made-up payloads).
  void set_local_turn(OnlineLink::LocalTurn turn) { _turn_override = std::move(turn); }

  DuelState st;
  OnlineLink link;
  DuelAI ai;

 signals:
  void finished();

 private:
  std::string _start(LinkTransport* t);
  void _stop_engine();

  Record _info;
  NetClient* _client = nullptr;
  OnlineLink::LocalTurn _turn_override;
  std::map<int, int64_t> _hashes;
  Task<int> _run;
  bool _done = false;
  int _winner = -1;
};
