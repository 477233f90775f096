#pragma once
// DuelsimOptions: the command line of duelsim.
//   duelsim [DECK0 [DECK1]] [-n N] [--seed S] [--pass] [--turns T] [--resources DIR] [--quiet]
// Missing decks are the starter deck (data/starter_deck.json); duel i uses seed S + i.
#include <cstdint>
#include <string>
#include <vector>

struct DuelsimOptions {
  std::string deck0 = "data/starter_deck.json";
  std::string deck1;  // "" = the same as deck0
  int duels = 1;
  int64_t seed = 1;
  bool pass = false;
  int turns = 1000;
  bool quiet = false;
  std::string resources;

  /// Reads the arguments; "" when they are usable, else the reason (or "help").
  std::string parse(const std::vector<std::string>& args);
  /// The usage text.
  static const char* usage();
};
