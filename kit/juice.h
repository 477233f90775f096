#pragma once
// Juice: small, uniform motions for menus and result screens — buttons that grow under
// the pointer, panels that pop or fade in, a title that drops in from a large scale, a
// number that counts up, a card that flashes when it changes. Each is a static operation
// on one widget that starts a short tween bound to it (it ends with the widget). All obey
// on(): when motion is off, or the widget is not in the tree yet, the widget is put in
// its final state at once and nothing starts (fade_in and slide_in make it opaque; the
// others leave it as it is).
#include <QPointF>
#include <string>

#include "engine/ui/color.h"

class BaseButton;
class Label;
class Node;

class Juice {
 public:
  /// Motion is allowed: reduced motion off and the menu-motion switch on.
  static bool on();
  /// Grow on hover or focus, dip when pressed (each event checks on() anew).
  static void button(BaseButton* b, double grow = 1.045);
  static void pop_in(Node* w, double delay = 0, double start_scale = 0.86, double duration = 0.28);
  static void fade_in(Node* w, double delay = 0, double duration = 0.3);
  static void slam(Node* w, double start_scale = 2.6, double duration = 0.45);
  /// The label counts up to target, showing format ("%d") filled with the number.
  static void count_up(Label* l, int target, const std::string& format, double delay = 0, double duration = 0.8);
  /// Fades and scales in where the container puts it (the offset moves nothing).
  static void slide_in(Node* w, QPointF offset = {}, double delay = 0, double duration = 0.4);
  static void card_swap(Node* w);
  static void pulse(Node* w, Color tint = Color(1.5f, 1.4f, 0.9f), double scale = 1.12);
  /// The centre of a widget's current size (its scaling pivot).
  static QPointF centre_of(const Node* w);

 private:
  static bool _live(const Node* w);
};
