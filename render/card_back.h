#pragma once
// CardBack: the back of a card in a sleeve, wherever a face-down card shows. It draws the
// sleeve (SleeveArt) in the 300 × 436 design space scaled uniformly to its rectangle and
// centred, and ignores the pointer. An animated sleeve with animated shine on (Gfx::shine_ok)
// gets a live overlay (a ShaderRect child over the scaled back, made on first need, refitted
// on every resize); the back keeps that material while the sleeve id stays and makes a new
// one only when the id changes. The still drawing leaves the pattern out only while the
// overlay really runs (GL viewport, program compiled); elsewhere it shows the fallback.
// A turned back (a set defence card) or a squeezed one (in the middle of a flip) keeps its
// drawing in a CardViewCache keyed by the sleeve, the live state and the size, so turning or
// flipping never draws the sleeve again.
#include <string>

#include "engine/ui/control.h"
#include "render/card_view_cache.h"
#include "render/live_shaders.h"

class ShaderRect;

class CardBack : public Control {
  Q_OBJECT
 public:
  explicit CardBack(Node* parent = nullptr);
  /// The sleeve to draw (default "classic"); re-evaluates the overlay and redraws.
  void set_sleeve_id(const std::string& id);
  const std::string& sleeve_id() const { return _sleeve; }
  /// The live overlay (nullptr until first needed; hidden when not in use).
  ShaderRect* overlay() const { return _overlay; }
  /// The overlay's material (meaningful while overlay() is shown).
  const LiveShaders::Material& material() const { return _material; }
  /// True when the overlay is shown and its program runs (the pattern is left out).
  bool live_running() const;
  /// The rectangle of the scaled back inside this control.
  QRectF back_rect() const;
  /// The turned back's picture cache (tests).
  const CardViewCache& still_cache() const { return _still; }

  void draw(Canvas& c) override;
  void process(double dt) override;
  std::string theme_class() const override { return "CardBack"; }

 protected:
  void size_changed() override;

 private:
  void _refresh_overlay();
  void _fit_overlay();

  std::string _sleeve = "classic";
  std::string _material_id;  // sleeve id of the overlay's material ("" = none)
  LiveShaders::Material _material;
  ShaderRect* _overlay = nullptr;
  bool _drawn_live = false;  // what the last still drawing assumed
  CardViewCache _still;
};
