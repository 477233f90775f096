/*
 * Keeps the chain's links in a list and paints the overlay from it: add_link appends an entry and
 * starts its growth, resolve marks a number as active, and done or clear takes entries away. While
 * drawing() holds, process asks for a redraw on each frame, and draw looks up the cards' places
 * afresh, so arrows and badges follow cards that move.
 */
#include "duel/presentation/duel_chain.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "kit/ui_style.h"
#include "duel/presentation/duel_context.h"
#include "duel/presentation/duel_depth.h"
#include "duel/presentation/duel_look.h"
#include "duel/presentation/duel_visuals.h"
#include "engine/ui/canvas.h"
#include "engine/ui/tween.h"
#include "fx/duel_fx.h"

namespace {
constexpr Color BADGE_RIVAL = Color::hex(0xe0574a);
constexpr Color BADGE_PLAYER = UI::GOLD;
constexpr QPointF BADGE_OFFSET(-30, -44);
constexpr int SAMPLES = 21;
constexpr double POP_TIME = 0.35;
}  // namespace

DuelChain::DuelChain(DuelContext& ds, Node* parent) : Control(parent), _ds(ds) {
  set_name("chain_fx");
  set_mouse_filter(MouseFilter::Ignore);
  set_rect(QRectF(0, 0, 1280, 720));
  set_z(DuelDepth::CHAIN);
  set_process(true);
  // Redrawn every frame while a chain shows (the running dots): a cached picture of the
  // whole screen would be filled, drawn and blended each frame for a few arrows.
  setCacheMode(QGraphicsItem::NoCache);
}

void DuelChain::add_link(const ChainLink& link, int index) {
  const bool anim = DuelVisuals::anim_on();
  Entry e{link.card, link.player, index, anim ? 0.0 : 1.0, _next_id++};
  _links.push_back(e);
  if (anim) {
    // The tween looks its entry up by id at every step, because a stored index or pointer would go
    // stale once the list grows or loses an entry. If the entry is already gone, the step changes
    // nothing.
    const int id = e.id;
    QPointer<DuelChain> g(this);
    // The floor under the speed keeps the division finite: speed 1 grows the badge in 0.35 s,
    // speed 0 in 0.35 / 0.1 = 3.5 s.
    Tween::create(this)
        ->method(
            [g, id](double v) {
              if (!g) return;
              for (Entry& x : g->_links)
                if (x.id == id) x.pop = v;
            },
            0.0, 1.0, POP_TIME / std::max(_ds.speed, DuelLook::MIN_BADGE_SPEED))
        .trans(Tween::Trans::Back)
        .ease(Tween::Ease::Out);
  }
  queue_redraw();
}

bool DuelChain::done(int index) {
  // The active mark is dropped even when no entry carries this number, so a false result also ends
  // the ring.
  _active = -1;
  auto it =
      std::find_if(_links.begin(), _links.end(), [index](const Entry& e) { return e.n == index; });
  if (it == _links.end()) return false;
  // Copied before the erase, which invalidates the iterator; the burst still needs the card's
  // place.
  const CardRef card = it->card;
  _links.erase(it);
  if (_ds.speed > 0 && _ds.fxl && DuelVisuals::anim_on())
    _ds.fxl->burst(DuelVisuals::center_of(_ds, card), Color(1.0f, 0.9f, 0.5f), 12, 200, 3.0, 0.5);
  queue_redraw();
  return true;
}

void DuelChain::clear() {
  _links.clear();
  _active = -1;
  queue_redraw();
}

// Pushes the midpoint sideways by a quarter of the distance, at most 70: (0,0) to (200,0) gives
// (100,50), and the cap holds from a length of 280 on. Swapping a and b flips the side, so arrows
// there and back between two cards bend apart. Coinciding points return a, which avoids dividing
// by zero.
QPointF DuelChain::control_point(QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double len = std::hypot(d.x(), d.y());
  if (len <= 0) return a;
  const QPointF normal(-d.y() / len, d.x() / len);
  return (a + b) / 2 + normal * std::min(70.0, 0.25 * len);
}

QPointF DuelChain::_pos(const Entry& e) const {
  // center_of gives effect-layer coordinates; the overlay draws in its own.
  QPointF p = DuelVisuals::center_of(_ds, e.card);
  if (_ds.fxl) p = _ds.fxl->to_stage(p);
  return from_stage(p);
}

void DuelChain::process(double dt) {
  _clock += dt;
  if (drawing()) queue_redraw();
}

void DuelChain::draw(Canvas& c) {
  if (!drawing()) return;
  c.painter().setRenderHint(QPainter::Antialiasing, true);
  // Written as i + 1 < size() because size() - 1 would wrap round on an empty list. Arrows go
  // first so that the badges cover them.
  for (size_t i = 0; i + 1 < _links.size(); ++i) _arrow(c, _links[i], _links[i + 1]);
  for (const Entry& e : _links) _badge(c, e);
}

void DuelChain::_arrow(Canvas& c, const Entry& from, const Entry& to) {
  const QPointF a = _pos(from), b = _pos(to);
  const QPointF m = control_point(a, b);
  std::vector<QPointF> pts;
  for (int i = 0; i < SAMPLES; ++i) {
    const double u = i / double(SAMPLES - 1), v = 1 - u;
    pts.push_back(a * (v * v) + m * (2 * v * u) + b * (u * u));
  }
  // The less grown of the two entries sets the opacity, so an arrow fades in together with its new
  // link.
  const auto p = static_cast<float>(std::min(from.pop, to.pop));
  const Color col = to.player == 1 ? DuelLook::RIVAL_LINK : UI::GOLD_LIGHT;
  c.polyline(pts, col.with_alpha(0.28f * p), 9);
  c.polyline(pts, col.with_alpha(0.85f * p), 3);
  const QPointF tip = pts.back();
  // These are the last sample and the one two before it, so the indices must change along with
  // SAMPLES. Their difference points the head along the curve's end; when both cards share one
  // place it is zero and the head points right.
  QPointF dir = pts[20] - pts[18];
  const double len = std::hypot(dir.x(), dir.y());
  dir = len > 0 ? dir / len : QPointF(1, 0);
  const QPointF side(-dir.y(), dir.x());
  c.polygon({tip, tip - dir * 16 + side * 9, tip - dir * 16 - side * 9}, col.with_alpha(p));
  if (!DuelVisuals::anim_on()) return;
  for (int k = 0; k < 3; ++k) {
    // A dot crosses in 1 / 0.9, about 1.1 s, with the three a third of the curve apart: at clock 1
    // they stand at 0.9, 0.23 and 0.57.
    const double u = std::fmod(0.9 * _clock + k / 3.0, 1.0), v = 1 - u;
    c.circle(a * (v * v) + m * (2 * v * u) + b * (u * u), 4, Color(1, 1, 1, 0.8f * p));
  }
}

void DuelChain::_badge(Canvas& c, const Entry& e) {
  const QPointF at = _pos(e);
  const Color col = e.player == 1 ? BADGE_RIVAL : BADGE_PLAYER;
  const bool active = e.n == _active;
  double r = 17 * e.pop * (active ? 1.35 : 1.0);
  if (active) {
    const double h = DuelVisuals::anim_on() ? 0.5 + 0.5 * std::sin(9 * _clock) : 1.0;
    c.circle_outline(at, static_cast<float>(62 + 6 * h), Color(1, 1, 0.8f, 0.9f), 4);
    c.circle_outline(at, static_cast<float>(74 + 10 * h), col.with_alpha(0.5f), 3);
  }
  const QPointF bc = at + BADGE_OFFSET;
  c.circle(bc, static_cast<float>(r + 3), Color(0, 0, 0, 0.85f));
  c.circle(bc, static_cast<float>(r), active ? Color::white() : col.darkened(0.15f));
  const int px = static_cast<int>(22 * e.pop);
  // The number waits until its font reaches 5 pixels, at a pop of about 0.23, which also keeps a
  // zero pixel size away from the text.
  if (px <= 4) return;
  QFont f = UI::title_font();
  f.setPixelSize(px);
  const std::string num = std::to_string(e.n);
  const double w = QFontMetricsF(f).horizontalAdvance(QString::fromStdString(num));
  c.text_at(QPointF(bc.x() - w / 2, bc.y() + 0.36 * px), num, f,
            active ? Color::black() : Color::white());
}
