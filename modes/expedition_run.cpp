// Expedition: the map, moving over it, duel results and the end of a run.
#include <algorithm>
#include <cmath>

#include "modes/expedition.h"
#include "modes/fresh_seed.h"
#include "modes/mode_host.h"

namespace {

// A node type with its relative share on a floor. Shares need not add up to 100, because roll_type
// divides by the table's own total.
struct Weight {
  const char* type;
  int weight;
};

// The table has no elite entry, so floor 1 cannot roll one. The total is 84, which gives a duel 48
// chances in 84.
constexpr Weight FLOOR_1[] = {{"duel", 48}, {"event", 16}, {"shop", 10}, {"rest", 10}};
constexpr Weight MIDDLE[] = {
    {"duel", 48}, {"event", 16}, {"shop", 10}, {"rest", 10}, {"elite", 16}};
constexpr Weight FLOOR_6[] = {{"rest", 50}, {"shop", 50}};

// Picks a type in proportion to its weight by walking the table and subtracting. With FLOOR_1, a
// roll of 50 becomes 2 after duel and -14 after event, so event is returned. The roll is signed
// because the walk relies on it going below zero.
template <size_t N>
std::string roll_type(Rng& rng, const Weight (&table)[N]) {
  int total = 0;
  for (const Weight& w : table) total += w.weight;
  int64_t roll = rng.next_u32() % static_cast<uint32_t>(total);
  for (const Weight& w : table) {
    roll -= w.weight;
    if (roll < 0) return w.type;
  }
  // With positive weights the loop has returned by now, since the roll starts below the total.
  return table[N - 1].type;
}

// Serves the floors between the first and the last; make_map sets those two itself without a draw.
std::string type_on(Rng& rng, int floor) {
  if (floor == 1) return roll_type(rng, FLOOR_1);
  if (floor == 6) return roll_type(rng, FLOOR_6);
  return roll_type(rng, MIDDLE);
}

bool floor_has(const Record& floor, std::initializer_list<const char*> types) {
  for (const Record& n : floor)
    for (const char* t : types)
      if (n["t"] == t) return true;
  return false;
}

// Ascending order matters to available(), which hands out the links in their stored order.
void sort_links(Record& node) {
  std::vector<int64_t> l = node["l"].get<std::vector<int64_t>>();
  std::sort(l.begin(), l.end());
  node["l"] = l;
}

// Uses the full integer range so that a value such as "at" = -1 can be read as it is.
int64_t num(const Record& r, const char* key, int64_t def = 0) {
  return get_int(r, key, def, INT64_MIN, INT64_MAX);
}

}  // namespace

// Returns a reference, so assignments through it change the profile's section directly. They still
// need save_profile() to be kept.
Record& Expedition::section() {
  return ModeHost::get().section(ModeSection::EXPEDITION);
}

void Expedition::save_run(const Record& run) {
  section()["run"] = run;
  ModeHost::get().save_profile();
}

// The same seed, floor, card count and salt give the same sequence, so a roll can be repeated
// without storing generator state. For seed 1, floor 2, no cards and salt 101 the value is 31 +
// 1954 + 101 = 2086. Callers pass different salts to separate their draws.
Rng Expedition::run_rng(const Record& run, int64_t salt) {
  const int64_t cards = static_cast<int64_t>(get_arr(run, "cards", 100000).size());
  return Rng(static_cast<uint64_t>(num(run, "seed", 1) * 31 + num(run, "floor") * 977 + salt +
                                   cards * 13));
}

// Returns a copy. Changes made to it are lost unless the caller writes it back to the section.
Record Expedition::run() {
  return get_obj(section(), "run");
}

int64_t Expedition::best() {
  return get_int(section(), "best", 0, 0, FLOORS);
}

int64_t Expedition::lives() {
  return num(run(), "lives");
}

int64_t Expedition::max_lives() {
  return num(run(), "max_lives", LIVES);
}

int64_t Expedition::gold() {
  return num(run(), "gold");
}

std::string Expedition::state() {
  return get_str(run(), "state", "map");
}

// Looks in the stored run's map, not in a copy the caller may be editing. An index outside the map
// gives an empty object, so callers can read fields with defaults.
Record Expedition::node(int64_t floor, int64_t idx) {
  const Record map = get_arr(run(), "map", FLOORS);
  if (floor < 0 || floor >= static_cast<int64_t>(map.size())) return Record::object();
  const Record& f = map[static_cast<size_t>(floor)];
  if (!f.is_array() || idx < 0 || idx >= static_cast<int64_t>(f.size())) return Record::object();
  return f[static_cast<size_t>(idx)];
}

// Lists the node indexes that enter() will accept on the current floor. The list is empty without
// a run, while a node is still open, or once the floor count has reached FLOORS.
std::vector<int64_t> Expedition::available() {
  const Record r = run();
  std::vector<int64_t> out;
  if (r.empty() || get_str(r, "state", "map") != "map") return out;
  const int64_t floor = num(r, "floor");
  if (floor < 0 || floor >= FLOORS) return out;
  const Record& map = r["map"];
  const int64_t size = static_cast<int64_t>(map[static_cast<size_t>(floor)].size());
  const int64_t at = num(r, "at", -1);
  // On floor 0 there is no previous node to follow, and "at" is still -1, so the links are
  // skipped.
  if (floor > 0 && at >= 0) {
    const Record prev = node(floor - 1, at);
    // Links are checked against the size of the current floor, so a stored link that points past
    // its end is dropped.
    for (const Record& l : get_arr(prev, "l", 16))
      if (l.is_number_integer() && l.get<int64_t>() >= 0 && l.get<int64_t>() < size)
        out.push_back(l.get<int64_t>());
    if (!out.empty()) return out;
    // A saved run whose "at" names no node, or whose node lost its links in cleaning,
    // offers the whole floor rather than leaving only the abandon.
  }
  for (int64_t i = 0; i < size; ++i) out.push_back(i);
  return out;
}

// Builds the map in two passes: first the nodes of each floor, then the links, which need the size
// of the floor above. The order of the draws is part of the result; adding or moving one changes
// the map that a seed produces.
Record Expedition::make_map(int64_t seed) {
  Rng rng(static_cast<uint64_t>(seed * 7 + 3));
  Record map = Record::array();
  for (int f = 0; f < FLOORS; ++f) {
    // No floor has more than three nodes, so indexes stay within 0 to 2. finish_node() uses the
    // same bounds when it reads the index back.
    const int count = f == 0 ? 3 : f == FLOORS - 1 ? 1 : 2 + static_cast<int>(rng.next_u32() % 2);
    Record floor = Record::array();
    for (int i = 0; i < count; ++i) {
      const std::string t = f == 0 ? "duel" : f == FLOORS - 1 ? "boss" : type_on(rng, f);
      floor.push_back({{"t", t}, {"l", Record::array()}});
    }
    map.push_back(floor);
  }
  // The weight tables hold no treasure, so this replacement is what puts one on the map.
  if (!floor_has(map[3], {"treasure"})) map[3][rng.next_u32() % map[3].size()]["t"] = "treasure";
  if (!floor_has(map[6], {"rest", "shop"})) map[6][rng.next_u32() % map[6].size()]["t"] = "rest";
  map[FLOORS - 1][0]["t"] = "boss";
  for (int f = 0; f < FLOORS - 1; ++f) {
    Record& here = map[f];
    const int64_t c = static_cast<int64_t>(here.size());
    const int64_t n = static_cast<int64_t>(map[f + 1].size());
    for (int64_t i = 0; i < c; ++i) {
      // Spreads the links evenly across the next floor. With three nodes leading to two, the
      // middle one gives 1 * 1 / 2 = 0.5, which rounds to 1, so the targets are 0, 1 and 1. The
      // max() avoids dividing by zero on a floor with one node.
      const int64_t j = static_cast<int64_t>(std::round(
          static_cast<double>(i * (n - 1)) / static_cast<double>(std::max<int64_t>(1, c - 1))));
      Record& nd = here[static_cast<size_t>(i)];
      nd["l"] = {j};
      if (n > 1 && rng.real() < 0.5) {
        // A neighbour beyond the edge is clamped back. From j = 0, a step to -1 becomes 0, equals
        // j, and adds no second link.
        const int64_t k = std::clamp<int64_t>(rng.real() < 0.5 ? j + 1 : j - 1, 0, n - 1);
        if (k != j) nd["l"].push_back(k);
      }
      sort_links(nd);
    }
    // Makes sure each node on the next floor has a way in. With two nodes leading to three, the
    // main links reach 0 and 2; if no extra link reached node 1, it is attached here to the node
    // nearest in relative position.
    for (int64_t j = 0; j < n; ++j) {
      bool reached = false;
      for (const Record& nd : here)
        for (const Record& l : nd["l"])
          if (l.get<int64_t>() == j) reached = true;
      if (reached) continue;
      const double target =
          static_cast<double>(j) / static_cast<double>(std::max<int64_t>(1, n - 1));
      int64_t best_i = 0;
      double best_d = 2.0;
      for (int64_t i = 0; i < c; ++i) {
        const double d = std::abs(
            static_cast<double>(i) / static_cast<double>(std::max<int64_t>(1, c - 1)) - target);
        // The small margin makes ties go to the lower index, even when rounding makes equal
        // distances differ slightly.
        if (d < best_d - 1e-12) {
          best_d = d;
          best_i = i;
        }
      }
      here[static_cast<size_t>(best_i)]["l"].push_back(j);
      sort_links(here[static_cast<size_t>(best_i)]);
    }
  }
  return map;
}

// Replaces whatever run was stored. The map is saved with the run, so later reads do not rebuild
// it from the seed.
void Expedition::start() {
  const int64_t seed = FreshSeed::run_seed();
  Record& s = section();
  s["run"] = {{"seed", seed},
              {"floor", 0},
              {"at", -1},
              {"lives", LIVES},
              {"max_lives", LIVES},
              {"gold", 40},
              {"relics", Record::array()},
              {"cards", Record::array()},
              {"map", make_map(seed)},
              {"path", Record::array()},
              {"cur", Record::object()},
              {"pending", Record::object()},
              {"state", "map"},
              {"boss", BOSS_IDS()[static_cast<size_t>(seed % 3)]}};
  s["runs"] = get_int(s, "runs", 0, 0, 100000) + 1;
  ModeHost::get().save_profile();
}

// Opens a node and stores what it offers in "pending". The state becomes "node", which empties
// available(), so a second call is refused until finish_node() restores "map".
bool Expedition::enter(int64_t idx) {
  const std::vector<int64_t> open = available();
  if (std::find(open.begin(), open.end(), idx) == open.end()) return false;
  Record r = run();
  const int64_t floor = num(r, "floor");
  r["cur"] = {{"floor", floor}, {"idx", idx}};
  Rng rng = run_rng(r, idx * 101);
  const std::string t = node(floor, idx)["t"];
  if (t == "duel" || t == "elite" || t == "boss") {
    // All three fights share the kind "duel", which is what record_duel() checks; "type" keeps
    // them apart.
    r["pending"] = {{"kind", "duel"}, {"type", t}};
  } else if (t == "event") {
    r["pending"] = {{"kind", "event"}, {"id", EVENTS()[rng.next_u32() % EVENTS().size()]["id"]}};
  } else if (t == "shop") {
    r["pending"] = {{"kind", "shop"}, {"stock", shop_stock(rng, r)}};
  } else if (t == "rest") {
    r["pending"] = {{"kind", "rest"}};
  } else {
    r["pending"] = {{"kind", "relic"}, {"choices", relic_choices(rng, 2, true)}};
  }
  r["state"] = "node";
  save_run(r);
  return true;
}

// Closes the current node and moves up a floor. It starts from the stored run, so a caller holding
// an edited copy must store it first.
void Expedition::finish_node() {
  Record r = run();
  if (r.empty()) return;
  const int64_t at = get_int(get_obj(r, "cur"), "idx", 0, 0, 2);
  r["at"] = at;
  if (!r["path"].is_array()) r["path"] = Record::array();
  r["path"].push_back(at);
  const int64_t floor = num(r, "floor") + 1;
  r["floor"] = floor;
  r["cur"] = Record::object();
  r["pending"] = Record::object();
  r["state"] = "map";
  Record& s = section();
  // After the increment, "floor" equals the number of floors passed: finishing floor 0 records 1.
  s["best"] = std::max(best(), std::min<int64_t>(floor, FLOORS));
  ModeHost::get().stat_max("exp_best", static_cast<int>(std::min<int64_t>(floor, FLOORS)));
  s["run"] = r;
  ModeHost::get().save_profile();
}

std::string Expedition::node_type(const Record& r) {
  const Record cur = get_obj(r, "cur");
  return get_str(node(num(cur, "floor"), num(cur, "idx")), "t", "duel");
}

// Pays out and clears the run, filling in the caller's result. Rewards are worked out from the
// stored run, which must therefore be up to date before the call.
void Expedition::end_run(bool complete, Record& result) {
  ModeHost& host = ModeHost::get();
  Record& s = section();
  const Record r = run();
  if (complete) {
    const std::string boss = get_str(r, "boss", "ignarok");
    Record done = get_arr(s, "done", 64);
    // Must be checked before the boss is added to the list, or no win would count as the first.
    const bool first = std::find(done.begin(), done.end(), Record(boss)) == done.end();
    if (first) done.push_back(boss);
    s["done"] = done;
    host.add_dp(WIN_DP);
    s["wins"] = get_int(s, "wins", 0, 0, 100000) + 1;
    s["best"] = FLOORS;
    host.stat_add("exp_wins", 1);
    host.stat_max("exp_best", FLOORS);
    result["dp"] = WIN_DP;
    result["first"] = first;
  } else {
    // Pays for floors passed, not the one in progress: a run that ends on floor 4 earns 120.
    const int64_t fl = num(r, "floor");
    host.add_dp(30 * fl);
    s["best"] = std::max(best(), fl);
    result["dp"] = 30 * fl;
    result["first"] = false;
  }
  result["cosmetic"] = "";
  s["run"] = Record::object();
  host.save_profile();
}

// Applies a duel's outcome to the open node. A win leads to a reward choice, or ends the run at
// the boss. A loss costs a life, then ends the run, reopens the boss duel or moves on without a
// reward.
Record Expedition::record_duel(bool won) {
  Record r = run();
  Record result = {{"won", won},
                   {"gold", 0},
                   {"over", false},
                   {"complete", false},
                   {"lives", num(r, "lives")},
                   {"type", "duel"},
                   {"floor", 0},
                   {"dp", 0},
                   {"first", false},
                   {"cosmetic", ""}};
  // Only an open duel node records a result, so a repeated call cannot pay twice.
  if (r.empty() || get_str(get_obj(r, "pending"), "kind") != "duel") return result;
  const std::string t = node_type(r);
  const int64_t floor = num(get_obj(r, "cur"), "floor");
  result["type"] = t;
  result["floor"] = floor;
  if (won) {
    const int64_t g = gold_for(t, floor);
    r["gold"] = num(r, "gold") + g;
    result["gold"] = g;
    ModeHost::get().stat_add("exp_duels", 1);
    if (t == "boss") {
      // Stores the gold just won, because end_run() reads the run from the section.
      section()["run"] = r;
      end_run(true, result);
      result["complete"] = true;
      return result;
    }
    Rng rng = run_rng(r, 7);
    // An elite offers relics first and falls back to cards when there are none to offer.
    Record relics = t == "elite" ? relic_choices(rng, 2, false) : Record::array();
    if (!relics.empty()) {
      r["pending"] = {{"kind", "relic"}, {"choices", relics}};
    } else {
      r["pending"] = {{"kind", "cards"},
                      {"choices", card_choices(rng, floor, 3 + relic_sum(r, "choices"))}};
    }
    r["state"] = "node";
    save_run(r);
    return result;
  }
  const int64_t left = num(r, "lives") - 1;
  r["lives"] = left;
  result["lives"] = left;
  if (left <= 0) {
    section()["run"] = r;
    end_run(false, result);
    result["over"] = true;
    return result;
  }
  // No floor follows the boss, so the duel stays pending and can be fought again while lives
  // remain.
  if (t == "boss") {
    r["pending"] = {{"kind", "duel"}, {"type", "boss"}};
    save_run(r);
    return result;
  }
  // Without this write, finish_node() would load the old run and the lost life would come back.
  section()["run"] = r;
  finish_node();
  return result;
}

// Pays the same as a defeat on the current floor; the result is not passed on.
void Expedition::abandon() {
  if (!active()) return;
  Record ignored = Record::object();
  end_run(false, ignored);
}
