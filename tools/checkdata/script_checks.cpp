/*
 * Compares each card's effect id with its script in both directions, and passes only matching
 * pairs to ScriptVocab::lint.
 */
#include "tools/checkdata/script_checks.h"

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "duel/rules/script_vocab.h"

std::vector<std::string> ScriptChecks::scripts(const CardDB& db) {
  std::vector<std::string> out;
  for (const CardData* c : db.all()) {
    const std::string who = c->id + " " + c->name_raw + ": ";
    const bool scripted = c->effect_id == "script";
    if (!scripted) {
      // A stray script is reported but not linted.
      if (!c->script().empty()) out.push_back(who + "tiene guion pero su efecto no es \"script\"");
      continue;
    }
    if (c->script().empty()) {
      out.push_back(who + "efecto \"script\" sin guion");
      continue;
    }
    // One card can give several lines, each with its own prefix.
    for (const std::string& p : ScriptVocab::lint(c->script())) out.push_back(who + p);
  }
  return out;
}
