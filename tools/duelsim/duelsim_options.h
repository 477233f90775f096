#pragma once
// DuelsimOptions: the command line of duelsim.
//   duelsim [DECK0 [DECK1]] [-n N] [--seed S] [--pass] [--turns T] [--resources DIR] [--quiet]
//   [--ai-a AI] [--ai-b AI] [--online URL] [--soak]
// Missing decks are the starter deck (data/starter_deck.json); duel i uses seed S + i.
// A deck may also be "opponents:<id or index>" (an entry of data/opponents.json) or
// "survival:<index>" (an entry of the rival deck pool data/survival.json). AI is a
// computer player for side 0 (a) or 1 (b): a level "0"-"3" or "rule", each with an optional
// skill and style (see AiPlayerSpec); a side without one is the simple player. --soak runs
// N duels (25 when -n is not given) of random packaged decks between every computer-player
// level with the one-place check (DuelSoak) and exits 1 when any card was misplaced.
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
  std::string ai_a;  // "" = the simple player
  std::string ai_b;
  std::string online;  // a servidor's URL: one duel between two online computer players
  bool soak = false;
  bool duels_given = false;  // -n was on the command line

  /// Reads the arguments; "" when they are usable, else the reason (or "help").
  std::string parse(const std::vector<std::string>& args);
  /// The usage text.
  static const char* usage();
};
