#pragma once
// DuelVS: the versus splash that opens a duel. Two slanted portrait panels (the player on
// the left, the rival on the right) slide in towards a glowing seam, "VS" slams into the
// centre with a flash, a shake and light rays, the duel's mode stands in the top letterbox
// bar and the skip hint in the bottom one. The timeline (2.48 s) starts when the intro
// enters the screen and runs on the frame loop; a fresh key press or any mouse button ends
// it at once and is eaten (the intro is the stage's exclusive capture while it runs), so the
// duel screen never sees it. `finished` is emitted exactly once. All drawing is procedural
// (duel_vs_draw.cpp). The duel screen awaits play() before dealing.
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/record.h"
#include "engine/base/rng.h"
#include "engine/base/task.h"
#include "engine/ui/color.h"
#include "engine/ui/control.h"

class DuelScreen;

class DuelVS : public Control {
  Q_OBJECT
 public:
  static constexpr double SLANT = 120, PW = 360, PH = 404, PY = 104, BAR = 38;
  static constexpr double SLIDE = 0.55, FLASH = 0.35, SHAKE = 0.5, VS_IN = 0.28;
  static constexpr double HOLD = 1.35, FADE = 0.3, ZOOM = 2.6;
  static constexpr double TOTAL = SLIDE + VS_IN + HOLD + FADE;  // 2.48 s
  static constexpr int RAYS = 30, MOTES_MAX = 40;

  /// One side of the splash.
  struct Side {
    std::string name, sub, tag, letter, slot, style;
    Color color = Color::white();
    Record badge = Record::object();
  };
  struct Ray {
    double angle, speed, age, life, width;
  };
  struct Mote {
    double x, y, speed, radius, phase;
    int side;
  };

  /// False for tutorial duels and whenever duel animations are off.
  static bool wanted(const Record& opponent);
  /// Plays the intro over the duel screen and returns when it finishes (at once when not
  /// wanted); the intro is removed at the end of that frame.
  static Task<> play(DuelScreen& screen);
  /// 1 − (1 − x)³ with x = t clamped to 0..1.
  static double ease_out(double t);
  /// "★" × round(skill × 5) held within 1..5.
  static std::string stars(double skill);
  /// The top bar's mode line for an opponent record.
  static std::string topline_for(const Record& opponent);
  /// The opponent's portrait slot: the first candidate whose image exists, else "".
  static std::string portrait_slot(const Record& opponent);
  /// The name's font size: 52 px up to 10 characters, 42 up to 15, else 32.
  static int name_size(const std::string& name);

  explicit DuelVS(Node* parent = nullptr);
  /// Fills both sides and the top line; call before the intro enters the screen.
  void setup(const Record& opponent);

  Side left, right;
  std::string topline;
  bool done() const { return _done; }
  /// Seconds since the timeline started.
  double time() const { return _t; }
  double slide() const { return _a; }
  double vs() const { return _vs; }
  double flash() const { return _flash; }
  double fade() const { return _fade; }
  const std::vector<Ray>& rays() const { return _rays; }
  const std::vector<Mote>& motes() const { return _motes; }

  bool input(const InputEvent& ev) override;
  void draw(Canvas& c) override;

 signals:
  void finished();

 protected:
  void entered() override;
  void exiting() override;
  void process(double dt) override;

 private:
  void _finish();
  void _slam();
  void _step_particles(double dt);
  void _draw_halves(Canvas& c) const;
  void _draw_panel(Canvas& c, const Side& s, bool right_side) const;
  void _draw_panel_texts(Canvas& c, const Side& s, bool right_side, double e) const;
  void _draw_seam_and_motes(Canvas& c) const;
  void _draw_bars(Canvas& c) const;
  void _draw_slam(Canvas& c) const;

  bool _done = false, _started = false, _slammed = false;
  double _t = 0, _a = 0, _vs = 0, _flash = 0, _shake = 0, _fade = 1, _zoom = 0;
  std::vector<Ray> _rays;
  std::vector<Mote> _motes;
  Rng _rng{0x5eed};
  QPointF _shake_off;
  /// A still part of the splash painted once into an image at the device's pixel scale and
  /// blitted each frame; painted again whenever its key (every text, colour and the scale
  /// it depends on) differs from the one it was painted for.
  struct Layer {
    QImage image;
    std::string key;
  };
  void _blit_layer(Canvas& c, Layer& l, const std::string& key, const QRectF& area,
                   const std::function<void(Canvas&)>& paint, QPointF offset = {},
                   double opacity = 1) const;

  // The still drawings, painted once: gradients, wide strokes and large outlined text cost
  // tens of milliseconds a frame on the raster engine. The ground holds the backdrop, both
  // halves and their watermark letters; the stripes fade in with the slide, then join the
  // ground in one picture; each panel has a layer under its picture (glow; with no picture
  // the whole panel) and one over it (outlines, corners), each text wave one.
  mutable Layer _ground, _stripes, _ground_striped, _seam, _bar_top, _bar_bottom;
  mutable Layer _under[2], _over[2], _waves[2][3];
  mutable QImage _vs_image;

 public:
  /// How many times a still layer has been painted (a test looks for a stale layer).
  int layer_paints() const { return _layer_paints; }

 private:
  mutable int _layer_paints = 0;
};
