#pragma once
// ScriptVocab: the words of the card-script language in constant tables (operations with
// their argument signatures, triggers, cost kinds, filters, conditions, passive keys,
// continuous keys, equip flags) and `lint`, which lists every word of a script that is not
// in them. A word outside the vocabulary is inert in a duel; the data check reports it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/record.h"

/// An operation's signature. `args`: one letter per position after the name: S text,
/// N number or text, L list, A anything; lower case marks an optional position. `count`:
/// the position (0-based) of a count argument clamped to [0, count_max], or -1.
struct ScriptOpSig {
  const char* name;
  bool targeted;
  const char* args;
  int count;
  int count_max;
};

class ScriptVocab {
 public:
  /// The signature of an operation name, or null.
  static const ScriptOpSig* op(std::string_view name);
  /// True for a trigger name (self triggers, chain-response triggers, "main", "ign").
  static bool trigger(std::string_view name);
  /// True for a cost kind.
  static bool cost(std::string_view kind);
  /// True for a filter key.
  static bool filter(std::string_view key);
  /// True for a passive key (with or without arguments).
  static bool passive(std::string_view key);
  /// True for a continuous key.
  static bool cont(std::string_view key);
  /// True for an equip flag (the fixed flags and every passive key).
  static bool equip_flag(std::string_view flag);
  /// True for a zone name of a selector.
  static bool zone(std::string_view name);
  /// True when the condition text is well formed (a fixed word, a numeric form or a selector).
  static bool condition(std::string_view text);
  /// True when the selector's words are all known.
  static bool selector(std::string_view text);
  /// True for a filter key that reads current ATK or DEF.
  static bool reads_stats(std::string_view key);
  /// Every word of the script that is outside the vocabulary, as a Spanish line each.
  static std::vector<std::string> lint(const Record& script);
};
