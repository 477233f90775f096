#pragma once
// DuelAISearch: the computer player that plans its Main Phase 1 by sampled look-ahead.
//
// Before each action it lists the main-phase actions it may take (candidates), plays each
// forward on copies of the duel (DuelClone) in which the foe's hand and deck and its own
// deck are re-dealt from a sample seed, through the rest of its turn and `depth` further
// turn pairs with fresh rule-based players on both sides, scores the resulting boards and
// compares them with a baseline that takes no searched action. A candidate is taken only
// when its total beats the baseline by `margin` per sample; otherwise the rest of the turn
// is the rule-based play. Decision requests are answered exactly as by DuelAI.
//
// Thinking yields to the frame loop every SLICE_US microseconds only when `yield_frames`
// is set and `next_frame` (the caller's awaitable for the next frame) is installed; duelsim
// and the tests never set it, so a search runs synchronously there.
// Implemented over duel_ai_search.cpp (turn, candidates, search, level table) and
// duel_ai_search_sim.cpp (simulation, re-dealing, scores, yielding).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "duel/ai/duel_ai.h"
#include "duel/ai/score_weights.h"

class DuelAISearch : public DuelAI {
 public:
  /// One main-phase action: its kind ("summon", "set", "rule", "ignite", "activate",
  /// "setst", "pos", "union"), the uid of the card and an argument (1 for "set").
  struct Candidate {
    std::string kind;
    CardRef uid = NO_CARD;
    int arg = 0;
  };
  /// The search settings of one strength level.
  struct Level {
    int samples;
    int depth;
    int cands;
  };

  static constexpr double MIN_SKILL = 0.2;
  static constexpr int64_t SLICE_US = 7000;
  static constexpr int MAX_SEARCHES = 30;
  static constexpr double REFUSED_SCORE = -100000;
  static constexpr double WIN_SCORE = 1000000;

  int samples = 4;
  int max_cands = 10;
  double margin = 40.0;
  int depth = 1;
  bool yield_frames = false;
  /// The caller's awaitable that resumes on the next frame (the game supplies it).
  std::function<Task<void>()> next_frame;
  int64_t _t_last = 0;
  bool _yielded = false;
  int decisions = 0;
  ScoreWeights w;

  explicit DuelAISearch(int side = 1, double skill = 1.0, uint64_t seed = 0, int samples = 4);

  /// The AI of a computer opponent for a strength level (0 rule-based only, 1 to 3 search).
  static std::unique_ptr<DuelAI> make_for_level(int side, double skill, int level, std::string_view style,
                                                bool search_allowed = true, bool search_forced = false);
  /// The search settings of a level (level 0 has none: every field 0).
  static Level level_settings(int level);

  ScoreWeights* weights() override { return &w; }
  Task<void> play_turn(DuelState& d) override;

  std::vector<Candidate> _candidates(const DuelState& d) const;
  /// The picked candidate's index in `cands`, or -1 for none.
  Task<int> _search(const DuelState& d, std::vector<Candidate>& cands);
  void _prune(const DuelState& d, std::vector<Candidate>& cands);
  /// Plays a candidate (or none) forward on a copy of `base` with the sample seed; its score.
  Task<double> _simulate(const DuelState& base, const Candidate* cand, uint64_t seed);
  /// Re-deals the foe's hand and deck and the own deck of a copy, and reseeds it.
  void _determinize(DuelState& copy, uint64_t seed) const;
  double _score(const DuelState& d) const;
  double _board_value(const DuelState& d, CardRef m) const;
  /// Carries a candidate out on a duel; the engine's result text.
  static Task<std::string> _apply(DuelState& d, const Candidate& c);
  /// Plays the rest of the turn of `actor` from the phase the duel is in.
  Task<void> _finish_turn(DuelState& d, DuelAI& actor, bool ticks);
  /// Yields to the frame loop when thinking has run a slice (only with yield_frames).
  Task<void> _tick();

 private:
  bool _ticking() const { return yield_frames && next_frame; }
  /// The copy each simulation plays on, reused so its storage is allocated once.
  std::unique_ptr<DuelState> _scratch;
};
