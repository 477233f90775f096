#pragma once
// Expedition: a run across a seeded map of eight floors (duels, elites, events, shops,
// rests, a treasure and the boss), with lives, gold, relics and run cards, kept in the
// profile section "expedition" through ModeHost. The class is split by concern:
// expedition.cpp (tables and the cleaning of a saved section), expedition_run.cpp (the map,
// moving over it, duel results, the end of a run) and expedition_nodes.cpp (what each node
// offers and the player's choices, and the rival of a duel node). Every draw comes from a
// generator seeded from the run, so a reload offers the same map, choices and rivals.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/record.h"
#include "engine/base/rng.h"

class Expedition {
 public:
  /// Tells whether a card id may stay in a saved run (the card database knows it).
  using CardCheck = std::function<bool(const std::string&)>;

  static constexpr int FLOORS = 8;
  static constexpr int LIVES = 3;
  static constexpr int HEAL_COST = 60;
  static constexpr int PACK_COST = 70;
  static constexpr int WIN_DP = 600;
  static constexpr int CARDS_MAX = 80;

  /// Node types in order: duel, elite, event, shop, rest, treasure, boss.
  static const Record& TYPES();
  /// Display names of the node types, in the order of TYPES.
  static const Record& TYPE_NAMES();
  /// Colours of the node types, in the order of TYPES.
  static const Record& TYPE_COLORS();
  /// The bosses that can guard the last floor.
  static const Record& BOSS_IDS();
  /// Relic rows: {"id", "name", "desc", "cost", "rare", bonus keys}.
  static const Record& RELICS();
  /// Event rows: {"id", "title", "text", "opts": [{"label", "fx"}]}.
  static const Record& EVENTS();
  /// The relic row with that id, {} when none.
  static Record relic(const std::string& id);
  /// The event row with that id, {} when none.
  static Record event_data(const std::string& id);
  /// The default section: {"run": {}, "best": 0, "runs": 0, "wins": 0, "done": []}.
  static Record empty_section();
  /// The cleaned section of a stored value; unknown cards are those known() refuses.
  static Record sanitize(const Record& raw, const CardCheck& known);

  // --- the run (expedition_run.cpp) ---
  /// The live run, or an empty object.
  static Record run();
  static bool active() { return !run().empty(); }
  static int64_t best();
  static int64_t lives();
  static int64_t max_lives();
  static int64_t gold();
  /// "map" or "node".
  static std::string state();
  /// The node of the run's map, {} outside it.
  static Record node(int64_t floor, int64_t idx);
  /// The nodes of the current floor the player may enter now.
  static std::vector<int64_t> available();
  /// Starts a new run with a fresh seed (saves).
  static void start();
  /// The map of a seed: eight floors of {"t", "l"} nodes.
  static Record make_map(int64_t seed);
  /// Opens an available node of the current floor (saves); false when it is not available.
  static bool enter(int64_t idx);
  /// Closes the open node and moves to the next floor (saves).
  static void finish_node();
  /// Records the duel of the open duel node: {"won", "gold", "over", "complete", "lives",
  /// "type", "floor", "dp", "first", "cosmetic"} (saves).
  static Record record_duel(bool won);
  /// Ends the run as lost, paying 30 DP a cleared floor (saves); nothing without a run.
  static void abandon();

  // --- nodes and rewards (expedition_nodes.cpp) ---
  static bool has_relic(const std::string& id);
  /// Sums of the held relics' "mods": {"lp", "atk", "draw", "regen"}.
  static Record player_mods();
  /// Gold for a won duel of a type on a floor, with the relics' bonus.
  static int64_t gold_for(const std::string& type, int64_t floor);
  /// Up to n distinct cards drawn by the floor's rarity weights (the forge's with rarer).
  static Record card_choices(Rng& rng, int64_t floor, int64_t n, bool rarer = false);
  /// Up to n relics not held.
  static Record relic_choices(Rng& rng, int64_t n, bool allow_rare);
  /// Gains a relic not held yet (a "lives" relic raises lives and their maximum).
  static void give_relic(const std::string& id);
  static bool pick_card(const std::string& id);
  static bool pick_relic(const std::string& id);
  /// Skips a pending reward (a card reward pays 15 gold).
  static void skip_reward();
  /// Runs an event option: the messages, a refusal, or "" when nothing was pending.
  static std::string event_choose(int64_t opt);
  /// A shop item's price after the discount.
  static int64_t price(const Record& item);
  /// Buys stock item i: "" or "no_shop", "sold", "gold", "full".
  static std::string buy(int64_t i);
  static void leave_shop();
  static bool rest_heal();
  static bool rest_forge();
  /// The opponent record of the open duel node, {} when none is open or no rival exists.
  static Record rival();

  static constexpr int SKIP_GOLD = 15;
  static constexpr int EVENT_RELIC_GOLD = 60;
  static constexpr int CHEST_GOLD = 70;

 private:
  static Record& section();
  static Rng run_rng(const Record& run, int64_t salt);
  static int64_t relic_sum(const Record& run, const std::string& key);
  static std::string node_type(const Record& run);
  static void end_run(bool complete, Record& result);
  static void save_run(const Record& run);
  static Record shop_stock(Rng& rng, const Record& run);

  static bool in_list(const Record& list, const Record& v);
  static Record clean_map(const Record& raw);
  static Record clean_run(const Record& raw, const CardCheck& known);
  static Record clean_pending(const Record& raw, const std::string& type, const CardCheck& known);
  static Record clean_stock(const Record& raw);
};
