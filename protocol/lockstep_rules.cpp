// The lockstep duel's shared rules: action table, argument checks, decision checks, digest.
#include "protocol/lockstep_rules.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "duel/rules/action_check.h"
#include "engine/base/text_hash.h"
#include "engine/base/translation.h"
#include "engine/base/utf8.h"

// Each row gives a name, the kinds of its arguments and their number: "c" is a card, "c?" a card
// or none, "b" a flag, "n" a whole number, "" an unused place. decode_act checks payloads against
// this table and run_action branches on the same names, so a new action needs a row here and a
// branch there; without the branch it decodes but ends in the unknown-action text.
const std::array<LockstepRules::Action, 12> LockstepRules::ACTIONS{{
    {"next_phase", {"", ""}, 0},
    {"go_to_phase", {"n", ""}, 1},
    {"rule_summon", {"c", ""}, 1},
    {"union_equip", {"c", ""}, 1},
    {"union_unequip", {"c", ""}, 1},
    {"union_sac", {"c", ""}, 1},
    {"normal_summon", {"c", "b"}, 2},
    {"set_spelltrap", {"c", ""}, 1},
    {"change_position", {"c", ""}, 1},
    {"activate", {"c", ""}, 1},
    {"activate_ignition", {"c", ""}, 1},
    {"attack", {"c", "c?"}, 2},
}};

namespace {

// Reasons returned by the decoders, where an empty text means success. UNKNOWN_ACTION has a
// placeholder and must go through Translation::format; the others are returned as they are.
constexpr const char* BAD_ARGS = "argumentos con formato imposible";
constexpr const char* NO_SUCH_CARD = "usó una carta que no existe";
constexpr const char* NOT_OWN = "movió una carta que no es suya";
constexpr const char* BAD_CHOICE = "elección con formato imposible";
constexpr const char* NOT_OFFERED = "eligió una carta que no estaba entre las opciones";
constexpr const char* UNKNOWN_ACTION = "acción desconocida (%s)";

// A JSON number as a whole int: an integer, or a real equal to its own floor.
bool whole_int(const Record& v, int& out) {
  if (v.is_number_integer()) {
    int64_t n = v.get<int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(n);
    return true;
  }
  if (!v.is_number_float()) return false;
  double x = v.get<double>();
  // The finite test refuses NaN and infinity, and 2e9 lies below the int maximum of 2147483647, so
  // the cast cannot overflow. 3.0 gives 3; 3.5 differs from its floor and is refused.
  if (!std::isfinite(x) || std::floor(x) != x || std::fabs(x) > 2e9) return false;
  out = static_cast<int>(x);
  return true;
}

// A net id from any JSON number (reals are taken as integers); false for a non-number.
bool net_id_of(const Record& v, int& out) {
  if (v.is_number_integer() || v.is_number_unsigned()) {
    int64_t n = v.is_number_unsigned() ? static_cast<int64_t>(std::min<uint64_t>(v.get<uint64_t>(), INT64_MAX))
                                       : v.get<int64_t>();
    // A number that cannot be an id is still well formed: it becomes -1 and the result is true, so
    // callers report an unknown card rather than a bad format.
    out = n < 0 || n > std::numeric_limits<int>::max() ? -1 : static_cast<int>(n);
    return true;
  }
  if (!v.is_number_float()) return false;
  double x = v.get<double>();
  // The cast drops the fraction, so 7.9 names id 7. The range test comes first because casting a
  // real outside the int range is undefined.
  out = std::isfinite(x) && x >= 0 && x < 2e9 ? static_cast<int>(x) : -1;
  return true;
}

CardRef by_net(const DuelState& d, int id) {
  auto it = d.by_net_id.find(id);
  return it == d.by_net_id.end() ? NO_CARD : it->second;
}

// One card argument; "" when it decodes.
std::string decode_card(const DuelState& d, const Record& v, bool may_be_none, NetArg& out) {
  // Two shapes are accepted: {"c": 12} for the card with net id 12, and an object with the key
  // "nil" for no card, the latter only where the kind is "c?". The key's presence decides, not its
  // value.
  if (!v.is_object()) return BAD_ARGS;
  if (v.contains("nil")) {
    if (!may_be_none) return BAD_ARGS;
    out = NetArg::card(NO_CARD);
    return "";
  }
  const Record* c = find_key(v, "c");
  int id = -1;
  if (!c || !net_id_of(*c, id)) return BAD_ARGS;
  CardRef ref = id < 0 ? NO_CARD : by_net(d, id);
  if (ref == NO_CARD) return NO_SUCH_CARD;
  out = NetArg::card(ref);
  return "";
}

std::string decode_one(const DuelState& d, std::string_view kind, const Record& v, NetArg& out) {
  if (kind == "c" || kind == "c?") return decode_card(d, v, kind == "c?", out);
  if (kind == "b") {
    if (!v.is_boolean()) return BAD_ARGS;
    out = NetArg::flag(v.get<bool>());
    return "";
  }
  // Kinds other than cards and flags are read as numbers, which in the action table means "n". The
  // empty kind does not get here, as decode_act stops at the action's argument count.
  int n = 0;
  if (!whole_int(v, n)) return BAD_ARGS;
  out = NetArg::num(n);
  return "";
}

// Where the digest text goes: into a text, or straight into its hash (the digest text is
// ASCII, so hashing its bytes as they come equals hashing the finished text).
struct TextOut {
  std::string s;
  void put(std::string_view p) { s += p; }
};
struct HashOut {
  uint32_t h = TextHash::START;
  void put(std::string_view p) {
    // The cast to unsigned char keeps a byte's value the same on platforms where char is signed,
    // and the unsigned arithmetic wraps modulo 2^32 by definition.
    for (char c : p) h = h * 33u + static_cast<unsigned char>(c);
  }
};

template <class Out>
void put_num(Out& out, int n) {
  // The longest int, "-2147483648", has 11 characters, so the buffer suffices and the conversion
  // cannot fail.
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, n);
  out.put(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
}

// A number's decimal digits hashed without writing them: hashing the digits d1..dL after h
// gives h·33^L + Σ (dk + '0')·33^(L−k) (mod 2^32), summed here from the last digit up.
template <>
void put_num(HashOut& out, int n) {
  // Must give the same hash as writing the digits out. For 42, add is 50 + 52·33 = 1766 and pow
  // ends at 1089, so h becomes h·1089 + 1766, equal to (h·33 + '4')·33 + '2'.
  uint32_t u = static_cast<uint32_t>(n);
  if (n < 0) {
    out.put("-");
    // Negating as unsigned also works for the lowest int, whose magnitude does not fit an int.
    u = 0u - u;
  }
  uint32_t add = 0, pow = 1;
  // The body runs at least once, so 0 is hashed as the digit "0" and not as nothing.
  do {
    add += (u % 10u + static_cast<uint32_t>('0')) * pow;
    pow *= 33u;
    u /= 10u;
  } while (u);
  out.h = out.h * pow + add;
}

template <class Out>
void add_ids(Out& out, const DuelState& d, const std::vector<CardRef>& pile) {
  // Ids are written in pile order, so the same cards in another order give another digest. Two
  // cards give "[5, 9]", an empty pile "[]".
  out.put("[");
  for (size_t i = 0; i < pile.size(); ++i) {
    if (i) out.put(", ");
    put_num(out, d.card(pile[i]).net_id);
  }
  out.put("]");
}

// One quoted text item: a letter, then the numbers each after its separator.
template <class Out>
void add_item(Out& out, std::string_view tag, std::initializer_list<std::pair<std::string_view, int>> parts) {
  // The separator before the item is written here, so an item can never open the list; write_state
  // puts the turn, phase and seat first.
  out.put(", \"");
  out.put(tag);
  for (const auto& [sep, n] : parts) {
    out.put(sep);
    put_num(out, n);
  }
  out.put("\"");
}

// The digest text: turn, phase and turn seat, then per seat its life, piles, monsters,
// spells and traps and field card.
template <class Out>
void write_state(Out& out, const DuelState& d) {
  // Turns a local side into its shared seat; a negative slot_of entry means none is assigned, and
  // the side number itself is used.
  auto seat_of = [&d](int p) { return d.slot_of[static_cast<size_t>(p)] < 0 ? p : d.slot_of[static_cast<size_t>(p)]; };
  out.put("[");
  put_num(out, d.turn);
  out.put(", ");
  put_num(out, d.phase);
  out.put(", ");
  put_num(out, seat_of(d.turn_player));
  for (int seat = 0; seat < 2; ++seat) {
    // Seats are written in shared order, not own side first, so both players' machines produce the
    // same text. With slot_of {1, 0}, seat 0 is local side 1.
    int p = seat_of(0) == seat ? 0 : 1;
    const Half& h = d.sides[static_cast<size_t>(p)];
    add_item(out, "S", {{"", seat}, {" lp", h.lp}});
    for (const std::vector<CardRef>* pile : {&h.hand, &h.deck, &h.grave, &h.banished, &h.extra}) {
      out.put(", ");
      add_ids(out, d, *pile);
    }
    for (CardRef m : h.monsters) {
      if (!m) continue;
      const DuelCard& c = d.card(m);
      // A face-up monster with net id 12 in slot 2, not in defense, is written as "M12:2:1:0".
      add_item(out, "M", {{"", c.net_id}, {":", c.slot}, {":", c.face_up ? 1 : 0}, {":", c.defense ? 1 : 0}});
    }
    for (CardRef t : h.spells) {
      if (!t) continue;
      const DuelCard& c = d.card(t);
      add_item(out, "T", {{"", c.net_id}, {":", t == h.field ? -1 : c.slot}, {":", c.face_up ? 1 : 0}});
    }
    if (h.field) {
      const DuelCard& c = d.card(h.field);
      add_item(out, "T", {{"", c.net_id}, {":", -1}, {":", c.face_up ? 1 : 0}});
    }
    if (h.field != NO_CARD) add_item(out, "F", {{"", d.card(h.field).net_id}});
  }
  out.put("]");
}


}  // namespace

LockstepRules::SetupArgs LockstepRules::setup_args(const Record& info) {
  return seat_args(info, static_cast<int>(get_int(info, "you", 0, 0, 1)));
}

LockstepRules::SetupArgs LockstepRules::seat_args(const Record& info, int seat) {
  SetupArgs out;
  // Any seat other than 1 counts as 0.
  int slot = seat == 1 ? 1 : 0;
  const Record* decks = find_key(info, "decks");
  // A missing or malformed deck entry gives an empty deck, not an error, so the caller always
  // receives two decks.
  auto deck_of = [decks](int i) {
    DeckData deck;
    deck.deck_name = "";
    if (decks && decks->is_array() && static_cast<size_t>(i) < decks->size() &&
        (*decks)[static_cast<size_t>(i)].is_object()) {
      const Record& r = (*decks)[static_cast<size_t>(i)];
      deck.main = get_str_list(r, "main", 200, 64);
      deck.extra = get_str_list(r, "extra", 100, 64);
    }
    return deck;
  };
  out.own = deck_of(slot);
  out.opp = deck_of(1 - slot);
  out.seed = get_int(info, "seed", 0, 0, INT64_MAX);
  // Translates the shared seat that starts into this seat's view, 0 for own and 1 for the
  // opponent. With "first" 1, seat 1 gets 0 and seat 0 gets 1.
  out.first = get_int(info, "first", 0, INT32_MIN, INT32_MAX) == slot ? 0 : 1;
  return out;
}

const LockstepRules::Action* LockstepRules::action(std::string_view name) {
  for (const Action& a : ACTIONS)
    if (a.name == name) return &a;
  return nullptr;
}

Record LockstepRules::encode_args(const DuelState& d, const std::vector<NetArg>& args) {
  Record out = Record::array();
  for (const NetArg& a : args) {
    // Cards travel by net id, and a reference that is not valid is sent as -1, which decode_card
    // answers with NO_SUCH_CARD.
    if (a.kind == NetArg::CARD) out.push_back(Record{{"c", d.valid_card(a.value) ? d.card(a.value).net_id : -1}});
    else if (a.kind == NetArg::NO_TARGET) out.push_back(Record{{"nil", true}});
    else if (a.kind == NetArg::BOOL) out.push_back(a.value != 0);
    else out.push_back(a.value);
  }
  return out;
}

std::string LockstepRules::decode_act(const DuelState& d, const Record& payload, int side,
                                      const std::string& foe_target_reason, std::vector<NetArg>& out) {
  // Checks run from name to argument count to each argument to ownership, and the first failure is
  // returned. `out` may then hold the arguments decoded so far, so use it only when the result is
  // empty.
  out.clear();
  const Record* a = find_key(payload, "a");
  // A missing or non-text name becomes "", which matches no row and so ends as an unknown action.
  std::string_view name = a && a->is_string() ? std::string_view(a->get_ref<const std::string&>()) : "";
  const Action* act = action(name);
  if (!act) return Translation::format(UNKNOWN_ACTION, {Utf8::cut(name, 24)});
  const Record* p = find_key(payload, "p");
  // A missing "p" counts as no arguments, which suits next_phase. Anything but an array becomes
  // SIZE_MAX, which no action's count equals, so the loop below can index `p` freely.
  size_t argc = p ? (p->is_array() ? p->size() : SIZE_MAX) : 0;
  if (argc != static_cast<size_t>(act->argc)) return BAD_ARGS;
  out.reserve(argc);
  for (int i = 0; i < act->argc; ++i) {
    NetArg arg;
    std::string why = decode_one(d, act->kinds[static_cast<size_t>(i)], (*p)[static_cast<size_t>(i)], arg);
    if (!why.empty()) return why;
    out.push_back(arg);
  }
  // First arguments of kind "c" were found in the duel by decode_card, so looking up the owner
  // here is valid.
  if (!out.empty() && out[0].kind == NetArg::CARD && d.card(out[0].value).owner != side) return NOT_OWN;
  // Only attack has a second card; the other side must own it. An attack without a target passes.
  if (act->name == "attack" && out[1].kind == NetArg::CARD && d.card(out[1].value).owner == side)
    return foe_target_reason;
  return "";
}

std::string LockstepRules::check_action(const DuelState& d, std::string_view name, const std::vector<NetArg>& args) {
  return ActionCheck::of(d, name, args);
}

// The name and arguments are taken by value because a coroutine may suspend, and references to a
// caller's temporaries could dangle by then. The duel is a reference and must outlive the task.
Task<std::string> LockstepRules::run_action(DuelState& d, std::string name, std::vector<NetArg> args) {
  // Holds the first argument's raw value whatever its kind: for go_to_phase it is the phase
  // number, not a card.
  CardRef c = args.empty() ? NO_CARD : args[0].value;
  if (name == "next_phase") co_return co_await d.next_phase();
  if (name == "go_to_phase") co_return co_await d.go_to_phase(c);
  if (name == "rule_summon") co_return co_await d.rule_summon(c);
  if (name == "union_equip") co_return co_await d.union_equip(c);
  if (name == "union_unequip") co_return co_await d.union_unequip(c);
  if (name == "union_sac") co_return co_await d.union_sac(c);
  if (name == "normal_summon") {
    bool down = args.size() > 1 && args[1].value != 0;
    co_return co_await d.normal_summon(c, down);
  }
  if (name == "set_spelltrap") co_return co_await d.set_spelltrap(c);
  if (name == "change_position") co_return co_await d.change_position(c);
  if (name == "activate") co_return co_await d.activate(c);
  if (name == "activate_ignition") co_return co_await d.activate_ignition(c);
  if (name == "attack") {
    // Only an argument of kind CARD is a target; otherwise NO_CARD is passed on.
    CardRef t = args.size() > 1 && args[1].kind == NetArg::CARD ? args[1].value : NO_CARD;
    co_return co_await d.attack(c, t);
  }
  std::string unknown = Translation::format(UNKNOWN_ACTION, {Utf8::cut(name, 24)});
  co_return unknown;
}

std::string LockstepRules::decode_choice(const DuelState& d, const Record& payload, const ChooserRequest& req,
                                         ChooserAnswer& out) {
  out.clear();
  const Record* ids = find_key(payload, "ids");
  if (!ids || !ids->is_array() || ids->size() > MAX_CHOICE) return BAD_CHOICE;
  // All ids are read before any is looked up, so a malformed entry late in the list gives
  // BAD_CHOICE even when an earlier id was not on offer.
  std::vector<int> nums;
  for (const Record& v : *ids) {
    int id = -1;
    if (!net_id_of(v, id)) return BAD_CHOICE;
    nums.push_back(id);
  }
  for (int id : nums) {
    CardRef c = id < 0 ? NO_CARD : by_net(d, id);
    if (c == NO_CARD) return NOT_OFFERED;
    // When the request lists no options, the only test left is that the card exists.
    if (!req.options.empty() && std::find(req.options.begin(), req.options.end(), c) == req.options.end())
      return NOT_OFFERED;
    out.push_back(c);
  }
  return "";
}

Record LockstepRules::choice_ids(const DuelState& d, const ChooserAnswer& answer) {
  Record ids = Record::array();
  // Cards that are not valid are left out, so the result can be shorter than the answer.
  for (CardRef c : answer)
    if (d.valid_card(c)) ids.push_back(d.card(c).net_id);
  return ids;
}

std::string LockstepRules::state_text(const DuelState& d) {
  TextOut out;
  write_state(out, d);
  return std::move(out.s);
}

uint32_t LockstepRules::state_hash(const DuelState& d) {
  // Shares write_state with state_text, so a change to the digest's layout reaches both; only the
  // sink differs, and no text is built here.
  HashOut out;
  write_state(out, d);
  return out.h;
}
