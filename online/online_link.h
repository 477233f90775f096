#pragma once
// OnlineLink: joins one rules-engine duel to one duel connection so that two games play it
// in lockstep. The local player is engine side 0, the opponent side 1. Every local action
// goes out before it runs, every local decision once it is made, "end" after the local
// turn and the state digest after every end of turn; the opponent's payloads are checked
// and replayed on side 1. Presentation and the human (or computer) player stay outside:
// the owner passes the local decision and turn functions to `attach`.
//
// Three one-way failures end the link's use: aborted (opponent left, connection lost),
// desynchronised (digests differ, or a payload of the wrong kind where a decision was
// due) and cheat (an impossible payload, reported once to the server).
#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "duel/rules/duel_state.h"
#include "engine/base/event.h"
#include "engine/base/record.h"
#include "engine/base/task.h"
#include "online/link_transport.h"
#include "server/lockstep_rules.h"

class NetClient;

class OnlineLink : public QObject {
  Q_OBJECT

 public:
  using LocalChoose = std::function<Task<ChooserAnswer>(DuelState&, ChooserRequest)>;
  using LocalTurn = std::function<Task<void>(DuelState&)>;

  static constexpr int MAX_ACTS_PER_TURN = LockstepRules::MAX_ACTS_PER_TURN;
  static constexpr int MAX_BAD_MOVES = LockstepRules::MAX_BAD_MOVES;
  static constexpr size_t MAX_CHOICE = LockstepRules::MAX_CHOICE;

  explicit OnlineLink(QObject* parent = nullptr);
  ~OnlineLink() override;

  /// The engine set-up from a match info: own deck, rival deck, seed, first (0 = own).
  static LockstepRules::SetupArgs setup_args(const Record& match_info);
  /// Keeps the engine and the match info and sets the seat map; call before `setup`.
  void prepare(DuelState& st, const Record& match_info);
  /// Wires the link to a duel connection and installs it in the engine.
  void attach(NetClient* client, LocalChoose local_choose, LocalTurn local_turn);
  /// Same over any transport; the owner calls receive/opponent_left/connection_lost.
  void attach(LinkTransport* transport, LocalChoose local_choose, LocalTurn local_turn);
  /// Stops listening and clears the engine hooks.
  void detach();
  /// The local player gives up: the engine's surrender of side 0 (sent through the hook),
  /// then a wake-up, so a wait for the opponent's payload ends at once.
  Task<void> surrender();
  /// The StateHash of the engine now.
  int64_t state_hash() const;

  /// One relayed payload of the opponent.
  void receive(const Record& payload);
  /// The server said the opponent left.
  void opponent_left(const std::string& reason);
  /// The connection ended for good.
  void connection_lost(const std::string& reason);

  int my_slot = 0;
  Record info;
  bool is_aborted = false;
  std::string abort_reason;
  bool opp_gone = false;
  bool desynced = false;
  int last_hash_turn = -1;
  bool cheated = false;
  std::string cheat_reason;
  int bad_moves = 0;

 signals:
  void desync(int turn);
  void aborted(QString reason);
  void cheat(QString reason);

 private:
  void _send(const Record& payload);
  void _on_action(const std::string& name, const std::vector<NetArg>& args);
  void _on_turn_end();
  void _compare(int turn);
  void _declare_cheat(const std::string& why);
  void _abort(const std::string& why);
  void _declare_desync(int turn);
  bool _failed() const { return is_aborted || desynced || cheated; }
  Task<Record> _next();
  Task<ChooserAnswer> _local_choose(ChooserRequest req);
  Task<void> _local_turn();
  Task<ChooserAnswer> _remote_choose(ChooserRequest req);
  Task<void> _remote_turn();
  Task<void> _replay(Record d);
  Task<void> _opp_surrender();

  DuelState* _st = nullptr;
  LinkTransport* _net = nullptr;
  NetClient* _client = nullptr;
  LocalChoose _choose;
  LocalTurn _turn;
  std::deque<Record> _inbox;
  std::map<int, int64_t> _own_hashes;
  std::map<int, int64_t> _opp_hashes;
  bool _opp_surrendered = false;
  int _acts = 0;
  std::vector<QMetaObject::Connection> _conns;
  Event _arrived;
};
