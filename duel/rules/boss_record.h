#pragma once
// BossRecord: the rival's boss set-up: its starting life points and the phases it passes
// as its life points fall. `set` is false for an ordinary rival (the empty `boss`).
#include <string>
#include <vector>

struct BossPhase {
  double at = 0.0;  // fraction of the boss's starting LP
  int atk = 0;
  int draw = 0;
  int regen = 0;
  int burn = 0;
  std::string name;
  std::string text;
};

struct BossRecord {
  bool set = false;
  int lp = 8000;
  std::vector<BossPhase> phases;
};
