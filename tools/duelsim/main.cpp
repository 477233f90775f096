// duelsim: runs N duels between the built-in simple players and prints one JSON line per
// duel and a closing summary with the throughput.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "cards/card_db.h"
#include "duel/ai/ai_duel.h"
#include "duel/rules/duel_sim.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/base/record.h"
#include "tools/duelsim/deck_source.h"
#include "tools/duelsim/duel_soak.h"
#include "tools/duelsim/duelsim_options.h"
#ifdef ORVANDE_DUELSIM_ONLINE
#include "tools/duelsim/duelsim_online.h"
#endif

namespace {

// Runs the soak and prints a line per duel, the problems on stderr and a closing summary. The exit
// code is 1 when any duel had a problem.
int run_soak(const DuelsimOptions& o) {
  DuelSoak soak;
  soak.seed = o.seed;
  soak.duels = o.duels_given ? o.duels : 25;
  // The turn limit defaults to 1000 in the options, so the soak caps it at 200; --turns can only
  // lower it.
  soak.max_turns = std::min(o.turns, 200);
  auto start = std::chrono::steady_clock::now();
  DuelSoakReport r = soak.run([&o](const std::string& line) {
    if (!o.quiet) std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  });
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (const std::string& p : r.problems) std::fprintf(stderr, "duelsim: %s\n", p.c_str());
  Record summary{{"soak", true},
                 {"duels", r.duels},
                 {"wins", Record::array({r.results[0], r.results[1]})},
                 {"draws", r.results[2]},
                 {"problems", static_cast<int>(r.problems.size())},
                 {"turns", r.turns},
                 {"events", r.events},
                 {"seconds", secs}};
  std::printf("%s\n", dump_record(summary).c_str());
  return r.problems.empty() ? 0 : 1;
}

// Picks the data folder in order of precedence: the --resources option, the environment variable,
// the current folder if it holds the card file, then the default of Paths.
std::string resource_root(const DuelsimOptions& o) {
  if (!o.resources.empty()) return o.resources;
  if (std::getenv("ORVANDE_RESOURCES")) return Paths::resource_root();
  if (Files::exists("data/cards.json")) return ".";
  return Paths::resource_root();
}

}  // namespace

// Exits with 2 for a command line it cannot use and with 1 when the card data, a deck, an AI text
// or a duel fails. Unfinished duels are only counted in the summary and do not change the code.
int main(int argc, char** argv) {
  DuelsimOptions o;
  std::string err = o.parse(std::vector<std::string>(argv + 1, argv + argc));
  if (err == "help") {
    std::fputs(DuelsimOptions::usage(), stdout);
    return 0;
  }
  if (!err.empty()) {
    std::fprintf(stderr, "duelsim: %s\n%s", err.c_str(), DuelsimOptions::usage());
    return 2;
  }
  auto db = std::make_shared<CardDB>(resource_root(o), "");
  db->set_custom_enabled(false);  // the packaged cards only: runs repeat on every machine
  db->start();
  // The soak and the deck pool reach the cards through CardDB::get(), so the database is installed
  // before either of them runs.
  CardDB::install(db);
  if (!db->has_data()) {
    std::fprintf(stderr, "duelsim: no card data under %s (use --resources)\n",
                 db->resource_root().c_str());
    return 1;
  }
  // The soak draws its own decks and levels, so it branches off before the deck and AI options are
  // read.
  if (o.soak) return run_soak(o);
  std::array<std::optional<AiPlayerSpec>, 2> players;
  // err is still empty here and is shared by the steps below: after the first failure the rest are
  // skipped and that one message is printed.
  for (int p = 0; p < 2 && err.empty(); ++p) {
    const std::string& text = p == 0 ? o.ai_a : o.ai_b;
    // A side without a text stays unset, which differs from a parsed spec: if both are unset, the
    // plain simulation runs.
    if (text.empty()) continue;
    AiPlayerSpec player;
    err = AiPlayerSpec::parse(text, player);
    if (err.empty()) players[static_cast<size_t>(p)] = player;
  }
  DeckData d0, d1;
  if (err.empty()) err = DeckSource::load(o.deck0, d0);
  // With no second deck, the comma expression copies the first and yields an empty error text, so
  // both sides play the same deck.
  if (err.empty()) err = o.deck1.empty() ? (d1 = d0, std::string()) : DeckSource::load(o.deck1, d1);
  if (!err.empty()) {
    std::fprintf(stderr, "duelsim: %s\n", err.c_str());
    return 1;
  }
  // Plays one duel whatever -n says, and returns before the local loop and its summary.
  if (!o.online.empty()) {
#ifdef ORVANDE_DUELSIM_ONLINE
    return DuelsimOnline::run(argc, argv, o.online, d0, d1, o.seed, db->resource_root());
#else
    std::fprintf(stderr, "duelsim: --online needs the build with Qt\n");
    return 2;
#endif
  }
  int wins[3] = {0, 0, 0};
  int unfinished = 0;
  int64_t events = 0;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < o.duels; ++i) {
    // One AI text is enough to use AiDuel for both sides, but --pass overrides it and returns to
    // the plain simulation.
    const bool with_ai = (players[0] || players[1]) && !o.pass;
    DuelSimResult r = with_ai ? AiDuel::run(d0, d1, o.seed + i, players, o.turns, &err)
                              : DuelSim::run(d0, d1, o.seed + i, o.pass, o.turns, &err);
    // A duel that cannot be run ends the program without a summary, since the decks are the same
    // for all the duels.
    if (!err.empty()) {
      std::fprintf(stderr, "duelsim: %s\n", err.c_str());
      return 1;
    }
    // Results 0 and 1 are wins and 2 is a draw; anything else, such as a duel cut off by the turn
    // limit, counts as unfinished. The bounds test also protects the array index.
    if (r.winner >= 0 && r.winner <= 2)
      ++wins[r.winner];
    else
      ++unfinished;
    events += r.events;
    if (!o.quiet) std::printf("%s\n", dump_record(DuelSim::to_record(r)).c_str());
  }
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The rates fall back to 0 when no time was measured, which avoids a division by zero.
  Record summary{{"summary", true},
                 {"duels", o.duels},
                 {"wins", Record::array({wins[0], wins[1]})},
                 {"draws", wins[2]},
                 {"no_result", unfinished},
                 {"events", events},
                 {"seconds", secs},
                 {"duels_per_s", secs > 0 ? o.duels / secs : 0.0},
                 {"events_per_s", secs > 0 ? static_cast<double>(events) / secs : 0.0}};
  std::printf("%s\n", dump_record(summary).c_str());
  return 0;
}
