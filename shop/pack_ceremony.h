#pragma once
// PackCeremony: the opening of a bought pack before its cards are dealt. The closed pack floats
// in a spotlight among motes, with rays, an aura and a prompt; the player tears its top strip
// off by dragging right along the top (peel = dx / 230; a release at 0.5 or more tears, less
// springs back), by a click, by accept, or the pack tears by itself after 9 s. The tear throws
// a flash, sparks, a ring, a light column and foil shards in the colour of the best card's
// rarity, the cards rise out of the pack and `finished` fires. Cancel skips it at any time, and
// a press while tearing cuts the tear short. A full-screen layer over the reveal; its effects
// go to the reveal's DuelFX and the shards to the reveal itself.
#include <memory>
#include <string>
#include <vector>

#include "cards/card_enums.h"
#include "cards/pack_data.h"
#include "engine/ui/control.h"

class CardBack;
class CerMotes;
class CerSpot;
class ColorRect;
class DuelFX;
class Glow;
class Label;
class PackArt;
class PressCatcher;
class Rays;
class Tween;

class PackCeremony : public Control {
  Q_OBJECT
 public:
  static constexpr double TEAR_CUT = 74, AUTO_TEAR = 9.0, DRAG_SLOP = 8, PEEL_SPAN = 230;
  static constexpr double PEEL_SOUND_STEP = 0.18, HOLDER_Y = 125;
  static constexpr int SHARDS = 22;
  static constexpr QPointF TEAR_CENTRE{640, 199};

  /// The values of a best rarity.
  struct Tier {
    double power, intensity, flash;
    int sparks;
    double speed, column;
    const char* sound;
  };
  static Tier tier(Rarity best);
  /// The glow colour of a best rarity (the rarity's, gold for COMMON).
  static Color glow_color(Rarity best);
  /// The peel of a horizontal drag (0 for a drag to the left).
  static double peel_for(double dx);

  /// A ceremony for pack whose best card is best; effects on fx (may be null), shards under
  /// shard_parent; added as a child of parent.
  PackCeremony(const PackData& pack, Rarity best, DuelFX* fx, Node* shard_parent, Node* parent);
  ~PackCeremony() override;

  /// Builds the pieces and starts the entry, the idle loops and the auto-tear timer.
  void begin();
  /// True until the ceremony has ended.
  bool running() const { return !_ended; }
  /// 0 while closed, 1 once torn.
  int state() const { return _state; }
  double peel() const { return _peel; }
  bool dragging() const { return _drag_on; }
  int serial() const { return _serial; }
  /// Accept: tears while closed, else skips.
  void action();
  /// Stops the main animation and ends the ceremony.
  void skip();
  /// Tears the pack (only while closed).
  void tear();
  /// Sets the peel (0..1).
  void set_peel(double p);

  // --- for tests ---
  PackArt* strip() const { return _strip; }
  PackArt* body() const { return _body; }
  Control* holder() const { return _holder; }
  /// Pitches of the peel sounds played, in order.
  const std::vector<double>& peel_pitches() const { return _peel_pitches; }
  /// Tear effects asked for: "flash", "burst", "ring", "column", "shards".
  const std::vector<std::string>& fx_log() const { return _fx_log; }

 signals:
  void finished();

 private:
  void _build();
  void _start_loops();
  void _stop_loops(bool keep_bob);
  void _spring_back();
  void _tear_fx();
  void _end();
  void _on_press(int button, QPointF at);
  void _on_release(int button, QPointF at);
  void _on_move(QPointF at);
  std::shared_ptr<Tween> _main_tween();

  PackData _pack;
  Rarity _best;
  Color _col, _glow;
  DuelFX* _fx;
  Node* _shard_parent;
  int _state = 0;
  int _serial = 0;
  double _peel = 0, _peel_mark = 0;
  bool _drag_on = false, _drag_moved = false, _ended = false;
  double _drag_x0 = 0;
  std::vector<double> _peel_pitches;
  std::vector<std::string> _fx_log;
  std::shared_ptr<Tween> _cer_tween;
  std::vector<std::shared_ptr<Tween>> _loops;  // bob, aura, rays, prompt, guide

  CerSpot* _spot = nullptr;
  CerMotes* _motes = nullptr;
  PressCatcher* _catcher = nullptr;
  Control* _holder = nullptr;
  Rays* _rays = nullptr;
  Glow* _aura = nullptr;
  Control* _stack = nullptr;
  ColorRect* _seam = nullptr;
  PackArt* _body = nullptr;
  PackArt* _strip = nullptr;
  Label* _guide = nullptr;
  Label* _prompt = nullptr;
};
