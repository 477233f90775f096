#pragma once
// Draft: pay an entry fee, build a fresh deck from seeded offers drawn from the whole card
// database, then play with it until 3 wins or 2 losses for a prize by wins. The live draft
// is the profile section "draft" through ModeHost. Offers depend only on the run's seed and
// its pick count, so they can be computed again at any time. On a small card set a phase
// also ends once no card of its pool can still be added, so a draft never stalls.
#include <array>
#include <string>
#include <vector>

#include "cards/deck_data.h"
#include "engine/base/record.h"
#include "engine/base/rng.h"

class CardData;

class Draft {
 public:
  static constexpr int FEE = 150;
  static constexpr int MAIN_TARGET = 40;
  static constexpr int EXTRA_PICKS = 3;
  static constexpr int OFFER = 5;
  static constexpr int EXTRA_OFFER = 3;
  static constexpr int COPIES = 2;
  static constexpr int WINS_MAX = 3;
  static constexpr int LOSSES_MAX = 2;
  static constexpr int ATTEMPTS = 400;
  static constexpr std::array<double, 7> RARITY_W = {55.0, 30.0, 11.0, 4.0, 1.5, 0.8, 0.4};
  static constexpr std::array<int, 4> PRIZES = {40, 150, 320, 650};
  static constexpr std::array<int, 4> TIERS = {1, 2, 4, 6};
  static constexpr std::array<double, 4> SKILLS = {0.4, 0.52, 0.65, 0.8};

  /// The live draft, or an empty object.
  static Record run();
  static bool active() { return !run().empty(); }
  static int64_t best();
  /// "" without a run, else "main", "extra" or "play".
  static std::string phase();
  /// Pays the fee and starts a draft (saves): "" or the reason.
  static std::string start();
  /// Drops the draft (saves); no refund.
  static void abandon();
  /// The current offer, recomputed from the seed and the pick count.
  static std::vector<const CardData*> offer();
  /// Takes card idx of the offer (saves): "" or the reason.
  static std::string pick(int64_t idx);
  /// The draft deck, named "Draft".
  static DeckData deck();
  /// The rival of the next match, {} without a run or a pool.
  static Record rival();
  /// 3 wins or 2 losses.
  static bool is_over(const Record& run);
  /// Records a match: {"over", "wins", "losses", "dp", "new_best"} (saves).
  static Record record(bool won);
  /// Forgets the card pools (tests, card reloads).
  static void reset();

 private:
  static const std::vector<const CardData*>& pool(bool extra);
  static std::string phase_of(const Record& run);
  static bool addable(const Record& run, bool extra, const CardData& card);
  static bool any_addable(const Record& run, bool extra);
  static const CardData* roll(Rng& rng, bool extra);
};
