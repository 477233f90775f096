#pragma once
// ServerReferee: the server's replay of one online duel with the same rules engine the two
// games run, driven only by the payloads the two players send. Seat p is engine player p.
// Each seat's messages wait in a queue of their own; the engine runs synchronously inside
// `feed` until it needs the next message of a seat, so a payload is fully replayed before
// the relay forwards it. The first impossible move stops the replay and names a violator;
// a message of the wrong kind, or both clients' digests differing from the replay's at one
// turn, loses the thread (no one to blame). A replay that reached the end by itself gives
// the verdict. It never talks to a client and never ends a room: the server reads it.
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "duel/rules/duel_state.h"
#include "engine/base/event.h"
#include "engine/base/record.h"
#include "engine/base/task.h"
#include "server/room_referee.h"

class ServerReferee : public RoomReferee {
 public:
  static constexpr size_t MAX_QUEUE = 600;
  static constexpr size_t MAX_CHOICE = 60;
  static constexpr int MAX_TURNS = 500;
  static constexpr size_t MAX_OPEN_HASHES = 400;

  ServerReferee();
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
  /// The replay engine's turn number.
  int turn() const override { return _st ? _st->turn : 0; }
  /// Ends the replay from outside; a second call changes nothing.
  void close() override;

  /// True once the engine's run returned by itself.
  bool finished() const { return _finished; }
  /// True once the replay was stopped (violation, lost thread or close).
  bool stopped() const { return _stopped; }
  /// The engine's result once finished (0/1, 2 draw, -1 turn cap).
  int winner() const { return _winner; }
  /// Moves of a seat the rules refused so far.
  int bad_moves(int side) const { return _bad[static_cast<size_t>(side & 1)]; }
  /// Turns at which both clients' digests equalled the replay's.
  int agreed_turns() const { return _agreed; }
  /// The replay engine (read-only), null before start.
  const DuelState* state() const { return _st.get(); }

 private:
  Task<Record> _next(int p);
  Task<ChooserAnswer> _answer(int p, ChooserRequest req);
  Task<void> _play_turn(int p);
  Task<void> _replay(int p, Record d);
  void _violation(int p, const std::string& why);
  void _stop();
  void _turn_end();
  void _client_hash(int p, int turn, int64_t h);
  void _compare(int t);
  void _surrender(int p);

  std::unique_ptr<DuelState> _st;
  std::array<std::deque<Record>, 2> _inbox;
  std::array<std::vector<std::string>, 2> _reasons;
  std::array<int, 2> _bad{0, 0};
  std::array<std::map<int, int64_t>, 2> _client_hashes;
  std::map<int, int64_t> _own_hashes;
  BlameFn _blame;
  int _violator = -1;
  int _waited = -1;
  int _acts = 0;
  int _agreed = 0;
  int _winner = -1;
  bool _stopped = false;
  bool _unreliable = false;
  bool _finished = false;
  Event _arrived;
  Task<void> _surrender_task;
  Task<int> _run;
};
