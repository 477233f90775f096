// Selectors and filters of card scripts. A selection reads the board only; the selection
// source is the `src` argument throughout, so read-only checks never disturb the duel's
// recorded source (select_now records it for the resolution steps).
#include <algorithm>
#include <cctype>

#include "cards/card_data.h"
#include "duel/rules/duel_script.h"
#include "duel/rules/duel_state.h"
#include "duel/rules/script_program.h"

namespace {

// Turns selector text into a list of cards. A selector is either an "@" word naming one card or
// the last targets, or a player and zones joined by "+", and both forms may end in ":" and
// comma-separated filters. select gathers the candidates, matches_filters splits the filters, and
// _matches tests each one, trying the plain flags before the keys that take a value. The zone
// helpers read the same text without running a selection. Cost filters depend on figures that the
// resolution pass has stored on the duel.
constexpr const char* DESTROY_ST_IDS[] = {"destroy_all_spelltrap", "quick_destroy_spelltrap", "destroy_one_spelltrap"};
// Compared with the raw card name, so it has to stay identical to the name in the card data.
constexpr const char* EVOLVE_NAME = "Husk of Becoming";

// A monster on the field uses its current ATK, and a card elsewhere its printed one. The data
// pointer is not tested here; _matches rejects cards without data before any filter runs.
int cur_atk(const DuelState& d, CardRef c) {
  return d.card(c).zone == Zone::MONSTER ? d.atk_of(c) : d.card(c).data->atk;
}

int cur_def(const DuelState& d, CardRef c) {
  return d.card(c).zone == Zone::MONSTER ? d.def_of(c) : d.card(c).data->def;
}

// Compares whole items: "ab" is found in "ab|cd", but "a" is not. An empty list holds one empty
// item, so it matches an empty word.
bool in_bar_list(std::string_view list, std::string_view word) {
  size_t at = 0;
  while (true) {
    size_t next = list.find('|', at);
    if (list.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at) == word) return true;
    if (next == std::string_view::npos) return false;
    at = next + 1;
  }
}

// An empty needle matches everything. Adding the needle size to i, in place of subtracting it from
// the hay size, avoids unsigned wraparound when the needle is longer.
bool contains_nocase(std::string_view hay, std::string_view needle) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes of non-ASCII names can be.
  auto low = [](char ch) { return static_cast<char>(std::tolower(static_cast<unsigned char>(ch))); };
  if (needle.empty()) return true;
  for (size_t i = 0; i + needle.size() <= hay.size(); ++i) {
    size_t k = 0;
    while (k < needle.size() && low(hay[i + k]) == low(needle[k])) ++k;
    if (k == needle.size()) return true;
  }
  return false;
}

// Counts turns since the equip card was placed, not since the monster arrived. Placed on turn 3,
// it satisfies a wait of 8 from turn 11 on.
bool evolved(const DuelState& d, const DuelCard& c, int turns) {
  for (CardRef e : c.equips)
    if (d.card(e).name_raw() == EVOLVE_NAME && d.turn - d.card(e).turn_placed >= turns) return true;
  return false;
}

bool is_flip(const DuelState& d, CardRef ref) {
  const DuelCard& c = d.card(ref);
  if (c.effect().rfind("flip", 0) == 0) return true;
  return c.scripted() && DuelScript::has_trig(d, ref, "flip");
}

std::string_view race_key(const DuelState& d, CardRef c) {
  return CardData::key_of(static_cast<Race>(d.race_of(c)));
}

// Filters without an argument, by key.
int flag_filter(const DuelState& d, CardRef src, std::string_view key, CardRef ref) {
  // The result has three states: 1 and 0 answer a known flag, and -1 says the key is not a flag,
  // so _matches goes on to the keys with a value.
  const DuelCard& c = d.card(ref);
  if (key == "up") return c.face_up;
  if (key == "down") return !c.face_up;
  // True for anything that is not a defending monster, including cards in the hand or graveyard.
  if (key == "atkpos") return !(c.zone == Zone::MONSTER && c.defense);
  if (key == "defpos") return c.zone == Zone::MONSTER && c.defense;
  if (key == "monster") return c.is_monster();
  if (key == "spell") return c.is_spell();
  if (key == "trap") return c.is_trap();
  if (key == "nonmonster") return !c.is_monster();
  if (key == "extra") return c.is_extra_deck();
  if (key == "main") return !c.is_extra_deck();
  if (key == "token") return c.token;
  if (key == "notoken") return !c.token;
  if (key == "efm") return c.is_monster() && !c.effect().empty();
  if (key == "flip") return is_flip(d, ref);
  if (key == "ss") return c.zone == Zone::MONSTER && c.special;
  if (key == "new") return c.on_field() && c.turn_placed == d.turn;
  if (key == "equipped") return !c.equips.empty();
  if (key == "destroyst") return DuelScript::destroys_st(d, ref);
  if (key == "killed_now") return c.killed_turn == d.turn;
  if (key == "flipbattle") return c.battle_flip_turn == d.turn;
  if (key == "evolved") return evolved(d, c, 4);
  if (key == "evolved4") return evolved(d, c, 8);
  if (key == "evolved6") return evolved(d, c, 12);
  // Measured against the life points of the tested card's owner, not those of the source's owner.
  if (key == "atk_le_lp") return cur_atk(d, ref) <= d.sides[static_cast<size_t>(c.owner)].lp;
  // A negative figure means that no cost was recorded, and the filter then lets the card pass. The
  // two level filters below do the same.
  if (key == "atk_le_cost") return d._cost_atk < 0 || cur_atk(d, ref) <= d._cost_atk;
  if (key == "lv_lt_cost") return d._cost_lv < 0 || c.data->level < d._cost_lv;
  // Exactly one level above the cost: a level 4 cost admits level 5 and nothing else.
  if (key == "lv_cost1") return d._cost_lv < 0 || c.data->level == d._cost_lv + 1;
  if (key == "atk_gt_self") {
    // A source outside the monster zone counts as 0 ATK, so a card needs at least 1 to pass.
    const int self = src && d.card(src).zone == Zone::MONSTER ? d.atk_of(src) : 0;
    return cur_atk(d, ref) > self;
  }
  // "equipself" matches a card attached to the source; "wearing" is the reverse and matches a card
  // that has the source among its equips.
  if (key == "equipself") return src && c.host == src;
  if (key == "wearing") return src && std::find(c.equips.begin(), c.equips.end(), src) != c.equips.end();
  return -1;
}

}  // namespace

// Accepts digits with an optional leading minus. One other character makes the whole value 0, so
// "12a" and "+5" both give 0 and "-250" gives -250.
int DuelScript::_num(std::string_view t) {
  if (t.empty()) return 0;
  size_t i = t[0] == '-' ? 1 : 0;
  if (i == t.size()) return 0;
  int64_t v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return 0;
    // Capping at every digit keeps a long number from overflowing; the magnitude stops at 1000000.
    v = std::min<int64_t>(v * 10 + (t[i] - '0'), 1000000);
  }
  return static_cast<int>(t[0] == '-' ? -v : v);
}

// A leading "~" is dropped before reading the count, so "~3" and "3" both give 3. Empty or
// unreadable text gives 0.
int DuelScript::_pick_n(const std::string& pick) {
  std::string_view p(pick);
  if (!p.empty() && p[0] == '~') p.remove_prefix(1);
  return std::clamp(_num(p), 0, SCRIPT_MAX_COUNT);
}

bool DuelScript::_matches(const DuelState& d, CardRef src, std::string_view f, CardRef ref) {
  const size_t eq = f.find('=');
  const std::string_view key = f.substr(0, eq);
  const std::string_view arg = eq == std::string_view::npos ? std::string_view() : f.substr(eq + 1);
  const DuelCard& c = d.card(ref);
  if (!c.data) return false;
  // "self" does not restrict anything here. It is a marker that select looks for to keep the
  // source card among the candidates.
  if (key == "self") return true;
  const int flag = flag_filter(d, src, key, ref);
  if (flag >= 0) return flag != 0;
  const int n = _num(arg);
  if (key == "atk_le") return cur_atk(d, ref) <= n;
  if (key == "atk_ge") return cur_atk(d, ref) >= n;
  if (key == "atk_eq") return cur_atk(d, ref) == n;
  if (key == "def_le") return cur_def(d, ref) <= n;
  if (key == "def_ge") return cur_def(d, ref) >= n;
  // The "oatk" keys use the printed ATK even on the field, where the "atk" keys use the current
  // one.
  if (key == "oatk_le") return c.data->atk <= n;
  if (key == "oatk_ge") return c.data->atk >= n;
  if (key == "lv") return c.data->level == n;
  if (key == "lv_le") return c.data->level <= n;
  if (key == "lv_ge") return c.data->level >= n;
  if (key == "race") return race_key(d, ref) == arg;
  if (key == "notrace") return race_key(d, ref) != arg;
  if (key == "race_in") return in_bar_list(arg, race_key(d, ref));
  if (key == "attr") return CardData::key_of(static_cast<Attribute>(c.attribute())) == arg;
  if (key == "notattr") return CardData::key_of(static_cast<Attribute>(c.attribute())) != arg;
  // Spells and traps count as frame "normal", and in the next test monsters count as type
  // "normal", so those values alone do not tell the card kinds apart.
  if (key == "frame") return (c.is_monster() ? CardData::key_of(c.data->frame) : "normal") == arg;
  if (key == "type") return (c.is_monster() ? "normal" : CardData::key_of(c.data->spell_trap_type)) == arg;
  if (key == "name") return c.name_raw() == arg;
  if (key == "notname") return c.name_raw() != arg;
  if (key == "name_in") return in_bar_list(arg, c.name_raw());
  if (key == "has") return contains_nocase(c.name_raw(), arg);
  // An unknown key passes, so it does not narrow the selection.
  return true;
}

// The filters are joined by "and". Empty items are skipped, so an empty string or a trailing comma
// changes nothing.
bool DuelScript::matches_filters(const DuelState& d, CardRef src, const std::string& filters, CardRef c) {
  std::string_view all(filters);
  size_t at = 0;
  while (at <= all.size()) {
    size_t next = all.find(',', at);
    std::string_view f = all.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at);
    if (!f.empty() && !_matches(d, src, f, c)) return false;
    if (next == std::string_view::npos) break;
    at = next + 1;
  }
  return true;
}

// Words are relative to the source's owner. Anything other than "me" or "foe" means both players,
// in the duel's side order.
std::vector<int> DuelScript::_who(const DuelState& d, CardRef src, const std::string& who) {
  const int me = d.card(src).owner;
  if (who == "me") return {me};
  if (who == "foe") return {DuelState::opp(me)};
  auto o = d.side_order();
  return {o[0], o[1]};
}

// Gives a single player, so here every word other than "me" means the opponent, unlike in _who.
int DuelScript::_who_p(const DuelState& d, CardRef src, const std::string& who) {
  const int me = d.card(src).owner;
  return who == "me" ? me : DuelState::opp(me);
}

// "foe.monster+st:atk_le=1500" gives "monster+st". An "@" selector is reported as "monster"
// whatever card it names.
std::string DuelScript::_zone_name(const std::string& sel) {
  if (!sel.empty() && sel[0] == '@') return "monster";
  size_t dot = sel.find('.');
  if (dot == std::string::npos) return "";
  size_t colon = sel.find(':');
  // A dot after the colon is part of a filter value, such as a card name, so the selector has no
  // zone.
  if (colon != std::string::npos && colon < dot) return "";
  return sel.substr(dot + 1, colon == std::string::npos ? std::string::npos : colon - dot - 1);
}

// One "hand" or "deck" among the joined zones is enough: "me.grave+deck" is hidden.
bool DuelScript::_hidden_zone(const std::string& sel) {
  const std::string z = _zone_name(sel);
  size_t at = 0;
  while (true) {
    size_t next = z.find('+', at);
    std::string w = z.substr(at, next == std::string::npos ? std::string::npos : next - at);
    if (w == "hand" || w == "deck") return true;
    if (next == std::string::npos) return false;
    at = next + 1;
  }
}

namespace {

// Monster and spell slots can be empty and are skipped. "st" includes the field card, and an
// unknown zone name adds nothing.
void zone_cards(const DuelState& d, int p, std::string_view z, std::vector<CardRef>& out) {
  const Half& h = d.sides[static_cast<size_t>(p)];
  if (z == "monster") {
    for (CardRef c : h.monsters)
      if (c) out.push_back(c);
  } else if (z == "st") {
    for (CardRef c : h.spells)
      if (c) out.push_back(c);
    if (h.field) out.push_back(h.field);
  } else if (z == "field") {
    if (h.field) out.push_back(h.field);
  } else if (z == "hand") {
    out.insert(out.end(), h.hand.begin(), h.hand.end());
  } else if (z == "deck") {
    out.insert(out.end(), h.deck.begin(), h.deck.end());
  } else if (z == "grave") {
    out.insert(out.end(), h.grave.begin(), h.grave.end());
  } else if (z == "banished") {
    out.insert(out.end(), h.banished.begin(), h.banished.end());
  } else if (z == "extra") {
    out.insert(out.end(), h.extra.begin(), h.extra.end());
  }
}

// Looks for the whole item, so "equipself" does not count as "self".
bool has_self_word(std::string_view filters) {
  size_t at = 0;
  while (true) {
    size_t next = filters.find(',', at);
    if (filters.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at) == "self") return true;
    if (next == std::string_view::npos) return false;
    at = next + 1;
  }
}

CardRef at_word(const DuelState& d, CardRef src, std::string_view w, const TriggerContext& t) {
  if (w == "@attacker") return t.attacker;
  if (w == "@monster") return t.monster;
  if (w == "@target") return t.target;
  if (w == "@self") return src;
  if (w == "@link") return d.chain.empty() ? NO_CARD : d.chain.back().card;
  if (w == "@mat") {
    CardRef m = src ? d.card(src).trib_mat : NO_CARD;
    // The remembered material is returned only while it lies in the graveyard; once moved, the
    // word yields no card.
    return m && d.card(m).zone == Zone::GRAVE ? m : NO_CARD;
  }
  return NO_CARD;
}

}  // namespace

std::vector<CardRef> DuelScript::select(const DuelState& d, CardRef src, const std::string& sel,
                                        const TriggerContext& t, const std::vector<CardRef>* last) {
  std::vector<CardRef> out;
  const size_t colon = sel.find(':');
  const std::string_view head = std::string_view(sel).substr(0, colon);
  const std::string filters = colon == std::string::npos ? std::string() : sel.substr(colon + 1);
  if (!head.empty() && head[0] == '@') {
    std::vector<CardRef> cand;
    if (head == "@last") {
      // Without a list from the caller, "@last" selects nothing.
      if (last) cand = *last;
    } else {
      cand.push_back(at_word(d, src, head, t));
    }
    for (CardRef c : cand) {
      // The source is left out unless it was asked for as "@self", so "@attacker" gives nothing
      // when the source is the attacker.
      if (!d.valid_card(c) || (c == src && head != "@self")) continue;
      if (matches_filters(d, src, filters, c)) out.push_back(c);
    }
    return out;
  }
  const size_t dot = head.find('.');
  if (dot == std::string_view::npos || !d.valid_card(src)) return out;
  const std::string who(head.substr(0, dot));
  const std::string_view zones = head.substr(dot + 1);
  const bool keep_self = has_self_word(filters);
  std::vector<CardRef> got;
  // Cards are gathered player by player and then zone by zone as written, and the result keeps
  // that order.
  for (int p : _who(d, src, who)) {
    size_t at = 0;
    while (true) {
      size_t next = zones.find('+', at);
      zone_cards(d, p, zones.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at), got);
      if (next == std::string_view::npos) break;
      at = next + 1;
    }
  }
  for (CardRef c : got) {
    // A source card standing in a searched zone is dropped unless the filters contain "self".
    if (c == src && !keep_self) continue;
    if (std::find(out.begin(), out.end(), c) != out.end()) continue;  // st+field lists the field card once
    if (matches_filters(d, src, filters, c)) out.push_back(c);
  }
  return out;
}

std::vector<CardRef> DuelScript::select_now(DuelState& d, CardRef src, const std::string& sel,
                                            const TriggerContext& t, const std::vector<CardRef>* last) {
  // The recorded source stays set after the call, until something else replaces it.
  d._sel_src = src;
  return select(d, src, sel, t, last);
}

bool DuelScript::destroys_st(const DuelState& d, CardRef ref) {
  const DuelCard& c = d.card(ref);
  if (!c.is_spell()) return false;
  for (const char* id : DESTROY_ST_IDS)
    if (c.has_effect(id)) return true;
  if (!c.scripted()) return false;
  // A static member function can call itself by name, which lets the walk descend into nested
  // "choose" branches.
  struct Walk {
    static bool ops(const std::vector<ScriptOp>& list) {
      for (const ScriptOp& o : list) {
        if (o.name == "destroy") {
          std::string z = DuelScript::_zone_name(o.str(0));
          if (z.find("st") != std::string::npos || z.find("field") != std::string::npos) return true;
        }
        if (o.name == "choose")
          for (const ScriptBranch& b : o.branches)
            if (ops(b.ops)) return true;
      }
      return false;
    }
  };
  return Walk::ops(ScriptProgram::of(c.data).main.ops);
}
