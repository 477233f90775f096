#pragma once
// MenuBackground: the backdrop behind every menu screen. It fills its parent and ignores the
// pointer. With a picture of its own for `slot` (else the "bg_menu" picture) it shows that
// picture covering the area under a veil, with golden dust and the vignette; otherwise a
// night landscape in the colours of the equipped menu theme: sky, twinkling stars, sun glow,
// three pyramids, ground, dust, rising ghost cards, light beams, a shooting star, a shade and
// the vignette. How many floaters it makes follows Gfx::bg_density; it steps only every
// Gfx::bg_interval (30 or 40 times a second however fast frames come) and, at quality 0 or
// with reduced motion, stops: it is drawn once more (at t = 0.001 when it never moved) without
// the shooting star, whose streak only means something in flight, and never again. The theme and the picture
// are looked up at every redraw. The still layers are kept as one opaque picture per size
// and theme (or picture) below and one with the shade and vignette on top, so a step draws
// only what moves between them (the stars twinkle over the still sky and glow, left out
// where a pyramid stands). On the raster engine a step is composed into one opaque picture on
// a pool thread (PoolLayer::paint_opaque), kept until the next step, redraw request or change
// of theme, picture, modulate or device transform, in place of the control's cached picture.
#include <QImage>
#include <string>
#include <vector>

#include "engine/base/rng.h"
#include "engine/ui/color.h"
#include "engine/ui/control.h"
#include "engine/ui/pool_layer.h"

class MenuBackground : public Control {
  Q_OBJECT
 public:
  struct Floater {
    QPointF pos;
    double rot = 0, spin = 0, size = 1, speed = 0, phase = 0;
  };
  struct Star {
    double fx = 0, fy = 0, phase = 0;
  };

  explicit MenuBackground(Node* parent = nullptr);
  /// The picture slot to look for (default "bg_menu"); redraws.
  void set_slot(const std::string& slot);
  const std::string& slot() const { return _slot; }

  const std::vector<Floater>& ghost_cards() const { return _cards; }
  const std::vector<Floater>& dust() const { return _dust; }
  const std::vector<Star>& stars() const { return _stars; }
  /// Seconds of animation so far.
  double clock() const { return _t; }
  /// True while stopped (reduced motion or quality 0).
  bool still() const { return _still; }
  /// Redraws asked for by the animation (steps, or the one still drawing).
  int redraws() const { return _redraws; }
  /// Steps composed into the kept raster picture (tests catch a stale or a needless one).
  int composes() const { return _pool.renders(); }
  /// The picture shown (the slot's, else "bg_menu"'s), or a null image for the landscape.
  QImage picture() const;
  /// Makes the floaters for an area (done on entering; tests call it with a size).
  void setup(QSizeF area);
  /// One animation frame of dt seconds (what process() runs).
  void advance(double dt);

  void draw(Canvas& c) override;
  void process(double dt) override;
  std::string theme_class() const override { return "MenuBackground"; }

 protected:
  void entered() override;
  void size_changed() override;
  void redraw_queued() override;

 private:
  struct Layers {
    std::string key;
    QImage under, over;              // the still picture below the moving things, and on top
    std::vector<bool> star_shown;    // false for stars a pyramid hides
    std::vector<QRectF> over_parts;  // where the top picture holds something
  };
  void _build_layers(const QImage& pic, const std::string& key);
  void _compose(Canvas& c, bool picture, Color dust) const;
  void _draw_stars(Canvas& c) const;
  void _draw_floaters(Canvas& c, bool picture, Color dust) const;
  void _step(double step);

  std::string _slot = "bg_menu";
  std::vector<Floater> _cards, _dust;
  std::vector<Star> _stars;
  Rng _rng;
  bool _made = false;
  double _t = 0, _acc = 0;
  bool _still = false;
  int _redraws = 0;
  Layers _layers;
  PoolLayer _pool;  // the composed step, drawn on one pool thread and kept
  bool _changed = true;
  Color _drawn_mod;  // the modulate the kept picture was drawn with
};
