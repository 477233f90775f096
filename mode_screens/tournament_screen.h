#pragma once
// TournamentScreen: the scene "tournament", the cup mode's hub. The left panel holds the cup
// toggles (lock, star and ×n; every cup but the run's disabled during a run), the cup's
// description, the round or the last result and the play, abandon, deck and back buttons; the
// right panel the cup's name, the drawn bracket and, during a run, the next rival, or the rules
// and prizes without one. On entry it takes the cup's after-duel record
// (ModeHost::tournament_after, left by the mode host's after_duel) and opens the end modal once
// when that run is over. Play refuses a locked cup, a deck problem and an empty rival record
// (no rival pool) with "deny" and a toast, and starts nothing then.
#include <string>
#include <vector>

#include "mode_screens/mode_screen.h"

class TournamentScreen : public ModeScreen {
  Q_OBJECT
 public:
  static constexpr const char* SCENE = "tournament";

  /// One drawn slot of the bracket: its rectangle, text and look.
  struct Slot {
    enum Look { Plain, Player, Beaten, Champion };
    QRectF rect;
    std::string text;
    Look look = Plain;
  };
  /// One connector segment.
  struct Segment {
    QPointF a, b;
  };

  /// The fifteen slots of a bracket drawn in w × h: eight quarter-final slots, four
  /// semi-final, two final and the champion slot, filled by `progress` (−1: no run).
  static std::vector<Slot> bracket_slots(double w, double h, const Record& bracket, int progress);
  /// The connector segments of a bracket drawn in w × h.
  static std::vector<Segment> bracket_lines(double w, double h);
  /// A cup toggle's caption: the name, then "   🔒", or "   ★" with " ×n" past one title.
  static std::string cup_caption(const std::string& name, bool locked, int64_t titles);

  /// The drawn bracket: slots and connectors from a bracket record and a progress.
  class Bracket : public Control {
   public:
    static constexpr double SLOT_H = 30;
    static constexpr Color SLOT_FILL = Color(0.08f, 0.06f, 0.16f, 0.9f);
    static constexpr Color PLAYER_FILL = Color(0.32f, 0.24f, 0.06f, 0.95f);
    Bracket(const Record& bracket, int progress, Node* parent = nullptr);
    void draw(Canvas& c) override;
    int progress() const { return _progress; }

   private:
    Record _bracket;
    int _progress;
  };

  explicit TournamentScreen(Node* parent = nullptr);

  /// The selected cup id.
  const std::string& selected() const { return _selected; }
  /// The cup toggles in cup order.
  const std::vector<Button*>& cup_buttons() const { return _cups; }
  Button* play_button() const { return _play; }
  Button* abandon_button() const { return _abandon; }
  Bracket* bracket() const { return _bracket; }
  /// Selects a cup as its toggle does.
  void choose_cup(const std::string& id);
  /// The play button's action.
  void play();
  /// Opens the abandon dialog.
  void ask_abandon();

 protected:
  void ready() override;
  void build() override;
  Control* refocus_target() override;

 private:
  void _left(BoxContainer* content, const Record& run);
  void _right(BoxContainer* content, const Record& run);
  void _end_modal(const Record& result);

  std::string _selected = "bronze";
  Record _result = Record::object();
  std::vector<Button*> _cups;
  Button* _play = nullptr;
  Button* _abandon = nullptr;
  Bracket* _bracket = nullptr;
};
