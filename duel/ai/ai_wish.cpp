/*
 * Decides with fixed point scores whether a scripted card is worth activating. ai_wants first
 * settles equip and aura cards, then plain hints and gambles, and for the rest compares what the
 * operations bring with what the costs take. Cards are measured by _worth throughout, roughly on
 * the scale of attack points, so board, hand and life point effects can be added together.
 * Selectors and script numbers are read through AiScriptBridge.
 */
#include "duel/ai/ai_wish.h"

#include <algorithm>
#include <charconv>

#include "cards/card_data.h"
#include "duel/ai/ai_script_bridge.h"

namespace {

// The hints that lead to _ai_gamble. A new mode needs an entry here and a branch there; without
// the entry the hint is ignored and the card is scored by its operations.
constexpr std::string_view GAMBLES[] = {"gamble_board", "burncoin", "gambler", "gamble_thirds", "gamble_fusion",
                                        "gamble_field"};

std::string text_of(const Record& v) { return v.is_string() ? v.get<std::string>() : std::string(); }

const Record* arg(const Record& op, size_t i) { return op.is_array() && op.size() > i ? &op[i] : nullptr; }

std::string arg_text(const Record& op, size_t i) {
  const Record* a = arg(op, i);
  return a ? text_of(*a) : std::string();
}

std::string op_name(const Record& op) {
  std::string name = arg_text(op, 0);
  // A trailing question mark is dropped, so "draw?" scores like "draw".
  if (!name.empty() && name.back() == '?') name.pop_back();
  return name;
}

// The pick count of a removal: 0 means the whole pool ("all", "rand", "~0", no argument).
int pick_count(const Record* a) {
  if (!a) return 0;
  if (a->is_number()) return std::max(0, static_cast<int>(a->get<double>()));
  std::string s = text_of(*a);
  // "~2" reads as 2.
  if (!s.empty() && s[0] == '~') s.erase(0, 1);
  int out = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && !s.empty() ? std::max(out, 0) : 0;
}

// The script the test reads: without a trigger an "ign" override is merged over the script.
Record effective_script(const Record& s, const TriggerContext& ctx) {
  // With a trigger the script is read as it stands.
  if (!ctx.trig.empty()) return s;
  const Record* by = find_key(s, "by");
  const Record* ign = by && by->is_object() ? find_key(*by, "ign") : nullptr;
  if (!ign || !ign->is_object() || ign->empty()) return s;
  Record out = s;
  // Keys of the override replace whole top-level keys: an "ops" list there takes the place of the
  // script's list and is not joined to it. The merge works on a copy, so the card data stays as it
  // was.
  for (auto it = ign->begin(); it != ign->end(); ++it) out[it.key()] = it.value();
  return out;
}

}  // namespace

double AiWish::_worth(const DuelState& d, CardRef c) {
  const DuelCard& card = d.card(c);
  if (!card.is_monster()) return 800.0;
  // A level 4 monster with 1500 ATK and 1200 DEF is worth 1500 + 300 + 80 = 1880.
  return d.atk_of(c) + card.data->def * 0.25 + card.data->level * 20.0;
}

bool AiWish::ai_wants(DuelState& d, int p, CardRef c, const TriggerContext& ctx) {
  const Record script = effective_script(AiScriptBridge::script(d, c), ctx);
  const std::string hint = get_str(script, "ai", "", 64);
  // Equip and aura come before the hints, so "yes" does not force an aura through: its bonuses
  // must still add up.
  if (find_key(script, "equip")) return hint != "no";
  if (const Record* auras = find_key(script, "aura")) return hint != "no" && _aura_wanted(d, p, c, *auras);
  if (hint == "no") return false;
  if (hint == "yes") return true;
  if (std::find(std::begin(GAMBLES), std::end(GAMBLES), hint) != std::end(GAMBLES)) return _ai_gamble(d, p, c, hint);
  double price = 0;
  if (!_cost_price(d, p, c, script, price)) return false;
  // Drawing for yourself (700) at the cost of a discard (300) leaves 400 and is wanted. A script
  // with no scored operation stays at 0 and is refused.
  return _ops_good(d, p, c, script, ctx) - price > 0;
}

bool AiWish::_aura_wanted(DuelState& d, int p, CardRef c, const Record& auras) {
  if (!auras.is_array()) return false;
  double sum = 0;
  for (const Record& e : auras) {
    if (!e.is_array()) continue;
    const std::string flag = e.size() > 5 ? text_of(e[5]) : "";
    double value = 0;
    if (flag == "noatk") {
      // Being unable to attack is a drawback, so it counts for the side when it falls on the other
      // side's monsters.
      value = -300;
    } else {
      const Record* atk = arg(e, 2);
      const int a = atk && text_of(*atk) == "half" ? 0 : AiScriptBridge::num(atk);
      // The value is the mean of both changes: +500 ATK and +0 DEF is 250 per monster reached.
      // With two own monsters and one of the opponent's the sum is 250. "half" adds no ATK value.
      value = (a + AiScriptBridge::num(arg(e, 3))) / 2.0;
    }
    for (int side = 0; side < 2; ++side)
      for (CardRef m : d.monsters_of(side))
        if (AiScriptBridge::aura_hits(d, c, e, m)) sum += d.card(m).owner == p ? value : -value;
  }
  // An aura that reaches no monster sums to 0 and is not wanted.
  return sum > 0;
}

bool AiWish::_cost_price(DuelState& d, int p, CardRef c, const Record& script, double& price) {
  const Record* costs = find_key(script, "cost");
  if (!costs || !costs->is_array()) return true;
  const Half& me = d.sides[static_cast<size_t>(p)];
  for (const Record& cost : *costs) {
    const std::string kind = arg_text(cost, 0);
    if (kind == "lp") {
      const int n = AiScriptBridge::num(arg(cost, 1));
      // More than 2500 life points must remain: a cost of 1000 needs at least 3501 and is priced
      // at 300.
      if (me.lp <= n + 2500) return false;
      price += n * 0.3;
    } else if (kind == "discard") {
      if (me.hand.size() < 3) return false;
      price += 300;
    } else if (kind == "lphalf") {
      return false;
    } else if (kind == "send" || kind == "banish" || kind == "tribute") {
      std::vector<CardRef> pool;
      int count = 0;
      // With three parts or more the cost names a selector and then the count; a shorter one holds
      // only the count and draws on the side's other monsters.
      if (cost.size() >= 3) {
        const std::string sel = arg_text(cost, 1);
        count = AiScriptBridge::num(arg(cost, 2));
        pool = sel.starts_with("@self") ? std::vector<CardRef>{c} : AiScriptBridge::select(d, c, sel);
      } else {
        count = AiScriptBridge::num(arg(cost, 1));
        for (CardRef m : d.monsters_of(p))
          if (m != c) pool.push_back(m);
      }
      if (static_cast<int>(pool.size()) < count) return false;
      double cheapest = 0;
      bool first = true;
      for (CardRef x : pool) {
        // Cards that are not monsters are priced at a flat 500 here, below their usual worth of
        // 800.
        const double w = d.card(x).is_monster() ? _worth(d, x) : 500.0;
        if (first || w < cheapest) cheapest = w;
        first = false;
      }
      // Each card to be given up is priced like the cheapest in the pool: two cards with a
      // cheapest of 1000 cost 2 × 1000 × 0.8 = 1600.
      price += cheapest * count * 0.8;
    }
  }
  return true;
}

double AiWish::_removal_good(DuelState& d, int p, CardRef c, const Record& op, const TriggerContext& ctx) {
  const std::string name = op_name(op);
  const std::vector<CardRef> pool = AiScriptBridge::select(d, c, arg_text(op, 1), ctx);
  double mine = 0, theirs = 0, top = 0;
  for (CardRef x : pool) {
    const double w = _worth(d, x);
    if (d.card(x).owner == p) {
      mine += w;
    } else {
      theirs += w;
      top = std::max(top, w);
    }
  }
  // Taking control pays only when the pool holds something of the opponent's.
  if (name == "control") return theirs > 0 ? 900 : -2000;
  // With the whole pool removed, own losses weigh more: 2000 of theirs against 1500 of ours gives
  // 2000 - 1800 = 200.
  if (pick_count(arg(op, 2)) == 0) return theirs - mine * 1.2;
  // With a limited pick only the opponent's best card counts: a top of 2000 gives 1800, a top of
  // 600 the floor of 700.
  return theirs > 0 ? std::max(700.0, 0.9 * top) : -1500;
}

double AiWish::_ops_good(DuelState& d, int p, CardRef c, const Record& script, const TriggerContext& ctx) {
  const Record* ops = find_key(script, "ops");
  if (!ops || !ops->is_array()) return 0;
  const Half& me = d.sides[static_cast<size_t>(p)];
  double good = 0;
  // Scores add up over the list, and an operation without a branch here adds nothing.
  for (const Record& op : *ops) {
    const std::string name = op_name(op);
    const std::string a1 = arg_text(op, 1);
    const bool is_me = a1 == "me", is_foe = a1 == "foe";
    if (name == "dmg") good += is_foe ? 600 : -900;
    else if (name == "gain") good += is_me && me.lp < 7000 ? 400 : is_foe ? -300 : 0;
    else if (name == "draw") good += is_me && me.deck.size() > 8 ? 700 : -600;
    else if (name == "discard") good += is_foe ? 500 : -500;
    else if (name == "destroy" || name == "banish" || name == "tograve" || name == "control")
      good += _removal_good(d, p, c, op, ctx);
    else if (name == "coins") good += 350;
    else if (name == "tohand" || name == "todeck") {
      // Fetching from one's own deck, graveyard or banished cards is a gain: "me.grave" scores
      // 700, "foe.monster" 500 and "me.monster" -300, since that gives up a card in play.
      const bool own_pile = a1.starts_with("me.") && (a1.find("deck") != std::string::npos ||
                                                      a1.find("grave") != std::string::npos ||
                                                      a1.find("banished") != std::string::npos);
      good += own_pile ? 700 : a1.starts_with("foe.") ? 500 : -300;
    } else if (name == "ssummon") good += me.hand.size() <= 6 ? 900 : 0;
    else if (name == "atk" || name == "def") good += AiScriptBridge::num(arg(op, 3)) > 0 ? 0 : 400;
    else if (name == "pos") good += a1.starts_with("foe") ? 300 : -400;
    else if (name == "controlw" || name == "swapctl") good += 900;
    else if (name == "discdmg") good += 500;
    else if (name == "mill") good += is_foe ? 200 : -300;
    else if (name == "dumphand" || name == "resetall" || name == "excavate" || name == "nospell") good += 100;
    else if (name == "token") good += is_me ? 400.0 * AiScriptBridge::num(arg(op, 2)) : -300.0 * AiScriptBridge::num(arg(op, 2));
    else if (name == "coin" || name == "die") good += 150;
    else if (name == "negate" || name == "negate_atk") good += 600;
    else if (name == "skipdraw" || name == "nosummon") good += is_me ? -500 : 600;
  }
  return good;
}

bool AiWish::_ai_gamble(DuelState& d, int p, CardRef c, std::string_view mode) {
  const int q = 1 - p;
  const Half& me = d.sides[static_cast<size_t>(p)];
  const Half& op = d.sides[static_cast<size_t>(q)];
  const std::vector<CardRef> foes = d.monsters_of(q), mine = d.monsters_of(p);
  double gain = 0, loss = 0, top = 0;
  int own_atk = 0;
  for (CardRef m : foes) {
    gain += _worth(d, m);
    top = std::max(top, _worth(d, m));
  }
  for (CardRef m : mine) {
    loss += _worth(d, m);
    own_atk += d.atk_of(m);
  }
  if (mode == "gamble_board") {
    if (foes.empty()) return false;
    // Half of the side's total ATK is treated as possible damage. With 3000 ATK the risk is 1500,
    // so more than 2000 life points are needed; against own monsters worth 2000 the opponent's
    // must exceed 2300 + 450 = 2750.
    const double risk = own_atk * 0.5;
    if (me.lp <= risk + 500) return false;
    return gain > loss * 1.15 + risk * 0.3;
  }
  if (mode == "gambler") return !foes.empty() && gain > loss;
  // One opposing monster worth 1800 against own monsters worth 6000 gives 600 + 900 - 1000 = 500,
  // enough to gamble.
  if (mode == "gamble_thirds") return !foes.empty() && gain / 3 + top / 2 - loss / 6 > 150;
  if (mode == "burncoin") return op.lp <= 1000 || (me.lp >= 4000 && me.lp >= op.lp);
  if (mode == "gamble_fusion") {
    if (me.lp < 7000) return false;
    // The best fusion monster in the extra deck needs 2400 ATK, and a monster slot must be free.
    int best = -1;
    for (CardRef x : me.extra)
      if (d.card(x).data->frame == Frame::FUSION) best = std::max(best, d.card(x).data->atk);
    return best >= 2400 && d.free_monster_slot(p) >= 0;
  }
  if (mode == "gamble_field") {
    double gain2 = gain, loss2 = loss;
    for (CardRef s : d.spelltraps_of(q)) gain2 += _worth(d, s);
    for (CardRef s : d.spelltraps_of(p))
      if (s != c) loss2 += _worth(d, s);
    return gain2 > loss2 * 1.3 + 300;
  }
  return false;
}
