#pragma once
// ScriptChecks: the check of the card scripts: every scripted card has a script, and every
// word of every script is in the card-script vocabulary (an unknown word stays inert in a
// duel, so packaged data should hold none); malformed entries and ATK/DEF formulas that read
// the value they compute are reported too.
#include <string>
#include <vector>

class CardDB;

class ScriptChecks {
 public:
  /// Problems of the scripts of every card, one line each, prefixed with the card.
  static std::vector<std::string> scripts(const CardDB& db);
};
