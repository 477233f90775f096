#pragma once
// DuelFX: the particle and effect layer. A transparent control that fills its parent,
// draws at order 90 and lets the mouse through; owners call its emitters with a position
// in the layer's coordinates, a colour and a few numbers, and the layer admits, moves,
// draws and forgets the particles by itself (plain structs in one flat list, at most
// MAX_PARTICLES alive). Admission, in order: dropped when disabled or full (nothing alive
// is removed), thinned by the graphics quality's particle share, then, for the TINTED
// kinds of an owned effect, blended 85 % toward the effective tint. The owner rule:
// with `everywhere` on or `actor` 0 the effect is the local player's (`tint`, `style`);
// with `actor` 1 it carries `opp_tint`/`opp_style` when an opponent style is set and is
// classic otherwise. `burst`, `ring`, `slash` and `column` add the effective style's
// signature (FxStyles): a ring's before its own ring, the others after; an emitter called
// inside a signature starts none, and `shatter` is never tinted nor styled. The flash
// covers the layer and fades over its duration. Idle frames do nothing and request no
// redraw; the layer keeps no pixmap cache. Randomness comes from the layer's own Rng,
// seeded from entropy (tests seed it).
#include <QPointF>
#include <QSizeF>
#include <map>
#include <string>
#include <vector>

#include "engine/base/rng.h"
#include "engine/ui/control.h"
#include "engine/ui/pool_layer.h"
#include "fx/fx_particle.h"

class DuelFX : public Control {
  Q_OBJECT
 public:
  static constexpr int MAX_PARTICLES = 600;
  static constexpr int Z = 90;
  static constexpr float TINT_SHARE = 0.85f;

  /// Card attribute key → colour (FIRE, WATER, WIND, EARTH, LIGHT, DARK).
  static const std::map<std::string, Color>& ATTR_COLORS();
  /// True for the kinds that take the tint (spark, ring, disc, beam, orbit, column, shard).
  static bool is_tinted(FxKind kind);

  explicit DuelFX(Node* parent = nullptr);
  ~DuelFX() override;

  // --- what the owner sets ---
  bool enabled = true;
  Color tint = Color::transparent();
  Color opp_tint = Color::transparent();
  std::string style;
  std::string opp_style;
  int actor = 0;
  bool everywhere = false;

  // --- emitters (positions in the layer's coordinates) ---
  void burst(QPointF pos, Color color, int count = 18, double speed = 260, double size = 3,
             double life = 0.6);
  void ring(QPointF pos, Color color, double r0 = 10, double r1 = 90, double life = 0.5,
            double width = 5);
  void disc(QPointF pos, Color color, double r1 = 80, double life = 0.35);
  void slash(QPointF from, QPointF to, Color color, double width = 8, double life = 0.28);
  void shatter(QPointF center, QSizeF size_px, Color color, int pieces = 14);
  void vortex(QPointF center, Color color, int count = 36, double life = 0.9, double r0 = 130);
  void column(QPointF base, Color color, double height = 340, double width = 36, double life = 0.9);
  void heal(QPointF center, Color color = Color::hex(0x7fe0a0), int count = 10, double spread = 70);
  void cross(QPointF center, Color color = Color::hex(0xff5a4a), double size_px = 46);
  void confetti(QPointF origin, int count = 90);
  void flame(QPointF pos, double size_px = 14, QPointF vel = QPointF(0, -120), double life = 0.7);
  void drop(QPointF pos, QPointF vel, Color color, double size_px = 4, double life = 0.9);
  void ell_ring(QPointF pos, Color color, double r0 = 8, double r1 = 100, double ratio = 0.35,
                double life = 0.55, double width = 5);
  void streak(QPointF pos, double ang, double length = 90, double speed = 700,
              Color color = Color::hex(0x8be8b0), double life = 0.4, double width = 4);
  void leaf(QPointF pos, QPointF vel, Color color = Color::hex(0x6fd68a));
  void spike(QPointF base, double height = 70, double width = 14,
             Color color = Color::hex(0xb08a58), double life = 0.8);
  void bolt(QPointF from, QPointF to, Color color = Color::hex(0xffe58a), double width = 4,
            double life = 0.28, double jag = 18);
  void flare(QPointF pos, Color color = Color::hex(0xffe58a), double size_px = 120,
             double life = 0.45);
  void tendril(QPointF from, QPointF to, Color color = Color::hex(0x9a5be0), double width = 3,
               double life = 0.75);

  // --- composite effects (FxEffects) ---
  /// The attribute effect where an attack lands; power scales sizes, distances and counts.
  void attr_effect(const std::string& attr, QPointF pos, double power = 1.0);
  /// The spell or trap effect of one of the eight kinds.
  void spell_effect(const std::string& kind, QPointF pos);

  // --- flash and state ---
  /// A flash over the whole layer, fading over dur seconds; refused when disabled, with
  /// reduced motion, at low quality or for a duration of 0 or less. Replaces a running one.
  void screen_flash(Color color, double dur = 0.25);
  /// Removes every particle and the flash at once (the members stay).
  void clear_all();
  /// A stage point in the layer's coordinates, through the layer's whole transform.
  QPointF local_of(QPointF global) const;

  /// Admits one particle (the admission rules above); the styles and effects add theirs here.
  void add(FxParticle p);
  /// The live particles in order of admission.
  const std::vector<FxParticle>& particles() const { return _particles; }
  int count() const { return static_cast<int>(_particles.size()); }
  /// True while a flash runs; its colour, remaining time and duration.
  bool flash_active() const { return _flash_left > 0; }
  Color flash_color() const { return _flash_color; }
  double flash_left() const { return _flash_left; }
  double flash_duration() const { return _flash_dur; }
  /// True when the current effect carries a cosmetic (the owner rule).
  bool owned() const;
  /// The tint and style in force for the current actor.
  Color effective_tint() const;
  const std::string& effective_style() const;
  /// True while a signature runs.
  bool in_signature() const { return _in_sig; }
  /// Number of redraws the layer has requested (idle frames request none).
  int redraw_requests() const { return _redraws; }

  // --- randomness ---
  /// Restarts the layer's generator from a seed (tests, galleries).
  void seed(uint64_t s) { _rng.seed(s); }
  /// Uniform in [a, b).
  double rand(double a, double b) { return _rng.real_range(a, b); }
  /// A uniform angle over the full turn.
  double angle();
  /// Uniform integer in [0, n).
  int pick(int n) { return static_cast<int>(_rng.below(static_cast<uint32_t>(n))); }

  void process(double dt) override;
  void draw(Canvas& c) override;
  std::string theme_class() const override { return "DuelFX"; }

 protected:
  void entered() override;

 private:
  void _sig(const char* trigger, QPointF p, QPointF q, double extent);
  /// True when no request can be admitted now (disabled or full): emitter loops stop.
  bool _closed() const { return !enabled || static_cast<int>(_particles.size()) >= MAX_PARTICLES; }

  std::vector<FxParticle> _particles;
  PoolLayer _layer;  // the particles' picture, drawn on one pool thread
  Color _flash_color = Color::transparent();
  double _flash_left = 0, _flash_dur = 0;
  bool _plain = false;
  bool _in_sig = false;
  int _redraws = 0;
  Rng _rng;
};
