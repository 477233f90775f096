#pragma once
// DuelOnline: what an online duel adds to the duel screen, its extension (made on entering,
// by `enter` as the screen's extension maker, when the rival record is online and Game holds
// a session). It keeps the match record and the rival's look (each id checked against the
// cosmetics catalogue, "classic" otherwise; the sent picture goes to the remote portrait
// slot or is dropped), prepares and attaches the lockstep link, reacts to the link's and
// the connection's signals, runs the heads-up line and the turn clocks every frame, and
// ends the duel through the screen's `winner_shown` guard: a desync, an impossible move or
// a void duel cancel it (nothing counted, a notice, the main menu); a rival who left, a
// forfeit or a surrender settle it at once, with the server's reason named; a connection of
// its own given up ends it without a verdict (nothing counted: only the server decides). It keeps the connection once the duel is over (the result
// panel's rematch and report use it) and closes it when the screen goes without handing
// it back.
#include <QPointer>
#include <string>

#include "engine/base/record.h"
#include "engine/base/task.h"
#include "engine/ui/control.h"
#include "duel/screen/duel_extension.h"
#include "online/net_client.h"
#include "online/online_link.h"
#include "protocol/lockstep_rules.h"

class DuelScreen;
class Label;
class PanelContainer;

class DuelOnline : public DuelExtension {
  Q_OBJECT
 public:
  static constexpr double TURN_SECS = 90.0;
  static constexpr double LATE_SECS = 15.0;
  static constexpr double NOTICE_SECS = 6.0;
  static constexpr double HUD_SIZE = 18;

  explicit DuelOnline(Node* parent = nullptr);
  ~DuelOnline() override;

  /// Makes the screen's online part when the record is online and a session is set (else
  /// nullptr): the match, the look, the remote picture. The duel screen's extension maker.
  static DuelOnline* enter(DuelScreen& s);
  /// Gives the screen `enter` as its extension maker.
  static void install(DuelScreen& s);
  /// The screen's online part, or nullptr offline.
  static DuelOnline* of(const DuelScreen& s);
  /// "%d:%02d" of the seconds rounded up, never below 0.
  static std::string clock(double seconds);
  /// The heads-up line's text and colour for a state of the clocks.
  struct Hud {
    std::string text;
    uint32_t rgb = 0;
  };
  static Hud hud_for(double me_lost, double opp_lost, bool my_turn, double turn_left,
                     double rival_left);
  /// The result's reason when the server ended a side's duel for `why` ("se desconectó",
  /// "abandonó el duelo", "se acabó el tiempo"; anything else reads as a disconnection).
  static std::string leave_reason(const std::string& name, const std::string& why);

  /// The look's id for a key when the catalogue knows it for the kind, else "classic".
  std::string look_of(const std::string& key, const std::string& kind) const;
  /// The look's id of a kind ("mat", "sleeve", "aura", "fx"; "classic" when unknown).
  std::string rival_look(const std::string& kind) const override;
  /// The rival's portrait slot: the remote picture, else the look's avatar, else "".
  std::string rival_slot() const override;
  /// The versus intro's online lines: "tier  ·  rating" for each side with a rating, and
  /// the rival's portrait slot when the look gives one.
  void fill_intro(std::string& my_sub, std::string& rival_sub,
                  std::string& rival_portrait) const override;

  /// Prepares the link over the state and gives the set-up (call before `setup`).
  LockstepRules::SetupArgs prepare(DuelState& st);
  /// The match decides both decks, the seed and who begins (the deck's name "Online" when
  /// the screen has none).
  std::string set_up(DuelScreen& s) override;
  /// After `setup`: side 1's card cosmetics and the names.
  void after_setup(DuelScreen& s);
  /// Attaches the link with side 0's controllers as installed (the human's, or the
  /// computer's a test seated) and listens to the link and the connection.
  void attach(DuelScreen& s);
  /// `after_setup`, then `attach`.
  void started(DuelScreen& s) override;
  /// Unhooks the link from the state (after `run`).
  void detach();
  void run_over(DuelScreen&) override { detach(); }
  /// The pause menu's surrender: sent at once, and the end settles as a loss.
  Task<void> surrender(DuelScreen& s) override;
  /// The online end (OnlineEnd::over).
  Task<void> over(DuelScreen& s, int winner) override;
  /// Ends the connection without a result and clears the session.
  void net_close();
  /// Takes the connection out of the session for the result (nullptr when there is none).
  NetClient* keep_client();
  /// The kept connection (after the duel), or nullptr.
  NetClient* kept() const { return _kept; }
  /// Lets go of the kept connection (handed back to Game by a rematch).
  void release_kept() { _kept = nullptr; }
  /// Closes and frees the kept connection.
  void close_kept();

  Record info = Record::object();
  Record look = Record::object();
  OnlineLink link;
  bool attached = false;
  double turn_left = TURN_SECS;
  double rival_left = TURN_SECS;
  double opp_lost_left = -1;
  double me_lost_left = -1;
  PanelContainer* hud_box = nullptr;
  Label* hud = nullptr;
  // What the end took from the server: only this match's verdict counts.
  bool verdict = false;
  int online_rating = 0;
  int online_delta = 0;
  bool online_friendly = false;
  /// The duel ended because this game's own connection was given up: no verdict.
  bool connection_lost = false;
  /// The address of this duel's server (its rating and record are kept by address).
  std::string server_url;
  QPointer<Control> panel;
  QPointer<Control> report_popup;

 protected:
  void process(double dt) override;

 private:
  DuelScreen* _screen() const;
  void _tick(DuelScreen& s, double dt);
  void _ensure_hud(DuelScreen& s);
  void _connect(DuelScreen& s, NetClient* c);
  Task<void> _cancel(DuelScreen& s, std::string title, std::string text);
  Task<void> _aborted(DuelScreen& s, std::string reason);
  Task<void> _lost(DuelScreen& s);
  Task<void> _forfeited(DuelScreen& s, std::string why);
  Task<void> _notice(DuelScreen& s, std::string title, std::string text);

  QPointer<NetClient> _client;
  QPointer<NetClient> _kept;
  bool _was_my_turn = false;
  bool _was_rival_turn = false;
  bool _was_own_turn = false;
  bool _was_busy = false;
};
