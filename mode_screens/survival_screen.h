#pragma once
// SurvivalScreen: the scene "survival", the survival run's state and the next rival. The
// left panel shows the round, the hearts and the wins (or the invitation to a new run), the
// record and the runs played, with the main button, ABANDONAR RACHA, EDITAR MAZOS and VOLVER;
// the right panel previews the round's rival — the very record the duel will use. The main
// button checks the deck and the rival pool (an empty pool starts nothing: "deny" and a
// toast), starts a run when there is none and changes to the duel with the rival in the
// scene request. On return from a duel that ended the run the run-over modal opens; the
// abandon modal asks before dropping a run.
#include <string>

#include "engine/base/record.h"
#include "mode_screens/mode_screen.h"

class SurvivalScreen : public ModeScreen {
  Q_OBJECT
 public:
  static constexpr const char* SCENE = "survival";
  static constexpr Color HEART = Color::hex(0xe0574a);

  /// "♥ " per life left, then "♡ " per missing life up to the starting lives (above them,
  /// filled hearts only).
  static std::string hearts(int64_t lives);
  /// The record shown as the next rival and used by the duel: the run's round rival, or {}.
  static Record preview_rival();

  explicit SurvivalScreen(Node* parent = nullptr);

  /// Presses the main button (start or continue).
  void press_main();
  /// Opens the abandon confirmation.
  void ask_abandon();
  Button* main_button() const { return _main; }
  Button* abandon_button() const { return _abandon; }
  /// Label texts of the left and right panels, in tree order.

 protected:
  void build() override;
  Control* refocus_target() override;

 private:
  void _left(BoxContainer* content);
  void _right(BoxContainer* content);
  ShellModal* _dialog(const std::string& title, const std::string& body);
  void _run_over(const Record& result);

  Record _taken;
  bool _entered = false;
  Button* _main = nullptr;
  Button* _abandon = nullptr;
};
