#pragma once
// OnlineLink: joins one rules-engine duel to one duel connection so that two games play it
// in lockstep. The local player is engine side 0, the opponent side 1. Every local action
// whose check passes goes out before it runs (one the check refuses changes nothing and is
// never sent), every local decision once it is made, "end" after the local turn and the
// state digest after every end of turn; the opponent's payloads are checked and replayed
// on side 1. A surrender goes out from any point of the duel, and the opponent's surrender
// ends the duel as soon as it arrives. Once the engine has a winner or the link failed,
// nothing more is sent. Presentation and the human (or computer) player stay outside: the
// owner passes the local decision and turn functions to `attach`.
//
// Four one-way failures end the link's use: aborted (opponent left, connection lost),
// desynchronised (digests differ, or a payload of the wrong kind where a decision was
// due), cheat (an impossible payload, reported once to the server) and looped (more
// decisions in one turn than any duel that ends makes: the duel is void).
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
#include "protocol/lockstep_rules.h"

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
  /// The local player gives up, also in the middle of an action: "surrender" goes out, the
  /// engine's surrender of side 0 follows, then a wake-up ends a wait for the opponent.
  Task<void> surrender();
  /// The StateHash of the engine now.
  int64_t state_hash() const;

  /// One relayed payload of the opponent (a digest is kept if it is the turn's first; a
  /// surrender is played into the engine at once, wherever it waits).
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
  /// The server's reason for the opponent's leaving, as sent ("" until they left).
  std::string opp_reason;
  bool desynced = false;
  int last_hash_turn = -1;
  bool cheated = false;
  std::string cheat_reason;
  int bad_moves = 0;
  bool looped = false;
  int withheld = 0;  // local moves never sent because their check refused
  int answer_cap = LockstepRules::MAX_ANSWERS_PER_TURN;  // decisions of one turn before `loop`

 signals:
  void desync(int turn);
  void aborted(QString reason);
  void cheat(QString reason);
  /// The duel passed the per-turn answer cap at that turn: it is void.
  void loop(int turn);

 private:
  void _send(const Record& payload);
  void _on_action(const std::string& name, const std::vector<NetArg>& args);
  void _on_turn_end();
  void _compare(int turn);
  void _declare_cheat(const std::string& why);
  void _abort(const std::string& why);
  void _declare_desync(int turn);
  void _declare_loop();
  bool _count_answer();
  void _send_surrender();
  bool _failed() const { return is_aborted || desynced || cheated || looped; }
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
  bool _surrender_sent = false;
  Task<void> _opp_surrender_task;
  int _acts = 0;
  int _answers = 0;
  int _answers_turn = -1;
  std::vector<QMetaObject::Connection> _conns;
  Event _arrived;
};
