#pragma once
// OnlineSession: static helpers over Game's online session, the record `online()`
// {"info": MatchInfo} and the connection kept beside it. `begin` is the hand-off into the
// duel screen (used by the lobby and by the rematch): it moves the connection under Game,
// writes the session and gives the scene request with the online rival record. Everything
// the rival sent that lands in that record is plain text (the name, capped) or a cleaned
// badge.
#include "core/scene_request.h"
#include "engine/base/record.h"

class Game;
class NetClient;

class OnlineSession {
 public:
  static constexpr size_t NAME_CAP = 40;

  /// Moves `client` under `game` and writes the session {"info": match}; the request of the
  /// duel against the match's rival.
  static SceneRequest begin(Game& game, NetClient* client, const Record& match);
  /// The online OpponentRecord of a match record (online true, name, style, music, badge).
  static Record opponent_of(const Record& match);
  /// The session's connection, or nullptr.
  static NetClient* client(Game& game);
  /// The session's MatchInfo (an empty object when there is none).
  static const Record& info(const Game& game);
  /// Whether a session is set (a match record and a connection).
  static bool active(const Game& game);
  /// Ends the session; with `close` the connection is closed and freed, else the caller
  /// keeps it.
  static void clear(Game& game, bool close);
  /// The rival's name as shown: control characters dropped, trimmed, capped; "Rival" when
  /// nothing is left.
  static std::string clean_name(const std::string& text);
};
