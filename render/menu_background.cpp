/*
 * Animates the menu backdrop in three depths: a still picture below, moving stars, dust, cards and
 * beams between, and a dark vignette on top. advance() gathers frame time, moves the floaters once
 * an interval has filled up and queues a redraw; draw() then composes the depths, rebuilding the
 * two still layers only when their key or the star count has changed. setup() has to scatter the
 * floaters and stars first, which entered() sees to. With a custom picture only the dust and the
 * vignette's strips are laid over it.
 */
#include "render/menu_background.h"

#include <QPainter>
#include <QRandomGenerator>
#include <cmath>

#include "cards/media/custom_img.h"
#include "kit/access.h"
#include "kit/player_look.h"
#include "kit/gfx.h"
#include "engine/ui/canvas.h"
#include "engine/ui/stage.h"
#include "catalog/cosmetics.h"
#include "kit/ui_style.h"

namespace {

constexpr double TAU = 6.283185307179586;
constexpr Color PYRAMID_DARK = Color::hex(0x0f0820);
constexpr Color GROUND = Color::hex(0x090514);

struct ThemeColors {
  Color top, bottom, glow, dust, pyr;
};

// Reads the player's chosen theme on every call and caches nothing; draw() puts the theme's name
// into the layer key so that a new choice rebuilds the still layers.
ThemeColors theme_colors() {
  const Record& row = Cosmetics::item("theme", PlayerLook::get().look_theme());
  ThemeColors t;
  t.top = Color::from_q(Cosmetics::color_of(get_str(row, "top", "060413")));
  t.bottom = Color::from_q(Cosmetics::color_of(get_str(row, "bottom", "34174f")));
  const Record glow = get_arr(row, "glow", 3);
  t.glow = glow.size() == 3 ? Color(static_cast<float>(as_num(glow[0], 1, 0, 1)),
                                    static_cast<float>(as_num(glow[1], 1, 0, 1)),
                                    static_cast<float>(as_num(glow[2], 1, 0, 1)))
                            : Color(0.86f, 0.55f, 0.14f);
  t.dust = Color::from_q(Cosmetics::color_of(get_str(row, "dust", "d4af37")));
  t.pyr = Color::from_q(Cosmetics::color_of(get_str(row, "pyr", "150b2a")));
  return t;
}

double pulse(double x) {
  return 0.5 + 0.5 * std::sin(x);
}

void vignette(Canvas& c, double w, double h) {
  // The strips are nested, 288 units wide down to 36, and their shade adds up. A point 10 units
  // from the side lies under all eight and keeps 0.95^8, about 66 %, of its light; at 270 units
  // only the widest strip reaches it. The top strips are 0.6 as deep. _build_layers repeats the
  // largest sizes, so both places must change together.
  for (int i = 0; i < 8; ++i) {
    const double m = 36.0 * (8 - i);
    const Color shade(0, 0, 0, 0.05f);
    c.rect(QRectF(0, 0, m, h), shade);
    c.rect(QRectF(w - m, 0, m, h), shade);
    c.rect(QRectF(0, 0, w, 0.6 * m), shade);
  }
}

void pyramid(Canvas& c, double cx, double horizon, double half, double height, Color col) {
  const QPointF apex(cx, horizon - height), left(cx - half, horizon), right(cx + half, horizon);
  c.polygon({apex, right, left}, col);
  // A faint gold tint over the right half alone makes it read as the lit face.
  c.polygon({apex, right, QPointF(cx, horizon)}, Color(0.83f, 0.62f, 0.15f, 0.06f));
}

// The three pyramids on the horizon, left to right: centre, half-width, height.
struct Pyramid {
  double cx, half, height;
  bool own_colour;  // the theme's "pyr" (else the dark stone colour)
};

std::vector<Pyramid> pyramids(double w) {
  // Centres follow the width but sizes are fixed units, so a wider menu spreads the pyramids
  // without enlarging them. Drawing goes in this order, and a later one covers an earlier one
  // where they overlap.
  return {{0.42 * w, 210, 150, false}, {0.7 * w, 330, 240, true}, {0.9 * w, 220, 160, false}};
}

// The half-width grows evenly from 0 at the apex to p.half at the horizon. With half 210, height
// 150 and the horizon at 590, a point at y = 515 is halfway down, so it counts as inside up to 105
// units either side of cx.
bool inside(const Pyramid& p, QPointF at, double horizon) {
  if (at.y() > horizon || at.y() < horizon - p.height) return false;
  const double half_here = p.half * (at.y() - (horizon - p.height)) / p.height;
  return std::abs(at.x() - p.cx) <= half_here;
}

QImage blank(QSize s) {
  QImage img(s, QImage::Format_ARGB32_Premultiplied);
  // A QImage made from a size and a format starts with undefined pixels, so the fill is needed
  // before anything is blended onto it.
  img.fill(Qt::transparent);
  return img;
}

}  // namespace

MenuBackground::MenuBackground(Node* parent) : Control(parent) {
  set_mouse_filter(MouseFilter::Ignore);
  set_name("BG");
  _rng.seed(QRandomGenerator::global()->generate64());
}

void MenuBackground::set_slot(const std::string& slot) {
  _slot = slot;
  queue_redraw();
}

QImage MenuBackground::picture() const {
  QImage pic = CustomImg::texture(_slot);
  // The slot's own picture comes first, then the one of "bg_menu". A null result makes draw()
  // paint the theme instead.
  if (pic.isNull() && _slot != "bg_menu") pic = CustomImg::texture("bg_menu");
  return pic;
}

void MenuBackground::entered() {
  Control::entered();
  set_anchors_preset(Preset::FullRect);
  // On the raster engine the kept step picture stands in for the control's cached one.
  if (Stage* s = stage(); s && !s->is_gl()) setCacheMode(QGraphicsItem::NoCache);
  // Scattering happens once, so entering again keeps the positions. The area is the control's own
  // size, else its parent's, else 1280 × 720.
  if (!_made) {
    QSizeF area = size();
    if (auto* p = dynamic_cast<Control*>(parent_node()); p && area.isEmpty()) area = p->size();
    if (area.isEmpty()) area = QSizeF(1280, 720);
    setup(area);
  }
  set_process(true);
}

void MenuBackground::setup(QSizeF area) {
  _made = true;
  _changed = true;
  const double w = area.width(), h = area.height(), d = Gfx::bg_density();
  // Counts scale with the density: 0.5 gives 11 cards, 35 motes and 30 stars. The 1e-9 keeps a
  // product that rounding left just under a whole number from losing one.
  _cards.assign(static_cast<size_t>(std::floor(22 * d + 1e-9)), {});
  for (Floater& f : _cards) {
    f.pos = QPointF(_rng.real() * w, _rng.real() * h);
    f.rot = _rng.real_range(-0.6, 0.6);
    f.spin = _rng.real_range(-0.12, 0.12);
    f.size = _rng.real_range(0.5, 1.3);
    f.speed = _rng.real_range(8, 26);
    f.phase = _rng.real() * TAU;
  }
  _dust.assign(static_cast<size_t>(std::floor(70 * d + 1e-9)), {});
  for (Floater& f : _dust) {
    f.pos = QPointF(_rng.real() * w, _rng.real() * h);
    f.size = _rng.real_range(0.6, 2.2);
    f.speed = _rng.real_range(6, 22);
    f.phase = _rng.real() * TAU;
  }
  _stars.assign(static_cast<size_t>(std::floor(60 * d + 1e-9)), {});
  // Stars keep fractions of the area and follow a resize, whereas cards and dust keep positions in
  // units and move on from where they are.
  for (Star& s : _stars) {
    s.fx = _rng.real();
    s.fy = _rng.real();
    s.phase = _rng.real() * TAU;
  }
}

void MenuBackground::process(double dt) {
  advance(dt);
}

void MenuBackground::advance(double dt) {
  const double interval = Gfx::bg_interval();
  if (Access::reduce_motion() || interval <= 0) {
    // Stopped: one more drawing without the shooting star, wherever it was in its flight.
    if (_t == 0 || !_still) {
      // Leaving _t at 0 would keep the test above true and queue a redraw on every call; 0.001
      // ends that after one.
      _t = std::max(_t, 0.001);
      _still = true;
      ++_redraws;
      queue_redraw();
    }
    return;
  }
  _still = false;
  // The clock advances on every call, but positions wait for the interval.
  _t += dt;
  _acc += dt;
  if (_acc < interval) return;
  // The whole gathered time is passed on, so speed does not depend on the interval. With an
  // interval of 0.05 and calls of 0.02, the third call moves everything by 0.06.
  const double step = _acc;
  _acc = 0;
  _step(step);
  ++_redraws;
  queue_redraw();
}

void MenuBackground::_step(double step) {
  const double w = size().width() > 0 ? size().width() : 1280;
  const double h = size().height() > 0 ? size().height() : 720;
  for (Floater& f : _cards) {
    f.pos += QPointF(6 * std::sin(0.4 * _t + f.phase) * step, -f.speed * step);
    f.rot += f.spin * step;
    // The largest card, at size 1.3, reaches about 71 units from its centre at any angle, so at
    // 140 beyond the edge it is out of sight both when it leaves and when it comes back at the
    // bottom.
    if (f.pos.y() < -140) f.pos = QPointF(_rng.real() * w, h + 140);
  }
  for (Floater& f : _dust) {
    f.pos.ry() -= f.speed * step;
    if (f.pos.y() < -4) f.pos = QPointF(_rng.real() * w, h + 4);
  }
}

void MenuBackground::size_changed() {
  queue_redraw();
}

void MenuBackground::_build_layers(const QImage& pic, const std::string& key) {
  const double w = size().width(), h = size().height();
  // Rounding up gives a fractional size, such as 100.5, a pixel for its last part.
  const QSize px(static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)));
  // The lower picture has no alpha, since it covers the whole area; the upper one needs alpha to
  // let the moving parts show through. The last two fields are filled further down.
  _layers = Layers{key, QImage(px, QImage::Format_RGB32), blank(px), {}, {}};
  _layers.under.fill(Qt::black);
  {
    // The painter lives in its own block so that it has finished with the image before the image
    // is used as a source.
    QPainter p(&_layers.under);
    p.setRenderHint(QPainter::Antialiasing);
    Canvas c(p);
    if (!pic.isNull()) {
      CustomImg::draw_cover(p, pic, QRectF(0, 0, w, h));
      c.rect(QRectF(0, 0, w, h), Color(0.02f, 0.01f, 0.06f, 0.45f));
    } else {
      const ThemeColors t = theme_colors();
      c.gradient(QRectF(0, 0, w, h), t.top, t.bottom, true);
      // Ten discs from radius 300 down to 66, each a little stronger than the last, build the
      // glow. It has to come before the pyramids and the ground, which cover part of it.
      for (int i = 0; i < 10; ++i)
        c.circle(QPointF(0.7 * w, 0.78 * h), static_cast<float>(300 - 26 * i),
                 t.glow.with_alpha(0.02f + 0.004f * i));
      const double horizon = 0.82 * h;
      for (const Pyramid& py : pyramids(w))
        pyramid(c, py.cx, horizon, py.half, py.height, py.own_colour ? t.pyr : PYRAMID_DARK);
      c.rect(QRectF(0, horizon, w, h - horizon), GROUND);
    }
  }
  {
    QPainter p(&_layers.over);
    Canvas c(p);
    if (pic.isNull())
      c.gradient(QRectF(0, 0.65 * h, w, 0.35 * h), Color(0, 0, 0, 0), Color(0, 0, 0, 0.55f), true);
    vignette(c, w, h);
  }
  // The top picture is empty between the vignette's strips and above the shade.
  const double m = 36.0 * 8, top = 0.6 * m, shade_top = pic.isNull() ? 0.65 * h : h - m;
  _layers.over_parts = {QRectF(0, 0, std::min(m, w), h),
                        QRectF(std::max(0.0, w - m), 0, std::min(m, w), h)};
  // At 1280 × 720 with a theme, the parts are two side strips 288 wide, a top piece of 704 × 172.8
  // and the shade from y = 468 down. The side strips run the full height, so they already hold the
  // corners.
  if (w > 2 * m) {
    _layers.over_parts.push_back(QRectF(m, 0, w - 2 * m, std::min(top, h)));
    if (pic.isNull()) _layers.over_parts.push_back(QRectF(m, shade_top, w - 2 * m, h - shade_top));
  }
  // Stars are drawn over the still sky; those a pyramid hides are left out.
  _layers.star_shown.clear();
  // star_shown runs parallel to _stars, one entry for each star in the same order. The 0.62 must
  // equal the one in _draw_stars and the 0.82 the horizon above, or the wrong stars would be
  // hidden.
  for (const Star& st : _stars) {
    const QPointF at(st.fx * w, st.fy * h * 0.62);
    bool hidden = false;
    for (const Pyramid& py : pyramids(w)) hidden = hidden || inside(py, at, 0.82 * h);
    _layers.star_shown.push_back(!hidden);
  }
}

void MenuBackground::draw(Canvas& c) {
  const double w = size().width(), h = size().height();
  if (w <= 0 || h <= 0) return;
  const QRectF all(0, 0, w, h);
  // The modulate arrives with the canvas, so it is compared with the last one drawn in addition to
  // the flag.
  const bool changed = _changed || !(_drawn_mod == c.modulate());
  _changed = false;
  _drawn_mod = c.modulate();
  // Hundreds of small fills and five wide beams a step: on the raster engine they are drawn
  // into one opaque picture on a pool thread, so the engine runs them inline, and the picture
  // is only copied between redraws. (A see-through modulate leaves the picture open.)
  const bool pooled = c.modulate().a >= 1;
  // Nothing has changed and the pool still holds a picture for this painter and area, so that
  // picture is copied and the compose callback can stay empty. If the copy is refused, the full
  // path below runs.
  if (pooled && !changed && _pool.holds(c.painter(), all) &&
      _pool.paint_opaque(c.painter(), all, false, {}))
    return;
  // The theme and the picture are looked up at each redraw.
  const QImage pic = picture();
  // The key joins the size with what is shown, for example "1280x720:theme:classic". A QImage's
  // cacheKey changes with its contents, so a replaced picture also gives a new key.
  const std::string key = std::to_string(static_cast<int>(w)) + "x" +
                          std::to_string(static_cast<int>(h)) + ":" +
                          (pic.isNull() ? "theme:" + PlayerLook::get().look_theme()
                                        : "pic:" + std::to_string(pic.cacheKey()));
  // The star count is compared too because _draw_stars indexes star_shown by star and relies on
  // equal lengths.
  if (_layers.key != key || _layers.star_shown.size() != _stars.size()) _build_layers(pic, key);
  const bool shown = !pic.isNull();
  const Color dust = shown ? UI::GOLD : theme_colors().dust;
  const auto compose = [&](QPainter& on) {
    // Carries the caller's modulate over to the pool's painter, so the pooled and the direct
    // drawing come out in the same tint.
    Canvas pc(on, c.modulate());
    _compose(pc, shown, dust);
  };
  if (!pooled || !_pool.paint_opaque(c.painter(), all, true, compose)) _compose(c, shown, dust);
}

// Only reads members, as it may run on a pool thread. The order is the depth: still layer, stars,
// floaters, then the filled parts of the vignette.
void MenuBackground::_compose(Canvas& c, bool picture, Color dust) const {
  const QRectF all(0, 0, size().width(), size().height());
  c.texture(_layers.under, all);
  if (!picture) _draw_stars(c);
  _draw_floaters(c, picture, dust);
  for (const QRectF& r : _layers.over_parts) c.texture(_layers.over, r, r);
}

void MenuBackground::redraw_queued() {
  // Tells draw() that the kept picture is out of date. Without it, the steps that advance() takes
  // would not reach the screen, since draw() would go on copying.
  _changed = true;
}

void MenuBackground::_draw_stars(Canvas& c) const {
  const double w = size().width(), h = size().height();
  for (size_t i = 0; i < _stars.size(); ++i) {
    if (!_layers.star_shown[i]) continue;
    const Star& s = _stars[i];
    c.circle(
        QPointF(s.fx * w, s.fy * h * 0.62), 1.3f,
        Color(1.0f, 0.96f, 0.85f, static_cast<float>(0.25 + 0.45 * pulse(1.5 * _t + s.phase))));
  }
}

void MenuBackground::_draw_floaters(Canvas& c, bool picture, Color dust_col) const {
  const double w = size().width(), h = size().height();
  const double base = picture ? 0.3 : 0.35;
  for (const Floater& f : _dust)
    c.circle(f.pos, static_cast<float>(f.size),
             dust_col.with_alpha(static_cast<float>(0.15 + base * pulse(2 * _t + f.phase))));
  // Leaves before the antialiasing hint is switched off, so a custom picture needs no switching
  // back.
  if (picture) return;
  // Antialiased edges of turned shapes cost the raster engine more than the whole rest of a
  // step; the faint ghost cards and the beams are drawn without it.
  c.painter().setRenderHint(QPainter::Antialiasing, false);
  for (const Floater& f : _cards) {
    const double s = f.size;
    // Larger cards are stronger and look nearer: size 0.5 gives 0.05 and size 1.3 gives 0.114. The
    // highest multiple below, 3 * a, then reaches about 0.34.
    const float a = static_cast<float>(0.05 + 0.08 * (s - 0.5));
    c.save();
    c.transform(f.pos, static_cast<float>(f.rot));
    // The card is laid out around the origin because the transform has moved the origin to its
    // position; it therefore turns about its centre.
    const QRectF r(-31 * s, -45 * s, 62 * s, 90 * s);
    c.rect(r, Color(0.09f, 0.07f, 0.17f, 3 * a));
    c.rect_outline(r, UI::GOLD.with_alpha(2.5f * a), 2);
    c.rect_outline(r.adjusted(6 * s, 6 * s, -6 * s, -6 * s), UI::GOLD.with_alpha(1.5f * a), 1);
    const double d = 14 * s;
    c.polygon({QPointF(0, -d), QPointF(d, 0), QPointF(0, d), QPointF(-d, 0)},
              UI::GOLD.with_alpha(2 * a));
    c.restore();
  }
  for (int i = 0; i < 5; ++i) {
    // The beams fan out from -0.5 to 0.62 radians off straight down and sway by 0.03. dir points
    // down the beam and across is at right angles to it, so each one widens from 52 units at the
    // start to 240 at the end.
    const double ang = -0.5 + 0.28 * i + 0.03 * std::sin(0.2 * _t + i);
    const QPointF dir(std::sin(ang), std::cos(ang)), across(std::cos(ang), -std::sin(ang));
    const QPointF start(w * (0.15 + 0.18 * i), -20), end = start + dir * (1.1 * h);
    const float a = static_cast<float>(0.025 + 0.015 * std::sin(0.6 * _t + 1.7 * i));
    c.polygon({start - across * 26, start + across * 26, end + across * 120, end - across * 120},
              Color(0.75f, 0.6f, 0.95f, std::max(0.0f, a)));
  }
  c.painter().setRenderHint(QPainter::Antialiasing, true);
  const double m = std::fmod(_t, 9.0);
  // The shooting star flies for the first 0.8 s of every 9. At 0.4 s, k is 0.5: the head is 160
  // right of and 55 below its start, and the alpha is down to 0.4. The _still test matters even at
  // the start, because a clock stopped at 0.001 lies inside that window.
  if (!_still && m < 0.8) {
    const double k = m / 0.8;
    const QPointF head(0.25 * w + 320 * k, 0.08 * h + 110 * k);
    c.line(head - QPointF(70, 24) * (1 - 0.3 * k), head,
           Color(1.0f, 0.95f, 0.8f, static_cast<float>(0.8 * (1 - k))), 2);
  }
}
