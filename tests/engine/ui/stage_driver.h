#pragma once
// The one stage driver of the screen tests: frame stepping on virtual time, keys, clicks,
// held buttons and drags, typed text fed through Stage::feed, and frames beside the real
// event loop for tests whose screens talk to a server. A fixture derives from it and owns its stage here; a helper that
// drives a stage someone else owns calls the static forms. Header-only.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointF>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/input_event.h"
#include "engine/ui/stage.h"

class StageDriver {
 public:
  static constexpr double FRAME = 1.0 / 60;

  /// Steps n frames of dt virtual seconds.
  static void step(Stage& s, int n = 1, double dt = FRAME) {
    for (int i = 0; i < n; ++i) s.loop().step(dt);
  }
  /// Steps until the condition holds or `limit` virtual seconds pass; true when it held.
  static bool step_until(Stage& s, const std::function<bool()>& cond, double limit = 60,
                         double dt = 1.0 / 30) {
    for (double t = 0; t < limit; t += dt) {
      if (cond()) return true;
      s.loop().step(dt);
    }
    return cond();
  }
  /// Presses and releases a key (a held key's repeat when echo), then steps `settle` frames.
  static void press(Stage& s, int k, Qt::KeyboardModifiers mods = Qt::NoModifier,
                    bool echo = false, int settle = 1, const std::string& text = "") {
    s.feed(InputEvent::key_event(k, true, text, mods, echo));
    s.feed(InputEvent::key_event(k, false, "", mods));
    step(s, settle);
  }
  /// Moves to p, presses and releases a button there, then steps `settle` frames.
  static void click_at(Stage& s, QPointF p, int button = Qt::LeftButton,
                       bool double_click = false, int settle = 1) {
    s.feed(InputEvent::mouse_motion(p));
    s.feed(InputEvent::mouse_button(p, button, true, double_click));
    s.feed(InputEvent::mouse_button(p, button, false));
    step(s, settle);
  }
  /// Steps frames of dt virtual seconds through `advance`, each after `real_ms` of the real
  /// event loop (so frame time never outruns a real exchange by more than dt per real_ms),
  /// until the condition holds or `limit` virtual seconds of frames pass; true when it held.
  static bool live_until(const std::function<void(double)>& advance,
                         const std::function<bool()>& cond, double limit, double dt,
                         int real_ms) {
    for (double t = 0; t < limit; t += dt) {
      QElapsedTimer wall;
      wall.start();
      while (wall.elapsed() < real_ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
      if (cond()) return true;
      advance(dt);
    }
    return cond();
  }
  static QPointF centre(const Control* c) { return c->stage_rect().center(); }

  void frames(int n = 1, double dt = FRAME) { step(*stage, n, dt); }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  bool until(const std::function<bool()>& cond, double limit = 60, double dt = 1.0 / 30) {
    return step_until(*stage, cond, limit, dt);
  }
  /// The stage's frames beside the real event loop (each after ~4 ms of real events).
  bool live_until(const std::function<bool()>& cond, double limit = 20, double dt = FRAME) {
    return live_until([this](double d) { step(*stage, 1, d); }, cond, limit, dt, 4);
  }
  /// Seconds of frames beside the real event loop.
  void live_seconds(double s) {
    live_until([] { return false; }, s);
  }
  void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    press(*stage, k, mods, false, settle);
  }
  /// A key that types text.
  void key_text(int k, const std::string& text) {
    press(*stage, k, Qt::NoModifier, false, settle, text);
  }
  /// The repeat of a held key.
  void repeat_key(int k) { press(*stage, k, Qt::NoModifier, true, settle); }
  void click(QPointF p, int button = Qt::LeftButton, bool double_click = false) {
    click_at(*stage, p, button, double_click, settle);
  }
  /// The first visible button below `root` showing `text`, or nullptr.
  static Button* button_with(Node* root, const std::string& text) {
    if (!root) return nullptr;
    for (Node* n : root->children()) {
      if (auto* b = dynamic_cast<Button*>(n); b && b->text() == text && b->is_visible()) return b;
      if (Button* b = button_with(n, text)) return b;
    }
    return nullptr;
  }
  /// Clicks the middle of a control as drawn (through its ancestors' scale).
  void click(const Control* c, int button = Qt::LeftButton) {
    if (!c) {
      ADD_FAILURE() << "click on a missing control";
      return;
    }
    click(c->to_stage(c->rect().center()), button);
  }
  /// Moves to p and holds a button down there, then steps `settle` frames.
  void mouse_down(QPointF p, int button = Qt::LeftButton) {
    stage->feed(InputEvent::mouse_motion(p));
    stage->feed(InputEvent::mouse_button(p, button, true));
    frames(settle);
  }
  /// Lets the held button go at p, then steps `settle` frames.
  void mouse_up(QPointF p, int button = Qt::LeftButton) {
    stage->feed(InputEvent::mouse_button(p, button, false));
    frames(settle);
  }
  /// Holds the left button at `from`, moves by `by` in ten steps of a frame each and, when
  /// let_go, lets it go there.
  void drag(QPointF from, QPointF by, bool let_go = true) {
    mouse_down(from);
    const int steps = 10;
    for (int i = 1; i <= steps; ++i) {
      stage->feed(InputEvent::mouse_motion(from + by * i / steps));
      frames();
    }
    if (let_go) mouse_up(from + by);
  }
  void move_to(QPointF p) {
    stage->feed(InputEvent::mouse_motion(p));
    frames();
  }
  /// Types text as one burst of keys handled in a single frame (a fast typist).
  void type(const std::string& text) {
    for (const QChar ch : QString::fromStdString(text)) {
      const std::string s = QString(ch).toStdString();
      stage->feed(InputEvent::key_event(ch.toUpper().unicode(), true, s));
      stage->feed(InputEvent::key_event(ch.toUpper().unicode(), false));
    }
    frames();
  }

  std::unique_ptr<Stage> stage;
  int settle = 1;  // frames stepped after each key or click
};
