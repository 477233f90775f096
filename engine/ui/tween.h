#pragma once
// Tween: a script of timed steps run by the frame loop — property steps (a value from a
// start to an end through a transition curve and an easing), method steps (a function
// called with the interpolated value), intervals and callbacks. Steps run one after
// another; after parallel() the next step runs together with the previous one (and
// set_parallel makes every step parallel). loops(n) repeats the script (0 = forever).
// A tween is bound to a node: it stops and is dropped when the node dies. A tween keeps
// its node's pause behaviour unless set_process_always(). Property steps read their start
// value when they begin, unless a start was given (from()). `finished` fires once at the
// end; Await::tween() waits for it.
//
//   auto t = Tween::create(node);
//   t->scale(node, {1.1, 1.1}, 0.14).trans(Tween::Trans::Back).ease(Tween::Ease::Out);
//   t->parallel().alpha(node, 1.0, 0.2);
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "engine/base/event.h"
#include "engine/ui/color.h"

class Node;
class Control;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  enum class Trans { Linear, Sine, Quint, Quart, Quad, Expo, Elastic, Cubic, Circ, Bounce, Back };
  enum class Ease { In, Out, InOut, OutIn };
  using Value = std::variant<double, QPointF, QSizeF, Color>;

  /// A new running tween bound to node (nullptr = bound to nothing; it starts next frame).
  static std::shared_ptr<Tween> create(Node* bound);
  /// The eased fraction at t in 0..1 (what every step applies to its value).
  static double ease_value(Trans trans, Ease ease, double t);
  /// Interpolates two values of the same kind.
  static Value lerp(const Value& a, const Value& b, double t);

  /// A property step: get (read at start), set, the end value, the duration.
  Tween& property(std::function<Value()> get, std::function<void(const Value&)> set, Value to,
                  double duration);
  /// Steps for common node properties.
  Tween& position(Node* n, QPointF to, double duration);
  Tween& scale(Node* n, QPointF to, double duration);
  Tween& rotation(Node* n, double to_radians, double duration);
  Tween& modulate(Node* n, Color to, double duration);
  Tween& self_modulate(Node* n, Color to, double duration);
  Tween& alpha(Node* n, double to, double duration);
  Tween& size(Control* c, QSizeF to, double duration);
  /// A method step: fn called with the value from `from` to `to` over the duration.
  Tween& method(std::function<void(double)> fn, double from, double to, double duration);
  /// Waits.
  Tween& interval(double seconds);
  /// Calls fn once.
  Tween& callback(std::function<void()> fn);

  /// Modifiers of the last added step.
  Tween& trans(Trans t);
  Tween& ease(Ease e);
  Tween& delay(double seconds);
  Tween& from(Value v);

  /// The next step runs together with the previous one.
  Tween& parallel();
  /// Every following step runs in parallel (until chain()).
  Tween& set_parallel(bool on = true);
  /// The next step starts after all before it.
  Tween& chain();
  /// Repeats the script n times (0 = forever).
  Tween& loops(int n);
  /// Default transition and easing for steps added after this call.
  Tween& set_trans(Trans t);
  Tween& set_ease(Ease e);
  /// Keeps running while the tree is paused.
  Tween& set_process_always(bool on = true);
  /// Time scale (2 = twice as fast).
  Tween& set_speed(double s);

  /// Stops without finishing (finished does not fire).
  void kill();
  bool is_running() const { return !_killed && !_finished; }
  bool is_finished() const { return _finished; }
  /// Seconds since the tween started.
  double elapsed() const { return _elapsed; }
  /// Total length of one round of the script in seconds.
  double total_duration() const;
  /// Fires once when the script ends.
  Event& finished() { return _finished_event; }
  /// Engine use: advances by dt; returns false once the tween is done or dead.
  bool step(double dt, bool paused);

  Tween() = default;

 private:
  struct Step {
    enum class Kind { Property, Method, Interval, Callback } kind = Kind::Interval;
    std::function<Value()> get;
    std::function<void(const Value&)> set;
    std::function<void(double)> method;
    std::function<void()> call;
    std::optional<Value> from;
    Value start, to;
    double duration = 0, delay = 0;
    double mfrom = 0, mto = 0;
    Trans trans = Trans::Linear;
    Ease ease = Ease::InOut;
    int group = 0;
    bool started = false, done = false;
  };
  Step& _add(Step s);
  bool _bound_alive() const;
  void _reset_round();
  std::vector<Step> _steps;
  QPointer<Node> _bound;
  bool _has_bound = false;
  int _group = 0;
  bool _all_parallel = false;
  bool _next_parallel = false;
  int _loops = 1, _loop_done = 0;
  Trans _def_trans = Trans::Linear;
  Ease _def_ease = Ease::InOut;
  bool _always = false;
  double _speed = 1;
  double _elapsed = 0, _group_time = 0;
  int _cur_group = 0;
  bool _killed = false, _finished = false;
  Event _finished_event;
};
