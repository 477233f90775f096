/*
 * Runs the opening of one card pack: begin() builds the scene and plays the entry, then a click, a
 * drag, action() or a timer leads to tear(), whose tween ends in _end() and the finished signal.
 * Input from the catcher becomes a peel between 0 and 1, and set_peel() turns that into the pose
 * of the strip, seam and aura. _state is 0 while the pack waits and 1 once tearing starts; _ended
 * closes every later entry point. Idle motion lives in _loops and the current sequence in
 * _cer_tween, so either can be stopped without the other.
 */
#include "shop/pack_ceremony.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

#include "core/achievement_notice.h"
#include "core/game.h"
#include "kit/mobile.h"
#include "kit/ui_style.h"
#include "engine/base/translation.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/stage.h"
#include "engine/ui/tween.h"
#include "render/card_back.h"
#include "fx/duel_fx.h"
#include "shop/cer_motes.h"
#include "shop/cer_spot.h"
#include "shop/foil_shards.h"
#include "shop/glow.h"
#include "shop/pack_art.h"
#include "shop/press_catcher.h"
#include "shop/rays.h"
#include "shop/shop_format.h"

namespace {
// Counts ceremonies across the whole process, so each begin() gets a number no earlier one had.
int g_serial = 0;
using Trans = Tween::Trans;
using Ease = Tween::Ease;

// Silently does nothing when there is no Game.
void sfx(const std::string& key, double pitch = 1.0) {
  if (Game* g = Game::get()) g->play_sfx(key, pitch);
}
}  // namespace

// Scales the spectacle with the best rarity, clamped to 0..6 so an odd enum value still gives
// usable numbers. The initialiser is positional, so its order must match the fields of Tier. At b
// = 3 it gives 0.86, 1.0, 0.65, 62, 560, 86 and "rare".
PackCeremony::Tier PackCeremony::tier(Rarity best) {
  const int b = std::clamp(static_cast<int>(best), 0, 6);
  return {0.5 + 0.12 * b,
          0.4 + 0.2 * b,
          0.35 + 0.1 * b,
          26 + 12 * b,
          380.0 + 60 * b,
          50.0 + 12 * b,
          b >= 2 ? "rare" : "accept"};
}

// Commons glow gold instead of in their rarity colour. Only the lights use this; the flash, burst,
// ring, column and shards take _col, the plain rarity colour.
Color PackCeremony::glow_color(Rarity best) {
  return best == Rarity::COMMON ? UI::GOLD_LIGHT : ShopFormat::rarity_color(best);
}

// Leftward drags clamp to 0 and anything past PEEL_SPAN to 1; half the span gives 0.5, the point
// from which a release tears.
double PackCeremony::peel_for(double dx) {
  return std::clamp(dx / PEEL_SPAN, 0.0, 1.0);
}

// Only stores its inputs and covers the stage; the child nodes appear in begin(). Mouse input is
// ignored here because the catcher made in _build() receives it.
PackCeremony::PackCeremony(const PackData& pack, Rarity best, DuelFX* fx, Node* shard_parent,
                           Node* parent)
    : Control(parent),
      _pack(pack),
      _best(best),
      _col(ShopFormat::rarity_color(best)),
      _glow(glow_color(best)),
      _fx(fx),
      _shard_parent(shard_parent) {
  set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  set_mouse_filter(MouseFilter::Ignore);
}

// The tweens' callbacks hold this and raw child pointers, so they are killed before those go away.
PackCeremony::~PackCeremony() {
  if (_cer_tween) _cer_tween->kill();
  for (auto& t : _loops)
    if (t) t->kill();
}

void PackCeremony::begin() {
  if (Mobile::is_mobile()) Mobile::center_stage(this);
  _build();
  // Entry: the holder drops in from above, grows and fades in; then the prompt.
  _holder->set_position(QPointF(490, HOLDER_Y - 120));
  _holder->set_scale(QPointF(0.5, 0.5));
  _holder->set_alpha(0);
  auto t = _main_tween();
  t->position(_holder, QPointF(490, HOLDER_Y), 0.55).trans(Trans::Back).ease(Ease::Out);
  t->parallel().scale(_holder, QPointF(1, 1), 0.5).trans(Trans::Back).ease(Ease::Out);
  t->parallel().alpha(_holder, 1.0, 0.25);
  t->callback([] { sfx("whoosh", 0.9); });
  t->alpha(_prompt, 1.0, 0.3);
  _start_loops();
  _serial = ++g_serial;
  // The timer lives on the shard parent (the reveal), so an older ceremony's timer can still
  // fire during a later one: its serial tells it apart.
  QPointer<PackCeremony> self(this);
  const int serial = _serial;
  auto timer = Tween::create(_shard_parent ? _shard_parent : this);
  timer->interval(AUTO_TEAR);
  timer->callback([self, serial] {
    // The QPointer covers a ceremony already destroyed, the serial one that has been begun again,
    // and _ended one that was skipped.
    if (!self || self->_serial != serial || self->_ended) return;
    // A drag in progress is left to the player rather than torn away from under the pointer.
    if (self->_state == 0 && !self->_drag_on) self->tear();
  });
}

void PackCeremony::_build() {
  _spot = new CerSpot(_glow, tier(_best).power, this);
  _motes = new CerMotes(_glow.lightened(0.3f), static_cast<uint64_t>(_serial) * 7919 + 17, this);
  _catcher = new PressCatcher(this);
  _catcher->set_rect(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
  connect(_catcher, &PressCatcher::pressed, this, &PackCeremony::_on_press);
  connect(_catcher, &PressCatcher::released, this, &PackCeremony::_on_release);
  connect(_catcher, &PressCatcher::moved, this, &PackCeremony::_on_move);

  _holder = new Control(this);
  // Everything that moves with the pack is a child of this 300×440 holder, pivoted at its centre,
  // so one tween on it carries the art, cards, seam and lights together.
  _holder->set_rect(QRectF(490, HOLDER_Y, 300, 440));
  _holder->set_pivot(QPointF(150, 220));
  _holder->set_mouse_filter(MouseFilter::Ignore);
  _rays = new Rays(_holder);
  _rays->set_color(_glow);
  _rays->set_intensity(tier(_best).intensity);
  _rays->set_position(QPointF(150, 220));
  _rays->set_alpha(0);
  _rays->set_z(-1);
  _aura = new Glow(_holder);
  _aura->set_color(_glow);
  _aura->set_rect(QRectF(10, 10, 280, 420));
  _aura->set_alpha(0);
  _stack = new Control(_holder);
  _stack->set_rect(QRectF(0, 0, 300, 440));
  _stack->set_pivot(QPointF(150, 258));
  _stack->set_mouse_filter(MouseFilter::Ignore);
  _stack->set_visible(false);
  Game* g = Game::get();
  for (int k = 0; k < 4; ++k) {
    auto* back = new CardBack(_stack);
    back->set_custom_minimum_size(QSizeF(0, 0));
    // Each card sits 1.5 right and 2 up from the one before, so the fourth is at (66.5, 124) and
    // the edges show as a small pile. The stack stays hidden until the tear.
    back->set_rect(QRectF(62 + 1.5 * k, 130 - 2 * k, 176, 256));
    back->set_mouse_filter(MouseFilter::Ignore);
    if (g) back->set_sleeve_id(g->equipped_cosmetic("sleeve"));
  }
  _seam = new ColorRect(_glow.lightened(0.5f).with_alpha(0), _holder);
  // Starts with no width at the left end of the tear; set_peel() and tear() widen it up to 248,
  // reaching x = 274.
  _seam->set_rect(QRectF(26, 72, 0, 5));
  _seam->set_mouse_filter(MouseFilter::Ignore);
  // Both halves are the same art in the same rectangle with the same cut, so they look like one
  // whole pack until the strip moves. The body is created first and the strip after it.
  for (int mode : {2, 1}) {
    auto* art = new PackArt(_holder);
    art->set_custom_minimum_size(QSizeF(0, 0));
    art->set_rect(QRectF(0, 0, 300, 440));
    art->set_pack(_pack);
    art->set_floating(false);
    art->set_tear_cut(TEAR_CUT);
    art->set_tear_mode(mode);
    (mode == 2 ? _body : _strip) = art;
  }
  // Puts the hinge near the right end of the tear line, so the strip turns about the end the drag
  // reaches last.
  _strip->set_pivot(QPointF(272, 74));
  _holder->set_meta(AchievementNotice::KEEP_CLEAR, true);  // the pack and its tear strip
  _guide = UI::label("››", 30, UI::GOLD_LIGHT, true);
  _guide->set_outline(6, Color(0, 0, 0, 0.9f));
  _guide->set_mouse_filter(MouseFilter::Ignore);
  _guide->set_position(QPointF(30, 52));
  _guide->set_alpha(0);
  _holder->add_child(_guide);

  _prompt = UI::label(::tr("DESLIZA POR ARRIBA PARA ABRIR EL SOBRE"), 22, UI::GOLD_LIGHT, true);
  _prompt->set_outline(6, Color(0, 0, 0, 0.85f));
  _prompt->set_alignment(Qt::AlignHCenter | Qt::AlignVCenter);
  _prompt->set_mouse_filter(MouseFilter::Ignore);
  _prompt->set_rect(QRectF(290, 650, 700, 30));
  _prompt->set_alpha(0);
  add_child(_prompt);
}

std::shared_ptr<Tween> PackCeremony::_main_tween() {
  _cer_tween = Tween::create(this);
  return _cer_tween;
}

void PackCeremony::_start_loops() {
  auto bob = Tween::create(_holder);
  bob->set_trans(Trans::Sine).set_ease(Ease::InOut);
  // Waits out the 0.55 entry, which animates the same holder position; overlapping would leave two
  // tweens setting it.
  bob->interval(0.7);
  bob->position(_holder, QPointF(490, 118), 1.2);
  bob->position(_holder, QPointF(490, HOLDER_Y), 1.2);
  bob->loops(0);
  auto aura = Tween::create(_aura);
  aura->set_trans(Trans::Sine).set_ease(Ease::InOut);
  aura->alpha(_aura, 0.5, 0.7);
  aura->alpha(_aura, 0.12, 0.7);
  aura->loops(0);
  auto rays = Tween::create(_rays);
  rays->alpha(_rays, 0.45, 1.2);
  auto prompt = Tween::create(_prompt);
  prompt->set_trans(Trans::Sine).set_ease(Ease::InOut);
  prompt->interval(0.55 + 0.3);  // after the entry has shown it
  prompt->alpha(_prompt, 0.5, 0.8);
  prompt->alpha(_prompt, 1.0, 0.8);
  prompt->loops(0);
  auto guide = Tween::create(_guide);
  Label* gl = _guide;
  // Returns the arrow to its start, invisible, at the head of each pass; without it the next pass
  // would begin at x = 235.
  guide->callback([gl] {
    gl->set_position(QPointF(30, 52));
    gl->set_alpha(0);
  });
  guide->interval(0.9);
  guide->alpha(gl, 1.0, 0.2);
  guide->position(gl, QPointF(235, 52), 0.9).trans(Trans::Sine).ease(Ease::InOut);
  guide->parallel().alpha(gl, 0.0, 0.25).delay(0.7);
  guide->loops(0);
  // The bob must stay first: _stop_loops(true) spares index 0.
  _loops = {bob, aura, rays, prompt, guide};
}

// Killed entries are also reset, so calling this repeatedly, as each drag move does, costs nothing
// more.
void PackCeremony::_stop_loops(bool keep_bob) {
  for (size_t i = keep_bob ? 1 : 0; i < _loops.size(); ++i)
    if (_loops[i]) {
      _loops[i]->kill();
      _loops[i].reset();
    }
}

void PackCeremony::set_peel(double p) {
  if (!_strip || _ended) return;
  p = std::clamp(p, 0.0, 1.0);
  // The prompt, aura, rays and guide loops would otherwise overwrite the alphas set here; the bob
  // touches only the holder's position and may go on.
  _stop_loops(true);
  _guide->set_alpha(0);
  _peel = p;
  _strip->set_rotation(-0.5 * p);
  _strip->set_position(QPointF(20 * p, -16 * p));
  _seam->set_size(QSizeF(248 * p, 5));
  _seam->set_color(_glow.lightened(0.55f).with_alpha(static_cast<float>(std::min(1.6 * p, 0.95))));
  _aura->set_alpha(static_cast<float>(0.15 + 0.6 * p));
  // The mark moves only forward, so dragging back is silent and sounds resume only beyond the
  // furthest point marked. Pitch climbs from 0.6 towards 1.4 with the peel.
  if (p - _peel_mark > PEEL_SOUND_STEP) {
    _peel_mark = p;
    const double pitch = 0.6 + 0.8 * p;
    _peel_pitches.push_back(pitch);
    sfx("flip", pitch);
  }
}

// Eases the visuals back over 0.25 but clears the peel and its sound mark at once, so a new drag
// starts from zero.
void PackCeremony::_spring_back() {
  auto t = _main_tween();
  t->rotation(_strip, 0, 0.25).trans(Trans::Back).ease(Ease::Out);
  t->parallel().position(_strip, QPointF(0, 0), 0.25).trans(Trans::Back).ease(Ease::Out);
  ColorRect* seam = _seam;
  const double w0 = seam->size().width();
  t->parallel().method([seam](double w) { seam->set_size(QSizeF(w, 5)); }, w0, 0, 0.25);
  _peel = 0;
  _peel_mark = 0;
}

void PackCeremony::action() {
  if (_ended) return;
  if (_state == 0)
    tear();
  else
    skip();
}

// Kills the running sequence first so none of its remaining callbacks fire after the end. Works
// before the tear too, finishing without opening effects.
void PackCeremony::skip() {
  if (_ended) return;
  if (_cer_tween) _cer_tween->kill();
  _end();
}

// Leaving state 0 straight away makes this run once, whichever of the click, drag, timer or
// action() comes first.
void PackCeremony::tear() {
  if (_ended || _state != 0 || !_strip) return;
  _state = 1;
  _drag_on = false;
  if (_cer_tween) _cer_tween->kill();
  _stop_loops(false);
  _prompt->set_alpha(0);
  _guide->set_alpha(0);
  // The bob may have been stopped mid-swing, so the holder is put back at its resting height.
  _holder->set_position(QPointF(490, HOLDER_Y));
  _seam->set_color(_glow.lightened(0.55f).with_alpha(0.95f));
  ColorRect* seam = _seam;
  auto t = _main_tween();
  t->callback([] { sfx("packcut"); });
  t->method([seam](double w) { seam->set_size(QSizeF(w, 5)); }, seam->size().width(), 248, 0.12);
  t->parallel().rotation(_strip, -0.9, 0.16).trans(Trans::Quad).ease(Ease::In);
  t->callback([this] { _tear_fx(); });
  t->callback([this] { _stack->set_visible(true); });
  // Read before the tween starts: the flight leaves from wherever the peel left the strip, for
  // example (10, -8) after half a peel. The rip before it only rotates.
  const QPointF from = _strip->position();
  t->position(_strip, QPointF(170, -330), 0.6).trans(Trans::Quad).ease(Ease::Out).from(from);
  t->parallel().rotation(_strip, -1.7, 0.6);
  t->parallel().alpha(_strip, 0.0, 0.45).delay(0.15);
  t->parallel().alpha(_aura, 1.0, 0.2);
  t->parallel().alpha(_rays, 1.0, 0.25);
  t->parallel().alpha(_seam, 0.0, 0.4).delay(0.1);
  t->parallel()
      .position(_stack, QPointF(0, -190), 0.65)
      .trans(Trans::Back)
      .ease(Ease::Out)
      .delay(0.08);
  t->parallel().scale(_holder, QPointF(1.06, 1.06), 0.3).delay(0.1);
  t->position(_body, QPointF(0, 150), 0.32).trans(Trans::Quad).ease(Ease::In);
  t->parallel().alpha(_body, 0.0, 0.3);
  t->parallel().scale(_stack, QPointF(1.08, 1.08), 0.3);
  t->alpha(_stack, 0.0, 0.18);
  t->callback([this] { _end(); });
}

// Without an effects layer the whole step is skipped, shards and rarity sound included. Each
// effect's name is logged just before it is started.
void PackCeremony::_tear_fx() {
  if (!_fx) return;
  const Tier tr_ = tier(_best);
  // The tear centre goes through stage coordinates because the effects layer has its own local
  // space; the shards below convert the same point for their parent.
  const QPointF c = _fx->local_of(to_stage(TEAR_CENTRE));
  _fx_log.push_back("flash");
  _fx->screen_flash(_col.with_alpha(static_cast<float>(tr_.flash)), 0.45);
  _fx_log.push_back("burst");
  _fx->burst(c, _col, tr_.sparks, tr_.speed, 3.5, 0.9);
  _fx_log.push_back("ring");
  _fx->ring(c, _col, 20, 300, 0.65, 8);
  sfx(tr_.sound);
  _fx_log.push_back("column");
  _fx->column(c + QPointF(0, 150), _col, 480, tr_.column, 0.8);
  if (_shard_parent) {
    _fx_log.push_back("shards");
    // Parented outside the ceremony, so the shards stay visible when _end() hides it.
    auto* shards = new FoilShards(_shard_parent->mapFromScene(to_stage(TEAR_CENTRE)), _col, SHARDS,
                                  static_cast<uint64_t>(_serial) * 31 + 5, _shard_parent);
    shards->set_z(60);
  }
}

// Reached from both the tear tween and skip(); setting _ended before the signal means finished is
// emitted once, even if a handler calls back in.
void PackCeremony::_end() {
  if (_ended) return;
  _ended = true;
  _stop_loops(false);
  set_visible(false);
  emit finished();
}

void PackCeremony::_on_press(int button, QPointF at) {
  if (_ended || button != Qt::LeftButton) return;
  // Once the tear is running, a left press anywhere on the catcher skips the rest.
  if (_state != 0) {
    skip();
    return;
  }
  _drag_on = true;
  _drag_moved = false;
  _drag_x0 = at.x();
}

void PackCeremony::_on_release(int button, QPointF at) {
  (void)at;
  if (_ended || button != Qt::LeftButton || !_drag_on) return;
  _drag_on = false;
  if (_state != 0) return;
  // A press that never passed the slop counts as a click and tears. A real drag needs half the
  // peel; a leftward one stays at 0 and springs back.
  if (!_drag_moved || _peel >= 0.5)
    tear();
  else
    _spring_back();
}

void PackCeremony::_on_move(QPointF at) {
  if (_ended || !_drag_on || _state != 0) return;
  const double dx = at.x() - _drag_x0;
  // Stays set for the rest of the drag, so returning to the start lowers the peel to 0 instead of
  // turning the gesture back into a click.
  if (std::abs(dx) > DRAG_SLOP) _drag_moved = true;
  if (!_drag_moved) return;
  set_peel(peel_for(dx));
  if (_peel >= 0.999) {
    // Cleared before tearing so the release that follows is ignored.
    _drag_on = false;
    tear();
  }
}
