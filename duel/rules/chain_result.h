#pragma once
// ChainResult: what a chain window reports to its opener; only the attack reads it.
struct ChainResult {
  bool attack_negated = false;
  bool no_damage = false;
};
