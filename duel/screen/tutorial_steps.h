#pragma once
// TutorialSteps: the ten lessons of the coached practice duel, in order. Each step has a
// short title and a lesson body (Spanish source texts: translated when shown, the body then
// passed through Game::hint so the key names follow the player's bindings), a kind ("info"
// waits for the coach's next button, "act" passes by itself once its test holds), the test of
// an act step over the duel and whether an attack has been seen, and what it outlines on the
// screen. The last step's button finishes the tutorial.
#include <QRectF>
#include <vector>

class DuelState;

class TutorialSteps {
 public:
  /// What an act step waits for.
  enum class Test { None, MonsterSet, SpellTrapSet, TurnPassed, MyNextTurn, Battle, Attacked };
  /// What a step outlines: a fixed screen area, or a button while it is visible.
  enum class Mark { None, Area, EndButton, PhaseButton };

  struct Step {
    const char* title;
    const char* body;
    bool act;
    Test test;
    Mark mark;
    QRectF area;  // the rectangle of Mark::Area
    bool last;
  };

  static constexpr QRectF BOARD_AREA{300, 170, 680, 340};
  static constexpr QRectF HAND_AREA{290, 556, 700, 160};
  static constexpr QRectF ATTACK_AREA{300, 170, 680, 240};

  /// The ten steps.
  static const std::vector<Step>& all();
  /// True when an act step's test holds now (false for None).
  static bool holds(Test t, const DuelState& d, bool attack_seen);
};
