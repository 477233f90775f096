#pragma once
// BodyPlan: the drawn creature of each of the twenty races. A plan draws in its own space:
// the creature stands in the box x -160..160, y -150..150 with its feet on y = 140, facing
// right, lit from the upper left. What it draws follows the card's look: its colours, the
// ornament step (0 plain .. 3 crowned, from the level) and the card's own draws (pose, the
// number of horns, spikes or heads), so two cards of one race differ at a glance.
#include <QColor>
#include <array>
#include <utility>

#include "cards/card_enums.h"
#include "engine/base/rng.h"

class ArtPen;

struct Look {
  QColor body, belly, accent, eye, metal;
  int ornament = 0;  ///< 0 plain, 1 trimmed, 2 armoured, 3 crowned
  Rng* rng = nullptr;
  /// A real in [lo, hi) from the card's own draws.
  double r(double lo, double hi) const { return rng->real_range(lo, hi); }
  /// A whole number in [lo, hi] from the card's own draws.
  int n(int lo, int hi) const { return static_cast<int>(rng->range(lo, hi)); }
  /// True with probability p.
  bool chance(double p) const { return rng->chance(p); }
};

class BodyPlan {
 public:
  using Draw = void (*)(ArtPen& pen, const Look& look);
  /// The plan of a race (NONE draws a hooded wisp).
  static Draw of(Race race);

  // One drawing per race, spread over files by habitat.
  static void dragon(ArtPen& pen, const Look& look);
  static void winged_beast(ArtPen& pen, const Look& look);
  static void fairy(ArtPen& pen, const Look& look);
  static void insect(ArtPen& pen, const Look& look);
  static void thunder(ArtPen& pen, const Look& look);
  static void warrior(ArtPen& pen, const Look& look);
  static void spellcaster(ArtPen& pen, const Look& look);
  static void beast(ArtPen& pen, const Look& look);
  static void beast_warrior(ArtPen& pen, const Look& look);
  static void dinosaur(ArtPen& pen, const Look& look);
  static void reptile(ArtPen& pen, const Look& look);
  static void aqua(ArtPen& pen, const Look& look);
  static void fish(ArtPen& pen, const Look& look);
  static void sea_serpent(ArtPen& pen, const Look& look);
  static void fiend(ArtPen& pen, const Look& look);
  static void zombie(ArtPen& pen, const Look& look);
  static void machine(ArtPen& pen, const Look& look);
  static void pyro(ArtPen& pen, const Look& look);
  static void plant(ArtPen& pen, const Look& look);
  static void rock(ArtPen& pen, const Look& look);
  static void wisp(ArtPen& pen, const Look& look);

 private:
  static const std::array<std::pair<Race, Draw>, 21> PLANS;
};
