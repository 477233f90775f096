#pragma once
// BossScreen: the scene "jefe", the boss mode's hub. The left panel lists the five bosses (the
// name or "???", the victory star with ×n, or the lock); the right panel shows the selected
// boss: portrait, LP and stars, then for an unlocked boss its description, its phases, the
// prize and the fight button, for a locked one the unlock text. On entry the selection comes
// from the boss mode's after-duel record (ModeHost::bosses_after, which the mode host's
// after_duel left at the end of the last boss duel; moved on to the next boss after a win),
// else the last unlocked boss. Focusing another boss selects it, plays "move" and replaces only
// the right panel. The fight refuses a locked boss, a deck problem and an empty rival record
// (no rival pool) with "deny" and a toast.
#include <string>
#include <vector>

#include "mode_screens/mode_screen.h"

class BossScreen : public ModeScreen {
  Q_OBJECT
 public:
  static constexpr const char* SCENE = "jefe";
  static constexpr Color LOCKED_COLOR = Color::hex(0x505060);

  /// A boss button's caption: the name or "???", then "   ★" (and " ×n" past one) or "   🔒".
  static std::string boss_caption(const std::string& name, bool unlocked, int64_t kills);
  /// The phase lines: "1.  Normal — sin bonos", then "%d.  %s (%d%% LP) — %s" from 2.
  static std::vector<std::string> phase_lines(const Record& boss);
  /// The prize line of a boss beaten `kills` times.
  static std::string prize_line(const Record& boss, int64_t kills);
  /// The index selected on entry for an after-duel result ({} for none).
  static int entry_selection(const Record& result);

  explicit BossScreen(Node* parent = nullptr);

  int selected() const { return _selected; }
  const std::vector<Button*>& boss_buttons() const { return _buttons; }
  /// The right panel's wrapper (replaced on each change of selection).
  Control* detail() const { return _detail; }
  Button* fight_button() const { return _fight; }
  /// Selects a boss: "move", the pressed states and a new right panel; no-op when selected.
  void select(int index);
  /// The fight button's action.
  void fight();

 protected:
  void ready() override;
  void build() override;
  Control* refocus_target() override;

 private:
  Control* _right();

  int _selected = 0;
  std::vector<Button*> _buttons;
  BoxContainer* _content = nullptr;
  Control* _detail = nullptr;
  Button* _fight = nullptr;
};
