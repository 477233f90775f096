#pragma once
// ServerReferee: the server's replay of one online duel with the same rules engine the two
// games run, driven only by the payloads the two players send. Seat p is engine player p.
// Each seat's messages wait in a queue of their own; the engine runs synchronously inside
// `feed` until it needs the next message of a seat, so a payload is fully replayed before
// the relay forwards it. The first impossible move stops the replay and names a violator;
// so does a seat's turn digest that differs from the replay's while the other seat's
// agrees (the first digest a seat sends for a turn is the one that counts). A message of
// the wrong kind, or both clients' digests differing from the replay's at one turn, loses
// the thread (no one to blame). A duel that passes the step budget (engine events) or the
// per-turn answer cap is taken to loop without end: the replay stops and settles it void.
// A replay that reached the end by itself gives the verdict. It never talks to a client
// and never ends a room: the server reads it.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "duel/rules/duel_state.h"
#include "engine/base/event.h"
#include "engine/base/record.h"
#include "engine/base/task.h"
#include "protocol/lockstep_rules.h"
#include "server/room_referee.h"

class ServerReferee : public RoomReferee {
 public:
  static constexpr size_t MAX_QUEUE = 600;
  static constexpr size_t MAX_CHOICE = 60;
  static constexpr int MAX_TURNS = 500;
  static constexpr size_t MAX_OPEN_HASHES = 400;
  /// Engine events a whole replay may raise (far above any duel that ends).
  static constexpr int64_t MAX_STEPS = 400000;

  /// A referee that gives up a replay past `step_budget` engine events or `answer_cap`
  /// decisions in one turn (tests pass small limits).
  explicit ServerReferee(int64_t step_budget = MAX_STEPS, int answer_cap = LockstepRules::MAX_ANSWERS_PER_TURN);
  ~ServerReferee() override;
  ServerReferee(const ServerReferee&) = delete;
  ServerReferee& operator=(const ServerReferee&) = delete;

  /// Starts the replay from {"you", "first", "seed", "decks"}; returns once the engine waits.
  void start(const Record& setup, BlameFn blame) override;
  /// Hands over one "act" payload of a seat; returns once the engine has advanced.
  void feed(int side, const Record& payload) override;
  /// The winning seat when the replay finished cleanly with one, else -1.
  int verdict() const override;
  /// The seat of the first impossible move, -1 when none.
  int violator() const override { return _violator; }
  /// The first impossible-move reason of a seat ("" when none).
  std::string reason_for(int side) const override;
  /// True when the replay lost the thread.
  bool lost_thread() const override { return _unreliable; }
  /// True when the step budget or the answer cap ended the duel void.
  bool void_duel() const override { return _void; }
  /// The replay engine's turn number.
  int turn() const override { return _st ? _st->turn : 0; }
  /// Ends the replay from outside; a second call changes nothing.
  void close() override;

  /// True once the engine's run returned by itself.
  bool finished() const { return _finished; }
  /// True once the replay was stopped (violation, lost thread, void or close).
  bool stopped() const { return _stopped; }
  /// The engine's result once finished (0/1, 2 draw, -1 turn cap).
  int winner() const { return _winner; }
  /// Moves of a seat whose check the rules refused so far.
  int bad_moves(int side) const { return _bad[static_cast<size_t>(side & 1)]; }
  /// Turns at which both clients' digests equalled the replay's.
  int agreed_turns() const { return _agreed; }
  /// Engine events raised so far (what the step budget counts).
  int64_t steps() const { return _st ? _st->event_count : 0; }
  /// The replay engine (read-only), null before start.
  const DuelState* state() const { return _st.get(); }

 private:
  Task<const Record*> _next(int p);
  Task<ChooserAnswer> _answer(int p, ChooserRequest req);
  Task<void> _play_turn(int p);
  Task<void> _replay(int p, const Record& d);
  void _step();
  bool _count_answer();
  void _violation(int p, const std::string& why);
  void _give_up();
  void _stop();
  void _turn_end();
  void _client_hash(int p, int turn, int64_t h);
  void _compare(int t);
  void _surrender(int p);

  std::unique_ptr<DuelState> _st;
  std::array<std::deque<Record>, 2> _inbox;
  // The payload `feed` hands to a seat the engine waits for, read in place while the engine
  // runs inside that call (null once taken), and the last one taken from a queue: what
  // `_next` gives stays valid until the next `_next` or the end of the `feed` that gave it.
  const Record* _offered = nullptr;
  int _offered_side = -1;
  Record _held;
  std::array<std::vector<std::string>, 2> _reasons;
  std::array<int, 2> _bad{0, 0};
  std::array<std::map<int, int64_t>, 2> _client_hashes;
  std::map<int, int64_t> _own_hashes;
  std::set<int> _compared;
  BlameFn _blame;
  int64_t _budget;
  int _answer_cap;
  int _violator = -1;
  int _waited = -1;
  int _acts = 0;
  int _answers = 0;
  int _answers_turn = -1;
  int _agreed = 0;
  int _winner = -1;
  bool _stopped = false;
  bool _unreliable = false;
  bool _void = false;
  bool _finished = false;
  Event _arrived;
  Task<void> _surrender_task;
  Task<int> _run;
};
