// Expedition: what each node offers, the player's choices there and the rival of a duel node.
#include <algorithm>
#include <cmath>

#include "cards/card_data.h"
#include "cards/card_db.h"
#include "engine/base/translation.h"
#include "modes/bosses.h"
#include "modes/expedition.h"
#include "modes/mode_host.h"
#include "modes/survival.h"

namespace {

// Weights of the four rarity groups used by card_choices(). Group 3 gathers rarity 3 and above.
struct RarityWeights {
  int w[4];
};

// The rows add up to 100, so an entry reads as a percentage. A 0 means the group is not drawn
// from, as with the top group here.
constexpr RarityWeights LOW = {{70, 28, 2, 0}};
constexpr RarityWeights MID = {{40, 45, 14, 1}};
constexpr RarityWeights HIGH = {{15, 45, 32, 8}};
constexpr RarityWeights RARER = {{0, 50, 40, 10}};

// Unlike a clamped read, this accepts the full range, so callers apply their own limits.
int64_t num(const Record& r, const char* key, int64_t def = 0) {
  return get_int(r, key, def, INT64_MIN, INT64_MAX);
}

// Halves go away from zero: 67.5 becomes 68.
int64_t round_half_away(double v) {
  return static_cast<int64_t>(std::round(v));
}

// A value that is not an array holds nothing, which lets give_relic() pass a "relics" entry that
// may be null.
bool contains(const Record& list, const std::string& id) {
  return list.is_array() && std::find(list.begin(), list.end(), Record(id)) != list.end();
}

// A translated text whose one "%+d" takes a signed number ("Vida %+d." → "Vida +1.").
std::string signed_text(const char* source, int64_t n) {
  std::string text = tr(source);
  std::string value = n >= 0 ? "+" : "";  // appended: "+" + text trips a false -Wrestrict
  value += std::to_string(n);
  // A translation without the marker is returned as it is, without the number.
  const size_t at = text.find("%+d");
  if (at != std::string::npos) text.replace(at, 3, value);
  return text;
}

}  // namespace

// Sums a bonus key at the top level of the relic rows; a relic without it adds 0. Bonuses nested
// under "mods" are summed by player_mods() instead.
int64_t Expedition::relic_sum(const Record& run, const std::string& key) {
  int64_t sum = 0;
  for (const Record& id : get_arr(run, "relics", 64))
    if (id.is_string()) sum += get_int(relic(id.get<std::string>()), key, 0, -100000, 100000);
  return sum;
}

bool Expedition::has_relic(const std::string& id) {
  return contains(get_arr(run(), "relics", 64), id);
}

Record Expedition::player_mods() {
  Record mods = {{"lp", 0}, {"atk", 0}, {"draw", 0}, {"regen", 0}};
  for (const Record& id : get_arr(run(), "relics", 64)) {
    if (!id.is_string()) continue;
    const Record m = get_obj(relic(id.get<std::string>()), "mods");
    for (const char* key : {"lp", "atk", "draw", "regen"})
      mods[key] = mods[key].get<int64_t>() + get_int(m, key, 0, -100000, 100000);
  }
  return mods;
}

// An elite on floor 3 gives (30 + 18) * 2 = 96 gold. With a 40% relic that is 134.4, rounded to
// 134.
int64_t Expedition::gold_for(const std::string& type, int64_t floor) {
  const double base = static_cast<double>((30 + 6 * floor) * (type == "elite" ? 2 : 1));
  return round_half_away(base * (1.0 + static_cast<double>(relic_sum(run(), "gold")) / 100.0));
}

// Rolls a rarity group by weight, then a card evenly within it, so the number of cards in a group
// does not alter the group's odds. The result can be shorter than n when the pool is small.
Record Expedition::card_choices(Rng& rng, int64_t floor, int64_t n, bool rarer) {
  const RarityWeights& w = rarer ? RARER : floor <= 2 ? LOW : floor <= 5 ? MID : HIGH;
  std::vector<std::string> groups[4];
  for (const CardData* c : CardDB::get().all()) {
    if (c->is_extra_deck() || c->limit <= 0) continue;
    groups[std::min(static_cast<int>(c->rarity), 3)].push_back(c->id);
  }
  const int total = w.w[0] + w.w[1] + w.w[2] + w.w[3];
  std::vector<std::string> chosen;
  // Empty groups and repeated cards cost an attempt, and the limit of 200 ends the loop when n
  // distinct cards cannot be reached.
  for (int attempt = 0; static_cast<int64_t>(chosen.size()) < n && attempt < 200; ++attempt) {
    int64_t roll = rng.next_u32() % static_cast<uint32_t>(std::max(1, total));
    int g = 3;
    // With LOW, a roll of 75 becomes 5 after the first weight and -23 after the second, so group 1
    // is chosen.
    for (int i = 0; i < 4; ++i) {
      roll -= w.w[i];
      if (roll < 0) {
        g = i;
        break;
      }
    }
    if (groups[g].empty()) continue;
    const std::string& id = groups[g][rng.next_u32() % groups[g].size()];
    if (std::find(chosen.begin(), chosen.end(), id) == chosen.end()) chosen.push_back(id);
  }
  return chosen;
}

Record Expedition::relic_choices(Rng& rng, int64_t n, bool allow_rare) {
  const Record held = get_arr(run(), "relics", 64);
  std::vector<std::string> pool;
  for (const Record& row : RELICS()) {
    const std::string id = row["id"];
    if (contains(held, id)) continue;
    // Without allow_rare, a rare relic is still let in about 40% of the time. The number is drawn
    // only for rare relics not held, so the held relics affect the draws that follow.
    if (!allow_rare && row["rare"].get<bool>() && rng.real() < 0.6) continue;
    pool.push_back(id);
  }
  Record out = Record::array();
  for (int64_t k = 0; k < n && !pool.empty(); ++k) {
    const size_t at = rng.next_u32() % pool.size();
    out.push_back(pool[at]);
    // Removing the drawn relic keeps the choices distinct.
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return out;
}

// Writes to the section without saving, so the caller has to save or finish the node. A caller
// holding its own copy of the run must read it again, or writing that copy back would lose the
// relic.
void Expedition::give_relic(const std::string& id) {
  const Record row = relic(id);
  Record r = run();
  if (row.empty() || r.empty() || contains(r["relics"], id)) return;
  if (!r["relics"].is_array()) r["relics"] = Record::array();
  r["relics"].push_back(id);
  const int64_t more = get_int(row, "lives", 0, 0, 9);
  if (more > 0) {
    // Both values rise, so 2 of 3 lives becomes 3 of 4 with a relic worth one life.
    r["max_lives"] = num(r, "max_lives", LIVES) + more;
    r["lives"] = num(r, "lives") + more;
  }
  section()["run"] = r;
}

// Stores full prices; price() takes the discount off when the item is shown or bought.
Record Expedition::shop_stock(Rng& rng, const Record&) {
  Record stock = Record::array();
  for (const Record& id : relic_choices(rng, 2, true))
    stock.push_back({{"t", "relic"},
                     {"id", id},
                     {"cost", relic(id.get<std::string>())["cost"]},
                     {"sold", false}});
  stock.push_back({{"t", "heal"}, {"cost", HEAL_COST}, {"sold", false}});
  stock.push_back({{"t", "cards"}, {"cost", PACK_COST}, {"sold", false}, {"n", 3}});
  return stock;
}

// Accepts only an id among the pending choices. The run is written back before finish_node(),
// which works on the stored run.
bool Expedition::pick_card(const std::string& id) {
  Record r = run();
  const Record p = get_obj(r, "pending");
  if (get_str(p, "kind") != "cards" || !contains(p["choices"], id)) return false;
  r["cards"].push_back(id);
  section()["run"] = r;
  finish_node();
  return true;
}

bool Expedition::pick_relic(const std::string& id) {
  const Record p = get_obj(run(), "pending");
  if (get_str(p, "kind") != "relic" || !contains(p["choices"], id)) return false;
  give_relic(id);
  finish_node();
  return true;
}

// Giving up a relic pays nothing but still closes the node. Any other pending kind is left alone,
// so this cannot be used to skip a duel or a shop.
void Expedition::skip_reward() {
  Record r = run();
  const std::string kind = get_str(get_obj(r, "pending"), "kind");
  if (kind == "cards") {
    r["gold"] = num(r, "gold") + SKIP_GOLD;
    section()["run"] = r;
  } else if (kind != "relic") {
    return;
  }
  finish_node();
}

// Works in two passes: the first looks for a cost the player cannot pay, the second applies the
// effects. A refusal therefore changes nothing and leaves the event open.
std::string Expedition::event_choose(int64_t opt) {
  Record r = run();
  const Record p = get_obj(r, "pending");
  if (get_str(p, "kind") != "event") return "";
  const Record ev = event_data(get_str(p, "id"));
  const Record opts = get_arr(ev, "opts", 8);
  if (opt < 0 || opt >= static_cast<int64_t>(opts.size())) return "";
  const Record fx = get_arr(opts[static_cast<size_t>(opt)], "fx", 16);
  for (size_t i = 0; i + 1 < fx.size(); ++i) {
    if (!fx[i].is_string() || !fx[i + 1].is_number()) continue;
    const int64_t amount = fx[i + 1].get<int64_t>();
    if (fx[i] == "gold" && amount < 0 && -amount > num(r, "gold"))
      return tr("No tienes suficiente oro.");
    // Paying needs at least 2 lives, so an event cost cannot end the run.
    if (fx[i] == "life" && amount < 0 && num(r, "lives") <= 1)
      return tr("No puedes permitirte perder tu última vida.");
  }
  // The salts keep the draws of separate choices apart: event options start at 300, shop items at
  // 500, and the forge uses 900.
  Rng rng = run_rng(r, 300 + opt);
  const int64_t floor = num(r, "floor");
  std::vector<std::string> messages;
  for (size_t i = 0; i < fx.size(); ++i) {
    const std::string step = fx[i].is_string() ? fx[i].get<std::string>() : "";
    const int64_t amount =
        i + 1 < fx.size() && fx[i + 1].is_number() ? fx[i + 1].get<int64_t>() : 0;
    // Read again at the start of a step because the previous one wrote its result to the section.
    r = run();
    if (step == "life") {
      r["lives"] = std::clamp<int64_t>(num(r, "lives") + amount, 0, num(r, "max_lives", LIVES));
      messages.push_back(signed_text("Vida %+d.", amount));
      // Steps over the number just used. For ["gold", -50, "cards", 2] the loop handles index 0,
      // then index 2.
      ++i;
    } else if (step == "gold") {
      r["gold"] = std::max<int64_t>(0, num(r, "gold") + amount);
      messages.push_back(signed_text("Oro %+d.", amount));
      ++i;
    } else if (step == "relic") {
      const Record pick = relic_choices(rng, 1, true);
      if (!pick.empty()) {
        give_relic(pick[0]);
        // give_relic() changed the stored run, so the local copy must be refreshed before it is
        // written back below.
        r = run();
        messages.push_back(trf("Reliquia: %s.", tr(relic(pick[0])["name"].get<std::string>())));
      } else {
        r["gold"] = num(r, "gold") + EVENT_RELIC_GOLD;
        messages.push_back(signed_text("Oro %+d.", EVENT_RELIC_GOLD));
      }
    } else if (step == "cards") {
      for (const Record& id : card_choices(rng, floor, amount)) {
        r["cards"].push_back(id);
        const CardData* c = CardDB::get().get_card(id.get<std::string>());
        messages.push_back(trf("Carta: %s.", c ? c->card_name() : id.get<std::string>()));
      }
      ++i;
    } else if (step == "chest") {
      if (rng.real() < 0.6) {
        r["gold"] = num(r, "gold") + CHEST_GOLD;
        messages.push_back(signed_text("¡Tesoro! Oro %+d.", CHEST_GOLD));
      } else {
        // The trap leaves at least 1 life.
        r["lives"] = std::max<int64_t>(1, num(r, "lives") - 1);
        messages.push_back(tr("¡Era una trampa! Vida -1."));
      }
    }
    section()["run"] = r;
  }
  if (messages.empty()) messages.push_back(tr("Sigues tu camino."));
  finish_node();
  std::string text;
  for (const std::string& m : messages) text += (text.empty() ? "" : " ") + m;
  return text;
}

// A 25% discount turns 90 gold into 67.5, rounded to 68. Event costs do not pass through here.
int64_t Expedition::price(const Record& item) {
  const double cost = static_cast<double>(get_int(item, "cost", 0, 0, 9999));
  return round_half_away(cost * static_cast<double>(100 - relic_sum(run(), "discount")) / 100.0);
}

// All refusals come before the first change. An index outside the stock reads as "sold", and a
// player who is both short of gold and at full lives is told "gold".
std::string Expedition::buy(int64_t i) {
  Record r = run();
  const Record p = get_obj(r, "pending");
  if (get_str(p, "kind") != "shop") return "no_shop";
  const Record stock = get_arr(p, "stock", 16);
  if (i < 0 || i >= static_cast<int64_t>(stock.size())) return "sold";
  const Record item = stock[static_cast<size_t>(i)];
  if (get_bool(item, "sold", false)) return "sold";
  // Fixed before the relic is given, so a discount relic does not lower its own price.
  const int64_t cost = price(item);
  if (num(r, "gold") < cost) return "gold";
  const std::string t = get_str(item, "t");
  if (t == "heal" && num(r, "lives") >= num(r, "max_lives", LIVES)) return "full";
  if (t == "relic") {
    give_relic(get_str(item, "id"));
    // Without this reload, save_run() below would overwrite the run that give_relic() has just
    // updated.
    r = run();
  } else if (t == "heal") {
    r["lives"] = num(r, "lives") + 1;
  } else {
    Rng rng = run_rng(r, 500 + i);
    for (const Record& id : card_choices(rng, num(r, "floor"), get_int(item, "n", 3, 0, 16)))
      r["cards"].push_back(id);
  }
  r["gold"] = num(r, "gold") - cost;
  r["pending"]["stock"][static_cast<size_t>(i)]["sold"] = true;
  // Saves without closing the node, so the player can go on buying until leave_shop().
  save_run(r);
  return "";
}

void Expedition::leave_shop() {
  if (get_str(get_obj(run(), "pending"), "kind") == "shop") finish_node();
}

// At full lives the count stays put, but the rest is still used up.
bool Expedition::rest_heal() {
  Record r = run();
  if (get_str(get_obj(r, "pending"), "kind") != "rest") return false;
  r["lives"] = std::min(num(r, "max_lives", LIVES), num(r, "lives") + 1);
  section()["run"] = r;
  finish_node();
  return true;
}

// Swaps the rest for a card choice on the same node and leaves it open; pick_card() or
// skip_reward() closes it. The usual 3 choices become 4 with a relic whose "choices" is 1.
bool Expedition::rest_forge() {
  Record r = run();
  if (get_str(get_obj(r, "pending"), "kind") != "rest") return false;
  Rng rng = run_rng(r, 900);
  r["pending"] = {
      {"kind", "cards"},
      {"choices", card_choices(rng, num(r, "floor"), 3 + relic_sum(r, "choices"), true)}};
  save_run(r);
  return true;
}

// Borrows an opponent from the bosses or from survival and adapts it, then adds the fields both
// share. An empty result from either source is passed on as it is.
Record Expedition::rival() {
  const Record r = run();
  const Record cur = get_obj(r, "cur");
  if (r.empty() || cur.empty() || get_str(r, "state") != "node") return Record::object();
  const int64_t f = num(cur, "floor");
  const std::string t = node_type(r);
  Record rec;
  if (t == "boss") {
    const std::string boss = get_str(r, "boss", "ignarok");
    rec = Bosses::rival(boss);
    if (rec.empty()) return rec;
    // The source's own marker is removed here, and "survival" likewise below, so the record
    // carries this mode's "exp" instead.
    rec.erase("boss_id");
    rec["boss_phases"] = Bosses::get_boss(boss)["phases"];
    // Multiplying before dividing keeps the integer result at 80% rather than 0.
    rec["lp"] = rec["lp"].get<int64_t>() * 80 / 100;
  } else if (t == "duel" || t == "elite") {
    const bool elite = t == "elite";
    // On floor 2 the first argument is 5 for a duel and 8 for an elite. The seed depends on run
    // and floor only, so asking again gives the same inputs.
    rec = Survival::rival(1 + 2 * f + (elite ? 3 : 0), num(r, "seed", 1) + f);
    if (rec.empty()) return rec;
    rec.erase("survival");
    rec["boss"] = false;
    if (elite) {
      rec["lp"] = 10000;
      // Replaces the borrowed modifiers as a whole, leaving the attack bonus as the only one that
      // is not zero.
      rec["mods"] = {{"atk", 200}, {"draw", 0}, {"regen", 0}, {"burn", 0}};
      rec["name"] = rec["name"].get<std::string>() + " (" + tr("Élite") + ")";
      rec["music"] = "duel_nefer";
    }
  } else {
    return Record::object();
  }
  const Record mods = player_mods();
  rec["exp"] = true;
  rec["exp_type"] = t;
  // Relics that give 1500 and 2500 LP together make this 12000.
  rec["lp_player"] = 8000 + mods["lp"].get<int64_t>();
  rec["pmods"] = mods;
  rec["run_cards"] = get_arr(r, "cards", 1000);
  rec["reward_win"] = 0;
  rec["reward_lose"] = 0;
  return rec;
}
