/*
 * Adapts the interface to touch in two ways: by changing controls as they arrive and by turning
 * raw touches into scrolling and right clicks. entered() registers a control hook and an input
 * observer when is_mobile() holds. The hook remembers item lists and defers adapt_control() or
 * apply_margins() for the controls that need them. observe() tracks fingers and leaves a speed or
 * a pending press behind, which process() turns into a fling or a long press on later frames. The
 * hook and the observer capture this, so both are removed when the service leaves the tree or is
 * destroyed.
 */
#include "kit/mobile.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "kit/access.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/base/utf8.h"
#include "engine/ui/base_button.h"
#include "engine/ui/button.h"
#include "engine/ui/fonts.h"
#include "engine/ui/frame_loop.h"
#include "engine/ui/item_list.h"
#include "engine/ui/label.h"
#include "engine/ui/stage.h"

namespace {

// Empty until the first is_mobile() call; force() overwrites or empties it.
std::optional<bool> g_mobile;
Mobile* g_service = nullptr;

const QRegularExpression& hint_re() {
  // A key word at the start or after white space, a word boundary, then no lower-case
  // letter up to a colon or a slash. Case matters: "esc" in a sentence is no hint.
  static const QRegularExpression re(
      QStringLiteral("(?:^|(?<=\\s))(?:Flechas|Arrows|Enter|Escape|Esc|Tab|Espacio|Space)\\b[^a-záéíóú]*[:/]|"
                     "(?:^|(?<=\\s))Ctrl\\+[^a-záéíóú]*[:/]"),
      QRegularExpression::UseUnicodePropertiesOption);
  return re;
}

const QRegularExpression& tag_re() {
  // Takes the white space before the tag too: "Jugar [E]" becomes "Jugar". "[ENTER]" stays,
  // because only one to three capitals or digits match.
  static const QRegularExpression re(QStringLiteral("\\s*\\[[A-Z0-9]{1,3}\\]"));
  return re;
}

int effective_size(const Control* c) { return c->font_size() > 0 ? c->font_size() : 16; }

}  // namespace

Mobile::Mobile() {
  g_service = this;
  set_name("Mobile");
  set_pause_mode(PauseMode::Always);
}

Mobile::~Mobile() {
  // A newer instance may have taken the slot, so only the current holder clears it.
  if (g_service == this) g_service = nullptr;
  if (Stage* s = Stage::instance()) {
    if (_hook) s->remove_control_hook(_hook);
    if (_observer) s->remove_observer(_observer);
  }
}

Mobile* Mobile::get() { return g_service; }

bool Mobile::decide(const std::vector<std::string>& args, const std::string& movil_env) {
  if (std::find(args.begin(), args.end(), "--movil") != args.end()) return true;
  return movil_env == "1";
}

bool Mobile::is_mobile() {
  if (!g_mobile) {
    std::vector<std::string> args;
    // Qt has no argument list before the application object exists; a first call that early
    // decides from MOVIL alone, and that answer is cached.
    if (QCoreApplication::instance()) {
      for (const QString& a : QCoreApplication::arguments()) args.push_back(a.toStdString());
    }
    g_mobile = decide(args, Files::env("MOVIL"));
  }
  return *g_mobile;
}

void Mobile::force(std::optional<bool> on) { g_mobile = on; }

QMarginsF Mobile::margins_for(QSizeF window, QRectF safe, QSizeF screen) {
  if (window.width() <= 0 || safe.width() <= 0) return {};
  // The visible width of the design space over the window width.
  const double k = Stage::WIDTH / window.width();
  // One factor serves both axes. With a 1280-wide design and a 2560-wide window k is 0.5, so a
  // safe area starting 100 px from the left gives a margin of 50. Negative results become 0.
  return QMarginsF(std::max(0.0, k * safe.left()), std::max(0.0, k * safe.top()),
                   std::max(0.0, k * (screen.width() - safe.right())),
                   std::max(0.0, k * (screen.height() - safe.bottom())));
}

QMarginsF Mobile::safe_margins() {
  if (!is_mobile() || Stage::is_headless()) return {};
  Stage* s = Stage::instance();
  QScreen* scr = QGuiApplication::primaryScreen();
  if (!s || !scr) return {};
  // Desktop displays report no notches: their safe area is the whole screen (the task
  // bars of availableGeometry are not notches), so the margins come out 0 here.
  return margins_for(QSizeF(s->width(), s->height()), QRectF(QPointF(0, 0), QSizeF(scr->size())), QSizeF(scr->size()));
}

std::string Mobile::strip_key_tags(const std::string& text) {
  return QString::fromStdString(text).remove(tag_re()).toStdString();
}

std::string Mobile::clean(const std::string& text) { return is_mobile() ? strip_key_tags(text) : text; }

bool Mobile::is_key_hint(const std::string& text) { return hint_re().match(QString::fromStdString(text)).hasMatch(); }

void Mobile::center_stage(Control* c, QSizeF vp) {
  // A viewport within one pixel of the design size on both axes is left alone. At 1600×720 the
  // control moves 160 to the right.
  if (!c || (vp.width() <= Stage::WIDTH + 1 && vp.height() <= Stage::HEIGHT + 1)) return;
  c->set_anchors_preset(Control::Preset::TopLeft);
  c->set_rect(QRectF((vp.width() - Stage::WIDTH) / 2, (vp.height() - Stage::HEIGHT) / 2, Stage::WIDTH, Stage::HEIGHT));
}

void Mobile::center_stage(Control* c) {
  Stage* s = Stage::instance();
  if (!s) return;
  // The stage always shows the design space; a larger viewport is the window in design
  // pixels at the fitted scale.
  const double k = std::max(0.01, s->fit_scale());
  // At a fit scale of 1.5 a viewport 2400 wide counts as 1600. The floor of 0.01 on k keeps this
  // division away from zero.
  center_stage(c, QSizeF(s->viewport()->width() / k, s->viewport()->height() / k));
}

void Mobile::boost_text(Control* c) {
  // The mark is set before the size checks, so a control that is too large to enlarge is not
  // considered again either.
  if (!c || c->has_meta(MARK_BOOSTED)) return;
  c->set_meta(MARK_BOOSTED, true);
  if (c->has_meta(Access::MARK_BASE)) {
    // Access already scaled this control: enlarge the base it scales from, then let the
    // text factor apply on top again.
    const int base = static_cast<int>(as_int(c->meta(Access::MARK_BASE), 16, 1, 1000));
    // Text of 22 and above is already large enough to stay; 21 becomes round(24.78) = 25.
    if (base < 1 || base > TEXT_BOOST_MAX) return;
    c->set_meta(Access::MARK_BASE, static_cast<int>(std::lround(base * TEXT_BOOST)));
    c->set_meta(Access::MARK_THEME, false);
    Access::scale_control(c, Access::text_scale(), Access::factor_for(c));
    return;
  }
  // No remembered base here, so the size in force is scaled directly: an unset size counts as 16
  // and becomes 19.
  const int size = effective_size(c);
  if (size < 1 || size > TEXT_BOOST_MAX) return;
  c->set_font_size_override(static_cast<int>(std::lround(size * TEXT_BOOST)));
}

void Mobile::adapt_control(Control* c) {
  if (!c || !c->is_inside_tree()) return;
  auto* button = dynamic_cast<Button*>(c);
  auto* label = dynamic_cast<Label*>(c);
  if (button && button->text().empty()) return;  // picture-only buttons keep their size
  // The mark exempts a button from all changes below, but a label only from the enlargement: its
  // hints are still hidden and its tags stripped.
  const bool no_touch = c->has_meta(MARK_NO_TOUCH);
  if ((label || button) && !no_touch) boost_text(c);
  if (button) {
    if (no_touch) return;
    button->set_text(strip_key_tags(button->text()));
    // A flat button without a minimum height keeps its height, so text links do not spread out;
    // the others become at least 56 high, with the minimum width unchanged.
    if (button->custom_minimum_size().height() > 0 || !button->is_flat()) {
      const QSizeF m = button->custom_minimum_size();
      button->set_custom_minimum_size(QSizeF(m.width(), std::max(m.height(), TOUCH_MIN_HEIGHT)));
    }
    return;
  }
  if (label) {
    // Only a short text is hidden for a key hint. From 120 characters on it stays visible and just
    // loses its tags, since it probably says more than the hint.
    if (static_cast<int>(Utf8::length(label->text())) < HINT_MAX_CHARS && is_key_hint(label->text())) label->set_visible(false);
    else label->set_text(strip_key_tags(label->text()));
  }
}

void Mobile::apply_margins(Control* c, const QMarginsF& m) {
  if (!c) return;
  if (Stage* s = c->stage(); s && s->current_screen_name() == "duel" && c == s->current_screen()) return;
  // Only controls stretched from the left edge to the right edge are inset; others keep the place
  // their screen gave them.
  if (c->anchor(Control::LEFT) != 0 || c->anchor(Control::RIGHT) != 1) return;
  if (m.left() == 0 && m.right() == 0) return;
  // Added to the existing offsets, so a screen's own inset survives: margins of 50 and 30 turn
  // offsets 0 and 0 into 50 and -30.
  c->set_offset(Control::LEFT, c->offset(Control::LEFT) + m.left());
  c->set_offset(Control::RIGHT, c->offset(Control::RIGHT) - m.right());
}

void Mobile::entered() {
  Stage* s = stage();
  const std::string font = Paths::resource(FALLBACK_FONT);
  Fonts::add_fallback(font);
  if (!s || !is_mobile()) return;
  s->set_clear_color(Color(0.02f, 0.015f, 0.05f));
  set_process(true);
  // An id of 0 means not registered, which keeps a repeated entry from registering twice.
  if (!_observer) _observer = s->add_observer([this](const InputEvent& ev) { return observe(ev); });
  if (!_hook) {
    _hook = s->add_control_hook([this](Control* c) {
      if (auto* list = dynamic_cast<ItemList*>(c)) _lists.push_back(list);
      const bool adapt = dynamic_cast<BaseButton*>(c) || dynamic_cast<Label*>(c);
      Node* parent = c->parent_node();
      // "Directly under the root": a screen or an overlay control on its layer.
      const bool top = parent && !dynamic_cast<Control*>(parent) && parent->parent_node() == c->stage()->root();
      if (!adapt && !top) return;
      // By the time the deferred call runs the control may be freed or out of the tree; the weak
      // pointer and the tree check cover both.
      QPointer<Control> guard(c);
      FrameLoop* loop = FrameLoop::instance();
      if (!loop) return;
      loop->call_deferred([guard, adapt] {
        if (!guard || !guard->is_inside_tree()) return;
        // A button or label directly on a layer is adapted and not inset.
        if (adapt) adapt_control(guard);
        else apply_margins(guard, safe_margins());
      }, c);
    });
  }
}

void Mobile::exiting() {
  if (Stage* s = stage()) {
    if (_hook) s->remove_control_hook(_hook);
    if (_observer) s->remove_observer(_observer);
  }
  // Zeroed so that a later entry registers anew and the destructor does not remove the same ids
  // again.
  _hook = _observer = 0;
}

ItemList* Mobile::_list_at(QPointF p) {
  std::erase_if(_lists, [](const QPointer<ItemList>& l) { return !l; });
  // Searched from the newest, so where lists overlap the one added last wins.
  for (auto it = _lists.rbegin(); it != _lists.rend(); ++it) {
    ItemList* l = *it;
    if (l->is_inside_tree() && l->isVisibleTo(nullptr) && l->has_stage_point(p)) return l;
  }
  return nullptr;
}

bool Mobile::observe(const InputEvent& ev) {
  if (!ev.is_touch()) return false;
  const double moved_start = std::hypot(ev.pos.x() - _drag_start.x(), ev.pos.y() - _drag_start.y());
  if (ev.type == InputEvent::Type::TouchDown) {
    // The first finger owns the drag until it lifts, and further fingers do not disturb it.
    // Resetting the speed also stops a fling still running.
    if (_drag_finger < 0) {
      _drag_finger = ev.finger;
      _drag_start = _drag_last = ev.pos;
      _drag_list = _list_at(ev.pos);
      _scrolling = false;
      _speed = 0;
    }
    // Tracked apart from the drag: once the first finger has moved too far to be a press, a second
    // one can start its own.
    if (_press_finger < 0) {
      _press_finger = ev.finger;
      _press_start = ev.pos;
      _press_time = 0;
    }
    return false;
  }
  if (ev.type == InputEvent::Type::TouchMove) {
    if (ev.finger == _drag_finger) {
      // Movement is measured from the touch point, but scrolling uses the step since the last
      // event, so the list does not jump. Down at y 300, then 290 and 280: the first move is
      // within 14 and scrolls nothing, the second scrolls by 10.
      if (!_scrolling && moved_start > MOVE_TOLERANCE) _scrolling = true;
      if (_scrolling && _drag_list) {
        const double dy = ev.pos.y() - _drag_last.y();
        _drag_list->set_scroll(_drag_list->scroll() - dy);
        // The floor of 8 ms stops a very short frame from producing a huge fling speed. A 10 px
        // step upwards in 1/60 s gives 600 px/s.
        const double dt = std::max(0.008, FrameLoop::instance() ? FrameLoop::instance()->delta() : 1.0 / 60);
        _speed = -dy / dt;
      }
      _drag_last = ev.pos;
    }
    if (ev.finger == _press_finger &&
        std::hypot(ev.pos.x() - _press_start.x(), ev.pos.y() - _press_start.y()) > MOVE_TOLERANCE) {
      // Moving too far ends the press for good; only a new touch down arms it again.
      _press_finger = -1;
    }
    return false;
  }
  // Lifted.
  if (ev.finger == _drag_finger) _drag_finger = -1;
  // _speed is kept on lifting, and process() continues the scroll from it.
  if (ev.finger == _press_finger) _press_finger = -1;
  return false;
}

void Mobile::process(double dt) {
  if (_drag_finger < 0 && std::abs(_speed) > 0) {
    if (std::abs(_speed) > FLING_STOP && _drag_list) {
      _drag_list->set_scroll(_drag_list->scroll() + _speed * dt);
      // The decay is a power of the elapsed time, so it does not depend on the frame rate: 600
      // px/s falls to 3.6 after one second and passes the stop speed of 20 after about 0.66 s.
      _speed *= std::pow(FLING_DECAY, dt);
    } else {
      _speed = 0;
    }
  }
  if (_press_finger >= 0) {
    _press_time += dt;
    // The small slack lets frame times that add up to just under 0.45 through rounding still fire.
    if (_press_time >= LONG_PRESS_SECS - 1e-9) {
      // Cleared before firing, so one press fires once.
      _press_finger = -1;
      _fire_long_press();
    }
  }
}

void Mobile::_fire_long_press() {
  // Reports where the finger went down, not where it has drifted since; listeners are told even
  // without a stage.
  emit long_pressed(_press_start);
  Stage* s = stage();
  if (!s) return;
  // Lift the touch's own click somewhere harmless, then right-click where the finger is.
  const QPointF away(-500, -500);
  s->feed(InputEvent::mouse_motion(away));
  s->feed(InputEvent::mouse_button(away, Qt::LeftButton, false));
  s->feed(InputEvent::mouse_motion(_press_start));
  InputEvent down = InputEvent::mouse_button(_press_start, Qt::RightButton, true);
  InputEvent up = InputEvent::mouse_button(_press_start, Qt::RightButton, false);
  // The marker lets receivers tell this pair from a real right click.
  down.marker = up.marker = LONG_PRESS;
  s->feed(down);
  s->feed(up);
}

