/*
 * Runs a three-round knockout cup of eight entrants, the player and seven rivals. For a run the
 * profile keeps cup, seed and round; bracket() rebuilds the entrants and the results of the other
 * matches from the seed whenever rival() or record() needs them, so its random draws must keep
 * their order. rival() turns one bracket entry into an opponent record, and record() advances the
 * round, ends the run on a loss, or books the title and first-title rewards after the final.
 * Titles in turn open the next cup in CUPS() order.
 */
#include "modes/tournament.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cards/card_enums.h"
#include "engine/base/rng.h"
#include "modes/cosmetic_grant.h"
#include "modes/fresh_seed.h"
#include "modes/mode_host.h"
#include "modes/reward_card.h"
#include "modes/survival.h"

namespace {

constexpr std::pair<std::string_view, Rarity> RARITY_NAMES[] = {
    {"COMMON", Rarity::COMMON}, {"RARE", Rarity::RARE},     {"SUPER", Rarity::SUPER},
    {"ULTRA", Rarity::ULTRA},   {"SECRET", Rarity::SECRET}, {"GOLD", Rarity::GOLD},
    {"STAR", Rarity::STAR},
};

Rarity rarity_named(const std::string& name) {
  for (const auto& [key, r] : RARITY_NAMES)
    if (key == name) return r;
  // An unknown name falls back to COMMON.
  return Rarity::COMMON;
}

Record& section() {
  return ModeHost::get().section(ModeSection::TOURNAMENT);
}

double pair_at(const Record& cup, const char* key, size_t i) {
  return cup[key][i].get<double>();
}

}  // namespace

const Record& Tournament::ROUND_NAMES() {
  static const Record names = {"Cuartos de final", "Semifinal", "La final"};
  return names;
}

const Record& Tournament::CUPS() {
  // Row order is the unlock order. "skill" and "tier" are low and high ends that bracket()
  // interpolates between, and "dp" has one reward per round. The parse result is dereferenced
  // unchecked, so this text must stay valid JSON.
  static const Record rows = *parse_record(R"([
    {"id": "bronze", "name": "Copa de Bronce", "color": "#c27a3a", "skill": [0.32, 0.6],
     "tier": [0, 3], "dp": [100, 160, 300], "lp": 8000, "card_rarity": "RARE", "cosmetic": "",
     "desc": "Para estrenarte: rivales accesibles."},
    {"id": "silver", "name": "Copa de Plata", "color": "#b8c4d8", "skill": [0.52, 0.8],
     "tier": [2, 5], "dp": [200, 320, 550], "lp": 8000, "card_rarity": "SUPER", "cosmetic": "",
     "desc": "Rivales con mazos afinados."},
    {"id": "gold", "name": "Copa de Oro", "color": "#f0c040", "skill": [0.74, 1.0],
     "tier": [4, 8], "dp": [320, 500, 900], "lp": 9000, "card_rarity": "ULTRA", "cosmetic": "",
     "desc": "Los mejores duelistas del reino."}
  ])");
  return rows;
}

const Record& Tournament::cup(const std::string& id) {
  for (const Record& c : CUPS())
    if (c["id"] == id) return c;
  // An unknown id gets the first row instead of an error; is_cup() tells the two cases apart.
  return CUPS()[0];
}

bool Tournament::is_cup(const std::string& id) {
  for (const Record& c : CUPS())
    if (c["id"] == id) return true;
  return false;
}

int64_t Tournament::titles(const std::string& id) {
  return get_int(get_obj(section(), "titles"), id, 0, 0, INT64_MAX);
}

// Counts cups with at least one title, not titles: five bronze wins and one silver win give 2.
int64_t Tournament::total_cups_won() {
  int64_t n = 0;
  for (const Record& c : CUPS())
    if (titles(c["id"].get<std::string>()) > 0) ++n;
  return n;
}

bool Tournament::unlocked(const std::string& id) {
  // The first cup is open from the start; gold needs a silver title, and bronze titles alone do
  // not open it.
  for (size_t i = 0; i < CUPS().size(); ++i)
    if (CUPS()[i]["id"] == id) return i == 0 || titles(CUPS()[i - 1]["id"].get<std::string>()) > 0;
  return false;
}

Record Tournament::run() {
  return get_obj(section(), "run");
}

void Tournament::start(const std::string& cup_id) {
  Record& s = section();
  s["run"] = {{"cup", cup_id}, {"seed", FreshSeed::run_seed()}, {"round", 0}};
  s["played"] = get_int(s, "played", 0, 0, INT64_MAX) + 1;
  ModeHost::get().save_profile();
}

void Tournament::abandon() {
  section()["run"] = Record::object();
  ModeHost::get().save_profile();
}

// The chance of a is its squared share: strengths 0.85 and 0.35 become 1.0 and 0.25, so a wins 80%
// of the time. The added 0.15 gives the weakest entrant a chance and keeps the divisor above zero.
// Each call takes one draw.
int Tournament::winner(const Record& people, int a, int b, Rng& rng) {
  const double sa = std::pow(people[a]["strength"].get<double>() + 0.15, 2);
  const double sb = std::pow(people[b]["strength"].get<double>() + 0.15, 2);
  return rng.real() < sa / (sa + sb) ? a : b;
}

Record Tournament::bracket(const std::string& cup_id, int64_t seed) {
  const Record& c = cup(cup_id);
  // At least 1 even with an empty pool, so the modulo operations below have a valid divisor.
  const int themes = Survival::theme_mod();
  Rng rng(static_cast<uint64_t>(seed * 7919 + 13));
  std::vector<int> order(static_cast<size_t>(themes));
  for (int i = 0; i < themes; ++i) order[static_cast<size_t>(i)] = i;
  // Shuffles the themes from the back, swapping each place with a random one at or before it, so
  // that rivals get different themes while there are enough to go round.
  for (int i = themes - 1; i >= 1; --i)
    std::swap(order[static_cast<size_t>(i)], order[rng.next_u32() % static_cast<uint32_t>(i + 1)]);
  Record people = Record::array();
  people.push_back({{"name", ModeHost::get().display_name()}, {"strength", 0.5}, {"player", true}});
  const double tlo = pair_at(c, "tier", 0), thi = pair_at(c, "tier", 1);
  const double slo = pair_at(c, "skill", 0), shi = pair_at(c, "skill", 1);
  for (int k = 0; k < 7; ++k) {
    // One draw sets strength, tier and skill together. In the gold cup 0.4 gives tier 4 + 4 * 0.4
    // = 5.6, rounded to 6, and skill 0.74 + 0.26 * 0.4 = 0.844.
    const double s = rng.real();
    const int tier =
        std::clamp(static_cast<int>(std::round(tlo + (thi - tlo) * s)), 0, Survival::TIERS - 1);
    // With fewer than seven themes the shuffled order starts over and themes repeat.
    const int theme = order[static_cast<size_t>(k % themes)] % themes;
    const Record deck = Survival::decks().empty() ? Record::object()
                                                  : Survival::entry(theme * Survival::TIERS + tier);
    const std::string name = get_str(deck, "name");
    people.push_back({{"name", name.empty() ? "Rival " + std::to_string(k + 1) : name},
                      {"strength", s},
                      {"skill", slo + (shi - slo) * s},
                      {"deck", deck},
                      {"theme", get_str(deck, "theme", "fuego")},
                      {"color", get_str(deck, "color", "#d4af37")},
                      {"title", deck.value("title", Record(""))}});
  }
  // The matches have their own generator, so their rolls do not depend on how many draws the
  // shuffle took.
  Rng sim(static_cast<uint64_t>(seed * 977 + 5));
  const int w23 = winner(people, 2, 3, sim);
  const int w45 = winner(people, 4, 5, sim);
  const int w67 = winner(people, 6, 7, sim);
  const int w_sf2 = winner(people, w45, w67, sim);
  // The player is entry 0 and meets entry 1, then the winner of 2 and 3, then the winner of the
  // other half. "opp" lists these by round, on the footing that the player keeps winning.
  return {{"people", people},       {"w23", w23}, {"w45", w45}, {"w67", w67}, {"w_sf2", w_sf2},
          {"opp", {1, w23, w_sf2}}, {"cup", c}};
}

Record Tournament::rival(const std::string& cup_id, int64_t seed, int64_t round) {
  const int64_t rd = std::clamp<int64_t>(round, 0, 2);
  const Record b = bracket(cup_id, seed);
  // The index is 1 to 7, so the entry has the deck and skill keys that the player's entry lacks.
  // The references e, deck and c point into b.
  const Record& e = b["people"][b["opp"][rd].get<size_t>()];
  const Record& deck = e["deck"];
  // An empty pool leaves the rivals without decks, and the caller then gets an empty object.
  if (deck.empty()) return Record::object();
  const Record& c = b["cup"];
  const bool final = rd == 2;
  // The final adds 1000 except in the bronze cup: bronze 8000, silver 9000, gold 10000.
  const int64_t lp = c["lp"].get<int64_t>() + (final && c["id"] != "bronze" ? 1000 : 0);
  return {{"id", "tour" + std::to_string(rd)},
          {"name", e["name"]},
          {"skill", e["skill"]},
          {"lp", lp},
          {"sleeve", get_str(deck, "sleeve")},
          {"music", final ? "duel_nefer" : "duel_sera"},
          {"main", get_obj(deck, "main")},
          {"extra", get_obj(deck, "extra")},
          {"tournament", c["id"]},
          {"tour_round", rd},
          {"theme", e["theme"]},
          {"color", e["color"]},
          {"title", e["title"]},
          {"boss", final},
          {"reward_win", c["dp"][rd]},
          {"reward_lose", 20}};
}

Record Tournament::record(bool won) {
  Record result = {{"over", false},
                   {"champion", false},
                   {"round", 0},
                   {"card", ""},
                   {"cosmetics", Record::array()},
                   {"first_title", false},
                   {"cup", ""}};
  const Record r = run();
  if (r.empty()) return result;
  ModeHost& host = ModeHost::get();
  Record& s = section();
  const std::string cup_id = get_str(r, "cup");
  const int64_t round = get_int(r, "round", 0, 0, 2);
  const int64_t seed = get_int(r, "seed", 1, INT64_MIN, INT64_MAX);
  result["round"] = round;
  result["cup"] = cup_id;
  if (!won) {
    result["over"] = true;
    s["last"] = {{"cup", cup_id}, {"round", round}, {"champion", false}};
    s["run"] = Record::object();
    host.save_profile();
    return result;
  }
  // Rounds 0 and 1 just move the run on. In this function save_profile runs only when the run
  // ends.
  if (round < 2) {
    s["run"]["round"] = round + 1;
    return result;
  }
  result["champion"] = true;
  if (!s["titles"].is_object()) s["titles"] = Record::object();
  // Later titles raise the count but bring no card or cosmetics, since those hang on the count
  // being exactly 1.
  const int64_t count = titles(cup_id) + 1;
  s["titles"][cup_id] = count;
  s["last"] = {{"cup", cup_id}, {"round", 2}, {"champion", true}};
  if (count == 1) {
    result["first_title"] = true;
    // The seed gives back the finalist just beaten, whose main deck supplies the reward card.
    const Record b = bracket(cup_id, seed);
    const Record& deck = b["people"][b["opp"][2].get<size_t>()]["deck"];
    const Record& c = cup(cup_id);
    // The cup's own rarity is tried first, then the lower steps: gold goes ULTRA, SUPER, RARE,
    // COMMON.
    const std::string card = RewardCard::pick(
        get_obj(deck, "main"),
        {rarity_named(get_str(c, "card_rarity")), Rarity::SUPER, Rarity::RARE, Rarity::COMMON},
        seed);
    if (!card.empty()) {
      host.add_to_collection(card);
      result["card"] = card;
    }
    result["cosmetics"] = CosmeticGrant::grant_all(Record::array({c["cosmetic"]}));
  }
  s["run"] = Record::object();
  // Has to follow the write to "titles", or a cup won for the first time would be left out of the
  // total.
  host.stat_max("tournament_cups", static_cast<int>(total_cups_won()));
  host.stat_add("tournament_titles", 1);
  host.save_profile();
  return result;
}
