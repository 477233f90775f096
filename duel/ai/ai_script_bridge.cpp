/*
 * Answers card-script questions for the computer player out of the script records. select and
 * aura_hits go through small templates that take DuelScript's own operation when it exists and
 * otherwise use the fallback readers here. The fallbacks cut the text into a head and a filter
 * list, gather candidates by zone or context word, and leave the filter test to DuelScript. script
 * is the common entry for trigs and has_cont, and gives them an object in every case.
 */
#include "duel/ai/ai_script_bridge.h"

#include <charconv>

#include "cards/card_data.h"
#include "duel/rules/duel_script.h"

namespace {

const Record& empty_object() {
  // Static, because script returns a reference that must outlive the call.
  static const Record EMPTY = Record::object();
  return EMPTY;
}

std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t at = s.find(sep, start);
    // Empty pieces are kept: "a,,b" gives three parts, and an empty text gives one empty part.
    out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return out;
    start = at + 1;
  }
}

// The filter list without empty entries and without "self"; `self` tells whether it was there.
std::string clean_filters(const std::string& filters, bool& self) {
  std::string out;
  // "a,,self,b" becomes "a,b" with self set. The word is taken out here because it decides whether
  // the source may be picked and is not a filter to pass on.
  for (const std::string& f : split(filters, ',')) {
    if (f.empty()) continue;
    if (f == "self") {
      self = true;
      continue;
    }
    if (!out.empty()) out += ',';
    out += f;
  }
  return out;
}

bool filters_match(const DuelState& d, CardRef src, const std::string& filters, CardRef c) {
  return filters.empty() || DuelScript::matches_filters(d, src, filters, c);
}

std::vector<int> who(const DuelState& d, CardRef src, const std::string& word) {
  const int me = d.card(src).owner;
  if (word == "me") return {me};
  if (word == "foe") return {1 - me};
  // Any word other than "me" and "foe" means both sides, side 0 first.
  return {0, 1};
}

void zone_cards(const DuelState& d, int p, const std::string& zone, std::vector<CardRef>& out) {
  const Half& h = d.sides[static_cast<size_t>(p)];
  auto add = [&](const std::vector<CardRef>& v) { out.insert(out.end(), v.begin(), v.end()); };
  if (zone == "monster") add(d.monsters_of(p));
  else if (zone == "st") add(d.spelltraps_of(p));
  else if (zone == "field" && h.field) out.push_back(h.field);
  else if (zone == "hand") add(h.hand);
  else if (zone == "deck") add(h.deck);
  else if (zone == "grave") add(h.grave);
  else if (zone == "banished") add(h.banished);
  else if (zone == "extra") add(h.extra);
}

std::vector<CardRef> at_word(const DuelState& d, CardRef src, const std::string& word, const TriggerContext& ctx) {
  if (word == "@self") return {src};
  if (word == "@attacker") return {ctx.attacker};
  if (word == "@monster") return {ctx.monster};
  if (word == "@target") return {ctx.target};
  if (word == "@link") return d.chain.empty() ? std::vector<CardRef>{} : std::vector<CardRef>{d.chain.back().card};
  if (word == "@mat") {
    // The material counts only while it lies in the graveyard; after it has moved elsewhere the
    // word names nothing.
    CardRef m = d.card(src).trib_mat;
    return d.valid_card(m) && d.card(m).zone == Zone::GRAVE ? std::vector<CardRef>{m} : std::vector<CardRef>{};
  }
  if (word == "@last") {
    std::vector<CardRef> out;
    // Integers under "_last" are taken as card references and other values are skipped. They may
    // be out of date, so the caller checks them with valid_card.
    const Record* last = find_key(ctx.extra, "_last");
    if (last && last->is_array())
      for (const Record& v : *last)
        if (v.is_number_integer()) out.push_back(v.get<int>());
    return out;
  }
  return {};
}

std::vector<CardRef> fallback_select(const DuelState& d, CardRef src, const std::string& selector,
                                     const TriggerContext& ctx) {
  // A selector is a head, then optionally a colon and filters. "me.hand+grave:self,x" reads the
  // source owner's hand and then the graveyard, keeps cards that match "x", and may include the
  // source itself.
  const size_t colon = selector.find(':');
  const std::string head = selector.substr(0, colon);
  bool self = false;
  const std::string filters = colon == std::string::npos ? "" : clean_filters(selector.substr(colon + 1), self);
  std::vector<CardRef> out;
  if (!head.empty() && head[0] == '@') {
    // A context word can name no card or an invalid one, so each reference is checked first. The
    // source is dropped unless the word is "@self": when the source is the attacker, "@attacker"
    // gives nothing, and a "self" filter does not change that.
    for (CardRef c : at_word(d, src, head, ctx))
      if (d.valid_card(c) && (c != src || head == "@self") && filters_match(d, src, filters, c)) out.push_back(c);
    return out;
  }
  const size_t dot = head.find('.');
  // A head with neither "@" nor a dot names no zone, so nothing is selected.
  if (dot == std::string::npos) return out;
  std::vector<CardRef> gathered;
  for (int p : who(d, src, head.substr(0, dot)))
    for (const std::string& zone : split(head.substr(dot + 1), '+')) zone_cards(d, p, zone, gathered);
  for (CardRef c : gathered)
    if ((c != src || self) && filters_match(d, src, filters, c)) out.push_back(c);
  return out;
}

bool fallback_aura_hits(const DuelState& d, CardRef src, const Record& e, CardRef m) {
  // An entry holds the side, the filters, the ATK and DEF changes and then an optional condition.
  // A side word other than "self", "me" or "foe" sets no limit.
  if (!e.is_array() || e.size() < 2) return false;
  const std::string side = e[0].is_string() ? e[0].get<std::string>() : "";
  const int me = d.card(src).owner, owner = d.card(m).owner;
  if (side == "self" && m != src) return false;
  if (side == "me" && owner != me) return false;
  if (side == "foe" && owner == me) return false;
  bool self = false;
  const std::string filters = e[1].is_string() ? clean_filters(e[1].get<std::string>(), self) : "";
  if (!filters_match(d, src, filters, m)) return false;
  const std::string cond = e.size() > 4 && e[4].is_string() ? e[4].get<std::string>() : "";
  // "bfoe" and "bmine" hold only in the battle phase, on the turn of the other side or of the
  // source's owner. An unknown or absent condition counts as met.
  const bool battle = d.phase == Phase::BATTLE;
  if (cond == "lvchain") return d.card(src).lv_chain;
  if (cond == "bfoe") return battle && d.turn_player != me;
  if (cond == "bmine") return battle && d.turn_player == me;
  return true;
}

// The interpreter's own operations when it has them (looked up at compile time).
template <class S = DuelScript>
std::vector<CardRef> select_by(DuelState& d, CardRef src, const std::string& sel, const TriggerContext& ctx) {
  // The requires test depends on the template parameter S, so the branch not taken is discarded
  // instead of failing to compile when DuelScript lacks the operation. A plain function could not
  // do this.
  if constexpr (requires { S::select(d, src, sel, ctx); }) return S::select(d, src, sel, ctx);
  else return fallback_select(d, src, sel, ctx);
}

template <class S = DuelScript>
bool aura_hits_by(DuelState& d, CardRef src, const Record& entry, CardRef m) {
  if constexpr (requires { S::_aura_hits(d, src, entry, m); }) return S::_aura_hits(d, src, entry, m);
  else return fallback_aura_hits(d, src, entry, m);
}

}  // namespace

const Record& AiScriptBridge::script(const DuelState& d, CardRef c) {
  const DuelCard& card = d.card(c);
  if (!card.scripted() || !card.data) return empty_object();
  // The reference points into the card data when the script is an object, so nothing is copied.
  const Record& s = card.data->script();
  return s.is_object() ? s : empty_object();
}

std::vector<std::string> AiScriptBridge::trigs(const DuelState& d, CardRef c) {
  std::vector<std::string> out;
  const Record* t = find_key(script(d, c), "trig");
  if (!t) return out;
  if (t->is_string()) out.push_back(t->get<std::string>());
  else if (t->is_array())
    for (const Record& v : *t)
      if (v.is_string()) out.push_back(v.get<std::string>());
  return out;
}

bool AiScriptBridge::has_cont(const DuelState& d, CardRef c, const char* key) {
  const Record* cont = find_key(script(d, c), "cont");
  // Only the presence of the key counts, not its value.
  return cont && cont->is_object() && cont->contains(key);
}

std::vector<CardRef> AiScriptBridge::select(DuelState& d, CardRef src, const std::string& selector,
                                            const TriggerContext& ctx) {
  return select_by(d, src, selector, ctx);
}

bool AiScriptBridge::aura_hits(DuelState& d, CardRef src, const Record& entry, CardRef m) {
  return aura_hits_by(d, src, entry, m);
}

int AiScriptBridge::num(const Record* v) {
  if (!v) return 0;
  if (v->is_number()) return static_cast<int>(v->get<double>());
  if (!v->is_string()) return 0;
  const std::string& s = v->get_ref<const std::string&>();
  int out = 0;
  // The whole text must be one integer that fits an int: "-300" gives -300, while "12a" and a
  // number too large give 0.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() ? out : 0;
}
