/*
 * Collects timed steps into numbered groups and plays the groups one after another. The builder
 * methods append through _add(), which picks the group, and the modifiers change the step added
 * last, so the order of calls shapes the script. Each step() call advances the current group,
 * applies its due steps through ease_value() and lerp(), and hands leftover time to the next
 * group. It returns false once the tween is finished, killed or its bound node is gone.
 */
#include "engine/ui/tween.h"

#include <QEasingCurve>
#include <algorithm>

#include "engine/ui/control.h"
#include "engine/ui/frame_loop.h"
#include "engine/ui/node.h"

namespace {

// The rows must follow the order of Tween::Trans, because the enum value is the row index: Quint
// is 2 and reads the third row.
QEasingCurve::Type curve_of(Tween::Trans t, Tween::Ease e) {
  using Q = QEasingCurve;
  struct Row {
    Q::Type in, out, in_out, out_in;
  };
  static const Row ROWS[] = {
      {Q::Linear, Q::Linear, Q::Linear, Q::Linear},                  // Linear
      {Q::InSine, Q::OutSine, Q::InOutSine, Q::OutInSine},           // Sine
      {Q::InQuint, Q::OutQuint, Q::InOutQuint, Q::OutInQuint},       // Quint
      {Q::InQuart, Q::OutQuart, Q::InOutQuart, Q::OutInQuart},       // Quart
      {Q::InQuad, Q::OutQuad, Q::InOutQuad, Q::OutInQuad},           // Quad
      {Q::InExpo, Q::OutExpo, Q::InOutExpo, Q::OutInExpo},           // Expo
      {Q::InElastic, Q::OutElastic, Q::InOutElastic, Q::OutInElastic},  // Elastic
      {Q::InCubic, Q::OutCubic, Q::InOutCubic, Q::OutInCubic},       // Cubic
      {Q::InCirc, Q::OutCirc, Q::InOutCirc, Q::OutInCirc},           // Circ
      {Q::InBounce, Q::OutBounce, Q::InOutBounce, Q::OutInBounce},   // Bounce
      {Q::InBack, Q::OutBack, Q::InOutBack, Q::OutInBack},           // Back
  };
  const Row& r = ROWS[static_cast<int>(t)];
  switch (e) {
    case Tween::Ease::In: return r.in;
    case Tween::Ease::Out: return r.out;
    case Tween::Ease::InOut: return r.in_out;
    default: return r.out_in;
  }
}

}  // namespace

// Every curve but Linear comes from a table filled on first use, whose 11 by 4 size must match the
// two enums. Quad with Ease::In turns 0.5 into 0.25. Back and Elastic can leave the 0..1 range on
// the way, so callers must accept overshoot.
double Tween::ease_value(Trans trans, Ease ease, double t) {
  t = std::clamp(t, 0.0, 1.0);
  if (trans == Trans::Linear) return t;
  // Curves are small value objects; one per combination is kept.
  static QEasingCurve curves[11][4];
  static bool made = false;
  if (!made) {
    for (int i = 0; i < 11; ++i) {
      for (int j = 0; j < 4; ++j) curves[i][j] = QEasingCurve(curve_of(static_cast<Trans>(i), static_cast<Ease>(j)));
    }
    made = true;
  }
  return curves[static_cast<int>(trans)][static_cast<int>(ease)].valueForProgress(t);
}

// Values of different kinds cannot be blended, so a holds until t reaches 1 and b follows.
// Otherwise t is not clamped: from 10 to 20, 0.25 gives 12.5 and an overshooting 1.1 gives 21.
Tween::Value Tween::lerp(const Value& a, const Value& b, double t) {
  if (a.index() != b.index()) return t < 1 ? a : b;
  if (auto* x = std::get_if<double>(&a)) return *x + (std::get<double>(b) - *x) * t;
  if (auto* p = std::get_if<QPointF>(&a)) return *p + (std::get<QPointF>(b) - *p) * t;
  if (auto* s = std::get_if<QSizeF>(&a)) return *s + (std::get<QSizeF>(b) - *s) * t;
  const Color& c = std::get<Color>(a);
  return c.lerp(std::get<Color>(b), static_cast<float>(t));
}

std::shared_ptr<Tween> Tween::create(Node* bound) {
  auto t = std::make_shared<Tween>();
  t->_bound = bound;
  // A QPointer turns null when its node is destroyed, so this flag is what tells a dead node from
  // a tween that was never bound.
  t->_has_bound = bound != nullptr;
  if (FrameLoop* loop = FrameLoop::instance()) loop->add_tween(t);
  return t;
}

// A step opens a new group unless it is the first or a parallel flag is set. Adding A, B,
// parallel() C, D gives groups 0, 1, 1, 2. The defaults are copied here, so a later set_trans() or
// set_ease() leaves existing steps alone.
Tween::Step& Tween::_add(Step s) {
  if (!_steps.empty() && !_all_parallel && !_next_parallel) ++_group;
  _next_parallel = false;
  s.group = _group;
  s.trans = _def_trans;
  s.ease = _def_ease;
  _steps.push_back(std::move(s));
  return _steps.back();
}

Tween& Tween::property(std::function<Value()> get, std::function<void(const Value&)> set, Value to, double duration) {
  Step s;
  s.kind = Step::Kind::Property;
  s.get = std::move(get);
  s.set = std::move(set);
  s.to = to;
  s.duration = std::max(0.0, duration);
  _add(std::move(s));
  return *this;
}

// n need not be the bound node and may die while the tween runs on; the QPointer copies then make
// the getter yield a neutral value and the setter do nothing.
Tween& Tween::position(Node* n, QPointF to, double d) {
  QPointer<Node> g(n);
  return property([g] { return Value(g ? g->position() : QPointF()); },
                  [g](const Value& v) { if (g) g->set_position(std::get<QPointF>(v)); }, to, d);
}

Tween& Tween::scale(Node* n, QPointF to, double d) {
  QPointer<Node> g(n);
  return property([g] { return Value(g ? g->scale_xy() : QPointF(1, 1)); },
                  [g](const Value& v) { if (g) g->set_scale(std::get<QPointF>(v)); }, to, d);
}

Tween& Tween::rotation(Node* n, double to, double d) {
  QPointer<Node> g(n);
  return property([g] { return Value(g ? g->rotation_rad() : 0.0); },
                  [g](const Value& v) { if (g) g->set_rotation(std::get<double>(v)); }, to, d);
}

Tween& Tween::modulate(Node* n, Color to, double d) {
  QPointer<Node> g(n);
  return property([g] { return Value(g ? g->modulate() : Color()); },
                  [g](const Value& v) { if (g) g->set_modulate(std::get<Color>(v)); }, to, d);
}

Tween& Tween::self_modulate(Node* n, Color to, double d) {
  QPointer<Node> g(n);
  return property([g] { return Value(g ? g->self_modulate() : Color()); },
                  [g](const Value& v) { if (g) g->set_self_modulate(std::get<Color>(v)); }, to, d);
}

Tween& Tween::alpha(Node* n, double to, double d) {
  QPointer<Node> g(n);
  return property([g] { return Value(g ? static_cast<double>(g->alpha()) : 1.0); },
                  [g](const Value& v) { if (g) g->set_alpha(static_cast<float>(std::get<double>(v))); }, to, d);
}

Tween& Tween::size(Control* c, QSizeF to, double d) {
  QPointer<Control> g(c);
  return property([g] { return Value(g ? g->size() : QSizeF()); },
                  [g](const Value& v) { if (g) g->set_size(std::get<QSizeF>(v)); }, to, d);
}

Tween& Tween::method(std::function<void(double)> fn, double from, double to, double duration) {
  Step s;
  s.kind = Step::Kind::Method;
  s.method = std::move(fn);
  s.mfrom = from;
  s.mto = to;
  s.duration = std::max(0.0, duration);
  _add(std::move(s));
  return *this;
}

Tween& Tween::interval(double seconds) {
  Step s;
  s.kind = Step::Kind::Interval;
  s.duration = std::max(0.0, seconds);
  _add(std::move(s));
  return *this;
}

Tween& Tween::callback(std::function<void()> fn) {
  Step s;
  s.kind = Step::Kind::Callback;
  s.call = std::move(fn);
  _add(std::move(s));
  return *this;
}

Tween& Tween::trans(Trans t) {
  if (!_steps.empty()) _steps.back().trans = t;
  return *this;
}

Tween& Tween::ease(Ease e) {
  if (!_steps.empty()) _steps.back().ease = e;
  return *this;
}

Tween& Tween::delay(double seconds) {
  if (!_steps.empty()) _steps.back().delay = std::max(0.0, seconds);
  return *this;
}

// The value must be of the same kind as the step's end value: lerp() passes a mismatched one
// through unchanged, and a typed setter's std::get would throw on it.
Tween& Tween::from(Value v) {
  if (!_steps.empty()) _steps.back().from = v;
  return *this;
}

Tween& Tween::parallel() {
  _next_parallel = true;
  return *this;
}

Tween& Tween::set_parallel(bool on) {
  _all_parallel = on;
  return *this;
}

Tween& Tween::chain() {
  _all_parallel = false;
  _next_parallel = false;
  return *this;
}

Tween& Tween::loops(int n) {
  _loops = std::max(0, n);
  return *this;
}

Tween& Tween::set_trans(Trans t) {
  _def_trans = t;
  return *this;
}

Tween& Tween::set_ease(Ease e) {
  _def_ease = e;
  return *this;
}

Tween& Tween::set_process_always(bool on) {
  _always = on;
  return *this;
}

Tween& Tween::set_speed(double s) {
  _speed = std::max(0.0, s);
  return *this;
}

void Tween::kill() { _killed = true; }

// Each group lasts as long as its slowest step, delay included. Steps of 0.14 and 0.2 in one
// group, then an interval of 0.5, give 0.7. Loops and speed are not counted.
double Tween::total_duration() const {
  double total = 0;
  for (int g = 0; g <= _group; ++g) {
    double len = 0;
    for (const auto& s : _steps) {
      if (s.group == g) len = std::max(len, s.delay + s.duration);
    }
    total += len;
  }
  return total;
}

bool Tween::_bound_alive() const { return !_has_bound || _bound; }

// Clearing started makes property steps read their start again, so in a later round a step without
// from() begins wherever the property stands then.
void Tween::_reset_round() {
  for (auto& s : _steps) s.started = s.done = false;
  _cur_group = 0;
  _group_time = 0;
}

bool Tween::step(double dt, bool paused) {
  if (_killed || _finished) return false;
  if (!_bound_alive()) {
    _killed = true;
    return false;
  }
  if (paused && !_always && !(_bound && _bound->runs_when_paused())) return true;
  dt *= _speed;
  _elapsed += dt;
  int empty_rounds = 0;
  // One long frame can cross several groups. With 0.09 s spent in a 0.1 s group, a dt of 0.03
  // makes t 0.12, finishes the group and carries 0.02 into the next.
  while (true) {
    const double t = _group_time + dt;
    double len = 0;
    for (auto& s : _steps) {
      if (s.group != _cur_group) continue;
      len = std::max(len, s.delay + s.duration);
      const double local = t - s.delay;
      if (local < 0 || s.done) continue;
      if (!s.started) {
        s.started = true;
        if (s.kind == Step::Kind::Property) s.start = s.from ? *s.from : (s.get ? s.get() : s.to);
      }
      // A zero duration is complete at once, so a callback runs on the first frame that reaches
      // its delay; done then keeps it from repeating while longer steps of the group go on.
      const double frac = s.duration > 0 ? std::min(1.0, local / s.duration) : 1.0;
      const double k = ease_value(s.trans, s.ease, frac);
      switch (s.kind) {
        case Step::Kind::Property:
          // The end value is set directly, so the result is exact whatever the curve returns at 1.
          if (s.set) s.set(frac >= 1 ? s.to : lerp(s.start, s.to, k));
          break;
        case Step::Kind::Method:
          if (s.method) s.method(frac >= 1 ? s.mto : s.mfrom + (s.mto - s.mfrom) * k);
          break;
        case Step::Kind::Callback:
          if (s.call) s.call();
          break;
        case Step::Kind::Interval: break;
      }
      if (frac >= 1) s.done = true;
      // A step's setter may have killed the tween or freed its node.
      if (_killed || !_bound_alive()) return false;
    }
    if (t < len) {
      _group_time = t;
      return true;
    }
    dt = t - len;
    _group_time = 0;
    if (++_cur_group <= _group) continue;
    ++_loop_done;
    if (_loops == 0 || _loop_done < _loops) {
      _reset_round();
      // A round of zero length would spin: at most one per frame.
      if (total_duration() <= 0 && ++empty_rounds > 0) return true;
      continue;
    }
    // Set before the event fires, so handlers already see is_finished() as true.
    _finished = true;
    _finished_event.fire();
    return false;
  }
}
