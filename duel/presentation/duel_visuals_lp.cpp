/*
 * Plays a change of life points as one awaited sequence. An event brings sound, floating text,
 * particles, shake and tint first, then the label and bar count to the new value, and the low-LP
 * warning is judged after that. The methods share their state through DuelContext: the value now
 * shown, the running blink tween per side, the vignette with its beat, and the marks left by an
 * earlier damage effect. Sides are 0 and 1, and other values are turned away before the per-side
 * arrays are indexed.
 */
#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "duel/presentation/duel_depth.h"
#include "duel/presentation/duel_look.h"
#include "duel/presentation/duel_visuals.h"
#include "duel/presentation/low_vignette.h"
#include "engine/base/translation.h"
#include "engine/ui/await.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "fx/duel_fx.h"

namespace {

void play(const char* key) {
  if (Game* g = Game::get()) g->play_sfx(key);
}

struct VignetteBand {
  int above;  // the band holds LP above this
  double peak, beat;
};
// Rows must run from the highest bound to the lowest, because the first one that LP exceeds wins.
// With 800 LP the first row fails, and the second gives peak 0.75 and beat 0.85.
constexpr VignetteBand VIGNETTE_BANDS[] = {{1000, 0.55, 1.1}, {500, 0.75, 0.85}, {0, 0.95, 0.65}};

// The heartbeat: {from share of peak, to share of peak, share of the beat}.
struct BeatStep {
  double from, to, time;
};
// Each step starts at the share where the one before it ended, so the strength does not jump
// inside a beat. The times add up to 0.88, so a beat of 0.65 repeats after about 0.57 seconds.
constexpr BeatStep HEARTBEAT[] = {
    {0.15, 1.0, 0.12}, {1.0, 0.25, 0.16}, {0.25, 0.8, 0.1}, {0.8, 0.1, 0.5}};

constexpr QPointF LP_CENTER_OFFSET(100, 24);

// Zero is not low: a player at 0 LP loses the blink and the vignette instead of keeping them.
bool is_low(int lp) {
  return lp > 0 && lp <= DuelLook::LOW_LP;
}

}  // namespace

Color DuelVisuals::band_color(double ratio) {
  // The bounds are strict, so exactly half of the maximum is already amber and exactly a quarter
  // is red.
  if (ratio > 0.5) return DuelLook::BAND_GREEN;
  if (ratio > 0.25) return DuelLook::BAND_AMBER;
  return DuelLook::BAND_RED;
}

std::pair<double, double> DuelVisuals::vignette_band(int lp) {
  if (!is_low(lp)) return {0, 0};
  for (const VignetteBand& b : VIGNETTE_BANDS)
    if (lp > b.above) return {b.peak, b.beat};
  return {0, 0};
}

double DuelVisuals::loss_shake(int delta) {
  // One unit of shake per 250 LP lost, held between 3 and 14: a loss of 1000 gives 4, a loss of
  // 500 gives 2 and is raised to 3, and from 3500 on it stays at 14.
  return std::clamp(-delta / 250.0, 3.0, 14.0);
}

QPointF DuelVisuals::lp_center(const DuelContext& ds, int side) {
  // With a bad side or no label the stage origin stands in. The result is in the effect layer's
  // own coordinates when that layer exists, otherwise in stage coordinates.
  QPointF stage_pt(0, 0);
  if (side >= 0 && side <= 1)
    if (Label* l = ds.lp_labels[static_cast<size_t>(side)])
      stage_pt = l->to_stage(LP_CENTER_OFFSET);
  return ds.fxl ? ds.fxl->local_of(stage_pt) : stage_pt;
}

Task<void> DuelVisuals::fx_lp(DuelContext& ds, const FxEvent& e) {
  // The context and the event are references that are read again after the count-up, so both must
  // stay alive until the task has finished. A delta of 0 skips the effects but still syncs the
  // display and the warning.
  const int p = e.player;
  if (p < 0 || p > 1) co_return;
  const QPointF at = lp_center(ds, p);
  DuelFX* fx = ds.fxl;
  if (e.delta > 0) {
    play("heal");
    std::string gain = "+";
    gain += std::to_string(e.delta);
    float_text(ds, p, gain, DuelLook::HEAL);
    // The count grows by one per 300 LP: a gain of 1500 gives 11, and from 3000 on it stays at 16.
    if (fx) fx->heal(at, DuelLook::HEAL_FX, std::clamp(6 + e.delta / 300, 6, 16), 90);
    pulse_label(ds, p, DuelLook::HEAL_PULSE);
  } else if (e.delta < 0) {
    // A blow also counts as big by the recorded last_damage, even when the delta of this event
    // alone is below the limit.
    const bool big = ds.last_damage >= DuelLook::BIG_BLOW || -e.delta >= DuelLook::BIG_BLOW;
    play(big ? "crit" : "damage");
    if (!ds.damage_floated) float_text(ds, p, std::to_string(e.delta), DuelLook::DAMAGE);
    // The flag suppresses one number only. Clearing it here lets the next loss float its own.
    ds.damage_floated = false;
    if (fx) {
      if (big)
        fx->burst(at, DuelLook::DAMAGE, 30, 420);
      else
        fx->burst(at, DuelLook::DAMAGE, 14, 260);
      if (big)
        fx->screen_flash(Color(1.0f, 0.1f, 0.1f, 0.35f), 0.35);
      else
        fx->screen_flash(Color(1.0f, 0.1f, 0.1f, 0.16f), 0.2);
    }
    shake(ds, loss_shake(e.delta), 0.3);
    if (big) punch(ds, 0.03);
    pulse_label(ds, p, DuelLook::LOSS_PULSE);
    // Cleared so that a later small loss is not judged big by this blow.
    ds.last_damage = 0;
  }
  // Awaited, so the low-LP warning starts after the counter has reached its value.
  co_await tween_lp(ds, p, e.lp);
  update_low_lp(ds, p, e.lp, e.delta < 0);
}

Task<void> DuelVisuals::tween_lp(DuelContext& ds, int side, double target) {
  if (side < 0 || side > 1) co_return;
  const size_t s = static_cast<size_t>(side);
  Label* l = ds.lp_labels[s];
  const double dur = scaled(ds, DuelLook::LP_COUNT);
  // Without a label, a live tree or a positive duration there is nothing to animate, so the value
  // is written at once.
  if (!l || !ds.in_tree() || dur <= 0) {
    update_lp_display(ds, target, side);
    co_return;
  }
  DuelContext* ctx = &ds;
  auto t = Tween::create(l);
  // Counting starts from the value on screen, not from a stored old total. The lambda keeps a
  // plain pointer, so the context must outlive the tween.
  t->method([ctx, side](double v) { update_lp_display(*ctx, v, side); }, ds.lp_shown[s], target,
            dur);
  co_await Await::tween(t);
  update_lp_display(ds, target, side);
}

void DuelVisuals::update_lp_display(DuelContext& ds, double value, int side) {
  if (side < 0 || side > 1) return;
  const size_t s = static_cast<size_t>(side);
  ds.lp_shown[s] = value;
  // The max with 1 prevents a division by zero, and the clamp limits the bar alone: 9000 of 8000
  // fills the bar exactly while the label still reads 9000.
  const double ratio = std::clamp(value / std::max(1, ds.lp_max[s]), 0.0, 1.0);
  const Color band = band_color(ratio);
  if (Label* l = ds.lp_labels[s]) {
    l->set_text(std::to_string(std::lround(value)));
    l->set_color_override("font_color", band);
  }
  if (ColorRect* b = ds.lp_bars[s]) {
    b->set_size(QSizeF(DuelLook::LP_BAR_WIDTH * ratio, DuelLook::LP_BAR_HEIGHT));
    b->set_color(band);
  }
}

void DuelVisuals::pulse_label(DuelContext& ds, int side, Color color) {
  if (side < 0 || side > 1) return;
  const size_t s = static_cast<size_t>(side);
  Label* l = ds.lp_labels[s];
  // The low-LP blink drives the same modulate value, so a tint is skipped while it runs.
  if (!l || (ds.low_tw[s] && ds.low_tw[s]->is_running())) return;
  l->set_modulate(color);
  auto t = Tween::create(l);
  t->modulate(l, Color::white(), scaled(ds, DuelLook::LABEL_TINT_BACK));
  // The tint always shows; the scale pop is motion, so it follows the animation switch.
  if (anim_on()) {
    l->set_pivot(QPointF(l->size().width() / 2, l->size().height() / 2));
    l->set_scale(QPointF(1.18, 1.18));
    t->parallel()
        .scale(l, QPointF(1, 1), scaled(ds, DuelLook::LABEL_SCALE_BACK))
        .trans(Tween::Trans::Back)
        .ease(Tween::Ease::Out);
  }
}

void DuelVisuals::update_low_lp(DuelContext& ds, int side, int lp, bool lost) {
  if (side < 0 || side > 1) return;
  const size_t s = static_cast<size_t>(side);
  // Called before the blink test, so side 0's vignette follows each new LP value even when the
  // warning is already running.
  if (side == 0) low_vignette(ds, lp, true);
  Label* l = ds.lp_labels[s];
  const bool blinking = ds.low_tw[s] && ds.low_tw[s]->is_running();
  // The warning fires on entering the low range; further losses while the label blinks do not
  // repeat the sound and text. The blink itself needs no loss, but the sound, flash and text do.
  if (is_low(lp) && !blinking) {
    if (lost) {
      play("lowlp");
      if (side == 0 && anim_on()) {
        if (ds.fxl) ds.fxl->screen_flash(Color(0.9f, 0.05f, 0.05f, 0.3f), 0.5);
        if (ds.screen) {
          DuelContext* ctx = &ds;
          QPointer<Control> scr(ds.screen);
          auto t = Tween::create(ds.screen);
          t->interval(scaled(ds, DuelLook::LOW_TEXT_DELAY));
          // The text comes after a delay, so the screen is checked again when the callback runs.
          t->callback([ctx, scr] {
            if (scr && scr->is_inside_tree())
              float_text(*ctx, 0, ::tr(DuelLook::LOW_LP_TEXT), DuelLook::LOW_TEXT);
          });
        }
      }
    }
    if (l) {
      auto t = Tween::create(l);
      t->modulate(l, DuelLook::LOW_BLINK, DuelLook::FIXED_BLINK);
      t->modulate(l, Color::white(), DuelLook::FIXED_BLINK);
      t->loops(0);
      // Stored so that later calls can tell that the blink is running, and can stop it.
      ds.low_tw[s] = t;
    }
  } else if (!is_low(lp) && blinking) {
    ds.low_tw[s]->kill();
    ds.low_tw[s].reset();
    // A killed blink may stop halfway through its tint, so white is restored by hand.
    if (l) l->set_modulate(Color::white());
  }
}

void DuelVisuals::low_vignette(DuelContext& ds, int lp, bool active) {
  const bool wanted = active && anim_on() && is_low(lp) && ds.screen;
  // The old beat is dropped on each call, since its peak and tempo belong to the previous LP
  // value.
  if (ds.vignette_beat) {
    ds.vignette_beat->kill();
    ds.vignette_beat.reset();
  }
  if (!wanted) {
    if (ds.vignette) ds.vignette->queue_free();
    ds.vignette = nullptr;
    return;
  }
  auto [peak, beat] = vignette_band(lp);
  // An existing vignette is reused and only its beat is rebuilt: falling from 900 to 400 LP keeps
  // the node but moves the peak from 0.75 to 0.95.
  auto* v = dynamic_cast<LowVignette*>(ds.vignette.data());
  if (!v) {
    v = new LowVignette(ds.screen);
    v->set_name("low_vignette");
    v->set_z(DuelDepth::LOW_VIGNETTE);
    v->set_rect(QRectF(0, 0, 1280, 720));
    ds.vignette = v;
  }
  QPointer<LowVignette> g(v);
  auto t = Tween::create(v);
  for (const BeatStep& st : HEARTBEAT)
    t->method(
        [g](double a) {
          if (g) g->set_strength(a);
        },
        st.from * peak, st.to * peak, st.time * beat);
  t->loops(0);
  ds.vignette_beat = t;
}
