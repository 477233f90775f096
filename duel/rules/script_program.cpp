/*
 * Parses a card script from its JSON form into typed entries and hands out the cached result.
 * Parsing walks the top-level keys, and a helper turns operations into a tree, with each branch
 * parsed by the same code one level deeper. Malformed input does not stop the parse: the entry is
 * marked, skipped or left at its defaults, often with a line added to the problem list. Later
 * lookups by trigger combine the top-level parts with the trigger's own replacements without
 * copying either.
 */
#include "duel/rules/script_program.h"

#include <algorithm>
#include <unordered_map>

#include "cards/card_data.h"
#include "duel/rules/script_vocab.h"

namespace {

constexpr size_t MAX_OPS = 64;
constexpr size_t MAX_ENTRIES = 32;

// A value that is not a number gives the default, which is returned without being clamped.
int clamp_int(const Record& v, int lo, int hi, int def = 0) {
  if (v.is_number()) return static_cast<int>(as_int(v, def, lo, hi));
  return def;
}

// Numbers keep their place but never exceed the amount range; texts and lists stay as written.
Record clamp_arg(const Record& v) {
  // For example 250000 becomes 100000. Numbers inside a list argument are not reached here, so the
  // code that reads the list clamps them itself.
  if (v.is_number()) return Record(clamp_int(v, -SCRIPT_MAX_AMOUNT, SCRIPT_MAX_AMOUNT));
  return v;
}

// Upper and lower case ask for the same type; the case matters to the caller, which treats upper
// case as required. The number kinds also accept text, and a letter not listed accepts any value.
bool kind_ok(char k, const Record& v) {
  switch (k) {
    case 'S': case 's': return v.is_string();
    case 'N': case 'n': return v.is_number() || v.is_string();
    case 'L': case 'l': return v.is_array();
    default: return true;
  }
}

// The leading text is what tells one entry from a list of entries, whose first element is an
// array.
bool is_entry(const Record& v) { return v.is_array() && !v.empty() && v[0].is_string(); }

// Holds references into the program being built, so notes and the self_stat mark land there
// directly and the parser must not outlive it.
struct Parser {
  std::vector<std::string>& problems;
  bool& self_stat;

  void note(const std::string& p) {
    if (problems.size() < 64) problems.push_back(p);
  }

  // Splits the filters at commas and tests the name before any equals sign: "a=1,b" tests "a" and
  // then "b". A hit sets self_stat as well as adding a note, because the note may be dropped once
  // the list is full.
  void check_stats(const std::string& filters, const char* where) {
    size_t at = 0;
    while (at <= filters.size()) {
      size_t next = filters.find(',', at);
      std::string f = filters.substr(at, next == std::string::npos ? std::string::npos : next - at);
      if (ScriptVocab::reads_stats(f.substr(0, f.find('=')))) {
        self_stat = true;
        note(std::string(where) + ": la fórmula de ATK/DEF lee el ATK/DEF actual (\"" + f + "\")");
      }
      if (next == std::string::npos) break;
      at = next + 1;
    }
  }

  // Takes what follows the first colon, so "x:a=1" gives "a=1" and a selector without a colon
  // gives no filters.
  static std::string filters_of(const std::string& sel) {
    size_t c = sel.find(':');
    return c == std::string::npos ? std::string() : sel.substr(c + 1);
  }

  // Accepts either one entry or a list of them. Malformed operations stay in the result with ok
  // false, so the others keep their positions; operations past MAX_OPS are dropped without a note.
  std::vector<ScriptOp> list(const Record& v, int depth) {
    std::vector<ScriptOp> out;
    if (!v.is_array()) return out;
    // Bounds the recursion through op, branches and list, so a deeply nested script cannot exhaust
    // the stack.
    if (depth > SCRIPT_MAX_NEST) {
      note("ramas anidadas demasiado hondo");
      return out;
    }
    if (is_entry(v)) {
      out.push_back(op(v, depth));
      return out;
    }
    for (const Record& e : v) {
      if (out.size() >= MAX_OPS) break;
      out.push_back(op(e, depth));
    }
    return out;
  }

  // Branch lists may be written as separate arguments or as one list of them.
  static std::vector<Record> items_of(const std::vector<Record>& args, size_t from) {
    std::vector<Record> items(args.begin() + static_cast<long>(std::min(from, args.size())), args.end());
    // Unwraps only when the single item starts with an array. [[1,3,X],[4,6,Y]] passed as one
    // argument becomes two branches, while a lone [1,3,X] starts with a number and stays one
    // branch.
    if (items.size() == 1 && items[0].is_array() && !items[0].empty() && items[0][0].is_array()) {
      std::vector<Record> inner(items[0].begin(), items[0].end());
      return inner;
    }
    return items;
  }

  void ranges(ScriptOp& o, size_t from, int depth) {
    for (const Record& r : items_of(o.args, from)) {
      // Malformed ranges are skipped without a note, and the operation itself stays ok.
      if (!r.is_array() || r.size() < 3 || !r[0].is_number() || !r[1].is_number()) continue;
      ScriptBranch b;
      b.lo = clamp_int(r[0], -1000, 1000);
      b.hi = clamp_int(r[1], -1000, 1000);
      b.ops = list(r[2], depth + 1);
      o.branches.push_back(std::move(b));
    }
  }

  void branches(ScriptOp& o, int depth) {
    if (o.name == "choose") {
      for (const Record& a : items_of(o.args, 0)) {
        if (!a.is_array() || a.size() < 2 || !a[0].is_string()) continue;
        ScriptBranch b;
        b.label = a[0].get<std::string>();
        b.ops = list(a[1], depth + 1);
        o.branches.push_back(std::move(b));
      }
    } else if (o.name == "coin") {
      // Both branches are added even when an argument is missing, so index 0 and index 1 keep
      // their meaning; the missing one has no operations.
      for (size_t i = 0; i < 2; ++i) {
        ScriptBranch b;
        if (o.has(i)) b.ops = list(o.args[i], depth + 1);
        o.branches.push_back(std::move(b));
      }
    } else if (o.name == "coins") {
      ranges(o, 1, depth);
    } else if (o.name == "die") {
      ranges(o, 0, depth);
    }
  }

  // Works in a fixed order: the optional mark is stripped before the name is looked up, the
  // arguments are clamped before their kinds are checked, and branches are parsed only for an
  // entry that passed.
  ScriptOp op(const Record& e, int depth) {
    ScriptOp o;
    if (!is_entry(e)) {
      o.ok = false;
      note("entrada de operación mal formada: " + dump_record(e));
      return o;
    }
    o.name = e[0].get<std::string>();
    if (!o.name.empty() && o.name.back() == '?') {
      o.optional = true;
      o.name.pop_back();
    }
    const ScriptOpSig* sig = ScriptVocab::op(o.name);
    if (!sig) {
      o.ok = false;
      note("operación desconocida \"" + o.name + "\"");
      return o;
    }
    o.targeted = sig->targeted;
    for (size_t i = 1; i < e.size() && i <= 16; ++i) o.args.push_back(clamp_arg(e[i]));
    // The signature names which argument is a count; a negative index means there is none. With a
    // count_max of 5, a count of 99 becomes 5 and -3 becomes 0. A count given as text is left as
    // written.
    if (sig->count >= 0 && o.has(static_cast<size_t>(sig->count)) && o.args[static_cast<size_t>(sig->count)].is_number())
      o.args[static_cast<size_t>(sig->count)] = clamp_int(o.args[static_cast<size_t>(sig->count)], 0, sig->count_max);
    const std::string_view kinds(sig->args);
    for (size_t i = 0; i < kinds.size(); ++i) {
      const bool required = kinds[i] >= 'A' && kinds[i] <= 'Z';
      if (!o.has(i)) {
        if (required) o.ok = false;
        continue;
      }
      // An optional argument may be absent, but one that is present with the wrong type still
      // makes the entry malformed.
      if (!kind_ok(kinds[i], o.args[i])) o.ok = false;
    }
    if (!o.ok) {
      note("argumentos incorrectos en \"" + o.name + "\": " + dump_record(e));
      return o;
    }
    // An unknown selector is only noted; the operation stays ok and its branches are still parsed.
    if (o.targeted && !ScriptVocab::selector(o.str(0))) note("selector desconocido \"" + o.str(0) + "\"");
    branches(o, depth);
    return o;
  }

  std::vector<std::string> conds(const Record& v) {
    std::vector<std::string> out;
    if (!v.is_array()) return out;
    for (const Record& t : v)
      if (t.is_string() && out.size() < MAX_ENTRIES) out.push_back(t.get<std::string>());
    return out;
  }

  // Unlike operations, a malformed cost is left out of the result. A kind not tested below is kept
  // with a count of 0 and no note.
  std::vector<ScriptCost> costs(const Record& v) {
    std::vector<ScriptCost> out;
    if (!v.is_array()) return out;
    for (const Record& e : v) {
      if (!is_entry(e) || out.size() >= MAX_ENTRIES) continue;
      ScriptCost c;
      c.kind = e[0].get<std::string>();
      if (c.kind == "send" || c.kind == "banish") {
        if (e.size() < 3 || !e[1].is_string() || !e[2].is_number()) {
          note("coste mal formado: " + dump_record(e));
          continue;
        }
        c.sel = e[1].get<std::string>();
        c.n = clamp_int(e[2], 0, SCRIPT_MAX_COUNT);
      } else if (c.kind == "lp") {
        if (e.size() < 2 || !e[1].is_number()) {
          note("coste mal formado: " + dump_record(e));
          continue;
        }
        c.n = clamp_int(e[1], 0, SCRIPT_MAX_AMOUNT);
      } else if (c.kind == "discard" || c.kind == "tribute" || c.kind == "counter") {
        if (e.size() < 2 || !e[1].is_number()) {
          note("coste mal formado: " + dump_record(e));
          continue;
        }
        c.n = clamp_int(e[1], 0, SCRIPT_MAX_COUNT);
      }
      out.push_back(std::move(c));
    }
    return out;
  }

  // The has_ flags record that a key was present, not that it held anything. An empty "cond" list
  // in a trigger's part therefore replaces the top-level conditions, while a missing key leaves
  // them in force.
  ScriptPart part(const Record& s) {
    ScriptPart p;
    if (const Record* c = find_key(s, "cond")) {
      p.has_cond = true;
      p.cond = conds(*c);
    }
    if (const Record* c = find_key(s, "cost")) {
      p.has_cost = true;
      p.cost = costs(*c);
    }
    if (const Record* o = find_key(s, "ops"); o && o->is_array()) {
      p.has_ops = true;
      for (const Record& e : *o)
        if (p.ops.size() < MAX_OPS) p.ops.push_back(op(e, 0));
    }
    return p;
  }

  std::vector<ScriptAura> auras(const Record& v) {
    std::vector<ScriptAura> out;
    if (!v.is_array()) return out;
    for (const Record& e : v) {
      if (!e.is_array() || e.size() < 4 || !e[0].is_string() || !e[1].is_string() ||
          !(e[2].is_number() || e[2] == "half") || !e[3].is_number()) {
        note("aura mal formada: " + dump_record(e));
        continue;
      }
      ScriptAura a;
      a.side = e[0].get<std::string>();
      a.filters = e[1].get<std::string>();
      // The check above lets just one text through in this place, "half", so being a text is
      // enough to decide. The numeric ATK change is then 0, and the DEF change still applies.
      a.half = e[2].is_string();
      a.atk = a.half ? 0 : clamp_int(e[2], -SCRIPT_MAX_AMOUNT, SCRIPT_MAX_AMOUNT);
      a.def = clamp_int(e[3], -SCRIPT_MAX_AMOUNT, SCRIPT_MAX_AMOUNT);
      if (e.size() > 4 && e[4].is_string()) a.cond = e[4].get<std::string>();
      if (e.size() > 5 && e[5].is_string()) a.flag = e[5].get<std::string>();
      // Filters of an aura that carries a flag are not checked for reading ATK or DEF.
      if (a.flag.empty()) check_stats(a.filters, "aura");
      if (out.size() < MAX_ENTRIES) out.push_back(std::move(a));
    }
    return out;
  }

  ScriptEquip equip(const Record& v) {
    ScriptEquip q;
    if (!v.is_object()) return q;
    q.present = true;
    q.side = get_str(v, "side", "any", 16);
    q.to = get_str(v, "to", "", 512);
    q.atk = static_cast<int>(get_int(v, "atk", 0, -SCRIPT_MAX_AMOUNT, SCRIPT_MAX_AMOUNT));
    q.def = static_cast<int>(get_int(v, "def", 0, -SCRIPT_MAX_AMOUNT, SCRIPT_MAX_AMOUNT));
    // A malformed "per" is noted and ignored; the rest of the equip entry still counts as present.
    if (const Record* per = find_key(v, "per"); per && per->is_array()) {
      if (per->size() >= 2 && (*per)[0].is_string() && (*per)[1].is_number()) {
        q.per_sel = (*per)[0].get<std::string>();
        q.per_n = clamp_int((*per)[1], -SCRIPT_MAX_AMOUNT, SCRIPT_MAX_AMOUNT);
        check_stats(filters_of(q.per_sel), "equip.per");
      } else {
        note("equip.per mal formado");
      }
    }
    q.flags = get_str_list(v, "flags", MAX_ENTRIES, 64);
    return q;
  }

  // An entry is either a bare key or a list with the key first and up to eight arguments; anything
  // else is skipped without a note.
  std::vector<ScriptPassive> passives(const Record& v) {
    std::vector<ScriptPassive> out;
    if (!v.is_array()) return out;
    for (const Record& e : v) {
      if (out.size() >= MAX_ENTRIES) break;
      ScriptPassive p;
      if (e.is_string()) {
        p.key = e.get<std::string>();
      } else if (is_entry(e)) {
        p.key = e[0].get<std::string>();
        for (size_t i = 1; i < e.size() && i <= 8; ++i) p.args.push_back(clamp_arg(e[i]));
      } else {
        continue;
      }
      // These keys take a selector as first argument, and its filters could read the very value
      // being computed.
      if ((p.key == "atkcount" || p.key == "atkadd" || p.key == "defcount") && !p.args.empty() &&
          p.args[0].is_string())
        check_stats(filters_of(p.args[0].get<std::string>()), p.key.c_str());
      out.push_back(std::move(p));
    }
    return out;
  }
};

}  // namespace

std::string ScriptOp::str(size_t i) const {
  return i < args.size() && args[i].is_string() ? args[i].get<std::string>() : std::string();
}

ScriptProgram ScriptProgram::parse(const Record& s) {
  ScriptProgram p;
  if (!s.is_object()) return p;
  Parser ps{p.problems, p.self_stat};
  if (const Record* t = find_key(s, "trig")) {
    // A trigger may be written as one text or as a list of them.
    if (t->is_string() && !t->get<std::string>().empty()) p.trig.push_back(t->get<std::string>());
    else p.trig = get_str_list(s, "trig", MAX_ENTRIES, 64);
  }
  p.main = ps.part(s);
  if (const Record* by = find_key(s, "by"); by && by->is_object())
    for (const auto& [k, v] : by->items())
      if (v.is_object() && !v.empty()) p.by[k] = ps.part(v);
  if (const Record* a = find_key(s, "aura")) p.aura = ps.auras(*a);
  if (const Record* e = find_key(s, "equip")) p.equip = ps.equip(*e);
  if (const Record* v = find_key(s, "passive")) p.passive = ps.passives(*v);
  p.cont = get_obj(s, "cont");
  if (const Record* r = find_key(s, "ssrule"); r && r->is_object()) {
    p.has_ssrule = true;
    // The raw dictionary is kept beside the parsed conditions and costs.
    p.ssrule_rec = *r;
    if (const Record* c = find_key(*r, "cond")) p.ss_cond = ps.conds(*c);
    if (const Record* c = find_key(*r, "cost"); c && c->is_array())
      for (const Record& e : *c) {
        if (!is_entry(e) || e.size() < 3 || !e[1].is_string() || !e[2].is_number()) {
          ps.note("coste de Invocación mal formado: " + dump_record(e));
          continue;
        }
        ScriptRuleCost rc;
        rc.kind = e[0].get<std::string>();
        rc.sel = e[1].get<std::string>();
        rc.n = clamp_int(e[2], 0, SCRIPT_MAX_COUNT);
        rc.any = e.size() > 3 && e[3] == "any";
        if (p.ss_cost.size() < MAX_ENTRIES) p.ss_cost.push_back(std::move(rc));
      }
  }
  if (const Record* u = find_key(s, "union"); u && u->is_object()) {
    p.has_union = true;
    p.union_rec = *u;
    p.union_host = get_str(*u, "host", "", 512);
    p.sac_direct = get_bool(*u, "sac_direct", false);
  }
  p.handresp = get_bool(s, "handresp", false);
  p.ai = get_str(s, "ai", "", 32);
  return p;
}

// Each part is replaced as a whole, not merged: a trigger with its own "cost" and nothing else
// uses that cost with the top-level conditions and operations. The result points into this program
// and is valid only while the program lives unchanged.
ScriptEffective ScriptProgram::effective(const std::string& trig) const {
  ScriptEffective e{&main.cond, &main.cost, &main.ops};
  if (trig.empty()) return e;
  auto it = by.find(trig);
  if (it == by.end()) return e;
  if (it->second.has_cond) e.cond = &it->second.cond;
  if (it->second.has_cost) e.cost = &it->second.cost;
  if (it->second.has_ops) e.ops = &it->second.ops;
  return e;
}

const ScriptProgram& ScriptProgram::empty() {
  static const ScriptProgram EMPTY;
  return EMPTY;
}

const ScriptProgram& ScriptProgram::of(const CardData* data) {
  if (!data || !data->fx) return empty();
  // Per thread, so duels on several threads never share a lock; the shared_ptr copy keeps the
  // dictionary alive, so its address can never be reused by another script.
  struct Entry {
    std::shared_ptr<const Record> keep;
    std::unique_ptr<ScriptProgram> prog;
  };
  thread_local std::unordered_map<const Record*, Entry> cache;
  thread_local const Record* last_key = nullptr;
  thread_local const ScriptProgram* last_prog = nullptr;
  const Record* key = data->fx.get();
  // Shortcut for repeated questions about the same script. A null script has already returned
  // above, so the initial null key cannot match.
  if (key == last_key) return *last_prog;
  auto it = cache.find(key);
  if (it == cache.end()) {
    // The program sits behind its own pointer, so its address stays the same when the map grows.
    // References handed out last until the thread that asked for them ends.
    Entry e{data->fx, std::make_unique<ScriptProgram>(parse(*data->fx))};
    it = cache.emplace(key, std::move(e)).first;
  }
  last_key = key;
  last_prog = it->second.prog.get();
  return *last_prog;
}
