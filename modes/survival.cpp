/*
 * Keeps the rival deck pool in one shared record and runs the endless streak on top of it. The
 * pool is flat, so a deck sits at theme * TIERS + tier, and deck_at and rival both turn their
 * arguments into that index for entry(). A run stores just round, lives, seed and wins; the
 * opponent is not stored, since rival() rebuilds it from round and seed. record() works on a copy
 * of the run and writes it back to the profile section, or clears the run when the lives are gone.
 */
#include "modes/survival.h"

#include <algorithm>

#include "cards/card_db.h"
#include "engine/base/rng.h"
#include "modes/fresh_seed.h"
#include "modes/mode_host.h"
#include "modes/reward_card.h"

namespace {

constexpr size_t MAX_DECKS = 1000;

Record& cache() {
  static Record list = Record::array();
  return list;
}

Record& section() {
  return ModeHost::get().section(ModeSection::SURVIVAL);
}

}  // namespace

const Record& Survival::decks() {
  if (!cache().empty()) return cache();
  std::optional<Record> doc = CardDB::get().read_json(PATH);
  cache() = doc && doc->is_object() ? get_arr(*doc, "decks", MAX_DECKS) : Record::array();
  return cache();
}

void Survival::reset() {
  cache() = Record::array();
}

int Survival::themes() {
  // Integer division drops an unfinished last theme: 80 entries make 8 themes, and rival() does
  // not draw from the other 8 entries.
  return static_cast<int>(decks().size() / TIERS);
}

int Survival::theme_mod() {
  return std::max(1, themes());
}

Record Survival::entry(int64_t index) {
  const Record& list = decks();
  if (index < 0 || index >= static_cast<int64_t>(list.size())) return Record::object();
  const Record& e = list[static_cast<size_t>(index)];
  return e.is_object() ? e : Record::object();
}

Record Survival::deck_at(int64_t theme, int tier) {
  const int64_t mod = theme_mod();
  // Brings negative theme numbers into range as well: -1 with mod 8 gives -1 + 8 = 7.
  const int64_t t = ((theme % mod) + mod) % mod;
  return entry(t * TIERS + std::clamp(tier, 0, TIERS - 1));
}

Record Survival::rival(int64_t round, int64_t seed) {
  // Also keeps the modulo by themes() below from dividing by zero.
  if (decks().size() < static_cast<size_t>(TIERS)) return Record::object();
  // Adding, removing or reordering the draws from this generator changes the rivals of runs
  // already in progress.
  Rng rng(static_cast<uint64_t>(seed * 131 + round));
  const bool boss = is_boss(round);
  // The cast cuts the fraction: round 5 is a boss round, so 4 * 0.6 + 1 = 3.4 gives tier 3; round
  // 7 gives 3.6, also tier 3, which the next line may lower to 2.
  int tier = std::clamp(static_cast<int>((round - 1) * 0.6 + (boss ? 1 : 0)), 0, TIERS - 1);
  if (round > 1 && !boss && rng.real() < 0.25) tier = std::max(0, tier - 1);
  const int64_t theme = rng.next_u32() % static_cast<uint32_t>(themes());
  const Record deck = entry(theme * TIERS + tier);
  // Rounds past 12 add 500 each: boss round 15 has 8000 + 2000 + 1500 = 11500.
  const int64_t lp = 8000 + (boss ? 2000 : 0) + 500 * std::max<int64_t>(0, round - 12);
  // Grows by 0.055 a round and reaches the cap at about round 11.
  const double skill = std::min(1.0, 0.45 + 0.055 * static_cast<double>(round - 1));
  const char* music = boss ? "duel_nefer" : round > 4 ? "duel_sera" : "duel_kael";
  return {{"id", "surv" + std::to_string(round)},
          {"name", deck.value("name", Record(""))},
          {"skill", skill},
          {"lp", lp},
          {"sleeve", deck.value("sleeve", Record(""))},
          {"music", music},
          {"main", get_obj(deck, "main")},
          {"extra", get_obj(deck, "extra")},
          {"survival", round},
          {"theme", deck.value("theme", Record(""))},
          {"color", deck.value("color", Record(""))},
          {"title", deck.value("title", Record(""))},
          {"boss", boss},
          {"reward_win", win_dp(round)},
          {"reward_lose", 20}};
}

Record Survival::run() {
  return get_obj(section(), "run");
}

int64_t Survival::best() {
  return get_int(section(), "best", 0, 0, INT64_MAX);
}

void Survival::start() {
  Record& s = section();
  s["run"] = {{"round", 1}, {"lives", LIVES}, {"seed", FreshSeed::run_seed()}, {"wins", 0}};
  s["runs"] = get_int(s, "runs", 0, 0, INT64_MAX) + 1;
  ModeHost::get().save_profile();
}

void Survival::abandon() {
  section()["run"] = Record::object();
  ModeHost::get().save_profile();
}

Record Survival::record(bool won) {
  Record result = {
      {"over", false}, {"round", 0}, {"card", ""}, {"life", false}, {"new_best", false}};
  Record run = Survival::run();
  if (run.empty()) return result;
  ModeHost& host = ModeHost::get();
  Record& s = section();
  const int64_t rd = get_int(run, "round", 1, 1, INT64_MAX);
  const int64_t seed = get_int(run, "seed", 1, INT64_MIN, INT64_MAX);
  int64_t lives = get_int(run, "lives", LIVES, INT64_MIN, INT64_MAX);
  result["round"] = rd;
  if (won) {
    run["wins"] = get_int(run, "wins", 0, 0, INT64_MAX) + 1;
    if (is_boss(rd)) {
      // The deck just beaten: the same round and seed rebuild the same rival.
      const Record beaten = rival(rd, seed);
      const std::string card =
          RewardCard::pick(get_obj(beaten, "main"), {Rarity::SUPER, Rarity::RARE, Rarity::COMMON},
                           rd * 7 + seed, true);
      if (!card.empty()) {
        host.add_to_collection(card);
        result["card"] = card;
      }
      // Tests the lives held before the win, so 4 becomes 5 and 5 stays.
      if (lives < MAX_LIVES) {
        run["lives"] = lives + 1;
        result["life"] = true;
      }
    }
    run["round"] = rd + 1;
    if (rd > best()) {
      s["best"] = rd;
      result["new_best"] = true;
    }
    // The clamp keeps a very large round from overflowing the int that the stat takes.
    host.stat_max("survival_best", static_cast<int>(std::min<int64_t>(rd, INT32_MAX)));
  } else {
    // Round and seed stay as they are, so with lives left the player meets the same rival again.
    run["lives"] = --lives;
    if (lives <= 0) {
      result["over"] = true;
      s["last"] = {{"round", rd}, {"wins", get_int(run, "wins", 0, 0, INT64_MAX)}};
      s["run"] = Record::object();
      host.save_profile();
      return result;
    }
  }
  s["run"] = run;
  return result;
}
