/*
 * Builds short entrance and feedback motions from tweens on a node's scale, alpha, colour or text.
 * The one-shot effects ask _live() first; when it says no, they leave the node alone or go
 * straight to the visible or final state. button() instead connects handlers that check the
 * settings at each step. The functions set the start state, start the tween and return without
 * waiting for it.
 */
#include "kit/juice.h"

#include <cmath>
#include <memory>

#include "kit/access.h"
#include "kit/gfx.h"
#include "engine/base/translation.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"

using Trans = Tween::Trans;
using Ease = Tween::Ease;

namespace {

// Scales w from `start` to full size about its centre with an overshoot while it fades in
// over `fade_share` of the time; pop_in and slam differ only in the figures.
void grow_in(Node* w, double start, double duration, double delay, double fade_share) {
  w->set_pivot(Juice::centre_of(w));
  w->set_scale(QPointF(start, start));
  // Hidden at once, not when the delay ends, so a delayed node does not show before its entrance.
  w->set_alpha(0);
  auto t = Tween::create(w);
  t->set_parallel();
  t->scale(w, QPointF(1, 1), duration).trans(Trans::Back).ease(Ease::Out).delay(delay);
  // The fade ends before the growth: with a share of 0.7 and a duration of 0.3 s it takes 0.21 s,
  // so the overshoot is seen at full opacity.
  t->alpha(w, 1.0, duration * fade_share).delay(delay);
}

}  // namespace

bool Juice::on() { return !Access::reduce_motion() && Gfx::ui_anim_ok(); }

bool Juice::_live(const Node* w) { return w && on() && w->is_inside_tree(); }

// w must not be null. A control's centre comes from its size, any other node's from its drawing
// rectangle.
QPointF Juice::centre_of(const Node* w) {
  if (auto* c = dynamic_cast<const Control*>(w)) return QPointF(c->size().width() / 2, c->size().height() / 2);
  return w->draw_rect().center();
}

void Juice::button(BaseButton* b, double grow) {
  if (!b) return;
  // One running motion per button: a new step replaces the last one.
  auto current = std::make_shared<std::shared_ptr<Tween>>();
  // Each handler holds a copy of go, and the copies share `current`, so a press can stop the tween
  // that hovering started. on() is asked at every step, so a changed setting counts without
  // connecting again.
  auto go = [b, current](double to, double secs, Trans trans) {
    if (!on() || !b->is_inside_tree()) return;
    b->set_pivot(centre_of(b));
    if (*current) (*current)->kill();
    *current = Tween::create(b);
    (*current)->scale(b, QPointF(to, to), secs).trans(trans).ease(Ease::Out);
  };
  // Keeps later scaling centred when a layout changes the button's size.
  QObject::connect(b, &Control::resized, b, [b] { b->set_pivot(centre_of(b)); });
  QObject::connect(b, &Control::mouse_entered, b, [go, grow] { go(grow, 0.14, Trans::Back); });
  QObject::connect(b, &Control::focus_entered, b, [go, grow] { go(grow, 0.14, Trans::Back); });
  QObject::connect(b, &Control::mouse_exited, b, [b, go] {
    // A focused button stays enlarged when the mouse leaves; losing the focus shrinks it later.
    if (!b->has_focus()) go(1.0, 0.12, Trans::Quad);
  });
  QObject::connect(b, &Control::focus_exited, b, [go] { go(1.0, 0.12, Trans::Quad); });
  QObject::connect(b, &BaseButton::button_down, b, [go] { go(0.95, 0.06, Trans::Quad); });
  // With grow 1.05, a click on a hovered button runs 1.05, 0.95, 1.05.
  QObject::connect(b, &BaseButton::button_up, b, [go, grow] { go(grow, 0.14, Trans::Back); });
}

void Juice::pop_in(Node* w, double delay, double start, double duration) {
  if (!_live(w)) return;
  grow_in(w, start, duration, delay, 0.7);
}

void Juice::fade_in(Node* w, double delay, double duration) {
  if (!w) return;
  if (!_live(w)) {
    // The caller may have hidden the node beforehand, so it has to be made visible even when
    // nothing animates.
    w->set_alpha(1);
    return;
  }
  w->set_alpha(0);
  Tween::create(w)->alpha(w, 1.0, duration).delay(delay);
}

void Juice::slam(Node* w, double start, double duration) {
  if (!_live(w)) return;
  grow_in(w, start, duration, 0, 0.4);
}

void Juice::count_up(Label* l, int target, const std::string& format, double delay, double duration) {
  if (!l) return;
  // With no motion, or nothing to count up to, the final text is set at once and the delay is
  // skipped.
  if (!_live(l) || target <= 0) {
    l->set_text(fmt(format, target));
    return;
  }
  l->set_text(fmt(format, 0));
  // The tween's callback may outlive the label; the QPointer turns null when the label is deleted.
  QPointer<Label> g(l);
  Tween::create(l)
      ->method([g, format](double v) { if (g) g->set_text(fmt(format, static_cast<int>(std::lround(v)))); }, 0, target,
               duration)
      .trans(Trans::Cubic)
      .ease(Ease::Out)
      .delay(delay);
}

void Juice::slide_in(Node* w, QPointF, double delay, double duration) {
  if (!w) return;
  if (!_live(w)) {
    w->set_alpha(1);
    return;
  }
  w->set_pivot(centre_of(w));
  w->set_alpha(0);
  // The node grows slightly from 0.97 of its size while it fades in; its position is not changed.
  w->set_scale(QPointF(0.97, 0.97));
  auto t = Tween::create(w);
  t->set_parallel();
  t->alpha(w, 1.0, duration).delay(delay);
  t->scale(w, QPointF(1, 1), duration).trans(Trans::Cubic).ease(Ease::Out).delay(delay);
}

void Juice::card_swap(Node* w) {
  if (!_live(w)) return;
  w->set_pivot(centre_of(w));
  w->set_scale(QPointF(0.9, 0.9));
  // The alpha is carried through both colours, so a half-transparent node stays so while the flash
  // falls from 1.5 to plain white.
  const float a = w->modulate().a;
  w->set_modulate(Color(1.5f, 1.5f, 1.5f, a));
  auto t = Tween::create(w);
  t->set_parallel();
  t->scale(w, QPointF(1, 1), 0.22).trans(Trans::Back).ease(Ease::Out);
  t->modulate(w, Color(1, 1, 1, a), 0.25);
}

void Juice::pulse(Node* w, Color tint, double scale) {
  if (!_live(w)) return;
  w->set_pivot(centre_of(w));
  w->set_scale(QPointF(scale, scale));
  const float a = w->modulate().a;
  // Only the tint's colour is used; its own alpha gives way to the node's. The colour then returns
  // to white, not to an earlier tint.
  w->set_modulate(tint.with_alpha(a));
  auto t = Tween::create(w);
  t->set_parallel();
  t->scale(w, QPointF(1, 1), 0.25).trans(Trans::Back).ease(Ease::Out);
  t->modulate(w, Color(1, 1, 1, a), 0.3);
}
