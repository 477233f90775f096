#pragma once
// OnlineLobby ("online_lobby"): where every online duel starts. The left panel searches a
// ranked rival and shows the player's rank; the right one creates a private room or joins one
// by code; the bottom bar holds the server address, the game server on this computer, the
// season ranking, the sign-out and the way back. Each search opens one duel connection
// (NetClient), owned by the screen until the server pairs the player: then the connection and
// the match go to the Game (OnlineSession) and the duel screen follows 0.8 s later; during
// those 0.8 s neither the cancel key nor VOLVER acts, so the handed connection is never
// left behind. The ranking comes over a second connection of its own. A season reward offered
// on either connection is claimed at once and credited (saved) when its answer comes.
//
// Credentials: a signed-in player's user name and device token go only to the server the
// account signed in on (Account::credentials_for); anywhere else the player is a guest with
// the guest id and secret (GuestIdentity). When the packaged server address is required, the
// address field and the server controls never show.
#include <QPointer>
#include <string>

#include "engine/base/record.h"
#include "kit/screen_shell.h"
#include "modes/play_modes.h"
#include "online/net_client.h"

class BoxContainer;
class Button;
class Label;
class LineEdit;
class PanelContainer;
class ProgressBar;
class RankBadge;
class Icon;

class OnlineLobby : public ScreenShell {
  Q_OBJECT
 public:
  static constexpr const char* SCENE = "online_lobby";
  static constexpr const char* MENU_SCENE = PlayModes::HUB_SCENE;
  static constexpr const char* DUEL_SCENE = "duel";
  static constexpr const char* LOGIN_SCENE = "login_screen";
  static constexpr double HAND_OFF = 0.8;
  static constexpr int CODE_MAX = 8;
  /// The port the embedded server listens on (tests choose a free one).
  static int host_port;

  explicit OnlineLobby(Node* parent = nullptr);
  ~OnlineLobby() override;

  // --- what the buttons do (public for tests and the key routes) ---
  /// Starts a search: "queue", "create" or "join".
  void search(const std::string& mode);
  void cancel_search();
  void go_back();
  void open_ranking();
  void toggle_host();
  void sign_out();

  // --- state (tests) ---
  const std::string& mode() const { return _mode; }
  const std::string& join_code() const { return _join_code; }
  bool searching() const { return _searching; }
  bool going() const { return _going; }
  NetClient* client() const { return _client; }
  NetClient* rank_client() const { return _rank_client; }
  Control* rank_panel() const { return _rank_panel; }
  /// The ranked-search card (the player's name, rank and the search buttons).
  Control* profile_card() const { return _profile_card; }
  Label* status_label() const { return _status; }
  Label* deck_label() const { return _deck_line; }
  Label* rank_label() const { return _rank_line; }
  Label* next_label() const { return _next_line; }
  Label* host_note() const { return _host_note; }
  ProgressBar* rank_bar() const { return _bar; }
  RankBadge* badge() const { return _badge; }
  Button* search_button() const { return _search; }
  Button* cancel_button() const { return _cancel; }
  Button* create_button() const { return _create; }
  Button* join_button() const { return _join; }
  Button* ranking_button() const { return _ranking; }
  Button* host_button() const { return _host; }
  Button* account_button() const { return _account; }
  LineEdit* code_field() const { return _code; }
  LineEdit* address_field() const { return _address; }
  Control* address_panel() const { return _address_panel; }
  Control* friend_panel() const { return _friend; }
  /// The address a search would use now (the field completed).
  std::string server_url() const;

 protected:
  void build() override;
  Control* make_backdrop(Node* parent) override;
  /// The cancel key goes back as VOLVER does (not while a match is handed over).
  bool cancel() override;

 private:
  // building (online_lobby.cpp)
  void _build();
  Control* _build_rank_panel();
  Control* _build_friend_panel();
  Control* _build_bottom_bar();
  void _link_focus();
  void _check_deck();
  void _draw_rank();
  void _refresh_host();
  void _set_searching(bool on);
  // the search (online_lobby_search.cpp)
  NetClient* _new_client();
  void _attach_search(NetClient* c);
  void _on_connected();
  void _on_queue(int online, int waiting);
  void _take_rating(const NetClient& c);
  void _on_matched(const Record& info);
  void _on_closed(const QString& reason);
  void _on_refused(const QString& code, const QString& text);
  void _on_room_code(const QString& code);
  void _on_room_expired();
  void _on_notice(const QString& text);
  void _discard_client();
  void _prepare_request(NetClient& c);
  // ranking and rewards (online_lobby_rank.cpp)
  void _on_claimed(int season, int rating);
  void _show_top(const Record& data);
  void _close_ranking();
  void _discard_rank_client();
  void _rank_client_maybe_done();

  std::string _mode = "queue";
  std::string _join_code;
  bool _searching = false;
  bool _going = false;
  bool _deck_ok = false;
  bool _required = false;
  bool _rank_claim_open = false;
  bool _rank_shown = false;
  QPointer<NetClient> _client;
  QPointer<NetClient> _rank_client;
  QPointer<NetClient> _handed;
  QPointer<Control> _rank_panel;

  Label* _status = nullptr;
  Label* _deck_line = nullptr;
  Label* _rank_line = nullptr;
  Label* _next_line = nullptr;
  Label* _host_note = nullptr;
  ProgressBar* _bar = nullptr;
  RankBadge* _badge = nullptr;
  Button* _search = nullptr;
  Button* _cancel = nullptr;
  Button* _create = nullptr;
  Button* _join = nullptr;
  Button* _ranking = nullptr;
  Button* _host = nullptr;
  Control* _profile_card = nullptr;
  Control* _host_slot = nullptr;       // keeps the server button's place during a search
  Control* _host_note_slot = nullptr;  // keeps the note's place
  Button* _account = nullptr;
  LineEdit* _code = nullptr;
  LineEdit* _address = nullptr;
  Control* _address_panel = nullptr;
  Icon* _link_icon = nullptr;
  Control* _friend = nullptr;
};
