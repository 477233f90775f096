/*
 * Decides whether the words of a card script are known and collects a message for those that are
 * not. The constant tables hold the vocabulary, and the short ScriptVocab tests look words up in
 * them. selector() and condition() take composed text apart and hand the pieces to those tests.
 * lint() walks a script record, applies the matching test to its sections and ends with the
 * problems that ScriptProgram::parse lists. The tables are constant, so calls share no changing
 * state and need no order. A word counts just where its table is used: banish is an operation, a
 * cost and a passive key through three separate entries.
 */
#include "duel/rules/script_vocab.h"

#include <algorithm>

#include "duel/rules/script_program.h"

namespace {

// Row order: name, targeted, argument letters, count position, count limit. In discard, "SNs" is a
// required text at 0, a number or text at 1 and an optional text at 2; the 1 after it makes
// position 1 the count, limited to SCRIPT_MAX_COUNT. In token the count is also at position 1,
// with a limit of 5. Rows with -1 have no count, so their limit of 0 has no meaning. When the
// letters of a row change, its count position has to be checked again.
constexpr ScriptOpSig OPS[] = {
    // targeted: selector, pick text, then their own arguments
    {"destroy", true, "Ss", -1, 0},
    {"banish", true, "Ss", -1, 0},
    {"tohand", true, "Sss", -1, 0},
    {"tograve", true, "Ss", -1, 0},
    {"todeck", true, "Sss", -1, 0},
    {"totop", true, "Ss", -1, 0},
    {"ssummon", true, "SsSs", -1, 0},
    {"pos", true, "SsS", -1, 0},
    {"control", true, "Sss", -1, 0},
    {"atk", true, "SsN", -1, 0},
    {"def", true, "SsN", -1, 0},
    {"flipup", true, "Ss", -1, 0},
    {"dimhole", true, "Ss", -1, 0},
    {"noatk", true, "Ss", -1, 0},
    {"atkperm", true, "SsN", -1, 0},
    {"defperm", true, "SsN", -1, 0},
    {"doom", true, "Sss", -1, 0},
    {"controlw", true, "Ss", -1, 0},
    {"swapctl", true, "Sss", -1, 0},
    {"marktarget", true, "Ss", -1, 0},
    // life points and damage
    {"dmg", false, "SN", -1, 0},
    {"gain", false, "SN", -1, 0},
    {"dmgcount", false, "SNS", -1, 0},
    {"discdmg", false, "N", -1, 0},
    {"dicefeud", false, "N", -1, 0},
    {"selfblast", false, "", -1, 0},
    {"upkeep", false, "N", -1, 0},
    // cards, hands and decks
    {"draw", false, "SN", 1, SCRIPT_MAX_COUNT},
    {"discard", false, "SNs", 1, SCRIPT_MAX_COUNT},
    {"dumphand", false, "S", -1, 0},
    {"dumpnext", false, "S", -1, 0},
    {"handreset", false, "", -1, 0},
    {"mill", false, "SNs", 1, SCRIPT_MAX_COUNT},
    {"excavate", false, "S", -1, 0},
    {"shuffle", false, "S", -1, 0},
    {"pickfive", false, "", -1, 0},
    {"peekfoe", false, "", -1, 0},
    {"top5summon", false, "", -1, 0},
    {"resetall", false, "S", -1, 0},
    {"givedeck", false, "", -1, 0},
    // monsters and the board
    {"token", false, "SNSSSNNNsa", 1, 5},
    {"lvup", false, "S", -1, 0},
    {"equipgrave", false, "S", -1, 0},
    {"creatureswap", false, "", -1, 0},
    {"swapstats", false, "", -1, 0},
    {"matchcount", false, "", -1, 0},
    {"counterkill", false, "", -1, 0},
    {"addcounter", false, "N", 0, 99},
    {"setattr", false, "S", -1, 0},
    {"helixdecl", false, "", -1, 0},
    {"doubleatk", false, "", -1, 0},
    {"blockzones", false, "N", 0, 5},
    {"bond", false, "", -1, 0},
    {"closingverdict", false, "", -1, 0},
    // turn and rule restrictions
    {"skipdraw", false, "S", -1, 0},
    {"skipturn", false, "S", -1, 0},
    {"skipstandby", false, "S", -1, 0},
    {"nosummon", false, "Ss", -1, 0},
    {"nospell", false, "SN", 1, 20},
    {"noatk_now", false, "S", -1, 0},
    {"noatk_turns", false, "SN", 1, 20},
    {"notraps", false, "", -1, 0},
    {"shield", false, "S", -1, 0},
    {"nofxdmg", false, "S", -1, 0},
    // chain, choice and chance
    {"negate", false, "s", -1, 0},
    {"negate_atk", false, "", -1, 0},
    {"drain", false, "", -1, 0},
    {"count", false, "S", -1, 0},
    {"choose", false, "L", -1, 0},
    {"coin", false, "aa", -1, 0},
    {"coins", false, "NL", 0, 20},
    {"die", false, "L", -1, 0},
};

// Used for a script's "trig" and for the keys of its "by" object, so a word added here becomes
// valid in both.
constexpr const char* TRIGGERS[] = {
    "summon", "tsummon", "fsummon", "flip", "ssummon", "grave", "leave", "handfx", "standby",
    "endkill", "endgrave", "endphase", "equipped", "atkdecl", "afterdmg", "afterbattle", "bdmg",
    "bdmgd", "ebdmg", "bdestroyed", "bwin", "ebwin", "attack", "mysummon", "monlost", "damage",
    "damage_direct", "damage_me", "spell", "trap", "spelltrap", "monster_fx", "any", "discardfx",
    "free", "main", "ign"};

constexpr const char* COSTS[] = {"lp", "lphalf", "lpwall", "discard", "send", "banish", "tribute", "counter"};

constexpr const char* FILTERS[] = {
    "up", "down", "atkpos", "defpos", "monster", "spell", "trap", "nonmonster", "extra", "main",
    "token", "notoken", "efm", "flip", "ss", "new", "equipped", "destroyst", "killed_now",
    "flipbattle", "evolved", "evolved4", "evolved6", "atk_le", "atk_ge", "atk_eq", "def_le",
    "def_ge", "oatk_le", "oatk_ge", "lv", "lv_le", "lv_ge", "atk_le_lp", "atk_le_cost",
    "lv_lt_cost", "lv_cost1", "atk_gt_self", "equipself", "wearing", "race", "notrace", "race_in",
    "attr", "notattr", "frame", "type", "name", "notname", "name_in", "has", "self"};

// A subset of FILTERS. filters_ok() does not look here, so a new filter that compares current ATK
// or DEF has to be entered in both tables.
constexpr const char* STAT_FILTERS[] = {"atk_le", "atk_ge", "atk_eq", "def_le", "def_ge",
                                        "atk_le_lp", "atk_gt_self", "atk_le_cost"};

constexpr const char* PASSIVES[] = {
    "atkall", "atkcost", "atklock", "banish", "bdmgfx", "callcoin", "control_gift_lp", "defafter",
    "defdestroy", "defdirect", "defguard", "defkill", "direct", "double", "equipdestroy",
    "fiendguard", "flipkill", "gainburn", "halfdmg", "loneattack", "murlo", "negatekilled",
    "negspell", "noatk", "noatktarget", "nobattledestroy", "nocontrol", "noefdmg", "pierce",
    "pyroguard", "slainrevive", "spellcounter", "spellimmune", "stlock", "tiredef", "torvprot",
    "wind2", "zero_attacker_once", "banishreturn", "drawcounter", "lvonly", "nodmg", "nonormal",
    "nosetsummon", "nossummon", "notrib", "noupsummon", "reflectdmg", "revive_standby", "spirit",
    "unique", "atkcount", "atkadd", "atkcounterset", "atkcounter", "tribatk", "elematk",
    "defcount", "defcounter", "spellatk", "tribcount", "needs", "elemlock", "elemneg", "elemagain"};

constexpr const char* CONTS[] = {
    "atkcap", "backfire", "coinzero", "dismissal", "doomhost", "expire_foe", "extrasummon",
    "foeatkrace", "foegain", "foenew", "foenoatk", "fromhand", "insectify", "lockpos", "maskdmg",
    "milltoll", "murlodef", "noatkge", "nobdmg", "nodiscost", "nofdtarget", "nograveban", "noquick",
    "noset", "nospells", "nossummon_all", "notraps", "notribute", "on_banish", "on_bdmg",
    "on_bounce", "on_bounce_discard", "on_draw", "on_grave", "on_spell", "on_trap", "oneatk",
    "paidrefund", "protectrace", "skilldrain", "spellquota", "spiritstay", "standbydmg", "toll",
    "upkeep", "wall"};

// Flags accepted besides the passive keys. spellimmune is in both tables; equip_flag() finds it
// here first, with the same answer.
constexpr const char* EQUIP_FLAGS[] = {"spellimmune", "nopos", "tether", "control"};

constexpr const char* ZONES[] = {"monster", "st", "field", "hand", "deck", "grave", "banished", "extra"};

// Stored with the '@' because selector() compares the whole head, sign included.
constexpr const char* AT_WORDS[] = {"@attacker", "@monster", "@target", "@last", "@mat", "@link", "@self"};

// Conditions matched as a whole text. They hold no dot, so without an entry here they would end up
// in selector() and fail.
constexpr const char* COND_WORDS[] = {"my_turn", "foe_turn", "main1", "battle", "foemore", "sent_mon",
                                      "nopos", "dhit", "ss_rule", "destroyed", "equiplost", "wasset",
                                      "bdest", "defended"};

// lint() reports a top-level key that is not listed, so a new section needs an entry here as well
// as its own check.
constexpr const char* SCRIPT_KEYS[] = {"trig", "cond", "cost", "ops", "by", "aura", "equip", "passive",
                                       "cont", "ssrule", "union", "handresp", "ai"};

// The table is taken by reference so that its length is deduced and std::end works. Comparing a
// string_view with a C string compares characters, so a match is exact and case-sensitive.
template <size_t N>
bool in(const char* const (&table)[N], std::string_view w) {
  return std::any_of(std::begin(table), std::end(table), [&](const char* t) { return w == t; });
}

// Returns views into s, so the text behind s has to outlive the result. Empty pieces are kept:
// "a,,b" gives three pieces, the middle one empty, and an empty s gives one empty piece.
std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  size_t at = 0;
  while (true) {
    size_t next = s.find(sep, at);
    out.push_back(s.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
    // The last piece is already stored; going on would add 1 to npos, wrap to 0 and start the text
    // again.
    if (next == std::string_view::npos) break;
    at = next + 1;
  }
  return out;
}

bool filters_ok(std::string_view list) {
  for (std::string_view f : split(list, ',')) {
    // An empty list arrives as one empty piece, so this skip is what lets a selector without
    // filters pass.
    if (f.empty()) continue;
    // The key ends at '=' and the value is not examined: "lv_le=4" is tested as lv_le. Without '='
    // find returns npos and the whole piece is the key.
    if (!ScriptVocab::filter(f.substr(0, f.find('=')))) return false;
  }
  return true;
}

// Checks the two keys shared by the top level, the "by" entries and "ssrule"; `where` tells the
// reader of the message which of them it concerns.
void lint_part(const Record& s, const std::string& where, std::vector<std::string>& out) {
  if (const Record* c = find_key(s, "cond"); c && c->is_array())
    for (const Record& t : *c)
      if (!t.is_string() || !ScriptVocab::condition(t.get<std::string>()))
        out.push_back(where + ": condición desconocida " + dump_record(t));
  // The emptiness test has to come before t[0], so that an empty entry is reported and not
  // indexed.
  if (const Record* c = find_key(s, "cost"); c && c->is_array())
    for (const Record& t : *c)
      if (!t.is_array() || t.empty() || !t[0].is_string() || !ScriptVocab::cost(t[0].get<std::string>()))
        out.push_back(where + ": coste desconocido " + dump_record(t));
}

void lint_passive(const Record& p, std::vector<std::string>& out) {
  for (const Record& e : p) {
    // A passive is a bare word or an array that starts with the word. Another shape gives a key
    // that PASSIVES does not hold, so it lands in the same report.
    std::string key = e.is_string() ? e.get<std::string>()
                      : (e.is_array() && !e.empty() && e[0].is_string()) ? e[0].get<std::string>()
                                                                           : std::string();
    if (!ScriptVocab::passive(key)) out.push_back("passive: clave desconocida " + dump_record(e));
  }
}

}  // namespace

// Linear search returning a pointer into the constant table, valid for the whole run. Callers have
// to handle null. If two rows had the same name, the first would win.
const ScriptOpSig* ScriptVocab::op(std::string_view name) {
  for (const ScriptOpSig& s : OPS)
    if (name == s.name) return &s;
  return nullptr;
}

bool ScriptVocab::trigger(std::string_view name) { return in(TRIGGERS, name); }
bool ScriptVocab::cost(std::string_view kind) { return in(COSTS, kind); }
bool ScriptVocab::filter(std::string_view key) { return in(FILTERS, key); }
bool ScriptVocab::passive(std::string_view key) { return in(PASSIVES, key); }
bool ScriptVocab::cont(std::string_view key) { return in(CONTS, key); }
bool ScriptVocab::equip_flag(std::string_view f) { return in(EQUIP_FLAGS, f) || passive(f); }
bool ScriptVocab::zone(std::string_view name) { return in(ZONES, name); }
bool ScriptVocab::reads_stats(std::string_view key) { return in(STAT_FILTERS, key); }

// Splits at the first colon into head and filters. In "x.hand+grave:monster,lv_le=4" the filter
// keys monster and lv_le pass, then the zones hand and grave after the dot pass, so the result is
// true.
bool ScriptVocab::selector(std::string_view text) {
  size_t colon = text.find(':');
  std::string_view head = text.substr(0, colon);
  std::string_view filters = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
  if (!filters_ok(filters)) return false;
  // An '@' word is a complete head: it may have filters but no zones, since "@self.hand" is not in
  // AT_WORDS.
  if (!head.empty() && head[0] == '@') return in(AT_WORDS, head);
  size_t dot = head.find('.');
  if (dot == std::string_view::npos) return false;
  // split() returns at least one piece, so a head that ends in its dot yields an empty zone name
  // and is refused.
  for (std::string_view z : split(head.substr(dot + 1), '+'))
    if (!zone(z)) return false;
  return true;
}

bool ScriptVocab::condition(std::string_view t) {
  if (in(COND_WORDS, t)) return true;
  for (const char* k : {"foelp", "lp", "foehand", "hand", "deck"}) {
    std::string_view key(k);
    // The size test asks for at least one character after the operator and keeps the substr
    // positions in range: "lp>=" has 4 characters, not more than 2 + 2, while "lp>=1" has 5 and
    // passes.
    if (t.size() > key.size() + 2 && t.substr(0, key.size()) == key &&
        (t.substr(key.size(), 2) == ">=" || t.substr(key.size(), 2) == "<="))
      return true;
  }
  // "lpdiff>=5" also begins with lp, but "di" is no operator, so the loop above lets it through to
  // this prefix test.
  if (t.rfind("lpdiff>=", 0) == 0 || t.rfind("counters>=", 0) == 0) return true;
  // Text from '#' on is left out before the selector test: "x.hand#2" is tested as "x.hand".
  return selector(t.substr(0, t.find('#')));
}

// Goes on after a finding, so one call gives the messages of all the checks, in the order of the
// checks and not of the script. A section is examined when it has the type its check expects.
std::vector<std::string> ScriptVocab::lint(const Record& s) {
  std::vector<std::string> out;
  if (!s.is_object()) return out;
  for (const auto& [k, v] : s.items())
    if (!in(SCRIPT_KEYS, k)) out.push_back("clave de guion desconocida \"" + k + "\"");
  std::vector<std::string> trig = get_str_list(s, "trig", 64, 64);
  // "trig" may be a list or a single string; the string form replaces whatever the list reader
  // returned.
  if (const Record* t = find_key(s, "trig"); t && t->is_string()) trig = {t->get<std::string>()};
  for (const std::string& t : trig)
    if (!trigger(t)) out.push_back("disparador desconocido \"" + t + "\"");
  lint_part(s, "ops", out);
  if (const Record* by = find_key(s, "by"); by && by->is_object())
    for (const auto& [k, v] : by->items()) {
      // The entry under an unknown trigger is still checked, so both mistakes show up in one run.
      if (!trigger(k)) out.push_back("by: disparador desconocido \"" + k + "\"");
      lint_part(v, "by." + k, out);
    }
  if (const Record* p = find_key(s, "passive"); p && p->is_array()) lint_passive(*p, out);
  if (const Record* c = find_key(s, "cont"); c && c->is_object())
    for (const auto& [k, v] : c->items())
      if (!cont(k)) out.push_back("cont: clave desconocida \"" + k + "\"");
  // An aura entry needs at least four elements, with its filter list at index 1. The size is
  // tested first so that e[1] exists.
  if (const Record* a = find_key(s, "aura"); a && a->is_array())
    for (const Record& e : *a)
      if (!e.is_array() || e.size() < 4 || !e[1].is_string() || !filters_ok(e[1].get<std::string>()))
        out.push_back("aura: entrada mal formada " + dump_record(e));
  if (const Record* e = find_key(s, "equip"); e && e->is_object()) {
    for (const std::string& f : get_str_list(*e, "flags", 64, 64))
      if (!equip_flag(f)) out.push_back("equip: marca desconocida \"" + f + "\"");
    if (!filters_ok(get_str(*e, "to"))) out.push_back("equip: filtro desconocido en \"to\"");
  }
  if (const Record* r = find_key(s, "ssrule"); r && r->is_object()) lint_part(*r, "ssrule", out);
  if (const Record* u = find_key(s, "union"); u && u->is_object() && !filters_ok(get_str(*u, "host")))
    out.push_back("union: filtro desconocido en \"host\"");
  // lint() does not compare "ops" with the table itself; the lines that parsing leaves in
  // `problems` are appended unchanged after the others.
  ScriptProgram prog = ScriptProgram::parse(s);
  for (const std::string& p : prog.problems) out.push_back(p);
  return out;
}
