#pragma once
// LeagueScreen: the scene "liga", the ranked league's hub. On entry it closes a finished season
// (League::sync), empties the league's after-duel record (ModeHost::league_after, which the
// duel's summary already showed) and, once per closed season, opens the season-end summary
// (which marks it seen, saves and plays "win"). The left panel holds the rank, PL, progress
// bar, record, the week's league missions with their claim buttons and the search, deck,
// history and back buttons; the right panel the next rival with the PL at stake, the rank
// ladder with its promotion prizes and the season note. The search refuses a deck problem and
// an empty rival record (no rival pool) with "deny" and a toast.
#include <string>
#include <vector>

#include "mode_screens/mode_screen.h"

class LeagueScreen : public ModeScreen {
  Q_OBJECT
 public:
  static constexpr const char* SCENE = "liga";

  /// "Victoria: +%d PL    Derrota: −%d PL" (U+2212) for a streak and the current PL.
  static std::string stake_text(int64_t streak, int64_t pl);
  /// The season-end summary of a closed season record and the current PL.
  static std::string season_end_text(const Record& last, int64_t pl);
  /// "Faltan %d PL para %s", or "¡Rango máximo!" at the top rank.
  static std::string next_rank_text(int64_t pl);
  /// A history line's texts: season, title, PL, record, prize (with the card's name).
  static std::vector<std::string> history_line(const Record& entry);

  explicit LeagueScreen(Node* parent = nullptr);

  Button* search_button() const { return _search; }
  /// The mission claim buttons in order.
  const std::vector<Button*>& quest_buttons() const { return _quests; }
  /// The shown rival record ({} when none).
  const Record& shown_rival() const { return _rival; }
  /// The rival panel's stake line ("" without a rival).
  const std::string& stake_line() const { return _stake; }
  /// The next-rank line as shown.
  const std::string& next_line() const { return _next; }
  double bar_value() const { return _bar; }
  /// The search button's action.
  void search();
  /// Claims the mission at index as its button does.
  void claim(int index);
  /// Opens the history dialog (ignored while a dialog is open).
  void open_history();

 protected:
  void ready() override;
  void build() override;
  Control* refocus_target() override;

 private:
  void _left(BoxContainer* content);
  void _right(BoxContainer* content);
  void _quest_row(BoxContainer* list, const Record& q, int index);
  void _season_end();

  std::vector<Button*> _quests;
  Button* _search = nullptr;
  Record _rival = Record::object();
  std::string _stake, _next;
  double _bar = 0;
};
