#pragma once
// ScriptProgram: a card script parsed once into typed entries. The card data keeps the
// script as a JSON dictionary shared by every copy of the card; the interpreter never walks
// that dictionary during a duel but this parsed form, made the first time a definition is
// asked for (`of`) and kept for the life of the program. Parsing checks every positional
// argument (a short or malformed entry becomes inert), clamps every number to a small
// range, and notes ATK/DEF formulas that would read the value they compute.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/record.h"

class CardData;

/// One branch of choose/coin/coins/die: a label or a range, and its op list.
struct ScriptBranch;

/// One operation entry: name (without "?"), the optional mark and its arguments by position
/// (args[0] is the entry's second element). `ok` is false for a malformed entry.
struct ScriptOp {
  std::string name;
  bool optional = false;
  bool ok = true;
  bool targeted = false;
  std::vector<Record> args;
  std::vector<ScriptBranch> branches;
  /// Argument i as text ("" when absent or not a text).
  std::string str(size_t i) const;
  /// True when argument i exists.
  bool has(size_t i) const { return i < args.size(); }
};

struct ScriptBranch {
  std::string label;
  int lo = 0;
  int hi = 0;
  std::vector<ScriptOp> ops;
};

/// A cost entry: kind, selector (send/banish), count.
struct ScriptCost {
  std::string kind;
  std::string sel;
  int n = 0;
};

/// An aura entry: side, filters, ATK change (half or a number), DEF change, condition, flag.
struct ScriptAura {
  std::string side;
  std::string filters;
  bool half = false;
  int atk = 0;
  int def = 0;
  std::string cond;
  std::string flag;
};

/// The per-trigger replaceable part of a script.
struct ScriptPart {
  bool has_cond = false, has_cost = false, has_ops = false;
  std::vector<std::string> cond;
  std::vector<ScriptCost> cost;
  std::vector<ScriptOp> ops;
};

/// The effective cond, cost and ops of a script for one trigger (the "by" entry applied).
struct ScriptEffective {
  const std::vector<std::string>* cond;
  const std::vector<ScriptCost>* cost;
  const std::vector<ScriptOp>* ops;
};

struct ScriptEquip {
  bool present = false;
  std::string side = "any";
  std::string to;
  int atk = 0;
  int def = 0;
  std::string per_sel;
  int per_n = 0;
  std::vector<std::string> flags;
};

/// A passive entry: key and its arguments.
struct ScriptPassive {
  std::string key;
  std::vector<Record> args;
};

struct ScriptRuleCost {
  std::string kind;
  std::string sel;
  int n = 0;
  bool any = false;
};

struct ScriptProgram {
  std::vector<std::string> trig;
  ScriptPart main;
  std::map<std::string, ScriptPart> by;
  std::vector<ScriptAura> aura;
  ScriptEquip equip;
  std::vector<ScriptPassive> passive;
  Record cont = Record::object();
  bool has_ssrule = false;
  Record ssrule_rec = Record::object();
  std::vector<std::string> ss_cond;
  std::vector<ScriptRuleCost> ss_cost;
  bool has_union = false;
  Record union_rec = Record::object();
  std::string union_host;
  bool sac_direct = false;
  bool handresp = false;
  std::string ai;
  /// True when an ATK/DEF formula (aura filter, equip "per", atkcount/atkadd/defcount) reads
  /// current ATK or DEF; the run-time guard then stops the recursion.
  bool self_stat = false;
  /// Problems found while parsing (malformed entries, self-reading formulas).
  std::vector<std::string> problems;

  /// The effective parts for a trigger name ("" = the top-level keys).
  ScriptEffective effective(const std::string& trig) const;
  /// Parses a script dictionary (anything else gives an empty program).
  static ScriptProgram parse(const Record& script);
  /// The parsed program of a card definition (cached by definition; empty without a script).
  static const ScriptProgram& of(const CardData* data);
  /// The empty program.
  static const ScriptProgram& empty();
};

/// Largest count a script may ask for (cards, picks, repetitions).
inline constexpr int SCRIPT_MAX_COUNT = 60;
/// Largest LP amount or stat change a script number may hold.
inline constexpr int SCRIPT_MAX_AMOUNT = 100000;
/// Deepest nesting of choose/coin/coins/die branches that is read.
inline constexpr int SCRIPT_MAX_NEST = 8;
/// Deepest nesting of script resolutions run at once inside one another.
inline constexpr int SCRIPT_MAX_DEPTH = 16;
