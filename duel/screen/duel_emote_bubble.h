#pragma once
// DuelEmoteBubble: one speech bubble of the duel emotes, beside a side's life points (side
// 0 the player, 1 the rival). It holds a text in the title font or an animated sticker in
// a framed panel with a glow, the ornament over it, a tail pointing left at the duel
// screen's left column and a tag ("TÚ" or "RIVAL") over its top edge, in the side's edge
// and body colours. Its life is counted by its own frame time: unless it is still
// (reduced motion, or no duel), it fades in, grows from 0.55 with an overshoot about
// (0, 24) and slides in from 14 px to the left; a text is revealed character by character
// after a short wait; after the hold it fades out while shrinking to 0.92 and frees itself.
// `look_at` is that timeline as a pure function.
#include <string>

#include "engine/ui/control.h"

class BubbleOrnament;
class BubbleTail;
class Label;
class PanelContainer;
class Sticker;

class DuelEmoteBubble : public Control {
  Q_OBJECT
 public:
  static constexpr double X = 284, ABOVE_LP = 22, NO_LABEL_Y = 16, STICKER_RAISE = 40, TOP_MIN = 14;
  static constexpr double FADE_IN = 0.14, GROW = 0.32, SLIDE = 0.26, SLIDE_FROM = 14,
                          SCALE_FROM = 0.55;
  static constexpr double REVEAL_WAIT = 0.12, REVEAL_PER_CHAR = 0.03, REVEAL_MIN = 0.2,
                          REVEAL_MAX = 0.8;
  static constexpr double HOLD_REVEAL = 2.8, HOLD = 2.4, EXIT = 0.35, EXIT_SCALE = 0.92;
  static constexpr double STICKER_SIDE = 76, TEXT_SIZE = 23, TAG_SIZE = 12;
  static constexpr double TAIL_W = 16, TAIL_H = 26, TAIL_X = -13, TAIL_MIN_Y = 8;
  static constexpr double TAG_X = 16, TAG_Y = -11;
  static constexpr QPointF PIVOT{0, 24};

  /// The side colours: edge, body and text of a bubble of side 0 or 1.
  static Color edge_color(int side);
  static Color body_color(int side);
  static Color text_color(int side);
  static constexpr Color TAG_TEXT = Color::hex(0x1a1030);

  /// What a bubble looks like at an age: alpha, scale, horizontal offset, characters shown
  /// (-1 all), and whether it is gone.
  struct Look {
    double alpha = 1, scale = 1, dx = 0;
    int chars = -1;
    bool gone = false;
  };
  static Look look_at(double age, bool still, bool text, int char_count);
  /// How long a bubble stays before its exit, from its creation.
  static double hold_of(bool still, bool text);
  /// The length of the text reveal for a number of characters.
  static double reveal_of(int char_count);
  /// The bubble's top for the global top of the side's LP label (none: nullptr).
  static double top_for(const double* lp_top, bool sticker);

  /// A text bubble (text already translated) or, with `sticker`, a sticker bubble of id.
  DuelEmoteBubble(int side, const std::string& content, bool sticker, bool still,
                  Node* parent = nullptr);

  int side() const { return _side; }
  bool is_sticker() const { return _sticker != nullptr; }
  bool is_still() const { return _still; }
  /// The text shown ("" for a sticker) and the sticker id ("" for a text).
  std::string text() const;
  std::string sticker_id() const;
  /// Seconds since the bubble was made.
  double age() const { return _age; }
  /// Where the bubble rests (the slide ends there).
  QPointF rest() const { return _rest; }
  void set_rest(QPointF p);
  Label* label() const { return _label; }
  PanelContainer* panel() const { return _panel; }
  PanelContainer* tag() const { return _tag; }
  BubbleTail* tail() const { return _tail; }
  BubbleOrnament* ornament() const { return _ornament; }

  void process(double dt) override;

 private:
  void _place();
  void _apply();
  int _side;
  bool _still;
  double _age = 0;
  QPointF _rest;
  Label* _label = nullptr;
  Sticker* _sticker = nullptr;
  PanelContainer* _panel = nullptr;
  PanelContainer* _tag = nullptr;
  BubbleTail* _tail = nullptr;
  BubbleOrnament* _ornament = nullptr;
};
