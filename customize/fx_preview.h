#pragma once
// FxPreview: the effect-style preview, a repeating demonstration of the particle layer
// (DuelFX) in the selected style around a placeholder card. Its clock starts at 0.9 s and
// advances every frame; at 1.4 s it restarts from 0 and one demonstration plays (burst, ring,
// disc, slash, column and vortex around the centre). Choosing a style sets the clock to
// 1.3 s, so the new style shows 0.1 s later. Every effect counts as the local player's.
#include "customize/cosmetic_preview.h"

class DuelFX;

class FxPreview : public CosmeticPreview {
  Q_OBJECT
 public:
  static constexpr double START = 0.9, PERIOD = 1.4, ON_CHOICE = 1.3;
  explicit FxPreview(Node* parent = nullptr);
  void set_item(const std::string& id) override;
  /// The demonstration clock in seconds.
  double clock() const { return _clock; }
  /// Demonstrations played so far.
  int plays() const { return _plays; }
  DuelFX* fx() const { return _fx; }
  /// Plays one demonstration around the centre now.
  void play();

  void process(double dt) override;
  void draw(Canvas& c) override;

 private:
  DuelFX* _fx = nullptr;
  double _clock = START;
  int _plays = 0;
};
